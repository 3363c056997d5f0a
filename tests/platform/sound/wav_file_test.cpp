/*
 * Gives ReadWavLayout small hand-made files, both playable and broken, and then the program's own
 * sounds. The function takes a path, so each case goes through a temporary file, and the result is
 * compared as one byte count.
 */
#include "platform/sound/wav_file.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

#include "support/program_folder.h"

namespace velquo {
namespace {

// The hex holds the chunk's size and its content. fromHex skips the spaces that separate the
// fields.
QByteArray Chunk(const char* id, const char* hex) { return id + QByteArray::fromHex(hex); }

TEST(WavFile, FindsTheSamplesOrRefusesTheFile) {
  // The RIFF size stays 0 even in the files that must be accepted, so the reader cannot rely on
  // it.
  const QByteArray start = Chunk("RIFF", "00000000") + "WAVE";
  const QByteArray stereo = Chunk("fmt ", "10000000 0100 0200 44ac0000 10b10200 0400 1000");
  const QByteArray samples = Chunk("data", "08000000 0102030405060708");
  // No byte count is negative, so a refused file differs from one with 0 bytes.
  constexpr int kRefused = -1;
  // The expected count is limited to what the file holds and to whole samples: five bytes present
  // give 4, and eight bytes at 24 bits give 6. A chunk of odd length is followed by a padding byte
  // that its size leaves out.
  const struct {
    const char* Name;
    QByteArray Content;
    qint64 ByteCount;
  } kCases[] = {
      {"plain", start + stereo + samples, 8},
      {"a tag of odd length first", start + Chunk("LIST", "01000000 4100") + stereo + samples, 8},
      {"24 bits, extended header",
       start + Chunk("fmt ", "1a000000 feff 0100 44ac0000 cc040200 0300 1800 1600 1800 04000000 0100") + samples, 6},
      {"shorter than it says", start + stereo + Chunk("data", "ffffffff 0102030405"), 4},
      {"empty", "", kRefused},
      {"another kind of RIFF", Chunk("RIFF", "00000000") + "AVI " + stereo + samples, kRefused},
      {"no format", start + samples, kRefused},
      {"no samples", start + stereo + Chunk("data", "08000000"), kRefused},
      {"compressed", start + Chunk("fmt ", "10000000 5500 0200 44ac0000 10b10200 0400 1000") + samples, kRefused},
      {"no channels", start + Chunk("fmt ", "10000000 0100 0000 44ac0000 10b10200 0400 1000") + samples, kRefused},
      {"no rate", start + Chunk("fmt ", "10000000 0100 0200 00000000 10b10200 0400 1000") + samples, kRefused},
      {"a chunk beyond the end", start + Chunk("LIST", "ffffffff") + stereo + samples, kRefused},
  };
  for (const auto& [name, content, byteCount] : kCases) {
    QTemporaryFile file;
    // Without the flush, the reader, which opens the file by name, could miss buffered bytes.
    ASSERT_TRUE(file.open() && file.write(content) == content.size() && file.flush());
    const std::optional<WavLayout> layout = ReadWavLayout(file.fileName());
    EXPECT_EQ(layout ? layout->ByteCount : kRefused, byteCount) << name;
  }
}

TEST(WavFile, TheProgramHasFourteenShortSounds) {
  const QFileInfoList files = QDir(BuiltProgramFolder() + "mmedia").entryInfoList(QDir::Files);
  EXPECT_EQ(files.size(), 14);
  for (const QFileInfo& file : files) {
    SCOPED_TRACE(file.fileName().toStdString());
    const std::optional<WavLayout> layout = ReadWavLayout(file.filePath());
    ASSERT_TRUE(layout);
    const int mostSeconds = file.fileName().startsWith("alarma") ? 4 : 2;
    // Two seconds of 44100 frames in two channels of two bytes, for example, allow 352800 bytes.
    EXPECT_LE(layout->ByteCount, mostSeconds * layout->FramesPerSecond * layout->Channels * layout->SampleBytes);
  }
}

}  // namespace
}  // namespace velquo
