/*
 * Prints small sheets through DialogPrinter, with a function in place of the dialog that picks a
 * PDF path and a copy count, and checks the outcome and the pages written. The cancelling test
 * uses the default dialog instead, and the last test writes the PDF with no dialog.
 */
#include "platform/printer/dialog_printer.h"

#include <QPrintDialog>
#include <QPrinter>

namespace velquo {
namespace {

// The line feed in the pattern keeps "/Type /Pages" out of the count. A file that cannot be opened
// counts as 0 pages.
qsizetype PdfPageCount(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll().count("/Type /Page\n") : 0;
}

DialogPrinter::Dialog ChoosingFile(const QString& path, int copies) {
  return [=](QPrinter& printer, QWidget*) {
    printer.setOutputFileName(path);
    printer.setCopyCount(copies);
    return true;
  };
}

class DialogPrinterTest : public testing::Test {
 protected:
  const QTemporaryDir folder_;
  // Built from folder_, which must therefore be declared first.
  const QString path_ = folder_.filePath("sheet.pdf");
  const Sheet twoPages_ = Sheet().Line(1, "one").NewPage().Line(1, "two");
};

TEST_F(DialogPrinterTest, PutsEveryCopyInThePdf) {
  EXPECT_EQ(DialogPrinter(ChoosingFile(path_, 3)).Print(twoPages_, nullptr), PrintOutcome::Printed);
  // Two pages in three copies.
  EXPECT_EQ(PdfPageCount(path_), 6);
}

TEST_F(DialogPrinterTest, ReportsAFileThatCannotBeWritten) {
  // The first path fails when the file is opened, the second opens but refuses the data written to
  // it.
  for (const QString& path : {folder_.filePath("missing/sheet.pdf"), QString("/dev/full")}) {
    EXPECT_EQ(DialogPrinter(ChoosingFile(path, 1)).Print(twoPages_, nullptr), PrintOutcome::Failed);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
}

TEST_F(DialogPrinterTest, StartsFromTheLastChoiceTurnedAsTheSheetAsks) {
  std::vector<std::pair<int, QPageLayout::Orientation>> offered;
  DialogPrinter printer([&](QPrinter& device, QWidget* parent) {
    // Recorded before ChoosingFile sets 2 copies, so this is what the printer itself offers.
    offered.emplace_back(device.copyCount(), device.pageLayout().orientation());
    return ChoosingFile(path_, 2)(device, parent);
  });
  for (const auto turn : {PageOrientation::Landscape, PageOrientation::AsLastChosen, PageOrientation::Portrait}) {
    printer.Print(Sheet().SetOrientation(turn), nullptr);
  }
  EXPECT_THAT(offered, testing::ElementsAre(std::pair(1, QPageLayout::Landscape), std::pair(2, QPageLayout::Landscape),
                                            std::pair(2, QPageLayout::Portrait)));
}

TEST_F(DialogPrinterTest, CancellingTheDialogDrawsNothing) {
  // The timer must be set before Print, which blocks in the dialog; it fires once the dialog
  // handles events.
  QTimer::singleShot(0, [] { qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())->reject(); });
  const Sheet sheet = Sheet().DrawOnPage([](QPainter&, QSizeF) { ADD_FAILURE(); });
  EXPECT_EQ(DialogPrinter().Print(sheet, nullptr), PrintOutcome::Cancelled);
}

TEST_F(DialogPrinterTest, DrawingsPaintInScreenPixels) {
  const Sheet sheet = Sheet().DrawAt({1440, 1440, 2880, 1440}, [](QPainter& painter, QSizeF size) {
    // 2880 by 1440 twips are 2 by 1 inches, at 96 pixels to the inch.
    EXPECT_EQ(size, QSizeF(192, 96));
    EXPECT_EQ(painter.device()->logicalDpiY(), 96);
    EXPECT_DOUBLE_EQ(painter.worldTransform().m11(), 1);
  });
  EXPECT_TRUE(WritePdf(sheet, path_));
  EXPECT_EQ(PdfPageCount(path_), 1);
}

}  // namespace
}  // namespace velquo
