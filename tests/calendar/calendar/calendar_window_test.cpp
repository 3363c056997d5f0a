/*
 * Drives the calendar window by control name and checks what a user would meet: the day shown, the
 * information rows, the event list, the message boxes, the printed sheets and the stored settings.
 * The fixture opens the window on a desk whose clock stands at 12 October 2023, so that date is
 * today throughout unless a test sets the clock. Answers to boxes and dialogs are set before the
 * action that opens them, and the desk's records are read afterwards. Tests that need another
 * language or decimal separator build a desk of their own.
 */
#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QListView>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>

#include <gmock/gmock.h>

#include "calendar/calendar/calendar_desk.h"
#include "calendar/core/calendar/day_facts.h"
#include "calendar/core/calendar/month_painting.h"
#include "calendar/ui/calendar/month_view.h"
#include "calendar/ui/calendar/sky_pictures.h"
#include "platform/core/files.h"
#include "platform/ui/label.h"
#include "support/sheets/plain_text.h"

namespace velquo::calendar {
namespace {

using testing::SizeIs;
using namespace std::string_view_literals;

// The figures in parentheses are kept from breaking apart.
QString Unbroken(QString figures) { return figures.replace(' ', QChar(0x00A0)); }

// The places where the lines after the first begin, when the text is wrapped at that width.
QList<int> LineStarts(const QString& text, const QFont& font, int width) {
  QTextLayout layout(text, font);
  QTextOption option;
  // Wrapping at words only is what gives the no-break spaces their effect: a line can't end at one
  // of them.
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QList<int> starts;
  // createLine() returns an invalid line once the text is used up. Each line must get its width
  // before the next one is created, because the width decides how much text it takes and so where
  // the next begins.
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    // The first line starts at 0 and is left out, so a text that fits on one line gives an empty
    // list.
    if (line.textStart() > 0) starts << line.textStart();
  }
  layout.endLayout();
  return starts;
}

// The saints of 12 October, the desk's today, as the grid writes them.
constexpr char kPilarSaints[] = "Nuestra Señora del Pilar; San Serafín de Montegranaro; San Wilfrido";

class Calendar : public testing::Test {
 protected:
  // Looked up at each call and not kept, so it still finds the right view after a test has closed
  // the window and assigned a new one.
  MonthView& Months() const { return window.Find<MonthView>("MonthView1"); }
  QDate Shown() const { return Months().Value(); }
  // Settles the desk after the change, so that the checks that follow read a window already
  // brought up to date.
  void Show(QDate day) {
    Months().SetValue(day);
    desk.Settle();
  }
  // The captions of the information rows are the grid's vertical headers; the cells hold only the
  // values, which InfoValue() reads.
  QStringList Labels() const {
    const QAbstractItemModel& model = *window.Find<QTableView>("MSFlexGrid1").model();
    QStringList labels;
    for (int row = 0; row < model.rowCount(); ++row) labels << model.headerData(row, Qt::Vertical).toString();
    return labels;
  }
  QString InfoValue(const QString& label) const {
    // indexOf() gives -1 for a caption that isn't there. The text returned then makes a failed
    // comparison readable, and a test can also expect it, as the one that clears a reference date
    // does.
    const int row = static_cast<int>(Labels().indexOf(label));
    return row < 0 ? QString("(no row)") : window.Cell("MSFlexGrid1", row);
  }
  // Shows the day first, because the new event belongs to the day on show, and sets the answer
  // before the double click opens the input box. An empty text adds an event too. The day stays
  // shown afterwards.
  void AddEvent(QDate day, const QString& text) {
    Show(day);
    desk.AnswerBoxWith(text);
    // As a double click on the day does.
    Months().OnDateDoubleClicked();
    desk.Settle();
  }
  QStringList Events() const { return window.Rows("List1"); }
  // The row is the place in the list as it is sorted at that moment, so it must be worked out
  // again after an event is added, edited or deleted.
  void Select(int row) {
    window.Find<QListView>("List1").setCurrentIndex(window.Find<QListView>("List1").model()->index(row, 0));
  }

