/*
 * Connects the aura window with the application's notifications. The first show request has the
 * window built from its layout and continues in onBuilt, which displays it and hands it the send
 * callback; later requests display it directly. Requests raised by the window go through send, and
 * each reply updates the stored data before the window is refreshed from it.
 */
#include "modules/gangjin/view/GangjinMediator.h"

#include "data/model/MainType.h"
#include "data/utils/ConfigVO.h"
#include "mdata/MessageVO.h"
#include "mdata/SwapNoteStr.h"
#include "modules/gangjin/model/GangjinMessages.h"
#include "modules/gangjin/view/GangjinPanel.h"
#include "modules/gangjin/view/GangjinWin.h"
#include "runtime/mvc/Facade.h"
#include "ui/utils/ConstString.h"
#include "ui/utils/InfoText.h"

namespace kesra::gangjin {

GangjinMediator::GangjinMediator(const rt::Ref<GangjinPanel>& panel) : Mediator(NAME, panel), panel_(panel) {
  listen(MainType::SHOW, {this, &GangjinMediator::onShow});
  listen(MainType::HIDE, {this, &GangjinMediator::onHide});
  listen(SwapNoteStr::forMessage(kLevelUpReply), {this, &GangjinMediator::onReply<Msg20357>});
  listen(SwapNoteStr::forMessage(kResetReply), {this, &GangjinMediator::onReply<Msg20358>});
  listen(SwapNoteStr::forMessage(kConversionReply), {this, &GangjinMediator::onReply<Msg20359>});
}

void GangjinMediator::onShow(const rt::Notification& note) {
  // Show notifications carry the type of the module they are meant for, so those for other modules
  // are ignored here.
  if (note.type != MainType::GANGJIN) return;
  if (panel_->hasInit()) return panel_->showModel();
  const auto window = panel_->gangjinWin();
  // The callback is set before the layout is requested, so it is in place however soon the build
  // finishes.
  window->setCallBack({this, [this](const rt::Value&) { onBuilt(); }});
  rt::sendNotification(ConstString::ANALYSIS_XML,
                       rt::ValueList{ConfigVO::getSwcPath() + "GangJin", "gangjin", {}, window});
}

void GangjinMediator::onBuilt() {
  panel_->showModel();
  panel_->setBack({this, &GangjinMediator::send});
}

void GangjinMediator::onHide(const rt::Notification& note) {
  // The hasInit check comes first because gangjinWin() would otherwise create a window merely to
  // close it.
  if (note.type == MainType::GANGJIN && panel_->hasInit()) panel_->gangjinWin()->closeModel();
}

void GangjinMediator::send(int id, const std::vector<std::uint32_t>& arguments) {
  rt::Ref<MessageVO> request;
  // An unknown id or too few arguments leaves the request null and nothing is sent; surplus
  // arguments are ignored.
  if (id == kLevelUpRequest && arguments.size() >= 2) request = Msg10357::createMsg(arguments[0], arguments[1]);
  if (id == kResetRequest && arguments.size() >= 2) request = Msg10358::createMsg(arguments[0], arguments[1]);
  if (id == kConversionRequest && arguments.size() >= 3) {
    request = Msg10359::createMsg(arguments[0], arguments[1], arguments[2]);
  }
  if (request) rt::sendNotification(SwapNoteStr::SWAP_SEND_COMMAND, request);
}

template <class Reply>
void GangjinMediator::onReply(const rt::Notification& note) {
  const auto message = note.body.as<MessageVO>();
  if (!message) return;
  // Constructing the reply already applies it, so the data stays current even if the window has
  // not been built, and upFromServer below runs after the change.
  const Reply reply(message);
  // Failures show their tip too; a result of 0 or one beyond the table gives an empty text and
  // shows nothing.
  if (const std::string_view tip = reply.getTips(); !tip.empty()) DisplayHelper::showInfoTxt(tip);
  if (reply.succeeded() && panel_->hasInit()) panel_->gangjinWin()->upFromServer();
}

}  // namespace kesra::gangjin
