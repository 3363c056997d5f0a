// Deposits, savings plans and loans against a month-by-month simulation in exact rationals, compared as shown.

#include <boost/multiprecision/gmp.hpp>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "banking/core/amount.h"
#include "banking/core/calculation.h"
#include "banking/core/reports.h"
#include "platform/core/checked_math.h"
#include "shell/core/error_catalogue.h"
#include "support/oracle/exact.h"

namespace velquo::banking {
namespace {

using Rational = boost::multiprecision::number<boost::multiprecision::gmp_rational, boost::multiprecision::et_off>;
using Integer = boost::multiprecision::number<boost::multiprecision::gmp_int, boost::multiprecision::et_off>;
using enum BankOperationType;
using enum PaymentTiming;

Rational Exactly(double value) { return Rational(value); }

oracle::Exact ToExact(const Rational& value) {
  oracle::Exact exact;
  mpfr_set_q(exact.backend().data(), value.backend().data(), MPFR_RNDN);
  return exact;
}

Integer RoundedHalfAway(const Rational& magnitude) {
  const Rational scaled = magnitude + Rational(1, 2);
  return numerator(scaled) / denominator(scaled);
}

// "0.00" of the exact value, halves away from zero, with no minus sign on a zero.
QString CentsText(const Rational& value, char separator) {
  const Integer cents = RoundedHalfAway(abs(value) * 100);
  const std::string hundredths = Integer(cents % 100 + 100).str();
  const std::string text = Integer(cents / 100).str() + separator + hundredths.substr(1);
  return QString::fromStdString((value < 0 && cents != 0 ? "-" : "") + text);
}

// What the table's cents rounding makes of an amount: Int((amount + 0.005) · 100) / 100.
Rational WholeCents(const Rational& amount) {
  const Rational scaled = amount * 100 + Rational(1, 2);
  Integer cents = numerator(scaled) / denominator(scaled);
  if (cents * denominator(scaled) > numerator(scaled)) --cents;  // Division truncates toward zero.
  return Rational(cents, 100);
}

Rational ReadBack(const QString& text, char separator) {
  QString plain = text;
  plain.replace(separator, '.');
  const bool isNegative = plain.startsWith('-');
  const QStringList parts = plain.mid(isNegative ? 1 : 0).split('.');
  Rational value(Integer(parts[0].toStdString()) * 100 + parts[1].toInt(), 100);
  return isNegative ? -value : value;
}

// Whether the text is that of a value no more than `hair` from the exact one: any text from that of the least to that
// of the greatest.
bool ShownWithin(const QString& text, const Rational& exact, const Rational& hair, char separator,
                 Rational (*rounding)(const Rational&) = nullptr) {
  const auto textOf = [&](const Rational& value) { return CentsText(rounding ? rounding(value) : value, separator); };
  const Rational value = ReadBack(text, separator);
  return value >= ReadBack(textOf(exact - hair), separator) && value <= ReadBack(textOf(exact + hair), separator) &&
         text == textOf(value);
}

struct Drawn {
  BankOperation Operation;
  PaymentTiming Timing;
  Rational Capital, Contribution, Growth;  // The contribution grows by this factor each year.
  double Rate;                             // A month's: the double of the annual percentage over 1200.
  int Months;
};

// A decimal text of `mantissa` · 10^`exponent`, as a user types it.
QString TypedText(std::int64_t mantissa, int exponent, char separator) {
  std::string digits = std::to_string(mantissa);
  if (exponent >= 0) return QString::fromStdString(digits + std::string(exponent, '0'));
  const std::size_t decimals = -exponent;
  if (digits.size() <= decimals) digits.insert(0, decimals - digits.size() + 1, '0');
  digits.insert(digits.size() - decimals, 1, separator);
  return QString::fromStdString(digits);
}

Rational DecimalValue(std::int64_t mantissa, int exponent) {
  Rational value(mantissa);
  for (int k = 0; k < std::abs(exponent); ++k) value = exponent < 0 ? value / 10 : value * 10;
  return value;
}

// As a field shows it: the general form of its double, which holds every decimal of 15 digits or fewer.
QString DecimalText(std::int64_t mantissa, int exponent, char separator) {
  return NumberFormat(separator).Text(std::stod(TypedText(mantissa, exponent, '.').toStdString()));
}

// Of 1 to 15 digits.
std::int64_t DrawMantissa(std::mt19937_64& random) {
  const int digits = std::uniform_int_distribution<int>(1, 15)(random);
  const auto least = static_cast<std::int64_t>(std::pow(10.0, digits - 1));
  return std::uniform_int_distribution<std::int64_t>(least, least * 10 - 1)(random);
}

int DigitCount(std::int64_t mantissa) { return static_cast<int>(std::to_string(mantissa).size()); }

Drawn Draw(std::mt19937_64& random, char separator) {
  const auto uniform = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
  const auto logUniform = [&](double from, double to) {
    return static_cast<int>(std::exp(std::uniform_real_distribution<double>(std::log(from), std::log(to))(random)));
  };
  Drawn drawn;
  drawn.Operation.Type = kOperationTypes[uniform(0, 2)];
  drawn.Timing = uniform(0, 1) == 0 ? MonthEnd : MonthStart;

  // One operation in three is drawn at the edges: sums of up to 15 digits to beyond what the figures hold, a rate of
  // a ten-thousandth of a millionth of a per cent or of thousands of per cent a year, and long terms.
  const bool isAtEdge = uniform(0, 2) == 0;
  const std::int64_t capital = DrawMantissa(random);
  const int capitalExponent = (isAtEdge ? uniform(0, 20) : uniform(-2, 8)) - DigitCount(capital) + 1;
  drawn.Operation.Capital = DecimalText(capital, capitalExponent, separator);
  drawn.Capital = DecimalValue(capital, capitalExponent);
  const std::int64_t percent = uniform(1, 9999);
  const int percentExponent = !isAtEdge ? uniform(-10, -2) : uniform(0, 1) == 0 ? uniform(-10, -7) : uniform(-2, 0);
  drawn.Operation.Interest = DecimalText(percent, percentExponent, separator);
  drawn.Rate = std::stod(TypedText(percent, percentExponent, '.').toStdString()) / 1200;

  const bool isPlan = drawn.Operation.Type == SavingsPlan;
  const bool isLoan = drawn.Operation.Type == Loan;
  drawn.Months = !isAtEdge ? logUniform(1, 1201)
                 : isPlan  ? logUniform(240, 1201)
                           : logUniform(1000, isLoan ? 8001 : 32761);
  drawn.Operation.TermInMonths = drawn.Months % 12 != 0 || uniform(0, 1) == 0;
  drawn.Operation.Term = QString::number(drawn.Operation.TermInMonths ? drawn.Months : drawn.Months / 12);

  if (drawn.Operation.Type == SavingsPlan) {
    const std::int64_t contribution = uniform(0, 9) == 0 ? 0 : DrawMantissa(random);
    const int contributionExponent = (isAtEdge ? uniform(0, 16) : uniform(-2, 5)) - DigitCount(contribution) + 1;
    drawn.Operation.Contribution = DecimalText(contribution, contributionExponent, separator);
    drawn.Contribution = DecimalValue(contribution, contributionExponent);
    const int increase = contribution == 0 ? 0 : uniform(0, 150);
    drawn.Operation.Increase = DecimalText(increase, -1, separator);
    drawn.Growth = 1 + DecimalValue(increase, -3);
  }
  return drawn;
}

// Compares the shown texts of one operation with the exact figures. The program works in two-double arithmetic, of
// about 106 bits, so a figure may round to the other side of a boundary that the exact one lies within a hair of:
// a few roundings of each formula, relative to the size of what it works on, and more as the growth (1 + r)^n rises.
// A savings plan takes one formula a year. Every figure holds some ten digits below its cents, so the hair lets no
// wrong cent pass but at such a boundary.
class Check {
 public:
  Check(const Drawn& drawn, const Calculation& shown, char separator)
      : drawn_(drawn), shown_(shown), separator_(separator) {
    const double formulas = drawn.Operation.Type == SavingsPlan ? 1 + drawn.Months / 12.0 : 1;
    roundings_ = Rational(64 * (formulas + drawn.Months * std::log1p(drawn.Rate)) * 0x1p-104);
  }

