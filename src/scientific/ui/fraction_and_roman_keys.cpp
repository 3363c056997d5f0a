/*
 * Serves two keys: one asks for the parts of a decimal in a series of boxes and writes its
 * generating fraction, the other writes the displayed number as a Roman numeral. The dialogue asks
 * for the kind of decimal first, then for the digit groups that this kind needs, and stops at the
 * first box that is cancelled or refused. A fraction reaches the result line and the history only
 * when every group it needs was given. The Roman key checks the display's value and then its text
 * before it converts.
 */
#include "scientific/ui/fraction_and_roman_keys.h"

#include "scientific/core/generating_fraction.h"
#include "scientific/core/roman_numerals.h"
#include "texts/scientific.h"

namespace velquo::scientific {
namespace {

using calculator::Key;

struct DigitBox {
  Phrase Prompt;
  // Sample digits printed before the example phrase, hence the space at their end. They are not a
  // default answer.
  const char* Digits;
  Phrase Example;
};

// The samples split the numbers that AskKind shows: 12.363 into 12 and 363, the recurring part of
// 365.222... as 2, and the decimals of 13.1246464646... into 12 and then 46. The integer box shows
// the exact example for all three kinds.
const DigitBox kIntegerBox = {Txt::SciIntegerDigitsPrompt, "12 ", Txt::SciExactExample};
const DigitBox kDecimalsBox = {Txt::SciDecimalDigitsPrompt, "363 ", Txt::SciExactExample};
const DigitBox kPurePeriodBox = {Txt::SciPeriodDigitsPrompt, "2 ", Txt::SciPureExample};
const DigitBox kBeforePeriodBox = {Txt::SciPrePeriodDigitsPrompt, "12 ", Txt::SciMixedExample};
const DigitBox kMixedPeriodBox = {Txt::SciPeriodDigitsPrompt, "46 ", Txt::SciMixedExample};

class FractionDialogue {
 public:
  explicit FractionDialogue(calculator::Socket& calculator)
      : calculator_(calculator),
        shell_(calculator.Services),
        title_("Velquo  -  " + shell_.Text(Txt::SciFractionTitle)) {}

  void Run() {
    calculator::Engine& engine = calculator_.Engine;
    engine.LogOperation(shell_.Text(Txt::SciGeneratingFraction));
    if (const std::optional<QString> line = Ask()) {
      engine.SetResult(*line);
      engine.AppendHistoryLine(*line);
    }
    // With the window closed the engine is left alone from here on. Otherwise the number entry
    // ends whether or not a fraction was found.
    if (calculator_.Window.IsClosed()) return;
    engine.Attempt([&] { engine.FormatDisplayNumber(); });
    engine.EndNumberEntry();
  }

 private:
  std::optional<QString> Ask() {
    const std::optional<DecimalKind> kind = AskKind();
    if (!kind) return std::nullopt;
    DigitGroups groups;
    // The integer part is asked for every kind and is the only group that may carry a sign, so a
    // negative decimal is typed with its sign here.
    if (!AskDigits(kIntegerBox, true, groups.Integer)) return std::nullopt;
    // Each kind fills only its own groups. For a mixed decimal, && skips the box for the period
    // once the one before it is cancelled or refused.
    const bool complete = *kind == DecimalKind::Exact ? AskDigits(kDecimalsBox, false, groups.Decimals)
                          : *kind == DecimalKind::PureRecurring
                              ? AskDigits(kPurePeriodBox, false, groups.Period)
                              : AskDigits(kBeforePeriodBox, false, groups.BeforePeriod) &&
                                    AskDigits(kMixedPeriodBox, false, groups.Period);
    if (!complete) return std::nullopt;
    return GeneratingFractionText(*kind, groups, calculator_.Window.Numbers().DecimalSeparator());
  }

