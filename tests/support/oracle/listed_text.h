#pragma once

// The text that the calculator's lists show of a value, worked out by itself.

#include <string>

namespace velquo::oracle {

// 8 decimals, or as many as leave 15 significant digits, zeros after the point dropped. `roundedDigits(decimals)`
// gives the magnitude of the value times 10^decimals, rounded to a whole number with halves to the even one, in
// decimal digits.
template <typename RoundedDigits>
std::string ListedText(bool negative, RoundedDigits roundedDigits) {
  int decimals = 8;
  std::string digits = roundedDigits(decimals);
  while (digits.size() > 15) digits = roundedDigits(--decimals);
  if (digits == "0") return "0";
  if (static_cast<int>(digits.size()) <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
  std::string text = digits.substr(0, digits.size() - decimals);
  std::string fraction = digits.substr(digits.size() - decimals);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += "." + fraction;
  return (negative ? "-" : "") + text;
}

}  // namespace velquo::oracle
