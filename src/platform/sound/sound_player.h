#pragma once

#include <QString>

namespace velquo {

// Plays WAV files in the background. Tests put a recorder in its place.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;

  // Returns at once; without the file or a sound device nothing is heard. Different sounds mix, so that the click of
  // a box does not cut an alarm short. A sound that is still playing starts again.
  virtual void Play(const QString& path, int times = 1) = 0;

  // Silences every sound.
  virtual void Stop() = 0;
};

}  // namespace velquo
