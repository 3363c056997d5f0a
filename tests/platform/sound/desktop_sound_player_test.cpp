/*
 * Checks which sound processes live on as DesktopSoundPlayer plays, repeats, stops and is
 * destroyed. Play returns the /proc path of the process it started, and the tests watch that path.
 * The last test runs the built companion program itself.
 */
#include "platform/sound/desktop_sound_player.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "support/program_folder.h"

namespace velquo {
namespace {

// In place of the companion, a script that never ends and writes its process id to the "sound" it was given.
class DesktopSoundPlayerTest : public testing::Test {
 protected:
  DesktopSoundPlayerTest() {
    QFile script(folder_.filePath("velquo-sound"));
    script.open(QIODevice::WriteOnly);
    // read is a shell builtin, so the shell itself waits and the id it wrote is that of the
    // process to watch.
    script.write("#!/bin/sh\necho $$ > \"$1\"\nread nothing\n");
    script.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
  }

  // Returns the path that exists while the process does.
  QString Play(const QString& name) {
    QFile sound(folder_.filePath(name));
    // Truncating removes the id left by an earlier play of the same name, which would end the wait
    // below at once.
    sound.open(QIODevice::ReadWrite | QIODevice::Truncate);
    player_->Play(sound.fileName());
    EXPECT_TRUE(QTest::qWaitFor([&] { return sound.size() > 0; }));
    return "/proc/" + sound.readAll().trimmed();
  }

  static bool Ends(const QString& process) {
    return QTest::qWaitFor([&] { return !QFile::exists(process); });
  }

  QTemporaryDir folder_;
  // Declared after folder_, so the player goes before the folder its script is in.
  std::optional<DesktopSoundPlayer> player_{folder_.path()};
};

TEST_F(DesktopSoundPlayerTest, DifferentSoundsMixAndTheSameOneStartsAgain) {
  const QString alarm = Play("alarm");
  const QString firstClick = Play("click");
  const QString secondClick = Play("click");
  EXPECT_TRUE(Ends(firstClick));
  EXPECT_TRUE(QFile::exists(alarm) && QFile::exists(secondClick));

  player_->Stop();
  EXPECT_TRUE(Ends(alarm) && Ends(secondClick));
}

TEST_F(DesktopSoundPlayerTest, NothingPlaysOnAfterThePlayerIsGone) {
  const QString alarm = Play("alarm");
  player_.reset();
  // There is no waiting here: the process must be gone when the destructor returns.
  EXPECT_FALSE(QFile::exists(alarm));
}

TEST(SoundCompanion, EndsWithoutASoundServer) {
  QProcess companion;
  companion.setEnvironment({"PULSE_SERVER=unix:/no/such/server"});
  companion.start(BuiltProgramFolder() + "velquo-sound", {BuiltProgramFolder() + "mmedia/alarma1.wav", "1000"});
  ASSERT_TRUE(companion.waitForFinished());
  EXPECT_EQ(companion.exitStatus(), QProcess::NormalExit);
}

}  // namespace
}  // namespace velquo
