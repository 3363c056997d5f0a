/*
 * Drives the script engine through its public calls: expressions are evaluated or compiled,
 * statements assign variables, and added C++ functions are called from scripts. Shown turns a
 * result or an error into text and FaultOf turns a thrown ScriptError into a value, so that tables
 * of cases can be compared. Numbers in a source are written with a decimal point, whereas the
 * comma format applies when texts and numbers are converted into each other. Each fixture test
 * starts with a new engine, so assignments do not carry over.
 */
#include "platform/expression/script_engine.h"

#include <random>

#include <gtest/gtest.h>

namespace velquo {
namespace {

using enum ScriptFault;

constexpr NumberFormat kCommaFormat(',');

// An empty result means that the action ran without a fault. Other exceptions pass through and
// fail the test.
std::optional<ScriptFault> FaultOf(const std::function<void()>& action) {
  try {
    action();
    return std::nullopt;
  } catch (const ScriptError& error) {
    return error.Fault;
  }
}

// Number converts an argument and throws NotANumber for a text such as "a". Without terms the sum
// is 0, so 1+Total gives 1.
ScriptValue Total(const ScriptArguments& terms) {
  double total = 0;
  for (int i = 0; i < terms.Count(); ++i) total += terms.Number(i);
  return total;
}

// An engine for a user who writes decimals with a comma, with x = 3 and a few added functions.
class ScriptEngineTest : public testing::Test {
 protected:
  ScriptEngineTest() {
    engine_.SetVariable("x", 3);
    // A function added with a qualifier is found both as Answer and as Tools.Answer; Root, added
    // without one, is not found as Tools.Root.
    engine_.AddFunction({"Answer", 0, [](const ScriptArguments&) { return 42; }}, "Tools");
    engine_.AddFunction({"Total", kAnyArity, Total}, "Tools");
    // std::sqrt gives NaN for a negative number, which the engine refuses as a result, so Root(-1)
    // ends in Overflow.
    engine_.AddFunction({"Root", 1, [](const ScriptArguments& x) { return std::sqrt(x.Number(0)); }});
  }

  QString Shown(const QString& expression) {
    try {
      return engine_.Eval(expression).ToText(kCommaFormat);
    } catch (const ScriptError& error) {
      return error.Message(Language::English);
    }
  }

  void ExpectShown(std::initializer_list<std::pair<QString, QString>> cases) {
    for (const auto& [expression, shown] : cases) {
      EXPECT_EQ(Shown(expression), shown) << expression.left(80).toStdString();
    }
  }

  void ExpectFault(ScriptFault fault, const QStringList& expressions) {
    for (const QString& expression : expressions) {
      EXPECT_EQ(FaultOf([&] { engine_.Eval(expression); }), fault) << expression.left(80).toStdString();
    }
  }

  std::optional<ScriptFault> CodeFault(const QString& statements) {
    return FaultOf([&] { engine_.AddCode(statements); });
  }

