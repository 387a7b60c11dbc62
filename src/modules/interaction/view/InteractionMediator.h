/*
 * Declares the mediator between the callers that ask for the player menu, the server and the
 * menu's window. The person fields and openPoint_ hold the last request, player_ the answer to it,
 * and the row handlers draw on both. Methods ending in Fun or Black check or ask first; those
 * beginning with send only build and send a message.
 */
#pragma once

#include <string>
#include <vector>

#include "runtime/core/Geometry.h"
#include "runtime/mvc/Mediator.h"

namespace kesra {
struct FriendsVO;
struct PriChatInfoVO;
}  // namespace kesra

namespace kesra::interaction {

class InteractionWin;
struct InteractionEvent;

/// Opens the player menu on a name once the server has said whether that player is online, and runs its rows.
class InteractionMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "InteractionMediator";
  // The body of this note and of ADD_BLACK is the player's id.
  static constexpr char ADD_FRIEND[] = "ADD_FRIEND";
  static constexpr char ADD_BLACK[] = "ADD_BLACK";
  // Sent with the player's name as its body.
  static constexpr char MAIL_INTERFACE[] = "mailInterface";
  static constexpr char HIDESILIAO[] = "hidesiliao";

  explicit InteractionMediator(const rt::Ref<InteractionWin>& window);
  void onRemove() override;

  int personId() const { return personId_; }
  // Null before the first answer and when the lists were asked in vain.
  const rt::Ref<PriChatInfoVO>& playerRecord() const { return player_; }

 private:
  void chooseType(const rt::Notification& note);
  void closeModule(const rt::Notification& note);
  void openRequest(const rt::Value& request);
  void sendTFInfo();
  void readTFInfo(const rt::Notification& note);
  static rt::Ref<PriChatInfoVO> friendsTf(int roleId);
  static rt::Ref<PriChatInfoVO> changeVO(const FriendsVO& entry);
  /// Whether the person is in that list of the friends module.
  bool addTF(const std::vector<rt::Ref<FriendsVO>>& list) const;
  void interactionEvent(InteractionEvent& event);

  void addFriendFun();
  void delFriendFun();
  void addBlackFun();
  void delBlackFun();
  void delStrangerFun();
  void sendAddFriend() const;
  void sendDelFriend() const;
  void sendAddBlack() const;
  void sendDelBlack() const;
  void sendDelStranger() const;
  void kickOutOfGuild();
  void addInBlack();
  // roleId is the id stored in the question.
  void sendDelGuild(int answer, const rt::Value& roleId);
  void onBlackConfirmed(int answer, const rt::Value& roleId);
  std::string colorDigits() const;

  int playerId() const;
  std::string playerName() const;

  const rt::Ref<InteractionWin> window_;
  // Target of the list checks and requests; also set by the two add notes.
  int personId_ = 0;
  std::string personName_;
  int personQuality_ = 0;
  // Replaced by each answer that is read, not by a new request.
  rt::Ref<PriChatInfoVO> player_;
  bool firstShow_ = true;
  // Already shifted from the picked point.
  rt::Point openPoint_;
};

}  // namespace kesra::interaction
