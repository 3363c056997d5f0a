/*
 * Builds the programs panel: a text box for an expression, a key that evaluates it, and a row of
 * slots with keys to run, store and clear a program. Running a slot copies its program into the
 * box first, so both ways of evaluating end in EvaluateProgramBox with the box's text. That
 * function hands the expression and the display's number to the evaluator and puts the result on
 * the display. The programs live in the settings, and the keys' actions work on them there by
 * reference.
 */
#include "calculator/ui/programs_panel.h"

#include <QLineEdit>

#include "calculator/ui/layout.h"
#include "calculator/ui/topics.h"
#include "platform/expression/script_error.h"
#include "texts/calculator.h"
#include "texts/common.h"

namespace velquo::calculator {
namespace {

constexpr int kMargin = 96;
constexpr int kSlotPitch = 1044;
// 1044 - 96 = 948, which leaves one margin between neighbouring slots.
constexpr int kSlotWidth = kSlotPitch - kMargin;
constexpr int kClearWidth = 312;
constexpr int kBoxHeight = 396;
constexpr int kRunTop = 612;
constexpr int kStoreTop = 1080;
constexpr int kStoreHeight = 324;

void ShowEvaluationError(Socket& calculator, const QString& description) {
  const Locale& locale = calculator.Engine.UserLocale();
  calculator.Services.Boxes.ShowMessageBox({
      .Text = locale.WithColon(Txt::ErrorWord) + "  " + description,
      .Title = QString(kProductName) + "  -  DizadOzozoravo",
      .Style = BoxStyle::Error,
      .Icon = BoxIcon::Error,
  });
}

// Besides the message, a failure leaves "0" on the display, so that no earlier number can pass for
// the result.
void ReportFailure(Socket& calculator, const ScriptError& error) {
  const Locale& locale = calculator.Engine.UserLocale();
  calculator.Engine.SetDisplay("0");
  calculator.Engine.Warn(locale.Text(Txt::ErrorWord));
  ShowEvaluationError(calculator, error.Message(locale.TextLanguage));
}

// The box would cut a longer program, which would then run cut. The slot keeps it whole.
bool FitsTheBox(Socket& calculator, const QLineEdit& box, const QString& program, int slot) {
  // A program exactly as long as the limit still fits.
  if (program.size() <= box.maxLength()) return true;
  ShowEvaluationError(calculator, calculator.Window.Text(Txt::CalcProgramTooLong)
                                      .arg(slot)
                                      .arg(QString::number(program.size()))
                                      .arg(QString::number(box.maxLength())));
  return false;
}

// The name goes to the log before the evaluation, so a failed attempt is logged too. The display's
// number is read just before the result replaces it.
void EvaluateProgramBox(Socket& calculator, const QString& name, const QString& expression) {
  Engine& engine = calculator.Engine;
  engine.LogOperation(name);
  try {
    engine.ShowText(calculator.Services.Links.EvaluateExpression(expression, engine.DisplayValue()));
    engine.FormatDisplayNumber();
  } catch (const ScriptError& error) {
    ReportFailure(calculator, error);
  } catch (const MathError& error) {
    // Wrapped in a ScriptError, so that arithmetic failures reach the user through the same report
    // as errors in the expression.
    ReportFailure(calculator, ScriptError(error));
  }
  // Stands after the handlers, so the number entry ends after a reported failure as well as after
  // a result.
  engine.EndNumberEntry();
}

// What AddKey needs to make a button; the action is passed separately.
struct PanelKey {
  QString Name;
  TwipRect Place;
  QString Face;
  QString Tip;
  KeyGroup Group;
};

// The keys made here share one help topic, which AsKey ties to the action.
Button* AddKey(Socket& calculator, const PanelKey& key, std::function<void()> action) {
  QWidget* panel = calculator.Panels.Frame(PanelId::Programs);
  auto* button = Add<Button>(panel, key.Name, key.Place, key.Face, ColoursOf(key.Group));
  button->setToolTip(key.Tip);
  OnClick(button, calculator.Keys.AsKey(Topic::kPrograms, std::move(action)));
  return button;
}

QLineEdit* AddExpressionBox(Socket& calculator) {
  const ToolWindow& window = calculator.Window;
  const int lastSlotLeft = layout::kPanel.Width - kSlotPitch;
  // The box ends at lastSlotLeft - kMargin, one margin short of the evaluate key.
  auto* box = Add<QLineEdit>(calculator.Panels.Frame(PanelId::Programs), "Text4",
                             {kMargin, kMargin, lastSlotLeft - 2 * kMargin, kBoxHeight});
  box->setFont(BoldScreenFont(9.75));
  box->setToolTip(window.Text(Txt::ExpressionTip));
  calculator.Colours.PaintAsDisplay(box);
  // ShowAuxiliaryPanel focuses the total key and then runs this handler, so the box has the focus
  // in the end and the user can type at once.
  calculator.Panels.OnShown(PanelId::Programs, [box] { box->setFocus(); });
  ContextHelp& help = calculator.Services.Help;
  OnMousePress(box, [&help](QMouseEvent&) { help.Explains(Topic::kPrograms); });

  const PanelKey evaluate = {"Command83",
                             {lastSlotLeft, kMargin, kSlotWidth, kBoxHeight},
                             "Go",
                             window.Text(Txt::CalcEvaluateTip),
                             KeyGroup::Operator};
  Button* go = AddKey(calculator, evaluate, [&calculator, box] {
    // An empty box leaves the display and the log untouched.
    if (box->text().isEmpty()) return;
    EvaluateProgramBox(calculator, calculator.Window.Text(Txt::CalcEvaluate) + ' ' + box->text(), box->text());
  });
  // The right button opens the list of functions that an expression can use, beside the key's
  // normal action.
  OnMousePress(go, [&help](const QMouseEvent& mouse) {
    if (mouse.button() == Qt::RightButton) help.ShowContextHelp(Topic::kExpressionFunctions);
  });
  return box;
}

void AddSlot(Socket& calculator, QLineEdit* box, int slot) {
  // The actions below keep this reference, so StoredPrograms must not be resized or replaced by
  // another object while the panel exists.
  QString& program = calculator.Services.Settings.StoredPrograms[slot];
  const auto numbered = [&](Phrase text) { return calculator.Window.Text(text) + ' ' + QString::number(slot); };
  // Slot 2 starts at 96 + 2 * 1044 = 2184.
  const int left = kMargin + slot * kSlotPitch;
  // The store and clear keys share the slot's width with one gap between them: 948 - 312 = 636,
  // less the gap.
  const int storeWidth = kSlotWidth - kClearWidth - layout::kGap;

  const PanelKey run = {ElementName("Command79", slot),
                        {left, kRunTop, kSlotWidth, kStoreTop - kRunTop - layout::kGap},
                        QString("Prog %1").arg(slot),
                        numbered(Txt::CalcRunProgramTip),
                        KeyGroup::Function};
  // The name is worked out now and kept in the action, because `numbered` refers to locals that
  // are gone by the time of a click.
  AddKey(calculator, run, [&calculator, &program, box, slot, name = numbered(Txt::CalcEvaluateProgram)] {
    // Tested before setText, which would cut the text to the box's limit.
    if (!FitsTheBox(calculator, *box, program, slot)) return;
    // An empty slot empties the box too, but nothing is evaluated or logged.
    box->setText(program);
    if (!program.isEmpty()) EvaluateProgramBox(calculator, name, box->text());
  });
  const PanelKey store = {ElementName("Command80", slot),
                          {left, kStoreTop, storeWidth, kStoreHeight},
                          "Save",
                          numbered(Txt::CalcStoreProgramTip),
                          KeyGroup::Memory};
  // Stores the text without evaluating it, so a faulty expression shows up when it is run. Storing
  // an empty box empties the slot.
  AddKey(calculator, store, [&program, box] { program = box->text(); });
  const PanelKey clear = {ElementName("Command81", slot),
                          {left + kSlotWidth - kClearWidth, kStoreTop, kClearWidth, kStoreHeight},
                          "C",
                          numbered(Txt::CalcClearProgramTip),
                          KeyGroup::Clear};
  // Empties the box as well as the slot, even if the box holds some other expression.
  AddKey(calculator, clear, [&program, box] {
    box->clear();
    program.clear();
  });
}

}  // namespace

void AddProgramsPanel(Socket& calculator) {
  QLineEdit* box = AddExpressionBox(calculator);
  // The settings decide how many slots there are. Their numbers start at 0, on the keys as in the
  // array.
  const auto slotCount = std::ssize(calculator.Services.Settings.StoredPrograms);
  for (int slot = 0; slot < slotCount; ++slot) AddSlot(calculator, box, slot);
}

}  // namespace velquo::calculator
