/*
 * Drives the lottery window as a user would, through its menus, tiles, lists and keys, on a
 * simulated desk that records message boxes, printing and help topics. The fixture opens the
 * window on the sample draws and catches the series sent to the plotter; its helpers mark numbers,
 * fill the list and interrupt an analysis. Answers to boxes and file dialogs have to be set up
 * before the action that raises them, since that action does not return until they are dealt with.
 * Expected figures follow from bets of consecutive numbers and from the sample draws.
 */
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gmock/gmock.h>

#include "lottery/sample_draws.h"
#include "lottery/ui/look.h"
#include "lottery/ui/register.h"
#include "platform/core/files.h"
#include "platform/ui/label.h"
#include "platform/ui/placement.h"
#include "support/desk/desk.h"

namespace velquo::lottery {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char kDraws[] = "MSFlexGrid1(0)";
constexpr char kBets[] = "MSFlexGrid1(1)";
constexpr char kCounts[] = "MSFlexGrid1(2)";

// The draws go in first, because the window does not open without a readable database.
WindowDriver OpenLottery(Desk& desk, const QByteArray& draws = kSampleDraws) {
  InstallDraws(desk.Shell.Session.AppFolder, draws);
  RegisterLottery(desk.Shell);
  return desk.Open(Tool::Lottery);
}

// The order of the members matters: window is opened from desk, and chart is declared first so
// that it outlives the desk whose link writes to it. The link is set in the constructor body, when
// the window is already open.
class Lottery : public testing::Test {
 protected:
  Lottery() {
    desk.Shell.Links.ShowSeriesInPlotter = [this](const PlotSeries& series) { chart = series; };
  }

  static QString Tile(int number) { return ElementName("Label10", number - 1); }

  void Mark(int first, int last) {
    for (int number = first; number <= last; ++number) window.Click(Tile(number));
  }

  // Reads the marks from the fill colour of the tiles, so it checks what the board shows; the
  // result is in ascending order.
  std::vector<int> Marked() const {
    std::vector<int> marked;
    for (int number = 1; number <= 49; ++number) {
      if (window.Find<Label>(Tile(number)).CurrentSurface().Fill == kBoardChosenColor) marked.push_back(number);
    }
    return marked;
  }

  // Bet k has the numbers k to k + 5.
  void SelectBets(int count) {
    window.Choose("manualoto");
    // Bets that follow each other share five numbers, so the board has to be empty before Mark for
    // a bet to hold just its own six.
    for (int bet = 1; bet <= count; ++bet) {
      window.Click("Command1(1)");
      Mark(bet, bet + 5);
      window.Click("Command9");
    }
  }

  void ChooseWithFile(const QString& entry, const QString& file) {
    desk.Dialogs.NextFile = desk.DataFile(file);
    window.Choose(entry);
  }

  // `act` runs when the analysis first lets events through.
  void AnalyseInterrupted(const QString& entry, std::function<void()> act) {
    window.ClickCell(kBets, 0);
    // Clicking the bet opened its menu; that is closed while the bet stays chosen.
    QApplication::activePopupWidget()->close();
    desk.Settle();
    // The timer is started after events have settled, or it would fire too early. It is then due
    // at once, but can run only when the analysis, inside trigger(), handles events.
    QTimer::singleShot(0, std::move(act));
    window.Find<QAction>(entry).trigger();
    desk.Settle();
  }

  QString Report() { return desk.Drive(Tool::ReportViewer).Text("Text3"); }
  bool HasReport() const { return desk.Shell.Tools.IsShown(Tool::ReportViewer); }

