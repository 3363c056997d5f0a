// make_sounds FOLDER: synthesises the program's sounds as WAV files.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <vector>

namespace {

constexpr int kSamplesPerSecond = 22050;
// Samples are 16-bit, which ties this to the INT16_MAX scale in WriteWav.
constexpr int kSampleBytes = 2;
// A note that starts or stops faster than this clicks.
constexpr double kAttackSeconds = 0.004;
constexpr double kReleaseSeconds = 0.02;

// Levels matter only relative to each other, since Synthesise scales the finished wave to the
// sound's peak.
struct Overtone {
  double Ratio;  // To the frequency of the note.
  double Level;
};

struct Voice {
  std::vector<Overtone> Overtones;
  double Damping;  // Over its length a note fades by e to this power; higher overtones fade faster.
};

const Voice kBell{{{1, 1}, {2, 0.35}, {3.01, 0.15}, {4.2, 0.08}}, 4.5};
const Voice kMarimba{{{1, 1}, {4, 0.3}}, 5};
const Voice kFlute{{{1, 1}, {2, 0.2}, {3, 0.06}}, 1.5};
const Voice kBeeper{{{1, 1}, {3, 0.15}}, 0.3};
const Voice kReed{{{1, 0.4}, {2, 0.5}, {3, 0.8}, {4, 1}, {5, 0.8}, {6, 0.5}, {7, 0.3}, {8, 0.15}}, 0.9};

// In semitones, numbered as in MIDI.
enum Pitch { D4 = 62, G4 = 67, A4 = 69, C5 = 72, D5 = 74, E5 = 76, G5 = 79, A5 = 81, B5 = 83, C6 = 84, E6 = 88 };
// Takes up a step of the tune without sounding.
constexpr int kRest = 0;

struct Sound {
  const char* File;
  Voice Instrument;
  std::vector<int> Tune;
  double Step;       // Seconds from one note to the next.
  double Length;     // Seconds that each note sounds.
  double Peak;       // Of full scale.
  double Glide = 0;  // Semitones by which each note slides.
};

const Sound kSounds[] = {
    {"bip.wav", kBeeper, {A5}, 0, 0.09, 0.3},
    {"hey.wav", kMarimba, {A5, E5}, 0.11, 0.3, 0.5},
    {"ooh.wav", kFlute, {D5}, 0, 0.45, 0.4, -5},
    {"pato.wav", kReed, {D4, D4}, 0.19, 0.14, 0.4, -4},
    {"tic.wav", kMarimba, {E6}, 0, 0.05, 0.35},
    {"info.wav", kBell, {G5, C6}, 0.1, 0.55, 0.4},
    {"manager.wav", kBell, {C5, E5, G5, C6}, 0.11, 1.0, 0.45},
    {"exit.wav", kBell, {G5, E5, C5, G4}, 0.13, 0.8, 0.4},
    {"alarma1.wav", kBeeper, {B5, B5, B5, B5, kRest, kRest, kRest, B5, B5, B5, B5}, 0.14, 0.08, 0.6},
    {"alarma2.wav", kBell, {E5, C5, D5, G4, kRest, G4, D5, E5, C5}, 0.26, 1.1, 0.8},
    {"alarma3.wav", kMarimba, {C5, E5, G5, C6, G5, E5, C5, E5, G5, C6, E6}, 0.13, 0.45, 0.8},
    {"alarma4.wav", kFlute, {G5, E5, kRest, G5, E5, kRest, G5, E5}, 0.27, 0.25, 0.7},
    {"alarma5.wav", kFlute, {C6, C6, C6, kRest, kRest, C6, C6, C6, kRest, kRest, E6}, 0.15, 0.1, 0.6, 7},
    {"alarma6.wav", kBell, {C6, A5, C6, A5, C6, A5, C6, A5, C6, A5, C6, A5, C6, A5, C6}, 0.07, 0.8, 0.8},
};

// Drops the fraction: 0.09 s is 1984.5 samples and gives 1984.
std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(seconds * kSamplesPerSecond); }

