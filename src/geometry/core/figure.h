#pragma once

#include <array>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include <QStringList>

#include "platform/core/locale.h"

namespace velquo::geometry {

inline constexpr int kMostParameters = 6;
inline constexpr int kSlotCount = 3;

using ParameterValues = std::array<double, kMostParameters>;

// A figure's first result, to the 15 digits of its text. A total that builds on it agrees with what the user sees.
struct FirstResult {
  double Value = 0;
};

// How one result is worked out. It is made from a lambda that takes the figure's parameters in their order, as many as
// it needs, with a `FirstResult` before them if it builds on that.
class Computation {
 public:
  template <typename Lambda>
  requires requires(Lambda lambda) { +lambda; }
  Computation(Lambda lambda) : run_(Bind(+lambda)) {}

  double operator()(FirstResult first, const ParameterValues& values) const { return run_(first, values); }

 private:
  using Run = std::function<double(FirstResult, const ParameterValues&)>;

  template <typename... Arguments>
  static Run Bind(double (*function)(Arguments...)) {
    constexpr bool kTakesFirst = (std::is_same_v<Arguments, FirstResult> || ...);
    return [function](FirstResult first, const ParameterValues& values) {
      return [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
        if constexpr (kTakesFirst) {
          return function(first, values[kIndex]...);
        } else {
          return function(values[kIndex]...);
        }
      }
      (std::make_index_sequence<sizeof...(Arguments) - kTakesFirst>());
    };
  }

  Run run_;
};

// A text, with a digit behind it where several things share it: "Cone 2".
struct NumberedText {
  NumberedText(Phrase text, int number = 0) : Text(text), Number(number) {}

  QString In(const Locale& locale) const;

  Phrase Text;
  int Number;
};

struct Result {
  int Slot;
  NumberedText Caption;
  const char* Formula;
  Computation Value;
};

enum class Relation { Less, LessOrEqual, Greater, GreaterOrEqual, FewerThanThree, NotWhole };

// A state of the parameters that the figure cannot have, written as the warning reads: "h > R".
struct Violation {
  const char* Left;
  Relation Holds;
  const char* Right = nullptr;
};

struct Note {
  const char* Lead;
  Phrase Text;
};

struct Figure {
  NumberedText Name;
  const char* Drawing;
  QStringList Parameters;
  // In the order of their slots.
  std::vector<Result> Results;
  std::vector<Violation> Checks;
  std::vector<Note> Notes;
};

// Thrown by a computation whose parameters make no such figure.
struct NegativeRoot {};

QString PictureName(const Figure& figure);

// A heading and a line for each note; empty for a figure without notes.
QString NotesText(const Figure& figure, const Locale& locale);

// The warning of each check that `values` fail, in order.
QStringList ConstraintMessages(const Figure& figure, const ParameterValues& values, const Locale& locale);

struct Outcome {
  // By slot, in full, so that rounding them to a few decimals rounds once. After an overflow it holds the results that
  // came before; measures that make no figure leave it empty.
  std::array<std::optional<double>, kSlotCount> Values;
  std::optional<Phrase> Failure;
};

Outcome ComputeFigure(const Figure& figure, const ParameterValues& values);

}  // namespace velquo::geometry