  PlotSeries chart;
  Desk desk;
  WindowDriver window = OpenLottery(desk);
};

TEST_F(Lottery, MakesRandomBetsThatCannotBeEditedByHand) {
  EXPECT_FALSE(window.IsEnabled("Command6"));
  window.Choose("pref1(5)");
  window.Click("Command1(6)");
  const std::vector<int> bet = Marked();
  EXPECT_THAT(bet, testing::AllOf(SizeIs(11), Each(testing::Truly([](int number) { return number % 2 == 1; }))));
  window.Click(Tile(1));
  EXPECT_EQ(Marked(), bet);
  EXPECT_EQ(window.Text("Label12"), "0.003304 %");
  EXPECT_TRUE(window.IsEnabled("Command6"));

  // The bet was never added to the list, yet it counts as made; lotoest0 then sets these counts
  // back to nothing.
  window.Choose("lotoestmostrar1");
  EXPECT_EQ(chart.Points[bet[0] - 1].y(), 1);
  EXPECT_TRUE(chart.AsBars);
  window.Choose("lotoest0");
  window.Choose("lotoestmostrar1");
  EXPECT_EQ(desk.LastBoxText(), "¡ Aún no se han realizado Apuestas !");
}

TEST_F(Lottery, TakesManualBetsOfFiveToElevenNumbers) {
  window.Press(Qt::Key_M, Qt::ControlModifier);
  Mark(1, 4);
  window.Click("Command9");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::BetTooShort));
  Mark(5, 12);
  EXPECT_EQ(window.Text("Label12"), "");
  window.Click("Command9");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::BetTooLong));

  // From tile 1 the arrow key leads to 2, and the space bar takes its mark away. That leaves 1 and
  // 3 to 12, eleven numbers. They start in column 2 of the list, so column 9 holds the eighth,
  // which is 9; had 2 stayed in place of 12, it would hold 8.
  window.Find(Tile(1)).setFocus();
  window.Press(Qt::Key_Right);
  window.Press(Qt::Key_Space);
  window.Click("Command9");
  window.Choose("mostrarloto");
  EXPECT_EQ(window.Cell(kBets, 0, 1), "12/10/2023");
  EXPECT_EQ(window.Cell(kBets, 0, 9), "9");
  EXPECT_EQ(window.Find<QTableView>(kBets).horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(Lottery, StoresFavouritesOnlyWhenTwelveAreConfirmed) {
  window.Choose("pref1(2)");
  window.Press(Qt::Key_U, Qt::ControlModifier);
  EXPECT_THAT(desk.Boxes, IsEmpty());
  Mark(1, 11);
  window.Click("Command9");
  EXPECT_EQ(desk.LastBoxText(), "Debe seleccionar al menos 12 números.");
  Mark(12, 12);
  window.Click("Command9");
  EXPECT_EQ(std::ranges::count(desk.Shell.Settings.FavouriteNumberSets[1], true), 12);
  // Eleven numbers drawn from the twelve favourites; none may exceed 12.
  window.Click("Command1(6)");
  EXPECT_THAT(Marked(), Each(testing::Le(12)));

  window.Choose("pref1(2)");
  EXPECT_THAT(Marked(), SizeIs(12));
  // Leaves the marking without confirming it: the stored set stays as it was, and the board
  // returns to pref1(0) with all its numbers.
  window.Click("Command1(1)");
  window.Click("command11");
  EXPECT_TRUE(desk.Shell.Settings.FavouriteNumberSets[1][0]);
  EXPECT_TRUE(window.IsChecked("pref1(0)"));
  EXPECT_TRUE(window.IsEnabled(Tile(49)));
}

TEST_F(Lottery, KeepsBettingOnFavouritesThatTheSettingsHaveLost) {
  window.Choose("pref1(1)");
  Mark(1, 12);
  window.Click("Command9");
  // The settings are emptied while the favourites are in use; the next bet must still find six
  // numbers.
  desk.Shell.Settings.FavouriteNumberSets = {};
  window.Click("Command1(1)");
  EXPECT_THAT(Marked(), SizeIs(6));
}

TEST_F(Lottery, FillsTheListAutomaticallyAndEmptiesItAtThe501stBet) {
  SelectBets(2);
  // With 2 of 500 places taken, 498 are left. One more is refused as a whole and the mode stays as
  // it was, while exactly 498 fill the list.
  desk.AnswerBoxWith("499");
  window.Choose("modoauto");
  EXPECT_TRUE(
      desk.Boxes[0].Text.endsWith("\n   2 Seleccionadas en este momento.\n   498 Disponibles en este momento."));
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::InvalidBetCount));
  EXPECT_TRUE(window.IsChecked("azarloto"));

  desk.AnswerBoxWith("498");
  window.Choose("modoauto");
  EXPECT_TRUE(desk.LastBoxText().contains("límite de las 500"));
  EXPECT_EQ(window.Text("Label8"), "500");
  // The 501st bet empties both the list and the board.
  window.Click("Command9");
  EXPECT_EQ(window.Text("Label8"), "0");
  EXPECT_THAT(Marked(), IsEmpty());
}