  const Calculation& Shown() const { return shown_; }
  Rational Value(const QString& text) const { return ReadBack(text, separator_); }

  // `size` is what the program's figure is worked out from, when it is larger than the figure itself.
  void Expect(const QString& text, const Rational& exact, const char* what, int row = -1, Rational size = 0,
              Rational (*rounding)(const Rational&) = nullptr) {
    ++Figures;
    const Rational hair = roundings_ * std::max(abs(exact), abs(size));
    if (ShownWithin(text, exact, hair, separator_, rounding)) return;
    ADD_FAILURE() << what << (row >= 0 ? " of row " + std::to_string(row + 1) : std::string()) << " shows "
                  << text.toStdString() << " for "
                  << CentsText(rounding ? rounding(exact) : exact, separator_).toStdString() << " in operation "
                  << static_cast<int>(drawn_.Operation.Type) << ", " << drawn_.Operation.Capital.toStdString() << " at "
                  << drawn_.Operation.Interest.toStdString() << " % for " << drawn_.Months << " months"
                  << (drawn_.Timing == MonthStart ? ", paid at the start" : "");
  }

  int Figures = 0;

 private:
  const Drawn& drawn_;
  const Calculation& shown_;
  char separator_;
  Rational roundings_;
};

void CheckDeposit(const Drawn& drawn, Check& check) {
  // Each month multiplies the capital by 1 + r; the months are taken by squaring, as a term runs to thousands.
  Rational total = drawn.Capital;
  Rational factor = 1 + Exactly(drawn.Rate);
  for (int months = drawn.Months; months > 0; months /= 2, factor *= factor) {
    if (months % 2 == 1) total *= factor;
  }
  check.Expect(check.Shown().Results.Total, total, "the total");
  check.Expect(check.Shown().Results.Interest, total - drawn.Capital, "the interest", -1, total);
  EXPECT_EQ(check.Shown().Table.RowCount(), 0);
}

void CheckSavingsPlan(const Drawn& drawn, Check& check) {
  const ResultTable& table = check.Shown().Table;
  const Rational factor = 1 + Exactly(drawn.Rate);
  Rational savings = drawn.Capital;
  Rational contribution = drawn.Contribution;
  Rational paidIn = 0;
  int row = 0;
  for (int month = 1; month <= drawn.Months; ++month) {
    savings = drawn.Timing == MonthEnd ? savings * factor + contribution : (savings + contribution) * factor;
    paidIn += contribution;
    if ((month % 12 == 0 || month == drawn.Months) && drawn.Months >= 12) {
      check.Expect(table.Cell(row, 1), contribution, "the contribution", row);
      check.Expect(table.Cell(row, 2), savings, "the savings", row);
      ++row;
    }
    if (month % 12 == 0) contribution *= drawn.Growth;
  }
  EXPECT_EQ(table.RowCount(), row);
  check.Expect(check.Shown().Results.Total, savings, "the total");
  check.Expect(check.Shown().Results.Interest, savings - drawn.Capital - paidIn, "the interest", -1, savings);
}

// The exact rationals of a long loan grow to hundreds of thousands of digits, so its months are worked in 1300-bit
// binary instead: over the longest table its roundings stay below 1E-380 of the figures.
Rational ToRational(const oracle::Exact& value) {
  Rational rational;
  mpfr_get_q(rational.backend().data(), value.backend().data());
  return rational;
}

void CheckLoan(const Drawn& drawn, Check& check) {
  using oracle::Exact;
  const BankResults& results = check.Shown().Results;
  const ResultTable& table = check.Shown().Table;
  const Exact rate = drawn.Rate;
  const Exact growth = pow(1 + rate, drawn.Months);
  const Exact timing = drawn.Timing == MonthStart ? 1 + rate : Exact(1);
  const Exact payment = ToExact(drawn.Capital) * rate * growth / (timing * (growth - 1));
  const Rational shownPayment = ToRational(payment);
  const Rational total = shownPayment * drawn.Months;
  check.Expect(results.MonthlyPayment, shownPayment, "the payment");
  check.Expect(results.Total, total, "the total");
  check.Expect(results.Interest, total - drawn.Capital, "the interest", -1, total);

  // What is owed after each payment, from the last one, which leaves nothing, back to the first: a month earlier the
  // debt was (debt + payment) / (1 + r). Worked forwards, a high rate would blow up the roundings.
  ASSERT_EQ(table.RowCount(), drawn.Months);
  std::vector<Exact> debts(drawn.Months + 1);
  for (int month = drawn.Months; month > 0; --month) debts[month - 1] = (debts[month] + payment) / (1 + rate);
  if (drawn.Timing == MonthEnd) debts[0] = ToExact(drawn.Capital);
  Rational shownDebt = drawn.Capital;  // The capital less the rounded principals.
  for (int row = 0; row < drawn.Months; ++row) {
    // Paid at the start of the month, the first payment bears no interest.
    const Exact interest = row == 0 && drawn.Timing == MonthStart ? Exact(0) : debts[row] * rate;
    const Exact principal = payment - interest;
    check.Expect(table.Cell(row, 1), shownPayment, "the payment", row);
    check.Expect(table.Cell(row, kPrincipalColumn), ToRational(principal), "the principal", row, 0, WholeCents);
    // A principal that lay on a boundary is taken as shown, as the rest of the table builds on it.
    const Rational shownPrincipal = check.Value(table.Cell(row, kPrincipalColumn));
    check.Expect(table.Cell(row, kInterestColumn), shownPayment - shownPrincipal, "the interest", row, shownPayment,
                 WholeCents);
    shownDebt -= shownPrincipal;
    check.Expect(table.Cell(row, kDebtColumn), shownDebt, "the debt", row, drawn.Capital);
  }
}

// An early repayment from a drawn month of what a drawn run of principals adds up to, with a few cents to spare, and
// the sum of a drawn run of cells, against the exact sums of the cells as they read.
void CheckRepaymentAndSum(const Drawn& drawn, Check& check, std::mt19937_64& random) {
  const ResultTable& table = check.Shown().Table;
  const auto uniform = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
  const NumberFormat numbers = table.Format().Numbers;
  const Locale locale{.Numbers = numbers};
  const char separator = numbers.DecimalSeparator().toLatin1();
  const auto cell = [&](int row, int column) { return check.Value(table.Cell(row, column)); };
  const auto generalText = [&](const Rational& value) { return numbers.Text(ToExact(value).convert_to<double>()); };
  const auto expectText = [&](const QString& shown, const QString& exact, const char* what) {
    ++check.Figures;
    EXPECT_EQ(shown, exact) << what << " of " << drawn.Operation.Capital.toStdString() << " at "
                            << drawn.Operation.Interest.toStdString() << " % for " << drawn.Months << " months";
  };
  const int rows = table.RowCount();
  const int firstRow = uniform(0, rows - 1);
  const int lastRow = uniform(firstRow, rows - 1);

  Rational available = Rational(uniform(0, 99), 100);
  for (int row = firstRow; row <= lastRow; ++row) available += cell(row, kPrincipalColumn);
  Rational repaid = 0;
  Rational saved = 0;
  int lastCovered = firstRow - 1;
  for (int row = firstRow; row < rows && repaid + cell(row, kPrincipalColumn) <= available; ++row) {
    repaid += cell(row, kPrincipalColumn);
    saved += cell(row, kInterestColumn);
    lastCovered = row;
  }
  const QStringList lines = EarlyRepaymentReport(table, firstRow, CentsText(available, separator), locale).split('\n');
  expectText(lines[5], QString("%1  -  %2").arg(firstRow + 1).arg(lastCovered + 1), "the period repaid");
  expectText(lines[8], generalText(repaid), "the capital repaid");
  expectText(lines[11], CentsText(available - repaid, separator), "the amount left over");
  expectText(lines[14], CentsText(saved, separator), "the interest saved");

  const int column = uniform(1, kDebtColumn);
  Rational sum = 0;
  for (int row = firstRow; row <= lastRow; ++row) sum += cell(row, column);
  const QString sumText = CellSumReport(drawn.Operation, table, {column, firstRow, lastRow}, locale);
  expectText(sumText.section(' ', -1), generalText(sum), "the sum of cells");
}

// The natural logarithms of two bounds of an operation's total, worked out in doubles.
std::pair<double, double> LogsOfTotal(const Drawn& drawn) {
  const double rate = drawn.Rate;
  const double growth = drawn.Months * std::log1p(rate);
  const double capital = drawn.Capital.convert_to<double>();
  if (drawn.Operation.Type == Loan) {
    // n · C · r / (1 − (1 + r)^−n), with a margin for the timing and the roundings.
    const double total = std::log(drawn.Months * capital * rate / -std::expm1(-growth));
    return {total - std::log1p(rate) - 1e-6, total + 1e-6};
  }
  const double paidIn = (drawn.Contribution * drawn.Months).convert_to<double>() *
                        std::pow(drawn.Growth.convert_to<double>(), drawn.Months / 12.0);
  return {growth + std::log(capital) - 1e-6, growth + std::log1p(rate) + std::log(capital + paidIn) + 1e-6};
}

TEST(BankCalculationOracle, RandomOperationsShowTheExactFiguresToTheCent) {
  constexpr std::uint64_t kSeed = 20270927;
  constexpr int kOperations = 400;
  const double kLogOfLargest = std::log(std::numeric_limits<double>::max());
  std::mt19937_64 random(kSeed);
  const double kLogOfLargestHeld = std::log(kLargestHeldAmount);
  int figures = 0;
  int refused = 0;
  for (int k = 0; k < kOperations; ++k) {
    const char separator = k % 2 == 0 ? '.' : ',';
    const Drawn drawn = Draw(random, separator);
    // The largest figure is the total, which lies between these two. Past the range of a double the operation is
    // refused as having no finite result, and past the amounts whose cents are held as holding no cents.
    const auto [leastSize, mostSize] = LogsOfTotal(drawn);
    const auto calculate = [&] {
      return CalculateBankOperation(WithZerosForBlanks(drawn.Operation), drawn.Timing,
                                    {.Numbers = NumberFormat(separator)});
    };
    std::optional<Calculation> shown;
    try {
      shown = calculate();
    } catch (const MathWarning& warning) {
      EXPECT_EQ(warning.Code, ErrorCode::AmountBeyondCents);
      EXPECT_GT(mostSize, kLogOfLargestHeld - 1e-9) << "refuses " << drawn.Operation.Capital.toStdString();
      ++refused;
      continue;
    } catch (const MathError&) {
      EXPECT_GT(mostSize, kLogOfLargest - 1) << "overflows with " << drawn.Operation.Capital.toStdString();
      ++refused;
      continue;
    }
    ASSERT_LT(leastSize, kLogOfLargestHeld + 1e-9) << "shows " << shown->Results.Total.toStdString();
    Check check(drawn, *shown, separator);
    if (drawn.Operation.Type == Deposit) CheckDeposit(drawn, check);
    if (drawn.Operation.Type == SavingsPlan) CheckSavingsPlan(drawn, check);
    if (drawn.Operation.Type == Loan) {
      CheckLoan(drawn, check);
      if (!HasFailure()) CheckRepaymentAndSum(drawn, check, random);
    }
    figures += check.Figures;
    if (HasFailure()) break;
  }
  EXPECT_GT(refused, kOperations / 20);
  EXPECT_LT(refused, kOperations / 2);
  RecordProperty("figures", figures);
  RecordProperty("refused", refused);
}

// The solvers: the exact monthly rate of a loan, found by halving in high precision, and its exact number of
// payments, from the closed form. The payments are those of a drawn rate and term, in whole cents as a user types them.
oracle::Exact PresentValue(const oracle::Exact& rate, const oracle::Exact& months, PaymentTiming timing) {
  using oracle::Exact;
  if (rate == 0) return months;
  const Exact timingFactor = timing == MonthStart ? 1 + rate : Exact(1);
  return timingFactor * (1 - pow(1 + rate, -months)) / rate;
}

TEST(BankCalculationOracle, TheSolversFindTheExactRateAndDuration) {
  using oracle::Exact;
  constexpr std::uint64_t kSeed = 20270928;
  constexpr int kLoans = 300;
  std::mt19937_64 random(kSeed);
  const auto uniform = [&](double from, double to) { return std::uniform_real_distribution<double>(from, to)(random); };
  const Locale french{.TextLanguage = Language::French, .Numbers = NumberFormat(',')};
  for (int k = 0; k < kLoans; ++k) {
    const PaymentTiming timing = k % 2 == 0 ? MonthEnd : MonthStart;
    const double amount = std::round(std::pow(10.0, uniform(2, 9))) / 100;
    const double percent = std::max(1.0, std::round(std::pow(10.0, uniform(0, 5)))) / 1000;
    const int months = static_cast<int>(uniform(2, 480));
    const Exact monthlyRate = Exact(percent) / 1200;
    const double payment =
        std::ceil((amount / PresentValue(monthlyRate, months, timing)).convert_to<double>() * 100) / 100;
    const LoanFigures loan{amount, payment, timing};
    const std::string drawn = std::to_string(amount) + " paid " + std::to_string(payment) + " a month at " +
                              std::to_string(percent) + " % for " + std::to_string(months) + " months" +
                              (timing == MonthStart ? " from the start" : "");

    // The rate at which the typed payment repays the amount over the drawn term.
    Exact low = -0.5, high = 1;
    for (int halving = 0; halving < 200; ++halving) {
      const Exact middle = (low + high) / 2;
      (payment * PresentValue(middle, months, timing) > amount ? low : high) = middle;
    }
    const QString rateShown =
        LoanRateReport(loan, months / 12.0, {.Numbers = french.Numbers}, french).trimmed().section('\n', -1);
    const Rational annual = ToRational(low * 1200);
    EXPECT_TRUE(ShownWithin(rateShown, annual, abs(annual) * Rational(1, 1000000000) + Rational(1, 1000000000000), ','))
        << rateShown.toStdString() << " for " << CentsText(annual, ',').toStdString() << ": " << drawn;

    // The payments that the typed payment needs at the drawn rate; a month begun counts.
    const Exact timingFactor = timing == MonthStart ? 1 + monthlyRate : Exact(1);
    const Exact exactMonths = -log(1 - amount * monthlyRate / (payment * timingFactor)) / log(1 + monthlyRate);
    const Exact whole = ceil(exactMonths);
    if (whole - exactMonths < 1e-7 || exactMonths - floor(exactMonths) < 1e-7) continue;
    const int count = std::max(1, whole.convert_to<int>());
    const QString duration =
        QString::number(count) + " mois\n" + french.Numbers.Text(std::round(count * 100.0 / 12) / 100) + " Années";
    const QString durationShown = LoanDurationReport(loan, percent, french).trimmed().section('\n', -2);
    EXPECT_EQ(durationShown, duration) << drawn;
  }
}

}  // namespace
}  // namespace velquo::banking
