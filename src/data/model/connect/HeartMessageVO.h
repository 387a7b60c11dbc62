#pragma once

#include "mdata/WireMessage.h"

namespace kesra {

/// The counters that the status poll reports.
namespace HeartType {
enum : int {
  kVigourPurchases = 1,
  kVigour = 2,
  kExplorationsLeft = 4,
  kExplorationsBought = 5,
  kCreditPoints = 6,
  kTreasurePurchases = 7,
};
}

/// Asks the server for one counter.
struct HeartMessageSendVO : wire::MessageRecord<HeartMessageSendVO, 10289> {
  explicit HeartMessageSendVO(int pollType = 0) : type(pollType) {}

  int type = 0;

  void fields(auto& io) { io(0, 0, type); }
};

/// One counter. It reaches every listener; each acts on its own types.
struct HeartMessageVO : wire::MessageRecord<HeartMessageVO, 20289> {
  int playerId = 0;
  int heartType = 0;
  int isInActive = 0;  ///< The counter's value.

  void fields(auto& io) { io(0, playerId, heartType, isInActive); }
};

}  // namespace kesra
