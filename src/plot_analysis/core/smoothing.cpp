#include "plot_analysis/core/smoothing.h"

#include <algorithm>

namespace velquo::plot_analysis {

std::optional<std::vector<double>> SmoothByA(std::span<const double> values, int n,
                                             const std::function<bool()>& keepGoing) {
  std::vector<double> smoothed(values.begin(), values.end());
  const int count = static_cast<int>(values.size());
  for (int pass = 0; pass < n; ++pass) {
    if (!keepGoing()) return std::nullopt;
    // The first pass reads the values as they were, and writes each mean at once as every pass does.
    std::span<const double> source = pass == 0 ? values : std::span<const double>(smoothed);
    for (int i = 0; i < count; ++i) {
      double sum = source[i];
      int terms = 1;
      if (i > 0) sum += source[i - 1], ++terms;
      if (i + 1 < count) sum += source[i + 1], ++terms;
      smoothed[i] = sum / terms;
    }
  }
  return smoothed;
}

std::vector<double> SmoothByB(std::span<const double> values, int n) {
  const long long count = std::ssize(values);
  if (count == 0) return {};
  const long long half = HalfWindowOfB(n);
  // Sums from the first value, in extended precision so that long tables lose nothing to cancellation.
  std::vector<long double> sums(count + 1, 0);
  for (long long i = 0; i < count; ++i) sums[i + 1] = sums[i] + values[i];
  std::vector<double> smoothed(count);
  for (long long i = 0; i < count; ++i) {
    const long long low = i - half;
    const long long high = i + half;
    const long long firstInside = std::max(0LL, low);
    const long long lastInside = std::min(count - 1, high);
    long double sum = sums[lastInside + 1] - sums[firstInside];
    sum += static_cast<long double>(firstInside - low) * values.front();
    sum += static_cast<long double>(high - lastInside) * values.back();
    smoothed[i] = static_cast<double>(sum / (2 * half + 1));
  }
  return smoothed;
}

}  // namespace velquo::plot_analysis
