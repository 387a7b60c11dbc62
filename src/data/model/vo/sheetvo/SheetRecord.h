#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Value.h"

/// Opens a sheet record: names its sheet and lets it be made from a row.
#define SHEET(name)               \
  using SheetRecord::SheetRecord; \
  static constexpr std::string_view kSheet = name

/// Declares a field that is read from the column of the same name.
#define SHEET_COLUMN(Type, name) Type name = cell<Type>(#name)

namespace kesra {

/// A cell as a field's type. A missing one gives 0, NaN, the empty text or none.
template <class Type>
Type readCell(const rt::Value& row, std::string_view column);
template <>
int readCell(const rt::Value& row, std::string_view column);
template <>
double readCell(const rt::Value& row, std::string_view column);
template <>
std::string readCell(const rt::Value& row, std::string_view column);
template <>
rt::Value readCell(const rt::Value& row, std::string_view column);

/// The base of a typed copy of one table row. Its fields read their own cells as they are initialised, so a column
/// is named once:
///
///   struct TimeEventVO : SheetRecord<TimeEventVO> {
///     SHEET("TimeEvent_TimeEvent");
///     SHEET_COLUMN(int, Event);
///     int minutes = cell<int>("Time1");  // a field that is not named after its column
///   };
template <class Record, class Base = rt::Object>
class SheetRecord : public Base {
 public:
  SheetRecord() = default;
  explicit SheetRecord(rt::Value row) : row_(std::move(row)) {}

  /// A new record from a row, or from another record of its class. Empty for none.
  static rt::Ref<Record> readData(const rt::Value& row) { return readAs<Record>(row); }

 protected:
  template <class Made>
  static rt::Ref<Made> readAs(const rt::Value& row) {
    if (row.isObject()) return rt::make<Made>(*row.cast<Made>());
    if (!row.isMap()) return nullptr;
    auto record = rt::make<Made>(row);
    record->row_ = {};
    return record;
  }

  /// For the initialisers of fields only: a finished record no longer has its row.
  template <class Type>
  Type cell(std::string_view column) const {
    return readCell<Type>(row_, column);
  }

 private:
  rt::Value row_;
};

}  // namespace kesra
