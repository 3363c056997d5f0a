/*
 * Checks the calculator's main window as a whole: its two layouts, its size and position, the
 * status bar, the memories list, the strip, and what it takes over from other windows. The tests
 * act through a driver or the window's own functions, then settle the desk before they measure,
 * because sizes and positions are compared in pixels. Calcmode(0) is the narrow layout and
 * Calcmode(1) the scientific one; a new desk starts in the latter. Since a change of layout starts
 * the calculator afresh, drivers and widget references are taken after it.
 */
#include <QApplication>
#include <QListWidget>
#include <QScreen>
#include <QTest>

#include <gmock/gmock.h>

#include "calculator/ui/topics.h"
#include "support/calculator/calculator_desk.h"

namespace velquo::calculator {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

QWidget* ShownStrip() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // The strip is a window of its own, not a child of the calculator. The visibility is tested
    // too, because a hidden one may still be among the top-level widgets.
    if (window->objectName() == "Form5" && window->isVisible()) return window;
  }
  return nullptr;
}

void RegisterPlainWindow(Shell& shell, Tool tool) {
  // Puts a bare window in the tool's place, so that a test can see whether it was opened. The
  // factory keeps a reference to the shell, which must outlive it.
  shell.Tools.Register(tool, [&shell] {
    return std::make_unique<ToolWindow>(shell, WindowDesign{.Size = {900, 900}});
  });
}

TEST(CalculatorWindow, NoTextIsClippedInAnyLanguage) {
  for (const Language language : kLanguages) {
    CalculatorDesk desk({}, language);
    for (int tab = 0; tab < 5; ++tab) {
      desk.Window().Click(ElementName("Text3", tab));
      EXPECT_THAT(desk.Window().ClippedTexts(), IsEmpty());
    }
    desk.Window().Choose("Calcmode(0)");
    EXPECT_THAT(desk.Window().ClippedTexts(), IsEmpty());
    const auto& menuBar = *desk.Window().Window().findChild<QMenuBar*>();
    // The menu bar must have room for all its titles side by side in the narrow layout as well.
    EXPECT_LE(menuBar.sizeHint().width(), menuBar.width());
  }
}

TEST(CalculatorWindow, OnlyAnotherLayoutStartsAfresh) {
  CalculatorDesk desk;
  RegisterPlainWindow(desk.Shell, Tool::Geometry);
  desk.Keys({"5"});
  desk.Window().Choose("geozern1");
  // The scientific layout is already in use, so choosing it again must keep the history. The other
  // layout empties the history and closes the geometry window too.
  desk.Window().Choose("Calcmode(1)");
  EXPECT_THAT(desk.History(), ElementsAre("Historial", "5"));

  desk.Window().Choose("Calcmode(0)");
  WindowDriver window = desk.Window();
  EXPECT_THAT(desk.History(), ElementsAre("Historial"));
  EXPECT_FALSE(desk.Shell.Settings.ScientificMode);
  EXPECT_FALSE(desk.Shell.Tools.IsShown(Tool::Geometry));
  EXPECT_EQ(window.Window().width(), ToPixels(3060));
  EXPECT_EQ(window.Text("locualo"), "?");
  EXPECT_TRUE(window.IsChecked("Calcmode(0)"));
  EXPECT_FALSE(window.IsEnabled("Command50"));
  for (const char* name : {"archivo", "variosF", "Text3(0)", "Command62", "Panels(1)", "Panels(7)"}) {
    EXPECT_FALSE(window.IsVisible(name)) << name;
  }
}

// Maximised, the narrow layout grows as much as the wide one would, and its keys keep their shape.
TEST(CalculatorWindow, BothLayoutsStretchAlike) {
  CalculatorDesk desk;
  desk.Window().Choose("Calcmode(0)");
  QWidget& window = desk.Window().Window();
  const QWidget& key = desk.Window().Find("Command19");
  const QSize designKey = key.size();
  const int designHeight = window.height();
  window.showMaximized();
  desk.Settle();
  // The width is measured against the wide layout's 8490, although the window is in the narrow
  // one. Measured against its own 3060, the factor would be about 2.8 times as large and the keys
  // would be pulled out of shape. The height follows the window's own.
  const double stretch = 1.0 * window.width() / ToPixels(8490);
  EXPECT_NEAR(key.width(), designKey.width() * stretch, 2);
  EXPECT_NEAR(key.height(), designKey.height() * window.height() / designHeight, 2);
}

