#pragma once

#include <QFileInfo>
#include <QStringList>

#include "platform/sound/sound_player.h"

namespace velquo {

// Plays nothing and notes what it was asked.
class RecordingSoundPlayer : public SoundPlayer {
 public:
  QStringList Played;  // File names without their folder, once for each time they would be heard.
  int Stops = 0;

  void Play(const QString& path, int times = 1) override {
    for (int time = 0; time < times; ++time) Played.append(QFileInfo(path).fileName());
  }
  void Stop() override { ++Stops; }
};

}  // namespace velquo
