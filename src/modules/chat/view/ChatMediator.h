#pragma once

#include <string>
#include <vector>

#include "modules/chat/model/ChatRecords.h"
#include "runtime/core/Value.h"
#include "runtime/mvc/Mediator.h"

namespace rt {
class Event;
}

namespace kesra {
struct ChatVO;
struct PriChatInfoVO;
class AnimationFileVO;
}  // namespace kesra

namespace kesra::chat {

class ChatPanel;

/// Sends the player's lines, reads the lines and notices of the server and routes them to the chat box and the
/// broadcast bar, keeps the private conversations, and shows what other modules post to the chat.
class ChatMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "ChatMediator";
  /// Rows of the chat's configuration and its filter words.
  static constexpr char kConfigSheet[] = "CharacterSystem_ChatConfig",
                        kFilterSheet[] = "FilterCharacter_FilterCharacter";

  explicit ChatMediator(const rt::Ref<ChatPanel>& panel);
  void onRegister() override;

  std::size_t heldLines() const { return heldWorld_.size() + heldGroup_.size(); }

  /// A private conversation: the partner's id and name in `person`, and the lines in arrival order.
  struct Conversation {
    rt::Ref<ChatVO> person;
    std::vector<SavedLine> chatInfoArr;
  };
  const std::vector<Conversation>& personObjArr() const { return personObjArr_; }
  const rt::Ref<PriChatInfoVO>& currentPerson() const { return currentPerson_; }

 private:
  /// A line read before the faces were there, with its link and filtered text.
  struct HeldLine {
    rt::Ref<ChatVO> line;
    std::string link, filtered, received;
  };

  void showModule(const rt::Notification& note);
  void closeModule(const rt::Notification& note);
  void onAction(const rt::Event& event);
  void chooseSendType(int channel, const std::string& text);
  void inputLimit();
  void sendSystemChat();
  void readWorldMessageBeforeExpression();
  void readPriMessageBeforeExpression();

  void readChannelworld(const rt::Notification& note);
  void readGuildchannel(const rt::Notification& note);
  HeldLine prepare(const rt::Ref<ChatVO>& line) const;
  void showWorld(const HeldLine& held);
  void showGroup(const HeldLine& held);
  void priChat(const HeldLine& held);
  void priChatSave(const rt::Ref<ChatVO>& line, SavedLine saved);
  void priUpdataInfo(const rt::Ref<ChatVO>& line);
  const Conversation* conversationOf(int personId) const;
  void showPriChatWin(const rt::Ref<PriChatInfoVO>& person);
  /// The private window is on show with that partner.
  bool talkingTo(int personId) const;
  void changeLabelState(int senderId);
  void askFaces();
  void onFaces(const rt::Ref<AnimationFileVO>& answer);

  void readSystemChatInfo(const rt::Notification& note);
  void readErr(const rt::Notification& note);
  void readAnnouncement(const rt::Notification& note);
  void readStageCleared(const rt::Notification& note);
  void readSiegeBossKilled(const rt::Notification& note);
  void readBossDefeated(const rt::Notification& note);
  void readArenaChampion(const rt::Notification& note);
  void postNotices(const struct NoticeTexts& texts) const;

  void onSystemChat(const rt::Notification& note);
  void onSkill(const rt::Notification& note);
  void onAntiAddiction(const rt::Notification& note);
  void onChangeWin(const rt::Notification& note);
  void onFightShown(const rt::Notification& note);
  void onUnderMainMenu(const rt::Notification& note);
  void showFightResult(bool shown);
  void onCurrentPriChat(const rt::Notification& note);

  rt::Ref<ChatPanel> panel_;
  int perid_ = 0;
  std::string personName_;
  rt::Ref<PriChatInfoVO> currentPerson_;
  /// Another window's opening made the box small, and its closing is to make it large again.
  bool shrunkForAWindow_ = false;
  std::vector<Conversation> personObjArr_;
  std::vector<std::string> filterCharacter_;
  /// Row 1 of the chat's configuration, taken when the box is built.
  rt::Value maxLimit_;
  std::vector<HeldLine> heldWorld_, heldGroup_;
  /// Whether a fight is shown, for a box that is built during one.
  bool fightShown_ = false;
};

}  // namespace kesra::chat
