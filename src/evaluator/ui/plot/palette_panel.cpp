/*
 * Edits a working copy of the plot's colours and hands it to the settings only through
 * ApplyPlotColours, which also runs the owner's callback. OpenOrCancel takes the settings' table
 * both as the working copy and as the one to return to. Apply keeps the panel open, Ok closes it
 * with the working copy, and cancelling closes it with the table from the opening, so that colours
 * already applied are taken back too.
 */
#include "evaluator/ui/plot/palette_panel.h"

#include "texts/common.h"
#include "texts/plotter.h"

namespace velquo::evaluator {
namespace {

struct PaletteRow {
  PlotColorElement Element;
  Phrase Caption;
};

// Listed in the order of the screen, while names and swatches go by the element's own number. The
// constructor reads kPlotColourCount rows, so a new element needs an entry here. The fifteenth row
// ends at 540 + 270 * 14 + 240 = 4560, just above the Defaults key at 4620; a sixteenth would run
// into it.
constexpr PaletteRow kRows[] = {
    {PlotColorElement::Text, Txt::PlotColourText},
    {PlotColorElement::Background, Txt::PlotColourBackground},
    {PlotColorElement::Axes, Txt::PlotColourAxes},
    {PlotColorElement::Grid, Txt::PlotColourGrid},
    {PlotColorElement::F, Txt::PlotColourF},
    {PlotColorElement::G, Txt::PlotColourG},
    {PlotColorElement::SmoothedF, Txt::PlotColourSmoothed},
    {PlotColorElement::Derivative, Txt::PlotColourDerivative},
    {PlotColorElement::PositiveIntegral, Txt::PlotColourIntegralPlus},
    {PlotColorElement::NegativeIntegral, Txt::PlotColourIntegralMinus},
    {PlotColorElement::Regression, Txt::PlotRegression},
    {PlotColorElement::Interpolation, Txt::Interpolation},
    {PlotColorElement::PositiveBars, Txt::PlotColourBarsPlus},
    {PlotColorElement::NegativeBars, Txt::PlotColourBarsMinus},
    {PlotColorElement::BarFill, Txt::PlotColourBarFill},
};

constexpr ButtonColours kRowColours{.Face = {213, 204, 187}, .Text = {192, 0, 0}, .HoverText = {0, 0, 255}};

// A newly made Settings holds the defaults, whatever the user's own settings contain.
PlotColours PlotColorDefaults() { return Settings().PlotColorTable; }

Surface SwatchOf(ColourNumber colour) { return {.Fill = ToColour(colour), .Border = Theme::kOutline, .Radius = 3}; }

}  // namespace

PalettePanel::PalettePanel(PlotHost& host, std::function<void()> onColoursChanged)
    : PlotPanel(host, {"Picture3", "Label6", "Image7", {3855, 5295}, {224, 224, 224}, {208, 208, 255}},
                host.Frame().Text(Txt::PlotPaletteTitle), [this] { CloseWith(atOpening_); }),
      window_(host.Frame()),
      onColoursChanged_(std::move(onColoursChanged)),
      rowMenu_(AddPopupMenu(this, "DefColor")) {
  // One menu serves all rows, so the entry looks up the row when it is chosen, not when it is
  // made.
  AddEntry(rowMenu_, "DefColor1", ' ' + window_.Text(Txt::ByDefault),
           [this] { SetSwatch(pressedElement_, PlotColorDefaults()[pressedElement_]); });
  AddHeading(0, {1590, 300, 795, 210}, Txt::DefaultHeading);
  AddHeading(1, {2370, 300, 1335, 210}, Txt::CurrentHeading);
  for (int row = 0; row < kPlotColourCount; ++row) AddRow(540 + 270 * row, kRows[row].Element, kRows[row].Caption);

  AddKey("Command4", {150, 4620, 1425, 255}, Txt::Defaults, Txt::RestoreColoursTip,
         [this] { SetSwatches(PlotColorDefaults()); });
  AddKey("Command7", {150, 4920, 1005, 285}, Txt::Cancel, Txt::UndoChangesTip, [this] { CloseWith(atOpening_); });
  AddKey("Command5", {1425, 4920, 1005, 285}, Txt::Ok, Txt::SaveSelectionTip, [this] { CloseWith(working_); });
  AddKey("Command6", {2700, 4920, 1005, 285}, Txt::Apply, Txt::ApplyChangesTip, [this] { ApplyPlotColours(working_); });
}

void PalettePanel::OpenOrCancel() {
  if (isVisible()) return CloseWith(atOpening_);
  atOpening_ = window_.Services().Settings.PlotColorTable;
  // Fills working_ as well, so edits left over from an earlier opening do not come back.
  SetSwatches(atOpening_);
  OpenAtCorner();
}

void PalettePanel::AddHeading(int index, TwipRect place, Phrase text) {
  auto* heading = Add<Label>(this, ElementName("Label8", index), place, window_.Text(text), Qt::AlignCenter);
  heading->setFont(ScreenFont(6.75));
  SetTextColour(heading, {192, 0, 192});
}

void PalettePanel::AddRow(int top, PlotColorElement element, Phrase caption) {
  const int index = static_cast<int>(element);
  auto* key =
      Add<Button>(this, ElementName("colorReDodu", index), {150, top, 1425, 240}, window_.Text(caption), kRowColours);
  key->setFont(ScreenFont(kStandardPoints, Typeface::Serif));
  key->setToolTip(window_.Text(Txt::ChangeColourTip));
  OnClick(key, [this, index] { ChooseColour(index); });
  OnPopupRequest(key, [this, index](QPoint at) {
    // Noted before the menu opens, since popup returns at once and the choice comes later.
    pressedElement_ = index;
    rowMenu_->popup(at);
  });
  // Shows the default and keeps it; the label to its right is coloured by SetSwatch, first when
  // the panel opens.
  Add<Label>(this, ElementName("Label7", index), {1680, top, 615, 240})
      ->SetSurface(SwatchOf(PlotColorDefaults()[index]));
  swatches_[index] = Add<Label>(this, ElementName("Label5", index), {2370, top, 1335, 240});
}

void PalettePanel::ChooseColour(int element) {
  pressedElement_ = element;
  if (const std::optional<QColor> colour = window_.Services().StandardDialogs.ChooseColour(std::nullopt, &window_)) {
    SetSwatch(element, ToColourNumber(*colour));
  }
}

void PalettePanel::SetSwatch(int element, ColourNumber colour) {
  // The copy and its label change together here; the settings wait for Apply or Ok.
  working_[element] = colour;
  swatches_[element]->SetSurface(SwatchOf(colour));
}

void PalettePanel::SetSwatches(const PlotColours& colours) {
  for (int element = 0; element < kPlotColourCount; ++element) SetSwatch(element, colours[element]);
}

void PalettePanel::ApplyPlotColours(const PlotColours& colours) {
  window_.Services().Settings.PlotColorTable = colours;
  onColoursChanged_();
}

void PalettePanel::CloseWith(const PlotColours& colours) {
  Dismiss();
  ApplyPlotColours(colours);
}

}  // namespace velquo::evaluator