  // The desk must be declared before the window: members are initialised in this order, and the
  // window is opened from the desk. Destruction runs the other way round.
  CalendarDesk desk;
  WindowDriver window = desk.OpenCalendar();
};

TEST_F(Calendar, OpensOnTodayInTheOneMonthView) {
  EXPECT_EQ(window.Window().windowTitle(), " Velquo Orbena  -  Calendario");
  EXPECT_EQ(Shown(), QDate(2023, 10, 12));
  EXPECT_TRUE(window.IsChecked("visual(0)"));
  EXPECT_TRUE(window.IsChecked("diasemana(2)"));
  EXPECT_TRUE(window.IsChecked("calhoy"));
  EXPECT_EQ(window.Text("visual(4)"), "12 meses");
  EXPECT_EQ(Labels(), QStringList({"General", "Fase Lunar"}));
  // Scroll bars show only when there is something to scroll.
  const auto& grid = window.Find<QTableView>("MSFlexGrid1");
  EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
  EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
  EXPECT_TRUE(window.IsVisible("Picture2"));
  EXPECT_FALSE(window.IsVisible("Frame1(2)"));
  EXPECT_EQ(window.ClippedTexts(), QStringList());
  // The double click opens a box that needs an answer, so the second button is set beforehand. The
  // title can still be checked afterwards because the desk keeps a record of each box.
  desk.AnswerBox(1);
  window.DoubleClick("MonthView1");
  EXPECT_EQ(desk.Boxes.back().Title, "Velquo  -  Calendario  -  Nuevo Evento");
}

// The marker and its menu entry can differ. The first choice turns both off, the focus turns on
// the marker alone, and the second choice turns the marker off again although the entry was
// unticked. Only the third choice turns both on.
TEST_F(Calendar, TheTodayMarkerFollowsItsEntryAndComesBackWithTheWindowsFocus) {
  window.Choose("calhoy");
  EXPECT_FALSE(window.IsChecked("calhoy"));
  EXPECT_FALSE(Months().ShowsToday());
  QFocusEvent focus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  // The event is sent straight to the window, so the test doesn't depend on the platform really
  // giving it the focus.
  QApplication::sendEvent(&window.Window(), &focus);
  EXPECT_TRUE(Months().ShowsToday());
  EXPECT_FALSE(window.IsChecked("calhoy"));
  // The entry follows the marker: as it is on, the next choice turns both off.
  window.Choose("calhoy");
  EXPECT_FALSE(Months().ShowsToday());
  EXPECT_FALSE(window.IsChecked("calhoy"));
  window.Choose("calhoy");
  EXPECT_TRUE(Months().ShowsToday());
  EXPECT_TRUE(window.IsChecked("calhoy"));
}

TEST_F(Calendar, TheGeneralRowShowsTheWeekOfTheMonthViewsRow) {
  // With weeks from Sunday, the rows of December 2024 start on 1, 8, 15, 22 and 29, so index 4 is
  // the row of the 31st. It also holds 1 January, which makes it week 1 although the day is number
  // 366.
  window.Choose("MostSem");
  window.Choose("diasemana(1)");
  Show(QDate(2024, 12, 31));
  EXPECT_EQ(InfoValue("General"), "martes, 31 de diciembre de 2024   " + Unbroken("(Semana: 1  /  Día: 366)"));
  // Its row runs from Sunday 29 December to Saturday 4 January.
  EXPECT_EQ(WeekLabels(Months().Sheet(), QDate(2024, 12, 1))[4], "1");
}

TEST_F(Calendar, ClosesWithoutItsSaintsDatabase) {
  // The fixture has already opened a calendar, so it is closed before the database is removed and
  // the tool loaded afresh.
  window.Close();
  QFile::remove(desk.Shell.Session.AppFolder + "vlqcl.dlj");
  desk.AnswerBox(0);
  // Opened through the shell, as OpenCalendar() returns a driver for a window and here none is
  // left open.
  desk.Shell.Tools.Open(Tool::Calendar);
  desk.Settle();
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::ModuleLoadAborted));
  EXPECT_FALSE(desk.Shell.Tools.IsShown(Tool::Calendar));
}

