#include "statistics/ui/csv/csv_tool_window.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "platform/core/files.h"
#include "platform/ui/events.h"
#include "platform/ui/long_work.h"
#include "shell/core/help_topics.h"
#include "texts/common.h"
#include "texts/csv.h"

namespace velquo::statistics {
namespace {

constexpr int kRawPreviewLines = 10;
// Enough for ten lines of any file that a person reads, and little enough for the box to stay quick.
constexpr qsizetype kRawPreviewCharacters = 64 * 1024;
// Open reads no more of a file than its first lines can take.
constexpr qint64 kRawPreviewBytes = qint64{1} << 20;
// A cell of the preview is cut after this many characters, well past what its column shows: laying out a longer text
// at every repaint would stop the window.
constexpr qsizetype kShownCellCharacters = 256;
// The grid shows no more rows than a person scrolls through: a grid keeps a few bytes for each of its rows, more than
// a short line of the file takes. The import and the copy take every row all the same.
constexpr qsizetype kShownRows = 1'000'000;
constexpr TwipRect kPreviewPlace = {180, 4470, 6585, 1065};
constexpr int kPreviewRows = 3;
constexpr TwipRect kColumnsHintPlace = {180, 5700, 6240, 285};
// Down to a small gap above the hint under it.
constexpr int kPreviewMostHeight = kColumnsHintPlace.Top - 30 - kPreviewPlace.Top;
constexpr int kLargestImport = 6000;
// Larger than any CSV file that a person converts here.
constexpr qint64 kBytesPerMegabyte = qint64{1} << 20;
constexpr qint64 kLargestCsvBytes = 256 * kBytesPerMegabyte;
constexpr ButtonColours kMainKeyColours = {.Face = {255, 192, 128}, .Text = {0, 0, 160}};
constexpr ButtonColours kPresetKeyColours = {.Face = {224, 224, 224}, .Text = {0, 0, 160}};
constexpr QColor kNameColour{192, 0, 0};

constexpr const char* kConventionPictures[] = {"flags/spanish", "flags/english"};
// Where the input's list of data separators holds the tab.
constexpr int kTabPosition = 2;

// File names and chosen columns stand out in red and bold.
void ShowAsName(Label* label) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, kNameColour);
  label->setPalette(palette);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
}

}  // namespace

CsvToolWindow::CsvToolWindow(Shell& shell, StatisticsStore& store)
    : ToolWindow(shell, {.Name = "FormCSV", .Size = {6930, 6495}, .Icon = "tools/csv"}), store_(store) {
  setWindowTitle(' ' + Text(Txt::CsvTitle));
  SetGradientBackground([](int band) { return Channels{200 + band, 150 + band, 50 + band}; });
  SetToolName(Text(Txt::CsvToolName));
  AddFileControls();
  AddFormatControls();
  AddPreviewControls();
  AddImportControls();
  SetFormat(kInput, statistics::FormatOf(CsvConvention::Spanish));
  SetFormat(kOutput, statistics::FormatOf(Numbers().DecimalSeparator() == u',' ? CsvConvention::Spanish
                                                                               : CsvConvention::English));
}

void CsvToolWindow::AddFileControls() {
  Add<Label>(Client(), "Label2(7)", {180, 90, 4725, 285}, Text(Txt::CsvChooseFileHeading));
  auto* open = Add<Button>(Client(), "Command1", {180, 420, 1125, 375}, Text(Txt::Open), kMainKeyColours);
  open->setToolTip(Text(Txt::CsvOpenTip));
  OnClick(open, [this] {
    if (!shell_.Help.Explains(Topic::kCsvTool)) OpenCsvFile();
  });
  // The full paths of the source and of its copy stand in hidden labels.
  sourcePathLabel_ = Add<Label>(Client(), "Label1(0)", {1410, 510, 4100, 285}, QString());
  sourcePathLabel_->setToolTip(Text(Txt::CsvPathLabel));
  sourcePathLabel_->hide();
  copyPathLabel_ = Add<Label>(Client(), "Label3", {3030, 3690, 2500, 285}, QString());
  copyPathLabel_->hide();
  sourceName_ = Add<Label>(Client(), "Label1(1)", {1410, 510, 4100, 285}, QString());
  sourceName_->setToolTip(Text(Txt::CsvNameLabel));
  ShowAsName(sourceName_);
  AddHelpButton(Client(), "Image2", {5580, 90, 540, 540}, Topic::kCsvTool);
  AddAboutButton(Client(), "Image1", {6210, 90, 525, 525}, Topic::kAbout);

  Add<Label>(Client(), "Label2(0)", {180, 930, 6555, 285}, Text(Txt::CsvRawPreviewHeading));
  rawPreview_ = Add<QPlainTextEdit>(Client(), "Text1", {180, 1200, 6555, 885});
  rawPreview_->setLineWrapMode(QPlainTextEdit::NoWrap);
  rawPreview_->setTabChangesFocus(true);
  rawPreview_->setFont(QFont(FamilyName(Typeface::Mono), 9));
  rawPreview_->setAccessibleName(Text(Txt::CsvRawPreviewHeading));
  Connect(rawPreview_, &QPlainTextEdit::textChanged, this, [this] { DetectCsvInputFormat(); });
}

