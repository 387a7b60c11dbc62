#pragma once

#include <string>
#include <vector>

namespace kesra {

/// The wording of the blessing event's rewards.
struct ResurrectAward {
  /// A blessing that a player received.
  struct Entry {
    std::string name;
    int quality = 0;  ///< Colours the name.
    int awardId = 0;  ///< The grade: 0 common, 1 middle, 2 senior.
    int times = 1;    ///< The multiplier of its rewards.
  };

  /// The rewards of a grade, each amount multiplied, worded and joined directly; empty for another grade.
  static std::string backAwardString(int grade, int multiplier);
  /// One line for each blessing, the player's name coloured by quality; the lines joined by "<br></br>".
  static std::string backAwardStr(const std::vector<Entry>& entries);
};

}  // namespace kesra