TEST_F(Calendar, RefreshesSaintsGridPicturesAndCountsForEveryChangeOfDay) {
  window.Choose("santoral");
  AddEvent(QDate(2023, 10, 12), "hoy");
  Show(QDate(2023, 12, 31));
  EXPECT_EQ(InfoValue("Santoral"), "San Silvestre I; Santa Melania la Joven; Santa Colomba");
  // December has no events, so the label holds only the line of the day. 12 October, checked
  // below, also gets the two lines of its month.
  EXPECT_EQ(window.Text("Label4"), "Eventos Programados para esta Fecha:  0");
  window.Press(Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(Shown(), QDate(2023, 10, 12));
  EXPECT_EQ(InfoValue("Santoral"), kPilarSaints);
  EXPECT_EQ(window.Text("Label4"),
            "Eventos Programados para esta Fecha:  1\nEventos para este Mes:  1\nPendientes para este Mes:  1");
  EXPECT_EQ(window.Find<MoonPicture>("Picture2").Age(), MoonPhaseOn(QDate(2023, 10, 12)).Picture);

  // The year viewer hands the whole date over.
  window.Choose("calano");
  // Only the year differs from the day on show. 2024 is a leap year, so 12 October is day 286 and
  // not 285.
  window.Find<QDateEdit>("DTPicker1").setDate(QDate(2024, 10, 12));
  desk.Settle();
  EXPECT_EQ(Shown(), QDate(2024, 10, 12));
  EXPECT_EQ(InfoValue("General"), "sábado, 12 de octubre de 2024   " + Unbroken("(Semana: 41  /  Día: 286)"));

  // Moving by keys while the operations hide the grid, and closing them, shows the day reached.
  window.Choose("operacal");
  // The key goes to the control with the focus. It moves the view from 12 to 13 October 2024, so
  // the saints read after the operations close must be those of the 13th.
  Months().setFocus();
  window.Press(Qt::Key_Right);
  window.Choose("operacal");
  EXPECT_TRUE(InfoValue("Santoral").startsWith("Nuestra Señora de Fátima") == false);
  EXPECT_EQ(InfoValue("Santoral"), "San Eduardo, rey; San Teófilo; San Fausto");
}

TEST_F(Calendar, AddsEditsAndDeletesEventsWithTheirCounts) {
  window.Choose("Events");
  // The later date is added first, so the order checked below comes from sorting by month and day
  // and not from the order of entry. The 12th, added last, stays on show.
  AddEvent(QDate(2023, 10, 20), "Cena");
  AddEvent(QDate(2023, 10, 12), "");
  EXPECT_EQ(Events(), QStringList({"10/12  ", "10/20  Cena"}));
  EXPECT_TRUE(window.IsVisible("Image1"));
  // Row 1 is the event of the 20th. Clicking the image must move the selection to row 0, the event
  // of the day on show.
  Select(1);
  window.Click("Image1");
  EXPECT_EQ(window.Find<QListView>("List1").currentIndex().row(), 0);

  Select(1);
  // The answer replaces the whole line, date included, so the event moves from 10/20 to 03/04 and
  // to the top of the list. Quotes and commas in the text must survive.
  desk.AnswerBoxWith("03/04  Ver \"X\", hoy");
  window.Click("Command2");
  EXPECT_EQ(desk.Boxes.back().InputPreset, "10/20  Cena");
  EXPECT_EQ(Events(), QStringList({"03/04  Ver \"X\", hoy", "10/12  "}));

  // After the edit, the event of the 12th is row 1. Deleting it leaves the other event, so the
  // label still counts 0 for the day, and the image goes because the day on show has no event any
  // more.
  Select(1);
  desk.AnswerBox(0);
  window.Click("Command3");
  EXPECT_EQ(window.Text("Label4"), "Eventos Programados para esta Fecha:  0");
  EXPECT_FALSE(window.IsVisible("Image1"));
  Select(0);
  desk.AnswerBox(0);
  window.Click("Command3");
  // With the last event gone the label is empty, where it read 0 while another date still had one.
  EXPECT_EQ(window.Text("Label4"), "");
  EXPECT_TRUE(Events().isEmpty());
}

TEST_F(Calendar, TheDeleteQuestionNeverAnswersItself) {
  // Sets the shortest whole delay for boxes that close by themselves, so that a box under this
  // rule would be gone well within the wait below.
  desk.Shell.Settings.MessageAutoCloseDelay = 1;
  window.Choose("Events");
  AddEvent(QDate(2023, 10, 12), "a");
  Select(0);
  // Holds the question open for two and a half seconds and then clicks the second button, which
  // refuses. Had the box answered itself with the first button, the event would be gone and the
  // count below would not be 1.
  desk.HandleBox([this](WindowDriver& box) {
    QTest::qWait(2500);
    box.Click("But1(1)");
  });
  window.Click("Command3");
  EXPECT_THAT(Events(), SizeIs(1));
}

// Each step leaves one unsaved event and tries to go past it: New, Open and Close all ask first,
// and go on only when the save has succeeded. No file is set for the first step, which is why its
// dialog counts as cancelled.
TEST_F(Calendar, GoesOnOnlyAfterAGoodSave) {
  AddEvent(QDate(2023, 10, 12), "a");
  // "Si", and the save dialog cancelled: New keeps the list.
  desk.AnswerBox(0);
  window.Choose("NuevoFile");
  EXPECT_THAT(Events(), SizeIs(1));
  // A name of another type: the same.
  desk.Dialogs.NextFile = desk.DataFile("agenda.txt");
  desk.AnswerBox(0);
  window.Choose("FileAbre");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::WrongTypeToSave));
  EXPECT_THAT(Events(), SizeIs(1));
  // Closing asks, and the window stays when the save fails.
  desk.Dialogs.NextFile = desk.DataFile("missing/agenda.age");
  desk.AnswerBox(0);
  window.Close();
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::SaveFailed));
  EXPECT_TRUE(window.IsOpen());
  // A good save lets it close.
  desk.Dialogs.NextFile = desk.DataFile("agenda.age");
  desk.AnswerBox(0);
  window.Close();
  EXPECT_FALSE(window.IsOpen());
  // The file starts with the number of events, followed by one quoted event per line, each line
  // ending in CR LF.
  EXPECT_EQ(ReadWholeFile(desk.DataFile("agenda.age"), 100), "1\r\n\"10/12  a\"\r\n");
}

