#pragma once

#include <memory>
#include <string_view>

#include "runtime/core/Value.h"
#include "runtime/io/Storage.h"

struct sqlite3;

namespace rt {

/// An SQL database in one file, closed with this object. Every failure throws IoError.
class Database {
 public:
  /// Creates the file when it is missing.
  Database(const Storage& storage, std::string_view path);

  /// Runs one statement. Values go in through `parameters`, one for each "?", and never into its text.
  /// Returns the rows, as maps from column name to value.
  ValueList execute(std::string_view statement, const ValueList& parameters = {});

  /// Runs `steps` so that all of their statements take effect, or none.
  template <class Steps>
  void transaction(Steps steps) {
    execute("BEGIN");
    try {
      steps();
      execute("COMMIT");
    } catch (...) {
      rollBack();
      throw;
    }
  }

 private:
  void check(int result) const;
  void rollBack() noexcept;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace rt