void CsvToolWindow::AddFormatControls() {
  Add<Label>(Client(), "Label2(1)", {180, 2220, 4725, 285}, Text(Txt::CsvFormatHeading));
  Add<Label>(Client(), "Label2(2)", {2040, 2580, 1000, 285}, Text(Txt::CsvInput));
  Add<Label>(Client(), "Label2(3)", {3750, 2580, 1000, 285}, Text(Txt::CsvOutput));
  Add<Label>(Client(), "Label2(4)", {180, 2910, 1800, 285}, Text(Txt::CsvDataSeparator));
  Add<Label>(Client(), "Label2(5)", {180, 3270, 1800, 285}, Text(Txt::CsvDecimalSeparator));
  const std::array<QStringList, 2> lists = {QStringList{Text(Txt::CsvSemicolon), Text(Txt::CsvComma)},
                                            QStringList{Text(Txt::CsvComma), Text(Txt::CsvPoint)}};
  const std::array<const char*, 2> names = {"Combo1", "Combo2"};
  const std::array<int, 2> lefts = {2010, 3720};
  for (const SideOfConversion side : {kInput, kOutput}) {
    for (int item = 0; item < 2; ++item) {
      QComboBox* combo = combos_[side][item] =
          Add<QComboBox>(Client(), ElementName(names[side], item), {lefts[side], 2880 + item * 360, 1545, 315});
      combo->addItems(lists[item]);
      combo->setAccessibleName(Text(side == kInput ? Txt::CsvInput : Txt::CsvOutput) + ' ' +
                               Text(item == 0 ? Txt::CsvDataSeparator : Txt::CsvDecimalSeparator));
      // A choice of the user sets the other separator of that side to the same way of writing; a tab goes with
      // either decimal separator.
      Connect(combo, &QComboBox::activated, this, [this, side, item](int position) {
        if (position < kTabPosition) combos_[side][1 - item]->setCurrentIndex(position);
      });
      Connect(combo, &QComboBox::currentIndexChanged, this, [this, side] { ShowConventionPicture(side); });
    }
    conventionPictures_[side] =
        Add<Picture>(Client(), ElementName("Image3", side), {lefts[side] + 1050, 2610, 495, 255});
  }
  // The copy keeps to the two ways of writing; a file read may have tabs between its fields.
  combos_[kInput][0]->addItem(Text(Txt::CsvTab));

  Add<Label>(Client(), "Label2(10)", {5460, 2160, 1300, 465}, Text(Txt::CsvPresetsHeading))
      ->setAlignment(Qt::AlignCenter);
  auto* automatic =
      Add<Button>(Client(), "Command6", {5520, 2610, 1185, 255}, Text(Txt::CsvAutomatic), kPresetKeyColours);
  automatic->setToolTip(Text(Txt::CsvAutomaticTip));
  OnClick(automatic, [this] {
    const OperationScope scope = BeginOperation(Txt::Files);
    if (rawPreview_->toPlainText().isEmpty()) return void(shell_.Boxes.ShowErrorMessage(ErrorCode::NoInputFile));
    DetectCsvInputFormat();
  });
  auto* englishToSpanish =
      Add<Button>(Client(), "Command4", {5520, 2940, 1185, 255}, Text(Txt::CsvEnglishToSpanish), kPresetKeyColours);
  englishToSpanish->setToolTip(Text(Txt::CsvEnglishToSpanishTip));
  OnClick(englishToSpanish, [this] {
    SetFormat(kInput, statistics::FormatOf(CsvConvention::English));
    SetFormat(kOutput, statistics::FormatOf(CsvConvention::Spanish));
  });
  auto* spanishToEnglish =
      Add<Button>(Client(), "Command5", {5520, 3270, 1185, 255}, Text(Txt::CsvSpanishToEnglish), kPresetKeyColours);
  spanishToEnglish->setToolTip(Text(Txt::CsvSpanishToEnglishTip));
  OnClick(spanishToEnglish, [this] {
    SetFormat(kInput, statistics::FormatOf(CsvConvention::Spanish));
    SetFormat(kOutput, statistics::FormatOf(CsvConvention::English));
  });

  writesCopy_ = Add<QCheckBox>(Client(), "Check1", {210, 3690, 240, 240});
  writesCopy_->setAccessibleName(Text(Txt::CsvWriteCopy));
  Add<Label>(Client(), "Label2(8)", {510, 3690, 2500, 285}, Text(Txt::CsvWriteCopy));
  copyName_ = Add<Label>(Client(), "Label4", {3030, 3690, 2500, 285}, QString());
  ShowAsName(copyName_);
  auto* accept = Add<Button>(Client(), "Command2", {5610, 3690, 1005, 375}, Text(Txt::Ok), kMainKeyColours);
  accept->setToolTip(Text(Txt::CsvAcceptTip));
  OnClick(accept, [this] { AcceptConversion(); });
}

