#include "modules/chat/view/ChatPanel.h"

#include <algorithm>

#include "engine/textures/TextureAtlas.h"
#include "modules/chat/model/ChatRecords.h"
#include "modules/chat/model/SmiliesData.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "ui/utils/Constrant.h"

namespace kesra::chat {
namespace {

// The window's actions that the module hears, each under its number plus 10.
constexpr int kPassed[] = {ChatWin::kSend,  ChatWin::kBuilt,    ChatWin::kLinkClicked, ChatWin::kOpenMenu, 6, 7, 8,
                           ChatWin::kToBar, ChatWin::kNeedFaces};

}  // namespace

const rt::Ref<ChatWin>& ChatPanel::loadChatWin() {
  if (!chatWin_) {
    chatWin_ = rt::make<ChatWin>();
    addChild(chatWin_);
  }
  return chatWin_;
}

void ChatPanel::addEvent() {
  if (std::exchange(listening_, true)) return;
  if (chatWin_) chatWin_->on(ChatEvent::CHAT_ACTION_EVENT, {this, &ChatPanel::onAction});
  rt::stage()->on(rt::KeyDown, {this, &ChatPanel::onKey});
}

void ChatPanel::onAction(const rt::Event& event) {
  const auto& action = static_cast<const ChatEvent&>(event);
  if (std::find(std::begin(kPassed), std::end(kPassed), action.actionType) == std::end(kPassed)) return;
  ChatEvent passed = action;
  passed.actionType = action.actionType + ChatEvent::kModuleCodes;
  dispatch(passed);
}

void ChatPanel::onKey(const rt::Event& event) {
  if (static_cast<const rt::KeyEvent&>(event).keyCode != rt::key::Enter) return;
  if (!Constrant::getInstance()->CHAT_FOCUS) return;
  if (chatWin_ && chatWin_->isShowing()) chatWin_->enterClick();
}

void ChatPanel::raise(int action) {
  ChatEvent event(action);
  dispatch(event);
}

void ChatPanel::showChat() { loadChatWin()->showInterface(); }

void ChatPanel::closeChatInterface() {
  if (chatWin_) chatWin_->closeInterface();
}

void ChatPanel::pubChatUpdata(const rt::Ref<ChatVO>& record, const std::string& name, const ChatContent& content,
                              double time) {
  if (chatWin_) chatWin_->chatUpdata(record, name, content, time);
}

void ChatPanel::pubChatErr(int type, const std::string& text) {
  if (chatWin_) chatWin_->chatUpdataErr(type, text);
}

void ChatPanel::pubChatLimit(int max) {
  if (chatWin_) chatWin_->limitFun(max);
}

void ChatPanel::showInteraction(int id, const std::string& name, int quality) {
  if (chatWin_) chatWin_->openInteraction(id, name, quality);
}

void ChatPanel::updateSystemChatTimer() {
  if (chatWin_) chatWin_->systemChatTimerFun();
}

void ChatPanel::winAddExpression(const rt::Ref<TextureAtlas>& atlas) {
  const auto faces = SmiliesData::getInstance();
  if (faces->smiliesIsInit) return;
  faces->textureAtlas = atlas;
  // A window whose layout comes later fills its picker when it is built.
  if (chatWin_) chatWin_->addExpresssion();
  faces->smiliesIsInit = true;
  raise(kShowHeldWorld);
  raise(kShowHeldGroup);
}

void ChatPanel::clear() {
  if (chatWin_) removeChild(chatWin_);
  if (const auto parent = this->parent()) parent->removeChild(rt::Ref<rt::Node>(this));
}

}  // namespace kesra::chat
