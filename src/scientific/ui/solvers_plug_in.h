#pragma once

#include <memory>
#include <vector>

#include "calculator/ui/plug_in.h"
#include "scientific/core/listed_numbers.h"
#include "statistics/core/data/statistics_store.h"

namespace velquo::scientific {

class ResistorPanel;

// The scientific keys of whole numbers, equations, points and counting, and the resistor panel.
class SolversPlugIn : public calculator::PlugIn {
 public:
  SolversPlugIn(calculator::Socket& calculator, const statistics::StatisticsStore& statistics);
  ~SolversPlugIn() override;

 private:
  // The operands of the key of several steps under way, as typed and as numbers.
  struct Operand {
    QString Text;
    double Value = 0;
  };

  void BindWholeNumberKeys();
  void BindCountingKeys();
  void BindSolverKeys();

  void ComputeNifLetter();
  void ComputeGcdAndLcm();
  void ReduceFraction();
  void ComputeQuotientAndRemainder();
  void FactoriseNumber();
  void ComputeVariationsAndCombinations(calculator::Key key);
  void ShowTartagliaLine();
  void SolveQuadraticEquation();
  void SolveCubicEquation();
  void ComputeTwoPointLine();
  void ComputePolygonArea();
  void ComputeMagneticMoment();

  // Takes the display as the next operand of the key with `code`, listed under `names`, and runs `solve` once it has
  // them all. False when another entry is under way or the operand was refused.
  struct StepKey {
    int Code;
    QString Heading;
    QString Prefix;
    std::vector<QString> Names;
    // The message for a first operand of 0, when there is one.
    std::optional<ErrorCode> ZeroFirst;
  };
  void TakeOperand(const StepKey& key, const std::function<void(const std::vector<double>&)>& solve);
  // Whether the key with `code` may act; if not, only the display is cleared.
  bool MayStart(int code);
  void EndPress();
  QString Listed(double value) const { return ListedNumber(value, calculator_.Window.Numbers()); }
  QString Text(Phrase phrase) const { return calculator_.Window.Text(phrase); }
  QString WithColon(const QString& caption) const { return calculator_.Window.WithColon(caption); }
  QString Shown(double value) const { return calculator_.Window.Numbers().Text(value); }

  calculator::Socket& calculator_;
  const statistics::StatisticsStore& statistics_;
  std::vector<Operand> operands_;
  std::unique_ptr<ResistorPanel> resistors_;
};

}  // namespace velquo::scientific