// While the memories list is open, every key, the display and its lines stay in sight: the window grows by a column
// that holds the list whole, in both layouts, maximised too, and goes back to its width when the list closes.
TEST(CalculatorWindow, TheMemoriesListHidesNothing) {
  for (const bool isScientific : {false, true}) {
    for (const bool isMaximised : {false, true}) {
      SCOPED_TRACE(testing::Message() << "scientific " << isScientific << " maximised " << isMaximised);
      CalculatorDesk desk;
      if (!isScientific) desk.Window().Choose("Calcmode(0)");
      QWidget& window = desk.Window().Window();
      if (isMaximised) window.showMaximized();
      desk.Settle();
      const QSize closedSize = window.size();
      desk.Keys({Key::Memories});
      desk.Settle();
      const auto& list = desk.Window().Find<QListWidget>("Memo");
      ASSERT_TRUE(list.isVisible());
      const QRect shown(list.mapTo(&window, QPoint()), list.size());
      EXPECT_TRUE(window.rect().contains(shown));
      // Item 19 is the last of the twenty memories; when it lies inside the viewport, the list
      // needs no scrolling.
      EXPECT_TRUE(list.viewport()->rect().contains(list.visualItemRect(list.item(19))));
      int widgets = 0;
      for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // The list, its parts and the widgets that contain it share its area by nature and would
        // count as covered.
        const bool isPartOfList = widget == &list || list.isAncestorOf(widget) || widget->isAncestorOf(&list);
        if (isPartOfList || !widget->isVisible()) continue;
        ++widgets;
        const QRect place(widget->mapTo(&window, QPoint()), widget->size());
        EXPECT_FALSE(place.intersects(shown)) << widget->objectName().toStdString();
      }
      // Guards the loop above: if few widgets were visible, it would pass without having compared
      // much.
      EXPECT_GT(widgets, isScientific ? 150 : 60);

      desk.Keys({Key::Memories});
      desk.Settle();
      EXPECT_EQ(window.size(), closedSize);
    }
  }
}

// Near the screen's right edge the window moves left to hold the list, and comes back exactly when it closes, also
// when its frame reached a little past the edge.
TEST(CalculatorWindow, TheMemoriesListLeavesTheWindowWhereItWas) {
  CalculatorDesk desk;
  desk.Window().Choose("Calcmode(0)");
  QWidget& window = desk.Window().Window();
  const QRect room = window.screen()->availableGeometry();
  for (const int gap : {-4, 0, 3, 40}) {
    SCOPED_TRACE(gap);
    // The right edge of a QRect is left + width - 1, hence the + 1: gap 0 puts the frame's last
    // pixel on the screen's last one, and gap -4 puts it four pixels past it.
    window.move(room.right() - window.frameGeometry().width() + 1 - gap, room.top() + 20);
    desk.Settle();
    const QPoint before = window.pos();
    desk.Keys({Key::Memories});
    desk.Settle();
    EXPECT_LT(window.x(), before.x());
    EXPECT_LE(window.frameGeometry().right(), room.right());
    desk.Keys({Key::Memories});
    desk.Settle();
    EXPECT_EQ(window.pos(), before);
  }
}

// On a scaled screen the window's own coordinates may not name the pixel where it stood: the desktop puts it back
// there, unless the user has moved it while the list was open.
TEST(CalculatorWindow, TheMemoriesListPutsTheWindowBackOnItsScreenPixel) {
  CalculatorDesk desk;
  desk.Window().Choose("Calcmode(0)");
  QWidget& window = desk.Window().Window();
  const QRect room = window.screen()->availableGeometry();
  desk.System.WindowPlace = QPoint(1777, 401);
  window.move(room.right() - window.frameGeometry().width() + 5, room.top() + 20);
  desk.Settle();
  const QPoint before = window.pos();
  desk.Keys({Key::Memories});
  desk.Settle();
  const QPoint shifted = window.pos();
  desk.Keys({Key::Memories});
  desk.Settle();
  EXPECT_THAT(desk.System.Placements, ElementsAre(QPoint(1777, 401)));
  EXPECT_EQ(window.pos(), shifted);

  window.move(before);
  desk.Keys({Key::Memories});
  desk.Settle();
  // A move by the user while the list is open cancels the return to the noted pixel. The window
  // then goes back by the distance it was shifted: shifted from 1000 to 800 and dragged to 790, it
  // ends at 990. No second placement is recorded.
  window.move(window.pos() - QPoint(10, 0));
  desk.Settle();
  const QPoint moved = window.pos();
  desk.Keys({Key::Memories});
  desk.Settle();
  EXPECT_EQ(desk.System.Placements.size(), 1);
  EXPECT_EQ(window.pos(), moved + (before - shifted));
}

