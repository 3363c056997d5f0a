#pragma once

#include "shell/ui/shell.h"
#include "statistics/core/data/regression.h"
#include "texts/common.h"

namespace velquo::statistics {

// ComputeRegression with the boxes that tell the user about pairs that cannot be used.
class GuidedRegression {
 public:
  explicit GuidedRegression(Shell& shell) : shell_(shell) {}

  // The warning about discarded pairs is shown once, until this is called.
  void WarnAgain() { regressionWarningShown_ = false; }

  // Nothing when the user cancels at the warning, when too few pairs remain (a box says so), or when no curve fits.
  std::optional<Regression> Fit(std::span<const double> x, std::span<const double> y, RegressionModel model) {
    // The lists may change while a box is open, so they are read first.
    const int usable = CountUsablePairs(x, y, model);
    const bool discards = usable < std::ssize(x);
    const std::optional<Regression> fit = ComputeRegression(x, y, model);

    // The tool is the one at work.
    const OperationScope scope(shell_.Session, {}, shell_.Text(Txt::RegressionAnalysis));
    if (discards && !AgreesToDiscard(model)) return std::nullopt;
    if (usable < kFewestPairsToFit) shell_.Boxes.ShowErrorMessage(ErrorCode::TooFewPairs);
    return fit;
  }

 private:
  bool AgreesToDiscard(RegressionModel model) {
    if (regressionWarningShown_) return true;
    const ErrorCode code =
        model == RegressionModel::Power ? ErrorCode::RegressionXOrYNotPositive : ErrorCode::RegressionYNotPositive;
    regressionWarningShown_ = true;
    const BoxAnswer answer = shell_.Boxes.ShowErrorMessage(code, {.Buttons = ButtonSet::ContinueCancel});
    regressionWarningShown_ = answer.MessageBoxResult == 0;
    return regressionWarningShown_;
  }

  Shell& shell_;
  bool regressionWarningShown_ = false;
};

}  // namespace velquo::statistics
