/*
 * Holds the panel link of a notification object and two ready reactions that forward a record as a
 * command. Both do nothing when the record is empty.
 */
#include "ui/basic/BasicNotification.h"

#include "mdata/SwapNoteStr.h"
#include "ui/basic/BasicPanel.h"
#include "ui/basic/BasicProxy.h"
#include "ui/custom/BaseWin.h"
#include "ui/utils/ConstString.h"

namespace kesra {

void BasicNotification::setPanel(const rt::Ref<rt::Object>& panel) { panel_ = panel.as<BasicPanel>(); }

void LoadWinNotification::execute(const rt::Ref<BasicVO>& record) {
  const auto request = record.as<LoadWinVo>();
  if (!request) return;
  // The receiver gets these values by position. pngName stays empty unless the sender set it,
  // since LoadWinVo's constructor does not take it.
  BasicProxy::sendCommand(ConstString::ANALYSIS_XML,
                          rt::ValueList{request->xmlFileName, request->imagePath, request->pngName, request->showWin});
}

void SendMessageNotification::execute(const rt::Ref<BasicVO>& record) {
  if (!record) return;
  record->toDataStream();
  BasicProxy::sendCommand(SwapNoteStr::SWAP_SEND_COMMAND, record);
}

}  // namespace kesra
