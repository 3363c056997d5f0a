#pragma once

#include <QString>

#include "platform/core/double_double.h"
#include "platform/core/locale.h"

namespace velquo::banking {

inline constexpr int kMonthsInYear = 12;
inline constexpr int kCentDecimals = 2;
inline constexpr double kCentsInUnit = 100;
inline constexpr double kPercent = 100;

// The numbers are those of the operation file.
enum class BankOperationType { Deposit = 1, SavingsPlan = 2, Loan = 3 };

inline constexpr BankOperationType kOperationTypes[] = {BankOperationType::Deposit, BankOperationType::SavingsPlan,
                                                        BankOperationType::Loan};

// What the user has entered, as the fields show it. A loaded file can put any text in them.
struct BankOperation {
  bool operator==(const BankOperation&) const = default;

  BankOperationType Type = BankOperationType::Loan;
  QString Capital;
  QString Interest;  // Percent a year.
  QString Term;
  bool TermInMonths = false;
  QString Contribution;
  QString Increase;  // Of the contribution, in percent a year.
};

// The results as they are shown.
struct BankResults {
  QString MonthlyPayment;  // Only a loan has one.
  QString Total;
  QString Interest;
};

// How results and table cells are written.
struct ResultNumberFormat {
  QString Text(double amount) const;
  // To the cent; throws MathWarning for an amount whose cents the calculation does not hold.
  QString Text(DoubleDouble amount) const;

  NumberFormat Numbers;
  int Decimals = kCentDecimals;
};

QString BankOperationTitle(BankOperationType type, const Locale& locale);
// "Interest (%)".
QString InterestCaption(const Locale& locale);

}  // namespace velquo::banking
