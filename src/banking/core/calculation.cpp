#include "banking/core/calculation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/checked_math.h"
#include "shell/core/error_catalogue.h"

namespace velquo::banking {
namespace {

struct Terms {
  double Capital;
  double MonthlyRate;
  double TermMonths;
  PaymentTiming Timing;
};

struct Outcome {
  std::optional<double> MonthlyPayment;
  double Total = 0;
  double Interest = 0;
  std::vector<TableRow> Rows;
};

// The rate and the term count in single precision, which also makes 12 times 1.08333333 years a whole 13 months.
Terms ReadTerms(const BankOperation& operation, NumberFormat numbers, PaymentTiming timing) {
  return {.Capital = numbers.Read(operation.Capital),
          .MonthlyRate = ToSingle(numbers.Read(operation.Interest) / (kPercent * kMonthsInYear)),
          .TermMonths = ToSingle(numbers.Read(operation.Term) * (operation.TermInMonths ? 1 : kMonthsInYear)),
          .Timing = timing};
}

int CheckedRowCount(double rows) {
  if (rows > kMaxTableRows) throw TableTooLong{};
  return static_cast<int>(std::max(rows, 0.0));
}

double WholeCents(double amount) {
  constexpr double kHalfCent = 0.005;
  return Checked(std::floor((amount + kHalfCent) * kCentsInUnit));
}

Outcome Deposit(const Terms& terms) {
  return {.Total = FutureValue(terms.MonthlyRate, terms.TermMonths, 0, terms.Capital, terms.Timing),
          .Interest = InterestEarned(terms.MonthlyRate, terms.TermMonths, 0, terms.Capital, terms.Timing)};
}

Outcome SavingsPlan(const Terms& terms, double contribution, double increase) {
  if (contribution == 0 && terms.Capital == 0) throw MathWarning{ErrorCode::NoCapitalNorContribution};
  if (contribution == 0 && increase > 0) throw MathWarning{ErrorCode::IncreaseWithoutContribution};

  const int years = std::max(1, CheckedRowCount(std::ceil(terms.TermMonths / kMonthsInYear)));
  Outcome plan{.Total = terms.Capital};
  for (int year = 0; year < years; ++year) {
    const double months = std::min<double>(kMonthsInYear, terms.TermMonths - year * kMonthsInYear);
    plan.Interest += InterestEarned(terms.MonthlyRate, months, contribution, plan.Total, terms.Timing);
    plan.Total = FutureValue(terms.MonthlyRate, months, contribution, plan.Total, terms.Timing);
    if (terms.TermMonths >= kMonthsInYear) plan.Rows.push_back({contribution, plan.Total});
    contribution *= increase / kPercent + 1;
  }
  return plan;
}

// Each principal is rounded to cents on its own, so the last debt may miss 0 by a few.
Outcome Loan(const Terms& terms) {
  const int months = CheckedRowCount(std::floor(terms.TermMonths));
  const double payment = LoanPayment(terms.MonthlyRate, terms.TermMonths, terms.Capital, terms.Timing);
  Outcome loan{.MonthlyPayment = payment,
               .Total = terms.TermMonths * payment,
               .Interest = terms.TermMonths * payment - terms.Capital};
  double debtCents = terms.Capital * kCentsInUnit;
  for (int month = 1; month <= months; ++month) {
    const double cents = WholeCents(PrincipalPart(terms.MonthlyRate, month, terms.TermMonths, payment, terms.Timing));
    const double principal = cents / kCentsInUnit;
    debtCents = Checked(debtCents - cents);
    loan.Rows.push_back({payment, principal, WholeCents(payment - principal) / kCentsInUnit, debtCents / kCentsInUnit});
  }
  return loan;
}

Outcome OutcomeOf(const BankOperation& operation, const Terms& terms, NumberFormat numbers) {
  if (operation.Type == BankOperationType::Deposit) return Deposit(terms);
  if (operation.Type == BankOperationType::Loan) return Loan(terms);
  return SavingsPlan(terms, numbers.Read(operation.Contribution), numbers.Read(operation.Increase));
}

}  // namespace

BankOperation WithZerosForBlanks(BankOperation operation) {
  std::vector<QString*> used = {&operation.Capital, &operation.Interest, &operation.Term};
  if (operation.Type == BankOperationType::SavingsPlan) {
    used.insert(used.end(), {&operation.Contribution, &operation.Increase});
  }
  for (QString* field : used) {
    if (field->isEmpty()) *field = "0";
  }
  return operation;
}

bool HasEssentialFigures(const BankOperation& operation, NumberFormat numbers) {
  const bool hasMoney = numbers.Read(operation.Capital) != 0 || operation.Type == BankOperationType::SavingsPlan;
  const bool hasInterest = numbers.Read(operation.Interest) != 0;
  const bool hasTerm = numbers.Read(operation.Term) != 0;
  return hasMoney && hasInterest && hasTerm;
}

Calculation CalculateBankOperation(const BankOperation& operation, PaymentTiming timing, ResultNumberFormat format) {
  const Terms terms = ReadTerms(operation, format.Numbers, timing);
  Outcome outcome = OutcomeOf(operation, terms, format.Numbers);
  return {.Results = {.MonthlyPayment = outcome.MonthlyPayment ? format.Text(*outcome.MonthlyPayment) : QString(),
                      .Total = format.Text(outcome.Total),
                      .Interest = format.Text(outcome.Interest)},
          .Table = ResultTable(operation.Type, format, std::move(outcome.Rows))};
}

}  // namespace velquo::banking
