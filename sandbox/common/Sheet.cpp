/*
 * Reads CSV sheets and joins those of one name, spread over many feature folders, into a single
 * table of keyed rows. Each line becomes cells, the first one that counts becomes the header, and
 * every later one becomes a row that remembers its file and line. Rows with a known key are
 * merged, where the value read first wins and a different one is noted as a clash. Once a file or
 * another sheet has been added, the rows are sorted if all their keys are numbers.
 */
#include "sandbox/common/Sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

namespace sandbox {
namespace {

/// "007", "1.50" and "1e3" stay texts: as numbers they would lose their spelling.
bool spellsNumber(const std::string& text) {
  const auto number = parseNumber(text);
  return number && fmt::format("{}", *number) == text;
}

// Expects the line to begin with a quote and removes what it reads. A quote right after a closing
// one stands for a quote in the text, and the loop goes on from it: "a ""b""" gives a "b". A
// quoted text cannot span lines, since addCsv splits at line ends first.
std::string takeQuoted(std::string_view& line) {
  std::string text;
  do {
    const size_t close = line.find('"', 1);
    if (close == line.npos) throw std::runtime_error("a quote is never closed");
    text += line.substr(1, close - 1);
    line.remove_prefix(close + 1);
    if (line.starts_with('"')) text += '"';
  } while (line.starts_with('"'));
  return text;
}

// Gives at least one cell, and "a," gives two, the second empty. Blanks around a cell are dropped,
// but those inside quotes stay.
std::vector<Cell> parseCells(std::string_view line) {
  std::vector<Cell> cells;
  while (true) {
    Cell& cell = cells.emplace_back();
    line = trim(line);
    const bool quoted = line.starts_with('"');
    if (quoted) cell.text = takeQuoted(line);
    const size_t comma = line.find(',');
    cell.text += trim(line.substr(0, comma));
    // Quotes keep a number as text, so "7" in quotes is not one.
    cell.isNumber = !quoted && spellsNumber(cell.text);
    if (comma == line.npos) return cells;
    line.remove_prefix(comma + 1);
  }
}

bool isKeyColumn(const Cell& heading) { return heading.text.starts_with('*'); }

std::string columnOf(const Cell& heading) { return heading.text.substr(isKeyColumn(heading) ? 1 : 0); }

/// A row keeps one value of each column, and the table names each column.
void checkHeader(const std::vector<Cell>& header, const Place& place) {
  for (auto heading = header.begin(); heading != header.end(); ++heading) {
    const std::string column = columnOf(*heading);
    if (column.empty()) throw SourceError(place, "a column has no name");
    // Names are compared without the star, so "*ID" and "ID" count as the same column.
    const auto same = [&](const Cell& other) { return columnOf(other) == column; };
    if (std::any_of(header.begin(), heading, same)) throw SourceError(place, "the column " + column + " comes twice");
  }
}

// The key joins the cells of all starred columns: with the headings *Map, *Step and Name, the
// cells 3, 7 and Port give "3_7". Without a star the first column is the key. No part of it may be
// empty.
Row makeRow(const std::vector<Cell>& header, std::vector<Cell> cells, const Place& place) {
  if (cells.size() != header.size()) {
    throw SourceError(place, fmt::format("{} cells for {} columns", cells.size(), header.size()));
  }
  std::vector<std::string> keyParts;
  for (size_t i = 0; i < cells.size(); ++i) {
    cells[i].column = columnOf(header[i]);
    if (isKeyColumn(header[i])) keyParts.push_back(cells[i].text);
  }
  if (keyParts.empty()) keyParts.push_back(cells.front().text);
  if (std::ranges::count(keyParts, "") > 0) throw SourceError(place, "the row's key is empty");
  return {fmt::to_string(fmt::join(keyParts, "_")), std::move(cells), place};
}

}  // namespace

// A missing column and an empty cell look the same to the caller.
std::string Row::text(std::string_view column) const {
  const auto cell = std::ranges::find(cells, column, &Cell::column);
  return cell == cells.end() ? "" : cell->text;
}

// Text that is no number counts as 0, and a fraction is cut off: "2.9" gives 2.
int Row::number(std::string_view column) const { return int(int64_t(parseNumber(text(column)).value_or(0))); }

Sheet Sheet::gather(const std::string& contentFolder, const std::string& name) {
  Sheet sheet(name);
  for (const std::string& feature : foldersIn(contentFolder)) {
    // The server's own sheets stand beside the client's and never reach the package.
    for (const char* folder : {"/sheets/", "/server/"}) {
      const std::string file = feature + folder + name + ".csv";
      if (std::filesystem::exists(file)) sheet.addCsv(readFile(file), file);
    }
  }
  return sheet;
}

void Sheet::addCsv(std::string_view csv, const std::string& file) {
  std::vector<Cell> header;
  Place place{file, 0};
  for (const std::string& line : split(csv, '\n')) {
    // Blank lines and comments are counted before they are skipped, so that messages give the line
    // as an editor shows it.
    ++place.line;
    if (trim(line).empty() || line.starts_with('#')) continue;
    std::vector<Cell> cells = blaming(place, [&] { return parseCells(line); });
    if (header.empty()) {
      checkHeader(cells, place);
      header = std::move(cells);
    } else {
      add(makeRow(header, std::move(cells), place));
    }
  }
  sortByNumericKeys();
}

void Sheet::add(Row row) {
  const auto known = std::ranges::find(rows_, row.key, &Row::key);
  if (known == rows_.end()) return rows_.push_back(std::move(row));
  // The kept row still names the file it first came from. Its key coming again from that file is a
  // mistake, while another file may add to the row.
  if (known->place.file == row.place.file) {
    throw SourceError(row.place, fmt::format("the key {} is taken by line {}", row.key, known->place.line));
  }
  merge(*known, row);
}

void Sheet::add(const Sheet& more) {
  for (const Row& row : more.rows_) add(row);
  sortByNumericKeys();
}

// Adds columns that the row lacks and fills its empty cells. If it holds 5 and the other row 6,
// the 5 stays and a warning is kept; an empty cell in the other row is no clash.
void Sheet::merge(Row& row, const Row& more) {
  for (const Cell& cell : more.cells) {
    const auto known = std::ranges::find(row.cells, cell.column, &Cell::column);
    if (known == row.cells.end()) {
      row.cells.push_back(cell);
    } else if (known->text.empty()) {
      *known = cell;
    } else if (!cell.text.empty() && known->text != cell.text) {
      clashes_.push_back(fmt::format("{}: warning: {} of row {} is already \"{}\" at {}", more.place.text(),
                                     cell.column, row.key, known->text, row.place.text()));
    }
  }
}

// One key such as "3_7" is enough to leave the whole sheet in the order of adding. Sorting by
// value puts 9 before 10.
void Sheet::sortByNumericKeys() {
  const auto numberOf = [](const Row& row) { return parseNumber(row.key); };
  if (std::ranges::all_of(rows_, [&](const Row& row) { return numberOf(row).has_value(); })) {
    std::ranges::stable_sort(rows_, {}, numberOf);
  }
}

bool Sheet::has(const std::string& key) const { return std::ranges::find(rows_, key, &Row::key) != rows_.end(); }

// The reference points into the sheet's own rows, so it must not be kept across a later add.
const Row& Sheet::row(const std::string& key) const {
  const auto found = std::ranges::find(rows_, key, &Row::key);
  if (found == rows_.end()) throw std::out_of_range(name_ + " has no row " + key);
  return *found;
}

// Gives copies of the rows. Asking for 0 also finds rows where the column is missing, empty or not
// a number, as Row::number gives 0 for these.
std::vector<Row> Sheet::where(std::string_view column, int value) const {
  std::vector<Row> found;
  std::ranges::copy_if(rows_, std::back_inserter(found), [&](const Row& row) { return row.number(column) == value; });
  return found;
}

}  // namespace sandbox
