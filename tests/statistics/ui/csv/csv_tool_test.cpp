/*
 * Drives the CSV tool from choosing a file to handing its columns to the statistics store.
 * Command1 opens a file and shows its first lines raw; Command2 converts it into the grid and,
 * with Check1 set, writes a copy named with "Vlq" beside the source. A click on a grid column and
 * a menu entry then make it X or Y, and Command3 imports the chosen columns. The steps depend on
 * each other in that order. The checks compare numbers in the store, bytes in the copy and texts
 * in the window and its boxes.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringEncoder>
#include <QTableView>

#include <gmock/gmock.h>

#include "platform/core/files.h"
#include "statistics/ui/register_statistics.h"
#include "support/calculator/calculator_desk.h"
#include "support/desk/desk.h"
#include "texts/common.h"
#include "texts/csv.h"

namespace velquo::statistics {
namespace {

using namespace Qt::StringLiterals;

// The tool must be registered with the shell before it can be opened. It is given the caller's
// store, which the tests read after an import.
WindowDriver OpenCsvTool(Desk& desk, StatisticsStore& store) {
  RegisterCsvTool(desk.Shell, store);
  return desk.Open(Tool::CsvConverter);
}

class CsvTool : public testing::Test {
 protected:
  // Opens a file that holds `contents`.
  void OpenFile(const QString& name, const QByteArray& contents) {
    // The bytes go to disk exactly as given, so a test controls the encoding, the line ends and a
    // byte-order mark. The dialog behind Command1 then answers with this file.
    WriteFileAtomically(desk.DataFile(name), contents);
    desk.Dialogs.NextFile = desk.DataFile(name);
    window.Click("Command1");
  }
  // The click tells which column is meant and the menu entry what it becomes: item 0 makes it X,
  // item 1 makes it Y. The grid must be filled first.
  void ChooseColumn(int column, int item) {
    window.ClickCell("MSFlexGrid1", 0, column);
    window.Choose(QString("flexcolX(%1)").arg(item));
  }
  std::vector<double> Values(Side side) const {
    const auto values = store.Values(side);
    return {values.begin(), values.end()};
  }

  StatisticsStore store;
  Desk desk;
  // Declared last because its initializer uses the store and the desk, and members are built in
  // the order of their declaration.
  WindowDriver window = OpenCsvTool(desk, store);
};

// The preview scrolls sideways only when its columns overflow it, and shows three whole rows either way.
TEST_F(CsvTool, ThePreviewScrollsSidewaysOnlyWhenItsColumnsOverflow) {
  const auto& grid = window.Find<QTableView>("MSFlexGrid1");
  const int row = grid.verticalHeader()->defaultSectionSize();
  // The narrow file comes again after the wide one, since the scroll bar must also go away. Five
  // lines are more than the three rows that fit.
  for (const auto& [line, overflows] : {std::pair{"1;2\n", false}, {"1;2;3;4;5;6;7;8\n", true}, {"1;2\n", false}}) {
    SCOPED_TRACE(line);
    OpenFile("datos.csv", QByteArray(line).repeated(5));
    window.Click("Command2");
    desk.Settle();
    EXPECT_EQ(grid.horizontalScrollBar()->isVisible(), overflows);
    // The scroll bar must not take its height from the rows: three whole rows remain with it and
    // without it.
    EXPECT_EQ(grid.viewport()->height(), 3 * row);
  }
}

TEST_F(CsvTool, PreviewsTheFirstLinesAndDetectsTheirConvention) {
  QByteArray contents = "x,y\n";
  // Twelve data lines and the heading make 13 lines, more than the raw preview shows.
  for (int i = 1; i <= 12; ++i) contents += QByteArray::number(i) + ".5," + QByteArray::number(i) + "\n";
  OpenFile("Ventas.CSV", contents);
  EXPECT_EQ(window.Text("Label1(1)"), "Ventas.CSV");
  // The copy's name is in small letters with "Vlq" before the extension: Ventas.CSV gives
  // ventasVlq.csv.
  EXPECT_EQ(window.Text("Label4"), "ventasVlq.csv");
  // Nine line breaks mean ten lines, so the raw preview stops before the end of the file.
  EXPECT_EQ(window.Text("Text1").count('\n'), 9);
  EXPECT_EQ(window.Text("Combo1(0)"), ", (Coma)");
  EXPECT_EQ(window.Text("Combo1(1)"), ". (Punto)");

  window.Click("Command2");
  // The 13 lines fill 13 rows, and the grid has one row more than it has records.
  EXPECT_EQ(window.Rows("MSFlexGrid1").size(), 14);
  // The output follows the user's decimal separator.
  EXPECT_EQ(window.Text("Combo2(0)"), ", (Coma)");
  // Commas between the output cells go with a point for decimals, so 1.5 stays as it was.
  EXPECT_EQ(window.Cell("MSFlexGrid1", 1, 0), "1.5");
}

TEST_F(CsvTool, ConvertsEveryLineAndWritesTheCopyBesideItsSource) {
  // The commas inside the quotes belong to the names. The three bytes in front are the UTF-8
  // byte-order mark and must not end up in the first cell.
  OpenFile("datos.csv",
           "\xEF\xBB\xBF"
           "\"Gil, Ana\",1.5,10\n\"Ruiz, Eva\",2.25,20\n");
  // Sets semicolons between the cells and commas for decimals, the reverse of the source: 1.5 is
  // written as 1,5. The names no longer need quotes, since a comma does not separate cells in the
  // copy.
  window.Click("Command4");
  window.Click("Check1");
  window.Click("Command2");
  // Written as the source was, its byte-order mark included.
  EXPECT_EQ(ReadWholeFile(desk.DataFile("datosVlq.csv"), 1000),
            "\xEF\xBB\xBF"
            "Gil, Ana;1,5;10\r\nRuiz, Eva;2,25;20\r\n");
  EXPECT_EQ(window.Cell("MSFlexGrid1", 0, 0), "Gil, Ana");
  EXPECT_EQ(window.Cell("MSFlexGrid1", 0, 2), "10");

  // The cells are read the way the conversion wrote them, whatever the user's separator.
  ChooseColumn(1, 0);
  ChooseColumn(2, 1);
  EXPECT_EQ(window.Text("Label5(0)"), "2");
  // Reads back "1,5" and "2,25" as 1.5 and 2.25, by the output's decimal separator and not by the
  // source's.
  window.Click("Command3(1)");
  EXPECT_EQ(Values(Side::X), (std::vector<double>{1.5, 2.25}));
  EXPECT_EQ(Values(Side::Y), (std::vector<double>{10, 20}));
  // This button imports and minimizes the window; Command3(0) closes it instead.
  EXPECT_TRUE(window.Window().isMinimized());
}

TEST_F(CsvTool, KeepsARecordWholeOverLineBreaksAndStrayQuotes) {
  // The second record holds a line break inside quotes, so the five lines make four records. In
  // the last one the quote does not open the cell and is plain text, which must not swallow the
  // rest of the file.
  OpenFile("calles.csv", "name,x,y\n\"Calle Mayor\n5\",1.5,10\n\"Gil, Ana\",2.5,20\n5\" pipe,3.5,30\n");
  window.Click("Command2");
  EXPECT_EQ(window.Rows("MSFlexGrid1").size(), 5);
  EXPECT_EQ(window.Cell("MSFlexGrid1", 1, 0), "Calle Mayor\n5");
  EXPECT_EQ(window.Cell("MSFlexGrid1", 3, 0), "5\" pipe");
  ChooseColumn(1, 0);
  ChooseColumn(2, 1);
  window.Click("Command3(1)");
  // The heading is passed over, and each value stays with its own record: a record split at its
  // line break would shift or lose the pairs.
  EXPECT_EQ(Values(Side::X), (std::vector<double>{1.5, 2.5, 3.5}));
  EXPECT_EQ(Values(Side::Y), (std::vector<double>{10, 20, 30}));
}

TEST_F(CsvTool, ShowsAWindows1252FileAsWrittenAndWritesItsCopySo) {
  // The byte F1 is ñ in Windows-1252 and, followed by a plain letter, is not valid UTF-8. The a of
  // Peña is written as \x61 because a hexadecimal escape goes on over every hex digit that
  // follows, and a plain a would be taken into it.
  OpenFile("anos.csv", "Nombre;A\xF1o\r\nPe\xF1\x61;2020\r\n");
  EXPECT_EQ(window.Text("Text1"), u"Nombre;Año\nPeña;2020");
  window.Click("Command5");
  window.Click("Check1");
  window.Click("Command2");
  EXPECT_EQ(window.Cell("MSFlexGrid1", 0, 1), u"Año");
  EXPECT_EQ(window.Cell("MSFlexGrid1", 1, 0), u"Peña");
  // The copy holds F1 again, not the two bytes of ñ in UTF-8.
  EXPECT_EQ(ReadWholeFile(desk.DataFile("anosVlq.csv"), 1000), "Nombre,A\xF1o\r\nPe\xF1\x61,2020\r\n");
}

TEST_F(CsvTool, RefusesABinaryFileAndKeepsTheOpenOne) {
  OpenFile("good.csv", "1;2\n");
  // The length is given because the data contain zero bytes, at the first of which a plain string
  // would end. The name ends in .csv, so it is the contents that give the file away.
  OpenFile("picture.csv", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::WrongTypeToOpen));
  // The refused file must leave both the name shown and the raw text of the one opened before.
  EXPECT_EQ(window.Text("Label1(1)"), "good.csv");
  EXPECT_EQ(window.Text("Text1"), "1;2");
}

TEST(CsvToolFormats, JudgesTheDecimalsByTheNumbersNotByTheSeparator) {
  StatisticsStore store;
  Desk desk(Language::Spanish, ',');
  WindowDriver window = OpenCsvTool(desk, store);
  // The figure 1.250 alone could be 1250 with grouped thousands. But 0.125 cannot be grouped,
  // since no group starts with a lone 0, so the point is the decimal separator of the whole file
  // and 1.250 means 1.25.
  WriteFileAtomically(desk.DataFile("puntos.csv"), "x;y\n0.125;1.250\n");
  desk.Dialogs.NextFile = desk.DataFile("puntos.csv");
  window.Click("Command1");
  EXPECT_EQ(window.Text("Combo1(0)"), "; (Punto y Coma)");
  EXPECT_EQ(window.Text("Combo1(1)"), ". (Punto)");
  window.Click("Command2");
  // The grid writes the user's comma and keeps the final zero of the source.
  EXPECT_EQ(window.Cell("MSFlexGrid1", 1, 1), "1,250");
  for (const int column : {0, 1}) {
    window.ClickCell("MSFlexGrid1", 0, column);
    // The column number serves as the item too: column 0 becomes X and column 1 becomes Y.
    window.Choose(QString("flexcolX(%1)").arg(column));
  }
  window.Click("Command3(1)");
  EXPECT_EQ(std::vector<double>(store.StatDataX().begin(), store.StatDataX().end()), std::vector<double>{0.125});
  EXPECT_EQ(std::vector<double>(store.StatDataY().begin(), store.StatDataY().end()), std::vector<double>{1.25});
}

// The count boxes are the calculator's.
TEST(CsvToolImport, ShowsWhatItImportedAndSaysWhatItLeftOut) {
  StatisticsStore store;
  CalculatorDesk desk({StatisticsPlugInFactory(store)}, Language::French, ',');
  // The calculator and the tool share one store, so an import shows in the calculator's count
  // boxes.
  RegisterCsvTool(desk.Shell, store);
  WindowDriver window = desk.Open(Tool::CsvConverter);
  // Column 0 holds names, column 1 one number, a text and an empty cell, and column 2 three
  // numbers.
  WriteFileAtomically(desk.DataFile("notes.csv"), "n;x;y\na;1,5;2\nb;abc;3\nc;;4\n");
  desk.Dialogs.NextFile = desk.DataFile("notes.csv");
  window.Click("Command1");
  window.Click("Command2");
  const auto choose = [&](int column, int item) {
    window.ClickCell("MSFlexGrid1", 0, column);
    window.Choose(QString("flexcolX(%1)").arg(item));
  };
  // A column of names imports nothing, and the other one waits with it.
  choose(0, 0);
  choose(2, 1);
  window.Click("Command3(1)");
  EXPECT_EQ(desk.LastBoxText(), "La colonne X ne contient aucun nombre : rien n'a été importé.");
  // Y had three numbers ready and still got none: an import with an unusable column changes
  // neither list.
  EXPECT_EQ(store.StatCountX(), 0);
  EXPECT_EQ(store.StatCountY(), 0);
  EXPECT_TRUE(window.IsOpen());
  EXPECT_FALSE(window.Window().isMinimized());

  // Moves X to column 1. The choice of column 2 for Y still stands from before and is not made
  // again.
  choose(1, 0);
  window.Click("Command3(1)");
  EXPECT_EQ(desk.Window().Text("numnx"), "1");
  // Y has three values against one in X. The two cells left out of X are "abc" and the empty one;
  // the heading is not counted among them.
  EXPECT_EQ(desk.Window().Text("numny"), "3");
  // The empty cell is told with the text, since the pairs after it no longer match.
  EXPECT_EQ(desk.LastBoxText(), desk.Shell.Text(Txt::CsvSkippedCells) + "\nColonne X : 2\nColonne Y : 0");
}

QByteArray Utf16(const QString& text) {
  // Writes two bytes per unit, the low one first, after a byte-order mark that tells a reader the
  // encoding.
  QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
  // The encoder does its work when the value is turned into the returned array, which happens
  // while it still exists.
  return utf16.encode(text);
}

// The figures of the commonest files, in every language and both kinds of locale.
TEST(CsvToolFiles, ReadEveryNumberAsItsWriterMeantIt) {
  // Each case is read under every language and both decimal separators. The numbers that reach the
  // store must be the same each time; the user's settings may change how the grid shows them, not
  // what they are.
  const struct {
    const char* Name;
    QByteArray Bytes;
    // The values expected from the second column, free of the heading.
    std::vector<double> Y;
    // The separator that the tool must find in the file, as its list shows it in Spanish.
    QString InputData;
    // The grid writes figures with the user's decimal separator, so there is one text for the
    // comma and one for the point. 12.500 is a grouped 12500 and reads the same in both.
    QString FirstCellInTheGrid;
    QString FirstCellInTheGridInEnglish;
  } cases[] = {
      {"text and one decimal column",
       "Producto;Precio\r\nPan;1,20\r\nLeche;0,95\r\n",
       {1.2, 0.95},
       "; (Punto y Coma)",
       "1,20",
       "1.20"},
      {"French, in the ANSI code page",
       "Ville;Temp\xE9rature\r\nParis;12,5\r\nLyon;14,25\r\n",
       {12.5, 14.25},
       "; (Punto y Coma)",
       "12,5",
       "12.5"},
      {"grouped thousands",
       "Mes;Ventas\r\nEnero;12.500\r\nFebrero;13.200\r\nMarzo;9.800\r\n",
       {12500, 13200, 9800},
       "; (Punto y Coma)",
       "12500",
       "12500"},
      {"quoted English figures",
       "Item,Amount\r\nRent,\"1,234.50\"\r\nBus,3.5\r\n",
       {1234.5, 3.5},
       ", (Coma)",
       "1234,50",
       "1234.50"},
      {"Unicode text", Utf16(u"Año;Importe\r\nIva;2,5\r\n"_s), {2.5}, "; (Punto y Coma)", "2,5", "2.5"},
  };
  for (const auto& example : cases) {
    for (const Language language : kLanguages) {
      for (const char decimalSeparator : {',', '.'}) {
        SCOPED_TRACE(testing::Message() << example.Name << ", language " << static_cast<int>(language) << ", "
                                        << decimalSeparator);
        StatisticsStore store;
        Desk desk(language, decimalSeparator);
        WindowDriver window = OpenCsvTool(desk, store);
        WriteFileAtomically(desk.DataFile("file.csv"), example.Bytes);
        desk.Dialogs.NextFile = desk.DataFile("file.csv");
        window.Click("Command1");
        // Counted after the file is open, to show that converting and importing raise no message:
        // a heading of plain text is no skipped cell.
        const std::size_t boxesBefore = desk.Boxes.size();
        // Compares the separator's own character alone, since the words after it follow the
        // language of the desk.
        EXPECT_EQ(window.Text("Combo1(0)").left(1), example.InputData.left(1));
        window.Click("Command2");
        // Row 0 holds the heading, so row 1 is the first figure. 1,234.50 loses its grouping comma
        // but keeps both decimals.
        EXPECT_EQ(window.Cell("MSFlexGrid1", 1, 1),
                  decimalSeparator == ',' ? example.FirstCellInTheGrid : example.FirstCellInTheGridInEnglish);
        window.ClickCell("MSFlexGrid1", 0, 1);
        window.Choose("flexcolX(1)");
        window.Click("Command3(1)");
        EXPECT_EQ(std::vector<double>(store.StatDataY().begin(), store.StatDataY().end()), example.Y);
        EXPECT_EQ(desk.Boxes.size(), boxesBefore);
      }
    }
  }
}

TEST_F(CsvTool, CutsALongCellInTheGridAndKeepsItWholeInTheCopy) {
  // A cell of a million characters would burden the grid, so there it is cut to a short text that
  // ends in an ellipsis. The copy must still carry all of it.
  const QByteArray longCell(1'000'000, 'a');
  OpenFile("long.csv", "Nota;Valor\r\n" + longCell + ";1,5\r\n");
  window.Click("Check1");
  window.Click("Command2");
  const QString shown = window.Cell("MSFlexGrid1", 1, 0);
  EXPECT_LT(shown.size(), 300);
  EXPECT_TRUE(shown.endsWith(u'…'));
  // The read limit is above the size of the long cell, so the whole cell can be compared.
  EXPECT_TRUE(ReadWholeFile(desk.DataFile("longVlq.csv"), 2'000'000).contains(longCell + ",1.5\r\n"));
}

TEST_F(CsvTool, LeavesTheRawPreviewByTabAndShowsWholeRowsOnly) {
  OpenFile("datos.csv", "1;2\n");
  window.Window().activateWindow();
  auto& raw = window.Find<QPlainTextEdit>("Text1");
  raw.setFocus();
  // A text editor can take Tab as a character. Here the key must move the focus on and leave the
  // text as it was.
  window.Press(Qt::Key_Tab);
  EXPECT_NE(window.Window().focusWidget(), &raw);
  EXPECT_EQ(raw.toPlainText(), "1;2");

  auto& grid = window.Find<QTableView>("MSFlexGrid1");
  const int rowHeight = grid.verticalHeader()->defaultSectionSize();
  // The height divides by the row height into exactly three, with no rest that would show part of
  // a fourth row.
  EXPECT_EQ(grid.viewport()->height() / rowHeight, 3);
  EXPECT_EQ(grid.viewport()->height() % rowHeight, 0);

  // Four lines fit the raw preview: no empty fifth line to scroll to.
  OpenFile("cuatro.csv", "a;b\r\n1,5;2\r\n3;4\r\n5;6\r\n");
  desk.Settle();
  EXPECT_FALSE(raw.verticalScrollBar()->isVisible());
}

TEST_F(CsvTool, ImportsOnlyTheChosenSide) {
  // These values must outlive the import below, which has a column for Y and none for X.
  store.Assign(Side::X, {7, 8, 9});
  OpenFile("y.csv", "x;y\n1,5;2\nabc;3\n");
  window.Click("Command2");
  // Without a chosen column the button refuses, and the window stays open for the next try.
  window.Click("Command3(0)");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::NoColumnSelected));
  ChooseColumn(1, 1);
  // Imports Y alone. The "abc" in the other column does not matter, and the 3 beside it is taken.
  window.Click("Command3(0)");
  EXPECT_EQ(Values(Side::X), (std::vector<double>{7, 8, 9}));
  EXPECT_EQ(Values(Side::Y), (std::vector<double>{2, 3}));
  EXPECT_FALSE(window.IsOpen());
}

TEST_F(CsvTool, ForgetsAColumnThatTheNewFileLacks) {
  OpenFile("three.csv", "1;2;3\n");
  window.Click("Command2");
  // Picks the third column, which the next file does not have. A choice kept by its number would
  // then point outside the grid.
  ChooseColumn(2, 0);
  OpenFile("one.csv", "4\n");
  window.Click("Command2");
  store.Assign(Side::X, {5});
  // The import refuses, and the value put in X just before stays.
  window.Click("Command3(1)");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::NoColumnSelected));
  EXPECT_EQ(Values(Side::X), std::vector<double>{5});
}

TEST_F(CsvTool, TakesNoMoreThanTheStoreHoldsAndSaysSoOnce) {
  QByteArray contents;
  // One column of 7000 numbers, more than the import takes.
  for (int i = 0; i < 7000; ++i) contents += QByteArray::number(i) + "\n";
  OpenFile("long.csv", contents);
  window.Click("Command2");
  ChooseColumn(0, 0);
  const std::size_t boxesBefore = desk.Boxes.size();
  window.Click("Command3(1)");
  // The numbers that fit are kept and the rest dropped, in contrast to a file that is refused
  // whole.
  EXPECT_EQ(store.StatCountX(), 6000);
  // One box for the whole import, not one for each number left out.
  EXPECT_EQ(desk.Boxes.size(), boxesBefore + 1);
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::FileExceedsStore));
}

TEST_F(CsvTool, OffersFilesWhateverTheCaseOfTheirNames) {
  // No file is named for the dialog here; the test looks at the question itself. A file system
  // that tells small letters from capitals would hide Ventas.CSV behind a filter of *.csv alone.
  window.Click("Command1");
  ASSERT_EQ(desk.Dialogs.FileQuestions.size(), 1U);
  EXPECT_TRUE(desk.Dialogs.FileQuestions[0].Filter.contains("*.CSV"));
}

TEST(CsvToolLooks, ClipsNoTextInAnyLanguage) {
  for (const Language language : kLanguages) {
    StatisticsStore store;
    Desk desk(language, ',');
    // The window is looked at with no file open, so its own labels are measured.
    WindowDriver window = OpenCsvTool(desk, store);
    EXPECT_THAT(window.ClippedTexts(), testing::IsEmpty());
  }
}

TEST_F(CsvTool, KeepsTheOpenFileWhenAnotherFails) {
  OpenFile("good.csv", "1;2\n");
  // Neither this file nor notes.txt is written here. The first fails when it is opened, the second
  // is refused for its extension.
  desk.Dialogs.NextFile = desk.DataFile("missing.csv");
  window.Click("Command1");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::OpenFailed));
  desk.Dialogs.NextFile = desk.DataFile("notes.txt");
  window.Click("Command1");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::WrongTypeToOpen));
  EXPECT_EQ(window.Text("Label1(1)"), "good.csv");
  EXPECT_EQ(window.Text("Text1"), "1;2");
}

TEST_F(CsvTool, ReportsACopyThatCannotBeWritten) {
  OpenFile("datos.csv", "1;2\n");
  // A folder in the way of the copy.
  QDir().mkpath(desk.DataFile("datosVlq.csv"));
  window.Click("Check1");
  window.Click("Command2");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::SaveFailed));
}

TEST_F(CsvTool, CouplesTheSeparatorsOfEachSide) {
  // Item 1 puts commas between the cells, so the decimals must change to points: one character
  // cannot serve for both.
  window.Select("Combo2(0)", 1);
  EXPECT_EQ(window.Text("Combo2(1)"), ". (Punto)");
  // The input side is coupled the other way round as well: a comma for decimals moves the cell
  // separator to the semicolon.
  window.Select("Combo1(1)", 0);
  EXPECT_EQ(window.Text("Combo1(0)"), "; (Punto y Coma)");
  // Nothing has been opened in this test, so the button has no file to work on.
  window.Click("Command6");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::NoInputFile));
}

TEST_F(CsvTool, ReadsATabFileAtItsTabsAndKeepsTheCopyToTheTwoWays) {
  OpenFile("ventas.csv", "Mes\tImporte\nEnero\t10234,75\nFebrero\t9876,5\nMarzo\t0,5\n");
  EXPECT_EQ(window.Text("Combo1(0)"), "Tabulador");
  EXPECT_EQ(window.Text("Combo1(1)"), ", (Coma)");
  // The output offers two separators. The tab, which the input list has as well, is not among
  // them.
  EXPECT_EQ(window.Find<QComboBox>("Combo2(0)").count(), 2);
  window.Click("Check1");
  window.Click("Command2");
  ChooseColumn(1, 1);
  window.Click("Command3(1)");
  // The commas are read as decimals although the copy written in the same step uses points:
  // 10234,75 is 10234.75 in both places.
  EXPECT_EQ(Values(Side::Y), (std::vector<double>{10234.75, 9876.5, 0.5}));
  EXPECT_EQ(ReadWholeFile(desk.DataFile("ventasVlq.csv"), 1000),
            "Mes,Importe\r\nEnero,10234.75\r\nFebrero,9876.5\r\n"
            "Marzo,0.5\r\n");

  // A tab goes with either decimal separator; a preset or a decimal separator chosen sets one of the two ways.
  window.Select("Combo1(1)", 1);
  EXPECT_EQ(window.Text("Combo1(0)"), ", (Coma)");
  // Item 2 is the tab, which clashes with neither decimal separator, so the point stays.
  window.Select("Combo1(0)", 2);
  EXPECT_EQ(window.Text("Combo1(1)"), ". (Punto)");
  window.Click("Command5");
  EXPECT_EQ(window.Text("Combo1(0)"), "; (Punto y Coma)");
}

TEST(CsvToolSize, TellsAFileLargerThanItReadsWithTheLimit) {
  for (const Language language : kLanguages) {
    StatisticsStore store;
    Desk desk(language, ',');
    WindowDriver window = OpenCsvTool(desk, store);
    WriteFileAtomically(desk.DataFile("small.csv"), "1;2\n");
    desk.Dialogs.NextFile = desk.DataFile("small.csv");
    window.Click("Command1");
    QFile large(desk.DataFile("large.csv"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // 256 shifted by 20 bits is 256 MiB, and the one byte more is the smallest size that must be
    // refused. Setting the size spares the test from writing all that content.
    ASSERT_TRUE(large.resize((qint64{256} << 20) + 1));
    large.close();
    desk.Dialogs.NextFile = desk.DataFile("large.csv");
    window.Click("Command1");
    const QString told = desk.LastBoxText();
    EXPECT_TRUE(told.contains("256")) << told.toStdString();
    // The limit is filled into the message of each language, so a text without its place for the
    // number would fail here.
    EXPECT_EQ(told,
              WithColon(Txt::ErrorWord.In(language), language) + "  " + desk.Shell.Text(Txt::CsvFileTooLarge).arg(256));
    EXPECT_EQ(window.Text("Label1(1)"), "small.csv");

    // A file that has grown since it was opened is told so at Accept, and nothing changes.
    const std::size_t boxes = desk.Boxes.size();
    ASSERT_TRUE(QFile::resize(desk.DataFile("small.csv"), (qint64{256} << 20) + 1));
    window.Click("Command2");
    EXPECT_EQ(desk.Boxes.size(), boxes + 1);
    EXPECT_EQ(desk.LastBoxText(), told);
    // The conversion gives up before it fills the grid, so nothing of the oversized file appears.
    EXPECT_EQ(window.Rows("MSFlexGrid1").size(), 0);
  }
}

TEST_F(CsvTool, ShowsAMillionRowsAndTakesEveryRowOfALongerFile) {
  QByteArray contents;
  // Each row takes two bytes, about two million in all; reserving them avoids repeated growth.
  contents.reserve(2'000'020);
  for (int row = 0; row < 1'000'005; ++row) contents += row % 2 == 0 ? "1\n" : "2\n";
  OpenFile("largo.csv", contents);
  window.Click("Check1");
  window.Click("Command2");
  const QAbstractItemModel& grid = *window.Find<QTableView>("MSFlexGrid1").model();
  // The grid shows a million records and one last row with an ellipsis in place of the five that
  // remain.
  EXPECT_EQ(grid.rowCount(), 1'000'001);
  EXPECT_EQ(grid.index(1'000'000, 0).data().toString(), "…");
  // Rows count from 0 and odd ones hold 2, so the last real row, 999,999, shows 2.
  EXPECT_EQ(grid.index(999'999, 0).data().toString(), "2");
  // The copy has every record, whatever the grid shows. Its rows take three bytes each, about
  // three million, which stays under the read limit.
  EXPECT_EQ(ReadWholeFile(desk.DataFile("largoVlq.csv"), 4'000'000).count("\r\n"), 1'000'005);
}

// Not a check: with VELQUO_SCREENSHOTS set to a folder, pictures the window, its input list and its boxes for a tab
// file of French figures, in each language, for a person to look at.
TEST(CsvToolPictures, ShowTheWindowItsListsAndItsBoxes) {
  const QString folder = qEnvironmentVariable("VELQUO_SCREENSHOTS");
  // Without a folder the test counts as skipped, not as passed.
  if (folder.isEmpty()) GTEST_SKIP() << "VELQUO_SCREENSHOTS names no folder";
  QDir().mkpath(folder);
  // Indexed by the numeric value of the language, so the order here must follow that of the
  // enumeration.
  const char* const languageNames[] = {"es", "en", "fr", "ca"};
  for (const Language language : kLanguages) {
    const QString name = folder + "/csv-" + languageNames[static_cast<int>(language)];
    StatisticsStore store;
    Desk desk(language, ',');
    WindowDriver window = OpenCsvTool(desk, store);
    // The figures group their thousands with narrow and plain no-break spaces, and one has a true
    // minus sign instead of a hyphen. The empty cell under Minimum gives the import something to
    // leave out, which brings up the box pictured below.
    WriteFileAtomically(desk.DataFile("ventes.csv"),
                        u"Mois\tVentes\tMinimum\nJanvier\t12\u202F500\t\u22122,5\nF\u00E9vrier\t1\u202F234,50\t\n"
                        u"Mars\t9\u00A0800\t3,25\n"_s.toUtf8());
    desk.Dialogs.NextFile = desk.DataFile("ventes.csv");
    window.Click("Command1");
    window.Click("Command2");
    desk.Settle();
    window.Window().grab().save(name + "-window.png");
    for (const char* list : {"Combo1(0)", "Combo1(1)", "Combo2(0)"}) {
      auto& combo = window.Find<QComboBox>(list);
      combo.showPopup();
      desk.Settle();
      // An open list is a window of its own and is missing from a picture of the tool's window, so
      // it is grabbed by itself. The brackets are dropped from the file name.
      combo.view()->window()->grab().save(name + "-" + QString(list).remove(QRegularExpression("[()]")) + ".png");
      combo.hidePopup();
    }
    for (const auto& [column, item] : {std::pair{1, 0}, std::pair{2, 1}}) {
      window.ClickCell("MSFlexGrid1", 0, column);
      window.Choose(QString("flexcolX(%1)").arg(item));
    }
    // Set before the import, since the box opens during that click and has to be pictured and
    // closed from within it.
    desk.HandleBox([&](WindowDriver& box) {
      box.Window().grab().save(name + "-skipped.png");
      box.Click("But1(0)");
    });
    window.Click("Command3(1)");
    // The import has minimized the window; it is shown again for the steps that follow.
    window.Window().showNormal();
    QFile large(desk.DataFile("large.csv"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize((qint64{256} << 20) + 1));
    large.close();
    desk.Dialogs.NextFile = desk.DataFile("large.csv");
    desk.HandleBox([&](WindowDriver& box) {
      box.Window().grab().save(name + "-too-large.png");
      box.Click("But1(0)");
    });
    window.Click("Command1");
  }
}

}  // namespace
}  // namespace velquo::statistics
