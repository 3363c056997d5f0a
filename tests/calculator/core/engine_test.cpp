/*
 * Feeds the calculator engine with strings of keys and compares what it shows. Press turns each
 * character into the engine call of that key. The engine carries its pending operation, entry
 * mode, decimals, sign and history from key to key, so the order within a string matters and each
 * case starts with a new engine. A failure shows as a message in Result, a sign and a sound, and
 * the history keeps a log of the keys.
 */
#include "calculator/core/engine.h"

#include <gmock/gmock.h>

namespace velquo::calculator {
namespace {

using testing::ElementsAre;

constexpr Locale kEnglish{.TextLanguage = Language::English};

// "^" power, "~" sign, "e" exponent, "<" corrector, "c" clear entry, "a" clear all, "s" decimals, "h" entry mode.
void Press(Engine& engine, const QString& keys) {
  const std::map<QChar, std::function<void()>> named = {
      {u'/', [&] { engine.EnterOperator(Operator::Divide); }},
      {u'*', [&] { engine.EnterOperator(Operator::Multiply); }},
      {u'+', [&] { engine.EnterOperator(Operator::Add); }},
      {u'-', [&] { engine.EnterOperator(Operator::Subtract); }},
      {u'^', [&] { engine.EnterOperator(Operator::Power); }},
      {u'=', [&] { engine.Total(); }},
      {u'.', [&] { engine.EnterSeparator(); }},
      {u'~', [&] { engine.ChangeSign(); }},
      {u'e', [&] { engine.EnterExponent(); }},
      {u'<', [&] { engine.CorrectLastDigit(); }},
      {u'c', [&] { engine.ClearEntry(); }},
      {u'a', [&] { engine.ClearAll(); }},
      {u's', [&] { engine.SetDecimals(); }},
      {u'h', [&] { engine.ToggleHexadecimalEntry(); }},
  };
  // A character without a name of its own is a digit, so hexadecimal letters are written in
  // capitals: "E" is a digit while "e" starts an exponent.
  for (const QChar key : keys) named.contains(key) ? named.at(key)() : engine.EnterDigit(key);
}

// Operations are logged behind 32 spaces, entries and results at the margin; the mark keeps the
// expected lines short.
QStringList HistoryOf(const Engine& engine) {
  QStringList lines = engine.History.Lines();
  return lines.replaceInStrings(QString(32, u' '), "> ");
}

struct KeyCase {
  const char* What;
  const char* Keys;
  const char* Display;
};

// An operator applies what is pending and leaves 0 in the display, which the next operator takes
// as its operand: "5**3=" is 5 * 0 * 3. Results are used again as displayed: 1/3 gives
// 0.333333333333333, and three times that is 0.999999999999999; with two decimals, 0.33 * 3 is
// 0.99. Decimals outside 1 to 15 are ignored, so "0s16s2.5s3~s" changes nothing and 1/8 shows in
// full.
constexpr KeyCase kCases[] = {
    {"applies operators left to right", "2+3*4=", "20"},
    {"a second total repeats nothing", "2+3==", "5"},
    {"a repeated plus adds the display's 0", "5++3=", "8"},
    {"a repeated times multiplies by it", "5**3=", "0"},
    {"the total takes the 0 that an operator leaves", "5*=", "0"},
    {"a new number follows a negative total", "2-5=7=", "7"},
    {"the power key applies what is pending", "2+3^2=", "25"},
    {"an operator applies a pending power", "2^3+1=", "9"},
    {"powers chain", "2^3^2=", "64"},
    {"results pass through 15 digits", "1/3*3=", "0.999999999999999"},
    {"binary noise stays hidden", ".1+.2=", "0.3"},
    {"a subnormal shows the digits it holds", "1e~320*1=", "1E-320"},
    {"no negative zero", "5~*0=", "0"},
    {"no leading zeros", "007", "7"},
    {"23 characters at most", "123456789012345678901234567890", "12345678901234567890123"},
    {"one separator", "1..", "1."},
    {"the separator starts a number after a result that has one", "1.5+1+.5=", "3"},
    {"no exponent for 0", "e", "0"},
    {"an exponent with its sign", "2ee~5", "2E-5"},
    {"which reads as a number", "2e~5+0=", "0.00002"},
    {"no exponent for a result", "2+3=e", "0"},
    {"0 has no sign", "0.0~", "0.0"},
    {"digits follow the sign", "5~3", "-53"},
    {"the sign keeps separator and zeros", "1.0~5", "-1.05"},
    {"and goes again", "1.0~~5", "1.05"},
    {"the sign pushes no digit out of a full display", "10000000000000000000000~", "-1E+22"},
    {"the sign of a result", "2-7=~", "5"},
    {"the corrector works on a result", "100+25=<3", "123"},
    {"the corrector leaves 0", "7<", "0"},
    {"clearing the entry keeps the operation", "5+3c4=", "9"},
    {"clearing all drops it", "5+3a4=", "4"},
    {"a hexadecimal entry keeps its zero", "h07", "&h07"},
    {"and calculates", "hFF+1=", "256"},
    {"its top bit is a sign", "hFFFFFFFF+0=", "-1"},
    {"its sign makes it decimal", "h1F~", "-31"},
    {"its E is a digit, not an exponent", "h1E~", "-30"},
    {"two decimals", "2s3.14159=", "3.14"},
    {"leave no separator behind", "2s2.001=", "2"},
    {"up to 10000", "2s10000=", "10000"},
    {"then an exponent", "2s123456=", "1.23E+5"},
    {"which reads back", "2s100000=/100=", "1000"},
    {"a small number too", "2s.0000012=", "1.2E-6"},
    {"what rounds to 0 is 0", "2s.001~=", "0"},
    {"the rounded display is the next operand", "2s1/3=*3=", "0.99"},
    {"only 1 to 15 decimals", "0s16s2.5s3~s1/8=", "0.125"},
};

TEST(CalculatorEngine, ShowsWhatTheKeysGive) {
  for (const KeyCase& test : kCases) {
    Engine engine(kEnglish);
    Press(engine, test.Keys);
    EXPECT_EQ(engine.Display(), test.Display) << test.What;
    EXPECT_EQ(engine.Sign(), StatusSign::Normal) << test.What;
  }
}

TEST(CalculatorEngine, UsesTheUsersSeparator) {
  Engine engine({.Numbers = NumberFormat(',')});
  // The point key writes the separator of the locale, and the display is read back with it.
  Press(engine, "1.5*1.5=");
  EXPECT_EQ(engine.Display(), "2,25");
}

TEST(CalculatorEngine, ReportsAFailureUntilTheNextEntry) {
  // The display counts as an operand: the second stroke in "5//" divides by the 0 that the first
  // one left, and in "5~<s" the corrector leaves a bare minus, which is no number.
  const std::pair<const char*, const char*> kFailures[] = {
      {"1/0=", "Error: Division by zero"},
      {"5//", "Error: Division by zero"},
      {"1e308*10=", "Error: Overflow"},
      {"8~^.5=", "Error: Invalid argument"},
      {"1+2e+", "Error: The text is not a number"},
      {"2e+1=", "Error: The text is not a number"},
      {"5~<s", "Error: The text is not a number"},
      {"2s1/0=", "Error: Division by zero"},
      // A number too large for a double is out of range, however the display is taken.
      {"1e400+", "Error:  Number out of range."},
      {"1e400=", "Error:  Number out of range."},
      {"2+1e400=", "Error:  Number out of range."},
      {"2s1e400=", "Error:  Number out of range."},
  };
  for (const auto& [keys, message] : kFailures) {
    SCOPED_TRACE(keys);
    Engine engine(kEnglish);
    std::vector<Sound> sounds;
    engine.OnSound = [&](Sound sound) { sounds.push_back(sound); };
    Press(engine, keys);
    EXPECT_EQ(engine.Result(), message);
    EXPECT_EQ(engine.Display(), "0");
    EXPECT_EQ(engine.Sign(), StatusSign::Error);
    EXPECT_THAT(sounds, ElementsAre(Sound::Hey));

    // The next digit drops the failed operation along with its message, so 4 stands alone.
    Press(engine, "4=");
    EXPECT_EQ(engine.Result(), "4");
    EXPECT_EQ(engine.Sign(), StatusSign::Normal);
  }
}

TEST(CalculatorEngine, AWarningOutlastsTheDecimalsAndIsLoggedOnce) {
  Engine engine(kEnglish);
  Press(engine, "2s");
  const QString warning = ErrorMessageText(ErrorCode::NegativeNumber, Language::English);
  // Calculate catches the warning that the operation throws, logs its name and the text, and
  // returns false. The two decimals set beforehand must leave the text alone.
  EXPECT_FALSE(engine.Calculate("sqr", [] { throw MathWarning{ErrorCode::NegativeNumber}; }));
  EXPECT_EQ(engine.Result(), warning);
  EXPECT_EQ(engine.Sign(), StatusSign::Warning);

  Press(engine, "a");
  EXPECT_EQ(engine.Sign(), StatusSign::Normal);
  // The first three lines come from the heading and the keys "2s".
  EXPECT_THAT(HistoryOf(engine).mid(3), ElementsAre("> sqr", "> " + warning, "> *** ERROR / CLEAR ***", "0"));
}

TEST(CalculatorEngine, TheKeyAfterAMessageKeepsItsResult) {
  Engine engine(kEnglish);
  Press(engine, "1/0=");
  // ShowValue runs while the message is still showing; clearing that message must not take the new
  // result with it.
  engine.Calculate("cos", [&] { engine.ShowValue(1); });
  EXPECT_EQ(engine.Result(), "1");
  EXPECT_EQ(engine.Sign(), StatusSign::Normal);
}

TEST(CalculatorEngine, LogsEveryEntryAndOperation) {
  Engine engine(kEnglish);
  Press(engine, "12+3=<c");
  // Each digit logs the whole entry so far, and an operator logs the 0 it leaves before its own
  // name.
  EXPECT_THAT(HistoryOf(engine), ElementsAre("History", "1", "12", "0", "> +", "3", "> RESULT=", "15",
                                             "> Last digit Corrector", "1", "> Correct / Clear"));
}

TEST(CalculatorEngine, AFullHistoryStartsAgain) {
  Engine engine(kEnglish);
  while (engine.History.Count() < kHistoryLineLimit) engine.AppendHistoryLine("line");
  // At the limit the whole list is emptied, heading included, before the new line is added.
  Press(engine, "7");
  EXPECT_THAT(engine.History.Lines(), ElementsAre("7"));
}

}  // namespace
}  // namespace velquo::calculator
