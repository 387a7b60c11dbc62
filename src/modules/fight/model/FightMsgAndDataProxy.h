#pragma once

#include "modules/fight/model/FightStart.h"
#include "runtime/mvc/Proxy.h"

namespace kesra {
class MessageVO;
}

namespace kesra::fight {

class MsgGameData;

struct GameDataVO {
  /// The record of the current fight, once it has come.
  rt::Ref<MsgGameData> m_MsgGameData;
};

/// Takes in the pushed fight records. They are matched to requests by order alone: the first one that comes while a
/// fight is asked for is that fight's.
class FightMsgAndDataProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "FightMsgAndDataProxy";

  FightMsgAndDataProxy() : Proxy(NAME) {}

  void onRecieve_G2DB2F2CGameResultMessage(const rt::Ref<MessageVO>& push);
  /// No fight is asked for any more.
  void clear();

  GameDataVO m_GameData;
  rt::Ref<FightStart> m_StartMsg;
  /// The record is ready and its playback has not been started.
  bool hasMessage = false;

 private:
  bool awaitsRecord() const { return m_StartMsg && !m_GameData.m_MsgGameData; }
  void sendStartPlayToMediator(const rt::Ref<MsgGameData>& record);
};

}  // namespace kesra::fight
