// Claims of the day's sign-in reward and of the VIP gift.
#include <algorithm>
#include <string>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/SignIn.h"

namespace sandbox {
namespace {

constexpr int kVipGift = 0;
constexpr int kSilver = 1, kGiftGold = 5;

/// The silver and gift gold of a reward text, booked to the character; the other kinds are left out.
Body rewardsOf(Character& character, const std::string& rewards, int& count) {
  Body body;
  for (std::size_t at = 0; at < rewards.size();) {
    const std::size_t end = std::min(rewards.find(';', at), rewards.size());
    const std::string entry = rewards.substr(at, end - at);
    at = end + 1;
    const std::size_t colon = entry.find(':');
    if (colon == std::string::npos) continue;
    const int kind = std::stoi(entry.substr(0, colon)), value = std::stoi(entry.substr(colon + 1));
    if (kind == kSilver) body.u32(kSilver, value).u64(character.silver += value);
    if (kind == kGiftGold) body.u32(kGiftGold, value).u64(character.giftGold += value);
    if (kind == kSilver || kind == kGiftGold) ++count;
  }
  return body;
}

void claim(Player& player, Request& request) {
  request.skipHead();
  const int type = request.u32();
  SignIn& signIn = player.state<SignIn>();
  Character& character = player.state<Character>();
  const bool vip = type == kVipGift;
  int& state = vip ? signIn.vipGift : signIn.dayReward;
  if (state != SignIn::kClaimable || (!vip && type != signIn.day)) {
    return request.reply(Player::head().u32(type, 1, 0));
  }
  state = SignIn::kNotClaimable;
  const std::string rewards =
      vip ? player.sheet("VipSystem_VipConfig").row(std::to_string(character.vipLevel)).text("DailyBonus")
          : player.sheet("CharacterSystem_DailyBonusConfig").row(std::to_string(signIn.day)).text("Bonus");
  int count = 0;
  const Body granted = rewardsOf(character, rewards, count);
  request.reply(Player::head().u32(type, 0, count).append(granted));
}

const Feature kSignInClaims([](Routes& on) {
  on.request(10213, claim);
  // The day's reward and the VIP gift wait, so that the menu shows the sign-in button.
  on.event("everyWindowOffered", [](Player& player) {
    SignIn& signIn = player.state<SignIn>();
    signIn.dayReward = signIn.vipGift = SignIn::kClaimable;
  });
});

}  // namespace
}  // namespace sandbox
