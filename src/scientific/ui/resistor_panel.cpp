/*
 * Builds the resistor panel and translates between band colours and resistance in both directions.
 * The bands_ array and bandCount_ are the model: colour keys or a typed resistance change them,
 * and PaintBands redraws the labels from them. In the normal mode ReadResistor turns the bands
 * into the three result texts; in the reverse mode ComputeBandColours turns the three inputs into
 * bands. The constructor must create the widgets before anything paints or switches modes, because
 * those methods use the stored pointers unchecked. SetResistorPanelMode ends by setting the band
 * count, which in turn settles the tick boxes, tips and painting.
 */
#include "scientific/ui/resistor_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

#include "calculator/ui/topics.h"
#include "platform/ui/events.h"
#include "texts/calculator.h"
#include "texts/common.h"
#include "texts/resistors.h"

namespace velquo::scientific {
namespace {

constexpr QColor kPanelBack{0xE0, 0xE0, 0xE0};
constexpr QColor kTitleBack{0x18, 0x64, 0xB0};
constexpr QColor kTitleInk{0xFF, 0xFF, 0xC0};
constexpr QColor kResultBack{0xFF, 0xFF, 0xC0};
constexpr QColor kResultInk{0xFF, 0x00, 0x00};
constexpr QColor kNameInk{0x00, 0x00, 0xFF};
constexpr QColor kBandCountBack{0xC0, 0xC0, 0xFF};
constexpr QColor kActiveMode{0x80, 0xFF, 0x80};
constexpr QColor kIdleMode{0xC0, 0xC0, 0xC0};

// Indexed by band position, like kNumberLefts; each number stands 60 to the right of its tick
// box's left edge, such as 510 for 450.
constexpr int kTickLefts[] = {450, 720, 960, 1200, 1440, 1890};
constexpr int kNumberLefts[] = {510, 780, 1020, 1260, 1500, 1950};
// Shared by the results and the inputs, in the order resistance, tolerance, temperature
// coefficient. The step of 1350 leaves a gap of 75 between fields that are 1275 wide.
constexpr int kResultLefts[] = {1170, 2520, 3870};
constexpr int kInputsTop = 2460;
constexpr int kResultsTop = 2760;
constexpr int kFewestBands = 3;
constexpr int kMostBands = 6;

// The outline of the resistor, drawn at any size.
class ResistorBody : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Drawing one pixel inside the widget leaves room for the outline's stroke, which would
    // otherwise be clipped at the edge.
    PaintResistorBody(painter, QRectF(rect()).adjusted(1, 1, -1, -1), Theme::kInk);
  }
};

// Black, with the captions of the colours that it stands on in white.
QColor InkOn(const QColor& back) { return back.lightness() < 128 ? Qt::white : Qt::black; }

}  // namespace

ResistorPanel::ResistorPanel(calculator::Socket& calculator)
    : calculator_(calculator), panel_(calculator.Panels.ResistorPanel()) {
  panel_->SetSurface({.Fill = kPanelBack, .Border = Theme::kOutline, .Radius = 4});
  panel_->setFocusPolicy(Qt::ClickFocus);
  panel_->setFont(ScreenFont(6.75));
  AddHeader();
  AddResistor();
  AddColourKey();
  AddBandCounts();
  AddCommands();
  AddInputs();
  // The colour is a row of ResistorColourTable. All positions get one, including those the present
  // band count hides, since PaintBands looks up a colour for each.
  for (Band& band : bands_) band.Colour = 2;
  ticks_[0]->setChecked(true);
  // SetResistorBandCount sets all four buttons itself, and Qt's automatic exclusion would
  // interfere with unchecking them one by one. Without it, a click on the checked button unchecks
  // it, and the clicked handler then checks it again.
  for (QRadioButton* option : bandCounts_) option->setAutoExclusive(false);
  PaintBands();
}

Label* ResistorPanel::AddLabel(const QString& name, TwipRect place, const QString& text, const Surface& surface,
                               QColor ink) {
  // The panel is the parent of the label, so the stored pointers stay valid as long as the panel
  // does.
  auto* label = Add<Label>(panel_, name, place, text);
  label->SetSurface(surface);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, ink);
  label->setPalette(palette);
  return label;
}

