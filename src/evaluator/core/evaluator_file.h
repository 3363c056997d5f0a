#pragma once

#include "evaluator/core/interval.h"

namespace velquo::evaluator {

inline constexpr int kFunctionMode = 0;
inline constexpr int kExpressionMode = 1;

// What an ".evl" file holds: the evaluator's inputs, and none of its results.
struct EvaluatorFile {
  int EvaluatorMode = kFunctionMode;  // Any other number is kept, and chooses no mode.
  IntervalTexts Interval;
  QString Constants;
  QString F;
  QString G;

  bool operator==(const EvaluatorFile&) const = default;
};

// Both throw FileError. The interval's numbers are read with the separator of `format`, whichever they were saved with.
EvaluatorFile LoadEvaluatorFile(const QString& path, NumberFormat format);
void SaveEvaluatorFile(const QString& path, const EvaluatorFile& file);

}  // namespace velquo::evaluator
