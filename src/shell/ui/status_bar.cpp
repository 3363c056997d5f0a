/*
 * Lays out a row of panels and keeps the live ones current. Such a panel leaves a closure in
 * `updates_`; Refresh runs them in turn and, while the bar is visible, sets a timer for the next
 * full minute. Panels of fixed size are also kept in `fixedPanels_` with their width in twips, so
 * that each resize can work out their pixels afresh. Both lists hold bare pointers, so a panel
 * must not be deleted before the bar.
 */
#include "shell/ui/status_bar.h"

#include <QCoreApplication>
#include <QHBoxLayout>

#include "platform/ui/events.h"
#include "platform/ui/placement.h"
#include "texts/common.h"

namespace velquo {
namespace {

constexpr int kClockWidth = 620;
constexpr int kDateWidth = 1000;
constexpr int kLockKeyWidth = 660;
constexpr int kIndicatorWidth = 300;
constexpr Surface kBarSurface{.Fill = Theme::kWindow, .Radius = 0};
constexpr Surface kPanelSurface{.Fill = {248, 249, 253}, .Border = {200, 204, 220}, .Radius = 3};

}  // namespace

StatusBar::StatusBar(Shell& shell, QWidget* parent)
    : Panel(kBarSurface, parent), shell_(shell), row_(new QHBoxLayout(this)) {
  row_->setContentsMargins(2, 2, 2, 2);
  row_->setSpacing(2);
  SetTextColour(this, Theme::kInk);
  // Single shot, because Refresh works out each wait anew, and precise, because Qt's coarse timers
  // may be off by 5 percent, or three seconds in a minute.
  nextMinute_.setSingleShot(true);
  nextMinute_.setTimerType(Qt::PreciseTimer);
  Connect(&nextMinute_, &QTimer::timeout, this, [this] { Refresh(); });
  for (const QEvent::Type type : {QEvent::WindowActivate, QEvent::KeyRelease}) {
    // `window()` is looked up once, here, so the bar must already sit in its final window. The
    // handler is tied to that window, hence the QPointer for a bar that dies first.
    OnEvent(window(), type, [bar = QPointer(this)](QEvent&) {
      if (bar) bar->Refresh();
      return false;
    });
  }
}

// The width is also the stretch factor: texts of 3000 and 1000 share the spare room three to one.
Label* StatusBar::AddText(int width) { return AddLabel(width, width); }

Label* StatusBar::AddClock() {
  Label* panel = AddLabel(kClockWidth, 0);
  KeepUpToDate([this, panel] { panel->setText(shell_.Computer.Now().toString("HH:mm")); });
  return panel;
}

Label* StatusBar::AddDate() {
  Label* panel = AddLabel(kDateWidth, 0);
  KeepUpToDate([this, panel] { panel->setText(shell_.Computer.Now().toString("dd/MM/yyyy")); });
  return panel;
}

Label* StatusBar::AddLockKey(LockKey key) {
  Label* panel = AddLabel(kLockKeyWidth, 0);
  panel->setText(shell_.Text(key == LockKey::Caps ? Txt::CapsLockPanel : Txt::NumLockPanel));
  KeepUpToDate([this, panel, key] { panel->setEnabled(shell_.Computer.IsLockOn(key)); });
  return panel;
}

QWidget* StatusBar::AddSoundIndicator() {
  return AddIndicator("common/sound", Txt::SoundsOnTip, [this] { return shell_.Settings.SoundEnabled; });
}

QWidget* StatusBar::AddAlarmIndicator() {
  return AddIndicator("common/alarm", Txt::AlarmArmedTip,
                      [this] { return shell_.Session.AlarmArmedState != AlarmState::NothingArmed; });
}

void StatusBar::Refresh() {
  constexpr int kMinute = 60'000;
  for (const auto& update : updates_) update();
  // At 12:34:56.700 the remainder is 56,700 ms, so the timer waits 3,300 ms. Starting a running
  // timer restarts it, so extra calls leave one timeout pending.
  if (isVisible()) nextMinute_.start(kMinute - shell_.Computer.Now().time().msecsSinceStartOfDay() % kMinute);
}

// The timer stood still while the bar was hidden, so its panels may be out of date.
void StatusBar::showEvent(QShowEvent*) { Refresh(); }

void StatusBar::hideEvent(QHideEvent*) { nextMinute_.stop(); }

void StatusBar::resizeEvent(QResizeEvent* event) {
  Panel::resizeEvent(event);
  for (const FixedPanel& fixed : fixedPanels_) FitWidth(fixed);
}

Label* StatusBar::AddLabel(int width, int stretch) {
  auto* panel = new Label({}, Qt::AlignCenter, this);
  panel->SetSurface(kPanelSurface);
  panel->setSizePolicy(stretch > 0 ? QSizePolicy::Ignored : QSizePolicy::Minimum, QSizePolicy::Ignored);
  if (stretch == 0) {
    AddFixedPanel({.Panel = panel, .Width = width, .MayGrow = true});
  } else {
    AddPanel(panel, stretch);
  }
  return panel;
}

QWidget* StatusBar::AddIndicator(const QString& picture, Phrase tip, std::function<bool()> isOn) {
  auto* panel = new Picture(picture, this);
  panel->setToolTip(shell_.Text(tip));
  panel->setAccessibleName(shell_.Text(tip));
  AddFixedPanel({.Panel = panel, .Width = kIndicatorWidth, .MayGrow = false});
  KeepUpToDate([panel, isOn = std::move(isOn)] { panel->setVisible(isOn()); });
  return panel;
}

void StatusBar::AddPanel(QWidget* panel, int stretch) {
  row_->addWidget(panel, stretch);
  panel->setObjectName(ElementName("Panels", row_->count()));
}

void StatusBar::AddFixedPanel(FixedPanel fixed) {
  AddPanel(fixed.Panel, 0);
  FitWidth(fixedPanels_.emplace_back(fixed));
}

void StatusBar::FitWidth(const FixedPanel& fixed) {
  // Starts from the width first given, so that repeated resizes do not add up rounding: a clock of
  // 620 twips under a stretch of 1.5 gets 930.
  const int width = ToPixels(fixed.Width * StretchOf(this).width());
  if (fixed.MayGrow) {
    fixed.Panel->setMinimumWidth(width);
    // A label keeps the size that it worked out for its text under the old minimum until it is told otherwise.
    QEvent contentsChange(QEvent::ContentsRectChange);
    QCoreApplication::sendEvent(fixed.Panel, &contentsChange);
  } else {
    fixed.Panel->setFixedWidth(width);
  }
}

// Runs the update at once too, so that a new panel starts with its current state. An update must
// not add panels, because Refresh is walking the list.
void StatusBar::KeepUpToDate(std::function<void()> update) { updates_.emplace_back(std::move(update))(); }

}  // namespace velquo
