// The keys that compute on the statistics: those of X, of Y and of the pairs, the estimates, the regression model and
// the interpolation.

#include "calculator/ui/topics.h"
#include "platform/core/checked_math.h"
#include "statistics/core/data/descriptive.h"
#include "statistics/ui/calculator/statistics_plug_in.h"
#include "texts/calculator.h"
#include "texts/common.h"
#include "texts/statistics.h"

namespace velquo::statistics {
namespace {

using calculator::Key;
using calculator::PanelId;

// The three key tables follow the order of the two enums below, and the index of a key is passed
// on as its statistic. A key moved in one table alone would compute one figure under the name of
// another.
constexpr Key kXKeys[] = {
    Key::SumX,   Key::SumX2, Key::MeanX, Key::GeometricMeanX, Key::PopulationDeviationX, Key::SampleDeviationX,
    Key::MaxMinX};
constexpr Key kYKeys[] = {
    Key::SumY,   Key::SumY2, Key::MeanY, Key::GeometricMeanY, Key::PopulationDeviationY, Key::SampleDeviationY,
    Key::MaxMinY};
constexpr Key kPairKeys[] = {Key::Population,  Key::SumXY,       Key::WeightedMean, Key::WeightedDeviation,
                             Key::RegressionA, Key::RegressionB, Key::RegressionR2};

// The function lines of the keys of one list; "X" stands for the list's name.
constexpr const char* kListLines[] = {"Sum X", "Sum X²", "X m", "X g", "STD X n", "STD X n-1", "MaxMin X"};
constexpr const char* kPairLines[] = {"N", "Sum XY", "X m", "STD X"};
// Counted from kA: index 4 takes "a", 5 takes "b" and 6 takes "r ²".
constexpr const char* kModelLines[] = {"a", "b", "r ²"};
constexpr const char* kEstimateLines[] = {"EoX", "EoY"};

enum ListStatistic { kSum, kSumOfSquares, kMean, kGeometricMean, kPopulationDeviation, kSampleDeviation, kMaxMin };
enum PairStatistic { kPopulation, kSumXY, kWeightedMean, kWeightedDeviation, kA, kB, kR2 };

// Covers the statistics that give one number. The caller deals with kMaxMin first, so the default
// case is left for the sample deviation.
double ListFigure(Sample values, int index) {
  switch (index) {
    case kSum:
      return Sum(values);
    case kSumOfSquares:
      return SumOfSquares(values);
    case kMean:
      return Mean(values);
    case kGeometricMean:
      return GeometricMean(values);
    case kPopulationDeviation:
      return PopulationDeviation(values);
    default:
      return SampleDeviation(values);
  }
}

}  // namespace

void StatisticsPlugIn::BindStatisticKeys() {
  calculator::Keypad& keys = calculator_.Keys;
  for (int index = 0; index < 7; ++index) {
    // The index is captured by value, because the key is pressed long after this loop has ended.
    keys.Bind(kXKeys[index], [this, index] { ShowListStatistic(Side::X, index); });
    keys.Bind(kYKeys[index], [this, index] { ShowListStatistic(Side::Y, index); });
    keys.Bind(kPairKeys[index], [this, index] { ShowXYStatistic(index); });
  }
  keys.Bind(Key::EstimateX, [this] { EstimateFromRegression(0); });
  keys.Bind(Key::EstimateY, [this] { EstimateFromRegression(1); });
  keys.Bind(Key::Lagrange, [this] { InterpolateLagrange(); });
  keys.Bind(Key::PlotStatistics, [this] { PlotStatistics(); });

  modelMenu_ = AddPopupMenu(&window_, "TipoRegresion");
  // In the order of RegressionModel, as SelectRegressionModel casts the position straight to that
  // type.
  const Phrase captions[] = {Txt::CalcLinearModel, Txt::CalcPowerModel, Txt::CalcExponentialModel};
  for (int model = 0; model < 3; ++model) {
    modelEntries_[model] = AddTickEntry(modelMenu_, ElementName("Regresion", model), ' ' + Text(captions[model]),
                                        [this, model] { SelectRegressionModel(model); });
  }
  TickOnly(modelEntries_, 0);
  keys.Bind(Key::RegressionModel, [this] { modelMenu_->popup(QCursor::pos()); });
}

void StatisticsPlugIn::Log(const QString& functionLine) {
  engine_.LogOperation(functionLine);
  calculator_.Panels.ShowAuxiliaryPanel(PanelId::Statistics);
}

// Returns what Calculate reports, which the printout uses to choose between the displayed figure
// and the error word.
bool StatisticsPlugIn::ShowListStatistic(Side side, int index) {
  const OperationScope scope = window_.BeginOperation(Text(Txt::CalcStatistics) + ' ' + NameOf(side));
  return engine_.Calculate([&] {
    if (store_.Count(side) < 1) {
      // The box says it all: the displays stay as they were.
      return ShowNoDataBox();
    }
    // The replacement is case-sensitive, so in "MaxMin X" the small x of "Max" stays and only the
    // last letter gives way to the list's name.
    Log(QString(kListLines[index]).replace('X', NameOf(side)));
    const Sample values = store_.Values(side);
    // The maximum and minimum are two figures, so they are written to the history and the result
    // as text instead of going through ShowValue.
    if (index != kMaxMin) return engine_.ShowValue(ListFigure(values, index));
    const QString maximum = window_.Numbers().Text(FindArrayExtreme(values, Extreme::Maximum)) + " (Max)";
    const QString minimum = window_.Numbers().Text(FindArrayExtreme(values, Extreme::Minimum)) + " (Min)";
    engine_.AppendHistoryLine(maximum);
    engine_.AppendHistoryLine(minimum);
    engine_.SetResult(maximum + '\n' + minimum);
  });
}

bool StatisticsPlugIn::ShowXYStatistic(int index) {
  const OperationScope scope = window_.BeginOperation(Txt::CalcStatistics);
  return engine_.Calculate([&] {
    // Tested before the check for no data: an empty X beside three Y values is a mismatch, and
    // only two empty lists bring the box.
    if (!store_.CountsMatch()) throw MathWarning{ErrorCode::DataMismatch};
    if (store_.StatCountX() < 1) {
      // The box says it all: the displays stay as they were.
      return ShowNoDataBox();
    }
    const Sample x = store_.StatDataX();
    const Sample y = store_.StatDataY();
    // These four use Y as the frequencies of X and need no fit, so the chosen model does not
    // affect them.
    if (index < kA) {
      Log(kPairLines[index]);
      switch (index) {
        case kPopulation:
          // N is the sum of the frequencies, not the number of rows: X = 10, 20 with Y = 2, 3
          // gives N = 5, and a sum XY of 80.
          return engine_.ShowValue(Sum(y));
        case kSumXY:
          return engine_.ShowValue(SumOfProducts(x, y));
        case kWeightedMean:
          return engine_.ShowValue(WeightedMean(x, y));
        default:
          return engine_.ShowValue(WeightedDeviation(x, y));
      }
    }
    Log(RegressionModelNames[static_cast<int>(model_)] + QString("   // ") + kModelLines[index - kA]);
    const std::optional<Regression> fit = FitPairs();
    // There is no fit when too few pairs suit the model or when their x are all equal.
    if (!fit) throw MathWarning{ErrorCode::RegressionIncompatible};
    // A() and B() throw when the coefficient lies beyond the range, so neither a figure nor the
    // line on discarded pairs is then shown.
    if (index == kA) engine_.ShowValue(fit->A());
    if (index == kB) engine_.ShowValue(fit->B());
    if (index == kR2) {
      if (!fit->RegressionR2) throw MathWarning{ErrorCode::RegressionIncompatible};
      engine_.ShowValue(*fit->RegressionR2);
    }
    AddDiscardedPairsLine(*fit);
  });
}

bool StatisticsPlugIn::EstimateFromRegression(int index) {
  return engine_.Calculate([&] {
    Log(RegressionModelNames[static_cast<int>(model_)] + QString("   // ") + kEstimateLines[index]);
    if (!store_.CountsMatch()) throw MathWarning{ErrorCode::DataMismatch};
    if (store_.StatCountX() < 1) {
      // The box says it all: the displays stay as they were.
      return ShowNoDataBox();
    }
    const std::optional<Regression> fit = FitPairs();
    if (!fit) throw MathWarning{ErrorCode::RegressionIncompatible};
    // The input is whatever number the display holds, so it is read before ShowValue puts the
    // estimate there.
    const double value = engine_.DisplayValue();
    // Index 0 takes the display as y and looks for x; index 1 does the reverse. With y = 2x + 1, a
    // displayed 7 gives x = 3 or y = 15.
    engine_.ShowValue(index == 0 ? fit->EstimateX(value) : fit->EstimateY(value));
    AddDiscardedPairsLine(*fit);
  });
}

void StatisticsPlugIn::ShowNoDataBox() {
  shell_.Boxes.ShowErrorMessage(ErrorCode::NoStatisticsEntered,
                                {.MessageSoundId = Sound::Info, .Style = BoxStyle::Warning});
}

std::optional<Regression> StatisticsPlugIn::FitPairs() {
  return regression_.Fit(store_.StatDataX(), store_.StatDataY(), model_);
}

// Must follow ShowValue, as it adds a second line to the result already there. Callers have
// checked that the counts match, so the count of X is the number of pairs: five pairs of which the
// power model can use four report 1 discarded.
void StatisticsPlugIn::AddDiscardedPairsLine(const Regression& fit) {
  const int discarded = store_.StatCountX() - fit.RegressionPairCount;
  if (discarded <= 0) return;
  const QString line = QString::number(discarded) + ' ' + Text(Txt::StatPairsDiscarded);
  engine_.SetResult(engine_.Result() + '\n' + line);
  engine_.AppendHistoryLine(line);
}

bool StatisticsPlugIn::InterpolateLagrange() {
  engine_.LogOperation(Text(Txt::Interpolation));
  return engine_.Calculate([&] {
    // Missing data and unequal counts share one message here; a single pair gets its own below.
    if (store_.StatCountX() == 0 || !store_.CountsMatch()) throw MathWarning{ErrorCode::StatisticsMissing};
    if (store_.StatCountX() < 2) throw MathWarning{ErrorCode::TooFewPoints};
    // Read first, because the interpolated value then replaces it on the display.
    const double at = engine_.DisplayValue();
    engine_.SetDisplay(window_.Numbers().Text(LagrangeValue(store_.StatDataX(), store_.StatDataY(), at)));
    engine_.SetResult(Text(Txt::StatInterpolatedY));
  });
}

void StatisticsPlugIn::SelectRegressionModel(int model) {
  TickOnly(modelEntries_, model);
  model_ = static_cast<RegressionModel>(model);
  // A new model can discard different pairs, so the fitter is told that its warning may be given
  // again.
  regression_.WarnAgain();
  engine_.LogOperation(Text(Txt::StatModelPrefix) + modelEntries_[model]->text());
  engine_.EndNumberEntry();
}

}  // namespace velquo::statistics
