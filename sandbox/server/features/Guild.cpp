// The guilds: eleven hundred of them to page through and search, and the player's own in one of three roles: none (the
// veteran as he is), the chief of a guild with applicants, or a plain member (post 1). The guild's members have been
// away for every length of the offline table; its warehouse holds more goods than a page and a touch grid line.
#include <algorithm>
#include <iterator>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Events.h"
#include "sandbox/server/features/Guild.h"
#include "sandbox/server/features/Tasks.h"

namespace sandbox {

namespace {

constexpr int kSilverReward = 1;

GuildWorld& world(Player& player) { return player.state<GuildWorld>(); }
Character& me(Player& player) { return player.state<Character>(); }

}  // namespace

// Every guild of the list has a name of its own: a word, a kind of crew and, past the first round of them, a sea.
std::string guildName(int n) {
  if (n == GuildWorld::kOwnGuild) return "海狼帮";
  static constexpr const char* kWords[] = {"黑潮", "赤帆", "银鲨", "铁锚", "金沙", "碧波", "狂澜", "孤星",
                                           "白鸥", "暗礁", "风暴", "珊瑚", "远航", "苍鲸", "夜枭", "烈焰",
                                           "寒霜", "雷鸣", "青鳞", "血月", "潮声", "星海"};
  static constexpr const char* kCrews[] = {"会", "帮", "团", "盟", "舰队", "商会", "船队", "联盟", "水师", "号"};
  static constexpr const char* kSeas[] = {"", "东海", "南洋", "西岸", "北境"};
  constexpr int kWordCount = std::size(kWords), kCrewCount = std::size(kCrews);
  // The index splits like a number with mixed digits: the word changes fastest, then the crew
  // after 22 guilds, then the sea after 220. Guild 1 is 黑潮会, guild 23 黑潮帮 and guild 221 东海黑潮会. 22
  // words, 10 crews and 5 seas make 1100 names, exactly kGuilds, so a larger kGuilds or a shorter
  // table would repeat names.
  const int i = (n - 1) % (kWordCount * kCrewCount * int(std::size(kSeas)));
  return std::string(kSeas[i / (kWordCount * kCrewCount)]) + kWords[i % kWordCount] +
         kCrews[i / kWordCount % kCrewCount];
}

std::string chiefName(int n) {
  // This guild cannot be found by its chief, since no search text is contained in an empty name.
  if (n == 1000) return "";
  static constexpr const char* kMarks[] = {"红胡子", "铁钩", "黑心", "疯狗", "银牙", "刀疤",
                                           "老练",   "飞鱼", "烈酒", "大胆", "快刀"};
  static constexpr const char* kNames[] = {"杰克", "安娜", "罗洛", "莫里", "奥托",
                                           "薇拉", "汉斯", "卡尔", "莉娜", "德雷"};
  // Eleven marks and ten names: guild after guild changes both, and no two of a hundred and ten are alike.
  const int i = (n - 1) % int(std::size(kMarks) * std::size(kNames));
  // Both remainders come from one index. Since 11 and 10 share no factor, the pairs repeat only
  // after 110 guilds: guild 1 has 红胡子杰克, guild 12 红胡子安娜, and guild 111 红胡子杰克 again.
  return std::string(kMarks[i % std::size(kMarks)]) + kNames[i % std::size(kNames)];
}

namespace {

// The player block that the other records embed: after the sized name come seven numbers, of which
// level, quality and faction are filled in. Friends.cpp writes the same layout from a Sailor, so
// both must change together.
Body summary(int id, int figure, const std::string& name, int level, int quality, int faction) {
  return Body().u32(id, figure).sized(Body().text(name)).u32(level, 0, quality, 0, faction, 0, 0);
}

Body ownSummary(Player& player) {
  const Character& character = me(player);
  return summary(Player::kCharacterId, character.templateId, character.name, character.level, 3, character.faction);
}

/// A row of the guild list: guild n from 1.
Body listRow(int n) {
  // The whole row is derived from n, so a guild looks the same on a page and in a search. Guild
  // 100 has level 5 and faction 0. The faction, n % 4, must agree with the camp that join
  // computes.
  const int level = 1 + n % 12;
  return Body()
      .u32(n)
      .text(32, guildName(n))
      .append(summary(100000 + n, 1101 + n % 4, chiefName(n), 40 + n % 30, 1 + n % 6, n % 4))
      .u32(level, 1000 * level, 5 + n % 20, n, n % 4);
}

void sendGuildList(Player&, Request& request) {
  request.skip(4);
  // Separate declarators are evaluated from left to right, so the reads follow the order of the
  // message; as arguments of one call they would not have to.
  const int first = request.u32(), last = request.u32();
  Body rows;
  int count = 0;
  // The range is cut to guilds that exist, and count tells how many rows follow: 1091 to 1110
  // yields ten rows, and a range past 1100 none.
  for (int n = std::max(first, 1); n <= last && n <= GuildWorld::kGuilds; ++n, ++count) rows.append(listRow(n));
  // The asked range comes back as it was asked, whatever the total.
  request.reply(Body().u32(Player::kSerial, first, last, GuildWorld::kGuilds, count).append(rows));
}

std::string readSized(Request& request) { return request.text(size_t(request.u32()) / 2); }

void search(Player&, Request& request) {
  request.skip(4);
  const std::string name = readSized(request), chief = readSized(request);
  Body rows;
  int count = 0;
  for (int n = 1; n <= GuildWorld::kGuilds && count < 25; ++n) {
    // An empty field matches nothing; without the test, find would succeed on an empty text for
    // every guild. Either field is enough for a hit, so a search with both filled returns the
    // matches of both.
    const bool byName = !name.empty() && guildName(n).find(name) != std::string::npos;
    const bool byChief = !chief.empty() && chiefName(n).find(chief) != std::string::npos;
    if (byName || byChief) rows.append(listRow(n)), ++count;
  }
  request.reply(Body().u32(Player::kSerial).sized(Body().text(name)).sized(Body().text(chief)).u32(count).append(rows));
}

void sendApplied(Player& player, Request& request) {
  Body reply = Player::head().u32(world(player).applied.size());
  for (const int guild : world(player).applied) reply.u32(guild);
  request.reply(reply);
}

/// The full guild record.
Body guildRecord(Player& player) {
  const Character& character = me(player);
  const GuildWorld& guild = world(player);
  // The chief is the player only while his post is kChief; with any other post he sees a fixed
  // captain instead.
  const Body chief =
      guild.post == GuildWorld::kChief ? ownSummary(player) : summary(9300, 1102, "海狼船长", 70, 5, character.faction);
  return Body()
      .u32(character.guildId)
      .text(32, character.guildName)
      .append(chief)
      .u32(guild.level, guild.contribution)
      .sized(Body().text(guild.notice))
      .u32(1, int(guild.members.size()) + 1, character.faction);
}

void sendGuild(Player& player, Request& request) {
  request.skip(4);
  const int asked = request.u32();
  // A player without a guild has id 0, so the second test keeps a request for guild 0 from
  // counting as a match. The record follows either result.
  const int result = asked == me(player).guildId && asked != 0 ? 0 : 1;
  request.reply(Body().u32(Player::kSerial, asked, result).append(guildRecord(player)));
}

Body memberRow(const GuildWorld::Member& member, int guild) {
  return summary(member.id, 1101 + member.id % 4, member.name, member.level, member.quality, 1)
      .u32(guild, member.post, member.contribution)
      .u64(member.lastSeen)
      .u32(member.online);
}

Body ownRow(Player& player) {
  // The player is not stored in members. His row is built here on each request, with the same
  // fields in the same order as memberRow, last seen now and online.
  const GuildWorld& guild = world(player);
  GuildWorld::Member own{Player::kCharacterId, me(player).name,       me(player).level, 3,
                         guild.post,           guild.ownContribution, player.nowMs(),   1};
  return summary(own.id, me(player).templateId, own.name, own.level, own.quality, me(player).faction)
      .u32(me(player).guildId, own.post, own.contribution)
      .u64(own.lastSeen)
      .u32(own.online);
}

void sendMembers(Player& player, Request& request) {
  request.skip(4);
  const int asked = request.u32();
  const GuildWorld& guild = world(player);
  // A guild id of 0 asks for no guild at all.
  if (asked == 0 || asked != me(player).guildId) return request.reply(Body().u32(Player::kSerial, 1, asked, 0));
  Body reply = Body().u32(Player::kSerial, 0, asked, guild.members.size() + 1).append(ownRow(player));
  for (const auto& member : guild.members) reply.append(memberRow(member, asked));
  request.reply(reply);
}

void sendPositions(Player& player, Request& request) {
  request.skip(4);
  const int guildId = request.u32(), post = request.u32();
  const GuildWorld& guild = world(player);
  std::vector<GuildWorld::Member> listed;
  // Post 0 is the applicants' post in GuildWorld and lists them; any other post lists all stored
  // members, without the player.
  if (post == 0) {
    listed = guild.applicants;
  } else {
    for (const auto& member : guild.members) listed.push_back(member);
  }
  Body reply = Body().u32(Player::kSerial, guildId, post, listed.size());
  for (const auto& member : listed) reply.append(memberRow(member, guildId));
  request.reply(reply);
}

void create(Player& player, Request& request) {
  request.skip(8);
  const std::string name = request.text(64);
  Character& character = me(player);
  // The taken name, 黑潮会, is tested first, so it answers 6 even for a player who already has a
  // guild and would otherwise get 5.
  const int result = name == guildName(1) ? 6 : character.guildId != 0 ? 5 : 0;
  if (result == 0) {
    // 5000 lies above kGuilds, so the new guild shares its id with none in the list.
    character.guildId = 5000;
    character.guildName = name;
    character.silver -= 100'000;
    world(player).post = GuildWorld::kChief;
    world(player).created = true;
  }
  request.reply(Player::head()
                    .u32(result)
                    .u64(character.silver, character.gold)
                    .append(guildRecord(player))
                    .u64(character.giftGold));
}

void join(Player& player, Request& request) {
  request.skip(8);
  const int guild = request.u32();
  // The camp is the faction that listRow shows. Guild 8 has camp 0 and takes anybody; guild 6
  // takes only players of faction 2 and answers 5 to the rest.
  const int camp = guild % 4;
  const int result = camp != 0 && camp != me(player).faction ? 5 : 0;
  if (result == 0) world(player).applied.push_back(guild);
  request.reply(Player::head().u32(guild, result));
}

void handleApplicant(Player& player, Request& request) {
  request.skip(8);
  const int applicant = request.u32(), answer = request.u32();
  auto& applicants = world(player).applicants;
  // Answer 2 turns all applicants away at once and ignores the applicant id. For one applicant, 0
  // accepts and any other value refuses; both take him off the list.
  if (answer == 2) {
    applicants.clear();
  } else {
    const auto found =
        std::find_if(applicants.begin(), applicants.end(), [&](const auto& member) { return member.id == applicant; });
    if (found == applicants.end()) return request.reply(Player::head().u32(applicant, answer, 4));
    // An accepted applicant comes aboard as a crew member, with the post that the members' list then shows.
    if (answer == 0) {
      GuildWorld::Member joined = *found;
      joined.post = GuildWorld::kMember;
      world(player).members.push_back(joined);
    }
    applicants.erase(found);
  }
  request.reply(Player::head().u32(applicant, answer, 0));
}

void donate(Player& player, Request& request) {
  request.skip(8);
  // The cast keeps the amount from turning negative: 0xFFFFFFFF is measured against the gold as
  // 4294967295 and not as -1, which would pass the test and add gold.
  const std::int64_t amount = std::uint32_t(request.u32());
  Character& character = me(player);
  const int result = amount > character.gold ? 3 : 0;
  if (result == 0) {
    character.gold -= amount;
    world(player).contribution += amount;
    world(player).ownContribution += amount;
  }
  request.reply(
      Player::head().u32(result, 0).u64(character.silver, character.gold).u32(amount).u64(character.giftGold));
}

void transfer(Player& player, Request& request) {
  request.skip(8);
  const int chief = request.u32();
  auto& members = world(player).members;
  const auto found =
      std::find_if(members.begin(), members.end(), [&](const auto& member) { return member.id == chief; });
  if (found == members.end()) return request.reply(Player::head().u32(chief, 1));
  // Both posts change together. From here on amendNotice, handOut and summon refuse the player,
  // while removeMember lets him leave, which it denies a chief.
  found->post = GuildWorld::kChief;
  world(player).post = GuildWorld::kOfficer;
  request.reply(Player::head().u32(chief, 0));
}

void removeMember(Player& player, Request& request) {
  request.skip(4);
  // The sender is read only to move past it; the id of the sailor to remove is the next number.
  const int sender = request.u32(), removed = request.u32();
  (void)sender;
  GuildWorld& guild = world(player);
  if (me(player).guildId == 0) return request.reply(Player::head().u32(3, removed));
  // Leaving and removing share this request. Leaving is handled before the rank test, since a
  // plain member may leave but not remove others.
  if (removed == Player::kCharacterId) {
    if (guild.post == GuildWorld::kChief) return request.reply(Player::head().u32(5, removed));
    me(player).guildId = 0;
    me(player).guildName.clear();
    return request.reply(Player::head().u32(0, removed));
  }
  if (guild.post <= GuildWorld::kMember) return request.reply(Player::head().u32(2, removed));
  std::erase_if(guild.members, [&](const auto& member) { return member.id == removed; });
  request.reply(Player::head().u32(0, removed));
}

void amendNotice(Player& player, Request& request) {
  request.skip(8);
  const std::string notice = readSized(request);
  const int result = world(player).post == GuildWorld::kChief ? 0 : 3;
  if (result == 0) world(player).notice = notice;
  request.reply(Player::head().u32(result).sized(Body().text(notice)));
}

void sendGoods(Player& player, Request& request) {
  Body reply = Player::head().u32(world(player).goods.size());
  for (const auto& entry : world(player).goods) {
    reply.u32(entry.entry, me(player).guildId, entry.count, entry.itemId).u64(player.nowMs());
  }
  request.reply(reply);
}

void handOut(Player& player, Request& request) {
  request.skip(8);
  const int lines = request.u32();
  GuildWorld& guild = world(player);
  // Each line gets a reply of its own, and after a refused one the loop goes on to the next.
  // Twelve bytes are the three numbers of a line, so a count larger than the message ends the loop
  // early.
  for (int i = 0; i < lines && request.remaining() >= 12; ++i) {
    const int entry = request.u32(), receiver = request.u32(), count = request.u32();
    if (guild.post != GuildWorld::kChief) {
      request.reply(Player::head().u32(receiver, entry, count, 4));
      continue;
    }
    const auto goods =
        std::find_if(guild.goods.begin(), guild.goods.end(), [&](const auto& g) { return g.entry == entry; });
    if (goods == guild.goods.end() || goods->count < count) {
      request.reply(Player::head().u32(receiver, entry, count, 5));
      continue;
    }
    // Later lines see the lower count. Entry 7001 starts with 2, so three lines of one each answer
    // 1, 1 and 5. The entry stays in the list at 0.
    goods->count -= count;
    request.reply(Player::head().u32(receiver, entry, count, 1));
    const auto member =
        std::find_if(guild.members.begin(), guild.members.end(), [&](const auto& m) { return m.id == receiver; });
    const std::string name = member == guild.members.end() ? "无名" : member->name;
    player.push(30248,
                Player::head()
                    .append(ownSummary(player))
                    .append(summary(receiver, 1101, name, 40, member == guild.members.end() ? 1 : member->quality, 1))
                    .u32(1, 8, 3, goods->itemId, 2, count));
  }
}

Body bossState(Player& player) {
  const GuildWorld& guild = world(player);
  return Player::head().u32(guild.bossState != 0 ? 1 : 0, guild.summons, guild.challenges);
}

void summon(Player& player, Request& request) {
  GuildWorld& guild = world(player);
  Character& character = me(player);
  if (guild.post != GuildWorld::kChief) return request.reply(Player::head().u32(5));
  if (guild.bossState != 0) return request.reply(Player::head().u32(9));
  // GuildWorld copies the guildBoss flag only in its constructor, so a summons sets both this
  // state and the flag.
  guild.bossState = 1;
  ++guild.summons;
  // The summoned boss waits for the guild's challenges from now on.
  player.state<Events>().guildBoss = true;
  character.silver -= 50'000;
  // The totals go out as the summoning left them, before its reward: the client sets them and then books each reward
  // entry on top, so totals that held the reward already would pay it twice.
  Body reply = Player::head().u32(1).u64(character.silver, character.gold);
  // Copied before rewardsOf runs, because it is written after the reward entries but must show the
  // total from before them.
  const std::int64_t giftGold = character.giftGold;
  // The reward the boss tab promises for the player's level.
  const Sheet& rewards = player.sheet("UnionSystem_BossCallBonus");
  const std::string level = std::to_string(character.level);
  int entries = 0;
  // rewardsOf has to run before the reply is extended, because it fills entries, which goes out
  // ahead of the rewards. A level without a row in the sheet pays nothing and sends a count of 0.
  const Body paid = rewards.has(level) ? rewardsOf(player, rewards.row(level).text("Bouns"), entries) : Body();
  request.reply(reply.u32(entries).append(paid).u64(giftGold));
}

// Who holds the island, who held it before, and how its last war went.
void sendIsland(Player& player, Request& request) {
  const IslandHold& island = player.state<IslandHold>();
  request.reply(Player::head()
                    .u32(player.state<Events>().islandWar ? 1 : 0, island.result, island.guild)
                    .text(32, island.name)
                    .u32(island.lastTurn)
                    .text(32, island.lastTurnName)
                    .u32(island.defences));
}

void sendBonusFlags(Player& player, Request& request) {
  // Without a guild there is nothing to claim.
  if (me(player).guildId == 0) return request.reply(Player::head().u32(0, 0));
  // Both flags start at 1, and claimBonus sets the claimed one to 2.
  request.reply(Player::head().u32(world(player).unionBonus, world(player).playerBonus));
}

void claimBonus(Player& player, Request& request) {
  request.skip(8);
  // The conditional below yields a reference, so the 2 is stored in the chosen flag itself: type 1
  // picks unionBonus, any other type playerBonus.
  const int type = request.u32();
  (type == 1 ? world(player).unionBonus : world(player).playerBonus) = 2;
  me(player).silver += 500;
  request.reply(Player::head().u32(type, 0, 1, kSilverReward, 500).u64(me(player).silver));
}

const Feature kGuild([](Routes& on) {
  on.request(10102, sendGuildList);
  on.request(10212, search);
  on.request(10268, sendApplied);
  on.request(10090, create);
  on.request(10092, join);
  on.request(10103, sendGuild);
  on.request(10104, sendMembers);
  on.request(10211, sendPositions);
  on.request(10094, handleApplicant);
  on.request(10095, donate);
  on.request(10097, transfer);
  on.request(10098, removeMember);
  on.request(10100, amendNotice);
  on.request(10228, sendGoods);
  on.request(10229, handOut);
  on.request(10257, summon);
  on.request(10261, [](Player& player, Request& request) { request.reply(bossState(player)); });
  on.request(10272, sendIsland);
  on.request(10333, sendBonusFlags);
  on.request(10334, claimBonus);
});

}  // namespace
}  // namespace sandbox
