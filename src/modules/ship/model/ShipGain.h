#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace kesra::ship {

/// A gain text of a ship level: pairs of a kind and an experience, "1,20;2,200", as the reform tips and the crit test
/// read them.
struct ShipGain {
  std::vector<std::pair<int, double>> pairs;

  static ShipGain parse(std::string_view text);
  /// The experience of the first pair: the ordinary gain; 0 without one.
  double first() const { return pairs.empty() ? 0 : pairs[0].second; }
  /// The experience of the second pair: the small crit's; 0 without one.
  double second() const { return pairs.size() < 2 ? 0 : pairs[1].second; }
  /// The experience of the last pair of that kind; 0 without one.
  double ofKind(int kind) const;
};

}  // namespace kesra::ship
