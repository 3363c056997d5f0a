/*
 * Attaches a small plug-in to the calculator and checks both directions between them. The plug-in
 * supplies bare arithmetic, and the calculator adds history, errors, sounds and help around it;
 * what happens in the window comes back as words in a list shared with the test.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "calculator/ui/topics.h"
#include "support/calculator/calculator_desk.h"

namespace velquo::calculator {
namespace {

using testing::ElementsAre;

class RootPlugIn : public PlugIn {
 public:
  RootPlugIn(Socket& calculator, QStringList& heard) : heard_(heard) {
    calculator.Keys.BindUnary(Key::SquareRoot, "sqr", [](double x) {
      if (x < 0) throw MathWarning{ErrorCode::NegativeNumber};
      return std::sqrt(x);
    });
    calculator.Keys.BindRightClick(Key::SquareRoot, [this] { heard_ << "right click"; });
    calculator.Menus.Bind(FileEntry::OpenStatistics, [this] { heard_ << "menu"; });
    calculator.Panels.OnAuxiliaryDisplayCleared = [this] { heard_ << "cleared"; };
  }

  void OnEscapePressed() override { heard_ << "escape"; }
  void OnClosed() override { heard_ << "closed"; }

 private:
  QStringList& heard_;
};

class CalculatorPlugIn : public testing::Test {
 protected:
  // Must be declared before the desk, whose plug-in keeps a reference to this list.
  QStringList heard;
  CalculatorDesk desk{{FactoryOf<RootPlugIn>(heard)}};
};

TEST_F(CalculatorPlugIn, AKeyIsOnlyItsArithmetic) {
  desk.Keys({"9", Key::SquareRoot, "4"});
  // F5 is the shortcut of the same key, so it takes the root of the 4 just entered.
  desk.Window().Press(Qt::Key_F5);
  EXPECT_THAT(desk.History(), ElementsAre("Historial", "9", "sqr", "3", "4", "sqr", "2"));
  EXPECT_EQ(desk.Result(), "2");

  // The exception from the arithmetic ends as error text, a zeroed display and a sound.
  desk.Enter("-4");
  desk.Keys({Key::SquareRoot});
  EXPECT_EQ(desk.Result(), desk.ErrorText(ErrorCode::NegativeNumber));
  EXPECT_EQ(desk.Display(), "0");
  EXPECT_EQ(desk.Sounds.Played.last(), "pato.wav");

  desk.Shell.Help.BeginWhatsThisMode();
  desk.Keys({"9", Key::SquareRoot});
  EXPECT_EQ(desk.Display(), "9");
  EXPECT_EQ(desk.Shell.Help.LastTopic(), Topic::kFunctions);
}

TEST_F(CalculatorPlugIn, HearsWhatHappensInTheWindow) {
  desk.Window().Click("Command10(5)", Qt::RightButton);
  desk.Window().Choose("abrirest");
  desk.Keys({Key::ClearAuxiliary});
  desk.Window().Press(Qt::Key_Escape);
  desk.Window().Choose("Calcmode(0)");
  EXPECT_THAT(heard, ElementsAre("right click", "menu", "cleared", "escape", "closed"));
}

}  // namespace
}  // namespace velquo::calculator