void ResistorPanel::AddHeader() {
  Label* title = AddLabel("Label12", {0, 0, 5415, 255}, Text(Txt::CalcResistors), {.Fill = kTitleBack}, kTitleInk);
  title->setAlignment(Qt::AlignCenter);
  title->setFont(BoldScreenFont(7.5));
  MoveFormByDrag(title, panel_, Qt::AllButtons);
  // The title covers the top strip of the panel, so both are made draggable.
  MoveFormByDrag(panel_, panel_, Qt::AllButtons);
  auto* close = Add<PictureButton>(panel_, "Image6", {5070, 30, 195, 195}, "common/close", Text(Txt::Close));
  // Closing only hides the panel; colours, inputs and results are still there when it is opened
  // again.
  OnClick(close, [this] { panel_->hide(); });

  // Index 0 stands for the normal mode and 1 for the reverse mode, for the keys and the lamps
  // alike. SetResistorPanelMode lights the lamps by the same order.
  for (int index = 0; index < 2; ++index) {
    const int top = 300 + 300 * index;
    auto* key = Add<Button>(panel_, ElementName("Command88", index), {30, top, 2505, 255},
                            Text(index == 0 ? Txt::CalcResistorNormalMode : Txt::CalcResistorReverseMode));
    OnClick(key, [this, index] { SetResistorPanelMode(index == 0 ? Mode::Normal : Mode::Reverse); });
    modeLamps_[index] = Add<Panel>(panel_, ElementName("Text8", index), {90, top + 60, 75, 120});
  }
}

void ResistorPanel::AddResistor() {
  Add<ResistorBody>(panel_, "Image5", {180, 930, 2190, 840});
  for (int position = 0; position < kBandPositions; ++position) {
    const QRectF place = BandPlace(position);
    const QString tip = Text(Txt::CalcSelectBandTip) + ' ' + QString::number(position + 1);
    Label* band = bandLabels_[position] = AddLabel(ElementName("Label10", position),
                                                   {static_cast<int>(place.x()), static_cast<int>(place.y()),
                                                    static_cast<int>(place.width()), static_cast<int>(place.height())},
                                                   "", {}, Qt::black);
    band->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    band->setToolTip(tip);
    MakeClickable(band, [this, position] { SelectResistorBand(position); });

    QCheckBox* tick = ticks_[position] =
        Add<QCheckBox>(panel_, ElementName("Check2", position), {kTickLefts[position], 1800, 195, 195});
    tick->setToolTip(tip);
    tick->setAccessibleName(tip);
    // Qt toggles a check box on release. Clearing all boxes on the press therefore lets the
    // release tick the pressed one, even if it was ticked before, and leaves the others clear. The
    // space bar does not come this way and can leave several ticked, a case that SelectedBand
    // settles.
    OnMousePress(tick, [this](QMouseEvent&) {
      for (QCheckBox* box : ticks_) box->setChecked(false);
    });
    AddLabel(ElementName("Label9", position), {kNumberLefts[position], 1980, 165, 225}, QString::number(position + 1),
             {}, Theme::kInk)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  }
}

void ResistorPanel::AddColourKey() {
  const auto table = ResistorColourTable();
  // The row is at once the table index, the place in both widget arrays and the value that ends up
  // in Band::Colour, so the three must keep the same order. Rows are 180 apart: row 3 lies at 300
  // + 540 = 840.
  for (int row = 0; row < kResistorColourCount; ++row) {
    const ResistorColour& colour = table[row];
    const QString name = Text(colour.Name);
    const QString tip = Text(Txt::CalcApplyColourTip) + name + ' ' + Text(Txt::CalcApplyColourTipEnd);
    const int top = 300 + 180 * row;
    Button* key = colourKeys_[row] =
        Add<Button>(panel_, ElementName("Command86", row), {2640, top, 315, 165}, row == kNoColour ? "X" : "");
    key->SetColours({.Face = colour.Band, .Text = InkOn(colour.Band), .HoverFace = colour.Band.darker(115)});
    // Trimming drops the space that would be left over if the closing phrase were blank.
    key->setToolTip(tip.trimmed());
    key->setAccessibleName(name);
    OnClick(key, [this, row] { ApplyBandColour(row); });
    Label* label = colourNames_[row] = AddLabel(ElementName("Label11", row), {3030, top, 840, 180}, name, {}, kNameInk);
    label->setToolTip(tip.trimmed());
    MakeClickable(label, [this, row] { ApplyBandColour(row); });
  }
}

