/*
 * Carries out commands that talk to the user through message boxes and end in a printable report.
 * Each command passes its work to RunCommand, which runs it at once and turns a math exception
 * into an error box. Within the work, questions come first, then the calculation, then the report.
 * A cancelled question comes back as an empty optional and ends the command without a message.
 */
#include "banking/ui/questions.h"

#include <array>

#include "banking/core/amount.h"
#include "platform/core/checked_math.h"
#include "texts/banking.h"

namespace velquo::banking {
namespace {

// Stands for Cancel in an OK/Cancel box and for No in a Yes/No box.
constexpr int kSecondButton = 1;

// Nothing when the user cancels. Throws MathError at the first answer that is not a positive number.
std::optional<std::array<double, 3>> AskFigures(Shell& shell, const QString& title,
                                                const std::array<Phrase, 3>& questions) {
  const NumberFormat& numbers = shell.Session.UserLocale.Numbers;
  std::array<double, 3> figures{};
  for (size_t i = 0; i < questions.size(); ++i) {
    BoxAnswer answer = shell.Boxes.ShowMessageBox({.Text = shell.Text(questions[i]),
                                                   .Title = title,
                                                   .Style = BoxStyle::TextInput,
                                                   .Buttons = ButtonSet::OkCancel});
    if (answer.MessageBoxResult == kSecondButton) return std::nullopt;
    // The group separator counts as a decimal one: where '.' groups and ',' is decimal, "1.5" is
    // read as "1,5". Figures are therefore to be typed without grouping, since "1.000" becomes
    // "1,000".
    figures[i] = numbers.Read(answer.InputBoxAnswer.replace(numbers.GroupSeparator(), numbers.DecimalSeparator()));
    // Checked after each answer, so a zero or negative figure ends the command before the next
    // question is asked.
    if (figures[i] <= 0) throw MathError(MathFault::InvalidArgument);
  }
  return figures;
}

// Asks until a month is chosen or the user cancels.
std::optional<int> AskFirstRow(Shell& shell, const QString& title, const ResultTable& loan) {
  BoxRequest request{.Text = shell.Text(Txt::BankAskFirstMonth),
                     .Title = title,
                     .Style = BoxStyle::ListInput,
                     .Buttons = ButtonSet::OkCancel,
                     .MessageSoundId = Sound::Info,
                     .InputBoxDefault = shell.Text(Txt::BankSelectFirstPeriod)};
  for (int row = 0; row < loan.RowCount(); ++row) request.ListEntries << loan.Cell(row, kPeriodColumn);
  while (true) {
    const BoxAnswer answer = shell.Boxes.ShowMessageBox(request);
    if (answer.MessageBoxResult == kSecondButton) return std::nullopt;
    // Positions in the list count from 1, so the first entry gives row 0. A position of 0 or below
    // means that no month was chosen, and the box comes up again.
    if (answer.ListPosition > 0) return answer.ListPosition - 1;
  }
}

void ShowReport(Shell& shell, const QString& title, const QString& report) {
  shell.Boxes.ShowPrintableMessage({.Text = report,
                                    .Title = title,
                                    .Style = BoxStyle::Information,
                                    .Icon = BoxIcon::Information,
                                    .MessageSoundId = Sound::Info});
}

// Its boxes name the banking window even while the user works in another one.
void RunCommand(const ToolWindow& window, const QString& operationName, const std::function<void()>& command) {
  Shell& shell = window.Services();
  // Declared outside the try block so that it is still in force while the handlers below show
  // their error boxes.
  const OperationScope scope = window.BeginOperation(operationName);
  try {
    command();
  } catch (const MathWarning& warning) {
    // The warning brings its own error code, whereas the other math errors are all shown as an
    // invalid entry.
    shell.Boxes.ShowErrorMessage(warning.Code, kMissingDataBox);
  } catch (const MathError&) {
    shell.Boxes.ShowErrorMessage(ErrorCode::InvalidEntry);
  }
}

}  // namespace

PaymentTiming AskPaymentTiming(Shell& shell, const QString& title) {
  const BoxAnswer answer = shell.Boxes.ShowMessageBox({.Text = shell.Text(Txt::BankAskMonthEnd),
                                                       .Title = title,
                                                       .Buttons = ButtonSet::YesNo,
                                                       .MessageSoundId = Sound::Info});
  // Any result other than the second button counts as payment at the end of the month.
  return answer.MessageBoxResult == kSecondButton ? PaymentTiming::MonthStart : PaymentTiming::MonthEnd;
}

void ComputeLoanRate(const ToolWindow& window, ResultNumberFormat format) {
  Shell& shell = window.Services();
  const Locale& locale = shell.Session.UserLocale;
  RunCommand(window, InterestCaption(locale), [&] {
    const QString title = shell.Text(Txt::BankRateTitle);
    const auto figures =
        AskFigures(shell, title, {Txt::BankAskAmountBorrowed, Txt::BankAskPaymentDue, Txt::BankAskYears});
    if (!figures) return;
    // The names follow the order of the three questions above; changing one order without the
    // other would swap figures silently, as all three are doubles.
    const auto [amount, payment, years] = *figures;
    // The timing is asked last, once the three figures have passed their checks.
    const LoanFigures loan{amount, payment, AskPaymentTiming(shell, title)};
    ShowReport(shell, title, LoanRateReport(loan, years, format, locale));
  });
}

void ComputeLoanDuration(const ToolWindow& window) {
  Shell& shell = window.Services();
  RunCommand(window, shell.Text(Txt::BankDuration), [&] {
    const QString title = shell.Text(Txt::BankDurationTitle);
    const auto figures =
        AskFigures(shell, title, {Txt::BankAskAmountWanted, Txt::BankAskRate, Txt::BankAskPaymentWanted});
    if (!figures) return;
    // Here the rate is asked between the two amounts, so the payment is the third figure, although
    // it comes second in LoanFigures.
    const auto [amount, annualPercent, payment] = *figures;
    const LoanFigures loan{amount, payment, AskPaymentTiming(shell, title)};
    ShowReport(shell, title, LoanDurationReport(loan, annualPercent, shell.Session.UserLocale));
  });
}

void ComputeEarlyRepayment(const ToolWindow& window, const ResultTable& loan, const QString& payment,
                           const QString& available) {
  Shell& shell = window.Services();
  const Locale& locale = shell.Session.UserLocale;
  RunCommand(window, shell.Text(Txt::BankRepayment), [&] {
    // Tested before any question is asked. An available sum equal to the payment is enough; a
    // smaller one ends in the warning box.
    if (ReadAmount(payment, locale.Numbers) > ReadAmount(available, locale.Numbers)) {
      throw MathWarning{ErrorCode::RepaymentTooSmall};
    }
    const QString title = shell.Text(Txt::BankRepaymentTitle);
    // The test is whether a row was chosen, not its number: row 0, the first month, is a valid
    // answer.
    if (const std::optional<int> firstRow = AskFirstRow(shell, title, loan)) {
      ShowReport(shell, title, EarlyRepaymentReport(loan, *firstRow, available, locale));
    }
  });
}

// Asks nothing, since the cells are already chosen. TablePanel::SelectedRun yields a suitable run:
// two or more cells of one column, none of them in the period column.
void SumSelectedCells(const ToolWindow& window, const BankOperation& operation, const ResultTable& table,
                      CellRun cells) {
  Shell& shell = window.Services();
  RunCommand(window, shell.Text(Txt::BankSumCells), [&] {
    ShowReport(shell, shell.Text(Txt::BankSumTitle), CellSumReport(operation, table, cells, shell.Session.UserLocale));
  });
}

}  // namespace velquo::banking
