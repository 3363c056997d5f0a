/*
 * Turns a typed card number into a short verdict in the user's language. Characters are checked
 * first and length second, so an empty input is reported as too short and the later steps meet
 * digits only. Issuer and check digit are then judged independently: an unknown issuer can still
 * have a valid number.
 */
#include "shell/core/card_number.h"

#include <algorithm>

#include "texts/errors.h"
#include "texts/shell.h"

namespace velquo {
namespace {

constexpr int kShortestNumber = 6;

// Issuers by the length of the number and the range of its first three digits.
struct Issuer {
  int Length;
  int Lowest;
  int Highest;
  Phrase Name;
};

constexpr Issuer kIssuers[] = {
    {13, 400, 499, Txt::ConsoleCardVisa},
    {14, 300, 305, Txt::ConsoleCardDiners},
    {14, 360, 369, Txt::ConsoleCardDiners},
    {14, 380, 389, Txt::ConsoleCardDiners},
    {15, 340, 349, Txt::ConsoleCardAmericanExpress},
    {15, 370, 379, Txt::ConsoleCardAmericanExpress},
    {16, 400, 499, Txt::ConsoleCardVisa},
    {16, 510, 559, Txt::ConsoleCardMastercard},
};

// Length and prefix must both match: 16 digits starting with 512 fall in the range 510 to 559,
// while 15 such digits find no issuer.
Phrase IssuerOf(const QString& number) {
  const int prefix = number.left(3).toInt();
  const auto* issuer = std::ranges::find_if(kIssuers, [&](const Issuer& candidate) {
    return candidate.Length == number.size() && candidate.Lowest <= prefix && prefix <= candidate.Highest;
  });
  return issuer == std::end(kIssuers) ? Txt::ConsoleCardUnknown : issuer->Name;
}

bool PassesLuhnCheck(const QString& number) {
  int total = 0;
  for (qsizetype fromRight = 0; fromRight < number.size(); ++fromRight) {
    // Every second digit from the right is doubled, and a result above 9 loses 9, which equals
    // adding its digits: 8 gives 16, then 7.
    const int term = number[number.size() - 1 - fromRight].digitValue() * (fromRight % 2 == 0 ? 1 : 2);
    total += term > 9 ? term - 9 : term;
  }
  return total % 10 == 0;
}

}  // namespace

QString CheckCardNumber(const QString& number, const Locale& locale) {
  const auto isDigit = [](QChar character) { return character >= '0' && character <= '9'; };
  if (!std::ranges::all_of(number, isDigit)) return locale.Text(Txt::ErrInvalidEntry);
  if (number.size() < kShortestNumber) return locale.Text(Txt::ConsoleCardTooShort);
  return locale.Text(IssuerOf(number)) + ' ' +
         locale.Text(PassesLuhnCheck(number) ? Txt::ConsoleCardValid : Txt::ConsoleCardNotValid);
}

}  // namespace velquo