TEST(CalculatorWindow, ActivationTakesUpWhatOtherWindowsChanged) {
  CalculatorDesk desk({}, Language::Spanish, ',');
  EXPECT_EQ(desk.Window().Text("Panels(6)"), "1 euro = 166,386 pts");
  desk.Parts().Displays.SetIndicator(Indicator::AngleUnit, "rad");
  desk.Shell.Session.AngleUnitFactor = kRadianFactor;
  desk.Open(Tool::ControlCentre);
  desk.Shell.Settings.CurrencyName2 = "yen";
  desk.Shell.Session.AlarmArmedState = AlarmState::AlarmArmed;

  // Opening the calculator again activates it. Currency name and alarm are read anew, while the
  // angle unit goes back to degrees in both the indicator and the session, which must agree.
  WindowDriver window = desk.Open(Tool::Calculator);
  EXPECT_EQ(window.Text("angulo"), "deg");
  EXPECT_EQ(desk.Shell.Session.AngleUnitFactor, kDegreeFactor);
  EXPECT_EQ(window.Text("Command33"), "yen");
  EXPECT_EQ(window.Find("Command33").toolTip(), "Conversión a yen.  {Q}");
  EXPECT_TRUE(window.IsVisible("Panels(8)"));
}

// The key keeps its point on its face, but it, the point and the comma all type the user's separator, and nothing
// that the window writes mixes the two.
TEST(CalculatorWindow, TheSeparatorKeyTypesTheUsersSeparator) {
  CalculatorDesk desk({}, Language::French, ',');
  EXPECT_EQ(desk.Window().Text("Command11"), ".");
  // The sum is 1,5 + ,25 = 1,75. The last comma is a second separator in the same number and has
  // no effect.
  desk.Keys({"1", Key::Separator, "5+.25,\r"});
  EXPECT_EQ(desk.Display(), "1,75");
  // With two decimals the display shortens 123456 to 1,23E+5, but the result line keeps all its
  // digits.
  desk.Keys({"2", Key::SetDecimals, "123456*1\r"});
  EXPECT_EQ(desk.Display(), "1,23E+5");
  EXPECT_EQ(desk.Result(), "123456");
  desk.Keys({"0.5", Key::ChangeSign});
  EXPECT_EQ(desk.Display(), "-0,5");
  // The point is plain text to this filter, not a pattern, so a single line containing one would
  // fail the check.
  EXPECT_THAT(desk.History().filter("."), testing::IsEmpty());
}

TEST(CalculatorWindow, TheStatusBarStretchesWithTheWindow) {
  CalculatorDesk desk;
  QWidget& window = desk.Window().Window();
  desk.Settle();
  const char* const fixedPanels[] = {"Panels(1)", "Panels(3)", "Panels(5)"};
  std::vector<int> designWidths;
  for (const char* name : fixedPanels) designWidths.push_back(desk.Window().Find(name).width());
  const int designWidth = window.width();
  window.showMaximized();
  desk.Settle();
  const double stretch = 1.0 * window.width() / designWidth;
  // If maximising hardly widened the window, panels that did not stretch at all could pass within
  // the two pixels allowed below.
  ASSERT_GT(stretch, 1.1);
  for (int index = 0; index < 3; ++index) {
    EXPECT_NEAR(desk.Window().Find(fixedPanels[index]).width(), designWidths[index] * stretch, 2) << index;
  }
  window.showNormal();
  desk.Settle();
  EXPECT_EQ(desk.Window().Find(fixedPanels[0]).width(), designWidths[0]);
}

