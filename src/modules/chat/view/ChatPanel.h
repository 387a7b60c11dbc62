#pragma once

#include <string>

#include "engine/display/Graph.h"
#include "modules/chat/view/ChatWin.h"

namespace rt {
class Event;
}

namespace kesra {
class TextureAtlas;
}

namespace kesra::chat {

/// Holds the chat box, hands the module's calls to it, passes its actions on under the module's numbers and sends
/// the Enter key to it.
class ChatPanel : public Graph {
 public:
  // What the panel raises besides the window's actions plus 10.
  static constexpr int kShowHeldWorld = 22, kShowHeldGroup = 23;

  const rt::Ref<ChatWin>& loadChatWin();
  bool loadChatWinTF() const { return static_cast<bool>(chatWin_); }
  const rt::Ref<ChatWin>& chatWin() const { return chatWin_; }
  void addEvent();

  void showChat();
  void closeChatInterface();
  void pubChatUpdata(const rt::Ref<ChatVO>& record, const std::string& name, const ChatContent& content, double time);
  void pubChatErr(int type, const std::string& text = {});
  void pubChatLimit(int max);
  void showInteraction(int id, const std::string& name, int quality);
  void updateSystemChatTimer();
  void winAddExpression(const rt::Ref<TextureAtlas>& atlas);
  void clear();

 private:
  void onAction(const rt::Event& event);
  void onKey(const rt::Event& event);
  void raise(int action);

  rt::Ref<ChatWin> chatWin_;
  bool listening_ = false;
};

}  // namespace kesra::chat