void CsvToolWindow::AddPreviewControls() {
  Add<Label>(Client(), "Label2(6)", {180, 4140, 3000, 285}, Text(Txt::CsvPreviewHeading));
  GridSource source{
      // One empty row follows the last one shown, or "…" where the file has more.
      .RowCount = [this] { return table_ ? static_cast<int>(std::min(table_->RowCount(), kShownRows)) + 1 : 0; },
      .ColumnCount = [this] { return table_ ? table_->ColumnCount() : 1; },
      .Cell =
          [this](int row, int column) {
            if (table_ && row == kShownRows && column == 0) return QString(u'…');
            if (!table_ || row >= std::min(table_->RowCount(), kShownRows)) return QString();
            const QStringList& cells = table_->ConvertedRow(row);
            if (column >= cells.size()) return QString();
            const QString& cell = cells[column];
            return cell.size() <= kShownCellCharacters ? cell : cell.left(kShownCellCharacters) + u'…';
          },
      .ColumnTitle = [this](int column) { return table_ ? QString::number(column + 1) : QString(); },
      .Alignment = [](int) { return Qt::AlignLeft | Qt::AlignVCenter; },
  };
  preview_ = Add<Grid>(Client(), "MSFlexGrid1", kPreviewPlace, source);
  preview_->SetColumnWidths({kPreviewPlace.Width / 6 - 19});
  FitPreviewToWholeRows(false);
  Connect(preview_->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
          [this](int, int most) { FitPreviewToWholeRows(most > 0); });
  preview_->setAccessibleName(Text(Txt::CsvPreviewHeading));
  OnMousePress(preview_, [this](QMouseEvent& mouse) {
    const QModelIndex pressed = preview_->indexAt(mouse.position().toPoint());
    if (pressed.isValid()) preview_->SetCurrentCell(pressed.row(), pressed.column());
    if (mouse.button() != Qt::LeftButton || !pressed.isValid()) return;
    columnMenu_->popup(mouse.globalPosition().toPoint());
  });

  columnMenu_ = AddPopupMenu(this, "colselflex");
  const std::array<QString, 3> captions = {' ' + Text(Txt::CsvColumn) + " X", ' ' + Text(Txt::CsvColumn) + " Y",
                                           ' ' + Text(Txt::CsvClearSelection)};
  for (int item = 0; item < 3; ++item) {
    AddEntry(columnMenu_, ElementName("flexcolX", item), captions[item], [this, item] { ChooseColumn(item); });
  }
}

