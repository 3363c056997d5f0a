/*
 * Shows a short report in the viewer and checks when printing it leads to paper, to an error box
 * or to neither. ShowReport loads the tool, hands it the text and returns a driver for its window.
 */
#include "shell/ui/report_viewer.h"

#include <gmock/gmock.h>

#include "support/desk/desk.h"
#include "support/sheets/plain_text.h"

namespace velquo {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

WindowDriver ShowReport(Desk& desk) {
  desk.Shell.Tools.Load<ReportViewer>(Tool::ReportViewer).ShowReport(" Primes", "two\r\nthree\r\n");
  return desk.Drive(Tool::ReportViewer);
}

// The report's error boxes carry the name of the tool that showed it.
TEST(ReportViewer, PrintsTheTextAndReportsOnlyARealFailure) {
  Desk desk;
  // Opened first so that Preferences is the current tool, whose name the error title then carries.
  desk.Open(Tool::Preferences);
  WindowDriver viewer = ShowReport(desk);
  viewer.Click("Command5");
  EXPECT_THAT(PlainLines(desk.Printer.Printed.at(0)), IsSupersetOf({"two", "three"}));

  desk.Printer.Outcome = PrintOutcome::Cancelled;
  viewer.Click("Command5");
  EXPECT_THAT(desk.Boxes, IsEmpty());
  desk.Printer.Outcome = PrintOutcome::Failed;
  viewer.Click("Command5");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::PrintFailed));
  EXPECT_EQ(desk.Boxes.back().Title, "Velquo  -  Preferencias  -  Imprimir");
}

TEST(ReportViewer, WarnsBeforePrintingInAnotherFont) {
  Desk desk;
  WindowDriver viewer = ShowReport(desk);
  desk.Dialogs.NextFont = {QFont(FamilyName(Typeface::Serif), 12), Qt::white};
  viewer.Click("Text3", Qt::RightButton);
  // The second button declines the warning and nothing is printed. On the next click the report
  // goes to the printer once.
  desk.AnswerBox(1);
  viewer.Click("Command5");
  EXPECT_THAT(desk.Printer.Printed, IsEmpty());
  viewer.Click("Command5");
  EXPECT_EQ(desk.Printer.Printed.size(), 1);
}

}  // namespace
}  // namespace velquo