TEST_F(Lottery, ReducesAndReplacesTheListOnlyWithTheUsersConsent) {
  SelectBets(1);
  window.Choose("lotoReduc5(0)");
  Mark(11, 17);
  window.Click("Command9");
  EXPECT_EQ(desk.LastBoxText(), "Debe seleccionar 8 Números.");
  Mark(48, 48);
  desk.Shell.Settings.MessageAutoCloseDelay = 1;
  // The box is left open while a minute passes on the desk's clock, with automatic closing
  // switched on. It still has to be there for the click, which declines, so the list keeps its one
  // bet.
  desk.HandleBox([this](WindowDriver& box) {
    desk.System.Advance(std::chrono::minutes(1));
    QTest::qWait(250);
    box.Click("But1(1)");
  });
  window.Click("Command9");
  EXPECT_EQ(window.Text("Label8"), "1");
  EXPECT_EQ(window.Text("Command9"), "Seleccionar");

  window.Choose("lotoReduc5(0)");
  Mark(11, 18);
  window.Click("Command9");
  window.Choose("mostrarloto");
  // The four bets that a system of eight numbers takes; the bet 1 to 6 that was there before is
  // gone.
  EXPECT_THAT(window.Rows(kBets, 2), ElementsAre("12", "11", "11", "11"));
  EXPECT_THAT(window.Rows(kBets, 4), ElementsAre("14", "14", "14", "13"));
}

TEST_F(Lottery, RemovesBetsAndRefreshesTheirCounts) {
  SelectBets(5);
  window.Choose("mostrarloto");
  window.DoubleClickCell(kBets, 0);
  EXPECT_THAT(window.Rows(kBets, 2).first(5), ElementsAre("2", "3", "4", "5", ""));
  // With bet 1 gone, no bet holds the number 1. The other four hold 24 numbers in all, and 2
  // occurs once: 1 / 24 is 4.17 %.
  EXPECT_EQ(window.Cell(kCounts, 0, 0), "0");
  EXPECT_EQ(window.Cell(kCounts, 1, 1), "4.17");
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  window.Choose("ordenaloto(2)");
  // Sorted by frequency, a number that all four bets share, such as 5, comes first.
  EXPECT_EQ(window.Cell(kCounts, 0, 0), "4");

  // Row 5 lies below the bets, so no menu opens. Three steps up extend the choice to rows 2 to 5,
  // of which only rows 2 and 3 hold bets, 4 and 5; those are removed.
  window.ClickCell(kBets, 5);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  for (int i = 0; i < 3; ++i) window.Press(Qt::Key_Up, Qt::ShiftModifier);
  window.Choose("borraapuessel");
  EXPECT_THAT(window.Rows(kBets, 2).first(3), ElementsAre("2", "3", ""));

  window.ClickCell(kBets, 1);
  window.Choose("lotorecup");
  EXPECT_THAT(Marked(), ElementsAre(3, 4, 5, 6, 7, 8));
  EXPECT_FALSE(window.IsVisible(kBets));
}

