#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sandbox/common/Sources.h"

namespace sandbox {

struct Cell {
  std::string column;
  std::string text;
  /// Spelled as a plain number and not quoted.
  bool isNumber = false;
};

/// One row of a configuration sheet.
struct Row {
  std::string key;
  std::vector<Cell> cells;
  Place place;

  /// Empty when the row has no such column.
  std::string text(std::string_view column) const;
  /// 0 when the column is missing or holds no number.
  int number(std::string_view column) const;
};

/// A configuration sheet, gathered from the CSV files of any number of features.
///
/// The first line names the columns. The row key is the first column, or the columns marked with a leading "*",
/// joined by "_". Rows of different files that share a key are one row. Lines that begin with "#" are comments.
class Sheet {
 public:
  explicit Sheet(std::string name) : name_(std::move(name)) {}

  /// The sheet from every <content>/<feature>/sheets/<name>.csv, and from the server's own
  /// <content>/<feature>/server/<name>.csv, which the client never sees.
  static Sheet gather(const std::string& contentFolder, const std::string& name);

  void addCsv(std::string_view csv, const std::string& file);
  void add(Row row);
  void add(const Sheet& more);

  const std::string& name() const { return name_; }
  /// In the order of their keys when those are all numbers, else as written.
  const std::vector<Row>& rows() const { return rows_; }
  bool has(const std::string& key) const;
  /// Throws when there is no such row.
  const Row& row(const std::string& key) const;
  const Row& row(int key) const { return row(std::to_string(key)); }
  std::vector<Row> where(std::string_view column, int value) const;
  /// Cells that two files fill differently; the first file holds. An empty cell gives way to any other.
  const std::vector<std::string>& clashes() const { return clashes_; }

 private:
  void merge(Row& row, const Row& more);
  void sortByNumericKeys();

  std::string name_;
  std::vector<Row> rows_;
  std::vector<std::string> clashes_;
};

}  // namespace sandbox
