/*
 * Plays a user who clicks, types, pastes and closes windows at random, driven by a seeded
 * generator. `Act` is one step: it prepares the outcome of dialogs, printer and clock, picks an
 * open menu or a window, performs one weighted action there and lets the suite settle. Boxes and
 * file questions that come up on the way are answered by the handlers set in the constructor. An
 * action may destroy the very control it works on, so controls are held in `QPointer` and tested
 * again after calls that run the program's code. Apart from that, `MeaninglessNumbersShown`
 * searches the visible windows for numbers that make no sense.
 */
#include "app/suite/careless_user.h"

#include <iostream>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "platform/core/files.h"

namespace velquo {
namespace {

constexpr const char* kPlainEntries[] = {"1", "2", "3", "4", "5", "7", "10", "12", "0.5", "2.5", "-3", "100", "1000"};
// Entries at or past some limit, or not numbers at all. 32768 and 2147483648 are one more than a
// signed 16-bit and 32-bit integer hold, 1e999 overflows a double, 5e-324 is the smallest positive
// one, "%1" is a placeholder to `QString::arg`, and 31/02/2023 is no date.
constexpr const char* kHostileEntries[] = {"",
                                           " ",
                                           "0",
                                           "-1",
                                           "-",
                                           ".",
                                           "e",
                                           "1e",
                                           "1e308",
                                           "-1e308",
                                           "1e-308",
                                           "5e-324",
                                           "1e999",
                                           "32767",
                                           "32768",
                                           "2147483648",
                                           "99999999999999999999",
                                           "0.0000001",
                                           "-1e-7",
                                           "1,5",
                                           "1.2.3",
                                           "&hFFFFFFFF",
                                           "abc",
                                           "\"",
                                           "%1",
                                           "<b>ñ€∑",
                                           "x",
                                           "1/x",
                                           "sqr(x)",
                                           "ln(x)",
                                           "x^x^x",
                                           "((((",
                                           "A=",
                                           "0:00",
                                           "23:59:59",
                                           "25:00",
                                           "31/02/2023"};
constexpr char kTypedKeys[] = "0123456789+-*/=.,\reExXyYnNpPqQvVwWiI%";
constexpr Qt::Key kOtherKeys[] = {Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,       Qt::Key_Down,      Qt::Key_Home,
                                  Qt::Key_End,    Qt::Key_Tab,    Qt::Key_Space,    Qt::Key_Backspace, Qt::Key_Delete,
                                  Qt::Key_Escape, Qt::Key_F1,     Qt::Key_F5,       Qt::Key_F9,        Qt::Key_F11,
                                  Qt::Key_F12,    Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Insert,    Qt::Key_Return};
// `NoModifier` stands twice to give plain keys more weight than those with Shift or Control.
constexpr Qt::KeyboardModifier kModifiers[] = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier};

template <typename Control>
QList<Control*> Usable(QWidget& window) {
  QList<Control*> controls = window.findChildren<Control*>();
  controls.removeIf([&](Control* control) {
    // Children include menus and boxes that are windows of their own, which the last test leaves
    // out. Empty controls are dropped because a point inside them could not be drawn.
    return !control->isVisible() || !control->isEnabled() || control->size().isEmpty() || control->window() != &window;
  });
  return controls;
}

// Flattens the submenus into one list. A disabled or hidden submenu is skipped with all it
// contains, as a user could not open it.
void CollectEntries(const QWidget& menu, QList<QAction*>& entries) {
  for (QAction* entry : menu.actions()) {
    if (!entry->isEnabled() || !entry->isVisible() || entry->isSeparator()) continue;
    entry->menu() ? CollectEntries(*entry->menu(), entries) : entries.append(entry);
  }
}

void ClosePopups() {
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

// Collects what a widget displays as output. Of a view it takes the last 20 rows and the first 20
// columns: with 100 rows, rows 80 to 99. An editable box yields nothing, as its text may be just
// what was typed into it.
QStringList TextsOf(const QWidget& widget) {
  if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget)) {
    constexpr int kMostLookedAt = 20;
    const QAbstractItemModel& model = *view->model();
    QStringList cells;
    for (int row = std::max(0, model.rowCount() - kMostLookedAt); row < model.rowCount(); ++row) {
      for (int column = 0; column < kMostLookedAt && model.hasIndex(row, column); ++column) {
        cells << model.index(row, column).data().toString();
      }
    }
    return cells;
  }
  const auto* box = qobject_cast<const QLineEdit*>(&widget);
  const bool showsResults = qobject_cast<const QLabel*>(&widget) || (box && box->isReadOnly());
  return showsResults ? QStringList{widget.property("text").toString()} : QStringList();
}

}  // namespace

