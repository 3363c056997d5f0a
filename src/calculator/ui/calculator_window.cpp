/*
 * Assembles the calculator around one engine and one keypad, and hands its parts to the key
 * bindings and the plug-ins as a single socket. Keyboard strokes pass through the preview to the
 * keypad, the engine or the memories; the engine answers through callbacks that refresh the
 * displays and the strip. Two states, the scientific mode and the open memories list, decide the
 * width from which the window, the status bar and the strip are sized. Opening the window applies
 * the stored mode, and a change of mode closes and reopens it.
 */
#include "calculator/ui/calculator_window.h"

#include <algorithm>

#include <QComboBox>
#include <QLineEdit>
#include <QScreen>

#include "calculator/ui/base_keys.h"
#include "calculator/ui/keyboard_map.h"
#include "calculator/ui/layout.h"
#include "calculator/ui/main_keys.h"
#include "calculator/ui/programs_panel.h"
#include "texts/calculator.h"
#include "texts/common.h"

namespace velquo::calculator {

// The fields are initialised in the order of their declaration, and the parts depend on it. The
// pads add their buttons through keys_, and the scientific pad sits in widePart_; displays_ looks
// up buttons, so both pads come before it. The memories, the history and the colour tool take the
// finished socket_.
CalculatorWindow::CalculatorWindow(Shell& shell, std::span<const PlugInFactory> plugIns, bool& stripLcdFont)
    : ToolWindow(shell, {.Name = "comand1",
                         .Size = {layout::kScientificWidth, layout::kHeight},
                         .Frame = WindowFrame::Stretching,
                         .Icon = "tools/calculator"}),
      engine_(UserLocale()),
      colours_(shell.Settings),
      keys_(*this, engine_),
      widePart_(Add<Panel>(Client(), "WidePart", {0, 0, layout::kScientificWidth, layout::kStatusBarTop})),
      mainPad_(AddMainPad()),
      panels_(*this, engine_, keys_, colours_, widePart_),
      scientificPad_(AddScientificPad()),
      displays_(*this, engine_, keys_, colours_),
      menus_(*this, keys_, colours_),
      socket_{*this, shell, engine_, keys_, displays_, panels_, menus_, colours_},
      memories_(socket_),
      history_(socket_),
      colourTool_(socket_, memories_),
      stripLcdFont_(stripLcdFont) {
  setWindowTitle(' ' + Text(Txt::CalcTitle));
  SetToolName(Text(Txt::CalculatorName));
  colours_.Follow([this] { SetBackground(colours_.WindowBack()); });
  menus_.OnLayoutChosen = [this](bool isScientific) { SwitchLayout(isScientific); };
  memories_.OnListShownOrHidden = [this] { MakeRoomForMemories(); };
  // Has to run before FollowEngine, which hands the history the historyCount_ label made here.
  AddStatusBar();
  FollowEngine();
  BindStripKey();
  BindMainKeys(socket_);
  BindBaseKeys(socket_);
  AddProgramsPanel(socket_);
  for (const PlugInFactory& make : plugIns) plugIns_.push_back(make(socket_));
  keys_.FocusTotalKey();
}

// A minimised window is restored first, so that the stored mode is applied to a window in the
// normal state; a maximised one keeps the layout it has. OnClosed clears stripShown_, so after a
// close only the LargeDisplayEnabled setting brings the strip back, while opening a window that is
// still open keeps it.
void CalculatorWindow::Open() {
  if (isMinimized()) RestoreToNormal();
  if (!isMaximized()) ApplyCalculatorMode();
  ToolWindow::Open();
  if (!isMaximized() && (stripShown_ || shell_.Settings.LargeDisplayEnabled)) ShowStrip(true);
}

// Settings may change while another window is active, so the texts that depend on them are written
// again at each activation. The angle unit goes back to degrees each time too.
void CalculatorWindow::OnActivated(FocusChange) {
  const Settings& settings = shell_.Settings;
  displays_.ResetAngleUnit();
  ShowCurrencyNames(socket_);
  memories_.ShowDescriptions();
  // All three texts go into one arg call, so a currency name that itself contains "%2" is not
  // replaced a second time.
  exchangeRate_->setText(
      QString("1 %1 = %2 %3")
          .arg(settings.CurrencyName1, Numbers().Text(settings.ExchangeRate), settings.CurrencyName2));
  RefreshStatusBar();
  for (const auto& plugIn : plugIns_) plugIn->OnActivated();
}

bool CalculatorWindow::OnKeyPreview(QKeyEvent& key) {
  // Returning false leaves the key to the box or the menu that has the focus.
  if (IsTypingInBox() || focusWidget() == MenuBar()) return false;
  if (key.key() == Qt::Key_Escape) {
    // Escape goes to the plug-ins in addition to its meaning on the keypad, if it has one: the
    // code below still runs.
    for (const auto& plugIn : plugIns_) plugIn->OnEscapePressed();
  }
  const Stroke stroke = MeaningOf(key);
  if (const auto* pressed = std::get_if<Key>(&stroke)) keys_.Press(*pressed);
  if (const auto* typed = std::get_if<TypedDigit>(&stroke)) engine_.EnterDigit(typed->Digit);
  if (const auto* memory = std::get_if<AddToMemory>(&stroke)) memories_.AddSilently(memory->Number);
  // A stroke holds one alternative, so at most one of the three branches has acted. A key without
  // a meaning is passed on, not swallowed.
  return !std::holds_alternative<std::monostate>(stroke);
}

void CalculatorWindow::OnClosed() {
  shell_.Help.EndWhatsThisMode();
  for (const auto& plugIn : plugIns_) plugIn->OnClosed();
  ShowStrip(false);
  for (const Tool satellite : {Tool::Chart, Tool::CsvConverter, Tool::Geometry}) shell_.Tools.Close(satellite);
}

void CalculatorWindow::changeEvent(QEvent* event) {
  ToolWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  // The memories list may have opened or closed since the window was last in the normal state.
  if (!isMinimized() && !isMaximized()) FitToLayout();
  PlaceStatusBar();
  FitStrip();
}

// The strip is a window of its own and has to be moved along.
void CalculatorWindow::moveEvent(QMoveEvent* event) {
  ToolWindow::moveEvent(event);
  if (stripShown_) strip_->MoveAboveCalculator();
}

QWidget* CalculatorWindow::AddMainPad() {
  auto* pad = Add<Panel>(Client(), "Picture6(0)", layout::kMainPad);
  keys_.AddKeys(Pad::Main, pad);
  return pad;
}

QWidget* CalculatorWindow::AddScientificPad() {
  auto* pad = Add<Panel>(widePart_, "Picture6(1)", layout::kScientificPad);
  keys_.AddKeys(Pad::Scientific, pad);
  return pad;
}

// The panels gathered in scientificStatus_ are those that ApplyCalculatorMode hides in the normal
// layout; the sound, the exchange rate and the alarm stay visible in both.
void CalculatorWindow::AddStatusBar() {
  statusBar_ = Add<StatusBar>(Client(), "StatusBar1", {}, shell_);
  scientificStatus_ = {statusBar_->AddClock(), statusBar_->AddDate(), statusBar_->AddLockKey(LockKey::Caps),
                       statusBar_->AddLockKey(LockKey::Num)};
  statusBar_->AddSoundIndicator();
  exchangeRate_ = statusBar_->AddText(3000);
  exchangeRate_->setToolTip(Text(Txt::CalcExchangeRateTip));
  historyCount_ = statusBar_->AddText(1200);
  historyCount_->setToolTip(Text(Txt::CalcHistoryCountTip));
  scientificStatus_.push_back(historyCount_);
  statusBar_->AddAlarmIndicator();
}

void CalculatorWindow::PlaceStatusBar() {
  // Maximised, the narrow layout's window is as wide as the wide one's, and so is its status bar.
  const int width = isMaximized() ? std::max(layout::kScientificWidth, ClientWidth()) : ClientWidth();
  Place(statusBar_, {0, layout::kStatusBarTop, width, layout::kHeight - layout::kStatusBarTop});
}

int CalculatorWindow::LayoutWidth() const { return isScientific_ ? layout::kScientificWidth : layout::kNormalWidth; }

int CalculatorWindow::ClientWidth() const {
  return LayoutWidth() + (memories_.IsListShown() ? layout::kMemoriesColumnWidth : 0);
}

void CalculatorWindow::FitToLayout() {
  const int width = ClientWidth();
  // Maximised, both layouts stretch as the wide one does: the narrow one keeps the proportions of its keys.
  SetStretchBase({std::max(layout::kScientificWidth, width), layout::kHeight});
  SetClientSize({width, layout::kHeight});
  // The memories are given the layout's width without their own column, which ClientWidth adds
  // only while the list is shown.
  memories_.ShowLayout(LayoutWidth());
  PlaceStatusBar();
}

// The window grows to the right by the list's column, or to the left where the screen has no room on the right, and
// goes back to where it was when the list closes.
void CalculatorWindow::MakeRoomForMemories() {
  FitToLayout();
  if (!isMaximized() && !isMinimized()) {
    const QRect room = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    if (memories_.IsListShown()) {
      // The overhang on the right, but no more than the free space on the left. A frame that
      // reaches 61 pixels past the right edge with 40 free on the left moves by 40; one that fits
      // moves by 0. The inner max keeps the upper bound from falling below 0, which std::clamp
      // does not allow.
      shiftForMemories_ = std::clamp(frame.right() - room.right(), 0, std::max(0, frame.left() - room.left()));
      // Taken before the move, as afterwards the old place is gone.
      placeBeforeMemories_ = shiftForMemories_ > 0 ? shell_.Computer.ScreenPixelPlace(winId()) : std::nullopt;
      move(x() - shiftForMemories_, y());
      shiftedForMemories_ = pos();
    } else if (shiftForMemories_ > 0) {
      // Back to the very pixel where it stood, unless the user has moved it meanwhile; else back by the same amount,
      // which puts the window where it was, also where its frame reached a little past the screen's edge.
      const bool unmoved = pos() == shiftedForMemories_;
      // The exact place is tried only if the window has not been moved and the place is known. A
      // window moved by 40 and then dragged to x = 300 goes to 340.
      if (!unmoved || !placeBeforeMemories_ || !shell_.Computer.PlaceAtScreenPixels(winId(), *placeBeforeMemories_)) {
        move(x() + shiftForMemories_, y());
      }
      shiftForMemories_ = 0;
      placeBeforeMemories_.reset();
    }
  }
  FitStrip();
}

void CalculatorWindow::FollowEngine() {
  engine_.OnChanged = [this] {
    displays_.Refresh();
    if (stripShown_) strip_->Refresh();
  };
  engine_.OnSound = [this](Sound sound) { shell_.PlaySoundEffect(sound); };
  history_.ShowCountIn(historyCount_);
}

void CalculatorWindow::ApplyCalculatorMode() {
  // Comes first because FitToLayout reads isScientific_ through LayoutWidth.
  isScientific_ = shell_.Settings.ScientificMode;
  FitToLayout();
  menus_.ShowLayout(isScientific_);
  widePart_->setVisible(isScientific_);
  if (!isScientific_) panels_.HideFloatingPanels();
  for (QWidget* panel : scientificStatus_) panel->setVisible(isScientific_);
  for (const Key key : {Key::SetRounding, Key::AngleUnit, Key::TemperatureScale}) {
    keys_.ButtonOf(key).setEnabled(isScientific_);
  }
}

// The setting is stored before the window closes, since reopening reads the mode from there. If
// Close returns false, the window stays open in its present layout.
void CalculatorWindow::SwitchLayout(bool isScientific) {
  shell_.Settings.ScientificMode = isScientific;
  if (isScientific != isScientific_ && Close()) shell_.Tools.Open(Tool::Calculator);
}

// A read-only box, such as a display, leaves the keys to the calculator. The colour panel's boxes
// count even when read-only, so that digits pressed there do not end up in the calculation. With
// nothing focused both casts give null and the answer is false.
bool CalculatorWindow::IsTypingInBox() const {
  const QWidget* focused = focusWidget();
  if (const auto* combo = qobject_cast<const QComboBox*>(focused)) return combo->isEditable();
  const auto* box = qobject_cast<const QLineEdit*>(focused);
  return box && (!box->isReadOnly() || panels_.Frame(PanelId::Colour)->isAncestorOf(box));
}

void CalculatorWindow::BindStripKey() {
  keys_.ButtonOf(Key::Strip).SetPicture("calculator/strip", keys_.Tip(Key::Strip));
  keys_.Bind(Key::Strip, [this] {
    if (!isMaximized()) ShowStrip(!stripShown_);
  });
  keys_.BindRightClick(Key::Strip, keys_.AsKey(RowOf(Key::Strip).HelpTopic, [this] {
    if (!stripShown_) return;
    // Written through a reference, so the choice lands in the variable of whoever created the
    // window.
    stripLcdFont_ = !stripLcdFont_;
    strip_->ShowLayout(ClientWidth(), isScientific_, stripLcdFont_);
  }));
}

// The strip is made before the flag is set, so stripShown_ being true means that strip_ exists.
// The engine's callback, moveEvent and FitStrip use the pointer on that ground.
void CalculatorWindow::ShowStrip(bool isShown) {
  if (isShown && !strip_) strip_ = std::make_unique<Strip>(*this, engine_, colours_);
  stripShown_ = isShown;
  if (isShown) DockStrip();
  if (!isShown && strip_) strip_->hide();
}

// The last call names ToolWindow::Open on purpose: this class's own Open could come back here
// through ShowStrip.
void CalculatorWindow::DockStrip() {
  strip_->ShowLayout(ClientWidth(), isScientific_, stripLcdFont_);
  DockWindowBeside(*this, *strip_, DockSide::Above);
  // The keyboard stays with the calculator.
  ToolWindow::Open();
}

// The strip is as wide as the window in the normal state, and shows only then.
void CalculatorWindow::FitStrip() {
  if (!stripShown_) return;
  const bool isShown = !isMinimized() && !isMaximized();
  if (isShown) {
    strip_->ShowLayout(ClientWidth(), isScientific_, stripLcdFont_);
    // The frame's width, not the client's, so that the strip lines up with the window's outer
    // edges.
    strip_->setFixedWidth(frameSize().width());
  }
  strip_->setVisible(isShown);
  strip_->MoveAboveCalculator();
}

}  // namespace velquo::calculator
