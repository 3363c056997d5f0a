/*
 * Checks the event list, its file format, the selection of events and the two printed sheets. An
 * event is one string, a MM/dd key followed by two spaces and a text, and sorting, counting and
 * selecting all work on that string without a year. The file tests go through a fixture that can
 * also write raw bytes, so that ReadEventsFile meets damaged input. The sheet tests render to
 * plain text, in which a form feed separates the pages.
 */
#include "calendar/core/calendar/events.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "calendar/core/calendar/calendar_sheets.h"
#include "platform/core/files.h"
#include "support/printers.h"
#include "support/sheets/plain_text.h"

namespace velquo::calendar {
namespace {

TEST(EventList, KeepsAlphabeticalOrderWithoutRegardToCase) {
  EventList events(QLocale(QLocale::Spanish));
  // Assign takes the events unsorted. They become Reyes 0, abeto 1, Árbol 2, zoo 3, with Á sorted
  // as an a; by character code Árbol would come after zoo.
  events.Assign({"03/15  zoo", "01/06  Reyes", "03/15  Árbol", "03/15  abeto"});
  // Insert returns the index at which the event lands, and each insertion shifts the next result:
  // with San Valentín at 1, zoo has moved to 4, which is where Boda goes in.
  EXPECT_EQ(events.Insert("02/14  San Valentín"), 1);
  EXPECT_EQ(events.Insert("03/15  Boda"), 4);
  EXPECT_EQ(events.Insert("12/31  Nochevieja"), 6);
  EXPECT_EQ(events.Texts(), QStringList({"01/06  Reyes", "02/14  San Valentín", "03/15  abeto", "03/15  Árbol",
                                         "03/15  Boda", "03/15  zoo", "12/31  Nochevieja"}));
}

TEST(EventList, CountsTheDayTheMonthAndWhatIsStillToComeThisMonth) {
  EventList events;
  events.Assign({"02/28  a", "03/10  b", "03/15  c", "03/15  d", "04/01  e"});
  struct Case {
    QDate Day;
    int DayCount, Month, Pending;
  };
  // Pending includes the day itself. On 03/10 the events b, c and d are pending; on 03/15 c and d
  // are. On 03/20 nothing is, though the month still has its three.
  const Case kCases[] = {{QDate(2024, 3, 10), 1, 3, 3},
                         {QDate(2024, 3, 15), 2, 3, 2},
                         {QDate(2024, 3, 20), 0, 3, 0},
                         {QDate(2024, 5, 1), 0, 0, 0}};
  for (const Case& c : kCases) {
    const EventCounts counts = events.Refresh(DayKey(c.Day));
    EXPECT_EQ(counts.Day, c.DayCount);
    EXPECT_EQ(counts.Month, c.Month);
    EXPECT_EQ(counts.Pending, c.Pending);
  }
  events.Refresh("03/20");
  // Ticks follow the month and not what is pending: event 0 is in February, while event 1, 03/10,
  // is ticked although its day has passed by 03/20.
  EXPECT_FALSE(events.IsTicked(0));
  EXPECT_TRUE(events.IsTicked(1));
  // Two events share 03/15, at 2 and 3, and the first index is wanted.
  EXPECT_EQ(events.FirstOfDay("03/15"), 2);

  // Another separator still counts for the month, by its first two characters, but for no day.
  events.Assign({"03-15  other separator"});
  EXPECT_EQ(events.Refresh("03/15").Day, 0);
  EXPECT_EQ(events.Refresh("03/15").Month, 1);
}

class EventsFile : public testing::Test {
 protected:
  // Replaces the whole file, since WriteOnly truncates it. The local QFile closes on return, which
  // flushes the bytes before the caller reads them.
  QString Write(const QByteArray& bytes) const {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
  }

