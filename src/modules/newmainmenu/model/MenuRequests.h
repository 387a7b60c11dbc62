/*
 * Defines the menu's questions and claims to the server, which differ only in message id, name and
 * the one number they carry. MenuRequest holds that number and writes it, while the structs below
 * supply the constants. A caller makes a request and passes it to sendRequest(), which wraps it in
 * a notification. The bytes are written when outgoingBody() is called, so the subject may still be
 * changed until then.
 */
#pragma once

#include <string>

#include "mdata/MessageVO.h"

namespace kesra::newmainmenu {

/// A request of two words: the serial, always 0, and what it asks about.
class MenuRequest : public MessageVO {
 public:
  void toDataStream() override;
  const DataStream& outgoingBody() override;
  std::string toString() const;

 protected:
  // Both names are kept as views, so the text behind them must outlive the request. The static
  // MSG_NAME arrays and the string literals passed here do.
  MenuRequest(int id, std::string_view name, std::string_view subjectName, int subject)
      : MessageVO(id), subject_(subject), name_(name), subjectName_(subjectName) {}

  // The only payload. Derived structs give it a meaning through their own getter and setter.
  int subject_;

 private:
  std::string_view name_, subjectName_;
};

/// Sends the request through the menu's send command.
void sendRequest(const rt::Ref<MessageVO>& request);

// Needs a request that can be made without arguments. Msg10304 cannot, so it is made with its
// activity and passed to the overload above.
template <class Request>
void sendRequest() {
  sendRequest(rt::make<Request>());
}

/// The server knows the character from the connection, so every sender leaves its id at 0.
template <class Self>
struct CharacterRequest : MenuRequest {
  // Self is still incomplete when this base is instantiated. Its constants can be used here
  // because a template's constructor body is instantiated only once it is needed, by which time
  // Self is complete.
  explicit CharacterRequest(int characterID = 0) : MenuRequest(Self::MSG_ID, Self::MSG_NAME, "charID", characterID) {}

  int charID() const { return subject_; }
  void setCharID(int characterID) { subject_ = characterID; }
};

/// Buys vigour.
struct Msg10086VigorBuyMessageVO : CharacterRequest<Msg10086VigorBuyMessageVO> {
  static constexpr int MSG_ID = 10086;
  static constexpr char MSG_NAME[] = "MSG_C2F2DB_VIGOR_BUY";
  using CharacterRequest::CharacterRequest;
};

// Answered by Msg20193, which sets the boss's state without an announcement.
struct Msg10193WorldBossSwitchStateMessageVO : CharacterRequest<Msg10193WorldBossSwitchStateMessageVO> {
  static constexpr int MSG_ID = 10193;
  static constexpr char MSG_NAME[] = "MSG_C2F2DB_REQUEST_WORLD_BOSS_SWITCH_STATE";
  using CharacterRequest::CharacterRequest;
};

struct Msg10196SiegeSwitchStateMessageVO : CharacterRequest<Msg10196SiegeSwitchStateMessageVO> {
  static constexpr int MSG_ID = 10196;
  static constexpr char MSG_NAME[] = "MSG_C2F2DB_REQUEST_SIEGE_SWITCH_STATE";
  using CharacterRequest::CharacterRequest;
};

// The proxy sends this after each Msg30216, to learn the player's own enrolment and the time left.
struct Msg10222RequestUnionBattleStateMessageVO : CharacterRequest<Msg10222RequestUnionBattleStateMessageVO> {
  static constexpr int MSG_ID = 10222;
  static constexpr char MSG_NAME[] = "MSG_C2F2DB_REQUEST_UNION_BATTLE_STATE";
  using CharacterRequest::CharacterRequest;
};

struct Msg10240IslandsBattleGetStateMessageVO : CharacterRequest<Msg10240IslandsBattleGetStateMessageVO> {
  static constexpr int MSG_ID = 10240;
  static constexpr char MSG_NAME[] = "MSG_C2F2DB_ISLANDS_BATTLE_GET_STATE";
  using CharacterRequest::CharacterRequest;
};

/// Claims the online-time reward.
struct Msg10282OnlineBonusMessageVO : CharacterRequest<Msg10282OnlineBonusMessageVO> {
  static constexpr int MSG_ID = 10282;
  static constexpr char MSG_NAME[] = "MSG_C2F2DB_ONLINE_BONUS";
  using CharacterRequest::CharacterRequest;
};

/// Asks whether the guild has news for the player.
struct Msg10283MessageVO : CharacterRequest<Msg10283MessageVO> {
  static constexpr int MSG_ID = 10283;
  static constexpr char MSG_NAME[] = "Msg10283MessageVO";
  using CharacterRequest::CharacterRequest;
};

// Answered by Msg20285 with the list of buffs.
struct Msg10285RoleBuffMessageVO : CharacterRequest<Msg10285RoleBuffMessageVO> {
  static constexpr int MSG_ID = 10285;
  static constexpr char MSG_NAME[] = "Msg10285RoleBuffMessageVO";
  using CharacterRequest::CharacterRequest;
};

// Answered by Msg20342, whose state is passed on as a notification's type.
struct Msg10342ForcesSwitchStateMessageVO : CharacterRequest<Msg10342ForcesSwitchStateMessageVO> {
  static constexpr int MSG_ID = 10342;
  static constexpr char MSG_NAME[] = "MSG_C2F2DB_FORCE_BATTLE_GET_STATE";
  using CharacterRequest::CharacterRequest;
};

// Built on MenuRequest directly, because its subject is an activity and not the character. The id
// has no default, so a caller must say which activity it means.
struct Msg10304ActivityTimeMessageVO : MenuRequest {
  static constexpr int MSG_ID = 10304;
  static constexpr char MSG_NAME[] = "Msg10304ActivityTimeMessageVO";
  explicit Msg10304ActivityTimeMessageVO(int activity) : MenuRequest(MSG_ID, MSG_NAME, "activityID", activity) {}

  int activityID() const { return subject_; }
  void setActivityID(int activity) { subject_ = activity; }
};

}  // namespace kesra::newmainmenu
