#pragma once

#include <vector>

#include "data/model/social/FriendsListVO.h"
#include "ui/basic/ViewMediator.h"

namespace kesra {
class BaseCharacter;
}

namespace kesra::friends {

class FriendsWin;
struct FriendsEvent;

/// Keeps the friend lists in step with the server's answers, drives the friends window and keeps the reminders of
/// unread private chats that make the main menu's friends buttons blink.
class FriendsMediator : public ViewMediator<FriendsMediator, FriendsWin> {
 public:
  static constexpr char NAME[] = "FriendsMediator";
  // Sent by the chat module and by the player menu.
  static constexpr char REFRESH_FRIENDS_LIST[] = "Refresh_Friends_List";
  static constexpr char ADD_SHAKE_LIST[] = "Add_Shake_List";
  static constexpr char HIDESILIAO[] = "hidesiliao";
  // Sent to the chat module.
  static constexpr char IS_CURRENT_PRI_CHAT[] = "isCurrentPriChat";

  FriendsMediator(std::string_view name, const rt::Ref<FriendsWin>& window);

  /// Newest first; the entries of the lists themselves where they came from there.
  const FriendsListVO::List& priRemindArr() const { return priRemindArr_; }
  const std::vector<int>& isUniqueList() const { return isUniqueList_; }

 private:
  void showModule(const rt::Notification& note);
  void closeModule(const rt::Notification& note);
  void onRefresh(const rt::Notification& note);
  void onAddShake(const rt::Notification& note);
  void onHideSiliao();
  void friendsEvent(FriendsEvent& event);
  void onClosed();

  void readAddFriend(const rt::Notification& note);
  void readDelFriend(const rt::Notification& note);
  void readAddBlack(const rt::Notification& note);
  void readDelBlack(const rt::Notification& note);
  void readAddStranger(const rt::Notification& note);
  void readDelStranger(const rt::Notification& note);
  void readOnline(const rt::Notification& note);
  void readOffline(const rt::Notification& note);

  void addFriendsName(const std::string& name);
  void addPriRemind(const rt::Ref<FriendsVO>& entry);
  void removePriRemind(int roleId);
  void shakeTF();
  int backPageLabel() const;
  void openPriChat(const rt::Ref<FriendsVO>& entry);
  static void changePriState(int roleId);
  static void changePriChatInfoVO(const FriendsVO& entry);
  int changeState(int roleId, int online);
  void changeFriendsVO(const BaseCharacter& summary);

  void refreshTab(int tab);
  void clearRemind(int roleId);

  rt::Weak<rt::Container> home_;
  FriendsListVO::List priRemindArr_;
  std::vector<int> isUniqueList_;
  bool layoutAsked_ = false;
};

}  // namespace kesra::friends
