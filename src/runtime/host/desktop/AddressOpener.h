#pragma once

#include <chrono>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/types.h>

#include "runtime/core/Callback.h"

namespace rt {

/// Hands addresses to the desktop's opener of addresses, xdg-open on the search path, and tells which it failed to
/// show.
///
/// The opener is started and never waited for, since it may stay as long as the browser that it starts. Whether it
/// has ended is looked at without waiting at each `poll`; one that ends in failure soon after its start has shown
/// nothing, and then its caller is told.
class AddressOpener {
 public:
  /// How soon after its start an opener that fails is taken to have shown nothing. One that has started a browser in
  /// its place and ends with it later says nothing of the page.
  static constexpr std::chrono::seconds kFailureWindow{10};

  /// `fault` keeps the lines of what went wrong where the host keeps its faults.
  explicit AddressOpener(std::function<void(std::string_view)> fault) : fault_(std::move(fault)) {}

  /// Starts the opener for the address. False, and no call of `unopened`, when there is none or it cannot start.
  bool open(std::string_view address, Callback<> unopened);
  /// Collects the openers that have ended, and calls back each that failed within the window.
  void poll();

 private:
  struct Started {
    pid_t pid;
    std::chrono::steady_clock::time_point at;
    Callback<> unopened;
  };

  std::function<void(std::string_view)> fault_;
  std::vector<Started> started_;
};

}  // namespace rt