// In a shutdown a cancelled save brings the question back, and only the refusal lets the window
// close without saving.
TEST_F(Calendar, AtShutDownAsksAgainUntilSavedOrRefused) {
  AddEvent(QDate(2023, 10, 12), "a");
  desk.AnswerBox(0);  // Yes, and the dialog is cancelled.
  desk.AnswerBox(1);  // No.
  desk.Shell.Session.IsShuttingDown = true;
  window.Close();
  desk.Shell.Session.IsShuttingDown = false;
  EXPECT_FALSE(window.IsOpen());
  // One box is the input for the event's text; the other two are the question asked twice.
  EXPECT_THAT(desk.Boxes, SizeIs(3));
}

TEST_F(Calendar, OpensAnEventsFileAndReportsADamagedOne) {
  const QString path = desk.DataFile("casa.age");
  WriteFileAtomically(path, "2\r\n\"10/12  Pilar\"\r\n\"01/06  Reyes\"\r\n");
  // Leaves 12 October first, so that finding it shown afterwards proves that opening the file
  // moved the view.
  Show(QDate(2023, 1, 1));
  desk.Dialogs.NextFile = path;
  window.Choose("FileAbre");
  EXPECT_EQ(Events(), QStringList({"01/06  Reyes", "10/12  Pilar"}));
  EXPECT_EQ(Shown(), QDate(2023, 10, 12));
  EXPECT_TRUE(window.IsVisible("Frame1(2)"));
  EXPECT_EQ(window.Window().windowTitle(), " Velquo Orbena  -  Calendario  -  casa.age");
  EXPECT_TRUE(window.IsVisible("Image1"));

  // Neither the list nor anything else changes, so the next save loses nothing.
  const std::pair<std::string_view, ErrorCode> kRefused[] = {
      {"3\r\n\"10/12  Pilar\"\r\n", ErrorCode::CountDisagrees},
      {"1\r\n\"03/19  José\"\r\n\"05/15  Isidro\"\r\n\"12/08  Inmaculada\"\r\n", ErrorCode::CountDisagrees},
      {"2\r\n\"03/19  José\r\n\"05/15  Isidro\r\n", ErrorCode::DataFileDamaged},
      {"2\r\n\"03/19  0\0\0\"\r\n\"05/15  Isidro\"\r\n"sv, ErrorCode::DataFileDamaged},
      {"1\r\n\0\0\0\0\0\0\0\0\r\n"sv, ErrorCode::DataFileDamaged},
  };
  // The refused files have a count above the events present (3 for 1), a count below them (1 for
  // 3), events without their closing quote, and NUL bytes within an event or in its place. The
  // file is rewritten for each case, and the list, day and title of casa.age must outlast them
  // all.
  const QString other = desk.DataFile("otra.age");
  for (const auto& [bytes, fault] : kRefused) {
    // The size is passed along because some cases contain NUL, where a plain C string would end.
    WriteFileAtomically(other, QByteArray(bytes.data(), std::ssize(bytes)));
    desk.Dialogs.NextFile = other;
    window.Choose("FileAbre");
    EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(fault)) << bytes;
    EXPECT_EQ(Events(), QStringList({"01/06  Reyes", "10/12  Pilar"}));
    EXPECT_EQ(Shown(), QDate(2023, 10, 12));
    EXPECT_EQ(window.Window().windowTitle(), " Velquo Orbena  -  Calendario  -  casa.age");
  }
}