void ResistorPanel::AddBandCounts() {
  Label* box = AddLabel("Label15", {3900, 300, 1440, 1275}, Text(Txt::CalcSelectResistorType),
                        {.Fill = kBandCountBack, .Border = Theme::kOutline, .Radius = 3}, kNameInk);
  box->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  box->setWordWrap(true);
  box->setContentsMargins(3, 3, 3, 0);
  for (int index = 0; index < 4; ++index) {
    // Indices 0 to 3 stand for 3 to 6 bands; SetResistorBandCount uses the same offset to check
    // the buttons.
    const int count = index + kFewestBands;
    const QString caption = QString::number(count) + ' ' + Text(Txt::CalcBands);
    QRadioButton* option = bandCounts_[index] =
        Add<QRadioButton>(panel_, ElementName("Option1", index), {3990, 690 + 210 * index, 1320, 195}, caption);
    // Counts of 3 and 4 are described as carbon, 5 as metal, and 6 as metal with high stability.
    const QString kind = count < 5    ? Text(Txt::CalcCarbonResistor)
                         : count == 5 ? Text(Txt::CalcMetalResistor)
                                      : Text(Txt::CalcMetalResistor) + ' ' + Text(Txt::CalcHighStability);
    option->setToolTip(kind + ". " + caption);
    // Bound to `clicked` and not `toggled`, because setChecked in SetResistorBandCount emits
    // `toggled` and would call the handler again.
    Connect(option, &QRadioButton::clicked, option, [this, count] { SetResistorBandCount(count); });
  }
  auto* print =
      Add<PictureButton>(panel_, "Image7", {4260, 1650, 525, 525}, "common/print", Text(Txt::CalcPrintCurrentSheet));
  OnClick(print, [this] { PrintResistorSheet(); });
  calculator_.Window.AddHelpButton(panel_, "Image8", {4290, 2220, 495, 495}, calculator::Topic::kResistors);
}

void ResistorPanel::AddCommands() {
  auto* clear = Add<Button>(panel_, "Command89", {180, 2460, 825, 255}, "C");
  clear->setToolTip(Text(Txt::ResetToZero));
  OnClick(clear, [this] { ClearResistorPanel(); });
  // The two Calculate buttons overlap, so only one may be visible at a time; SetResistorPanelMode
  // sees to that and moves the second into the place of the first.
  calculate_ = Add<Button>(panel_, "Command87", {180, 2760, 825, 255}, Text(Txt::Calculate));
  OnClick(calculate_, [this] { ComputeResistorValue(); });
  reverseCalculate_ = Add<Button>(panel_, "Command97", {180, 2520, 825, 255}, Text(Txt::Calculate));
  OnClick(reverseCalculate_, [this] { ComputeBandColours(); });
  // The order must match results_ and the texts that ShowResults receives.
  constexpr Phrase kTips[] = {Txt::CalcResistanceTip, Txt::CalcToleranceTip, Txt::CalcTemperatureCoefficientTip};
  for (int index = 0; index < 3; ++index) {
    Label* result = results_[index] =
        AddLabel(ElementName("Label14", index), {kResultLefts[index], kResultsTop, 1275, 255}, "",
                 {.Fill = kResultBack, .Border = Theme::kOutline}, kResultInk);
    result->setAlignment(Qt::AlignCenter);
    result->setToolTip(Text(kTips[index]));
  }
}

void ResistorPanel::AddInputs() {
  const NumberFormat& numbers = calculator_.Window.Numbers();
  valueBox_ = Add<QLineEdit>(panel_, "Text9", {kResultLefts[0], kInputsTop + 30, 1275, 285});
  valueBox_->setToolTip(Text(Txt::CalcResistanceBoxTip));
  valueBox_->setAccessibleName(valueBox_->toolTip());
  // The filter keeps its own copy of the number format. Comma and point both count as the decimal
  // key: where the comma is the separator, typing "4.7" gives "4,7". A second separator yields a
  // null character instead.
  FilterTypedKeys(valueBox_, [this, numbers](QChar key) {
    const QChar typed = key == u',' || key == u'.' ? numbers.DecimalSeparator() : key;
    if (typed == numbers.DecimalSeparator() && valueBox_->text().contains(typed)) return QChar();
    return FilterNumericKey(typed, FieldClass::General, numbers);
  });
  // Enter in the box does the same as the Calculate button of the reverse mode.
  OnEnterKey(valueBox_, [this] { ComputeBandColours(); });

  const auto addList = [this](const QString& name, int left, std::span<const char* const> items, Phrase tip) {
    auto* list = Add<QComboBox>(panel_, name, {left, kInputsTop, 1275, 285});
    for (const char* item : items) list->addItem(QString::fromUtf8(item));
    list->setPlaceholderText(Text(Txt::Select));
    // Index -1 shows the placeholder and makes currentText empty, which is what ComputeBandColours
    // passes on when nothing was picked.
    list->setCurrentIndex(-1);
    list->setToolTip(Text(tip));
    // The lists are only picked from: typing would choose an entry by its first letter.
    OnKeyPress(list, [](QKeyEvent& key) { return !key.text().isEmpty() && key.text().front().isPrint(); });
    return list;
  };
  tolerances_ = addList("Combo2", kResultLefts[1], ToleranceChoices(), Txt::CalcToleranceTip);
  coefficients_ = addList("Combo3", kResultLefts[2], CoefficientChoices(), Txt::CalcTemperatureCoefficientTip);
}

