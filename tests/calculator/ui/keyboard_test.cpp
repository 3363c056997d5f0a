/*
 * Checks how strokes on the keyboard reach the calculator's keys, and what the tooltips say about
 * them. A test either lets the keys calculate and reads the display, or first calls NoteEveryKey,
 * after which the strokes only fill the list of pressed keys. Strike builds a key event by hand
 * where the modifiers, the text and the scan code must be set apart from each other.
 */
#include <QApplication>

#include <gmock/gmock.h>

#include "calculator/ui/topics.h"
#include "support/calculator/calculator_desk.h"

namespace velquo::calculator {
namespace {

using testing::ElementsAre;

class CalculatorKeyboard : public testing::Test {
 protected:
  // From here on no key calculates: each only says that it was pressed.
  void NoteEveryKey() {
    // The lambda refers to the row in the table itself, so the table must outlive the bindings.
    for (const KeyRow& row : KeyTable()) desk.Parts().Keys.Bind(row.Id, [&] { pressed.push_back(row.Id); });
  }

  void Strike(int key, Qt::KeyboardModifiers modifiers, const QString& text, int scanCode = 0) {
    // The event goes to the widget that has the focus and is handled before sendEvent returns, so
    // the outcome can be read at once and the event may live on the stack.
    QKeyEvent event(QEvent::KeyPress, key, modifiers, scanCode, 0, 0, text);
    QApplication::sendEvent(desk.Window().Window().focusWidget(), &event);
  }

