/*
 * Creates the story's windows and relays their events, so that a listener needs the panel alone.
 * The clips' ready signal travels from the plot window through onEffectsReady, and both kinds of
 * end leave as one event type, each with its own field filled. Until buildWindows has run,
 * effectInited does nothing.
 */
#include "modules/script/view/ScriptPanel.h"

#include "modules/script/view/NewWelcome.h"
#include "modules/script/view/ReturnWin.h"
#include "modules/script/view/ScriptPlotWin.h"
#include "modules/script/view/ScriptUIWin.h"
#include "ui/story/ScriptEvent.h"

namespace kesra::script {

void ScriptPanel::buildWindows() {
  // plotWin is made last and stands for the whole set; a second pass would add new windows and
  // listeners.
  if (plotWin) return;
  welcome = rt::make<NewWelcome>();
  returnWin = rt::make<ReturnWin>();
  guide = rt::make<ScriptUIWin>();
  plotWin = rt::make<ScriptPlotWin>();
  for (const rt::Ref<BaseWin>& window :
       {rt::Ref<BaseWin>(welcome), rt::Ref<BaseWin>(returnWin), rt::Ref<BaseWin>(guide), rt::Ref<BaseWin>(plotWin)}) {
    addChild(window);
  }
  plotWin->on(ScriptEvent::SCRIPT_EFFECTINIT_EVENT, {this, &ScriptPanel::onEffectsReady});
  plotWin->on(ScriptEvent::SCRIPT_COMPLETE_EVENT, {this, &ScriptPanel::onPlotComplete});
  guide->on(ScriptEvent::SHOW_RETURN_EVENT, {this, &ScriptPanel::onReturn});
}

void ScriptPanel::effectInited() {
  if (plotWin) plotWin->effectInited();
}

void ScriptPanel::onEffectsReady(ScriptEvent&) {
  plotWin->off(ScriptEvent::SCRIPT_EFFECTINIT_EVENT, {this, &ScriptPanel::onEffectsReady});
  dispatch(ScriptEvent(ScriptEvent::SCRIPT_EFFECTINIT_EVENT));
}

void ScriptPanel::onPlotComplete(ScriptEvent& event) {
  ScriptEvent relayed(ScriptEvent::SCRIPT_COMPLETE_EVENT);
  relayed.flag = event.flag;
  dispatch(relayed);
}

void ScriptPanel::onReturn(ScriptEvent& event) {
  // flag keeps its default here, as rollBackID does in onPlotComplete.
  ScriptEvent relayed(ScriptEvent::SCRIPT_COMPLETE_EVENT);
  relayed.rollBackID = event.rollBackID;
  dispatch(relayed);
}

}  // namespace kesra::script
