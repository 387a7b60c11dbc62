/*
 * Builds a WAV file in memory: a head of 44 bytes, then the same sample repeated.
 */
#pragma once

#include <cstdint>
#include <string>

namespace kesra::test {

/// A WAV file whose every sample is `level`: mono, 16 bits, 44,100 samples a second.
inline std::string toneFile(int milliseconds, std::int16_t level = 8000) {
  constexpr int kRate = 44'100;
  // Writes the low byte first: 44,100 in four bytes becomes 44 AC 00 00.
  const auto little = [](int value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
  };
  // Counts whole samples: 10 ms gives 441, hence 882 bytes of data.
  const int samples = kRate * milliseconds / 1000;
  std::string file = "RIFF" + little(36 + 2 * samples, 4) + "WAVEfmt " + little(16, 4) + little(1, 2) + little(1, 2) +
                     little(kRate, 4) + little(2 * kRate, 4) + little(2, 2) + little(16, 2) + "data" +
                     little(2 * samples, 4);
  for (int i = 0; i < samples; ++i) file += little(level, 2);
  return file;
}

}  // namespace kesra::test
