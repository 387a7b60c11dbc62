#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/model/ModelLocator.h"
#include "runtime/core/Value.h"

namespace kesra::test {

/// Stores a sheet in the running app, in place of any of that name, with an index on every column. A row's key is its
/// `keyColumns` joined by "_"; without any, the rows count from 1, which suits a settings sheet.
///
///   putSheet("ItemSystem_Item", {"Item_Id"}, {{{"Item_Id", 5}, {"Item_Name", "Rope"}}, {{"Item_Id", 6}}});
inline void putSheet(const std::string& name, const std::vector<std::string_view>& keyColumns,
                     const std::vector<rt::ValueMap>& rows) {
  rt::ValueMap sheet, index;
  for (const rt::ValueMap& cells : rows) {
    const rt::Value row = cells;
    std::string key;
    for (std::string_view column : keyColumns) key += (key.empty() ? "" : "_") + rt::toText(row[column]);
    sheet.set(keyColumns.empty() ? std::to_string(sheet.size() + 1) : key, row);
    for (const auto [column, value] : cells) {
      rt::Value& entry = index[column + "_" + rt::toText(value)];
      if (entry.isNone()) entry = rt::ValueList();
      entry.list().push_back(row);
    }
  }
  ModelLocator::getInstance()->setVO(name, std::move(sheet), true);
  ModelLocator::getInstance()->setVO(name + "_field", std::move(index), true);
}

/// The same as a grid, whose first `keyCount` columns make the key.
///
///   putGrid("MonsterSystem_UpgradeExp", {"Level", "Exp"}, {{1, 0}, {2, 100}});
inline void putGrid(const std::string& name, const std::vector<std::string_view>& columns,
                    const std::vector<rt::ValueList>& rows, int keyCount = 1) {
  std::vector<rt::ValueMap> maps(rows.size());
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t cell = 0; cell < rows[row].size(); ++cell) maps[row].set(columns.at(cell), rows[row][cell]);
  }
  putSheet(name, std::vector(columns.begin(), columns.begin() + keyCount), maps);
}

}  // namespace kesra::test
