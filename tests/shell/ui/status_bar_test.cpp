/*
 * Places a status bar in a plain window and checks that a key release brings its clock, date, lock
 * key and sound indicator up to date.
 */
#include "shell/ui/status_bar.h"

#include <gtest/gtest.h>

#include "support/desk/desk.h"

namespace velquo {
namespace {

using namespace std::chrono_literals;

TEST(StatusBar, FollowsTheClockTheLockKeysAndTheSoundsAtEachKey) {
  Desk desk(Language::English);
  desk.Shell.Settings.SoundEnabled = false;
  QWidget window;
  auto* bar = new StatusBar(desk.Shell, &window);
  const Label* clock = bar->AddClock();
  const Label* date = bar->AddDate();
  const Label* caps = bar->AddLockKey(LockKey::Caps);
  const QWidget* sounds = bar->AddSoundIndicator();
  window.show();
  EXPECT_EQ(clock->text(), "10:30");
  EXPECT_EQ(date->text(), "12/10/2023");
  EXPECT_EQ(caps->text(), "CAPS");
  EXPECT_FALSE(caps->isEnabled());
  EXPECT_FALSE(sounds->isVisible());

  // Fourteen hours after 10:30 is 00:30 on the next day, so the date has to change along with the
  // clock.
  desk.System.Advance(14h);
  desk.System.LocksOn = {LockKey::Caps};
  desk.Shell.Settings.SoundEnabled = true;
  QTest::keyRelease(&window, Qt::Key_CapsLock);
  EXPECT_EQ(clock->text(), "00:30");
  EXPECT_EQ(date->text(), "13/10/2023");
  EXPECT_TRUE(caps->isEnabled());
  EXPECT_TRUE(sounds->isVisible());
}

}  // namespace
}  // namespace velquo
