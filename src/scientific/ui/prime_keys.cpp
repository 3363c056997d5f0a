/*
 * Answers whether the displayed number is prime and lists the primes of an interval that the user
 * enters in two input boxes. A listing runs on the user interface's own thread of control:
 * AskInterval collects and checks the bounds, FindPrimes walks through them while letting events
 * run, and ListPrimes turns the outcome into a report. Because events run meanwhile, isListing_
 * keeps a second listing out, and RequestStop or a closed window ends the walk. Input errors are
 * thrown as MathWarning from inside the engine's Calculate or Attempt.
 */
#include "scientific/ui/prime_keys.h"

#include "platform/ui/long_work.h"
#include "scientific/core/primes.h"
#include "shell/ui/report_viewer.h"
#include "texts/common.h"
#include "texts/scientific.h"

namespace velquo::scientific {
namespace {

using calculator::Key;

// The end itself must stay below this, so 999999999 is the last one accepted.
constexpr double kFirstEndOutOfRange = 1E9;
constexpr double kListEndWithoutWarning = 30000;

// Throws MathWarning unless `text` is a positive whole number written without exponent or decimals.
double CheckedWhole(const QString& text, const NumberFormat& numbers) {
  // The tests look at the text as well as the value, so the spelling counts: "1E3" is refused for
  // its exponent and a number with a decimal separator is refused even when its decimals are zero.
  // The sign is tested first, so a negative number with an exponent is reported as negative.
  const auto value = numbers.Parse(text);
  if (!value) throw MathWarning{numbers.IsBeyondRange(text) ? ErrorCode::OutOfRange : ErrorCode::InvalidNumberFormat};
  if (*value <= 0) throw MathWarning{ErrorCode::NegativeOrZero};
  if (text.contains(u'E', Qt::CaseInsensitive)) throw MathWarning{ErrorCode::ExponentNotAllowed};
  if (text.contains(numbers.DecimalSeparator())) throw MathWarning{ErrorCode::DecimalNumber};
  return *value;
}

}  // namespace

PrimeKeys::PrimeKeys(calculator::Socket& calculator) : calculator_(calculator), engine_(calculator.Engine) {
  calculator.Keys.Bind(Key::PrimeTest, [this] { TestPrime(); });
  calculator.Keys.Bind(Key::PrimeList, [this] { ListPrimes(); });
}

void PrimeKeys::TestPrime() {
  engine_.Calculate([this] {
    // The check comes before the logging, so a refused number throws before this operation is
    // logged.
    const double x = CheckedWhole(engine_.Display(), engine_.UserLocale().Numbers);
    engine_.LogOperation(calculator_.Keys.Tip(Key::PrimeTest));
    const Locale& locale = engine_.UserLocale();
    const QString answer = locale.Text(CountsAsPrime(x) ? Txt::Yes : Txt::No);
    engine_.SetResult(locale.WithColon(Txt::SciPrimeNumber) + ' ' + answer);
    engine_.AppendHistoryLine(engine_.Result());
  });
}

void PrimeKeys::ListPrimes() {
  // The listing lets events run, and so this key too.
  if (isListing_) return;
  isListing_ = true;
  // Esc sets the flag even when nothing is being listed; without this reset an earlier Esc would
  // stop the new listing at its first number.
  stopRequested_ = false;
  const QString pressEscape = calculator_.Window.Text(Txt::PressEscToCancel);

  // A return in this lambda leaves only the lambda, so a cancelled or stopped listing still
  // reaches the clean-up below.
  engine_.Attempt([&] {
    const auto interval = AskInterval();
    if (!interval) return;
    const Locale& locale = engine_.UserLocale();
    const auto& [start, end] = *interval;
    BusyPointer busy;
    engine_.SetResult(pressEscape);
    const std::optional<PrimeList> list = FindPrimes(LeadingNumber(start), LeadingNumber(end));
    if (!list) return;

    const QString indent(15, u' ');
    QString report = QString(9, u' ') + locale.Text(Txt::SciPrimeListTitle) + "\n\n" + indent +
                     locale.WithColon(Txt::SciListStart) + ' ' + start + '\n' + indent +
                     locale.WithColon(Txt::SciListEnd) + ' ' + end + "\n\n";
    // Without a prime the count stays blank.
    report += QString(5, u' ') + locale.WithColon(Txt::SciPrimesFound) + ' ' +
              (list->Count() > 0 ? QString::number(list->Count()) : QString()) + "\n\n" + list->Text();
    if (list->IsFull()) report += '\n' + locale.Text(Txt::SciStorageLimit);
    Shell& shell = calculator_.Services;
    shell.PlaySoundEffect(Sound::Info);
    shell.Tools.Load<ReportViewer>(Tool::ReportViewer)
        .ShowReport(" Velquo  -  VantaCalc  -  " + locale.Text(Txt::SciPrimeNumbers), report);
  });

  isListing_ = false;
  stopRequested_ = false;
  // The window may have been closed while events ran; its displays are then left alone.
  if (calculator_.Window.IsClosed()) return;
  calculator_.Displays.ShowProgress(std::nullopt);
  // Only a prompt that is still showing is replaced. A cancel in the input boxes happens before
  // the prompt is set, so the former result stays.
  if (engine_.Result() == pressEscape) engine_.SetResult("0");
  engine_.Attempt([this] { engine_.FormatDisplayNumber(); });
  engine_.EndNumberEntry();
}

std::optional<std::pair<QString, QString>> PrimeKeys::AskInterval() {
  const Locale& locale = engine_.UserLocale();
  engine_.LogOperation(locale.Text(Txt::SciPrimeListStart));
  const auto start = AskBound(locale.WithColon(Txt::SciPrimesFrom), "1");
  if (!start) return std::nullopt;
  engine_.LogOperation(locale.Text(Txt::SciPrimeListEnd));
  const auto end =
      AskBound(locale.Text(Txt::SciPrimesFrom) + "  " + *start + "  " + locale.Text(Txt::SciPrimesUpTo), "1000");
  if (!end) return std::nullopt;
  // Equal bounds are refused too, as with 7 and 7. This keeps the span in FindPrimes above zero,
  // and it makes the range test on the end cover the start as well.
  if (LeadingNumber(*start) >= LeadingNumber(*end)) throw MathWarning{ErrorCode::InvalidInterval};
  if (LeadingNumber(*end) >= kFirstEndOutOfRange) throw MathWarning{ErrorCode::OutOfRange};
  if (!ConfirmLongListing(LeadingNumber(*end))) return std::nullopt;
  return std::pair(*start, *end);
}

std::optional<QString> PrimeKeys::AskBound(const QString& text, const QString& preset) {
  Shell& shell = calculator_.Services;
  const BoxAnswer answer = shell.Boxes.ShowMessageBox({
      .Text = text,
      .Title = "Velquo Orbena  -  " + shell.Text(Txt::SciPrimeNumbers),
      .Style = BoxStyle::TextInput,
      .Buttons = ButtonSet::OkCancel,
      .InputBoxDefault = preset,
  });
  // Result 1 is the Cancel button here, and the No button in ConfirmLongListing.
  if (answer.MessageBoxResult == 1 || calculator_.Window.IsClosed()) return std::nullopt;
  // The entry goes to the display before it is checked, so a refused one can be seen there.
  // CheckedWhole is called only for its exceptions; the text is returned as typed for use in the
  // report.
  engine_.SetDisplay(answer.InputBoxAnswer);
  CheckedWhole(answer.InputBoxAnswer, engine_.UserLocale().Numbers);
  return answer.InputBoxAnswer;
}

bool PrimeKeys::ConfirmLongListing(double end) {
  Shell& shell = calculator_.Services;
  const int slowness = shell.Settings.OldCpuClass ? 2 : 1;
  // The slowness counts to the third power: an old processor class divides the limit by 8, so the
  // question comes for ends above 3750 instead of 30000.
  if (end * slowness * slowness * slowness <= kListEndWithoutWarning) return true;
  const BoxAnswer answer = shell.Boxes.ShowMessageBox({
      .Text = shell.Text(Txt::SciMayTakeLong) + "\n\n" + shell.Text(Txt::AskContinue),
      .Title = "Velquo  -  " + shell.Text(Txt::SciPrimeListTitle),
      .Style = BoxStyle::Warning,
      .Buttons = ButtonSet::YesNo,
      .Icon = BoxIcon::Warning,
      .MessageSoundId = Sound::Info,
  });
  return answer.MessageBoxResult != 1 && !calculator_.Window.IsClosed();
}

std::optional<PrimeList> PrimeKeys::FindPrimes(std::uint64_t start, std::uint64_t end) {
  calculator_.Keys.FocusTotalKey();
  PrimeList list(end);
  const double span = static_cast<double>(end - start);
  calculator_.Displays.ShowProgress(0);
  Breather breather;
  // The end is below 1E9, so the counter cannot wrap round.
  for (std::uint64_t n = start; n <= end; ++n) {
    breather.Breathe([&] { calculator_.Displays.ShowProgress(static_cast<double>(n - start) / span); });
    // Tested right after Breathe, since the events it lets run are what can set the flag or close
    // the window.
    if (stopRequested_ || calculator_.Window.IsClosed()) return std::nullopt;
    // When Add refuses a prime the walk ends, but the primes found so far are still returned,
    // unlike after a stop.
    if (IsPrime(n) && !list.Add(n)) break;
  }
  return list;
}

}  // namespace velquo::scientific