void CsvToolWindow::AddImportControls() {
  Add<Label>(Client(), "Label2(9)", kColumnsHintPlace, Text(Txt::CsvClickColumnsHint));
  const std::array<int, 2> lefts = {180, 2040};
  for (const Side side : kSides) {
    const int index = static_cast<int>(side);
    Add<Label>(Client(), ElementName("Label2", 11 + index), {lefts[index], 6060, 1080, 285},
               WithColon(Text(Txt::CsvColumn) + (side == Side::X ? " X" : " Y")));
    Label* chosen = chosenColumns_[index] =
        Add<Label>(Client(), ElementName("Label5", index), {lefts[index] + 1110, 6030, 465, 285}, "0", Qt::AlignCenter);
    chosen->SetSurface({.Fill = Qt::white, .Border = Theme::kOutline});
    ShowAsName(chosen);
  }
  auto* importOnly =
      Add<Button>(Client(), "Command3(1)", {4200, 6000, 1005, 375}, Text(Txt::CsvImport), kMainKeyColours);
  importOnly->setToolTip(Text(Txt::CsvImportTip));
  OnClick(importOnly, [this] { Import(false); });
  auto* importAndClose =
      Add<Button>(Client(), "Command3(0)", {5280, 6000, 1455, 375}, Text(Txt::CsvImportAndExit), kMainKeyColours);
  importAndClose->setToolTip(Text(Txt::CsvImportAndExitTip));
  OnClick(importAndClose, [this] { Import(true); });
}

void CsvToolWindow::OpenCsvFile() {
  const OperationScope scope = BeginOperation(Txt::Open);
  // Names ending in capitals are CSV files too.
  const QString filter = ' ' + Text(Txt::CsvFileFilter).replace("|*.csv|", "|*.csv *.CSV *.Csv|");
  const std::optional<QString> path = shell_.StandardDialogs.ChooseFile({.Action = FileAction::Open,
                                                                         .Title = Text(Txt::CsvOpenTitle),
                                                                         .Folder = shell_.Session.DataFolder(),
                                                                         .Filter = filter},
                                                                        this);
  if (!path) return;
  if (!path->endsWith("csv", Qt::CaseInsensitive)) {
    shell_.Boxes.ShowErrorMessage(ErrorCode::WrongTypeToOpen);
    return;
  }
  if (IsTooLarge(*path)) return;
  QByteArray start;
  try {
    start = ReadFileStart(*path, kRawPreviewBytes, kLargestCsvBytes);
  } catch (const FileError&) {
    shell_.Boxes.ShowErrorMessage(ErrorCode::OpenFailed);
    return;
  }
  const QString text = DecodeText(start, start.size() < kRawPreviewBytes).Text;
  if (IsBinary(text)) {
    shell_.Boxes.ShowErrorMessage(ErrorCode::WrongTypeToOpen);
    return;
  }
  sourcePath_ = *path;
  copy_ = CsvCopyOf(*path);
  sourceName_->setText(QFileInfo(*path).fileName());
  sourcePathLabel_->setText(*path);
  copyName_->setText(copy_.Name);
  copyPathLabel_->setText(copy_.Path);
  // Joined, not ended, by line breaks: a last empty line would give four short lines a scroll bar.
  rawPreview_->setPlainText(FirstCsvLines(QStringView(text).left(kRawPreviewCharacters), kRawPreviewLines).join(u'\n'));
  table_.reset();
  preview_->Refresh();
}

bool CsvToolWindow::IsTooLarge(const QString& path) {
  if (QFileInfo(path).size() <= kLargestCsvBytes) return false;
  shell_.Boxes.ShowErrorMessage(WithColon(Txt::ErrorWord) + "  " +
                                Text(Txt::CsvFileTooLarge).arg(kLargestCsvBytes / kBytesPerMegabyte));
  return true;
}