CarelessUser::CarelessUser(WholeSuite& suite, Tool favourite, unsigned seed)
    : suite_(suite), favourite_(favourite), random_(seed) {
  // Both handlers capture `this`, so the user has to live as long as the suite may show a box or
  // ask for a file.
  suite.HandleOtherBoxes = [this](WindowDriver& box) { AnswerBox(box); };
  suite.Dialogs.ChooseEveryFile = [this](const FileQuestion& question) { return ChooseFile(question); };
}

void CarelessUser::Act() {
  if (!suite_.Shell.Tools.IsShown(favourite_)) suite_.Open(favourite_);
  suite_.Dialogs.NextColour = QColor::fromRgb(static_cast<QRgb>(random_()));
  suite_.Printer.Outcome = OneIn(5) ? PrintOutcome::Failed : PrintOutcome::Printed;
  // Time mostly moves on by less than 2 seconds, but one step in 50 may skip up to 25 hours
  // (90,000,000 ms) and so pass midnight.
  suite_.System.Advance(std::chrono::milliseconds(OneIn(50) ? Below(90'000'000) : Below(2000)));
  if (OneIn(25)) CloseAnyWindowDuringTheNextAction();

  QWidget* popup = QApplication::activePopupWidget();
  // An open menu is normally used, as a user would; one time in eight it is left and closed.
  // Popups of other kinds are closed as well.
  if (qobject_cast<QMenu*>(popup) && !OneIn(8)) {
    ChooseMenuEntry(*popup);
  } else if (const QPointer<QWidget> window = AnyWindow()) {
    ClosePopups();
    suite_.Drive(*window).Activate();
    const int choice = Below(100);
    // Activating the window runs its handlers, which may have closed or destroyed it.
    if (!window || !window->isVisible()) return;
    // Out of 100 draws, 52 go to the mouse, 18 to keys, 13 to pasting, 16 to menus and 1 to
    // closing or resizing.
    if (choice < 52) {
      UseMouse(*window);
    } else if (choice < 70) {
      PressKey(*window);
    } else if (choice < 83) {
      FillBox(*window);
    } else if (choice < 99) {
      ChooseMenuEntry(*window);
    } else {
      DisturbWindow(*window);
    }
  }
  suite_.Settle();
}

// The favourite two times in three, otherwise one of the tools shown. The loop relies on
// `Preferences` and `Geometry` enclosing the tools in the enumeration. The result can be null.
QWidget* CarelessUser::AnyWindow() {
  if (!OneIn(3)) return suite_.Shell.Tools.Find(favourite_);
  QList<QWidget*> windows;
  for (int tool = static_cast<int>(Tool::Preferences); tool <= static_cast<int>(Tool::Geometry); ++tool) {
    if (suite_.Shell.Tools.IsShown(static_cast<Tool>(tool)))
      windows << suite_.Shell.Tools.Find(static_cast<Tool>(tool));
  }
  return windows.isEmpty() ? nullptr : AnyOf(windows);
}

QString CarelessUser::AnyEntry() {
  // 400 nines exceed the largest double, about 1.8e308.
  if (OneIn(60)) return QString(400, '9');
  return OneIn(3) ? AnyOf(kHostileEntries) : AnyOf(kPlainEntries);
}

// Names the nearest ancestor that has an object name of its own, because Qt's inner widgets have
// none or one that begins with "qt_". The oldest of more than 25 notes is dropped.
void CarelessUser::Note(const QString& action, const QObject* target) {
  constexpr int kRemembered = 25;
  while (target && target->objectName().contains(QRegularExpression("^(qt_|$)"))) target = target->parent();
  recentActions_ << action + ' ' + (target ? target->objectName() : QString());
  if (recentActions_.size() > kRemembered) recentActions_.removeFirst();
  if (qEnvironmentVariableIsSet("VELQUO_TRACE")) std::cerr << recentActions_.back().toStdString() << '\n';
}

