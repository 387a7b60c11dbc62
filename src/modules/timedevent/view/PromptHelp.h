#pragma once

#include "runtime/core/Callback.h"

namespace rt {
class Value;
}  // namespace rt

namespace kesra::timedevent {

/// Asks the player to confirm a purchase in gold, priced from the tables, and calls back on OK. A second question
/// replaces the first one's callback.
class PromptHelp : public rt::Object {
 public:
  static constexpr int kAttackBoost = 2, kCritBoost = 3, kWorldBossRevive = 4, kGuildBossRevive = 5, kSiegeRevive = 7,
                       kIslandRevive = 8;

  static rt::Ref<PromptHelp> getInstance();

  void upPrompt(int type, rt::Callback<void(int)> callback, double remainingMs = 0, int revivesBought = 0);

  /// The price of the question, by type; -1 when no tier of a tiered table covers the purchase.
  static double priceOf(int type, double remainingMs, int revivesBought);

 private:
  void onAnswer(int answer, const rt::Value& type);

  rt::Callback<void(int)> callback_;
  int type_ = 0, buyNum_ = 0;
};

}  // namespace kesra::timedevent
