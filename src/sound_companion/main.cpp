// velquo-sound FILE TIMES: plays a WAV file and ends. It ends at once when its standard input is closed, which is what
// happens when the program that started it is gone.

#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <limits>
#include <thread>

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>

#include "platform/sound/wav_file.h"

namespace velquo {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

// Lets the device play out what it holds, and parts one time from the next.
constexpr milliseconds kPauseAfterSound = 400ms;
constexpr milliseconds kPatienceWithSoundServer = 5s;

// Sound devices take no samples of three bytes.
constexpr int kPackedSampleBytes = 3;

// The wait runs on its own thread, because a stuck sound server blocks the main one.
void EndProcessAfter(std::function<void()> wait) {
  std::thread([wait = std::move(wait)] {
    wait();
    std::_Exit(EXIT_FAILURE);
  }).detach();
}

milliseconds Duration(const WavLayout& layout) {
  const qint64 frames = layout.ByteCount / (layout.Channels * layout.SampleBytes);
  return milliseconds(1s) * frames / layout.FramesPerSecond;
}

QAudioFormat DeviceFormat(const WavLayout& layout) {
  constexpr QAudioFormat::SampleFormat kIntegersBySize[] = {QAudioFormat::UInt8, QAudioFormat::Int16,
                                                            QAudioFormat::Int16, QAudioFormat::Int32};
  QAudioFormat format;
  format.setChannelCount(layout.Channels);
  format.setSampleRate(layout.FramesPerSecond);
  format.setSampleFormat(layout.IsFloat ? QAudioFormat::Float : kIntegersBySize[layout.SampleBytes - 1]);
  return format;
}

QByteArray WithoutLowestBytes(const QByteArray& packed) {
  QByteArray samples;
  for (qsizetype at = 0; at + kPackedSampleBytes <= packed.size(); at += kPackedSampleBytes) {
    samples.append(packed[at + 1]).append(packed[at + 2]);
  }
  return samples;
}

QByteArray ReadSamples(const QString& path, const WavLayout& layout) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || !file.seek(layout.FirstByte)) return {};
  const QByteArray samples = file.read(layout.ByteCount);
  return layout.SampleBytes == kPackedSampleBytes ? WithoutLowestBytes(samples) : samples;
}

void RunEventsFor(milliseconds time) {
  QEventLoop loop;
  QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

bool Play(const QString& path, int times) {
  const std::optional<WavLayout> layout = ReadWavLayout(path);
  if (!layout) return false;
  const milliseconds turn = Duration(*layout) + kPauseAfterSound;
  EndProcessAfter([limit = turn * times + kPatienceWithSoundServer] { std::this_thread::sleep_for(limit); });

  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return false;
  QByteArray samples = ReadSamples(path, *layout);
  for (int time = 0; time < times; ++time) {
    QBuffer source(&samples);
    source.open(QIODevice::ReadOnly);
    QAudioSink sink(device, DeviceFormat(*layout));
    sink.start(&source);
    RunEventsFor(turn);
  }
  return true;
}

}  // namespace
}  // namespace velquo

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() != 3) {
    std::cerr << "usage: velquo-sound FILE TIMES\n";
    return EXIT_FAILURE;
  }
  velquo::EndProcessAfter([] { std::cin.ignore(std::numeric_limits<std::streamsize>::max()); });
  // An orderly exit would wait for the thread that reads the input.
  std::_Exit(velquo::Play(arguments[1], arguments[2].toInt()) ? EXIT_SUCCESS : EXIT_FAILURE);
}
