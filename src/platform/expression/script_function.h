#pragma once

#include <functional>
#include <limits>
#include <span>

#include "platform/expression/script_value.h"

namespace velquo {

// How many arguments a function takes.
struct Arity {
  constexpr Arity(int count) : Least(count), Most(count) {}
  constexpr Arity(int least, int most) : Least(least), Most(most) {}

  int Least;
  int Most;
};

inline constexpr Arity kAnyArity{0, std::numeric_limits<int>::max()};

// The arguments of one call, converted in the engine's number format. They stay valid for the whole call.
class ScriptArguments {
 public:
  ScriptArguments(std::span<const ScriptValue> values, NumberFormat format) : values_(values), format_(format) {}

  int Count() const { return static_cast<int>(values_.size()); }
  const ScriptValue& operator[](int index) const { return values_[index]; }
  double Number(int index) const { return values_[index].ToNumber(format_); }
  QString Text(int index) const { return values_[index].ToText(format_); }

 private:
  std::span<const ScriptValue> values_;
  NumberFormat format_;
};

// A function that expressions can call. A MathError from its body fails the evaluation with the matching ScriptError;
// any other exception passes through the engine as it is.
struct ScriptFunction {
  QString Name;
  Arity Takes;
  std::function<ScriptValue(const ScriptArguments&)> Body;
};

}  // namespace velquo
