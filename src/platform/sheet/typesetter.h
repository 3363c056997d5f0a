#pragma once

#include <map>
#include <utility>
#include <vector>

#include <QFont>
#include <QFontMetricsF>

#include "platform/sheet/sheet.h"

namespace velquo {

inline constexpr double kTwipsPerPoint = 20;

// Text in its final place. All measures are twips.
struct TextRun {
  int Column = kAdjoining;
  double Left = 0;
  double Right = 0;
  QString Text;
  QFont Font;  // One of its pixels is a twip.
};

// One line on the paper. An empty line has no runs.
struct TextRow {
  double Top = 0;
  double Ascent = 0;
  double Descent = 0;
  std::vector<TextRun> Runs;

  double Height() const { return Ascent + Descent; }
};

// Sets the lines of a sheet between two edges. The outcome does not depend on any device's resolution.
class Typesetter {
 public:
  // A line takes several rows when its items would run into each other or over the right edge.
  std::vector<TextRow> Set(const Sheet::TextLine& line, double left, double right, int pageNumber);
  double ColumnWidth(const SheetFont& font);

 private:
  struct Face {
    QFont Font;
    QFontMetricsF Metrics;
    bool FixedPitch;
  };

  const Face& FaceOf(const SheetFont& font);

  std::map<std::pair<QString, double>, Face> faces_;
};

}  // namespace velquo