// Twelve semitones double the frequency, so 69 gives 440 Hz and 81 gives 880 Hz. The pitch may be
// fractional, as it is during a glide.
double Hertz(double pitch) { return 440 * std::exp2((pitch - int{A4}) / 12); }

void AddNote(std::vector<double>& wave, const Sound& sound, int pitch, double start) {
  const std::size_t first = SampleCount(start);
  const std::size_t count = SampleCount(sound.Length);
  // The wave only ever grows, and samples are added to it, so a new note mixes with the tail of
  // earlier ones.
  wave.resize(std::max(wave.size(), first + count));
  double phase = 0;
  for (std::size_t sample = 0; sample < count; ++sample) {
    const double time = static_cast<double>(sample) / kSamplesPerSecond;
    const double progress = time / sound.Length;
    // Rises from 0 to 1 over the attack and falls back over the release. A note of 0.05 s is at
    // full level from 0.004 s to 0.03 s.
    const double edge = std::min({1.0, time / kAttackSeconds, (sound.Length - time) / kReleaseSeconds});
    // The phase is summed step by step because the frequency changes during a glide; multiplying
    // the current frequency by the time would bend the pitch wrongly.
    phase += 2 * std::numbers::pi * Hertz(pitch + sound.Glide * progress) / kSamplesPerSecond;
    for (const auto& [ratio, level] : sound.Instrument.Overtones) {
      // An overtone at 4 times the frequency has twice the exponent: the marimba's ends near
      // e^-10, its fundamental near e^-5.
      const double fade = std::exp(-sound.Instrument.Damping * std::sqrt(ratio) * progress);
      wave[first + sample] += edge * fade * level * std::sin(ratio * phase);
    }
  }
}

std::vector<double> Synthesise(const Sound& sound) {
  std::vector<double> wave;
  double start = 0;
  for (const int pitch : sound.Tune) {
    if (pitch != kRest) AddNote(wave, sound, pitch, start);
    start += sound.Step;
  }
  // The extremes of an empty wave are undefined, so each tune needs at least one note that is not
  // a rest.
  const auto [lowest, highest] = std::ranges::minmax(wave);
  // The larger swing, up or down, lands on the peak: extremes of -1.5 and 1.2 with a peak of 0.3
  // give a factor of 0.2.
  for (double& sample : wave) sample *= sound.Peak / std::max(-lowest, highest);
  return wave;
}

bool WriteWav(const std::filesystem::path& path, const std::vector<double>& wave) {
  std::ofstream out(path, std::ios::binary);
  // Puts the lowest byte first, as WAV requires, whatever the machine's own byte order.
  const auto put = [&](std::int64_t value, int bytes) {
    for (int byte = 0; byte < bytes; ++byte) out.put(static_cast<char>(value >> (8 * byte)));
  };
  // The 36 bytes are "WAVE" (4), the format chunk with its name and size (24) and the name and
  // size of the data chunk (8).
  constexpr int kHeaderBytesAfterSize = 36, kFormatBytes = 16, kUncompressed = 1, kChannels = 1;
  const std::int64_t dataBytes = std::ssize(wave) * kSampleBytes;
  out << "RIFF";
  put(kHeaderBytesAfterSize + dataBytes, 4);
  out << "WAVEfmt ";
  put(kFormatBytes, 4);
  put(kUncompressed, 2);
  put(kChannels, 2);
  put(kSamplesPerSecond, 4);
  put(kSamplesPerSecond * kSampleBytes, 4);
  put(kSampleBytes, 2);
  put(kSampleBytes * 8, 2);
  out << "data";
  put(dataBytes, 4);
  // A peak of at most 1 keeps the result within 16 bits.
  for (const double sample : wave) put(std::lround(sample * INT16_MAX), kSampleBytes);
  // Flushing first brings out late write errors. A file that failed to open also ends here as
  // false.
  return out.flush().good();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_sounds FOLDER\n";
    return 1;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (const Sound& sound : kSounds) {
    // Stops at the first file that fails; those already written stay.
    if (!WriteWav(folder / sound.File, Synthesise(sound))) {
      std::cerr << "cannot write " << folder / sound.File << '\n';
      return 1;
    }
  }
}
