// The friend lists: 30020 after the lobby, the requests of the friends window and the player menu, and the online
// query that the menu asks before it opens. The chat answers the listing of a private sender as a stranger (10231).
#include "sandbox/server/features/Friends.h"

#include <algorithm>

#include "sandbox/server/Feature.h"

namespace sandbox {
namespace {

constexpr int kAnne = 200001, kJack = 200418, kLittleAuk = 200004, kShark = 200419;

bool holds(const std::vector<int>& list, int id) { return std::ranges::find(list, id) != list.end(); }

// Tells the caller whether the id was on the list, which answerRemoval turns into its result. One
// erase is enough, since addFriend and addBlack check holds() before they append.
bool take(std::vector<int>& list, int id) {
  const auto found = std::ranges::find(list, id);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

Sailor nobody(int id) { return {.id = id, .name = ""}; }

void pushLists(Player& player) {
  const FriendLists& lists = player.state<FriendLists>();
  // The total precedes the rows, so it is taken from the three sizes up front and must match what
  // the add calls below append.
  const auto count = lists.friends.size() + lists.strangers.size() + lists.black.size();
  Body body = Body().u32(Player::kSerial, count);
  const auto add = [&](const std::vector<int>& ids, int isFriend, int isStranger) {
    for (const int id : ids) {
      // The dereference needs every listed id to be in sailors(). addFriend and addBlack append
      // the id of a sailor they found, and the constructor's four constants have entries there.
      const Sailor& sailor = *findSailor(id);
      body.append(summary(sailor)).u32(isFriend, isStranger, sailor.online ? 1 : 0);
    }
  };
  add(lists.friends, 1, 0);
  add(lists.strangers, 0, 1);
  add(lists.black, 0, 0);
  player.push(30020, body);
}

/// 20014 and 20017: the result, then the summary whatever the result.
void answerListing(Request& request, int reply, int result, const Sailor& sailor) {
  // The reply number is passed in because adding by name, 10015, is answered with 20014 as well.
  request.reply(reply, Player::head().u32(result).append(summary(sailor)).u32(sailor.online ? 1 : 0));
}

// The order of the tests decides the answer: an unknown sailor gets 2, an existing friend gets 3
// even when the list is full, and 1 is left for a new friend past the limit. With 49 friends the
// next one still fits; with 50 he is refused.
void addFriend(Player& player, Request& request, const Sailor* sailor) {
  FriendLists& lists = player.state<FriendLists>();
  if (!sailor) return answerListing(request, 20014, 2, nobody(0));
  if (holds(lists.friends, sailor->id)) return answerListing(request, 20014, 3, *sailor);
  if (int(lists.friends.size()) >= FriendLists::kFriendsLimit) return answerListing(request, 20014, 1, *sailor);
  lists.friends.push_back(sailor->id);
  // A new friend leaves the strangers and the blocked, so that he stands on one list at a time;
  // take does nothing where he is absent.
  take(lists.strangers, sailor->id);
  take(lists.black, sailor->id);
  answerListing(request, 20014, 0, *sailor);
}

void addBlack(Player& player, Request& request) {
  request.skipHead();
  const Sailor* sailor = findSailor(request.u32());
  FriendLists& lists = player.state<FriendLists>();
  if (!sailor) return answerListing(request, 20017, 2, nobody(0));
  // Here the limit comes before the duplicate test: blocking someone again answers 0 and adds
  // nothing while there is room, but answers 1 once 20 are blocked.
  if (int(lists.black.size()) >= FriendLists::kBlackLimit) return answerListing(request, 20017, 1, *sailor);
  if (!holds(lists.black, sailor->id)) lists.black.push_back(sailor->id);
  take(lists.strangers, sailor->id);
  take(lists.friends, sailor->id);
  answerListing(request, 20017, 0, *sailor);
}

/// 20016, 20019 and 20232: 0 when the player was on that list.
void answerRemoval(Player& player, Request& request, std::vector<int> FriendLists::*list) {
  request.skipHead();
  const int id = request.u32();
  // The pointer to member picks the list, so one function serves friends, strangers and blocked
  // alike. The name in the reply is empty for an id that sailors() lacks.
  const bool removed = take(player.state<FriendLists>().*list, id);
  const Sailor* sailor = findSailor(id);
  request.reply(Player::head().u32(removed ? 0 : 1, id).text(32, sailor ? sailor->name : ""));
}

/// 20221: 1 online; 0 for a listed player, whom the menu looks up itself; 2 with the summary of one who is away.
void answerOnlineQuery(Player& player, Request& request) {
  request.u32();
  const int id = request.u32();
  const Sailor* sailor = findSailor(id);
  const FriendLists& lists = player.state<FriendLists>();
  const bool listed = holds(lists.friends, id) || holds(lists.strangers, id) || holds(lists.black, id);
  // Being online wins over being listed. For a fresh veteran 200417 gives 1, the absent friend
  // 200418 gives 0, and 200611, away and on no list, gives 2. An id without a sailor gives 0 and
  // the default summary of nobody().
  const int result = sailor && sailor->online ? 1 : listed || !sailor ? 0 : 2;
  request.reply(Player::head().u32(result).append(summary(sailor ? *sailor : nobody(id))));
}

const Feature kFriends([](Routes& on) {
  on.event("entered", pushLists);
  on.request(10014, [](Player& player, Request& request) {
    request.skipHead();
    addFriend(player, request, findSailor(request.u32()));
  });
  // A friend added by name is answered as one added by id.
  on.request(10015, [](Player& player, Request& request) {
    request.skipHead();
    addFriend(player, request, findSailor(request.text(64)));
  });
  on.request(10016, [](Player& player, Request& request) { answerRemoval(player, request, &FriendLists::friends); });
  on.request(10017, addBlack);
  on.request(10019, [](Player& player, Request& request) { answerRemoval(player, request, &FriendLists::black); });
  on.request(10232, [](Player& player, Request& request) { answerRemoval(player, request, &FriendLists::strangers); });
  on.request(10221, answerOnlineQuery);
});

}  // namespace

const std::vector<Sailor>& sailors() {
  // Built once on first use and constant afterwards, so the pointers that findSailor returns stay
  // valid while the program runs.
  static const std::vector<Sailor> known = {
      {.id = 200417, .name = "海风", .level = 35, .vip = 2, .quality = 4, .look = 1003, .online = true},
      {.id = kAnne, .name = "红胡子安妮", .level = 52, .vip = 5, .quality = 5, .look = 1002, .online = true},
      {.id = kJack, .name = "老杰克", .level = 40, .vip = 1, .quality = 3, .look = 1004},
      {.id = kLittleAuk, .name = "小海雀", .level = 18, .quality = 2, .look = 1005, .online = true},
      {.id = kShark, .name = "黑鲨", .level = 44, .vip = 3, .quality = 4, .look = 1006, .online = true},
      {.id = 200002, .name = "浪里白条", .level = 30, .quality = 3, .look = 1004, .online = true},
      {.id = 200003, .name = "罗盘老乔", .level = 47, .quality = 4, .look = 1003},
      {.id = 200420, .name = "漂流瓶", .level = 12, .quality = 1, .look = 1001, .online = true},
      // The chat's stranger who writes privately, and the player who is always away.
      {.id = 200533, .name = "浪里白条", .level = 30, .quality = 3, .look = 1003, .online = true},
      {.id = 200611, .name = "老船长", .level = 45, .quality = 4, .look = 1002},
  };
  return known;
}

const Sailor* findSailor(int id) {
  const auto found = std::ranges::find(sailors(), id, &Sailor::id);
  return found == sailors().end() ? nullptr : &*found;
}

const Sailor* findSailor(const std::string& name) {
  // The first match wins: 浪里白条 is the name of both 200002 and 200533, and a search by name finds
  // 200002.
  const auto found = std::ranges::find(sailors(), name, &Sailor::name);
  return found == sailors().end() ? nullptr : &*found;
}

FriendLists::FriendLists(Player& player) {
  if (!player.isVeteran()) return;
  friends = {kAnne, kJack};
  strangers = {kLittleAuk};
  black = {kShark};
}

Body summary(const Sailor& sailor) {
  return Body()
      .u32(sailor.id, sailor.look)
      .sized(Body().text(sailor.name))
      .u32(sailor.level, sailor.vip, sailor.quality, 0, 0, 0, 0);
}

Body onlinePush(const Sailor& sailor, int result) {
  // The summary is built first because its size goes out ahead of it.
  const Body role = summary(sailor);
  return Player::head().u32(result, role.size()).append(role);
}

}  // namespace sandbox
