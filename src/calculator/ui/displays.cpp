/*
 * Lays out the calculator's display area and keeps it up to date. Refresh fetches the function,
 * number, result and status sign from the engine, while the indicators, the hyperbolic signs and
 * the progress bar change only when one of the methods here is called. Several controls take their
 * place from the keys they belong to, so the keypad must have its buttons before this class is
 * constructed.
 */
#include "calculator/ui/displays.h"

#include "calculator/ui/layout.h"
#include "calculator/ui/topics.h"
#include "platform/ui/events.h"
#include "texts/calculator.h"

namespace velquo::calculator {
namespace {

using Lines = DisplayField::Lines;

// SetBy names the key from which the field borrows its horizontal place and its help topic, and
// whose press lights it up.
struct IndicatorRow {
  const char* Name;
  const char* FirstText;
  Phrase Tip;
  Key SetBy;
};

// In the order of `Indicator`.
constexpr IndicatorRow kIndicators[] = {
    {"HexDec", "DEC", Txt::CalcEntryModeBoxTip, Key::EntryMode},
    {"dcm", "15", Txt::CalcDecimalsBoxTip, Key::SetDecimals},
    {"ivas", "", Txt::CalcVatRateBoxTip, Key::SetVatRate},
    {"redond", "2", Txt::CalcRoundingBoxTip, Key::SetRounding},
    {"angulo", "deg", Txt::CalcAngleUnitBoxTip, Key::AngleUnit},
    {"temperat", "Celsius", Txt::CalcTemperatureBoxTip, Key::TemperatureScale},
};

// In the order of `StatusSign`.
constexpr const char* kSignPictures[] = {"calculator/ready", "boxes/error", "boxes/warning"};

constexpr int kPadding = 96;
constexpr int kLineWidth = layout::kLeftWidth - 2 * kPadding;
constexpr int kIndicatorTop = 1284;
constexpr double kDefaultVatRate = 16;
constexpr QColor kLampOn{0x80, 0xFF, 0x80};
constexpr QColor kLampOff{0xC0, 0xC0, 0xC0};

}  // namespace

Displays::Displays(ToolWindow& window, Engine& engine, Keypad& keys, ColourScheme& colours)
    : window_(window), engine_(engine), keys_(keys), ground_(Add<Panel>(window.Client(), "Shape2", layout::kDisplay)) {
  // One pixel high at 1284 - 24 = 1260 twips, between the result line, which ends at 804 + 444 =
  // 1248, and the indicators.
  auto* rule = Add<Panel>(ground_, "Shape6", {kPadding, kIndicatorTop - 24, kLineWidth, kTwipsPerPixel});
  AddLines();
  AddIndicators();
  AddHyperbolicSigns();
  AddProgressBar();
  colours.PaintAsDisplay(ground_);
  // Follow runs this painter at once, and it uses progress_, so AddProgressBar has to come before
  // it.
  colours.Follow([this, rule, &colours] {
    const QColor back = colours.DisplayBack();
    ground_->SetSurface({.Fill = back, .Border = Blend(back, Theme::kInk, 0.55), .Radius = 7});
    rule->SetSurface({.Fill = Blend(back, colours.DisplayText(), 0.3), .Radius = 0});
    progress_->SetGround(back);
  });
  Refresh();
}

// The text shown and the factor kept in the session must change together, or the display would
// name a unit that the session does not hold.
void Displays::ResetAngleUnit() {
  SetIndicator(Indicator::AngleUnit, "deg");
  window_.Services().Session.AngleUnitFactor = kDegreeFactor;
}

void Displays::ShowHyperbolicSwitch(bool isOn) {
  hyperbolicLamp_->SetSurface({.Fill = isOn ? kLampOn : kLampOff, .Border = Theme::kOutline, .Radius = 3});
  hyperbolicFrame_->setVisible(isOn);
}

// No value hides the bar, whereas a share of 0 shows it empty.
void Displays::ShowProgress(std::optional<double> share) {
  progress_->SetShare(share.value_or(0));
  progress_->setVisible(share.has_value());
}

void Displays::Refresh() {
  function_->SetText(engine_.Function());
  number_->SetText(engine_.Display());
  result_->SetText(engine_.Result());
  const QString picture = kSignPictures[static_cast<int>(engine_.Sign())];
  // Sets the picture only if it is a different one, as Refresh runs after every change in the
  // engine.
  if (picture != sign_->PictureName()) sign_->SetPicture(picture);
}

DisplayField* Displays::AddField(const QString& name, TwipRect place, Qt::Alignment alignment, Lines lines, Phrase tip,
                                 int helpTopic) {
  auto* field = Add<DisplayField>(ground_, name, place, alignment, lines);
  field->setToolTip(window_.Text(tip));
  field->setAccessibleName(field->toolTip());
  ExplainOnClick(field, helpTopic);
  return field;
}

void Displays::AddLines() {
  constexpr int kSignSize = 216;
  sign_ = Add<Picture>(ground_, "Image3", {kPadding - 24, 60, kSignSize, kSignSize});
  sign_->setToolTip(window_.Text(Txt::CalcStatusSignTip));
  ExplainOnClick(sign_, Topic::kDisplays);

  function_ = AddField("func", {kPadding + kSignSize, 60, kLineWidth - kSignSize, kSignSize}, Qt::AlignRight,
                       Lines::One, Txt::CalcFunctionTip, Topic::kDisplays);
  function_->setFont(ScreenFont(7.5));
  number_ = AddField("numero", {kPadding, 276, kLineWidth, 540}, Qt::AlignRight, Lines::One, Txt::CalcDisplayTip,
                     Topic::kDisplays);
  number_->setFont(BoldScreenFont(22));
  result_ = AddField("result", {kPadding, 804, kLineWidth, 444}, Qt::AlignHCenter, Lines::Wrapped, Txt::CalcResultTip,
                     Topic::kDisplays);
  result_->setFont(BoldScreenFont(9));
  // A double click takes the number at the start of the result back into the engine; where none is
  // found nothing happens.
  OnDoubleClick(result_, [this](QMouseEvent&) {
    const QString number = ExtractNumberPart(engine_.Result(), TextSide::Start, window_.Numbers());
    if (!number.isEmpty()) engine_.RecoverValue(number);
  });
}

void Displays::AddIndicators() {
  for (size_t index = 0; index < indicators_.size(); ++index) {
    const IndicatorRow& row = kIndicators[index];
    // The field is inset by 24 twips on either side of its key: a key at 100 with a width of 600
    // gives a field from 124 to 676.
    const TwipRect key = RowOf(row.SetBy).Place.Area;
    DisplayField* field = AddField(row.Name, {key.Left + 24, kIndicatorTop, key.Width - 48, 204}, Qt::AlignHCenter,
                                   Lines::One, row.Tip, RowOf(row.SetBy).HelpTopic);
    field->setFont(BoldScreenFont(6.75));
    field->SetText(row.FirstText);
    Button* button = &keys_.ButtonOf(row.SetBy);
    Connect(button, &Button::pressed, field, [field] { field->SetHighlight(Qt::red); });
    Connect(button, &Button::released, field, [field] { field->SetHighlight({}); });
    indicators_[index] = field;
  }
  // A reference, so the default of 16 that replaces a rate of 0 is written to the settings and not
  // merely shown.
  double& vatRate = window_.Services().Settings.VatRate;
  if (vatRate == 0) vatRate = kDefaultVatRate;
  SetIndicator(Indicator::VatRate, window_.Numbers().Text(vatRate) + " %");
  ResetAngleUnit();
}

void Displays::AddHyperbolicSigns() {
  Button& key = keys_.ButtonOf(Key::Hyperbolic);
  hyperbolicLamp_ = Add<Panel>(&key, "Text5", {48, 48, 72, 72});

  constexpr int kMargin = 36;
  const TwipRect first = RowOf(Key::Sine).Place.Area;
  const TwipRect last = RowOf(Key::ArcTangent).Place.Area;
  // Spans the keys from the sine to the arc tangent with a margin of 36 on all sides, taking these
  // two as opposite corners. With the first at left 100 and the last at 1300 with a width of 500,
  // it runs from 64 to 1836.
  const TwipRect around = {first.Left - kMargin, first.Top - kMargin, last.Left + last.Width - first.Left + 2 * kMargin,
                           last.Top + last.Height - first.Top + 2 * kMargin};
  hyperbolicFrame_ = Add<Panel>(key.parentWidget(), "Shape1", around, Surface{.Fill = kLampOn, .Radius = 7});
  // The frame is added after the keys as a child of the same pad, so it would cover them if it
  // were not sent to the back.
  hyperbolicFrame_->lower();
  ShowHyperbolicSwitch(false);
}

void Displays::AddProgressBar() {
  const TwipRect beside = {layout::kLeft + layout::kLeftWidth + 24, layout::kScientificPad.Top, 60,
                           layout::kScientificPad.Height};
  progress_ = Add<FillBar>(window_.Client(), "Picture2", beside);
  progress_->hide();
}

// The action passed to AsKey is empty, so a click on these controls does no more than what AsKey
// itself adds for the topic.
void Displays::ExplainOnClick(QWidget* control, int helpTopic) {
  OnMousePress(control, [explain = keys_.AsKey(helpTopic, [] {})](QMouseEvent&) { explain(); });
}

}  // namespace velquo::calculator
