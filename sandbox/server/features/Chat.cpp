// The chat: the rotating notices, every line echoed to its sender, the refusals of a line that is too long, of a
// guild line without a guild, of a player muted for a banned word and of a private line to a player who is away; a
// sailor of the harbour who speaks up, and a stranger who writes privately after the player's first world line and
// answers whoever writes to him.
#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"

namespace sandbox {
namespace {

constexpr int kWorld = 1, kGuild = 2, kFaction = 3, kPrivate = 4;
constexpr int kSailorId = 200417;
constexpr int kStrangerId = 200533;
/// A player whom the server knows but who is never online.
constexpr int kAwayId = 200611;
constexpr int kStrangerLook = 1003;

// Refusal codes.
constexpr int kTooLong = 1, kNoGuild = 4, kAway = 5, kMuted = 6;

struct ChatState {
  bool muted = false;
  bool strangerWrote = false;
};

/// A player summary of someone else.
Body summary(int id, const std::string& name, int quality, int faction, int look = 0) {
  return Body().u32(id, look).sized(Body().text(name)).u32(30, 0, quality, 1, faction, look, 0);
}

/// A line as replies 20022 and 20021 carry it.
Body line(const Body& speaker, int type, std::int64_t time, const std::string& text) {
  return Body().u32(Player::kSerial).append(speaker).u32(type).u64(time).sized(Body().text(text));
}

Body ownSummary(Player& player) {
  const Character& me = player.state<Character>();
  return Body()
      .u32(Player::kCharacterId, me.templateId)
      .sized(Body().text(me.name))
      .u32(me.level, me.vipLevel, 2, me.rank, me.faction, 0, 0);
}

Body strangerSummary() { return summary(kStrangerId, "浪里白条", 3, 2, kStrangerLook); }

/// The text of a request: a byte count, then the units.
std::string typed(Request& request, bool tagFirst) {
  if (tagFirst) request.u16();
  const int bytes = request.u32();
  if (!tagFirst) request.u16();
  return request.text(size_t(std::max(0, bytes)) / 2);
}

void refuse(Request& request, int code) { request.reply(30215, Body().u32(Player::kSerial, code).u64(0)); }

bool banned(Player& player, const std::string& text) {
  for (const Row& row : player.sheet("FilterCharacter_FilterCharacter").rows()) {
    const std::string word = row.text("FilterCharacter");
    if (!word.empty() && text.find(word) != std::string::npos) return true;
  }
  return false;
}

/// Refuses what the server would not pass on: a muted player, a banned word (which mutes), a line too long.
bool refused(Player& player, Request& request, const std::string& text) {
  ChatState& chat = player.state<ChatState>();
  if (chat.muted || banned(player, text)) {
    chat.muted = true;
    refuse(request, kMuted);
    return true;
  }
  const int limit = player.sheet("CharacterSystem_ChatConfig").row(1).number("CharacterMax");
  if (int(Body().text(text).size() / 2) > limit) {
    refuse(request, kTooLong);
    return true;
  }
  return false;
}

void echo(Player& player, Request& request, int type, int reply, bool tagFirst) {
  const std::string text = typed(request, tagFirst);
  if (refused(player, request, text)) return;
  request.reply(reply, line(ownSummary(player), type, player.nowMs(), text));
}

void sendNotices(Player& player, Request& request) {
  const std::int64_t now = player.nowMs(), day = 24LL * 3600 * 1000;
  struct Notice {
    int kind;
    const char* text;
  };
  const Notice notices[] = {
      {1, "欢迎来到凯斯拉群岛！请文明聊天，共建和谐海域。"},
      {6, "每晚八点，海盗王争霸赛在港口开启，千万奖励等你来拿！"},
      {5, "商船队今日起航，贸易收益提升一成。"},
  };
  Body body = Player::head().u32(std::size(notices)).u32(0, 0, 0, 0, 0, 0);
  for (const Notice& notice : notices) {
    const Body units = Body().text(notice.text);
    body.u32(notice.kind).sized(units).u64(now - day, now + day);
  }
  request.reply(30237, body);
  // A sailor of the harbour greets whoever opens the chat.
  request.reply(20022, line(summary(kSailorId, "海风", 4, 1), kWorld, now, "有人一起去打海怪吗《05》"));
}

void worldLine(Player& player, Request& request) {
  request.u32();
  echo(player, request, kWorld, 20022, false);
  ChatState& chat = player.state<ChatState>();
  if (chat.strangerWrote) return;
  chat.strangerWrote = true;
  player.after(1500, [](Player& p) {
    p.push(20021, line(strangerSummary(), kPrivate, p.nowMs(), "船长，要不要一起出海《02》？"));
  });
}

void guildLine(Player& player, Request& request) {
  request.u32();
  const int guild = request.u32();
  if (guild == 0) return refuse(request, kNoGuild);
  echo(player, request, kGuild, 20021, false);
}

void privateLine(Player& player, Request& request) {
  request.u32();
  const int partner = request.u32();
  if (partner == kAwayId) return refuse(request, kAway);
  echo(player, request, kPrivate, 20021, false);
  if (partner != kStrangerId) return;
  player.after(1000,
               [](Player& p) { p.push(20021, line(strangerSummary(), kPrivate, p.nowMs(), "好！码头见《07》")); });
}

/// Lists the stranger among the player's recent contacts; nobody is dropped to make room.
void listAsStranger(Player&, Request& request) {
  request.u32();
  request.u32();
  const int sender = request.u32();
  const Body person = sender == kStrangerId ? strangerSummary() : summary(sender, "无名氏", 1, 0);
  request.reply(Player::head().u32(0).append(person).u32(1).append(summary(-1, "", 0, 0)));
}

const Feature kChat([](Routes& on) {
  on.request(10286, sendNotices);
  on.request(10022, worldLine);
  on.request(10105, guildLine);
  on.request(10351, [](Player& player, Request& request) {
    request.u32();
    echo(player, request, kFaction, 20021, true);
  });
  on.request(10021, privateLine);
  on.request(10231, listAsStranger);
});

}  // namespace
}  // namespace sandbox
