#pragma once

#include <optional>

#include <QString>

namespace velquo {

// The form of the samples of a WAV file, and where they lie in it.
struct WavLayout {
  int Channels = 0;
  int FramesPerSecond = 0;
  int SampleBytes = 0;
  bool IsFloat = false;
  qint64 FirstByte = 0;
  qint64 ByteCount = 0;
};

// Nothing unless the file is an uncompressed WAV with some samples. Reads only the headers, however long the file is.
std::optional<WavLayout> ReadWavLayout(const QString& path);

// Whether the file is a WAV that the player can play.
inline bool IsWavFile(const QString& path) { return ReadWavLayout(path).has_value(); }

}  // namespace velquo