  ScriptEngine engine_{kCommaFormat};
};

TEST_F(ScriptEngineTest, ReadsLiteralsBlanksAndComments) {
  // True counts as -1 in arithmetic. In hex(255)&&h1F the first & joins and the second begins the
  // literal &h1F, so 31 is appended to FF. A literal too small for a double becomes 0, while one
  // too large is a syntax fault.
  ExpectShown({
      {"2.23", "2,23"},
      {"-.5", "-0,5"},
      {"2.", "2"},
      {"1e-16", "1E-16"},
      {"1.23E+5", "123000"},
      {"1.E+20", "1E+20"},
      {"1e-999", "0"},
      {"&hFFFF", "65535"},
      {"1+&O17", "16"},
      {"TRUE", "True"},
      {"true+false", "-1"},
      {R"("a""b':")", "a\"b':"},
      {R"("""""")", "\"\""},
      {R"("")", ""},
      {R"("#"&hex(255)&&h1F)", "#FF31"},
      {" \tX + 1 \r\n\r\n", "4"},
      {"1 ' + 2", "1"},
      {"1 REM + 2", "1"},
  });
}

TEST_F(ScriptEngineTest, AppliesOperatorsByPrecedenceAndFromTheLeft) {
  ExpectShown({
      {"2^3^2", "64"},
      {"-2^2", "-4"},
      {"2^-1", "0,5"},
      {"2^-1^2", "0,25"},
      {"0^0", "1"},
      {"(-2)^3", "-8"},
      {"3*-2^2", "-12"},
      {"1--+x", "4"},
      {"2+3*4", "14"},
      {"8/4/2", "1"},
      {"8-4-2", "2"},
      {"8-(4-x)", "7"},
      {"7.5\\2", "4"},
      {"-7\\2", "-3"},
      {"12\\2*3", "2"},
      {"-7 Mod 3", "-1"},
      {"6.5 mod 4", "2"},
      {"9 Mod 8\\2", "1"},
      {"1+5 Mod 3", "3"},
      {"-2147483648 Mod -1", "0"},
      {"1+2 & 3+4", "37"},
      {"1 & 2 = 12", "True"},
      {"-0", "0"},
      {"x=4", "False"},
      {"x<>4", "True"},
      {"(x<=3) & (x<3) & (x>=3) & (x>3)", "TrueFalseTrueFalse"},
      {"(x>0)*5", "-5"},
      {"Not 5", "-6"},
      {"Not x=3", "False"},
      {"Not 1 And 3", "2"},
      {"1 Or 2 And 4", "1"},
      {"3 Xor 1 Or 2", "0"},
      {"12 Eqv 10", "-7"},
      {"12 Imp 10", "-5"},
      {"0 Imp 1 Eqv 2", "-1"},
      {"True Imp False", "False"},
      {"True And 6", "6"},
      {"x>1 And Not x>5", "True"},
  });
}

TEST_F(ScriptEngineTest, ConvertsBetweenTextsAndNumbersInTheUsersFormat) {
  // Two texts are joined by + and compared as texts, but one number among them makes it
  // arithmetic; a sign in front converts too, hence +"1"+"2" is 3. A CSng result shows seven
  // digits until multiplying by 1 widens it and brings out its rounding error.
  ExpectShown({
      {R"("1"+"2")", "12"},
      {R"("1,5"+2)", "3,5"},
      {R"(+"1"+"2")", "3"},
      {R"("2"*"3")", "6"},
      {R"(1.5 & "")", "1,5"},
      {R"("10"<"9")", "True"},
      {R"("10"<9)", "False"},
      {R"("Z"<"a")", "True"},
      {"1/3", "0,333333333333333"},
      {"CSng(1/3)", "0,3333333"},
      {"CSng(1/3)*1", "0,333333343267441"},
  });
}

TEST_F(ScriptEngineTest, CallsBuiltInAndAddedFunctions) {
  // Halves round to the even digit: 2.5 to 2, 3.5 to 4, 0.375 to 0.38. In the last case the inner
  // Total is 3 + 4 = 7 and the outer 1 + 2 + 7 = 10, doubled to 20.
  ExpectShown({
      {"4*ATN(1)", "3,14159265358979"},
      {"sin(1)", "0,841470984807897"},
      {"cos(1)", "0,54030230586814"},
      {"tan(1)", "1,5574077246549"},
      {"exp(1)", "2,71828182845905"},
      {"log(2)", "0,693147180559945"},
      {"sqr(2.25)", "1,5"},
      {"abs(-2)", "2"},
      {"sgn(-2) & sgn(0) & sgn(.1)", "-101"},
      {"int(-2.5)", "-3"},
      {"fix(-2.5)", "-2"},
      {"round(2.5)", "2"},
      {"round(0.375, 2)", "0,38"},
      {"round(1.5, 2e9)", "1,5"},
      {"cint(3.5)", "4"},
      {"clng(40000.5)", "40000"},
      {"cdbl(true)", "-1"},
      {"cbool(.1)", "True"},
      {"cstr(1)+cstr(2)", "12"},
      {"hex(-1)", "FFFFFFFF"},
      {"oct(8)", "10"},
      {"int(rnd)", "0"},
      {"rnd()=rnd()", "False"},
      {"answer + Answer() + TOOLS.answer", "126"},
      {"1+Total", "1"},
      {R"(2*Tools.Total(1, "2", Total(x, 4)))", "20"},
  });
}

TEST_F(ScriptEngineTest, FailsWithTheRightFault) {
  ExpectFault(InvalidArgument, {"(-8)^.5", "0^-1", "sqr(-1)", "log(0)", "round(1, -1)"});
  // An infinite intermediate value is a fault by itself, so 1/(1e308+1e308) does not come out as
  // 0. CInt is limited to 16 bits: 32767.5 rounds to 32768, one too many.
  ExpectFault(Overflow, {"0/0", "1e308*10", "1/(1e308+1e308)", "1e200^2", "10^400", "1/1e-310", "exp(710)", "Root(-1)",
                         "cint(32767.5)", "csng(1e39)", "3e9 And 1", "-2147483648\\-1"});
  // The .4 rounds to 0 before the division. And does not stop at a False left side, so 1/0 is
  // still worked out.
  ExpectFault(DivisionByZero, {"1/0", "1\\.4", "1 Mod 0", "False And 1/0"});
  // Under the comma format "1.5" is no number, and neither is an empty text.
  ExpectFault(NotANumber, {R"("a"+1)", R"("1.5"*1)", R"(-"")", R"("a"<1)", R"(Total(1, "a"))"});
  ExpectFault(WrongArgumentCount, {"sin", "sin()", "sin(1,2)", "rnd(1)", "round(1,2,3)", "Answer(1)"});
  // A name that merely begins with Rem, such as remainder, does not start a comment.
  ExpectFault(UndefinedName, {"y", "1+y", "remainder", "Tools", "Tools.sin(1)", "Tools.Root(1)", R"(Eval("1"))"});
  ExpectFault(Syntax, {"",    " \r\n",       "' note", "2x",       "x(2)",  "x.y", "2(3)",     "1+",    "(1",
                       "1)",  "3!",          "5%",     "1,5",      "1.2.3", ".",   "1e",       "1e999", "&h",
                       "&o8", "&h100000000", "\"open", "\"a\nb\"", "1\n+2", "1:2", "Total(1,)"});
}

TEST_F(ScriptEngineTest, MessagesNameWhatIsAtFault) {
  ExpectShown({
      {"1/0", "Division by zero"},
      {"2*Speed", "Undefined name (Speed)"},
      {QString(5000, 'n'), "Undefined name (" + QString(40, 'n') + "…)"},
  });
  EXPECT_EQ(ScriptError(Syntax).Description().In(Language::Catalan), "Error de sintaxi");
}

TEST_F(ScriptEngineTest, StatementsAssignVariablesInOrder) {
  // The first = of a statement assigns and a later one compares, so same becomes True. The comment
  // runs to the end of its line, colon included, which leaves A at 1.
  engine_.AddCode(": A=1: b_2 = a+1 'note: A=9\r\n\nRem nothing\n same = A=1 :: x= -.5: word=\"hi\"");
  EXPECT_EQ(Shown("a & B_2 & same & x & word"), "12True-0,5hi");

  // Statements before the failing one keep their effect and those after it do not run, so A ends
  // as 2.
  EXPECT_EQ(CodeFault("A=2: A=1/0: A=3"), DivisionByZero);
  EXPECT_EQ(Shown("A"), "2");
  // Reading a name does not create it, even in its own first assignment.
  EXPECT_EQ(CodeFault("fresh=fresh+1"), UndefinedName);
  EXPECT_EQ(CodeFault("answer=3"), AssignmentToFunction);
  EXPECT_EQ(FaultOf([&] { engine_.SetVariable("sin", 1); }), AssignmentToFunction);
}

TEST_F(ScriptEngineTest, AnythingButAnAssignmentIsRefusedBeforeAnyStatementRuns) {
  for (const char* statement : {"A=", "Dim a", "Const a=1", "Set a=1", "If x Then a=1", "Do: Loop", "For i=1 To 2",
                                "On Error Resume Next", "sin(1)", "Answer", "1+1", "True=1", "a.b=1", "a=1 b=2"}) {
    // The leading x=9 is sound; x still being 3 at the end shows that the whole source is checked
    // before its first statement runs.
    EXPECT_EQ(CodeFault(QString("x=9: ") + statement), Syntax) << statement;
  }
  EXPECT_EQ(Shown("x"), "3");
}

TEST_F(ScriptEngineTest, CompiledScriptsFollowTheVariablesAndRecoverFromFailures) {
  const CompiledScript formula = engine_.CompileExpression("count/x");
  const CompiledScript step = engine_.CompileStatements("count=count+6");
  const ScriptVariable x = engine_.Variable("X");
  // Compiling accepts the unknown name count; the fault comes when the script runs.
  EXPECT_EQ(FaultOf([&] { formula.Run(); }), UndefinedName);

  engine_.SetVariable("count", 0);
  // Each round adds 6 to count before dividing by x: 6/2 = 3, 12/0.5 = 24, 18/9 = 2. Afterwards
  // count stays 18, so x = 4.5 gives 4.
  for (const auto& [value, expected] : {std::pair<ScriptValue, double>{2, 3}, {QString("0,5"), 24}, {9, 2}}) {
    step.Run();
    x.Set(value);
    EXPECT_EQ(formula.Run().ToNumber(kCommaFormat), expected);
  }
  x.Set(QString("a"));
  EXPECT_EQ(FaultOf([&] { formula.Run(); }), NotANumber);
  x.Set(4.5);
  EXPECT_EQ(formula.Run().ToNumber(kCommaFormat), 4);
  EXPECT_EQ(FaultOf([&] { x.Set(INFINITY); }), Overflow);
}

TEST_F(ScriptEngineTest, NestingStopsAtTwoHundredLevels) {
  // Each way of nesting is tried: parentheses, calls, signs, Not, and a chain that passes through
  // an operator of many precedence levels before each parenthesis.
  for (const auto& [open, close] : {std::pair<QString, QString>{"(", ")"},
                                    {"abs(", ")"},
                                    {"-", ""},
                                    {"Not ", ""},
                                    {"1 Imp 1 Eqv 1 Xor 1 Or 1 And 1=1+1 Mod 9+1*1^(", ") And 1"}}) {
    const auto nested = [&](int depth) { return open.repeated(depth) + "1" + close.repeated(depth); };
    EXPECT_EQ(FaultOf([&] { engine_.Eval(nested(200)); }), std::nullopt) << open.toStdString();
    // The second source has nothing but openings, nearly up to the longest length allowed, and
    // must stop at the same limit instead of using up the stack.
    ExpectFault(NestedTooDeeply, {nested(201), open.repeated(kLongestScriptText / open.size())});
  }
}

TEST_F(ScriptEngineTest, SourcesAndTextsHaveALongestLength) {
  // One digit and 16383 times "+1" make 32767 characters, and a single blank more is too many.
  const QString longest = "1" + QString("+1").repeated(16383);
  ExpectShown({{longest, "16384"}, {"Total(1" + QString(",1").repeated(9999) + ")", "10000"}});
  ExpectFault(TextTooLong, {longest + " "});
  // The source has just 245 characters, so it is the text in A that grows too long: 14 doublings
  // reach 16384, and the next would give 32768. The failed assignment leaves A as it was.
  EXPECT_EQ(CodeFault("A=\"a\"" + QString(":A=A&A").repeated(40)), TextTooLong);
  EXPECT_EQ(Shown("A").size(), 16384);
  ExpectFault(TextTooLong, {"A+A"});
}

TEST_F(ScriptEngineTest, AFunctionMayRunTheScriptThatCalledIt) {
  std::optional<CompiledScript> factorial;
  engine_.AddFunction({"Below", 1, [&](const ScriptArguments& n) -> ScriptValue {
                         if (n.Number(0) == 1) return 1;
                         engine_.SetVariable("x", n.Number(0) - 1);
                         // A failure in a nested evaluation must leave the outer run undisturbed.
                         EXPECT_EQ(Shown("1/0"), "Division by zero");
                         return factorial->Run();
                       }});
  // The left x has to be read before Below lowers the variable and runs the script again:
  // 5*4*3*2*1 = 120.
  factorial = engine_.CompileExpression("x*Below(x)");
  for (int run = 0; run < 2; ++run) {
    engine_.SetVariable("x", 5);
    EXPECT_EQ(factorial->Run().ToNumber(kCommaFormat), 120);
  }
}

TEST(ScriptEngine, ARunOutlivesItsEngineAndItsScript) {
  auto engine = std::make_unique<ScriptEngine>(kCommaFormat);
  std::optional<CompiledScript> script;
  // The first call destroys both engine and script while the script is running. The run must
  // therefore keep alive the code, the variable x and this function with its captured suffix,
  // which is read after the resets and again in the second call.
  engine->AddFunction({"Close", 1, [&, suffix = QString("!")](const ScriptArguments& text) {
                         engine.reset();
                         script.reset();
                         return ScriptValue(text.Text(0) + suffix);
                       }});
  engine->SetVariable("x", 1.5);
  script = engine->CompileExpression(R"(Close("a") & Close("b") & x)");
  EXPECT_EQ(script->Run().ToText(kCommaFormat), "a!b!1,5");
}

// Well-formed expressions with awkward values, of which every second one is then damaged.
class RandomSources {
 public:
  QString Next() {
    QString source = Expression(4);
    for (int damages = Below(2) * (1 + Below(3)); damages > 0; --damages) {
      const QChar character = Below(8) == 0 ? QChar(Below(0x10000)) : QChar(Below(0x80));
      // Removes up to two characters and puts in one or none, so a damage may delete, insert,
      // replace or do nothing.
      source.replace(Below(source.size() + 1), Below(3), QString(Below(2), character));
    }
    return source;
  }

 private:
  // Depth falls by one at each step and ends in a single operand, which bounds both the recursion
  // and the length of a source.
  QString Expression(int depth) {
    if (depth == 0 || Below(5) == 0) return Pick(operands_);
    const QString first = Expression(depth - 1);
    if (Below(3) == 0) return Pick(openings_) + first + ")";
    const QString binary = Pick(operators_);
    return first + " " + binary + " " + Expression(depth - 1);
  }

  // The limit must be at least 1, hence the size() + 1 above for a source that damages have
  // emptied.
  int Below(qsizetype limit) { return static_cast<int>(random_() % limit); }
  QString Pick(const QStringList& choices) { return choices[Below(choices.size())]; }

  std::mt19937 random_{1};
  const QStringList operands_ =
      QString(R"(0 -1 .5 2. x 1e308 1e-320 -2147483648 &hFFFFFFFF &o7 True "" "1,5" "a""" Tools.Answer)").split(' ');
  // These lists are split at blanks, so no entry may contain one. Each opening has a single
  // parenthesis left open, which Expression closes.
  const QStringList operators_ = QString(R"(^ * / \ Mod + - & = <> <= And Or Xor Eqv Imp)").split(' ');
  const QStringList openings_ =
      QString("( -( Not( tan( exp( log( CInt( CSng( CStr( Hex( Round( Round(1e300, Root( Total(x,").split(' ');
};

TEST_F(ScriptEngineTest, ArithmeticGivesTheSameWithAndWithoutItsShortCut) {
  for (const QString formula :
       {"sin(x)*exp(-x/5)+x^2/10", "1-(2-(x-4)/(5+x))^-x", "1/(1/(x-3))", "-True*CInt(x)", "\"2\"*x^\"0,5\"",
        "sin(2)-5^x/-x+x*x-(x-1)", "2^(x-3)^x", "exp(1e308*x)", "-x^.5+Sgn(1/0)"}) {
    // Total() adds 0 and CStr writes the number in the user's format, so the wrapped formula must
    // show the same text, error messages included.
    EXPECT_EQ(Shown(formula), Shown("CStr(Total()+(" + formula + "))"));
  }
  EXPECT_EQ(Shown(QString("1+(").repeated(100) + "x" + QString(100, ')')), "103");
  QStringList names;
  for (int i = 1; i <= 20; ++i) names.append("a" + QString::number(i));
  // Builds a1=x:a2=x: and so on up to a20=x; twenty variables of 3 add up to 60.
  engine_.AddCode(names.join("=x:") + "=x");
  EXPECT_EQ(Shown(names.join('+')), "60");
}

TEST_F(ScriptEngineTest, RandomAndDamagedSourcesGiveAValueOrAScriptError) {
  constexpr int kSourceCount = 10000;
  RandomSources sources;
  int failures = 0;
  for (int i = 0; i < kSourceCount; ++i) {
    const QString source = sources.Next();
    failures += FaultOf([&] { engine_.Eval(source).ToText(kCommaFormat); }).has_value();
    // The assignment changes x whenever it succeeds, so later sources meet numbers, texts and
    // truth values in it.
    CodeFault("x=" + source);
  }
  // Too few or too many failures would mean that the sources hardly try one of the two outcomes.
  EXPECT_GT(failures, kSourceCount / 10);
  EXPECT_LT(failures, kSourceCount * 9 / 10);
}

}  // namespace
}  // namespace velquo
