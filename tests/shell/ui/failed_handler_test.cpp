/*
 * Runs each kind of window handler against each kind of failed calculation and expects one message
 * box and a window that stays open. A table entry pairs Install, which ties the failing call to a
 * control, with Fire, which sets it off through the window driver. The test registers a bare
 * window under Tool::About, opens it, fires the handler and compares the box with the catalogue's
 * text.
 */
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include <gmock/gmock.h>

#include "platform/core/checked_math.h"
#include "platform/ui/button.h"
#include "platform/ui/events.h"
#include "platform/ui/menus.h"
#include "support/desk/desk.h"

namespace velquo {
namespace {

// A calculation that its window did not expect to fail, in each of the ways that Qt runs a window's handlers: the
// program's box tells the catalogue's message, and the window goes on working.
struct FailingHandler {
  const char* Name;
  std::function<void(Window& window, const std::function<void()>& fail)> Install;
  std::function<void(WindowDriver& window)> Fire;
};

template <typename Control>
Control* AddControl(Window& window, const char* name) {
  // The window's client area is the parent and so owns the control and deletes it.
  auto* control = new Control(window.Client());
  // The window driver finds the control by this name.
  control->setObjectName(name);
  control->setGeometry(0, 0, 80, 30);
  return control;
}

const FailingHandler kHandlers[] = {
    {"a button", [](Window& window, const auto& fail) { OnClick(AddControl<Button>(window, "key"), fail); },
     [](WindowDriver& window) { window.Click("key"); }},
    {"a menu entry",
     [](Window& window, const auto& fail) { AddEntry(AddMenu(window.MenuBar(), "menu", "Menu"), "entry", "E", fail); },
     [](WindowDriver& window) { window.Choose("entry"); }},
    {"a key of a box", [](Window& window, const auto& fail) { OnEnterKey(AddControl<QLineEdit>(window, "box"), fail); },
     [](WindowDriver& window) { window.Fill("box", "1\r"); }},
    {"a text typed into a box",
     [](Window& window, const auto& fail) {
       auto* box = AddControl<QLineEdit>(window, "box");
       Connect(box, &QLineEdit::textEdited, box, [fail](const QString& text) {
         // Fails for the finished text alone, so an edit signal with other text does not add a
         // box.
         if (text == "7") fail();
       });
     },
     [](WindowDriver& window) { window.Fill("box", "7"); }},
    {"work left for later", [](Window& window, const auto& fail) { Later(window.Client(), fail); },
     [](WindowDriver&) {}},
};

// GoogleTest prints a parameter through this function, so a failure shows the handler's name and
// not the bytes of the struct.
void PrintTo(const FailingHandler& handler, std::ostream* out) { *out << handler.Name; }

class FailedHandler : public testing::TestWithParam<FailingHandler> {};

TEST_P(FailedHandler, ShowsTheCataloguesMessageAndLeavesTheWindowWorking) {
  // One failure is thrown directly and two arise in the checked arithmetic. The casts to void
  // discard results that are not expected, since both calls should throw.
  const std::pair<std::function<void()>, ErrorCode> kFailures[] = {
      {[] { throw MathWarning{ErrorCode::NegativeNumber}; }, ErrorCode::NegativeNumber},
      {[] { (void)Divide(1, 0); }, ErrorCode::DivisionByZero},
      {[] { (void)Checked(std::numeric_limits<double>::infinity()); }, ErrorCode::NumberTooLarge},
  };
  for (const auto& [fail, code] : kFailures) {
    // A new desk for each failure starts with no boxes, so the count of one below belongs to this
    // failure.
    Desk desk;
    // The factory captures by reference, which holds because the window is opened within the same
    // pass of the loop.
    desk.Shell.Tools.Register(Tool::About, [&] {
      auto window = std::make_unique<Window>(desk.Shell.Windows, WindowDesign{.Name = "Form", .Size = {2400, 1200}});
      GetParam().Install(*window, fail);
      return window;
    });
    WindowDriver window = desk.Open(Tool::About);
    // Does nothing for work left for later, which was already queued by Install and runs from the
    // event loop.
    GetParam().Fire(window);
    ASSERT_EQ(desk.Boxes.size(), 1);
    EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(code));
    EXPECT_TRUE(window.IsOpen());
  }
}

// Test names cannot contain spaces, so "a button" becomes "a_button".
INSTANTIATE_TEST_SUITE_P(EveryKind, FailedHandler, testing::ValuesIn(kHandlers),
                         [](const auto& test) { return QString(test.param.Name).replace(' ', '_').toStdString(); });

}  // namespace
}  // namespace velquo
