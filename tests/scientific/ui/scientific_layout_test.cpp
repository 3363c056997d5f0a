#include <gmock/gmock.h>

#include "scientific_desk.h"

namespace velquo::scientific {
namespace {

using calculator::Key;

// Every key that the scientific functions and the resistor panel bind, as the program lays them out together.
TEST(ScientificLayout, EveryKeyActsAndExplainsItself) {
  ScientificDesk scientific;
  CalculatorDesk& desk = scientific.Calculator;
  WindowDriver window = desk.Window();
  // What a key can change.
  auto state = [&] {
    return QStringList{desk.History().join('|'),
                       desk.Display(),
                       desk.Result(),
                       desk.Function(),
                       window.Rows("List3(0)").join('|'),
                       window.Rows("List3(1)").join('|'),
                       window.IsVisible("Constantes") ? "list" : "",
                       window.IsVisible("Picture4") ? "panel" : "",
                       window.IsVisible("Shape1") ? "hyperbolic" : ""};
  };
  // The keys that these plug-ins bind, as the key table lists them.
  CalculatorDesk bare;
  std::vector<Key> keys;
  for (const calculator::KeyRow& row : calculator::KeyTable()) {
    if (desk.Parts().Keys.BindingsOf(row.Id) > bare.Parts().Keys.BindingsOf(row.Id)) keys.push_back(row.Id);
  }
  EXPECT_GT(keys.size(), 60U);
  for (Key key : keys) {
    SCOPED_TRACE(desk.Parts().Keys.ButtonOf(key).objectName().toStdString());
    desk.Keys({Key::ClearAuxiliary});
    window.Find<QWidget>("Picture4").hide();
    desk.Enter("1");
    desk.Keys({"2.3"});
    const QStringList before = state();
    desk.Keys({key});
    EXPECT_NE(state(), before);
    if (desk.Shell.Tools.IsShown(Tool::ReportViewer)) desk.Drive(Tool::ReportViewer).Close();
    desk.Settle();

    window.Activate();
    desk.Shell.Help.BeginWhatsThisMode();
    const QStringList beforeHelp = state();
    desk.Keys({key});
    EXPECT_TRUE(desk.ManualHasTopic(desk.Shell.Help.LastTopic())) << desk.Shell.Help.LastTopic();
    EXPECT_EQ(state(), beforeHelp);
  }
}

}  // namespace
}  // namespace velquo::scientific
