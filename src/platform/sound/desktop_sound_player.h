#pragma once

#include <QObject>
#include <QString>

#include "platform/sound/sound_player.h"

namespace velquo {

// Plays each sound in a short-lived companion program, "velquo-sound" of the program folder. The multimedia libraries
// take longer to load than the rest of the suite, and a stuck sound server cannot freeze a window from there.
// Destroying the player silences it.
class DesktopSoundPlayer final : public SoundPlayer {
 public:
  explicit DesktopSoundPlayer(const QString& appFolder);
  ~DesktopSoundPlayer() override;

  void Play(const QString& path, int times = 1) override;
  void Stop() override;

 private:
  QString companion_;
  QObject playing_;  // The parent of the running processes, each named after its file.
};

}  // namespace velquo
