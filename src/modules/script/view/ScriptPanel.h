#pragma once

#include "engine/display/Graph.h"

namespace kesra {
struct ScriptEvent;
}

namespace kesra::script {

class NewWelcome;
class ReturnWin;
class ScriptPlotWin;
class ScriptUIWin;

/// Holds the story's four windows and passes their ends on as its own SCRIPT_COMPLETE_EVENT: a plot's with its flag,
/// the guide's roll-back step with its `rollBackID`.
class ScriptPanel : public Graph {
 public:
  /// The welcome window, the roll-back prompt, the guide and the plot runner, in this order.
  void buildWindows();
  void effectInited();

  rt::Ref<NewWelcome> welcome;
  rt::Ref<ReturnWin> returnWin;
  rt::Ref<ScriptUIWin> guide;
  rt::Ref<ScriptPlotWin> plotWin;

 private:
  void onEffectsReady(ScriptEvent& event);
  void onPlotComplete(ScriptEvent& event);
  void onReturn(ScriptEvent& event);
};

}  // namespace kesra::script
