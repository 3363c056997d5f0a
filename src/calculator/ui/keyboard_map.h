#pragma once

#include <variant>

#include <QKeyEvent>

#include "calculator/ui/keys.h"

namespace velquo::calculator {

struct TypedDigit {
  QChar Digit;
};

struct AddToMemory {
  int Number;
};

using Stroke = std::variant<std::monostate, Key, TypedDigit, AddToMemory>;

// What one stroke on the computer's keyboard does on the calculator: one thing at most.
Stroke MeaningOf(const QKeyEvent& event);

}  // namespace velquo::calculator