// Whatever the layout and the window state, the status bar runs along the whole bottom edge and below every key.
TEST(CalculatorWindow, TheStatusBarSpansTheWindow) {
  for (const bool isScientific : {false, true}) {
    CalculatorDesk desk;
    if (!isScientific) desk.Window().Choose("Calcmode(0)");
    QWidget& window = desk.Window().Window();
    // The second normal state comes after the maximised one, to show that the bar also finds its
    // way back.
    for (const bool isMaximised : {false, true, false}) {
      if (isMaximised) window.showMaximized();
      if (!isMaximised) window.showNormal();
      desk.Settle();
      const QWidget& bar = desk.Window().Find("StatusBar1");
      const QWidget& client = *bar.parentWidget();
      const auto where = [&] {
        return testing::Message() << "scientific " << isScientific << " maximised " << isMaximised;
      };
      EXPECT_EQ(bar.x(), 0) << where();
      EXPECT_NEAR(bar.geometry().right(), client.width() - 1, 1) << where();
      EXPECT_NEAR(bar.geometry().bottom(), client.height() - 1, 1) << where();
      const QRect barPlace(bar.mapTo(&window, QPoint()), bar.size());
      for (const Button* key : window.findChildren<Button*>()) {
        // Keys on panels that are not showing are left out, since their places say nothing about
        // what the user sees.
        if (!key->isVisibleTo(&window)) continue;
        const QRect place(key->mapTo(&window, QPoint()), key->size());
        EXPECT_FALSE(place.intersects(barPlace)) << key->objectName().toStdString() << ' ' << where();
      }
    }
  }
}

TEST(CalculatorWindow, AnIndicatorIsRedWhileItsKeyIsHeld) {
  CalculatorDesk desk;
  desk.Keys({"4"});
  const auto& box = desk.Window().Find<DisplayField>("dcm");
  QWidget& key = desk.Window().Find("Command61");
  // Press and release are sent apart, because the highlight exists only between them. An invalid
  // colour means that there is none.
  QTest::mousePress(&key, Qt::LeftButton);
  EXPECT_EQ(box.Highlight(), Qt::red);
  QTest::mouseRelease(&key, Qt::LeftButton);
  EXPECT_FALSE(box.Highlight().isValid());
  EXPECT_EQ(box.text(), "4");
}

TEST(CalculatorWindow, TheStripFollowsTheDisplayWheneverItShows) {
  CalculatorDesk desk;
  desk.Keys({Key::Strip, "1+2\r"});
  ASSERT_TRUE(ShownStrip());
  WindowDriver strip = desk.Drive(*ShownStrip());
  EXPECT_EQ(strip.Text("result"), "3");
  // The strip sits directly on top of the calculator: its bottom edge is the calculator's upper
  // one.
  EXPECT_EQ(strip.Window().y() + strip.Window().height(), desk.Window().Window().y());
  desk.Window().Click("chameleonButton1", Qt::RightButton);
  desk.Keys({Key::Strip});
  EXPECT_FALSE(ShownStrip());

  // With this setting on, opening the calculator brings up the strip without its key. The driver
  // taken earlier still reads it, so hiding did not do away with its window.
  desk.Shell.Settings.LargeDisplayEnabled = true;
  desk.Open(Tool::Calculator).Type("42");
  EXPECT_EQ(strip.Text("numero"), "42");

  desk.Window().Window().showMaximized();
  // A maximised calculator shows no strip even when the key is pressed; it appears once the window
  // is back to normal.
  desk.Keys({Key::Strip});
  EXPECT_FALSE(ShownStrip());
  desk.Window().Window().showNormal();
  EXPECT_TRUE(ShownStrip());

  desk.Window().Choose("Calcmode(0)");
  EXPECT_EQ(desk.Drive(*ShownStrip()).Find("numero").font().family(), FamilyName(Typeface::Lcd));
  desk.Window().Close();
  EXPECT_FALSE(ShownStrip());
}

