/*
 * Sends a sheet to a printer or into a PDF file. DialogPrinter::Print and WritePdf prepare a
 * QPrinter in their own ways, then share SendCopies, which decides how copies are made and calls
 * SendJob to draw. Print keeps its QPrinter between calls, so the settings of one job are the
 * starting point for the next.
 */
#include "platform/printer/dialog_printer.h"

#include <utility>

#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>

#include "platform/sheet/draw_sheet.h"
#include "platform/sheet/pages.h"

namespace velquo {
namespace {

// Qt does not notice a disk that fills up under a PDF file.
bool IsWholePdf(const QString& path) {
  constexpr qint64 kTailSize = 16;
  QFile file(path);
  // A complete PDF ends with the marker %%EOF, which a file cut short lacks. The size is tested
  // first, so that the seek cannot go before the start.
  return file.open(QIODevice::ReadOnly) && file.size() > kTailSize && file.seek(file.size() - kTailSize) &&
         file.read(kTailSize).contains("%%EOF");
}

bool SendJob(const Sheet& sheet, QPrinter& printer, int copies) {
  // Set before drawing, so that the printer works at the resolution the sheet is measured in.
  printer.setResolution(kSheetPixelsPerInch);
  return DrawSheet(sheet, printer, copies, [&printer] { printer.abort(); }) &&
         printer.printerState() != QPrinter::Error;
}

bool SendCopies(const Sheet& sheet, QPrinter& printer) {
  const int copies = printer.copyCount();
  // The copies are made here, so the printer must not repeat them: 3 jobs of 3 copies would give
  // 9. The guard puts the user's number back on every return, ready for the next dialog.
  printer.setCopyCount(1);
  const auto restoreCopies = qScopeGuard([&] { printer.setCopyCount(copies); });

  if (const QString path = printer.outputFileName(); !path.isEmpty()) {
    // All copies go into one job, because a second job would overwrite the file.
    return SendJob(sheet, printer, copies) && IsWholePdf(path);
  }
  for (int copy = 0; copy < copies; ++copy) {
    // The first failure stops the rest. Copies sent before it are not taken back.
    if (!SendJob(sheet, printer, 1)) return false;
  }
  return true;
}

}  // namespace

bool ShowPrintDialog(QPrinter& printer, QWidget* parent) {
  // On the heap, because a timer can close the parent while the dialog is open.
  const QPointer dialog = new QPrintDialog(&printer, parent);
  dialog->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  const bool accepted = dialog->exec() == QDialog::Accepted;
  // The pointer turns null if the parent has already destroyed the dialog, and deleting null does
  // nothing.
  delete dialog;
  return accepted;
}

DialogPrinter::DialogPrinter(Dialog dialog) : dialog_(std::move(dialog)) {}

// Defined here because destroying the unique_ptr needs the full QPrinter type, which the header
// only declares.
DialogPrinter::~DialogPrinter() = default;

PrintOutcome DialogPrinter::Print(const Sheet& sheet, QWidget* parent) {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>();
    printer_->setDocName(QGuiApplication::applicationDisplayName());
  }
  // Set before the dialog opens, so that the user sees it and can still change it. Otherwise the
  // orientation of the last job stays.
  if (sheet.Orientation() != PageOrientation::AsLastChosen) {
    printer_->setPageOrientation(StandardPaper(sheet).orientation());
  }
  if (!dialog_(*printer_, parent)) return PrintOutcome::Cancelled;

  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const auto restoreCursor = qScopeGuard(QGuiApplication::restoreOverrideCursor);
  return SendCopies(sheet, *printer_) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

bool WritePdf(const Sheet& sheet, const QString& path) {
  // Without a file name SendCopies would treat the job as one for a real printer.
  if (path.isEmpty()) return false;
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPageLayout(StandardPaper(sheet));
  return SendCopies(sheet, printer);
}

}  // namespace velquo
