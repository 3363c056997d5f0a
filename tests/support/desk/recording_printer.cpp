/*
 * Stands in for a printer by returning a preset outcome and keeping the sheets that count as
 * printed, with an optional PDF copy of each.
 */
#include "support/fakes/recording_printer.h"

#include <atomic>

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include "platform/printer/dialog_printer.h"

namespace velquo {

PrintOutcome RecordingPrinter::Print(const Sheet& sheet, QWidget*) {
  // With any other outcome set, nothing is kept or written.
  if (Outcome != PrintOutcome::Printed) return Outcome;
  Printed.push_back(sheet);
  if (const QString folder = qEnvironmentVariable("VELQUO_PRINTOUTS"); !folder.isEmpty()) {
    static std::atomic<int> count = 0;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const QString name =
        test ? QStringLiteral("%1.%2").arg(test->test_suite_name(), test->name()).replace('/', '_') : QString();
    QDir().mkpath(folder);
    // The counter runs across all printers in the process and is padded to three digits, so the
    // seventh file ends in 007 and sheets from one test do not overwrite each other.
    WritePdf(sheet, QStringLiteral("%1/%2-%3-%4.pdf")
                        .arg(folder, QCoreApplication::applicationName(), name)
                        .arg(++count, 3, 10, QLatin1Char('0')));
  }
  return Outcome;
}

}  // namespace velquo
