/*
 * Tests the base conversions through the calculator window, with Spanish texts. A case enters a
 * number, queues a base where a box asks for one, presses the key and reads the result, the
 * display and sometimes the history. The cases of a test share one desk, so Enter has to replace
 * whatever the previous one left.
 */
#include <gmock/gmock.h>

#include "support/calculator/calculator_desk.h"

namespace velquo::calculator {
namespace {

TEST(CalculatorBases, ShowTheDisplayInAnotherBase) {
  struct Case {
    const char* Display;
    Key Pressed;
    const char* Base;
    const char* Result;
  };
  // Conversion to an asked base drops sign and fraction, so -9.7 counts as 9 and gives 11 in base
  // 8, whereas the hexadecimal and binary keys show negatives as 32 bits of two's complement. From
  // a base, an exponent is written out first: 1E2 is 100, which is 4 in base 2.
  const Case kCases[] = {
      {"&hA1F", Key::ToDecimal, nullptr, "2591  (Valor Decimal)"},
      {"254.5", Key::ToHexadecimal, nullptr, "FE  (Valor Hexadecimal)"},
      {"-1", Key::ToHexadecimal, nullptr, "FFFFFFFF  (Valor Hexadecimal)"},
      {"8", Key::ToOctal, nullptr, "10  (Valor Octal)"},
      {"0", Key::ToBinary, nullptr, "0000  (Valor Binario)"},
      {"-5", Key::ToBinary, nullptr, "11111111111111111111111111111011  (Valor Binario)"},
      {"255", Key::ToBase, "2", "11111111  (Base 2)"},
      {"-9.7", Key::ToBase, "8", "11  (Base 8)"},
      {"7", Key::ToBase, "8", "07  (Base 8)"},
      {"9007199254740992", Key::ToBase, "8", "400000000000000000  (Base 8)"},
      {"777", Key::FromBase, "8", "511  (Base 8 a Decimal)"},
      {"1E2", Key::FromBase, "2", "4  (Base 2 a Decimal)"},
      {"1111111111111111", Key::FromBase, "2", "65535  (Base 2 a Decimal)"},
      {"1000000000000000", Key::FromBase, "8", "35184372088832  (Base 8 a Decimal)"},
  };
  CalculatorDesk desk;
  for (const Case& test : kCases) {
    desk.Enter(test.Display);
    if (test.Base) desk.AnswerBoxWith(test.Base);
    desk.Keys({test.Pressed});
    EXPECT_EQ(desk.Result(), test.Result);
    EXPECT_EQ(desk.Display(), test.Display);
    // The history keeps the base when it was asked for, but only the digits for the other keys.
    EXPECT_EQ(desk.History().last(), test.Base ? desk.Result() : desk.Result().section(' ', 0, 0));
  }
}

TEST(CalculatorBases, RefuseWhatTheyCannotConvert) {
  CalculatorDesk desk;
  struct Case {
    const char* Display;
    Key Pressed;
    const char* Base;
    QString Message;
  };
  // Some numbers lie just past a limit: 2147483648 exceeds 32 signed bits, and 9007199254740993 is
  // 2^53 + 1, while 2^53 itself converts.
  const Case cases[] = {
      {"2147483648", Key::ToHexadecimal, nullptr, "Error: Desbordamiento"},
      {"3000000000", Key::ToBinary, nullptr, desk.ErrorText(ErrorCode::OutOfRange)},
      {"1E17", Key::ToBase, nullptr, desk.ErrorText(ErrorCode::NumberTooLarge)},
      {"9007199254740993", Key::ToBase, nullptr, desk.ErrorText(ErrorCode::NumberTooLarge)},
      {"1E15", Key::FromBase, nullptr, desk.ErrorText(ErrorCode::ExponentNotAllowed)},
      {"5", Key::ToBase, "1", desk.ErrorText(ErrorCode::InvalidBase)},
      {"5", Key::ToBase, "10", desk.ErrorText(ErrorCode::InvalidBase)},
      {"5", Key::ToBase, "2,5", desk.ErrorText(ErrorCode::InvalidBase)},
      {"1", Key::FromBase, "25E-1", desk.ErrorText(ErrorCode::InvalidBase)},
      {"5", Key::ToBase, "abc", "Error: El texto no es un número"},
      {"129", Key::FromBase, "2", "Error:  Número No válido en Base 2"},
  };
  for (const Case& test : cases) {
    desk.Enter(test.Display);
    if (test.Base) desk.AnswerBoxWith(test.Base);
    desk.Keys({test.Pressed});
    EXPECT_EQ(desk.Result(), test.Message) << test.Display;
    EXPECT_EQ(desk.Display(), "0");
  }

  // Cancelling the question is no failure: the number stays in the display, where a refusal leaves
  // 0.
  desk.AnswerBox(1);
  desk.Keys({"12", Key::ToBase});
  EXPECT_EQ(desk.Display(), "12");
  EXPECT_EQ(desk.Result(), "0");
}

TEST(CalculatorBases, TheLetterKeysShowInHexadecimalEntryOnly) {
  CalculatorDesk desk;
  // Changing the entry mode starts a new number, so the 5 is gone.
  desk.Keys({"5", Key::EntryMode, Key::HexA, "1", Key::HexF});
  EXPECT_EQ(desk.Display(), "&hA1F");
  EXPECT_EQ(desk.Window().Text("HexDec"), "HEX");
  EXPECT_FALSE(desk.Window().IsVisible("Command33"));

  desk.Keys({Key::EntryMode});
  EXPECT_EQ(desk.Display(), "0");
  EXPECT_TRUE(desk.Window().IsVisible("Command33"));
  EXPECT_FALSE(desk.Window().IsVisible("Command30(0)"));
}

TEST(CalculatorBases, TheAsciiTableHasALineForEachCode) {
  CalculatorDesk desk;
  desk.Keys({Key::Ascii});
  // The final line end is cut off, or the split would add an empty line. Five heading lines and
  // 256 codes make 261, so code n stands at index 5 + n.
  const QStringList lines = desk.Drive(Tool::ReportViewer).Text("Text3").chopped(1).split('\n');
  ASSERT_EQ(lines.size(), 261);
  EXPECT_EQ(lines[5 + 9], "    9         HT  - Tabulador");
  EXPECT_EQ(lines[5 + 65], "   65               A");
  EXPECT_EQ(lines[5 + 128], "  128               €");
}

}  // namespace
}  // namespace velquo::calculator