TEST_F(Lottery, TheBetMenuPassesOnTheSecondHalfOfADoubleClick) {
  SelectBets(2);
  window.Choose("mostrarloto");
  auto& grid = window.Find<QTableView>(kBets);
  const QPointF place = grid.viewport()->mapToGlobal(grid.visualRect(grid.model()->index(0, 0)).center());
  const auto send = [place](QWidget* target, QEvent::Type type, int time) {
    QMouseEvent mouse(type, target->mapFromGlobal(place), place, Qt::LeftButton, Qt::LeftButton, {});
    mouse.setTimestamp(time);
    QApplication::sendEvent(target, &mouse);
  };
  // The first click opens the menu over the grid, so the second press, 150 ms after the first,
  // reaches the menu and not the list. The menu has to treat it as the rest of a double click and
  // remove the bet.
  send(grid.viewport(), QEvent::MouseButtonPress, 1000);
  send(grid.viewport(), QEvent::MouseButtonRelease, 1050);
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
  send(QApplication::activePopupWidget(), QEvent::MouseButtonPress, 1150);
  EXPECT_EQ(window.Text("Label8"), "1");
  // The same press may also arrive at the grid as a double click; it must not remove a second bet.
  send(grid.viewport(), QEvent::MouseButtonDblClick, 1150);
  send(grid.viewport(), QEvent::MouseButtonRelease, 1200);
  EXPECT_EQ(window.Text("Label8"), "1");
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(Lottery, OpensOnlyWholeFilesAndCountsTheirBetsAsMade) {
  SelectBets(2);
  ChooseWithFile("guardarloto", "two.LOT");
  // Takes the bet on the board once more, so the list has three bets where the file has two.
  window.Click("Command9");
  const QByteArray two = ReadWholeFile(desk.DataFile("two.LOT"), 9999);
  // The damage below is done by replacing these pieces; if one were absent, the file would stay
  // sound.
  ASSERT_TRUE(two.contains("\r\n7,1\r\n") && two.contains("\"\r\n1,1\r\n"));
  const QByteArray kDamaged[] = {two.first(200), QByteArray(two).replace("\r\n7,1\r\n", "\r\n7,-5\r\n"),
                                 QByteArray(two).replace("\"\r\n1,1\r\n", "\",\"12\"\r\n1,1\r\n")};
  window.Choose("lotoestmostrar1");
  const PlotSeries allBets = chart;
  ASSERT_EQ(allBets.Points.size(), 49);
  for (const QByteArray& damaged : kDamaged) {
    WriteFileAtomically(desk.DataFile("damaged.lot"), damaged);
    ChooseWithFile("abrirloto", "damaged.lot");
    EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::DataFileDamaged));
    EXPECT_EQ(window.Text("Label8"), "3");
  }
  window.Choose("lotoestmostrar1");
  EXPECT_EQ(chart.Points, allBets.Points);

  // Opening replaces the list, so after two openings the number 2 is still in just two of its
  // bets. The bets made are counted apart from the list and go on growing.
  ChooseWithFile("abrirloto", "two.LOT");
  ChooseWithFile("abrirloto", "two.LOT");
  window.Choose("lotoestmostrar2");
  EXPECT_EQ(chart.Points[1].y(), 2);
  window.Choose("lotoestmostrar1");
  EXPECT_EQ(chart.Points[1].y(), 4);
  // The list is now the same as its file, so closing has nothing to ask.
  desk.Boxes.clear();
  window.Close();
  EXPECT_THAT(desk.Boxes, IsEmpty());

  // Nothing of the bets outlives the window.
  window = desk.Open(Tool::Lottery);
  EXPECT_EQ(window.Text("Label8"), "0");
  EXPECT_TRUE(window.IsChecked("azarloto"));
  window.Choose("lotoestmostrar1");
  EXPECT_EQ(desk.LastBoxText(), "¡ Aún no se han realizado Apuestas !");
}

TEST_F(Lottery, AsksAgainOnClosingUntilTheBetsAreSaved) {
  SelectBets(1);
  const auto saveAs = [this](const QString& file) {
    desk.HandleBox([this, file](WindowDriver& box) {
      desk.Dialogs.NextFile = desk.DataFile(file);
      box.Click("But1(0)");
    });
  };
  desk.AnswerBox(0);  // The file dialog is cancelled.
  // Each failed save brings an error box and then the question again. With the cancelled dialog
  // and the final save that makes 1 + 2 + 2 + 1 = 6 boxes, so the last error is at index 4 and the
  // last question at 5.
  for (const char* failing : {"a.txt", "missing/a.lot"}) {
    saveAs(failing);
    desk.AnswerBox(0);
  }
  saveAs("a.lot");
  window.Close();
  ASSERT_THAT(desk.Boxes, SizeIs(6));
  EXPECT_EQ(desk.Boxes[4].Text, desk.ErrorText(ErrorCode::SaveFailed));
  EXPECT_EQ(desk.Boxes[5].Text, "Tiene 1 Apuestas Seleccionadas.\n¿ Desea Guardarlas antes de salir ?");
  EXPECT_TRUE(QFile::exists(desk.DataFile("a.lot")));
  EXPECT_FALSE(window.IsOpen());
}

TEST_F(Lottery, ReportsWhatKeepsItFromPrinting) {
  window.Choose("imprimeloto");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::NoBetsSelected));
  SelectBets(1);
  desk.Printer.Outcome = PrintOutcome::Failed;
  window.Choose("imprimeloto");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::PrintFailed));
  // The user's own cancelling is no error: the two boxes from before remain the only ones.
  desk.Printer.Outcome = PrintOutcome::Cancelled;
  window.Choose("imprimeloto");
  EXPECT_THAT(desk.Boxes, SizeIs(2));
}