void ResistorPanel::OpenResistorPanel() {
  // The panel has to be visible before the mode is set, since FocusPanel at the end of the switch
  // does nothing on a hidden one. The total key gets the focus last.
  panel_->show();
  panel_->raise();
  SetResistorPanelMode(Mode::Normal);
  calculator_.Keys.FocusTotalKey();
}

void ResistorPanel::SetResistorPanelMode(Mode mode) {
  // Stored first, because SetResistorBandCount below reads it to enable the tick boxes and to
  // decide whether to recompute.
  mode_ = mode;
  const bool isNormal = mode == Mode::Normal;
  for (int index = 0; index < 2; ++index) {
    // True for index 0 in the normal mode and for index 1 in the reverse mode.
    const bool isActive = (index == 0) == isNormal;
    modeLamps_[index]->SetSurface({.Fill = isActive ? kActiveMode : kIdleMode, .Border = Theme::kOutline});
  }
  calculate_->setVisible(isNormal);
  reverseCalculate_->setVisible(!isNormal);
  for (QWidget* input :
       {static_cast<QWidget*>(valueBox_), static_cast<QWidget*>(tolerances_), static_cast<QWidget*>(coefficients_)}) {
    input->setVisible(!isNormal);
  }
  for (Label* result : results_) result->setVisible(isNormal);
  // A first pass over all boxes; SetResistorBandCount then disables those of positions that the
  // layout leaves unused.
  for (QCheckBox* tick : ticks_) tick->setEnabled(isNormal);
  for (Button* key : colourKeys_) key->setEnabled(isNormal);
  for (Label* name : colourNames_) name->setEnabled(isNormal);
  // In the reverse mode the inputs take the place of the results.
  const TwipRect calculatePlace = PlaceOf(calculate_);
  Place(reverseCalculate_,
        {calculatePlace.Left, isNormal ? 2520 : calculatePlace.Top, calculatePlace.Width, calculatePlace.Height});
  const int inputsTop = isNormal ? kInputsTop : kResultsTop;
  Place(valueBox_, {kResultLefts[0], isNormal ? kInputsTop + 30 : inputsTop, 1275, 285});
  Place(tolerances_, {kResultLefts[1], inputsTop, 1275, 285});
  Place(coefficients_, {kResultLefts[2], inputsTop, 1275, 285});
  // Each mode switch goes back to 4 bands. With a resistance still in the box, a switch to the
  // reverse mode also repaints the bands from it at once.
  SetResistorBandCount(4);
  FocusPanel();
}

void ResistorPanel::SetResistorBandCount(int bandCount) {
  bandCount_ = bandCount;
  for (int index = 0; index < 4; ++index) bandCounts_[index]->setChecked(index + kFewestBands == bandCount);
  // Only a resistor with 6 bands has a temperature coefficient.
  coefficients_->setEnabled(bandCount == kMostBands);
  const auto layout = ResistorBandLayout(bandCount);
  int digit = 0;
  for (int position = 0; position < kBandPositions; ++position) {
    // Which position holds the tolerance depends on the band count, so a cross from the former
    // layout must not stay.
    bands_[position].IsCrossed = false;
    const bool isUsed = layout[position] != BandRole::Unused;
    ticks_[position]->setEnabled(isUsed && mode_ == Mode::Normal);
    if (!isUsed) continue;
    QString tip = Text(Txt::CalcSelectBandTip) + ' ' + QString::number(position + 1) + ". ";
    switch (layout[position]) {
      case BandRole::Digit:
        // The counter moves on digit bands only, so the digits are numbered 1, 2, 3 whatever
        // positions they occupy.
        tip += Text(Txt::ResistorDigit) + ' ' + QString::number(++digit);
        break;
      case BandRole::Multiplier:
        tip += Text(Txt::ResistorMultiplier);
        break;
      case BandRole::Tolerance:
        tip += Text(Txt::CalcToleranceTip);
        break;
      // Unused positions were skipped above, which leaves the temperature coefficient for this
      // case.
      default:
        tip += Text(Txt::CalcTemperatureCoefficientTip);
        break;
    }
    bandLabels_[position]->setToolTip(tip);
    ticks_[position]->setToolTip(tip);
  }
  PaintBands();
  // A resistance already in the box is converted again, so that the bands fit the new count.
  if (mode_ == Mode::Reverse && !valueBox_->text().isEmpty()) ComputeBandColours();
}

