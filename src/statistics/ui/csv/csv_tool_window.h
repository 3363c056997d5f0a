#pragma once

#include <array>
#include <optional>

#include <QDateTime>

#include "platform/ui/grid.h"
#include "shell/ui/tool_window.h"
#include "statistics/core/csv/csv_conversion.h"
#include "statistics/core/data/statistics_store.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;

namespace velquo::statistics {

// Previews a CSV file, converts it between the Spanish and the English way, writes the converted copy beside it if
// asked, and imports two of its columns into the statistics.
class CsvToolWindow : public ToolWindow {
 public:
  CsvToolWindow(Shell& shell, StatisticsStore& store);

 private:
  enum SideOfConversion { kInput, kOutput };

  void AddFileControls();
  void AddFormatControls();
  void AddPreviewControls();
  void AddImportControls();

  void OpenCsvFile();
  void AcceptConversion();
  void Import(bool andClose);
  void DetectCsvInputFormat();
  void SetFormat(SideOfConversion side, CsvFormat format);
  CsvFormat FormatOf(SideOfConversion side) const;
  void ShowConventionPicture(SideOfConversion side);
  void ChooseColumn(int item);
  // The chosen column, from 1, or 0 when none is chosen or the grid has no such column.
  int ChosenColumn(Side side) const;
  void ShowSkippedCells(const std::array<int, 2>& skipped, const std::array<int, 2>& columns);
  void FitPreviewToWholeRows(bool hasScrollBar);
  // The text of the source, read again unless the file is as it was when the table was made. Nothing when the file
  // cannot be read, which is told, or when `carryOn` stops the reading.
  std::optional<DecodedText> ReadSource(const CsvProgress& carryOn);
  // Tells the user of a file larger than the tool reads.
  bool IsTooLarge(const QString& path);

  StatisticsStore& store_;
  // The combo boxes of each side: the data separator, then the decimal separator.
  std::array<std::array<QComboBox*, 2>, 2> combos_{};
  std::array<Picture*, 2> conventionPictures_{};
  Label* sourcePathLabel_ = nullptr;
  Label* copyPathLabel_ = nullptr;
  Label* sourceName_ = nullptr;
  Label* copyName_ = nullptr;
  QPlainTextEdit* rawPreview_ = nullptr;
  QCheckBox* writesCopy_ = nullptr;
  Grid* preview_ = nullptr;
  std::array<Label*, 2> chosenColumns_{};
  QMenu* columnMenu_ = nullptr;

  QString sourcePath_;
  CsvCopy copy_;
  // The accepted file, and its size and time when it was read.
  std::optional<CsvTable> table_;
  qint64 tableFileSize_ = -1;
  QDateTime tableFileTime_;
};

}  // namespace velquo::statistics