  std::optional<DecimalKind> AskKind() {
    const QString kinds[] = {shell_.Text(Txt::SciExactDecimal), shell_.Text(Txt::SciPureRecurring),
                             shell_.Text(Txt::SciMixedRecurring)};
    const QString text = shell_.Text(Txt::SciSelectDecimalKind) + "\n\n" + shell_.WithColon(Txt::SciExamples) + "\n\n" +
                         shell_.WithColon(kinds[0]) + " 12.363\n" + shell_.WithColon(kinds[1]) + " 365.22222222....\n" +
                         shell_.WithColon(kinds[2]) + " 13.1246464646...";
    const BoxAnswer answer = shell_.Boxes.ShowMessageBox({
        .Text = text,
        .Title = title_,
        .Style = BoxStyle::ListInput,
        .Buttons = ButtonSet::OkCancel,
        .MessageSoundId = Sound::Info,
        .InputBoxDefault = shell_.Text(Txt::SciSelectKind),
        .ListEntries = {kinds[0], kinds[1], kinds[2]},
    });
    if (answer.MessageBoxResult == 1 || answer.ListPosition == 0 || calculator_.Window.IsClosed()) return std::nullopt;
    // Position 0, turned away above, means that nothing was picked. The cast relies on the list
    // entries standing in the order of DecimalKind's values.
    return static_cast<DecimalKind>(answer.ListPosition);
  }

  // False when the user cancels or types something else than digits, which shows a message.
  bool AskDigits(const DigitBox& box, bool mayBeNegative, QString& digits) {
    const QString text = shell_.Text(box.Prompt) + "\n\n" + shell_.WithColon(Txt::SciExample) + "\n\n" + box.Digits +
                         shell_.Text(box.Example);
    const BoxAnswer answer = shell_.Boxes.ShowMessageBox({
        .Text = text,
        .Title = title_,
        .Style = BoxStyle::TextInput,
        .Buttons = ButtonSet::OkCancel,
    });
    if (answer.MessageBoxResult == 1 || calculator_.Window.IsClosed()) return false;
    // Trimmed first, so that spaces around the digits do not count against them in the check.
    digits = answer.InputBoxAnswer.trimmed();
    if (IsDigitGroup(digits, mayBeNegative)) return true;
    calculator_.Engine.Warn(ErrorCode::InvalidEntry);
    return false;
  }

  calculator::Socket& calculator_;
  // Has to stay declared before `title_`, whose initialiser calls `shell_.Text`: members are
  // initialised in the order of their declaration.
  Shell& shell_;
  const QString title_;
};

void ShowRomanNumeral(calculator::Engine& engine) {
  engine.Calculate("Rom", [&] {
    const QString display = engine.Display();
    const auto value = engine.UserLocale().Numbers.Parse(display);
    if (!value) throw MathWarning{engine.RefusalOf(display)};
    // ConvertToRomanNumeral returns an empty text for these values, so they are refused before the
    // result line is built.
    if (*value <= 0) throw MathWarning{ErrorCode::NegativeOrZero};
    // The letters end at H for 10000. The digit 4 of 40000 would need a letter for 50000, and
    // without one the numeral would be a lone H, the same as for 10000.
    if (*value > kLargestRomanNumeral) throw MathWarning{ErrorCode::OutOfRange};
    // The text is tested and not the value, so 1E3 is refused although it is whole. Without this
    // test 12.5 would be rounded to 12 and shown as XII.
    if (display.contains(engine.UserLocale().Numbers.DecimalSeparator()) ||
        display.contains(u'E', Qt::CaseInsensitive)) {
      throw MathWarning{ErrorCode::InvalidNumberFormat};
    }
    engine.SetResult(display + "  =  " + ConvertToRomanNumeral(*value) + " (" +
                     engine.UserLocale().Text(Txt::SciRoman) + ')');
    engine.AppendHistoryLine(engine.Result());
  });
}

}  // namespace

// Both handlers keep a reference to `calculator`, which has to outlive the bindings. The dialogue
// is built anew for each press, so no digits carry over from one to the next.
void BindFractionAndRomanKeys(calculator::Socket& calculator) {
  calculator.Keys.Bind(Key::GeneratingFraction, [&calculator] { FractionDialogue(calculator).Run(); });
  calculator.Keys.Bind(Key::Roman, [&calculator] { ShowRomanNumeral(calculator.Engine); });
}

}  // namespace velquo::scientific
