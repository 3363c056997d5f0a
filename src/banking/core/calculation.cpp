/*
 * Turns the entered texts into totals and table rows. ReadTerms parses the common inputs into
 * Terms, OutcomeOf picks the arithmetic for the type, and CalculateBankOperation formats the
 * totals and hands the rows to a ResultTable. Amounts stay in two-double arithmetic until they
 * become text. Callers fill blanks with WithZerosForBlanks and ask HasEssentialFigures first; a
 * refusal leaves as an exception, so no partial result comes back.
 */
#include "banking/core/calculation.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "banking/core/amount.h"
#include "platform/core/checked_math.h"
#include "shell/core/error_catalogue.h"

namespace velquo::banking {
namespace {

struct Terms {
  DoubleDouble Capital;
  Compounding Monthly;
  double TermMonths;
  PaymentTiming Timing;
};

// MonthlyPayment is set by Loan alone. Rows stays empty for a deposit and for a plan shorter than
// 12 months.
struct Outcome {
  std::optional<DoubleDouble> MonthlyPayment;
  DoubleDouble Total;
  DoubleDouble Interest;
  std::vector<TableRow> Rows;
};

// The monthly rate is the annual percentage over 1200 in double precision. The term counts in single precision,
// which makes 12 times 1.08333333 years a whole 13 months.
Terms ReadTerms(const BankOperation& operation, NumberFormat numbers, PaymentTiming timing) {
  return {.Capital = ReadAmount(operation.Capital, numbers),
          .Monthly = Compounding(numbers.Read(operation.Interest) / (kPercent * kMonthsInYear)),
          .TermMonths = ToSingle(numbers.Read(operation.Term) * (operation.TermInMonths ? 1 : kMonthsInYear)),
          .Timing = timing};
}

// The limit is tested on the double, because converting a double too large for int is undefined. A
// negative count becomes 0.
int CheckedRowCount(double rows) {
  if (rows > kMaxTableRows) throw TableTooLong{};
  return static_cast<int>(std::max(rows, 0.0));
}

// Int((amount + 0.005) · 100), of an amount given in cents.
DoubleDouble WholeCents(DoubleDouble cents) { return Floor(cents + 0.5); }

Outcome Deposit(const Terms& terms) {
  const DoubleDouble total = terms.Capital * terms.Monthly.Factor(terms.TermMonths);
  return {.Total = total, .Interest = total - terms.Capital};
}

Outcome SavingsPlan(const Terms& terms, DoubleDouble contribution, DoubleDouble increase) {
  if (contribution.High == 0 && terms.Capital.High == 0) throw MathWarning{ErrorCode::NoCapitalNorContribution};
  if (contribution.High == 0 && increase.High > 0) throw MathWarning{ErrorCode::IncreaseWithoutContribution};

  const DoubleDouble yearlyGrowth = increase / kPercent + 1;
  // A begun year counts as a year: 30 months give ceil(2.5) = 3 passes. A term under a year still
  // needs one pass to get its total.
  const int years = std::max(1, CheckedRowCount(std::ceil(terms.TermMonths / kMonthsInYear)));
  Outcome plan{.Total = terms.Capital};
  DoubleDouble paidIn = 0;
  for (int year = 0; year < years; ++year) {
    // The last year may be partial: 30 months are split into 12, 12 and 6. Each year's total is
    // the starting capital of the next.
    const double months = std::min<double>(kMonthsInYear, terms.TermMonths - year * kMonthsInYear);
    plan.Total = FutureValue(terms.Monthly, months, contribution, plan.Total, terms.Timing);
    paidIn = paidIn + contribution * months;
    if (terms.TermMonths >= kMonthsInYear) plan.Rows.push_back({contribution, plan.Total});
    // Raised after the row is stored, so a row shows what was paid in that year. 100 with an
    // increase of 5% gives 100, 105, 110.25.
    contribution *= yearlyGrowth;
  }
  plan.Interest = plan.Total - terms.Capital - paidIn;
  return plan;
}

// Each principal is rounded to cents on its own, so the last debt may miss 0 by a few. The debt is kept in cents,
// which stay whole for a capital of whole cents.
Outcome Loan(const Terms& terms) {
  // Whole months get a row, while the payment and the total use the full term: 10.5 months make 10
  // rows.
  const int months = CheckedRowCount(std::floor(terms.TermMonths));
  const DoubleDouble payment = LoanPayment(terms.Monthly, terms.TermMonths, terms.Capital, terms.Timing);
  const DoubleDouble total = payment * terms.TermMonths;
  Outcome loan{.MonthlyPayment = payment, .Total = total, .Interest = total - terms.Capital};
  const DoubleDouble paymentCents = payment * kCentsInUnit;
  DoubleDouble debtCents = terms.Capital * kCentsInUnit;
  for (int month = 1; month <= months; ++month) {
    // 10000 at 12% over 12 months, paid at month end, has a payment of 888.4879. The first
    // principal, 788.4879, becomes 78849 cents; the interest is 88848.79 - 78849, rounded to 10000
    // cents; the debt falls to 921151 cents. Taking the interest from the rounded principal makes
    // 788.49 + 100.00 match the 888.49 shown.
    const DoubleDouble principalCents =
        WholeCents(PrincipalPart(terms.Monthly, month, terms.TermMonths, payment, terms.Timing) * kCentsInUnit);
    debtCents -= principalCents;
    loan.Rows.push_back({payment, principalCents / kCentsInUnit,
                         WholeCents(paymentCents - principalCents) / kCentsInUnit, debtCents / kCentsInUnit});
  }
  return loan;
}

Outcome OutcomeOf(const BankOperation& operation, const Terms& terms, NumberFormat numbers) {
  if (operation.Type == BankOperationType::Deposit) return Deposit(terms);
  if (operation.Type == BankOperationType::Loan) return Loan(terms);
  // The contribution and the increase are read for a plan alone, so odd text in them does not stop
  // a deposit or a loan.
  return SavingsPlan(terms, ReadAmount(operation.Contribution, numbers), ReadAmount(operation.Increase, numbers));
}

}  // namespace

BankOperation WithZerosForBlanks(BankOperation operation) {
  // The pointers lead into the by-value parameter, so the caller's operation keeps its blanks.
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
  // All three fields are read before the answers are combined, so an unreadable term throws even
  // when the capital is 0.
  const bool hasMoney = numbers.Read(operation.Capital) != 0 || operation.Type == BankOperationType::SavingsPlan;
  const bool hasInterest = numbers.Read(operation.Interest) != 0;
  const bool hasTerm = numbers.Read(operation.Term) != 0;
  return hasMoney && hasInterest && hasTerm;
}

Calculation CalculateBankOperation(const BankOperation& operation, PaymentTiming timing, ResultNumberFormat format) {
  const Terms terms = ReadTerms(operation, format.Numbers, timing);
  Outcome outcome = OutcomeOf(operation, terms, format.Numbers);
  // ResultTable makes its texts on request, so amounts too large to hold are caught here, inside
  // the calculation, and not later when a cell is drawn.
  for (const TableRow& row : outcome.Rows) std::ranges::for_each(row, HeldAmount);
  return {.Results = {.MonthlyPayment = outcome.MonthlyPayment ? format.Text(*outcome.MonthlyPayment) : QString(),
                      .Total = format.Text(outcome.Total),
                      .Interest = format.Text(outcome.Interest)},
          .Table = ResultTable(operation.Type, format, std::move(outcome.Rows))};
}

}  // namespace velquo::banking