void CarelessUser::UseMouse(QWidget& window) {
  QList<QWidget*> controls = Usable<QWidget>(window);
  // Half the time only buttons are candidates, or the many labels and panels would take most of
  // the clicks.
  if (OneIn(2)) controls.removeIf([](QWidget* control) { return !qobject_cast<QAbstractButton*>(control); });
  if (controls.isEmpty()) return;
  const QPointer<QWidget> control = AnyOf(controls);
  const QPoint point(Below(control->width()), Below(control->height()));
  const int gesture = Below(12);
  Note(QString("mouse gesture %1 at %2, %3 on").arg(gesture).arg(point.x()).arg(point.y()), control);

  if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->count() > 0) {
    combo->setCurrentIndex(Below(combo->count()));
    // `setCurrentIndex` does not emit `activated`, which stands for a choice by the user, so it is
    // emitted here.
    emit combo->activated(combo->currentIndex());
  } else if (gesture == 0) {
    // Some controls run a context menu of their own in a loop of its own, which only a user would end.
    const auto requesting = std::make_shared<bool>(true);
    // The flag is shared with the timers, as one may fire after this gesture has ended. By then it
    // is false, and a menu opened by a later action stays open.
    const auto closeOwnMenu = [requesting] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()); menu && *requesting) menu->close();
    };
    // Queued before the click, because the click may not return until the menu is closed.
    QTimer::singleShot(0, closeOwnMenu);
    QTest::mouseClick(control, Qt::RightButton, {}, point);
    if (control) {
      QTimer::singleShot(0, closeOwnMenu);
      QContextMenuEvent request(QContextMenuEvent::Mouse, point, control->mapToGlobal(point));
      QApplication::sendEvent(control, &request);
    }
    *requesting = false;
  } else if (gesture == 1) {
    // Moves the pointer by -300 to 299 pixels each way, so the drag can end far outside the
    // control.
    const QPoint end = point + QPoint(Below(600) - 300, Below(600) - 300);
    QTest::mousePress(control, Qt::LeftButton, {}, point);
    if (!control) return;
    QMouseEvent drag(QEvent::MouseMove, end, control->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(control, &drag);
    if (control) QTest::mouseRelease(control, Qt::LeftButton, {}, point);
  } else if (gesture == 3) {
    // One notch of a wheel is 120. The turn is 1 to 3 notches either way, and one time in ten up
    // to 200.
    const QPoint turn(0, (Below(2) ? 120 : -120) * (1 + Below(OneIn(10) ? 200 : 3)));
    QWheelEvent wheel(point, control->mapToGlobal(point), {}, turn, Qt::NoButton, AnyOf(kModifiers), Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(control, &wheel);
  } else {
    // Gestures 2 and 4 to 11 arrive here, which makes a plain click the commonest. Gesture 2 goes
    // on to a double click if the control survives.
    QTest::mouseClick(control, Qt::LeftButton, {}, point);
    if (gesture == 2 && control) QTest::mouseDClick(control, Qt::LeftButton, {}, point);
    if (gesture == 2 && control) QTest::mouseRelease(control, Qt::LeftButton, {}, point);
  }
}

void CarelessUser::PressKey(QWidget& window) {
  WindowDriver driver = suite_.Drive(window);
  if (OneIn(3)) {
    const QKeyCombination key(AnyOf(kModifiers), AnyOf(kOtherKeys));
    Note("press " + QKeySequence(key).toString() + " in", &window);
    driver.Press(key.key(), key.keyboardModifiers());
  } else {
    // The `string_view` leaves out the array's terminating zero, which would otherwise be among
    // the characters drawn.
    const QString typed(1, QLatin1Char(AnyOf(std::string_view(kTypedKeys))));
    Note("type " + typed + " in", &window);
    driver.Type(typed);
  }
}

// Pasting gets past the key filters.
void CarelessUser::FillBox(QWidget& window) {
  QList<QWidget*> boxes = Usable<QWidget>(window);
  boxes.removeIf([](QWidget* box) {
    return !(qobject_cast<QLineEdit*>(box) || qobject_cast<QPlainTextEdit*>(box)) || box->property("readOnly").toBool();
  });
  if (boxes.isEmpty()) return;
  const QPointer<QWidget> box = AnyOf(boxes);
  const QString entry = AnyEntry();
  Note("paste \"" + entry.left(30) + "\" into", box);
  box->setFocus(Qt::MouseFocusReason);
  // Lets deferred reactions to the focus run first, such as a box that selects its text a moment
  // later; they could also destroy the box.
  suite_.Settle();
  if (!box) return;
  // `selectAll` is a slot of both classes, so the call by name needs no cast. The insertion then
  // replaces the whole text.
  QMetaObject::invokeMethod(box, "selectAll");
  // `insert` respects the box's validator and maximum length as a paste does, whereas `setText`
  // would bypass the validator.
  if (auto* line = qobject_cast<QLineEdit*>(box)) line->insert(entry);
  if (auto* lines = qobject_cast<QPlainTextEdit*>(box)) lines->insertPlainText(entry);
  if (box && OneIn(3)) QTest::keyClick(box, Qt::Key_Return);
}

// Now and then an entry of one of the window's popup menus, as if the popup were open on whatever row, cell or control
// it was last about, although that one may be hidden by now.
void CarelessUser::ChooseMenuEntry(QWidget& window) {
  const QWidget* menu = qobject_cast<QMenu*>(&window) ? &window : window.findChild<QMenuBar*>();
  QList<QAction*> entries;
  if (!qobject_cast<QMenu*>(&window) && OneIn(3)) {
    for (const QMenu* popup : window.findChildren<QMenu*>()) {
      // A menu whose action belongs to no menu bar or other menu is a popup menu; submenus are
      // reached through their parents.
      if (popup->menuAction()->associatedObjects().isEmpty()) CollectEntries(*popup, entries);
    }
  } else if (menu && menu->isEnabled()) {
    CollectEntries(*menu, entries);
  }
  const QPointer<QAction> entry = entries.isEmpty() ? nullptr : AnyOf(entries);
  // Closing a popup can destroy its menu together with the chosen entry, hence the `QPointer` and
  // the test that follows.
  ClosePopups();
  if (!entry) return;
  Note("choose", entry);
  entry->trigger();
}

void CarelessUser::DisturbWindow(QWidget& window) {
  // A window with equal minimum and maximum sizes cannot be maximised, so it is closed. Others are
  // closed one time in three.
  const bool resizes = window.maximumSize() != window.minimumSize() && !OneIn(3);
  Note(resizes ? "maximise or restore" : "close", &window);
  resizes ? window.setWindowState(window.windowState() ^ Qt::WindowMaximized) : static_cast<void>(window.close());
}

// The close comes from the first event loop that runs: a box's, a long computation's, or at the latest the settling.
void CarelessUser::CloseAnyWindowDuringTheNextAction() {
  // `pendingCloses_` is the timer's context: once it is destroyed, a close still waiting is
  // dropped and does not touch a dead object.
  QTimer::singleShot(0, &pendingCloses_, [this] {
    QList<Tool> shown;
    for (int tool = static_cast<int>(Tool::Preferences); tool <= static_cast<int>(Tool::Geometry); ++tool) {
      if (suite_.Shell.Tools.IsShown(static_cast<Tool>(tool))) shown << static_cast<Tool>(tool);
    }
    if (shown.isEmpty()) return;
    const Tool tool = AnyOf(shown);
    // Noted before the close, while the window still exists to give its name.
    Note("close in mid-action", suite_.Shell.Tools.Find(tool));
    suite_.Shell.Tools.Close(tool);
  });
}

void CarelessUser::AnswerBox(WindowDriver& box) {
  if (auto* input = box.Window().findChild<QLineEdit*>("inputtxt")) input->setText(AnyEntry());
  // Draws from -1 to count - 1, where -1 leaves the list without a choice.
  if (auto* list = box.Window().findChild<QComboBox*>("mboxlist")) list->setCurrentIndex(Below(list->count() + 1) - 1);
  // Adds up to 3,614,999 days, nearly 9,900 years, to the earliest date the box accepts.
  if (auto* date = box.Window().findChild<QDateEdit*>()) date->setDate(date->minimumDate().addDays(Below(3'615'000)));
  // An alarm's timed shutdown, or the end of the program, can close a window that is waiting for this box.
  if (OneIn(40)) suite_.Shell.Tools.Close(favourite_);
  const auto buttons = box.Window().findChildren<QAbstractButton*>(QRegularExpression("^But1"));
  // `first` requires at least one button whose name begins with "But1". That first button is
  // favoured, being taken half the time before the draw among all.
  QAbstractButton* button = OneIn(2) ? buttons.first() : AnyOf(buttons);
  const auto* input = box.Window().findChild<QLineEdit*>("inputtxt");
  Note("answer \"" + box.Text("Label2").left(60).simplified() + "\" with \"" + (input ? input->text().left(30) : "") +
           '"',
       button);
  button->click();
}

std::optional<QString> CarelessUser::ChooseFile(const FileQuestion& question) {
  // No name at all stands for a cancelled dialog.
  if (OneIn(10)) return std::nullopt;
  // Takes the first extension of the filter: "Text|*.txt" gives ".txt". A filter without one
  // leaves it empty.
  const QString extension = QRegularExpression(R"(\|\*(\.\w+))").match(question.Filter).captured(1);
  // The folder does not exist, so opening or saving there has to fail.
  if (OneIn(10)) return suite_.DataFile("no such folder/file" + extension);
  const QString saved = suite_.DataFile("saved" + extension);
  if (question.Action == FileAction::Save || (QFile::exists(saved) && OneIn(3))) return saved;

  // Until something has been saved, a small table serves as content. It mixes decimal commas and
  // points, quotes and rows of different lengths.
  const QByteArray sound = QFile::exists(saved) ? ReadWholeFile(saved, 1 << 26) : "1;2,5\r\n\"a\",3,4.5\r\n5;6\r\n";
  const QString damaged = suite_.DataFile("damaged" + extension);
  // The damage goes into a second file, so the saved one stays intact for later questions.
  WriteFileAtomically(damaged, Damaged(sound));
  Note("open " + damaged);
  return damaged;
}

// Strikes the content one to three times and stops early once it is empty, as there is no position
// left to hit. `blow` is drawn once per round, so exactly one of the four changes applies and `at`
// is still in range for it.
QByteArray CarelessUser::Damaged(QByteArray content) {
  for (int blows = 1 + Below(3); blows > 0 && !content.isEmpty(); --blows) {
    const int at = Below(content.size());
    const int blow = Below(4);
    if (blow == 0) content.truncate(at);
    if (blow == 1) content[at] = static_cast<char>(random_());
    if (blow == 2) content.remove(at, Below(12));
    if (blow == 3) content.replace(at, Below(3), AnyOf(kHostileEntries));
  }
  return content;
}

QStringList MeaninglessNumbersShown() {
  // The number has to stand alone between delimiters: "x = -0,0" and "(inf)" match, while "-0.5"
  // and "information" do not.
  const QRegularExpression meaningless(R"((^|[\s=(;:])(-?inf|-?nan|NaN|-0([.,]0+)?)($|[\s);%]))");
  // The calculator's last-digit corrector turns an entry of -0.01 into -0.0 and keeps its sign for the next digit.
  const QRegularExpression correctedEntry(R"(^-0([.,]0*)?$)");
  QStringList found;
  for (const QWidget* widget : QApplication::allWidgets()) {
    // Only widgets inside the program's own `Window` class count; menus and Qt's own dialogs are
    // passed over.
    if (!widget->isVisible() || !dynamic_cast<const Window*>(widget->window())) continue;
    for (const QString& text : TextsOf(*widget).filter(meaningless)) {
      // The exception holds for the widget "numero" alone, and only if its whole text is such an
      // entry.
      if (widget->objectName() != "numero" || !correctedEntry.match(text).hasMatch())
        found << widget->objectName() + ": " + text;
    }
  }
  return found;
}

}  // namespace velquo
