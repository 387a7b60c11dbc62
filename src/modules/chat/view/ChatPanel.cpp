/*
 * Routes chat traffic both ways between the module and two windows that are created on demand.
 * Calls coming in go straight to a window and are dropped while that window does not exist, so
 * nothing is queued here. Actions coming out pass through onAction, which filters and renumbers
 * them before dispatching them from the panel. The windows have to be loaded before addEvent(),
 * which subscribes to those present at its first call.
 */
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
constexpr int kPassed[] = {ChatWin::kSend,     ChatWin::kBuilt,   ChatWin::kLinkClicked,
                           ChatWin::kOpenMenu, PriChatWin::kLook, PriChatWin::kAddFriend,
                           PriChatWin::kBlock, ChatWin::kToBar,   ChatWin::kNeedFaces};

}  // namespace

const rt::Ref<ChatWin>& ChatPanel::loadChatWin() {
  if (!chatWin_) {
    chatWin_ = rt::make<ChatWin>();
    addChild(chatWin_);
  }
  return chatWin_;
}

const rt::Ref<PriChatWin>& ChatPanel::loadPriWin() {
  if (!priWin_) {
    priWin_ = rt::make<PriChatWin>();
    addChild(priWin_);
  }
  return priWin_;
}

void ChatPanel::addEvent() {
  // The flag is set on the first call, so repeated calls cannot subscribe twice and have one
  // action or key press handled two times.
  if (std::exchange(listening_, true)) return;
  if (chatWin_) chatWin_->on(ChatEvent::CHAT_ACTION_EVENT, {this, &ChatPanel::onAction});
  if (priWin_) priWin_->on(ChatEvent::CHAT_ACTION_EVENT, {this, &ChatPanel::onAction});
  rt::stage()->on(rt::KeyDown, {this, &ChatPanel::onKey});
}

void ChatPanel::onAction(const rt::Event& event) {
  const auto& action = static_cast<const ChatEvent&>(event);
  if (std::find(std::begin(kPassed), std::end(kPassed), action.actionType) == std::end(kPassed)) return;
  // The incoming event is const, so a copy takes the new number and keeps the text, person and
  // point it carries.
  ChatEvent passed = action;
  passed.actionType = action.actionType + ChatEvent::kModuleCodes;
  dispatch(passed);
}

void ChatPanel::onKey(const rt::Event& event) {
  if (static_cast<const rt::KeyEvent&>(event).keyCode != rt::key::Enter) return;
  if (!Constrant::getInstance()->CHAT_FOCUS) return;
  // An open private window takes the key ahead of the chat box. priTF() is true only when priWin_
  // is set, so no further null check is needed.
  if (priTF()) return priWin_->enterClick();
  // The box's first Enter may only move focus to its input; with focus there, Enter sends.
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
  // The box answers with a kOpenMenu action, which returns through onAction to the module.
  if (chatWin_) chatWin_->openInteraction(id, name, quality);
}

void ChatPanel::updateSystemChatTimer() {
  if (chatWin_) chatWin_->systemChatTimerFun();
}

void ChatPanel::winAddExpression(const rt::Ref<TextureAtlas>& atlas) {
  const auto faces = SmiliesData::getInstance();
  if (faces->smiliesIsInit) return;
  // The atlas is stored before the pickers are filled.
  faces->textureAtlas = atlas;
  // A window whose layout comes later fills its picker when it is built.
  if (chatWin_) chatWin_->addExpresssion();
  if (priWin_) priWin_->addExpresssion();
  // Raised before the two events go out, so their handlers already find the faces marked ready.
  // ChatWin::init reads the same flag to fill its picker.
  faces->smiliesIsInit = true;
  raise(kShowHeldWorld);
  raise(kShowHeldGroup);
}

void ChatPanel::priOutUpdata(const std::vector<SavedLine>& lines) {
  if (priWin_) priWin_->priOutUpdata(lines);
}

void ChatPanel::clearPriChat() {
  if (priWin_) priWin_->clearPriOut();
}

void ChatPanel::showPriInfo(const rt::Ref<PriChatInfoVO>& info) {
  if (!priWin_) return;
  priWin_->showInfoFun(info);
  priWin_->showPriInterface();
}

void ChatPanel::priChatLimit(int max) {
  if (priWin_) priWin_->limitFun(max);
}

void ChatPanel::priChatErr() {
  if (priWin_) priWin_->chatUpdataErr();
}

void ChatPanel::priChatIcon(const std::string& icon) {
  if (priWin_) priWin_->changeIcon(icon);
}

bool ChatPanel::priTF() const { return priWin_ && priWin_->isShowing(); }

void ChatPanel::clear() {
  // Only the display list changes: chatWin_ and priWin_ keep their references.
  if (chatWin_) removeChild(chatWin_);
  if (priWin_) removeChild(priWin_);
  if (const auto parent = this->parent()) parent->removeChild(rt::Ref<rt::Node>(this));
}

}  // namespace kesra::chat
