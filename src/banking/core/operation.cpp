/*
 * Writes amounts with the chosen number of decimals and finds the captions of operations.
 */
#include "banking/core/operation.h"

#include "banking/core/amount.h"
#include "texts/banking.h"

namespace velquo::banking {

QString ResultNumberFormat::Text(double amount) const {
  // Decimals is the index and has to be 0 to 2.
  constexpr std::string_view kPatterns[] = {"0", "0.0", "0.00"};
  return Numbers.Text(amount, kPatterns[Decimals]);
}

QString ResultNumberFormat::Text(DoubleDouble amount) const { return AmountText(amount, Decimals, Numbers); }

QString BankOperationTitle(BankOperationType type, const Locale& locale) {
  // In the order of the enum, which starts at 1: Loan, 3, takes element 2.
  constexpr Phrase kTitles[] = {Txt::BankDeposits, Txt::BankSavingsPlans, Txt::BankLoans};
  return locale.Text(kTitles[static_cast<int>(type) - 1]);
}

QString InterestCaption(const Locale& locale) { return locale.Text(Txt::BankInterestRate) + " (%)"; }

}  // namespace velquo::banking