void ResistorPanel::SelectResistorBand(int position) {
  // In the reverse mode the boxes are disabled. The tick is set all the same, but SelectedBand
  // passes over it.
  for (QCheckBox* tick : ticks_) tick->setChecked(false);
  ticks_[position]->setChecked(true);
}

std::optional<int> ResistorPanel::SelectedBand() const {
  for (int position = kBandPositions - 1; position >= 0; --position) {
    // A tick outlasts a change of the band count. If its position is no longer used, the box is
    // disabled and must not receive a colour.
    if (ticks_[position]->isChecked() && ticks_[position]->isEnabled()) return position;
  }
  return std::nullopt;
}

void ResistorPanel::ApplyBandColour(int row) {
  const std::optional<int> position = SelectedBand();
  // "None" marks only a tolerance or a temperature coefficient.
  if (!position || (row == kNoColour && *position < 4)) return;
  // The tolerance lies at position 4 with 6 bands and at position 5 with 5 bands. Choosing "none"
  // at position 5 therefore draws a cross with 5 bands, but only sets the colour with 6, where
  // that position is the coefficient.
  const bool isToleranceBand = (bandCount_ == 6 && *position == 4) || (bandCount_ == 5 && *position == 5);
  bands_[*position] = {.Colour = row, .IsCrossed = row == kNoColour && isToleranceBand};
  PaintBands();
}

void ResistorPanel::ComputeResistorValue() {
  ShowResults(ResultTexts(ReadResistor(bandCount_, bands_), calculator_.Window.UserLocale()));
  FocusPanel();
}

void ResistorPanel::ClearResistorPanel() {
  // Hidden positions are reset as well, while the mode, the band count and the ticked position
  // stay.
  for (Band& band : bands_) band = {.Colour = kBlack};
  PaintBands();
  ShowResults({});
  valueBox_->clear();
  tolerances_->setCurrentIndex(-1);
  coefficients_->setCurrentIndex(-1);
  FocusPanel();
}

void ResistorPanel::ComputeBandColours() {
  for (Band& band : bands_) band.IsCrossed = false;
  const std::optional<BandPainting> painting =
      scientific::ComputeBandColours(valueBox_->text(), bandCount_, tolerances_->currentText(),
                                     coefficients_->currentText(), bands_, calculator_.Window.Numbers());
  if (painting) {
    // The box takes the text that came back with the bands, which replaces what was typed.
    bands_ = painting->Painted;
    valueBox_->setText(painting->BoxText);
  } else {
    // On failure the bands keep their colours and lose only their crosses.
    valueBox_->setText(Text(Txt::ErrorWord));
  }
  PaintBands();
  FocusPanel();
}

void ResistorPanel::PrintResistorSheet() {
  Shell& shell = calculator_.Services;
  // The scope lives until the function returns, so the printing below happens inside the
  // operation.
  const OperationScope scope = calculator_.Window.BeginOperation(Txt::Print);
  // In the reverse mode the results on paper are those that the painted bands read as.
  const std::array<QString, 3> results =
      mode_ == Mode::Normal ? std::array{results_[0]->text(), results_[1]->text(), results_[2]->text()}
                            : ResultTexts(ReadResistor(bandCount_, bands_), calculator_.Window.UserLocale());
  shell.Print(
      ResistorSheet(calculator_.Window.UserLocale(), bandCount_, bands_, results, calculator_.Window.isMaximized()),
      calculator_.Window.ToolName());
}

void ResistorPanel::PaintBands() {
  const auto table = ResistorColourTable();
  const auto layout = ResistorBandLayout(bandCount_);
  for (int position = 0; position < kBandPositions; ++position) {
    Label* label = bandLabels_[position];
    // The colour is used as an index unchecked, so each one stored in bands_ must be a row of the
    // table.
    const QColor colour = table[bands_[position].Colour].Band;
    label->SetSurface({.Fill = colour, .Border = Theme::kInk});
    label->setText(bands_[position].IsCrossed ? "x" : "");
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, InkOn(colour));
    label->setPalette(palette);
    // Hidden bands keep their colour in bands_ and show it again when a larger count uses their
    // position.
    label->setVisible(layout[position] != BandRole::Unused);
  }
}

void ResistorPanel::ShowResults(const std::array<QString, 3>& texts) {
  for (int index = 0; index < 3; ++index) results_[index]->setText(texts[index]);
}

void ResistorPanel::FocusPanel() {
  // Moving the focus to the panel itself takes it out of the value box and the lists once a
  // command is done.
  if (panel_->isVisible()) panel_->setFocus();
}

}  // namespace velquo::scientific
