/*
 * Turns a key event into at most one calculator stroke by searching the shortcuts in the key
 * table. The named key with its modifiers is tried first, then the character it typed, and last
 * the shifted digit that adds to a memory.
 */
#include "calculator/ui/keyboard_map.h"

#include <algorithm>
#include <optional>

#include "calculator/ui/key_table.h"

namespace velquo::calculator {
namespace {

// The scan code of the key "1" in the top row, whatever the keyboard layout types with it.
constexpr int kScanCodeOfOne = 10;
constexpr int kShiftedMemories = 9;

template <typename Matches>
std::optional<Key> FindKey(Matches matches) {
  const auto found = std::ranges::find_if(KeyTable(), matches, &KeyRow::Keyboard);
  return found == KeyTable().end() ? std::nullopt : std::optional(found->Id);
}

// Modifiers that no row names are ignored, so Ctrl+F9 is F9.
std::optional<Key> KeyOfStroke(QKeyCombination stroke) {
  // A row without a named key holds a default stroke, whose key is Key_unknown, so an unknown key
  // would match the first such row.
  if (stroke.key() == Qt::Key_unknown) return std::nullopt;
  // The exact combination goes first, or a row for Shift+F9 could lose to one for plain F9.
  for (const QKeyCombination wanted : {stroke, QKeyCombination(stroke.key())}) {
    if (const auto key = FindKey([&](const Shortcut& shortcut) { return shortcut.Stroke == wanted; })) return key;
  }
  return std::nullopt;
}

Stroke MeaningOfCharacter(QChar typed) {
  if (typed >= u'0' && typed <= u'9') return TypedDigit{typed};
  const auto key = FindKey([&](const Shortcut& shortcut) { return QString(shortcut.Typed).contains(typed); });
  return key ? Stroke(*key) : Stroke();
}

Stroke MeaningOfShiftedDigit(const QKeyEvent& event) {
  const int scanCode = static_cast<int>(event.nativeScanCode());
  // Scan code 12 gives 12 - 10 + 1 = 3, so memory 3, whatever character Shift makes of that key. A
  // scan code of zero falls back on Qt's key.
  const int digit = scanCode != 0 ? scanCode - kScanCodeOfOne + 1 : event.key() - Qt::Key_0;
  return digit >= 1 && digit <= kShiftedMemories ? Stroke(AddToMemory{digit}) : Stroke();
}

}  // namespace

Stroke MeaningOf(const QKeyEvent& event) {
  // The numeric keypad's Enter is Return.
  const auto pressed = static_cast<Qt::Key>(event.key() == Qt::Key_Enter ? Qt::Key_Return : event.key());
  const auto modifiers = event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (const auto key = KeyOfStroke(QKeyCombination(modifiers, pressed))) return *key;
  if (modifiers.testAnyFlags(Qt::ControlModifier | Qt::AltModifier)) return {};

  const Stroke typed = event.text().isEmpty() ? Stroke() : MeaningOfCharacter(event.text().front());
  const bool isUnmapped = std::holds_alternative<std::monostate>(typed);
  // A shifted character that some row lists presses that row's key and does not reach the
  // memories.
  return isUnmapped && modifiers == Qt::ShiftModifier ? MeaningOfShiftedDigit(event) : typed;
}

}  // namespace velquo::calculator
