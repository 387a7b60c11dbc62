#pragma once

#include <string>

namespace sandbox {

/// A WAV file of plucked notes such as "C4,E4,-,G#4,x": "-" is a rest and "x" a burst of noise.
std::string synthesize(const std::string& notes, double secondsPerNote);

}  // namespace sandbox
