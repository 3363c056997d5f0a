/*
 * Sets the element buttons out by period and group, puts a framed heading above each group and
 * adds a legend of colours and type styles. Places are computed from the position of an element,
 * with the two lower rows handled apart. Each button passes its atomic number to the callback
 * given to the constructor. Headings are created empty and filled by ShowGroupHeadings, which runs
 * again whenever the numbering button flips showsOldNames_.
 */
#include "units_elements/ui/elements/table_view.h"

#include <QPainter>

#include "platform/core/colour.h"
#include "texts/elements.h"
#include "units_elements/core/elements/element_names.h"
#include "units_elements/ui/elements/look.h"

namespace velquo::elements {
namespace {

constexpr int kButtonSide = 375;
// Less than the side of a button, so neighbours overlap by 15 and share an edge.
constexpr int kPitch = 360;
constexpr int kTableLeft = 300;
// Indexed by the period less one: period 4 starts at 3930.
constexpr int kPeriodTops[] = {2840, 3210, 3570, 3930, 4290, 4650, 5010};
constexpr int kLowerRowsLeft = 1470;
constexpr int kLanthanidePeriod = 6;
constexpr int kLanthanidesTop = 5490;
constexpr int kActinidesTop = 5850;
constexpr int kHeadingHeight = 192;
// Three groups share this old name, which stands once, over the middle one.
constexpr char kSharedOldName[] = "VIII";
constexpr int kMiddleOfSharedName = 9;

struct FamilyLook {
  QColor Colour;
  const char* SwatchName;
  const char* CaptionName;
  Phrase Caption;
};

// In the order of `Family`.
constexpr FamilyLook kFamilyLooks[] = {
    {ToColour(0xC0C0C0), "Command110", "Label1(19)", Txt::ElementMetals},
    {ToColour(0xE0E0E0), "Command125", "Label1(20)", Txt::ElementSemimetals},
    {ToColour(0x80C0FF), "Command126", "Label1(21)", Txt::ElementNonMetals},
    {ToColour(0x8080FF), "Command127", "Label1(22)", Txt::ElementNobleGases},
};

// Groups count from 1, so group 1 stands at 300 and group 18 at 300 + 17 * 360 = 6420.
int LeftOfGroup(int group) { return kTableLeft + kPitch * (group - 1); }

TwipRect ButtonPlace(int z) {
  const TablePosition position = PositionOf(z);
  if (position.Group) return {LeftOfGroup(*position.Group), kPeriodTops[position.Period - 1], kButtonSide, kButtonSide};
  // An element without a group belongs to a lower row, and its period tells which. Place 2 in such
  // a row lies at 1470 + 2 * 360 = 2190.
  const int top = position.Period == kLanthanidePeriod ? kLanthanidesTop : kActinidesTop;
  return {kLowerRowsLeft + kPitch * position.PlaceInLowerRow, top, kButtonSide, kButtonSide};
}

TwipRect HeadingPlace(int group) {
  // Leaves 12 between the heading and the topmost button of the group. A group that begins in
  // period 1 has its heading at 2840 - 192 - 12 = 2636.
  return {LeftOfGroup(group), kPeriodTops[FirstPeriodOf(group) - 1] - kHeadingHeight - 12, kButtonSide, kHeadingHeight};
}

// True for the outer two of the three groups with the shared name. They get no frame of their own
// and stay blank while old names are shown.
bool IsBesideSharedName(int group) { return OldGroupName(group) == kSharedOldName && group != kMiddleOfSharedName; }

QFont MarkedFont(QFont font, bool isArtificial, bool isLiquid) {
  font.setItalic(isArtificial);
  font.setUnderline(isLiquid);
  return font;
}

// The dotted outline around the heading of one old group.
class GroupFrame : public QWidget {
 public:
  using QWidget::QWidget;

 private:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(kVeil.Fill);
    painter.setPen(QPen(Theme::kOutline, 1, Qt::DotLine));
    // Qt centres a pen on its path, so the half-pixel inset keeps the one-pixel line inside the
    // widget. The sides are drawn in by one pixel more.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 0.5, -1.5, -0.5), 3, 3);
  }
};

}  // namespace

TableView::TableView(ToolWindow& window, const std::function<void(int z)>& pickElement) : window_(window) {
  AddElementButtons(pickElement);
  AddGroupHeadings();
  AddLegend();
}

