#pragma once

#include <optional>
#include <span>
#include <vector>

#include <QByteArray>

#include "platform/core/number_format.h"

namespace velquo::statistics {

// The most values of each list that a statistics data file may hold: as many as the store.
inline constexpr int kLargestFileCount = 6001;

struct StatLists {
  std::vector<double> X;
  std::vector<double> Y;
};

// A statistics data file: "nX,nY" on the first line, then the X values and the Y values, one a line, in the invariant
// number form, each line ended by CR LF.
QByteArray StatDataFileBytes(std::span<const double> x, std::span<const double> y);

// Fields are separated by commas or line ends; blanks may follow the last value. Nothing when the counts are not whole
// numbers from 0 to the limit, or when a value is not a finite number written plainly. Throws CountMismatch when the
// file holds fewer or more values than it counts.
std::optional<StatLists> ReadStatDataFile(const QByteArray& bytes);

// One line for each row of the longer list: x, the separator, y, either left out past its list's end. The separator is
// ";" where the decimal separator is "," and "," where it is ".", so that it never stands inside a number.
QByteArray StatCsvBytes(std::span<const double> x, std::span<const double> y, const NumberFormat& numbers);

}  // namespace velquo::statistics
