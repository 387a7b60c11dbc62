// The chat: the rotating notices, every line echoed to its sender, and a sailor of the harbour who speaks up.
#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"

namespace sandbox {
namespace {

constexpr int kWorld = 1, kGuild = 2, kFaction = 3;
constexpr int kOtherId = 200417;

/// A line as replies 20022 and 20021 carry it.
Body line(int id, const std::string& name, int quality, int faction, int type, std::int64_t time,
          const std::string& text) {
  const Body units = Body().text(text);
  return Body()
      .u32(Player::kSerial)
      .u32(id, 0)
      .sized(Body().text(name))
      .u32(30, 0, quality, 1, faction, 0, 0)
      .u32(type)
      .u64(time)
      .sized(units);
}

/// The text of a request: a byte count, then the units.
std::string typed(Request& request, bool tagFirst) {
  if (tagFirst) request.u16();
  const int bytes = request.u32();
  if (!tagFirst) request.u16();
  return request.text(size_t(std::max(0, bytes)) / 2);
}

void echo(Player& player, Request& request, int type, int reply, bool tagFirst) {
  const Character& me = player.state<Character>();
  const std::string text = typed(request, tagFirst);
  request.reply(reply, line(Player::kCharacterId, me.name, 2, me.faction, type, player.nowMs(), text));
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
  request.reply(20022, line(kOtherId, "海风", 4, 1, kWorld, now, "有人一起去打海怪吗《05》"));
}

const Feature kChat([](Routes& on) {
  on.request(10286, sendNotices);
  on.request(10022, [](Player& player, Request& request) {
    request.u32();
    echo(player, request, kWorld, 20022, false);
  });
  on.request(10105, [](Player& player, Request& request) {
    request.u32();
    request.u32();
    echo(player, request, kGuild, 20021, false);
  });
  on.request(10351, [](Player& player, Request& request) {
    request.u32();
    echo(player, request, kFaction, 20021, true);
  });
});

}  // namespace
}  // namespace sandbox