TEST_F(Calendar, ReadsTheFileOfThePreferencesAtLoad) {
  // The preferences are read while the window loads, so it is closed, the settings are changed and
  // a new window takes its place.
  window.Close();
  WriteFileAtomically(desk.DataFile("inicio.age"), "1\r\n\"10/12  Pilar\"\r\n");
  desk.Shell.Settings.CalendarDataFile = desk.DataFile("inicio.age");
  desk.Shell.Settings.LoadCalendarFileAtStart = true;
  window = desk.OpenCalendar();
  EXPECT_EQ(Events(), QStringList{"10/12  Pilar"});
  EXPECT_TRUE(window.IsChecked("Events"));
  EXPECT_TRUE(window.IsVisible("Frame1(2)"));
  EXPECT_EQ(window.Window().windowTitle(), " Velquo Orbena  -  Calendario  -  inicio.age");

  // The file now counts 1 event but holds 2. The window still opens, reports the fault under the
  // title of the open command and starts with an empty list.
  window.Close();
  WriteFileAtomically(desk.DataFile("inicio.age"), "1\r\n\"10/12  Pilar\"\r\n\"12/08  Inmaculada\"\r\n");
  window = desk.OpenCalendar();
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::CountDisagrees));
  EXPECT_EQ(desk.Boxes.back().Title, "Velquo  -  Calendario  -  Abrir");
  EXPECT_TRUE(Events().isEmpty());
}

TEST_F(Calendar, SearchesTheSaintsByAnyPartOfTheirNames) {
  // Capitals find "Pilar" in the middle of the day's text, so neither the case nor the place
  // matters.
  desk.AnswerBoxWith("PILAR");
  window.Press(Qt::Key_B, Qt::ControlModifier);
  EXPECT_TRUE(window.IsChecked("santoral"));
  EXPECT_EQ(Shown(), QDate(2023, 10, 12));
  EXPECT_EQ(InfoValue("Santoral"), kPilarSaints);
  EXPECT_TRUE(window.IsEnabled("santobuscasig"));
  window.Choose("santobuscasig");
  // When the next search finds nothing more, its entry is disabled and the day and its saints stay
  // as they were.
  EXPECT_EQ(desk.LastBoxText(), "No se encontraron más coincidencias que contengan el texto: PILAR");
  EXPECT_FALSE(window.IsEnabled("santobuscasig"));
  EXPECT_EQ(InfoValue("Santoral"), kPilarSaints);

  desk.AnswerBoxWith("Hilario, papa");
  window.Choose("santobusca");
  // This saint's day is 29 February, which 2023 lacks, so it is shown in 2024.
  EXPECT_EQ(Shown(), QDate(2024, 2, 29));

  // A search without a match quotes the text exactly as typed and leaves the day alone.
  desk.AnswerBoxWith("[*]");
  window.Choose("santobusca");
  EXPECT_EQ(desk.LastBoxText(), "No se encontraron coincidencias que contengan el texto: [*]");
  EXPECT_EQ(Shown(), QDate(2024, 2, 29));
}

// Whatever year is on show, a found day is shown in the year of the clock.
TEST_F(Calendar, ShowsTheFoundSaintsInTheCurrentYear) {
  Show(QDate(9999, 12, 31));
  desk.AnswerBoxWith("hilario");
  window.Choose("santobusca");
  EXPECT_EQ(Shown(), QDate(2023, 1, 13));
  window.Choose("santobuscasig");
  // 2023 has no 29 February, so this match alone moves on to 2024. The one after it is back in
  // 2023, as the year comes from the clock and not from the day shown before.
  EXPECT_EQ(Shown(), QDate(2024, 2, 29));
  EXPECT_TRUE(InfoValue("Santoral").startsWith("San Hilario, papa"));
  window.Choose("santobuscasig");
  EXPECT_EQ(Shown(), QDate(2023, 5, 5));
  // The next match is looked for after the day on show.
  Show(QDate(9997, 2, 1));
  window.Choose("santobuscasig");
  EXPECT_EQ(Shown(), QDate(2024, 2, 29));

  // 9998 isn't a leap year, and the next one, 10000, lies beyond the last year a date can have
  // here. The search therefore goes back to 9996.
  desk.System.SetNow(QDateTime(QDate(9998, 3, 1), QTime(12, 0)));
  desk.AnswerBoxWith("Hilario, papa");
  window.Choose("santobusca");
  EXPECT_EQ(Shown(), QDate(9996, 2, 29));
  EXPECT_TRUE(InfoValue("Santoral").startsWith("San Hilario, papa"));
}