TEST(CalculatorWindow, TheConverterKeyNeedsANumber) {
  CalculatorDesk desk;
  RegisterPlainWindow(desk.Shell, Tool::UnitConverter);
  desk.Keys({"2e", Key::Converter});
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::InvalidEntry));
  EXPECT_FALSE(desk.Shell.Tools.IsShown(Tool::UnitConverter));
  // 1e400 is well formed but beyond the range of a double, so it gets another message than the
  // unfinished "2e". Neither opens the converter.
  desk.Keys({"1e400", Key::Converter});
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::OutOfRange));
  EXPECT_FALSE(desk.Shell.Tools.IsShown(Tool::UnitConverter));

  desk.Keys({"25", Key::Converter});
  EXPECT_TRUE(desk.Shell.Tools.IsShown(Tool::UnitConverter));
  EXPECT_EQ(desk.History().last(), "Conversor de Unidades >>>");
  // These links are how another window reads the display and sets it to zero.
  EXPECT_EQ(desk.Shell.Links.CalculatorDisplayText(), "25");
  desk.Shell.Links.ZeroCalculatorDisplay();
  EXPECT_EQ(desk.Display(), "0");
}

TEST(CalculatorWindow, WhatsThisExplainsOneCommand) {
  CalculatorDesk desk;
  RegisterPlainWindow(desk.Shell, Tool::Calendar);
  WindowDriver window = desk.Window();
  window.Choose("locualo");
  window.Choose("calen1");
  EXPECT_EQ(desk.Shell.Help.LastTopic(), 1092);
  EXPECT_FALSE(desk.Shell.Tools.IsShown(Tool::Calendar));
  // The mode ended with the explanation, so the same command now opens its window.
  window.Choose("calen1");
  EXPECT_TRUE(desk.Shell.Tools.IsShown(Tool::Calendar));

  window.Choose("locualo");
  // A tab is explained and opened as well, and it does not use up the mode: the next command is
  // still explained, without choosing locualo again.
  window.Click("Text3(4)");
  EXPECT_EQ(desk.Shell.Help.LastTopic(), Topic::kHistory);
  EXPECT_TRUE(window.IsVisible("Combo1"));
  window.Choose("PostalCodes");
  EXPECT_EQ(desk.Shell.Help.LastTopic(), 1132);
}

TEST(CalculatorWindow, TheManualHasItsTopics) {
  const Desk desk;
  std::vector<int> topics = {1052, 1087, 1088, 1089, 1090, 1091, 1092, 1093, 1094, 1095,
                             1096, 1097, 1103, 1106, 1116, 1121, 1130, 1131, 1132, 1134};
  // The range includes both ends, so a topic number between them is checked without being listed
  // above.
  for (int topic = Topic::kEntry; topic <= Topic::kReserved; ++topic) topics.push_back(topic);
  for (const int topic : topics) EXPECT_TRUE(desk.ManualHasTopic(topic)) << topic;
}

TEST(CalculatorWindow, ChosenColoursArePaintedAndKept) {
  CalculatorDesk desk;
  WindowDriver window = desk.Window();
  const auto colourOf = [&](const char* name, QPalette::ColorRole role) {
    return window.Find(name).palette().color(role);
  };
  desk.Dialogs.NextColour = QColor(10, 20, 30);
  window.Choose("colordef1");
  desk.Dialogs.NextColour = QColor(0, 255, 0);
  window.Choose("colorfu1def1");
  window.Choose("colorfondef1");
  // Red is the lowest byte: 10 + 20 × 256 + 30 × 65536 = 1971210.
  EXPECT_EQ(desk.Shell.Settings.DisplayBackColor, 1971210);
  EXPECT_EQ(desk.Shell.Settings.WindowBackColor, Settings().WindowBackColor);
  // The display colours must also reach the lists and boxes of panels that are not in front.
  for (const char* name : {"numero", "ivas", "Combo1", "List3(1)", "Memo", "Constantes", "Text4", "txtRGB"}) {
    EXPECT_EQ(colourOf(name, QPalette::Base), QColor(10, 20, 30)) << name;
    EXPECT_EQ(colourOf(name, QPalette::Text), QColor(0, 255, 0)) << name;
  }

  // Back to the predefined colours: the first tab has the same face as the display's background,
  // and the second has one of its own.
  window.Choose("colorpred1");
  EXPECT_EQ(colourOf("numero", QPalette::Base), QColor(148, 178, 239));
  EXPECT_EQ(window.Find<Button>("Text3(0)").Colours().Face, QColor(148, 178, 239));
  EXPECT_EQ(window.Find<Button>("Text3(1)").Colours().Face, QColor(192, 192, 255));
}

}  // namespace
}  // namespace velquo::calculator
