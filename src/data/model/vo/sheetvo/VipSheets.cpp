/*
 * Lets the integer columns of a VIP level be looked up by name at run time.
 */
#include "data/model/vo/sheetvo/VipSheets.h"

namespace kesra {

int VipConfigVO::namedCell(std::string_view column, Field field) {
  // A member pointer rather than an address, so a copied record, whose list is copied along, reads
  // its own values.
  fields_.emplace_back(column, field);
  return cell<int>(column);
}

std::optional<int> VipConfigVO::valueOf(std::string_view column) const {
  for (const auto& [name, field] : fields_) {
    if (name == column) return this->*field;
  }
  return std::nullopt;
}

}  // namespace kesra
