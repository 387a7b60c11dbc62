#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/model/reward/BonusType.h"
#include "mdata/Wire.h"

namespace kesra {

/// A reward that a push only describes, such as a mail's attachment. Nothing is applied.
struct Bonus : wire::Record<Bonus> {
  int bonusType = 0;
  /// One amount; for an item its id, flag and count; for a partner its template and quality.
  std::vector<int> list;

  void fields(auto& io) {
    auto count = static_cast<std::uint32_t>(list.size());
    io(bonusType, count);
    if (!io.reading || carriesValues()) io(wire::repeat(list, count));
  }

  using Record::writeData;
  /// Takes the values from their texts, and writes the record.
  void writeData(DataStream& stream, const std::vector<std::string>& values);

  /// The coloured text of one reward, followed by a blank. The amount is the entry `index` of `values`. Any `label`
  /// leaves the reward's name out, as does `itemWord` false for an item. An unknown item has no text.
  static std::string readBonus(int type, std::string_view values, std::string_view label = "",
                               std::string_view separator = ",", int index = 0, bool itemWord = true);

 private:
  bool carriesValues() const;
};

/// The item's name in its quality's colour; empty for an unknown item and for one of quality 0.
std::string colouredItemName(int itemID);

}  // namespace kesra