std::optional<DecodedText> CsvToolWindow::ReadSource(const CsvProgress& carryOn) {
  const QFileInfo file(sourcePath_);
  if (table_ && file.size() == tableFileSize_ && file.lastModified() == tableFileTime_) return table_->Source();
  if (IsTooLarge(sourcePath_)) return std::nullopt;
  try {
    std::optional<DecodedText> text = ReadCsvSource(sourcePath_, kLargestCsvBytes, carryOn);
    if (text) {
      tableFileSize_ = file.size();
      tableFileTime_ = file.lastModified();
    }
    return text;
  } catch (const FileError&) {
    shell_.Boxes.ShowErrorMessage(ErrorCode::OpenFailed);
    return std::nullopt;
  }
}

void CsvToolWindow::AcceptConversion() {
  if (sourcePath_.isEmpty()) return;
  const BusyPointer busy;
  const OperationScope scope = BeginOperation(Txt::Open);
  const qint64 sizeBefore = tableFileSize_;
  const QDateTime timeBefore = tableFileTime_;
  // Cancel leaves the preview, the copy and what is known of the file as they were. The dialog hears of the work from
  // its start, the reading of the file included.
  ProgressDialog progress(this, Text(Txt::CsvConverting), Text(Txt::Cancel));
  const auto cancel = [&] {
    tableFileSize_ = sizeBefore;
    tableFileTime_ = timeBefore;
  };
  const bool writesCopy = writesCopy_->isChecked();
  // Reading and decoding the file, reading its records and writing the copy take about alike.
  const double part = writesCopy ? 1.0 / 3 : 1.0 / 2;
  std::optional<DecodedText> text = ReadSource([&](double share) { return progress.Advance(share * part); });
  if (!text) return cancel();
  std::optional<CsvTable> table = CsvTable::Read(*std::move(text), FormatOf(kInput), FormatOf(kOutput),
                                                 [&](double share) { return progress.Advance((1 + share) * part); });
  if (!table) return cancel();
  bool isCopyWritten = true;
  if (writesCopy) {
    try {
      AtomicFileWriter copy(copy_.Path);
      const bool isWhole = WriteCsvCopy(
          *table, [&copy](QByteArrayView piece) { copy.Write(piece); },
          [&](double share) { return progress.Advance((2 + share) * part); });
      if (!isWhole) return cancel();
      copy.Commit();
    } catch (const FileError&) {
      isCopyWritten = false;
    }
  }
  table_ = std::move(table);
  preview_->Refresh();
  if (!isCopyWritten) shell_.Boxes.ShowErrorMessage(ErrorCode::SaveFailed);
}

void CsvToolWindow::Import(bool andClose) {
  const OperationScope scope = BeginOperation(Txt::CsvColumns);
  if (!table_) return;
  const int columnX = ChosenColumn(Side::X);
  const int columnY = ChosenColumn(Side::Y);
  if (columnX == 0 && columnY == 0) {
    shell_.Boxes.ShowErrorMessage(ErrorCode::NoColumnSelected);
    return;
  }
  const std::array<int, 2> columns = {columnX, columnY};
  std::array<int, 2> skipped = {0, 0};
  std::array<CsvColumn, 2> read;
  bool isCut = false;
  {
    const BusyPointer busy;
    std::vector<int> chosen;
    for (const int column : columns) {
      if (column > 0) chosen.push_back(column - 1);
    }
    const bool hasHeading = HasCsvHeading(*table_, chosen);
    // Cancel leaves the statistics as they were.
    ProgressDialog progress(this, Text(Txt::CsvImporting), Text(Txt::Cancel));
    for (const Side side : kSides) {
      const int index = static_cast<int>(side);
      if (columns[index] == 0) continue;
      std::optional<CsvColumn> column =
          ReadCsvColumn(*table_, columns[index] - 1, kLargestImport, hasHeading,
                        [&](double share) { return progress.Advance((index + share) / std::size(kSides)); });
      if (!column) return;
      read[index] = *std::move(column);
      isCut = isCut || read[index].IsCut;
      skipped[index] = read[index].SkippedCells;
    }
  }
  // A column without a single number is no column of data: the store keeps what it has.
  for (const Side side : kSides) {
    const int index = static_cast<int>(side);
    if (columns[index] == 0 || !read[index].Values.empty()) continue;
    shell_.Boxes.ShowErrorMessage(Text(Txt::CsvColumnWithoutNumbers).arg(side == Side::X ? "X" : "Y"));
    return;
  }
  for (const Side side : kSides) {
    const int index = static_cast<int>(side);
    if (columns[index] > 0) store_.Import(side, std::move(read[index].Values));
  }
  if (isCut) {
    const OperationScope reading = BeginOperation(Txt::Open);
    shell_.Boxes.ShowErrorMessage(ErrorCode::FileExceedsStore);
  }
  ShowSkippedCells(skipped, columns);
  if (IsClosed()) return;
  andClose ? void(Close()) : showMinimized();
}

