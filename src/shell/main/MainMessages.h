#pragma once

#include <string>
#include <vector>

#include "mdata/WireMessage.h"

namespace kesra::main {

// The game-server login, which the login module sends, and every answer to it: the acceptance, the refusals, and the
// bar on play time.
inline constexpr int kLoginRequest = 10004, kLoginAccepted = 30011;
inline constexpr int kLoginAnswers[] = {kLoginAccepted, 30007, 30008, 30009, 30010, 30027, 30029, 30220};

// From the account to the scene, in the usual order.
inline constexpr int kAccountRequest = 10009, kAccountPush = 30000;
inline constexpr int kChooseCharacter = 10010, kCharacterPush = 30001;
inline constexpr int kRelevanceRequest = 10013, kRelevanceReply = 20013;
inline constexpr int kLobbyListRequest = 10005, kLobbyListPush = 30012, kLobbiesReadyPush = 30014;
inline constexpr int kEnterLobby = 10006, kLobbyEntered = 20006;

// The character's belongings.
inline constexpr int kBagRequest = 10054, kBagReply = 20054;
inline constexpr int kEquipmentRequest = 10186, kEquipmentReply = 20186;

// The connection.
inline constexpr int kProbe = 1, kProbeAnswer = 2;
inline constexpr int kLoggedInElsewherePush = 30003;

/// The server's word on the chosen character. Nothing of it is used, but it is read whole: one cut short asks for
/// no lobbies.
struct Msg20013 : wire::Record<Msg20013> {
  static constexpr int kId = kRelevanceReply;

  int serial = 0, characterID = 0, characterType = 0;
  std::string name;

  void fields(auto& io) { io(serial, characterID, wire::u16(characterType), wire::skip<2>, wire::text<32>(name)); }
};

/// Something about the account has changed on the server, and is to be asked for again.
struct Msg30226 : wire::Record<Msg30226> {
  static constexpr int kId = 30226;

  int sn = 0, roleID = 0, updataType = 0, accountID = 0, itemID = 0, flagLeng = 0;
  std::vector<int> flagList;

  void fields(auto& io) { io(sn, roleID, updataType, accountID, itemID, flagLeng, wire::repeat(flagList, flagLeng)); }
};

/// Asks for the recharge state.
struct Msg10288 {
  static constexpr int kId = 10288;

  static rt::Ref<MessageVO> creatMsg() { return wire::message(kId, 0, 0); }
};

/// The recharge state.
struct Msg20288 : wire::Record<Msg20288> {
  static constexpr int kId = 20288;

  int result = 0;
  double money = 0;  ///< VIP points.
  double goldCoin = 0;
  int vipLevel = 0;
  int huoliMax = 0;  ///< The most vigour.

  void fields(auto& io) {
    io(wire::skip<8>, result);
    if (result == 0) io(wire::i64(money), wire::i64(goldCoin), vipLevel, huoliMax);
  }
};

/// Asks for the account, with a word on the status line unless that is empty, and takes the loading bar away.
void requestAccount(const std::string& status);

}  // namespace kesra::main
