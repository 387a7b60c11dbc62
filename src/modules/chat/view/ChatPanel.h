#pragma once

#include <string>

#include "engine/display/Graph.h"
#include "modules/chat/view/ChatWin.h"
#include "modules/chat/view/PriChatWin.h"

namespace rt {
class Event;
}

namespace kesra {
class TextureAtlas;
}

namespace kesra::chat {

/// Holds the chat box and the private window, hands the module's calls to them, passes their actions on under the
/// module's numbers, sends the Enter key to the one on show and gives both the faces.
class ChatPanel : public Graph {
 public:
  // What the panel raises besides the window's actions plus 10.
  static constexpr int kShowHeldWorld = 22, kShowHeldGroup = 23;

  const rt::Ref<ChatWin>& loadChatWin();
  bool loadChatWinTF() const { return static_cast<bool>(chatWin_); }
  const rt::Ref<ChatWin>& chatWin() const { return chatWin_; }
  const rt::Ref<PriChatWin>& loadPriWin();
  const rt::Ref<PriChatWin>& priWin() const { return priWin_; }
  void addEvent();

  void showChat();
  void closeChatInterface();
  void pubChatUpdata(const rt::Ref<ChatVO>& record, const std::string& name, const ChatContent& content, double time);
  void pubChatErr(int type, const std::string& text = {});
  void pubChatLimit(int max);
  void showInteraction(int id, const std::string& name, int quality);
  void updateSystemChatTimer();
  void winAddExpression(const rt::Ref<TextureAtlas>& atlas);

  void priOutUpdata(const std::vector<SavedLine>& lines);
  void clearPriChat();
  void showPriInfo(const rt::Ref<PriChatInfoVO>& info);
  void priChatLimit(int max);
  void priChatErr();
  void priChatIcon(const std::string& icon);
  /// Whether the private window is on show.
  bool priTF() const;
  void clear();

 private:
  void onAction(const rt::Event& event);
  void onKey(const rt::Event& event);
  void raise(int action);

  rt::Ref<ChatWin> chatWin_;
  rt::Ref<PriChatWin> priWin_;
  bool listening_ = false;
};

}  // namespace kesra::chat
