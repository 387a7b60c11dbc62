/*
 * Sends debug lines and faults to the host, and keeps the faults for `takeFaults`. Without an App,
 * lines and reports are dropped.
 */
#include "runtime/core/Log.h"

#include <fmt/core.h>

#include "runtime/core/App.h"
#include "runtime/host/Host.h"

namespace rt {
namespace {

constexpr std::size_t kMostFaultsKept = 256;

struct FaultLog {
  std::vector<Fault> untaken;
  int count = 0;
};

void recordFault(Fault fault, std::string_view line) {
  if (!App::find()) return;
  host().log(Host::Severity::Fault, line);
  FaultLog& faults = instance<FaultLog>();
  ++faults.count;
  // The cap limits only the stored list. After 300 faults with none taken, 256 are stored while
  // `faultCount` gives 300; taking them makes room again but leaves the count.
  if (faults.untaken.size() < kMostFaultsKept) faults.untaken.push_back(std::move(fault));
}

}  // namespace

void log(std::string_view line) {
  if (App::find()) host().log(Host::Severity::Debug, line);
}

void reportError(std::string_view where, const std::exception& error) {
  const std::string detail = fmt::format("{}: {}", where, error.what());
  recordFault({"error", detail}, "error in " + detail);
}

void reportMissing(std::string_view kind, std::string_view name) {
  recordFault({std::string(kind), std::string(name)}, fmt::format("missing {}: {}", kind, name));
}

std::vector<Fault> takeFaults() { return std::exchange(instance<FaultLog>().untaken, {}); }

int faultCount() { return instance<FaultLog>().count; }

}  // namespace rt
