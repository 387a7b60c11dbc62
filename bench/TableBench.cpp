// Loading a table set, and finding a row in it.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/BenchApp.h"
#include "data/utils/XMLHelper.h"
#include "res/version/LoadConfigDatHelper.h"
#include "runtime/codec/Compression.h"
#include "runtime/core/Clock.h"
#include "support/Tables.h"

namespace kesra::bench {
namespace {

constexpr int kSheets = 10, kRowsPerSheet = 10'000;

/// Fifteen columns, as an item sheet has them: an id, two texts, small codes and larger amounts.
rt::ValueMap tableRow(int id) {
  rt::ValueMap row{{"ID", id},
                   {"Name", fmt::format("水手弯刀{}", id)},
                   {"Description", fmt::format("使用后获得{}点经验", rt::randomBelow(5000))}};
  // The first eight columns hold codes from 0 to 9, the last four amounts up to 99,999.
  for (int column = 0; column < 12; ++column) {
    row.set(fmt::format("Column{}", column), rt::randomBelow(column < 8 ? 10 : 100'000));
  }
  return row;
}

/// 100,000 rows, and for each sheet an index over its key and two of its codes.
rt::Bytes packedTableSet() {
  rt::ValueMap set;
  for (int sheet = 0; sheet < kSheets; ++sheet) {
    rt::ValueMap rows, index;
    for (int id = 1; id <= kRowsPerSheet; ++id) {
      const rt::Value row = tableRow(id);
      rows.set(rt::toText(id), row);
      for (const char* column : {"ID", "Column0", "Column1"}) {
        // An index key joins column and value. "ID_12" leads to one row, while "Column0_7" gathers
        // about a thousand of the 10,000.
        rt::Value& entry = index[fmt::format("{}_{}", column, rt::toText(row[column]))];
        // A key seen for the first time has no value yet and must become a list before a row can
        // be added.
        if (entry.isNone()) entry = rt::ValueList();
        entry.list().push_back(row);
      }
    }
    set.set(fmt::format("Sheet{}", sheet), std::move(rows));
    set.set(fmt::format("Sheet{}_field", sheet), std::move(index));
  }
  return LoadConfigDatHelper::encode(std::move(set));
}

// Measures decompression by itself, to be set against tablesLoad, which also builds the tables.
void tablesInflate(benchmark::State& state) {
  const BenchApp app;
  const rt::Bytes file = packedTableSet();
  for (auto _ : state) benchmark::DoNotOptimize(rt::zlib::inflate(file));
}

void tablesLoad(benchmark::State& state) {
  const BenchApp app;
  const rt::Bytes file = packedTableSet();
  for (auto _ : state) {
    ModelLocator::getInstance()->setXML(ModelKey::DATAXML, LoadConfigDatHelper::decode(file));
    // Dropping the tables is kept out of the time, and the next pass again loads into an empty
    // locator.
    state.PauseTiming();
    ModelLocator::getInstance()->removeAll();
    state.ResumeTiming();
  }
}

// The inner loop looks up the ids 10, 20 and so on to 1000, which makes the 100 lookups that a
// batch counts. The sheet needs at least 1000 rows for all of them to be found. Both sizes ask for
// the same ids, so a difference between them comes from the size of the sheet.
void lookup(benchmark::State& state) {
  const BenchApp app;
  std::vector<rt::ValueMap> rows;
  for (int id = 1; id <= state.range(); ++id) rows.push_back({{"ID", id}});
  test::putSheet("ItemSystem_Item", {"ID"}, rows);
  while (state.KeepRunningBatch(100)) {
    for (int id = 10; id <= 1000; id += 10) benchmark::DoNotOptimize(XMLHelper::getData("ItemSystem_Item", id));
  }
}

BENCHMARK(tablesInflate)->Name("Tables/Inflate")->Unit(benchmark::kMillisecond);
BENCHMARK(tablesLoad)->Name("Tables/Load")->Unit(benchmark::kMillisecond);
BENCHMARK(lookup)->Name("Lookup")->Arg(1000)->Arg(100'000);

}  // namespace
}  // namespace kesra::bench
