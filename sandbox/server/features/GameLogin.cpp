// From the game-server login to the scene, and the creation of a character.

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"

namespace sandbox {
namespace {

constexpr int kChannelPlatform = 33;
constexpr int kLobby = 1;
/// Somebody has this name already.
constexpr std::string_view kTakenName = "独眼龙";
/// The server is full whenever this account logs in.
constexpr std::string_view kAccountOfAFullServer = "crowded";
constexpr int kServerFull = 30008;

// The name given at login, kept because pushAccount sends it back with the account.
struct Account {
  std::string name;
};

void logIn(Player& player, Request& request) {
  player.state<Account>().name = request.text(32);
  player.push(player.state<Account>().name == kAccountOfAFullServer ? kServerFull : 30011);
}

void pushAccount(Player& player) {
  const Character& character = player.state<Character>();
  Body account = Body().u32(Character::kAccountId, kChannelPlatform, 0, 0).u64(character.vipPoints);
  account.text(32, player.state<Account>().name).u32(character.exists);
  // The character id follows the flag only when the flag is set, so the block is one number
  // shorter for an account without a character.
  if (character.exists) account.u32(Player::kCharacterId);
  player.push(30000, Body().u32(Player::kSerial).sized(account).u32(int(player.scenario())));
}

void checkName(Player&, Request& request) {
  request.skip(4);
  const std::string name = request.text(64);
  // The last number is 1 for the taken name and 0 for any other.
  request.reply(Body().u32(Player::kSerial).text(32, name).u32(name == kTakenName));
}

void createCharacter(Player& player, Request& request) {
  request.skipHead();
  // Read into a variable first: as arguments of one call, the id and the name could be read in
  // either order.
  const int templateId = request.u32();
  player.state<Character>().create(player, templateId, request.text(64));
  request.reply(Player::head());
  // The account goes out again after the reply, now as create() has left the character.
  pushAccount(player);
}

void confirmCharacter(Player& player, Request& request) {
  const Character& character = player.state<Character>();
  request.reply(Player::head().u16(character.templateId, 0).text(32, character.name));
}

void listLobbies(Player& player, Request&) {
  player.push(30012, Body().u16(1).text(32, "一线").u32(kLobby, 24, 1, 0));
  player.push(30014);
}

void enterLobby(Player& player, Request& request) {
  request.reply(Player::head());
  // The reply is sent before the event, because handlers of "entered", such as the one that pushes
  // the friend lists, send messages of their own.
  player.announce("entered");
}

const Feature kGameLogin([](Routes& on) {
  on.request(10004, logIn);
  on.request(10009, [](Player& player, Request&) { pushAccount(player); });
  on.request(10037, checkName);
  on.request(10011, createCharacter);
  on.request(10010, [](Player& player, Request&) { player.push(30001, player.state<Character>().push(player)); });
  on.request(10013, confirmCharacter);
  on.request(10005, listLobbies);
  on.request(10006, enterLobby);
});

}  // namespace
}  // namespace sandbox
