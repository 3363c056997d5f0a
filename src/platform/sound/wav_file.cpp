#include "platform/sound/wav_file.h"

#include <algorithm>
#include <cstdint>

#include <QDataStream>
#include <QFile>

namespace velquo {
namespace {

constexpr int kIdBytes = 4;
constexpr int kChunkHeaderBytes = 8;
constexpr int kExtensionBytesBeforeEncoding = 8;
constexpr int kMostChannels = 8;
constexpr int kMostFramesPerSecond = 384'000;
// Real files have a handful of chunks before their samples.
constexpr int kMostChunks = 64;

enum class Encoding : std::uint16_t { Integer = 1, Float = 3, NamedInExtension = 0xFFFE };

std::optional<WavLayout> ReadFormat(QDataStream& in) {
  Encoding encoding{};
  std::uint16_t channels = 0, frameBytes = 0, bits = 0;
  std::int32_t framesPerSecond = 0, bytesPerSecond = 0;
  in >> encoding >> channels >> framesPerSecond >> bytesPerSecond >> frameBytes >> bits;
  if (encoding == Encoding::NamedInExtension) {
    in.skipRawData(kExtensionBytesBeforeEncoding);
    in >> encoding;
  }
  const bool isInteger = encoding == Encoding::Integer && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
  const bool isFloat = encoding == Encoding::Float && bits == 32;
  if (!isInteger && !isFloat) return std::nullopt;
  if (channels < 1 || channels > kMostChannels) return std::nullopt;
  if (framesPerSecond < 1 || framesPerSecond > kMostFramesPerSecond) return std::nullopt;
  return WavLayout{
      .Channels = channels, .FramesPerSecond = framesPerSecond, .SampleBytes = bits / 8, .IsFloat = isFloat};
}

// A file that was cut short plays as far as its last whole frame.
std::optional<WavLayout> WithSamples(WavLayout layout, const QFile& file, qint64 statedBytes) {
  const qint64 bytes = std::min(statedBytes, file.bytesAvailable());
  layout.FirstByte = file.pos();
  layout.ByteCount = bytes - bytes % (layout.Channels * layout.SampleBytes);
  if (layout.ByteCount == 0) return std::nullopt;
  return layout;
}

}  // namespace

std::optional<WavLayout> ReadWavLayout(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  if (!file.read(kChunkHeaderBytes).startsWith("RIFF") || file.read(kIdBytes) != "WAVE") return std::nullopt;

  QDataStream in(&file);
  in.setByteOrder(QDataStream::LittleEndian);
  std::optional<WavLayout> format;
  for (int chunk = 0; chunk < kMostChunks && !file.atEnd(); ++chunk) {
    const QByteArray id = file.read(kIdBytes);
    std::uint32_t size = 0;
    in >> size;
    const qint64 next = file.pos() + size + size % 2;  // Chunks start on even bytes.
    if (id == "data" && format) return WithSamples(*format, file, size);
    if (id == "fmt ") format = ReadFormat(in);
    file.seek(next);
  }
  return std::nullopt;
}

}  // namespace velquo