  // Must stay above path, whose initializer uses it. Its destructor removes the folder with the
  // file.
  QTemporaryDir folder;
  QString path = folder.filePath("agenda.age");
};

TEST_F(EventsFile, HoldsTheCountAndOneQuotedEventALine) {
  // Quotes inside an event are not escaped, so a reader has to strip just the outer pair. The last
  // event has an empty text, and its two trailing spaces must survive.
  WriteEventsFile(path, {"01/06  Reyes", "03/04  Ver \"X\", hoy", "12/25  "});
  EXPECT_EQ(ReadWholeFile(path, 1000), "3\r\n\"01/06  Reyes\"\r\n\"03/04  Ver \"X\", hoy\"\r\n\"12/25  \"\r\n");
  EXPECT_EQ(ReadEventsFile(path), QStringList({"01/06  Reyes", "03/04  Ver \"X\", hoy", "12/25  "}));
}

TEST_F(EventsFile, IsReadWholeOrRefused) {
  // Bare line feeds and blank lines after the last event are accepted, and the blank ones do not
  // enter the count.
  EXPECT_EQ(Write("2\n\"01/06  a\"\n\"01/07  b\"\n\r\n  \n"), path);
  EXPECT_EQ(ReadEventsFile(path), QStringList({"01/06  a", "01/07  b"}));
  // The count on the first line must match exactly: 3 for two events, 1 for two and 0 for one are
  // all refused, so a truncated file is not read as a shorter list.
  for (const char* bytes : {"3\r\n\"01/06  Reyes\"\r\n\"02/14  Valentín\"\r\n", "1\r\n\"01/06  a\"\r\n\"01/07  b\"\r\n",
                            "0\r\n\"01/06  a\"\r\n"}) {
    Write(bytes);
    EXPECT_THROW(ReadEventsFile(path), CountMismatch) << bytes;
  }
  // An empty file, a count that is no number and an event without its closing quote.
  for (const char* bytes : {"", "x\r\n\"01/06  a\"\r\n", "1\r\n\"01/06  a\r\n"}) {
    Write(bytes);
    EXPECT_THROW(ReadEventsFile(path), FileError) << bytes;
  }
}

TEST(EventSheets, SelectByTheKeyAsText) {
  const QStringList events = {"01/20  a", "03/01  b", "03/15  c", "03/20  d", "12/31  e"};
  const auto selected = [&events](EventSelection selection, QDate day) {
    QStringList chosen;
    for (const QString& event : events) {
      if (IsSelected(selection, event, day)) chosen << event.left(5);
    }
    return chosen;
  };
  const QDate ides(2024, 3, 15);
  EXPECT_EQ(selected(EventSelection::All, ides).size(), 5);
  EXPECT_EQ(selected(EventSelection::ThisMonth, ides), QStringList({"03/01", "03/15", "03/20"}));
  EXPECT_EQ(selected(EventSelection::ThisDate, ides), QStringList{"03/15"});
  EXPECT_EQ(selected(EventSelection::PendingThisMonth, ides), QStringList({"03/15", "03/20"}));
  // Keys compare as text within one year, so 01/20 is not pending on 03/15 even though it comes
  // round again in January.
  EXPECT_EQ(selected(EventSelection::PendingAll, ides), QStringList({"03/15", "03/20", "12/31"}));
  // On the first of a month the two selections must coincide.
  EXPECT_EQ(selected(EventSelection::PendingThisMonth, QDate(2024, 3, 1)),
            selected(EventSelection::ThisMonth, QDate(2024, 3, 1)));
}

TEST(EventSheets, OpenEveryPageWithTheHeadAndNumberThePages) {
  QStringList events;
  // The events run from 01/02 to 04/30. The sheet starts at 01/20, which drops the first 18 and
  // leaves 102, enough for a second page.
  for (int day = 1; day <= 120; ++day) events << QDate(2024, 1, 1).addDays(day).toString("MM/dd") + "  event";
  const Locale locale{.TextLanguage = Language::Spanish};
  const QStringList pages = PlainText(EventListSheet(locale, {.Day = QDate(2010, 1, 20),
                                                              .FileTitle = "casa.age",
                                                              .Selection = EventSelection::PendingAll,
                                                              .Events = events}))
                                .split('\f');
  ASSERT_GE(pages.size(), 2);
  for (int page = 0; page < pages.size(); ++page) {
    EXPECT_TRUE(pages[page].contains("Archivo de Datos: casa.age"));
    EXPECT_TRUE(pages[page].contains(QString("Página %1").arg(page + 1)));
    EXPECT_TRUE(pages[page].contains("Lista de Eventos:  Pendientes Globales (desde 20-enero-10)"));
  }
  const QStringList none = PlainLines(EventListSheet(
      locale, {.Day = QDate(2010, 1, 20), .Selection = EventSelection::ThisDate, .Events = {"05/05  x"}}));
  // With nothing selected the heading is the last line. PlainLines gives one space where PlainText
  // keeps two.
  EXPECT_EQ(none.last(), "Lista de Eventos: Solo para esta Fecha (20-enero-10)");
}

TEST(EventSheets, AnEntryLeftOutAfterAFullPageStillTurnsIt) {
  const Locale locale{.TextLanguage = Language::Spanish};
  // Builds a January sheet from entries that are printed, followed by February ones that the
  // selection leaves out.
  const auto pages = [&](int january, int february) {
    QStringList events;
    for (int i = 0; i < january; ++i) events << QString("01/05  enero %1").arg(i);
    for (int i = 0; i < february; ++i) events << QString("02/05  febrero %1").arg(i);
    return PlainText(EventListSheet(
                         locale, {.Day = QDate(2010, 1, 20), .Selection = EventSelection::ThisMonth, .Events = events}))
        .split('\f');
  };
  // Finds how many entries fill one page instead of fixing a number, so that a change of layout
  // does not break the test. Afterwards full entries fit on one page and full + 1 do not.
  int full = 1;
  while (pages(full + 1, 0).size() == 1) ++full;
  ASSERT_GT(full, 10);

  EXPECT_EQ(pages(full - 1, 3).size(), 1);
  // The page turns when another entry follows a full page, before that entry is tested against the
  // selection. The second page thus has its head and no events.
  const QStringList turned = pages(full, 3);
  ASSERT_EQ(turned.size(), 2);
  EXPECT_TRUE(turned[1].contains("Página 2"));
  EXPECT_TRUE(turned[1].contains("Lista de Eventos:  Para este Mes (enero-10)"));
  EXPECT_FALSE(turned[1].contains("enero 0"));
  EXPECT_FALSE(turned[1].contains("febrero"));
}

TEST(EventSheets, DateSheetEndsAfterTheRowsWhenThereAreNoEvents) {
  const Locale locale;
  DateSheetPrintout printout{.Day = QDate(2010, 1, 20), .Rows = {{"Fase Lunar", "Fase Lunar: Luna Llena"}}};
  QStringList lines = PlainLines(DateSheet(locale, printout));
  EXPECT_EQ(lines.last(), "Fase Lunar: Fase Lunar: Luna Llena");
  printout.Summary = "Eventos Programados para esta Fecha:  0\r\nEventos para este Mes:  1";
  // The event belongs to the next day, so it counts for the month but the list for 01/20 stays
  // empty and says so.
  printout.Events = {"01/21  mañana"};
  lines = PlainLines(DateSheet(locale, printout));
  EXPECT_TRUE(lines.contains("Resumen de Eventos para enero-10"));
  EXPECT_TRUE(lines.contains("Eventos para este Mes: 1"));
  EXPECT_EQ(lines.last(), "No hay Eventos Programados para esta Fecha");
}

}  // namespace
}  // namespace velquo::calendar
