#pragma once

#include <array>
#include <span>

#include "calculator/ui/keys.h"
#include "platform/core/phrase.h"
#include "platform/ui/button.h"
#include "platform/ui/metrics.h"

namespace velquo::calculator {

// A face or a tooltip: up to three pieces, each a symbol for all languages or a text.
class Wording {
 public:
  struct Piece {
    constexpr Piece(const char* symbol = "") : Symbol(symbol) {}
    constexpr Piece(Phrase text) : Text(text) {}

    const char* Symbol = "";
    Phrase Text;
  };

  constexpr Wording(const char* symbol = "") : pieces_{symbol} {}
  constexpr Wording(Phrase text) : pieces_{text} {}
  constexpr Wording(Piece first, Piece second, Piece third = {}) : pieces_{first, second, third} {}

  QString In(Language language) const;

 private:
  std::array<Piece, 3> pieces_;
};

// Keys with one job share one quiet colour.
enum class KeyGroup {
  Digit,
  Operator,
  Total,
  Clear,
  Setting,
  Memory,
  Money,
  Function,
  Angle,
  Statistics,
  Integers,
  Conversion,
  Solver,
  Tool,
};

ButtonColours ColoursOf(KeyGroup group);

enum class Pad { Main, TabRow, StatisticsPanel, Scientific };

struct KeyPlace {
  Pad On;
  TwipRect Area;
  double Points = kStandardPoints;
};

// A key of the computer's keyboard, with Shift or Ctrl or neither, or the characters that press a key.
struct Shortcut {
  constexpr Shortcut(const char* typed = "") : Typed(typed) {}
  constexpr Shortcut(QKeyCombination stroke) : Stroke(stroke) {}
  constexpr Shortcut(Qt::Key key) : Stroke(key) {}

  // How a tooltip writes it: after `gap`, in braces, as `written` where that is not its plain name ("{ -- }" for
  // "-"). A null gap leaves the tooltip as its text has it, for a text that names the keys itself.
  constexpr Shortcut InTip(const char* gap, const char* written = nullptr) const {
    Shortcut shortcut = *this;
    shortcut.Gap = gap;
    shortcut.Written = written;
    return shortcut;
  }

  const char* Typed = "";
  QKeyCombination Stroke;
  const char* Gap = "  ";
  const char* Written = nullptr;
};

// The shortcut as the tooltips and the manual name it: "F5", "SHIFT+F9", "CTRL+V", "A" for "aA", "< >" for "<>";
// empty for none.
QString NameOf(const Shortcut& shortcut, Language language);
// `tip`, then the shortcut in braces as the tooltips write it: "Square Root.  {F5}", "Quotient { / }".
QString WithShortcut(const QString& tip, const Shortcut& shortcut, Language language);

struct KeyRow {
  Key Id;
  const char* Name;
  Wording Face;
  Wording Tip;
  int HelpTopic;
  KeyGroup Group;
  KeyPlace Place;
  Shortcut Keyboard;
};

// In the order of `Key`, which is also the tab order.
std::span<const KeyRow> KeyTable();
inline const KeyRow& RowOf(Key key) { return KeyTable()[static_cast<int>(key)]; }
// The key's tooltip: its text and its shortcut, which is written only in its row.
inline QString TipOf(const KeyRow& row, Language language) {
  return WithShortcut(row.Tip.In(language), row.Keyboard, language);
}

}  // namespace velquo::calculator
