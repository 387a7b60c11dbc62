/*
 * Turns a comma-separated list of notes into 16-bit mono samples and puts a WAV header before
 * them. The noise generator starts from its default seed on every call, so equal input gives equal
 * bytes.
 */
#include "sandbox/packer/Sound.h"

#include <cmath>
#include <numbers>
#include <random>

#include "sandbox/common/Sources.h"

namespace sandbox {
namespace {

constexpr size_t kSampleRate = 22050;
constexpr double kLoudness = 5000;

std::string littleEndian(size_t value, int width) {
  std::string bytes;
  for (int i = 0; i < width; ++i) bytes += char(value >> (8 * i));
  return bytes;
}

double frequencyOf(const std::string& note) {
  // The position of a letter in the string is its semitone above C, the gaps being the sharps: A4
  // is 9 + 48 = 57, which gives 440.
  const size_t step = note.empty() ? std::string::npos : std::string_view("C D EF G A B").find(note.front());
  if (step == std::string::npos || !std::isdigit(note.back())) throw std::runtime_error("no such note: " + note);
  const int semitone = int(step) + (note[1] == '#' ? 1 : 0) + 12 * (note.back() - '0');
  constexpr int kConcertA = 57;
  return 440 * std::pow(2, (semitone - kConcertA) / 12.0);
}

}  // namespace

std::string synthesize(const std::string& notes, double secondsPerNote) {
  std::minstd_rand noise;
  std::string samples;
  const int length = int(secondsPerNote * kSampleRate);
  for (const std::string& note : split(notes, ',')) {
    // A rest has step 0, so its sines stay 0.
    const double step = note == "-" || note == "x" ? 0 : 2 * std::numbers::pi * frequencyOf(note) / kSampleRate;
    for (int i = 0; i < length; ++i) {
      const double wave =
          note == "x" ? double(noise() % 2001) / 1000 - 1 : std::sin(step * i) + std::sin(2 * step * i) / 3;
      // Rises over 100 samples to avoid a click, then falls to nearly nothing by the note's end.
      const double envelope = std::min(i / 100.0, 1.0) * std::pow(1 - double(i) / length, 2);
      // By way of int, since converting a negative double straight to an unsigned type is
      // undefined.
      samples += littleEndian(size_t(int(wave * envelope * kLoudness)), 2);
    }
  }
  const std::string monoPcm16 = littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(kSampleRate, 4) +
                                littleEndian(kSampleRate * 2, 4) + littleEndian(2, 2) + littleEndian(16, 2);
  const std::string chunks =
      "WAVEfmt " + littleEndian(monoPcm16.size(), 4) + monoPcm16 + "data" + littleEndian(samples.size(), 4) + samples;
  return "RIFF" + littleEndian(chunks.size(), 4) + chunks;
}

}  // namespace sandbox
