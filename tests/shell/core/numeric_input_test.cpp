/*
 * Checks the two halves of numeric entry: which typed keys a field lets through, and which number
 * can be cut from the start or end of a text.
 */
#include "shell/core/numeric_input.h"

#include <gtest/gtest.h>

namespace velquo {
namespace {

TEST(NumericInput, EachFieldClassKeepsItsOwnKeys) {
  const std::pair<FieldClass, const char*> kCases[] = {
      {FieldClass::General, "-09,,eE\b\r"}, {FieldClass::Unsigned, "09,,eE\b"}, {FieldClass::Decimal, "-09,,\b"},
      {FieldClass::Whole, "09\b"},          {FieldClass::DigitsOnly, "09"},
  };
  for (const auto& [fieldClass, kept] : kCases) {
    QString typed;
    // A refused key comes back as a null QChar, removed before the comparison. With ',' as the
    // decimal sign a typed '.' turns into ',', hence the two commas expected from "., ".
    for (const QChar key : QString("+-09., xeE٣\b\r")) typed += FilterNumericKey(key, fieldClass, NumberFormat(','));
    EXPECT_EQ(typed.remove(QChar()), kept);
  }
  // The default format converts the other way, from ',' to '.'.
  EXPECT_EQ(FilterNumericKey(u',', FieldClass::General, NumberFormat()), u'.');
}

TEST(NumericInput, ExtractsTheNumberAtEitherSide) {
  const std::tuple<const char*, const char*, const char*> kCases[] = {
      {"25 cm", "25", ""},           {"x = 40", "", "40"}, {"-3;7", "-3", "7"}, {"2,5;-7,25", "2,5", "-7,25"},
      {"1e5x1E-06", "1e5", "1E-06"}, {" 12", "", "12"},    {"-", "", ""},       {"", "", ""},
  };
  for (const auto& [text, start, end] : kCases) {
    EXPECT_EQ(ExtractNumberPart(QString(text), TextSide::Start, NumberFormat(',')), start) << text;
    EXPECT_EQ(ExtractNumberPart(QString(text), TextSide::End, NumberFormat(',')), end) << text;
  }
}

}  // namespace
}  // namespace velquo
