#include "platform/sound/wav_file.h"

#include <cstdint>

#include <QDataStream>
#include <QFile>

namespace velquo {
namespace {

constexpr int kIdBytes = 4;
constexpr int kChunkHeaderBytes = 8;
constexpr int kFormatBytes = 16;
// Real files have a handful of chunks before their samples.
constexpr int kMostChunks = 64;

enum class Encoding : std::uint16_t { Pcm = 1, ExtensiblePcm = 0xFFFE };

bool IsPlayableFormat(QDataStream& in) {
  Encoding encoding{};
  std::uint16_t channels = 0, frameBytes = 0, sampleBits = 0;
  std::uint32_t framesPerSecond = 0, bytesPerSecond = 0;
  in >> encoding >> channels >> framesPerSecond >> bytesPerSecond >> frameBytes >> sampleBits;
  return (encoding == Encoding::Pcm || encoding == Encoding::ExtensiblePcm) && channels > 0 && framesPerSecond > 0 &&
         (sampleBits == 8 || sampleBits == 16 || sampleBits == 24 || sampleBits == 32);
}

}  // namespace

bool IsWavFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  if (!file.read(kChunkHeaderBytes).startsWith("RIFF") || file.read(kIdBytes) != "WAVE") return false;

  QDataStream in(&file);
  in.setByteOrder(QDataStream::LittleEndian);
  bool isPlayable = false;
  for (int chunk = 0; chunk < kMostChunks && !file.atEnd(); ++chunk) {
    const QByteArray id = file.read(kIdBytes);
    std::uint32_t size = 0;
    in >> size;
    const qint64 next = file.pos() + size + size % 2;  // Chunks start on even bytes.
    if (id == "data") return isPlayable && size > 0 && !file.atEnd();
    if (id == "fmt ") isPlayable = size >= kFormatBytes && IsPlayableFormat(in);
    file.seek(next);
  }
  return false;
}

}  // namespace velquo
