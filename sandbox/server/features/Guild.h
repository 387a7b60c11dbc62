// The guilds of the sandbox and the player's own; a test picks the player's post before the login.
#pragma once

#include <string>
#include <vector>

#include "sandbox/server/Player.h"
#include "sandbox/server/features/Events.h"
#include "sandbox/server/features/MarkupNames.h"

namespace sandbox {

/// The player's guild and the world of guilds around it. A test sets `post` to 1 for a plain member.
struct GuildWorld {
  static constexpr int kGuilds = 1100, kOwnGuild = 61, kFirstMember = 9100;
  static constexpr int kChief = 9, kOfficer = 2, kMember = 1;

  struct Member {
    int id = 0;
    std::string name;
    int level = 0, quality = 0, post = kMember;
    std::int64_t contribution = 0, lastSeen = 0;
    int online = 0;
  };
  struct Goods {
    int entry = 0, itemId = 0, count = 0;
  };

  explicit GuildWorld(Player& player) : bossState(player.state<Events>().guildBoss ? 1 : 0) {
    const std::int64_t now = player.nowMs();
    // One member for each row of the offline table, and some more, each away for a while longer.
    static constexpr std::int64_t kAway[] = {
        0, 30 * 60'000, 3 * 3'600'000, 26 * 3'600'000, 4 * 86'400'000LL, 9 * 86'400'000LL, 40 * 86'400'000LL};
    const char* names[] = {"白胡子", "海燕", "铁锚", "珍珠", "独眼杰克", "小鱼干", "火炮手",
                           "老舵手", "红帆", "海螺", "银钩", "浪花",     "黑礁",   "风暴"};
    // Only those who are on board now are online.
    for (int i = 0; i < 14; ++i) {
      members.push_back({kFirstMember + i, names[i], 30 + i * 3, 1 + i % 5, i == 0 ? kOfficer : kMember, 500 + 97LL * i,
                         now - kAway[i % 7], kAway[i % 7] == 0 ? 1 : 0});
    }
    applicants = {{9201, "新水手", 22, 1, 0, 0, now - 3'600'000, 0},
                  {9202, markedOr(player, "<b>粗体</b>", "阿粗"), 18, 2, 0, 0, now - 90'000'000, 0},
                  {9203, "见习生", 12, 1, 0, 0, now, 1}};
    for (int i = 0; i < 14; ++i) goods.push_back({7001 + i, kGoodsItems[i % 3], 2 + i % 4});
  }

  static constexpr int kGoodsItems[] = {2101, 2102, 2103};

  int post = kChief;
  std::string notice = "顺风顺水，满载而归！";
  int level = 3;
  std::int64_t contribution = 4500;
  std::int64_t ownContribution = 1200;  ///< The player's own, which his donations add to as they add to the guild's.
  std::vector<Member> members, applicants;
  std::vector<Goods> goods;
  std::vector<int> applied;
  int bossState = 0;  ///< 0 none, 1 up.
  /// The summons the guild has made, and the challenges of its boss the player has made today.
  int summons = 0, challenges = 0;
  int unionBonus = 1, playerBonus = 1;
  bool created = false;
};

/// The name of guild n of the list (from 1), each its own, and of its chief; one chief far down the list has left his
/// guild without one.
std::string guildName(int n);
std::string chiefName(int n);

}  // namespace sandbox
