#pragma once

#include <string>
#include <vector>

#include "mdata/Wire.h"

namespace kesra {

/// One chat line. On the wire the speaker comes as a BaseCharacter.
struct ChatVO : rt::Object {
  /// The `type` of a line that the client makes itself.
  static constexpr int kSystemText = 97;

  // The speaker.
  int personID = 0, monsterID = 0;
  std::string personName;
  int personLv = 0, personVip = 0, quality = 0;
  int titleID = 0;  ///< Military rank.
  int forces = 0, imageID = 0;

  int type = 0;  ///< The channel, or the kind of announcement.
  double time = 0;
  int size = 0;  ///< The text's length in bytes.
  std::string info;
  std::vector<rt::Ref<ChatVO>> chatInfoArr;  ///< The private history with this speaker.

  void fields(auto& io) {
    io(personID, monsterID, wire::sizedText(personName), personLv, personVip, quality, titleID, forces, imageID);
    if (!io.reading) size = static_cast<int>(wire::byteSize(info));
    io(wire::skip<4>, type, wire::i64(time), size, wire::textOf(info, size));
  }
};

/// The other player of a private chat or of the player menu.
struct PriChatInfoVO : rt::Object {
  int palyerSerialNum = 0;
  int personId = 0;
  int result = 0;  ///< Not 0 when the player was found, or is online.
  int monsterId = 0;
  std::string personName;
  int personLv = 0, vip = 0, quality = 0, titleID = 0, forces = 0, imageID = 0;
  std::vector<rt::Ref<ChatVO>> chatInfoArr;

  /// A BaseCharacter follows whatever the result, and its id replaces the one before it.
  void fields(auto& io) {
    io(palyerSerialNum, personId, result);
    io(personId, monsterId, wire::sizedText(personName), personLv, vip, quality, titleID, forces, imageID);
    io(wire::skip<4>);
  }
};

}  // namespace kesra
