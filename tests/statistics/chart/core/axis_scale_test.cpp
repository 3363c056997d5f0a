/*
 * Checks how an axis gets its range, its tick steps and its labels from the data and the options.
 * Spanning collects values into AxisData, ScaleAxis turns that into an AxisScale, and Labels joins
 * the tick labels into one string, so that a whole axis is compared at once. RoundStep and
 * TickLabel, which deal with a single step and a single label, are also tested alone.
 */
#include "statistics/chart/core/axis_scale.h"

#include <cmath>

#include <gtest/gtest.h>

namespace velquo::statistics {
namespace {

const NumberFormat kPoint('.');
const NumberFormat kComma(',');

AxisData Spanning(std::initializer_list<double> values) {
  AxisData data;
  for (const double value : values) data.Add(value);
  return data;
}

QString Labels(const AxisScale& scale) {
  QStringList labels(scale.Labels.begin(), scale.Labels.end());
  return labels.join(' ');
}

TEST(AxisScale, ARangeWiderThanTheLargestNumberKeepsFiniteTicks) {
  // The span from -1E308 to 1E308 is 2E308, more than a double can hold, and the single largest
  // number leaves no room above it for widening. Plain subtraction would give infinity in both
  // cases.
  for (const AxisData& data : {Spanning({-1E308, 1E308}), Spanning({1.7976931348623157E308})}) {
    const AxisScale scale = ScaleAxis(data, {}, 5, kPoint, false);
    EXPECT_LE(scale.Minimum, data.Lowest);
    EXPECT_GE(scale.Maximum, data.Highest);
    for (const double tick : scale.Ticks) EXPECT_TRUE(std::isfinite(tick));
    EXPECT_FALSE(Labels(scale).contains("inf")) << Labels(scale).toStdString();
    // Each end is halved before the two are added, so the middle itself cannot overflow.
    const double middle = scale.Fraction(data.Lowest / 2 + data.Highest / 2);
    EXPECT_GE(middle, 0);
    EXPECT_LE(middle, 1);
  }
}

TEST(AxisScale, StepsAreRound) {
  // Each case holds span, divisions and expected step. The quotient goes up to the next round
  // number if it is not round already: 7 / 5 = 1.4 gives 2 and 1000 / 3 = 333.3 gives 500, while
  // 100 / 4 = 25 stays.
  const std::tuple<double, int, double> kCases[] = {
      {10, 5, 2}, {1, 4, 0.25}, {7, 5, 2}, {0.03, 3, 0.01}, {1000, 3, 500}, {100, 4, 25}, {6000, 6, 1000},
  };
  for (const auto& [span, divisions, step] : kCases) EXPECT_DOUBLE_EQ(RoundStep(span, divisions), step) << span;
}

TEST(AxisScale, LabelsCarryNoNoiseSignOrStraySeparator) {
  EXPECT_EQ(TickLabel(0.1 * 3, 0.1, kPoint), "0.3");
  // Next to a step of 0.5 this value is rounding noise, so it is shown as zero and without its
  // minus sign.
  EXPECT_EQ(TickLabel(-1e-17, 0.5, kPoint), "0");
  EXPECT_EQ(TickLabel(20, 2.5, kComma), "20");
  EXPECT_EQ(TickLabel(17.5, 2.5, kComma), "17,5");
  EXPECT_EQ(TickLabel(3e12, 1e12, kPoint), "3E+12");
}

TEST(AxisScale, AutomaticRangesEndOnTicks) {
  struct Case {
    const char* Name;
    AxisData Data;
    AxisOptions Options;
    bool FromZero;
    const char* Labels;
  };
  AxisOptions threeDivisions;
  threeDivisions.Divisions = 3;
  AxisOptions manual;
  manual.Auto = false;
  manual.Minimum = 100;
  manual.Maximum = 200;
  AxisOptions offRound = manual;
  offRound.Minimum = 0.37;
  offRound.Maximum = 2.6;
  AxisOptions manualThirds = manual;
  manualThirds.Divisions = 3;
  AxisOptions tooMany;
  tooMany.Divisions = 500;
  AxisOptions logarithmic;
  logarithmic.Type = ScaleType::Logarithmic;
  AxisOptions percent;
  percent.Type = ScaleType::Percent;
  // An automatic range takes a round step and moves both ends out to ticks: 13 to 20 in five
  // divisions gives 7 / 5 = 1.4, so step 2 and 12 to 20. The count is a target, since -7 to 3
  // needs six steps. A manual range keeps its ends; with a count of its own it is cut evenly,
  // hence 133.3 and 166.7, otherwise it gets round steps, as 0.5 to 2.5 within 0.37 to 2.6.
  const Case kCases[] = {
      {"bars stand on zero", Spanning({3, 20}), {}, true, "0 5 10 15 20"},
      {"points keep their own range", Spanning({13, 20}), {}, false, "12 14 16 18 20"},
      {"negative values", Spanning({-7, 3}), {}, true, "-8 -6 -4 -2 0 2 4"},
      {"an own count of divisions", Spanning({0, 10}), threeDivisions, false, "0 5 10 15"},
      {"a manual range", Spanning({0, 10}), manual, false, "100 120 140 160 180 200"},
      {"round steps inside a manual range", Spanning({0, 10}), offRound, false, "0.5 1 1.5 2 2.5"},
      {"a manual range in thirds", Spanning({0, 10}), manualThirds, false, "100 133.3 166.7 200"},
      {"one value is widened", Spanning({5}), {}, false, "2 3 4 5 6 7 8"},
      {"nothing at all", AxisData{}, {}, true, "0 0.2 0.4 0.6 0.8 1"},
      {"decades", Spanning({-4, 0.5, 300}), logarithmic, false, "0.1 1 10 100 1000"},
      {"percent", Spanning({3, 20}), percent, true, "0 20 40 60 80 100"},
      {"percent below zero", Spanning({-3, 20}), percent, true, "-100 -50 0 50 100"},
  };
  for (const Case& c : kCases) {
    const AxisScale scale = ScaleAxis(c.Data, c.Options, 5, kPoint, c.FromZero);
    EXPECT_EQ(Labels(scale), c.Labels) << c.Name;
    EXPECT_LT(scale.Minimum, scale.Maximum) << c.Name;
  }
  // A manual range keeps its own ends, and round steps within them.
  AxisOptions fromMinusFive = manual;
  fromMinusFive.Minimum = -5;
  fromMinusFive.Maximum = 50;
  // The span of 55 over 9 divisions is about 6.1, which gives a step of 10. The ticks begin at 0,
  // inside the range, and not at its lower end of -5.
  const AxisScale asked = ScaleAxis(Spanning({0, 10}), fromMinusFive, 9, kPoint, true);
  EXPECT_EQ(Labels(asked), "0 10 20 30 40 50");
  EXPECT_EQ(asked.Minimum, -5);
  EXPECT_EQ(asked.Maximum, 50);
  EXPECT_EQ(asked.Divisions, 6);
  // Divisions stay between 1 and 100 whatever is asked.
  EXPECT_EQ(ScaleAxis(Spanning({0, 1000}), tooMany, 5, kPoint, true).Ticks.size(), 101u);
}

TEST(AxisScale, LogarithmicAxesHoldOnlyPositiveValues) {
  AxisOptions logarithmic;
  logarithmic.Type = ScaleType::Logarithmic;
  const AxisScale scale = ScaleAxis(Spanning({2, 50}), logarithmic, 5, kPoint, false);
  EXPECT_FALSE(scale.Holds(0));
  EXPECT_FALSE(scale.Holds(-3));
  EXPECT_TRUE(scale.Holds(10));
  // The values 2 to 50 lie in the decades 1 to 100, and 10 is one decade out of two.
  EXPECT_DOUBLE_EQ(scale.Fraction(10), 0.5);
}

}  // namespace
}  // namespace velquo::statistics
