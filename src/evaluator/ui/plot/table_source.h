#pragma once

#include <QString>

namespace velquo::evaluator {

// What the plot window asks of the evaluator, and only while that is on the screen.
class TableSource {
 public:
  virtual ~TableSource() = default;

  // Tabulates again between those ends, in the angle unit of the table that it replaces.
  virtual void Retabulate(const QString& start, const QString& end, bool withFewPoints) = 0;
  virtual void OnPlotClosed() = 0;
};

}  // namespace velquo::evaluator