void CsvToolWindow::ShowSkippedCells(const std::array<int, 2>& skipped, const std::array<int, 2>& columns) {
  if (skipped[0] == 0 && skipped[1] == 0) return;
  QString message = Text(Txt::CsvSkippedCells);
  for (const Side side : kSides) {
    const int index = static_cast<int>(side);
    if (columns[index] == 0) continue;
    message += '\n' + Text(Txt::CsvSkippedInColumn).arg(side == Side::X ? "X" : "Y").arg(skipped[index]);
  }
  const OperationScope scope = BeginOperation(Txt::CsvColumns);
  shell_.Boxes.ShowErrorMessage(message, {.Style = BoxStyle::Warning});
}

void CsvToolWindow::DetectCsvInputFormat() {
  SetFormat(kInput, DetectCsvFormat(rawPreview_->toPlainText(), Numbers().DecimalSeparator().toLatin1()));
}

// Three whole rows under the header, and under them the horizontal scroll bar when the columns need it. The number of
// rows stays whether the bar shows or not: the grid is as much shorter without it.
void CsvToolWindow::FitPreviewToWholeRows(bool hasScrollBar) {
  const int row = preview_->verticalHeader()->defaultSectionSize();
  const int bar = preview_->horizontalScrollBar()->sizeHint().height();
  const int around = preview_->horizontalHeader()->height() + 2 * preview_->frameWidth();
  const int rows = std::clamp((ToPixels(kPreviewMostHeight) - around - bar) / row, 1, kPreviewRows);
  const int height = around + (hasScrollBar ? bar : 0) + rows * row;
  Place(preview_, {kPreviewPlace.Left, kPreviewPlace.Top, kPreviewPlace.Width, height * kTwipsPerPixel});
}

// The lists hold ";" and "," for the data, and a tab for the input's, "," and "." for the decimals.
void CsvToolWindow::SetFormat(SideOfConversion side, CsvFormat format) {
  const int data = format.DataSeparator == ';' ? 0 : format.DataSeparator == '\t' && side == kInput ? kTabPosition : 1;
  combos_[side][0]->setCurrentIndex(data);
  combos_[side][1]->setCurrentIndex(format.DecimalSeparator == ',' ? 0 : 1);
  ShowConventionPicture(side);
}

CsvFormat CsvToolWindow::FormatOf(SideOfConversion side) const {
  constexpr std::array<char, 3> kDataSeparators = {';', ',', '\t'};
  return {kDataSeparators[std::max(combos_[side][0]->currentIndex(), 0)],
          combos_[side][1]->currentIndex() == 0 ? ',' : '.'};
}

// The picture tells the convention of the data separator, and that of the decimals after a tab.
void CsvToolWindow::ShowConventionPicture(SideOfConversion side) {
  const CsvFormat format = FormatOf(side);
  const bool isSpanish = format.DataSeparator == '\t' ? format.DecimalSeparator == ',' : format.DataSeparator == ';';
  conventionPictures_[side]->SetPicture(kConventionPictures[isSpanish ? 0 : 1]);
}

void CsvToolWindow::ChooseColumn(int item) {
  if (item == 2) {
    for (Label* chosen : chosenColumns_) chosen->setText("0");
    return;
  }
  const int column = preview_->CurrentColumn();
  if (column >= 0) chosenColumns_[item]->setText(QString::number(column + 1));
}

int CsvToolWindow::ChosenColumn(Side side) const {
  const int column = chosenColumns_[static_cast<int>(side)]->text().toInt();
  // A column chosen in an earlier file may lie beyond this one.
  return table_ && column >= 1 && column <= table_->ColumnCount() ? column : 0;
}

}  // namespace velquo::statistics
