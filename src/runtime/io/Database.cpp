/*
 * Runs SQL through SQLite and turns rows into runtime values. The constructor makes the folder,
 * opens the connection and sets a wait for locks; execute() then prepares, binds, steps and
 * finalizes one statement per call, so no statement outlives it. SQLite results pass through
 * announceRefusal(), which tells the app's storage hook about a device that refuses writes before
 * the IoError is thrown.
 */
#include "runtime/io/Database.h"

#include <sqlite3.h>

#include <cmath>

#include "runtime/core/App.h"

namespace rt {
namespace {

constexpr int kBusyTimeoutMs = 2000;

// Text and bytes are bound as SQLITE_STATIC, so SQLite reads them in place. The value must
// therefore stay unchanged until the statement is finalized.
int bindParameter(sqlite3_stmt* statement, int index, const Value& value) {
  if (value.isNone()) return sqlite3_bind_null(statement, index);
  if (value.isText()) {
    return sqlite3_bind_text64(statement, index, value.text().data(), value.text().size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  if (value.isBytes()) {
    // A null pointer would bind NULL in place of no bytes.
    if (value.size() == 0) return sqlite3_bind_zeroblob(statement, index, 0);
    return sqlite3_bind_blob64(statement, index, value.bytes().data(), value.size(), SQLITE_STATIC);
  }
  // This must come before toNumber(), since whatever passes here is bound as a number.
  if (value.identity()) throw IoError("SQL: a list, map or object cannot be a parameter");
  const double number = toNumber(value);
  // Doubles hold every whole number up to 2^53 exactly, so 3.0 is bound as the integer 3, while
  // 2.5 and 1e300 stay floating point. NaN and infinity fail the first test and never reach the
  // integer cast.
  const bool whole = std::abs(number) <= 0x1p53 && number == std::trunc(number);
  return whole ? sqlite3_bind_int64(statement, index, static_cast<sqlite3_int64>(number))
               : sqlite3_bind_double(statement, index, number);
}

Value columnValue(sqlite3_stmt* statement, int column) {
  const int type = sqlite3_column_type(statement, column);
  if (type == SQLITE_NULL) return {};
  if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) return sqlite3_column_double(statement, column);
  // The pointer is fetched before the length, the order SQLite advises, because fetching the
  // content may convert it and change its size.
  const auto* first = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
  const ByteView content(first, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
  return type == SQLITE_TEXT ? Value(asText(content)) : Value(Bytes(content.begin(), content.end()));
}

void announceRefusal(int result) {
  const bool isRefusal =
      result == SQLITE_FULL || result == SQLITE_READONLY || result == SQLITE_CANTOPEN || result == SQLITE_IOERR;
  if (isRefusal && App::find()) instance<StorageHooks>().onWriteRefused();
}

}  // namespace

Database::Database(const Storage& storage, std::string_view path) : connection_(nullptr, sqlite3_close) {
  // For "saves/game.db" this creates "saves/". Without a slash, rfind gives npos, npos + 1 wraps
  // to 0, and the empty path stands for the storage folder itself. Read-only storage throws here,
  // before SQLite is asked to open anything.
  storage.createDirectory(path.substr(0, path.rfind('/') + 1));
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(storage.resolve(path).c_str(), &opened);
  // SQLite usually hands out a connection even when opening fails, so it is owned before the
  // result is checked.
  connection_.reset(opened);
  announceRefusal(result);
  if (result != SQLITE_OK) throw IoError("cannot open " + storage.resolve(path) + ": " + sqlite3_errstr(result));
  sqlite3_busy_timeout(opened, kBusyTimeoutMs);
}

ValueList Database::execute(std::string_view statement, const ValueList& parameters) {
  sqlite3_stmt* prepared = nullptr;
  const char* tail = nullptr;
  check(sqlite3_prepare_v2(connection_.get(), statement.data(), static_cast<int>(statement.size()), &prepared, &tail));
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> guard(prepared, sqlite3_finalize);
  // Blank text or a lone comment prepares to null. After "SELECT 1; SELECT 2" the tail still holds
  // "SELECT 2" and is refused, while a tail of semicolons and white space passes.
  if (!prepared || statement.find_first_not_of("; \t\r\n", tail - statement.data()) != statement.npos) {
    throw IoError("SQL: exactly one statement is run at a time");
  }
  const int count = sqlite3_bind_parameter_count(prepared);
  if (count != std::ssize(parameters))
    throw IoError("SQL: the statement takes " + std::to_string(count) + " parameters");
  // SQLite counts parameters from 1, the list from 0.
  for (int i = 0; i < count; ++i) check(bindParameter(prepared, i + 1, parameters[i]));

  ValueList rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
    ValueMap row;
    for (int i = 0; i < sqlite3_column_count(prepared); ++i)
      row.set(sqlite3_column_name(prepared, i), columnValue(prepared, i));
    rows.emplace_back(std::move(row));
  }
  // The loop ends on SQLITE_DONE or on an error, and check() lets the first pass.
  check(result);
  return rows;
}

void Database::check(int result) const {
  announceRefusal(result);
  if (result != SQLITE_OK && result != SQLITE_DONE)
    throw IoError(std::string("SQL: ") + sqlite3_errmsg(connection_.get()));
}

// It ignores the result and avoids execute(), so the exception that ended the transaction is the
// one the caller sees, even when SQLite has already rolled back by itself.
void Database::rollBack() noexcept { sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

}  // namespace rt
