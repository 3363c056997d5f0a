/*
 * Drives the about box and the service console behind it, on a simulated desk that records opened
 * addresses, boxes, prints and system calls instead of performing them. The console tests go
 * through RunCommand, which opens the box, clicks its picture with Ctrl held and enters one word.
 * They then read the outcome from the desk's records or its settings.
 */
#include <QLineEdit>
#include <QUrlQuery>

#include <gmock/gmock.h>

#include "support/desk/desk.h"
#include "support/sheets/plain_text.h"

namespace velquo {
namespace {

using testing::Contains;

void RunCommand(Desk& desk, const QString& word, std::function<void(WindowDriver&)> nextBox = nullptr) {
  // Answers are lined up before the click, because the click itself brings up the box for the word
  // and any box that follows it.
  desk.AnswerBoxWith(word);
  if (nextBox) desk.HandleBox(std::move(nextBox));
  desk.Open(Tool::About).Click("Image1", Qt::LeftButton, Qt::ControlModifier);
}

TEST(AboutBox, OffersTheLanguageReportOutsideSpanishAndEncodesItOnce) {
  EXPECT_FALSE(Desk(Language::Spanish).Open(Tool::About).IsVisible("Command3"));

  Desk desk(Language::English);
  WindowDriver about = desk.Open(Tool::About);
  EXPECT_EQ(about.Text("Label8"), "Rev. 4.0.8");
  about.Click("Command3");
  desk.AnswerBox(1);
  about.Click("Command3");
  about.Click("Label5");
  // Three clicks must open two addresses, and the list has to be that long before it is indexed.
  ASSERT_EQ(desk.System.OpenedUrls.size(), 2);
  const QUrlQuery report(desk.System.OpenedUrls[0]);
  EXPECT_EQ(report.queryItemValue("subject"), "Support Velquo - English Language Errors");
  // Decoding once must yield real line breaks. A body encoded twice would still show %0D%0A here
  // and the count would be 0.
  EXPECT_EQ(report.queryItemValue("body", QUrl::FullyDecoded).count("\r\n"), 31);
  EXPECT_EQ(desk.System.OpenedUrls[1].scheme(), "mailto");
}

TEST(ServiceConsole, RunsOnlyWholeWordsThatTheSystemFamilyAllows) {
  Desk desk(Language::English);
  // None of these may act: they include an empty word, a trailing blank and capitals. The last one
  // is entered again below, after OsFamily changes, and the counts allow it a single effect.
  for (const char* word : {"", "screensaver ", "remote", "SCREENSAVER", "qdkmohkweche"}) RunCommand(desk, word);
  desk.Shell.Settings.OsFamily = 1;
  for (const char* word : {"screensaver", "qdkmohkweche", "shutdown"}) RunCommand(desk, word);
  EXPECT_EQ(desk.System.ScreenSaverStarts, 1);
  EXPECT_EQ(desk.System.UserAccountsOpenings, 1);
  EXPECT_EQ(desk.System.ShutDownRequests, 1);
  // Eight words make eight boxes, so a refused word brings up no message of its own.
  EXPECT_EQ(desk.Boxes.size(), 8);
}

TEST(ServiceConsole, PrintsTheSystemReport) {
  Desk desk;
  RunCommand(desk, "bvpeltsygbp", [](WindowDriver& box) { box.Click("But1(1)"); });
  EXPECT_THAT(PlainLines(desk.Printer.Printed.at(0)), Contains("Producto: Velquo Orbena ver 4M.0m. Rev.8"));
}

TEST(ServiceConsole, TheResetLeavesTheLanguageOnScreen) {
  Desk desk(Language::English);
  RunCommand(desk, "iggejloq");
  EXPECT_EQ(desk.LastBoxText(), "Successful Operation.");
  // The stored language number is 0 after the reset, yet the closing box above still speaks
  // English.
  EXPECT_EQ(desk.Shell.Settings.LanguageNumber + desk.Shell.Settings.OsFamily, 0);
}

// The valid numbers are the card networks' published test numbers.
TEST(ServiceConsole, ChecksAMaskedCardNumber) {
  // The second number differs from the first in its last digit alone, which is enough to fail the
  // check. A blank makes the entry itself invalid, while 12345 is accepted as an entry and then
  // rejected without a network name.
  const std::pair<const char*, const char*> kCases[] = {
      {"4111111111111111", "Tarjeta VISA: Válida"},
      {"4111111111111112", "Tarjeta VISA: NO Válida"},
      {"4222222222222", "Tarjeta VISA: Válida"},
      {"5555555555554444", "Tarjeta MASTERCARD: Válida"},
      {"378282246310005", "Tarjeta AMERICAN EXPRESS: Válida"},
      {"30569309025904", "Tarjeta DINNERS CLUB: Válida"},
      {"79927398713", "Tarjeta Desconocida: Válida"},
      {"4111 1111", "Entrada No válida."},
      {"12345", "Tarjeta No Válida"},
  };
  Desk desk;
  for (const auto& [number, verdict] : kCases) {
    RunCommand(desk, "ftgedjdxscg", [typed = QString(number)](WindowDriver& box) {
      box.Type(typed);
      // The field shows one asterisk for each typed character, and this is read before Enter is
      // sent.
      EXPECT_EQ(box.Find<QLineEdit>("inputtxt").displayText(), QString(typed.size(), '*'));
      box.Type("\r");
    });
    EXPECT_EQ(desk.LastBoxText(), verdict);
  }
}

}  // namespace
}  // namespace velquo
