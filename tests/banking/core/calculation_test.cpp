/*
 * Checks the banking arithmetic without a window: deposits, savings plans, loans, the solvers for
 * a loan's rate and duration, and early repayment. Operations are given as text and come back as
 * summary texts and a table, compared with literal figures or with a simulation in plain doubles.
 * The solvers and the early repayment are read from the lines of their text reports.
 */
#include "banking/core/calculation.h"

#include <gmock/gmock.h>

#include "banking/core/reports.h"
#include "platform/core/checked_math.h"
#include "shell/core/error_catalogue.h"

namespace velquo::banking {
namespace {

using enum BankOperationType;
using enum PaymentTiming;

const Locale kSpanish;

// Blank figures become zeros first, so a case may leave out the contribution and the increase, or
// give an empty capital.
Calculation Calculate(const BankOperation& operation, PaymentTiming timing = MonthEnd) {
  return CalculateBankOperation(WithZerosForBlanks(operation), timing, {});
}

QString RowText(const ResultTable& table, int row) {
  QStringList cells;
  for (int column = 0; column < table.ColumnCount(); ++column) cells << table.Cell(row, column);
  return cells.join(' ');
}

TEST(BankCalculation, GivesTheResultsAndTheLastRow) {
  // Deposits and plans have no monthly payment, so their results begin with the joining space. The
  // flag after the time makes it months instead of years, and in a plan a fraction of a month
  // counts: 23.6 months pay in 1000 + 12 * 100 + 11.6 * 110 = 3476, and 3606.13 - 3476 leaves the
  // interest of 130.13.
  const struct {
    BankOperation Operation;
    PaymentTiming Timing;
    const char* Results;
    const char* LastRow;
  } kCases[] = {
      {{Deposit, "10000", "3", "2"}, MonthEnd, " 10617.57 617.57", ""},
      {{Deposit, "1000000", "7", "30"}, MonthEnd, " 8116497.48 7116497.48", ""},
      {{SavingsPlan, "1000", "3", "2", false, "100", "10"}, MonthEnd, " 3653.70 133.70", "2 110.00 3653.70"},
      {{SavingsPlan, "1000", "3", "2", false, "100", "10"}, MonthStart, " 3660.18 140.18", "2 110.00 3660.18"},
      {{SavingsPlan, "1000", "3", "30", true, "100", "10"}, MonthEnd, " 4439.40 193.40", "3 121.00 4439.40"},
      {{SavingsPlan, "1000", "3", "23.6", true, "100", "10"}, MonthEnd, " 3606.13 130.13", "2 110.00 3606.13"},
      {{SavingsPlan, "", "12", "3", true, "100"}, MonthEnd, " 303.01 3.01", "  "},
      {{Loan, "10000", "6", "1"}, MonthEnd, "860.66 10327.97 327.97", "12 860.66 856.38 4.28 0.01"},
      {{Loan, "10000", "6", "1"}, MonthStart, "856.38 10276.59 276.59", "12 856.38 852.12 4.26 0.01"},
      {{Loan, "1200", "1E-20", "1"}, MonthEnd, "100.00 1200.00 0.00", "12 100.00 100.00 0.00 0.00"},
      {{Deposit, "1000000000000", "0.000001", "32760", true}, MonthEnd, " 1000027300372.64 27300372.64", ""},
      // Beyond the 15 digits of a double the figures keep their cents.
      {{Deposit, "1000000000000000", "0.000001", "32760", true}, MonthEnd, " 1000027300372637.02 27300372637.02", ""},
      {{SavingsPlan, "1000000000000", "0.000001", "2730", false, "0"},
       MonthEnd,
       " 1000027300372.64 27300372.64",
       "2730 0.00 1000027300372.64"},
      {{SavingsPlan, "1", "0.000001", "360", true, "1000000000000", "0"},
       MonthEnd,
       " 360000053850006.36 53850005.36",
       "30 1000000000000.00 360000053850006.36"},
      // At a rate far below a double's 2^-53 the contributions keep every digit of their growth.
      {{SavingsPlan, "0", "1E-300", "1", false, "100", "0"}, MonthEnd, " 1200.00 0.00", "1 100.00 1200.00"},
      {{Loan, "250000", "4.25", "20"}, MonthEnd, "1548.09 371540.68 121540.68", "240 1548.09 1542.62 5.47 -0.06"},
      // The debt is the capital less the principals shown, to the cent.
      {{Loan, "70368744177664.1", "5", "30"},
       MonthEnd,
       "377754634587.80 135991668451606.73 65622924273942.63",
       "360 377754634587.80 376187187971.25 1567446616.55 0.01"},
      // (1 + r)^n passes the range of a double, the payment does not.
      {{Loan, "0.05", "5000", "2730"}, MonthEnd, "0.21 6825.00 6824.95", "32760 0.21 0.04 0.17 0.00"},
  };
  for (const auto& [operation, timing, results, lastRow] : kCases) {
    const auto [shown, table] = Calculate(operation, timing);
    EXPECT_EQ(shown.MonthlyPayment + ' ' + shown.Total + ' ' + shown.Interest, results);
    EXPECT_EQ(RowText(table, table.RowCount() - 1), lastRow);
  }
  EXPECT_EQ(Calculate({Loan, "2000", "6", "1"}).Table.Cell(11, kDebtColumn), "0.00");
  EXPECT_EQ(Calculate({Loan, "2000", "6", "1.5", true}).Table.RowCount(), 1);
}

TEST(BankCalculation, TablesFollowAMonthByMonthSimulation) {
  constexpr double kRate = 4.75 / 1200;
  constexpr double kHalfCent = 0.00501;
  for (const PaymentTiming timing : {MonthEnd, MonthStart}) {
    const ResultTable loan = Calculate({Loan, "180000", "4.75", "40"}, timing).Table;
    const double payment = LoanPayment(Compounding(kRate), 480, 180000, timing).High;
    double debt = 180000;
    for (int month = 0; month < 480; ++month) {
      // A payment at the start of the month is due as soon as the money is lent, so the first one
      // carries no interest.
      const double interest = month == 0 && timing == MonthStart ? 0 : debt * kRate;
      debt -= payment - interest;
      ASSERT_NEAR(loan.Value(month, kPrincipalColumn), payment - interest, kHalfCent) << month;
      // The interest shown is the payment shown less the principal shown, as in 860.66 - 856.38 =
      // 4.28, so two roundings of half a cent can add up. The debt gathers a rounding from each
      // month and gets a wider margin still.
      ASSERT_NEAR(loan.Value(month, kInterestColumn), interest, 2 * kHalfCent) << month;
      ASSERT_NEAR(loan.Value(month, kDebtColumn), debt, 0.25) << month;
    }
    EXPECT_NEAR(debt, 0, 1e-5);

    const ResultTable plan = Calculate({SavingsPlan, "500", "4.75", "25", false, "80", "2.5"}, timing).Table;
    double savings = 500;
    for (int month = 0; month < 300; ++month) {
      // The integer division raises the contribution once a year: 80 for months 0 to 11, then 82.
      // The table has a row per year, so only each twelfth month is compared.
      const double contribution = 80 * std::pow(1.025, month / 12);
      savings = timing == MonthStart ? (savings + contribution) * (1 + kRate) : savings * (1 + kRate) + contribution;
      if (month % 12 == 11) {
        ASSERT_NEAR(plan.Value(month / 12, 2), savings, kHalfCent) << month;
      }
    }
  }
}

TEST(BankCalculation, TheLongestTableIsSoundAndALongerOneIsRefused) {
  const ResultTable longest = Calculate({Loan, "10000", "6", "32767", true}).Table;
  // Over so many months the payment is barely more than the interest on the whole capital, 10000 *
  // 0.005 = 50.00. The last one covers 50 / 1.005 = 49.75 of debt and 0.25 of interest.
  EXPECT_THAT(RowText(longest, 32766).toStdString(), testing::StartsWith("32767 50.00 49.75 0.25 "));
  EXPECT_THROW(Calculate({Loan, "10000", "6", "32768", true}), TableTooLong);
  EXPECT_THROW(Calculate({SavingsPlan, "1", "0.000001", "90000000"}), TableTooLong);
  EXPECT_THROW(Calculate({Deposit, "1", "900", "9000"}), MathError);
  EXPECT_THROW(Calculate({Deposit, "1", "1", "1E+39"}), MathError);
  // Figures whose cents the calculation does not hold are refused, not shown with zeros for the digits it lacks.
  for (const BankOperation& operation :
       {BankOperation{Deposit, "3E+19", "5", "30"}, BankOperation{Loan, "1E+20", "5", "1"},
        BankOperation{SavingsPlan, "0", "3", "1000", false, "1E+15", "0"}}) {
    // EXPECT_THROW alone would not check the code, so the warning is caught here; another kind of
    // exception leaves the loop and fails the test.
    try {
      Calculate(operation);
      ADD_FAILURE() << operation.Capital.toStdString() << " is calculated";
    } catch (const MathWarning& warning) {
      EXPECT_EQ(warning.Code, ErrorCode::AmountBeyondCents);
    }
  }
}

TEST(LoanSolvers, FindTheRate) {
  // Negative rates are answers too. One payment of 990 for 1000 loses 1% in a month, shown as
  // -12.00 a year; 300 = 100 + 100 / (1 + r) gives r = -0.5 a month, or -600.00.
  const struct {
    LoanFigures Figures;
    double Years;
    const char* Percent;
  } kCases[] = {
      {{10000, 200, MonthEnd}, 5, "7.42"},        {{10000, 200, MonthStart}, 5, "7.69"},
      {{12000, 1000, MonthStart}, 1, "0.00"},     {{100000, 550.21, MonthEnd}, 40, "6.00"},
      {{1000, 990, MonthEnd}, 1. / 12, "-12.00"}, {{300, 100, MonthStart}, 2. / 12, "-600.00"},
  };
  for (const auto& [figures, years, percent] : kCases) {
    EXPECT_EQ(LoanRateReport(figures, years, {}, kSpanish).trimmed().section('\n', -1), percent);
  }
  // When the first payment returns the whole 100 at once, no finite rate accounts for eleven more;
  // with a single payment, every rate fits.
  EXPECT_THROW(PeriodicRate(12, 100, 100, MonthStart), MathError);
  EXPECT_THROW(PeriodicRate(1, 100, 100, MonthStart), MathError);
}

TEST(LoanSolvers, RoundTheDurationUpButNotItsNoise) {
  const auto months = [](LoanFigures loan, double percent) {
    return LoanDurationReport(loan, percent, kSpanish).trimmed().section('\n', -2, -2);
  };
  // 10100.25 / 1.005 + 10100.25 / 1.005^2 = 10050 + 10000, exactly two payments, which noise in
  // the last digits must not lift to three.
  EXPECT_EQ(months({20050, 10100.25}, 6), "2 meses");
  EXPECT_EQ(months({200 * (1 - std::pow(1.005, -57.0001)) / 0.005, 200}, 6), "58 meses");
  EXPECT_EQ(months({201, 101, MonthStart}, 12), "2 meses");
  // The interest alone is 10000 * 0.01 = 100, so the payment never reduces the debt.
  EXPECT_THROW(months({10000, 100}, 12), MathError);
}

TEST(EarlyRepayment, CoversWholePrincipalsToTheCent) {
  const ResultTable loan = Calculate({Loan, "10000", "6", "1"}).Table;
  // Row 5 is month 6. The principals of months 6 to 8 add up to 2505.89; a tenth of a cent less
  // covers only months 6 and 7, 1666.42, and leaves 839.47 over.
  const struct {
    int FirstRow;
    const char* Available;
    const char* Figures;  // Period, capital repaid, left over, interest saved, payments left.
  } kCases[] = {
      {5, "2505.89", "6  -  8|2505.89|0.00|76.09|4"},
      {5, "2505.889", "6  -  7|1666.42|839.47|54.90|5"},
      {11, "9000", "12  -  12|856.38|8143.62|4.28|0"},
  };
  for (const auto& [firstRow, available, figures] : kCases) {
    const QStringList lines = EarlyRepaymentReport(loan, firstRow, available, kSpanish).split('\n');
    EXPECT_EQ(QStringList({lines[5], lines[8], lines[11], lines[14], lines[17]}).join('|'), figures);
  }
  // The first principal is 860.66 - 50.00 = 810.66, a cent more than the amount available.
  EXPECT_THROW(EarlyRepaymentReport(loan, 0, "810.65", kSpanish), MathWarning);
}

}  // namespace
}  // namespace velquo::banking