TEST_F(Calendar, SwitchesViewsAndTheEventsPane) {
  window.Choose("visual(1)");
  // The pane goes with the one-month view: opening it from another view returns to that one.
  window.Press(Qt::Key_E, Qt::ControlModifier);
  EXPECT_TRUE(window.IsChecked("visual(0)"));
  EXPECT_TRUE(window.IsVisible("Frame1(2)"));
  const int withPane = window.Window().width();
  window.Choose("visual(4)");
  EXPECT_FALSE(window.IsChecked("Events"));
  EXPECT_FALSE(window.IsVisible("Frame1(2)"));
  EXPECT_FALSE(window.IsVisible("Picture2"));
  EXPECT_EQ(Months().Sheet().MonthCount(), 12);
  window.Choose("visual(0)");
  // Going to twelve months closed the pane, and coming back doesn't reopen it, so the window is
  // narrower than when the pane was open.
  EXPECT_LT(window.Window().width(), withPane);
}

TEST(CalendarWithDecimalComma, CalculatesWithTheUsersDecimalSeparator) {
  CalendarDesk commaDesk(Language::Spanish, ',');
  WindowDriver calendar = commaDesk.OpenCalendar();
  calendar.Choose("operacal");
  // The point typed becomes the user's comma, and the choice that adds an amount ends up ticked
  // without a click of its own.
  calendar.Fill("Text1", "1.5");
  EXPECT_EQ(calendar.Text("Text1"), "1,5");
  EXPECT_TRUE(calendar.IsChecked("Option1(1)"));
  calendar.Click("Command1");
  // One and a half days from midnight on 12 October is noon on the 13th. Reading 1,5 as 15 or as 1
  // would give another date or no time.
  EXPECT_THAT(commaDesk.LastBoxText().toStdString(), testing::HasSubstr("Días:      13/10/2023 12:00:00"));
  EXPECT_THAT(commaDesk.LastBoxText().toStdString(), testing::HasSubstr("12/10/2023  más  1,5"));
}

TEST(CalendarWithDecimalComma, KeepsTheSeparatorsOfEventTexts) {
  CalendarDesk commaDesk(Language::Spanish, ',');
  WindowDriver calendar = commaDesk.OpenCalendar();
  // Unlike the amount field, an event's text keeps both the point and the comma as typed, whatever
  // the separator of the user.
  commaDesk.AnswerBoxWith("Correr 10.5 km, o 6,5 millas");
  calendar.Find<MonthView>("MonthView1").OnDateDoubleClicked();
  commaDesk.Settle();
  EXPECT_EQ(calendar.Rows("List1"), QStringList{"10/12  Correr 10.5 km, o 6,5 millas"});
}

TEST_F(Calendar, OpensTheSystemDateAndClosesTheYearViewerByARightClick) {
  // Starts from another day, so that the return to 12 October can be seen to come from choosing
  // the system date.
  Show(QDate(2020, 5, 5));
  window.Choose("SysDate");
  EXPECT_EQ(desk.System.DateTimeSettingsOpenings, 1);
  EXPECT_EQ(Shown(), QDate(2023, 10, 12));
  window.Choose("calano");
  EXPECT_TRUE(window.IsVisible("Picture1"));
  window.Click("DTPicker1", Qt::RightButton);
  EXPECT_FALSE(window.IsVisible("Picture1"));
  EXPECT_FALSE(window.IsChecked("calano"));
}

TEST_F(Calendar, SetsAndClearsAReferenceDate) {
  desk.HandleBox([](WindowDriver& box) {
    box.Find<QDateEdit>("DTPicker1").setDate(QDate(2023, 12, 25));
    box.Click("But1(0)");
  });
  window.Choose("DefRemainder(1)");
  // From 12 October to 25 December there are 19 + 30 + 25 = 74 days.
  EXPECT_EQ(InfoValue("Fecha 1"), "Faltan  74  Días para el  25/12/2023");
  // The third button clears the date. The setting goes back to kZeroDate, which means no date, and
  // the row disappears. Menu index 1 belongs to slot 0 of the settings.
  desk.AnswerBox(2);
  window.Choose("DefRemainder(1)");
  EXPECT_EQ(InfoValue("Fecha 1"), "(no row)");
  EXPECT_EQ(desk.Shell.Settings.CalendarReferenceDates[0], kZeroDate);
}