void TableView::AddElementButtons(const std::function<void(int z)>& pickElement) {
  const QFont font = ScreenFont();
  for (int z = kHydrogen; z <= kElementCount; ++z) {
    const ButtonColours colours = {.Face = kFamilyLooks[static_cast<int>(FamilyOf(z))].Colour};
    auto* button = Add<Button>(window_.Client(), ElementName("zeta", z), ButtonPlace(z), ElementSymbol(z), colours);
    button->setFont(MarkedFont(font, IsArtificial(z), IsLiquid(z)));
    button->setToolTip(NumberAndAllNames(z));
    // Each handler copies the callback, so the constructor's argument need not outlive the call.
    OnClick(button, [pickElement, z] { pickElement(z); });
  }
}

void TableView::AddGroupHeadings() {
  QWidget* client = window_.Client();
  // Frames have a counter of their own because skipped groups use up no name: group 7 takes index
  // 6, group 9 index 7 and group 11 index 8.
  for (int group = 1, frames = 0; group <= kGroupCount; ++group) {
    if (IsBesideSharedName(group)) continue;
    TwipRect place = HeadingPlace(group);
    // Widened by one pitch on either side, to 375 + 720 = 1095, so that it spans all three groups.
    if (group == kMiddleOfSharedName) place = {place.Left - kPitch, place.Top, place.Width + 2 * kPitch, place.Height};
    Add<GroupFrame>(client, ElementName("Shape1", frames++), place);
  }
  // A second loop puts all labels above all frames. In a single loop the wide frame of group 9
  // would be stacked over the heading of group 8.
  for (int group = 1; group <= kGroupCount; ++group) {
    auto* heading = Add<Label>(client, ElementName("Label2", group), HeadingPlace(group), QString(), Qt::AlignCenter);
    heading->setFont(ScreenFont(6.75));
    SetTextColour(heading, Qt::blue);
    groupHeadings_[group - 1] = heading;
  }
  ShowGroupHeadings();

  auto* numbering = Add<Button>(client, "Command3", {6840, 2604, 288, 252}, "<");
  numbering->setToolTip(window_.Text(Txt::ElementGroupSwitchTip));
  // The button's text is only "<", which tells a screen reader nothing.
  numbering->setAccessibleName(numbering->toolTip());
  // The handler holds this, so the view must stay at its address for as long as the button can be
  // pressed.
  OnClick(numbering, [this] {
    showsOldNames_ = !showsOldNames_;
    ShowGroupHeadings();
  });
}

void TableView::AddLegend() {
  QWidget* client = window_.Client();
  AddCaption(client, "Label1(17)", {kTableLeft, kLanthanidesTop, 1100, kButtonSide},
             window_.Text(Txt::ElementLanthanides), Qt::AlignRight);
  AddCaption(client, "Label1(18)", {kTableLeft, kActinidesTop, 1100, kButtonSide}, window_.Text(Txt::ElementActinides),
             Qt::AlignRight);

  constexpr int kLine = 216;
  // The height fits six lines: 36 + 6 * 216 = 1332, with 24 to spare. Another family would need a
  // taller panel.
  auto* legend = Add<Panel>(client, {}, {7440, 4872, 1680, 1356}, kVeil);
  int top = 36;
  for (const FamilyLook& look : kFamilyLooks) {
    const Surface swatch = {.Fill = look.Colour, .Border = Theme::kOutline, .Radius = 3};
    // Centred in its line: 24 above, 168 for the swatch and 24 below make 216.
    Add<Panel>(legend, look.SwatchName, {84, top + 24, 168, 168}, swatch);
    AddCaption(legend, look.CaptionName, {324, top, 1320, kLine}, window_.Text(look.Caption));
    top += kLine;
  }
  // The last two lines are set in the style they explain, through the same MarkedFont as the
  // buttons.
  const QFont font = ScreenFont(kCaptionPoints);
  AddCaption(legend, "Label1(23)", {84, top, 1560, kLine}, window_.Text(Txt::ElementArtificialLegend))
      ->setFont(MarkedFont(font, /*isArtificial=*/true, /*isLiquid=*/false));
  AddCaption(legend, "Label1(24)", {84, top + kLine, 1560, kLine}, window_.Text(Txt::ElementLiquidLegend))
      ->setFont(MarkedFont(font, /*isArtificial=*/false, /*isLiquid=*/true));
}

void TableView::ShowGroupHeadings() {
  for (int group = 1; group <= kGroupCount; ++group) {
    Label* heading = groupHeadings_[group - 1];
    const QString number = QString::number(group);
    const QString oldName = OldGroupName(group);
    heading->setText(!showsOldNames_ ? number : IsBesideSharedName(group) ? QString() : oldName);
    // The tip gives the numbering that is not on display. Groups beside the shared name thus still
    // show their number in the tip while their text is blank.
    heading->setToolTip(showsOldNames_ ? number : oldName);
  }
}

}  // namespace velquo::elements