  CalculatorDesk desk;
  std::vector<Key> pressed;
};

TEST_F(CalculatorKeyboard, EnterIsTheTotalWhateverHasTheFocus) {
  // The backspace takes the 9 off, which leaves 12 × 1.5 = 18. Another button then gets the focus,
  // and Enter must still give the total instead of pressing that button.
  desk.Keys({"12", Key::Multiply, "1,59\b"});
  desk.Window().Find("Command1(7)").setFocus();
  desk.Keys({"\r"});
  EXPECT_EQ(desk.Display(), "18");
}

TEST_F(CalculatorKeyboard, AStrokePressesOneKeyAtMost) {
  struct Case {
    Qt::Key Struck;
    Qt::KeyboardModifiers Modifiers;
    const char* Text;
    std::vector<Key> Pressed;
  };
  // An empty list means that the stroke presses nothing. Control and Shift together do not add up
  // to a third meaning: with both held, V presses the same key as V alone.
  const Case cases[] = {
      {Qt::Key_V, {}, "v", {Key::VatAmount}},
      {Qt::Key_V, Qt::ShiftModifier, "V", {Key::AddVat}},
      {Qt::Key_V, Qt::ControlModifier, "", {Key::RemoveVat}},
      {Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier, "", {Key::VatAmount}},
      {Qt::Key_F1, Qt::ShiftModifier, "", {Key::Log}},
      {Qt::Key_F9, Qt::ShiftModifier, "", {Key::ArcSine}},
      {Qt::Key_F9, Qt::ControlModifier, "", {Key::Sine}},
      {Qt::Key_F10, {}, "", {}},
      {Qt::Key_Q, Qt::ShiftModifier, "Q", {Key::ToCurrency2}},
      {Qt::Key_N, Qt::AltModifier, "n", {}},
      {Qt::Key_X, Qt::ControlModifier, "x", {}},
      {Qt::Key_masculine, {}, "º", {Key::DmsMark}},
      {Qt::Key_Plus, Qt::KeypadModifier, "+", {Key::Add}},
      {Qt::Key_Enter, Qt::KeypadModifier, "\r", {Key::Total}},
      {Qt::Key_Return, Qt::ShiftModifier, "\r", {Key::Total}},
  };
  NoteEveryKey();
  for (const Case& test : cases) {
    pressed.clear();
    Strike(test.Struck, test.Modifiers, test.Text);
    EXPECT_EQ(pressed, test.Pressed) << QKeySequence(test.Modifiers | test.Struck).toString().toStdString();
  }
}

TEST_F(CalculatorKeyboard, ShiftWithADigitAddsToAMemoryUnlessItTypesAKey) {
  // The memory is found by the scan code, not by the character: Shift on code 12 types "·" here
  // and still adds to memory 3, which is row 2 of the list.
  constexpr int kThirdKey = 12;
  constexpr int kSeventhKey = 16;
  desk.Keys({"2.5"});
  const QStringList history = desk.History();
  Strike(Qt::Key_periodcentered, Qt::ShiftModifier, "·", kThirdKey);
  EXPECT_EQ(desk.Window().Cell("Memo", 2), "03 = 2.5");
  EXPECT_EQ(desk.History(), history);

  // The same physical key with two texts: a slash is a key of the calculator, so it divides, and
  // with "7" the digit is entered. Memory 7 stays at 0 in both cases.
  Strike(Qt::Key_Slash, Qt::ShiftModifier, "/", kSeventhKey);
  Strike(Qt::Key_7, Qt::ShiftModifier, "7", kSeventhKey);
  EXPECT_EQ(desk.Function(), "÷");
  EXPECT_EQ(desk.Display(), "7");
  EXPECT_EQ(desk.Shell.Settings.CalcMemory[7], 0);
}

TEST_F(CalculatorKeyboard, TypingInABoxPressesNoKey) {
  NoteEveryKey();
  WindowDriver window = desk.Window();
  window.Click("Text3(3)");
  window.Type("x+1");
  EXPECT_EQ(window.Text("Text4"), "x+1");

  window.Click("Text3(2)");
  for (const char* box : {"txt(0)", "txtHTML"}) {
    window.Click(box);
    window.Type("cv");
    window.Press(Qt::Key_F1);
    window.Press(Qt::Key_V, Qt::ControlModifier);
  }
  EXPECT_THAT(pressed, ElementsAre());

  // On the display the same letter does press its key, which shows that the bindings were live
  // while the list stayed empty.
  window.Click("numero");
  window.Type("c");
  EXPECT_THAT(pressed, ElementsAre(Key::ClearEntry));
}

TEST_F(CalculatorKeyboard, InWhatsThisModeADigitIsEnteredAndAnOperatorExplained) {
  desk.Window().Choose("locualo");
  desk.Keys({"5+"});
  EXPECT_EQ(desk.Display(), "5");
  EXPECT_EQ(desk.Shell.Help.LastTopic(), Topic::kOperators);
}

// A key's tooltip ends with its shortcut in braces, named in the user's language; a key without one has none.
TEST(CalculatorTooltips, NameTheShortcutInTheUsersLanguage) {
  struct Case {
    Language In;
    const char* Control;
    const char* Tip;
  };
  const Case kCases[] = {
      {Language::Spanish, "Command10(5)", "Raíz Cuadrada.  {F5}"},
      {Language::Spanish, "Command33", "Conversión a pts.  {Q}"},
      {Language::Spanish, "Command13(3)", "Diferencia { -- }"},
      {Language::Spanish, "Command6(1)", "Sumar el IVA. {SHIFT+V}"},
      {Language::Spanish, "Command19", "Total. {ENTER}"},
      {Language::Spanish, "Command31", "Corrector última cifra.  {BACKSPACE}"},
      {Language::English, "Command6(1)", "Add VAT. {SHIFT+V}"},
      {Language::English, "Command6(2)", "Remove VAT.  {CTRL+V}"},
      {Language::English, "Command18", "Clear All.  {A}"},
      {Language::English, "Command12", "Change Sign.  {<>}"},
      {Language::English, "Command13(0)", "Quotient { / }"},
      {Language::English, "Command11", "{ . } or  { , }"},
      {Language::English, "Command7", "Opens the Unit Converter with the current value"},
      {Language::French, "Command21(3)", "Fonction arc sinus.  {MAJ+F9}"},
      {Language::French, "Command19", "Total. {ENTRÉE}"},
      {Language::Catalan, "Command31", "Esborra l'última xifra.  {RETROCÉS}"},
      {Language::Catalan, "Command58", "Separador de gms.  {º}"},
  };
  // One desk serves all the cases of its language, so a case is checked only if its language is in
  // kLanguages.
  for (const Language language : kLanguages) {
    CalculatorDesk desk({}, language);
    for (const Case& c : kCases) {
      if (c.In != language) continue;
      EXPECT_EQ(desk.Window().Find(c.Control).toolTip(), c.Tip) << c.Control;
    }
  }
}

}  // namespace
}  // namespace velquo::calculator