TEST_F(Calendar, CancelledColoursComeBack) {
  // A copy, not a reference: the settings change at Command6, before the cancel, and must return
  // to these values.
  const auto saved = desk.Shell.Settings.CalendarColours;
  window.Press(Qt::Key_C, Qt::ControlModifier);
  desk.Dialogs.NextColour = QColor(10, 20, 30);
  window.Click("CalendaColor(2)");
  window.Click("Command6");
  EXPECT_EQ(desk.Shell.Settings.CalendarColours[2], ToColourNumber(QColor(10, 20, 30)));
  EXPECT_EQ(Months().Sheet().Colours.MonthBack, QColor(10, 20, 30));
  window.Click("Command7");
  EXPECT_EQ(desk.Shell.Settings.CalendarColours, saved);
  EXPECT_EQ(Months().Sheet().Colours.MonthBack, Qt::white);
  EXPECT_FALSE(window.IsVisible("Picture3"));
}

TEST_F(Calendar, ARightClickOffersTheDefaultOfOneColour) {
  window.Choose("UserColor");
  window.Click("Command4");
  // Two colours are changed, so that putting back the default of number 4 can be shown to leave
  // number 5 alone.
  desk.Dialogs.NextColour = QColor(10, 20, 30);
  window.Click("CalendaColor(4)");
  desk.Dialogs.NextColour = QColor(10, 20, 30);
  window.Click("CalendaColor(5)");
  window.Click("CalendaColor(4)", Qt::RightButton);
  window.Choose("DefColor1");
  EXPECT_EQ(window.Find<Label>("Label5(4)").CurrentSurface().Fill, QColor(255, 192, 128));
  EXPECT_EQ(window.Find<Label>("Label5(5)").CurrentSurface().Fill, QColor(10, 20, 30));
  window.Click("Command5");
  EXPECT_FALSE(window.IsVisible("Picture3"));
  EXPECT_EQ(desk.Shell.Settings.CalendarColours[5], ToColourNumber(QColor(10, 20, 30)));
}

TEST_F(Calendar, PrintsInBlackAndWhiteWithoutTouchingTheColours) {
  window.Choose("UserColor");
  desk.Dialogs.NextColour = QColor(10, 20, 30);
  window.Click("CalendaColor(0)");
  // Copied after one colour has been changed, so the check compares with the user's own colours
  // and not with the defaults.
  const auto saved = desk.Shell.Settings.CalendarColours;
  window.Choose("imprecal(1)");
  // An assertion that stops the test here, since later checks read the last printed sheet and need
  // one to exist.
  ASSERT_THAT(desk.Printer.Printed, SizeIs(1));
  EXPECT_EQ(desk.Shell.Settings.CalendarColours, saved);
  EXPECT_EQ(Months().Sheet().Colours.TitleText, ToColour(saved[0]));

  window.Choose("visual(4)");
  window.Choose("imprecal(0)");
  EXPECT_EQ(desk.Printer.Printed.back().Orientation(), PageOrientation::Landscape);
  desk.Printer.Outcome = PrintOutcome::Failed;
  window.Choose("imprecal(0)");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::PrintFailed));
}

TEST_F(Calendar, TheDateSheetPrintsTheShownDay) {
  // The saints are off at the start and are ticked here. The operations hide the grid, and the
  // sheet must still carry its rows.
  window.Choose("santoral");
  window.Choose("operacal");
  Show(QDate(2023, 12, 31));
  window.Choose("PrintFecha");
  ASSERT_THAT(desk.Printer.Printed, SizeIs(1));
  const QStringList lines = PlainLines(desk.Printer.Printed.back());
  EXPECT_TRUE(lines.contains("Información sobre la Fecha: 31-diciembre-23"));
  EXPECT_TRUE(lines.contains("Santoral: San Silvestre I; Santa Melania la Joven; Santa Colomba"));

  // Each choice toggles its entry. The first three are ticked by default and the saints were
  // ticked above, so this turns all of them off. Nothing more is printed and the count stays at 1.
  for (const char* row : {"GenInfo", "ShowFin", "Moon", "santoral"}) window.Choose(row);
  window.Choose("PrintFecha");
  EXPECT_THAT(desk.Printer.Printed, SizeIs(1));
  EXPECT_TRUE(desk.LastBoxText().startsWith("No ha seleccionado ningún tipo de Información"));
}

