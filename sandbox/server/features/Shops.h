#pragma once

namespace sandbox {

/// The day's counters of the credit lottery and of the purchase event, which the status poll reports:
/// `player.state<ShopCounters>()`.
struct ShopCounters {
  int creditDraws = 0, purchases = 0;
};

}  // namespace sandbox
