/*
 * Finds rows in the design tables by key, by column values or by filter text. Lookups by key turn
 * the key into text; findData stays silent about a missing row, and the keyed getData adds the
 * report. Lookups by column build on one another: getDataByKey narrows through the index,
 * getDataByExactKey checks the cells themselves, and findDataByKey takes the first row left.
 */
#include "data/utils/XMLHelper.h"

#include <algorithm>
#include <set>
#include <string>
#include <unordered_set>

#include "data/model/ModelLocator.h"
#include "data/utils/RowFilter.h"
#include "runtime/core/App.h"
#include "runtime/core/Log.h"

namespace kesra::XMLHelper {
namespace {

/// The rows reported missing so far: a window that asks for one on every refresh reports it once.
struct MissingRows {
  std::set<std::string> reported;
};

/// A sheet or index sheet that has to be there.
rt::Value requireSheet(std::string_view name) {
  rt::Value sheet = getData(name);
  if (sheet.isNone()) rt::reportMissing("sheet", name);
  return sheet;
}

// Index keys join column and value, so "Stage_ID" with 7 is looked up as "Stage_ID_7". The result
// is a reference, so `index` has to outlive its use.
const rt::Value& indexEntry(const rt::Value& index, std::string_view column, const rt::Value& value) {
  return index[std::string(column) + "_" + rt::toText(value)];
}

/// An index holds the very rows of its sheet, so rows compare by identity.
void keepRowsOf(const rt::ValueList& entry, Rows& rows) {
  std::unordered_set<const void*> listed;
  for (const rt::Value& row : entry) listed.insert(row.identity());
  // Erasing from `rows` keeps the order that the first column's entry gave.
  std::erase_if(rows, [&](const rt::Value& row) { return !listed.contains(row.identity()); });
}

Rows withoutGaps(Rows rows) {
  std::erase_if(rows, [](const rt::Value& row) { return row.isNone(); });
  return rows;
}

}  // namespace

rt::Value getData(std::string_view name) { return ModelLocator::getInstance()->getData(name); }

rt::Value getData(std::string_view sheet, const rt::Value& key) {
  rt::Value row = findData(sheet, key);
  if (row.isNone()) reportMissingRow(sheet, key);
  return row;
}

rt::Value findData(std::string_view sheet, const rt::Value& key) { return getData(sheet)[rt::toText(key)]; }

void reportMissingRow(std::string_view sheet, const rt::Value& key) {
  const std::string text = rt::toText(key);
  if (text.empty() || text == "0" || text == "-1") return;
  const std::string row = std::string(sheet) + " " + text;
  // The insert succeeds only for a text that is new to the set, which limits each row to one
  // report.
  if (rt::instance<MissingRows>().reported.insert(row).second) rt::reportMissing("row", row);
}

std::string key(int first, int second) { return std::to_string(first) + "_" + std::to_string(second); }

std::string key(int first, int second, int third) { return key(first, second) + "_" + std::to_string(third); }

Rows getDataByKey(const rt::Value& sheet, const std::vector<std::string_view>& columns,
                  const std::vector<rt::Value>& values) {
  const std::size_t count = std::min(columns.size(), values.size());
  if (count == 0) return {};
  // A name leads to the index sheet "<name>_field"; any other value is taken as the index itself.
  const rt::Value index = sheet.isText() ? requireSheet(sheet.text() + "_field") : sheet;
  // The rows are a copy, so the narrowing below leaves the index as it is. objectToArray drops
  // gaps from maps but not from lists, hence the extra pass.
  Rows rows = withoutGaps(objectToArray(indexEntry(index, columns[0], values[0])));
  for (std::size_t i = 1; i < count && !rows.empty(); ++i) {
    const rt::Value& entry = indexEntry(index, columns[i], values[i]);
    // An absent or empty entry is skipped instead of emptying the result; getDataByExactKey
    // removes the rows this lets through.
    if (entry.isList() && entry.size() > 0) keepRowsOf(entry.list(), rows);
  }
  return rows;
}

Rows getDataByExactKey(const rt::Value& sheet, const std::vector<std::string_view>& columns,
                       const std::vector<rt::Value>& values) {
  Rows rows = getDataByKey(sheet, columns, values);
  // Starts at 1 because the index entry has already selected by the first column.
  for (std::size_t i = 1; i < std::min(columns.size(), values.size()); ++i) {
    const std::string wanted = rt::toText(values[i]);
    std::erase_if(rows, [&](const rt::Value& row) { return rt::toText(row[columns[i]]) != wanted; });
  }
  return rows;
}

rt::Value findDataByKey(const rt::Value& sheet, const std::vector<std::string_view>& columns,
                        const std::vector<rt::Value>& values) {
  const Rows rows = getDataByExactKey(sheet, columns, values);
  return rows.empty() ? rt::Value() : rows.front();
}

rt::Value getXMLData(std::string_view sheet, std::string_view where) {
  const rt::Value original = requireSheet(sheet);
  if (!original.isMap()) return {};
  const RowFilter filter(where);
  rt::ValueMap copy;
  for (const auto [rowKey, row] : original.map()) {
    // Cells are numbers and texts, so a copy of the row's map shares nothing that can change.
    if (row.isMap() && filter.accepts(row)) copy.set(rowKey, row.map());
  }
  return copy;
}

Rows objectToArray(const rt::Value& sheetOrList, std::string_view sortKey) {
  if (sheetOrList.isList()) {
    // Sorts the stored list in place before copying it, so other holders of that list see the new
    // order as well.
    sortRows(sheetOrList.list(), sortKey);
    return sheetOrList.list();
  }
  if (!sheetOrList.isMap()) return {};
  Rows rows = withoutGaps(sheetOrList.map().values());
  sortRows(rows, sortKey);
  return rows;
}

void sortRows(Rows& rows, std::string_view sortKey) {
  if (sortKey.empty()) return;
  // Cells compare as integers: 10, 9 and 2 come out as 2, 9, 10, where text order would put 10
  // first.
  std::ranges::stable_sort(rows, {}, [sortKey](const rt::Value& row) { return rt::toInt(row[sortKey]); });
}

Rows getRows(std::string_view sheet) { return objectToArray(requireSheet(sheet)); }

}  // namespace kesra::XMLHelper