TEST_F(Calendar, PrintsNoEventListWithoutEvents) {
  window.Choose("imprimeLista(0)");
  EXPECT_TRUE(desk.Printer.Printed.empty());
  AddEvent(QDate(2023, 10, 12), "a");
  window.Choose("imprimeLista(2)");
  EXPECT_THAT(PlainLines(desk.Printer.Printed.back()), testing::Contains("10/12 a"));
}

TEST_F(Calendar, StoresTheInformationRowsAndStartsTheScreenSaver) {
  window.Press(Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_EQ(desk.System.ScreenSaverStarts, 1);
  // F10 without Shift must not start it a second time, so the count stays the same.
  window.Press(Qt::Key_F10);
  EXPECT_EQ(desk.System.ScreenSaverStarts, 1);
  // This tick is the only change from the default rows. The saints stay off, which is the one
  // false in the settings written when the window closes.
  window.Choose("horoscopo");
  window.Close();
  EXPECT_EQ(desk.Shell.Settings.CalendarInfoRows, (std::array<bool, 5>{true, true, false, true, true}));
}

TEST_F(Calendar, HasItsHelpTopic) {
  // Checks both ends: the manual has the topic, and the menu entry leads to it.
  EXPECT_TRUE(desk.ManualHasTopic(1092));
  window.Choose("temasAyucal");
  EXPECT_EQ(desk.Shell.Help.LastTopic(), 1092);
}

TEST(CalendarInEveryLanguage, ClipsNoText) {
  for (const Language language : {Language::Spanish, Language::English, Language::French, Language::Catalan}) {
    CalendarDesk desk(language);
    // Set before the window opens, because it reads them as it loads. All five kinds and both
    // reference dates together give the grid its greatest number of rows.
    desk.Shell.Settings.CalendarInfoRows = {true, true, true, true, true};
    desk.Shell.Settings.CalendarReferenceDates = {QDate(1941, 6, 9), QDate(2030, 1, 1)};
    WindowDriver window = desk.OpenCalendar();
    // Every line of the day information reads whole, in the one-month view, where the grid is narrowest.
    auto& grid = window.Find<QTableView>("MSFlexGrid1");
    for (int row = 0; row < grid.model()->rowCount(); ++row) {
      const QRect cell = grid.visualRect(grid.model()->index(row, 0));
      const QString text = window.Cell("MSFlexGrid1", row);
      // Measures the text wrapped to the cell's width. A height above that of the cell would mean
      // that the last line is cut off.
      EXPECT_LE(grid.fontMetrics().boundingRect(cell, Qt::TextWordWrap, text).height(), cell.height())
          << text.toStdString();
      EXPECT_LE(cell.right(), grid.viewport()->width()) << text.toStdString();
    }
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
    // A wrapped line never parts a caption from its figure: it breaks before or after the parentheses only. The end of
    // the year has the widest figures.
    window.Find<MonthView>("MonthView1").SetValue(QDate(2026, 12, 29));
    desk.Settle();
    // Qt's styles inset an item's text by this margin on both sides, so the width for wrapping is
    // that of the cell less twice the margin.
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    for (int row = 0; row < grid.model()->rowCount(); ++row) {
      const QString text = window.Cell("MSFlexGrid1", row);
      const int width = grid.visualRect(grid.model()->index(row, 0)).width() - 2 * margin;
      for (const int start : LineStarts(text, grid.font(), width)) {
        // A break inside the parentheses leaves one "(" and no ")" before it, so the counts
        // differ. A break before or after them gives 0 and 0 or 1 and 1.
        EXPECT_EQ(text.left(start).count('('), text.left(start).count(')')) << text.toStdString() << " @" << start;
      }
    }
    // Opens the panes that are hidden at first, so that their texts are measured too.
    for (const char* entry : {"Events", "operacal", "calano", "UserColor"}) window.Choose(entry);
    EXPECT_EQ(window.ClippedTexts(), QStringList()) << static_cast<int>(language);
  }
}

}  // namespace
}  // namespace velquo::calendar
