/*
 * Draws the display and its keys and turns clicks and typed keys into edits of the display's text.
 * That text is the keypad's only record of the number being entered; "0" and the error word are
 * special values that the next digit replaces. Clicks and TakeKey lead to the same editing
 * methods, while clearing and calculating go out through the two commands given at construction.
 */
#include "banking/ui/keypad.h"

#include "banking/ui/look.h"
#include "texts/banking.h"
#include "texts/common.h"

namespace velquo::banking {
namespace {

constexpr int kLeft = 3840;
constexpr int kKeysTop = 690;
constexpr int kGap = 60;
constexpr TwipSize kKeyPitch = {624, 468};
constexpr int kCommandColumn = 3;
constexpr TwipRect kDisplay = {kLeft, 156, kRightEdge - kLeft, 468};
constexpr double kKeyPoints = 10;
constexpr double kArrowPoints = 14;

constexpr ButtonColours kDigitColours{.Face = {255, 255, 192}};
constexpr ButtonColours kEraseColours{.Face = {250, 196, 168}};
constexpr ButtonColours kCalculateColours{.Face = {30, 58, 138}, .Text = Theme::kPaper};

// The commands, at the right, take the width that is left.
constexpr TwipRect KeyPlace(int row, int column, int rows = 1, int columns = 1) {
  const int left = kLeft + column * kKeyPitch.Width;
  // Column 1 starts at 3840 + 624 = 4464 and is 624 - 60 = 564 wide. The command column starts at
  // 3840 + 3 * 624 = 5712 and runs to the right edge at 6720, so it is 1008 wide.
  const int width = column == kCommandColumn ? kRightEdge - left : columns * kKeyPitch.Width - kGap;
  // A key over two rows also covers the gap between them: 2 * 468 - 60 = 876 high.
  return {left, kKeysTop + row * kKeyPitch.Height, width, rows * kKeyPitch.Height - kGap};
}

// Lays the digits out with 7, 8 and 9 on top. For 7, (7 - 1) / 3 = 2 gives row 0 and (7 - 1) % 3 =
// 0 gives column 0; 0 has the bottom row and two columns to itself.
constexpr TwipRect DigitPlace(int digit) {
  return digit == 0 ? KeyPlace(3, 0, 1, 2) : KeyPlace(2 - (digit - 1) / 3, (digit - 1) % 3);
}

}  // namespace

Keypad::Keypad(ToolWindow& window, Commands commands)
    : window_(window),
      commands_(std::move(commands)),
      errorWord_(window.Text(Txt::ErrorWord)),
      display_(AddLockedBox(window.Client(), "numero", kDisplay, 11, Theme::kInk, Theme::kPaper)) {
  display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  display_->setTextMargins(4, 0, 4, 0);
  display_->setAccessibleName(window.Text(Txt::Number));
  // Needs `display_`, which the initialiser list has already created.
  Reset();

  for (const QChar digit : QStringView(u"7894561230")) {
    AddKey(ElementName("Command8", digit.digitValue()), DigitPlace(digit.digitValue()), digit,
           QString("{%1}").arg(digit), kDigitColours, [this, digit] { TypeDigit(digit); });
  }
  AddKey("Command11", KeyPlace(3, 2), ".", window.Text(Txt::DecimalKeyTip), kDigitColours, [this] { TypeSeparator(); });
  AddKey("Command13", KeyPlace(0, kCommandColumn), "←", window.Text(Txt::BackspaceTip), kEraseColours, [this] {
    EraseLastCharacter();
  })->setFont(BoldScreenFont(kArrowPoints));
  AddKey("Command12", KeyPlace(1, kCommandColumn), "C", window.Text(Txt::BankClearAllTip), kEraseColours,
         commands_.ClearAll);
  Button* calculate = AddKey("Command7", KeyPlace(2, kCommandColumn, 2), window.Text(Txt::Calculate), "{F12}",
                             kCalculateColours, commands_.Calculate);
  calculate->setFont(BoldScreenFont());
  calculate->setFocus();
}

bool Keypad::TakeKey(const QKeyEvent& key) {
  // A key without exactly one character, such as a function key, leaves a null character that
  // matches none of the text tests and is then judged by its key code. Lower case makes C and c
  // the same command.
  const QChar typed = key.text().size() == 1 ? key.text().front().toLower() : QChar();
  if (typed >= u'0' && typed <= u'9') {
    TypeDigit(typed);
  } else if (typed == u',' || typed == u'.') {
    // Either character will do on any keyboard; TypeSeparator writes the one of the user's locale.
    TypeSeparator();
  } else if (typed == u'c') {
    commands_.ClearAll();
  } else if (key.key() == Qt::Key_Backspace) {
    EraseLastCharacter();
  } else if (key.key() == Qt::Key_F12) {
    commands_.Calculate();
  } else {
    return false;
  }
  return true;
}

Button* Keypad::AddKey(const QString& name, TwipRect place, const QString& caption, const QString& tip,
                       const ButtonColours& colours, std::function<void()> action) {
  auto* key = Add<Button>(window_.Client(), name, place, caption, colours);
  key->setFont(BoldScreenFont(kKeyPoints));
  key->setToolTip(tip);
  key->setFocusPolicy(Qt::TabFocus);
  OnClick(key, std::move(action));
  return key;
}

void Keypad::TypeDigit(QChar digit) {
  // Replacing a lone "0" avoids leading zeros: "0" and then 5 gives "5", whereas "0.5" still comes
  // about because "0." is no longer "0".
  const bool startsAnew = Display() == "0" || Display() == errorWord_;
  display_->setText(startsAnew ? digit : Display() + digit);
}

void Keypad::TypeSeparator() {
  // After an error the first press only brings back "0"; the second one adds the separator.
  if (Display() == errorWord_) return Reset();
  const QChar separator = window_.Numbers().DecimalSeparator();
  // A number has one separator at most, so further presses are ignored.
  if (!Display().contains(separator)) display_->setText(Display() + separator);
}

void Keypad::EraseLastCharacter() {
  // Erasing the last remaining character gives "0", so the display does not become empty.
  if (Display().size() <= 1) return Reset();
  display_->setText(Display().chopped(1));
}

}  // namespace velquo::banking