TEST_F(Lottery, ShowsTheDrawsBesideTheCountsOfTheChosenGame) {
  SelectBets(1);
  window.Choose("mostrarloto");
  window.Choose("lotoestmostrar41(0)");
  window.Choose("tipoloto(0)");
  EXPECT_FALSE(HasReport());
  EXPECT_FALSE(window.IsEnabled("borrarloto"));
  EXPECT_EQ(window.Window().windowTitle(), " Velquo Orbena  -  Sorteva  -  Lotería Primitiva");
  // The two draws of this game hold 14 numbers with their complementaries. The number 5 is drawn
  // once and is once the complementary: 2 / 14 is 14.29 %.
  EXPECT_EQ(window.Cell(kCounts, 4, 1), "14.29");
  // The list of draws still holds all five, so its first row belongs to another game than the
  // chosen one.
  window.ClickCell(kDraws, 0);
  EXPECT_EQ(window.Text("Label9(0)"),
            "DataBase 04/01/2010  -  14/01/2010  5  Sorteos\nBonoloto. Sorteo del lun 04/01/2010");

  window.Choose("tipoloto(2)");
  EXPECT_THAT(desk.Boxes, SizeIs(1));
  EXPECT_THAT(window.Rows(kCounts, 1), Each("0.00"));
}

// A list shows its scroll bar only when its rows overflow it: five draws fit, 49 counts do not.
TEST_F(Lottery, ListsScrollOnlyWhenTheirRowsOverflow) {
  window.Choose("mostrardbase");
  desk.Settle();
  ASSERT_TRUE(window.IsVisible(kDraws));
  EXPECT_FALSE(window.Find<QTableView>(kDraws).verticalScrollBar()->isVisible());
  // Compares the bar with the real height of the rows, so the check holds for whatever height the
  // list has been given.
  EXPECT_EQ(window.Find<QTableView>(kCounts).verticalScrollBar()->isVisible(),
            window.Find<QTableView>(kCounts).verticalHeader()->length() >
                window.Find<QTableView>(kCounts).viewport()->height());
}

TEST_F(Lottery, CollectsTheShortReportsOfAllBetsUnderOneHeader) {
  SelectBets(3);
  window.Choose("mostrarloto");
  AnalyseInterrupted("analizeapu", [this] { window.Find<QAbstractButton>("Command2").click(); });
  EXPECT_FALSE(HasReport());

  // Emptying the list in the middle of a run must have no effect, or the analysis would lose the
  // bets it is going through.
  AnalyseInterrupted("analizeTodapu", [this] { window.Find<QAction>("borrapuestod").trigger(); });
  EXPECT_EQ(window.Text("Label8"), "3");
  EXPECT_EQ(Report().count("Analizando Apuesta"), 3);
  EXPECT_EQ(Report().count("Base de Datos"), 1);
  EXPECT_FALSE(Report().contains("Sorteo del"));
  EXPECT_FALSE(window.IsVisible("Command2"));

  window.Click("Command9");
  window.Click("Command6");
  EXPECT_TRUE(Report().contains("3  4  5  6  7  8  "));
  // The bet 3 to 8 shares 3, 4, 5 and 6 with the first draw. Unlike the collected reports, the one
  // for a single bet names its draws.
  EXPECT_TRUE(Report().contains("4 Aciertos en el Sorteo del lun 04/01/2010"));
}

TEST_F(Lottery, AStopAtTheLastBetOrClosingEndsTheRunWithoutAReport) {
  SelectBets(1);
  // Saved beforehand, so that closing during the analysis raises no question about the bets.
  ChooseWithFile("guardarloto", "a.lot");
  window.Choose("mostrarloto");
  AnalyseInterrupted("analizeTodapu", [this] { window.Find<QAbstractButton>("Command2").click(); });
  EXPECT_FALSE(HasReport());
  AnalyseInterrupted("analizeTodapu", [this] { window.Window().close(); });
  EXPECT_FALSE(HasReport());
  EXPECT_FALSE(window.IsOpen());
}

