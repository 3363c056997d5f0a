/*
 * Converts the displayed number between angle units and between temperature scales, one handler
 * per key. The current unit and scale are not held in fields: they are the texts of two
 * indicators, parsed again whenever a key needs them. Degree, minute and second marks are typed
 * into the display press by press, and a display that carries them is read into a decimal angle
 * before a unit conversion. Splitting into degrees, minutes and seconds and reducing to one turn
 * both run the conversion to degrees first and go on from the angle it leaves in `lastAngle_`.
 */
#include "scientific/ui/angle_keys.h"

#include "platform/core/checked_math.h"
#include "texts/scientific.h"

namespace velquo::scientific {
namespace {

using calculator::Indicator;
using calculator::Key;

constexpr QChar kDegreeMark = u'°';

// A key that converts the display into its own unit or scale.
template <typename Unit>
struct ConversionKey {
  Key Id;
  Unit Target;
};

constexpr ConversionKey<AngleUnit> kUnitKeys[] = {
    {Key::ToDegrees, AngleUnit::Degrees},
    {Key::ToRadians, AngleUnit::Radians},
    {Key::ToGrads, AngleUnit::Grads},
};

constexpr ConversionKey<TemperatureScale> kScaleKeys[] = {
    {Key::ToCelsius, TemperatureScale::Celsius},
    {Key::ToKelvin, TemperatureScale::Kelvin},
    {Key::ToFahrenheit, TemperatureScale::Fahrenheit},
};

}  // namespace

AngleKeys::AngleKeys(calculator::Socket& calculator) : calculator_(calculator), engine_(calculator.Engine) {
  calculator::Keypad& keys = calculator.Keys;
  keys.Bind(Key::AngleUnit, [this] { CycleAngleUnit(); });
  keys.Bind(Key::DmsMark, [this] { AppendDmsSeparator(); });
  keys.Bind(Key::FromDms, [this] { ConvertDmsToDegrees(); });
  keys.Bind(Key::ToDms, [this] { ConvertToDms(); });
  keys.Bind(Key::ReduceAngle, [this] { ReduceAngleToFirstTurn(); });
  // `key` refers to an element of a table with static storage, so the captured reference stays
  // valid after the constructor returns. A local table would leave it dangling.
  for (const auto& key : kUnitKeys) keys.Bind(key.Id, [this, &key] { ConvertAngleUnit(key.Target); });
  keys.Bind(Key::TemperatureScale, [this] { CycleTemperatureScale(); });
  for (const auto& key : kScaleKeys) keys.Bind(key.Id, [this, &key] { ConvertTemperature(key.Id, key.Target); });
}

// Falls back to degrees when the indicator's text names no unit. CycleAngleUnit parses the text
// itself because it has to tell that case apart.
AngleUnit AngleKeys::Unit() const {
  return AngleUnitNamed(calculator_.Displays.IndicatorText(Indicator::AngleUnit)).value_or(AngleUnit::Degrees);
}

// The indicator and the session's factor are two records of one choice, so a change of unit has to
// go through here; writing one alone would leave them disagreeing.
void AngleKeys::SetUnit(AngleUnit unit) {
  calculator_.Displays.SetIndicator(Indicator::AngleUnit, NameOf(unit));
  calculator_.Services.Session.AngleUnitFactor = FactorOf(unit);
}

void AngleKeys::CycleAngleUnit() {
  const auto unit = AngleUnitNamed(calculator_.Displays.IndicatorText(Indicator::AngleUnit));
  if (!unit) return;
  SetUnit(NextAngleUnit(*unit));
  engine_.LogOperation(calculator_.Window.Text(Txt::SciAngleUnitIs) + ' ' + NameOf(Unit()));
}

// Each press adds the next missing mark: 30 becomes 30°, 30°15 becomes 30°15', and 30°15'20
// becomes 30°15'20''. A press straight after a degree or minute mark changes nothing, because no
// digits stand before the next one.
void AngleKeys::AppendDmsSeparator() {
  engine_.ResetErrorLine();
  if (Unit() == AngleUnit::Radians) return engine_.Warn(ErrorCode::InvalidAngleMode);
  if (!engine_.IsEnteringNumber()) return;
  const QString display = engine_.Display();
  if (!display.contains(kDegreeMark)) return engine_.SetDisplay(display + kDegreeMark);
  if (!display.contains(u'\'')) {
    if (!display.endsWith(kDegreeMark)) engine_.SetDisplay(display + u'\'');
    return;
  }
  // This test has to follow the one for a single apostrophe. Were it first, 30°15 would receive
  // the seconds mark instead of the minutes mark.
  if (!display.contains("''")) {
    if (!display.endsWith(u'\'')) engine_.SetDisplay(display + "''");
    return;
  }
  // Digits typed after the seconds go.
  engine_.SetDisplay(display.left(display.indexOf("''") + 2));
}

bool AngleKeys::ConvertDmsToDegrees() {
  const QString typed = engine_.Display();
  engine_.LogOperation(calculator_.Keys.Tip(Key::FromDms));
  const AngleUnit unit = Unit();
  // Both refusals are thrown before ShowValue, so a refused text is not replaced by a number.
  const bool converted = engine_.Attempt([&] {
    if (typed.contains(engine_.UserLocale().Numbers.DecimalSeparator())) throw MathWarning{ErrorCode::InvalidEntry};
    if (unit == AngleUnit::Radians) throw MathWarning{ErrorCode::InvalidAngleMode};
    engine_.ShowValue(ReadSexagesimal(typed, unit));
    engine_.SetResult(typed + "  (" + NameOf(unit) + ')');
    engine_.EndNumberEntry();
  });
  // Formatting runs after a failure too, in an Attempt of its own, so `converted` reports the
  // reading alone.
  engine_.Attempt([this] { engine_.FormatDisplayNumber(); });
  return converted;
}

// Leaves the angle in `lastAngle_` for ConvertToDms and ReduceAngleToFirstTurn. The outcome of
// Calculate is not examined, so true says only that a display with marks could be read.
bool AngleKeys::ConvertAngleUnit(AngleUnit target) {
  if (engine_.Display().contains(kDegreeMark) && !ConvertDmsToDegrees()) {
    Close();
    return false;
  }
  const NumberFormat& numbers = engine_.UserLocale().Numbers;
  const QString name = NameOf(target);
  engine_.Calculate([&] {
    // The unconverted text stands in first, so an angle from an earlier press is gone even if the
    // conversion throws.
    lastAngle_ = engine_.Display();
    engine_.SetFunction(name);
    if (target == Unit()) {
      engine_.SetResult(engine_.Display());
    } else {
      engine_.LogLastOperation();
      engine_.SetResult(numbers.Text(ConvertAngle(engine_.DisplayValue(), Unit(), target)));
    }
    // Taken before the unit's name is appended, since the callers parse this text as a number.
    lastAngle_ = engine_.Result();
    engine_.SetResult(lastAngle_ + ' ' + name);
    engine_.AppendHistoryLine(engine_.Result());
  });
  return true;
}

void AngleKeys::ConvertToDms() {
  engine_.LogOperation("gms");
  // This call adds a history line of its own in decimal degrees, ahead of the sexagesimal line
  // below.
  if (!ConvertAngleUnit(AngleUnit::Degrees)) return;
  const NumberFormat& numbers = engine_.UserLocale().Numbers;
  engine_.Calculate([&] {
    engine_.SetResult(SexagesimalText(SplitSexagesimal(numbers.Read(lastAngle_)), numbers));
    engine_.AppendHistoryLine(engine_.Result());
  });
}

void AngleKeys::ReduceAngleToFirstTurn() {
  // Reading the marks here logs that step ahead of the reduction. When they cannot be read, the
  // reduction is not logged at all.
  if (engine_.Display().contains(kDegreeMark) && !ConvertDmsToDegrees()) return Close();
  engine_.LogOperation(calculator_.Window.Text(Txt::SciAngleReduction));
  if (!ConvertAngleUnit(AngleUnit::Degrees)) return;
  const NumberFormat& numbers = engine_.UserLocale().Numbers;
  engine_.Calculate([&] {
    engine_.SetResult(numbers.Text(ReduceToFirstTurn(numbers.Read(lastAngle_))) + "° (deg)");
    engine_.AppendHistoryLine(engine_.Result());
  });
}

void AngleKeys::CycleTemperatureScale() {
  const auto scale = TemperatureScaleNamed(calculator_.Displays.IndicatorText(Indicator::TemperatureScale));
  if (!scale) return;
  const QString next = NameOf(NextTemperatureScale(*scale));
  calculator_.Displays.SetIndicator(Indicator::TemperatureScale, next);
  engine_.LogOperation(calculator_.Window.Text(Txt::SciTemperatureScaleIs) + ' ' + next);
}

void AngleKeys::ConvertTemperature(Key key, TemperatureScale target) {
  const QString caption = calculator_.Keys.Face(key);
  const QString current = calculator_.Displays.IndicatorText(Indicator::TemperatureScale);
  engine_.LogOperation(calculator_.Window.Text(Txt::SciToTemperature) + ' ' + caption);
  const NumberFormat& numbers = engine_.UserLocale().Numbers;
  engine_.Calculate([&] {
    const auto source = TemperatureScaleNamed(current);
    // The scales are compared by the first letter of the key's face and of the indicator. On a
    // match, or when the indicator names no scale, the number is kept and only the caption is
    // added.
    if (!source || caption.front() == current.front()) {
      engine_.SetResult(engine_.Display());
    } else {
      // The namespace qualifier is needed because the bare name would find this member function
      // first.
      engine_.SetResult(numbers.Text(scientific::ConvertTemperature(engine_.DisplayValue(), *source, target)));
    }
    engine_.SetResult(engine_.Result() + ' ' + caption);
    engine_.AppendHistoryLine(engine_.Result());
  });
}

// Ends the entry on the paths that give up on an unreadable sexagesimal display.
void AngleKeys::Close() {
  engine_.Attempt([this] { engine_.FormatDisplayNumber(); });
  engine_.EndNumberEntry();
}

}  // namespace velquo::scientific
