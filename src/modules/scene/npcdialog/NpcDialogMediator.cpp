/*
 * Opens the NPC dialog when the player reaches an NPC, and connects its buttons to the modules
 * behind them. The first opening has to request the layout, and the window is filled from the
 * callback; later ones fill it directly. The window's portrait requests pass through here to the
 * dialog's command.
 */
#include "modules/scene/npcdialog/NpcDialogMediator.h"

#include "data/model/MainType.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "modules/scene/npcdialog/NpcDialogCommand.h"
#include "world/screen/SceneEventType.h"

namespace kesra::scene {
namespace {

/// He opens the item exchange without a word.
constexpr int kExchangeNpcID = 10104;

}  // namespace

NpcDialogMediator::NpcDialogMediator(const rt::Ref<NpcDialogWin>& window)
    : rt::Mediator(NAME, window), window_(window) {
  listen(SceneEventType::NPC_ACT, {this, &NpcDialogMediator::onNpcAct});
  window->on(NpcDialogEvent::NPCDIALOG_EVENT, [](const NpcDialogEvent& event) {
    rt::sendNotification(NpcDialogCommand::NPC_DIALOG_RES_SEND, event.data);
  });
  window->setCallBack({this, &NpcDialogMediator::fill});
  window->presetTavern([] { rt::sendNotification("GuyModePanelShowNote"); });
  window->presetCombine([] { rt::sendNotification(newmainmenu::MenuNote::SHOW_TELM); });
  window->presetIntensify([] { rt::sendNotification(newmainmenu::MenuNote::SHOW_EQUIP); });
  window->snowQuwst([] { rt::sendNotification("SHOW_SNOW_INIT"); });
}

void NpcDialogMediator::onNpcAct(const rt::Notification& note) {
  const int npcID = rt::toInt(note.body);
  if (npcID == kExchangeNpcID) return rt::sendNotification(MainType::SHOW, {}, MainType::SWAP);
  // Kept in a member because fill takes no argument and may run only after the layout request
  // below. If another NPC is chosen meanwhile, the latest id is the one used.
  npcID_ = npcID;
  if (window_->dic) {
    // As it was, until the new one's portrait comes.
    window_->setVisible(true);
    return fill();
  }
  window_->hide();
  window_->requestLayout(NpcDialogWin::kLayout, "dialogue");
}

void NpcDialogMediator::fill() {
  window_->lookinXML(npcID_);
  rt::sendNotification(newmainmenu::MenuNote::DELAY_REGIST_OK, {}, "npcDialogMediator");
}

}  // namespace kesra::scene