TEST_F(Lottery, ExplainsItsControlsInsteadOfUsingThem) {
  const std::pair<const char*, int> kControls[] = {
      {"Image2", 5005}, {"Command9", 5006}, {"Command1(3)", 5008}, {"Label7", 5009}, {"Image4", 5011}};
  window.Choose("locualoto");
  // Chosen while the window is explaining, this entry must not change the game, so tipoloto(3)
  // stays checked.
  window.Choose("tipoloto(0)");
  EXPECT_TRUE(window.IsChecked("tipoloto(3)"));
  for (const auto& [control, topic] : kControls) {
    window.Choose("locualoto");
    window.Click(control);
    EXPECT_EQ(desk.Shell.Help.LastTopic(), topic);
  }
  EXPECT_THAT(Marked(), IsEmpty());
  window.Choose("mnuayudatemas");
  EXPECT_EQ(desk.Shell.Help.LastTopic(), 5004);
  EXPECT_TRUE(desk.ManualHasTopic(1096));
  for (int topic = 5001; topic <= 5014; ++topic) EXPECT_TRUE(desk.ManualHasTopic(topic)) << topic;
}

// Help › Topics starts at the lottery's first page, which also tells of its files and printing.
TEST_F(Lottery, HelpTopicsStartsAtTheFirstPage) {
  window.Choose("mnuayudatemas");
  EXPECT_EQ(desk.Shell.Help.LastTopic(), 5001);
  const QWidget* viewer = nullptr;
  for (const QWidget* shown : QApplication::topLevelWidgets()) {
    // The viewer is a window of its own, so it is looked for by name among the visible top-level
    // widgets.
    if (shown->objectName() == "HelpViewer" && shown->isVisible()) viewer = shown;
  }
  ASSERT_NE(viewer, nullptr);
  const QString page = viewer->findChild<QTextBrowser*>("HelpPage")->toPlainText();
  EXPECT_TRUE(page.startsWith("Sorteva: apuestas de lotería\n")) << page.left(40).toStdString();
  EXPECT_TRUE(page.contains("Abrir Fichero de Apuestas"));
}

TEST(LotteryDatabase, MayBeEmpty) {
  Desk desk;
  WindowDriver window = OpenLottery(desk, "");
  window.Click("Command1(2)");
  window.Click("Command6");
  EXPECT_TRUE(desk.Drive(Tool::ReportViewer).Text("Text3").contains("Obtuvo premio en 0 Ocasiones"));
  window.Choose("mostrardbase");
  EXPECT_EQ(window.Text("Label9(0)").simplified(), "DataBase 0 Sorteos [Click] - Más Información");
  EXPECT_THAT(desk.Boxes, IsEmpty());
}

TEST(LotteryDatabase, KeepsTheWindowShutWhenItIsMissingOrUnreadable) {
  // The empty entry stands for the missing file: nothing is written in its place. The other is a
  // file whose contents are no database.
  for (const QByteArray& contents : {QByteArray(), QByteArray("no database\r\n").repeated(200)}) {
    Desk desk;
    const QString file = desk.Shell.Session.AppFolder + "vlqlp.dlj";
    QFile::remove(file);
    if (!contents.isEmpty()) WriteFileAtomically(file, contents);
    RegisterLottery(desk.Shell);
    desk.AnswerBox(1);
    // Opened through the tools and not through the desk, since no window is expected that could be
    // driven.
    desk.Shell.Tools.Open(Tool::Lottery);
    EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::ModuleLoadAborted));
    EXPECT_THAT(desk.Printer.Printed, SizeIs(1));
    EXPECT_EQ(desk.Shell.Tools.Find(Tool::Lottery), nullptr);
  }
}

TEST(LotteryTexts, FitInEveryLanguage) {
  for (const Language language : kLanguages) {
    Desk desk(language);
    WindowDriver window = OpenLottery(desk);
    window.Click("Command1(6)");
    EXPECT_THAT(window.ClippedTexts(), IsEmpty());
    window.Click("Command9");
    for (const char* entry : {"mostrarloto", "tipoloto(2)", "pref1(5)", "pref1(1)", "lotoReduc5(4)"}) {
      // An entry such as pref1(1) may leave the board waiting for numbers; that is cancelled
      // before the next entry is chosen.
      if (window.IsVisible("command11")) window.Click("command11");
      window.Choose(entry);
      EXPECT_THAT(window.ClippedTexts(), IsEmpty()) << entry;
    }
  }
}

}  // namespace
}  // namespace velquo::lottery
