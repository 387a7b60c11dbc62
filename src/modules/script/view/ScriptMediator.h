#pragma once

#include <string>

#include "runtime/mvc/Mediator.h"

namespace rt {
class Container;
}

namespace kesra {
struct ScriptEvent;
}

namespace kesra::script {

class ScriptPanel;

/// Wires the story together: builds its windows when the main scene is entered, loads plot files and the guide's
/// arrow, fills the hooks of PlotHelper, answers the notifications that ask for tips and roll-back prompts, and reports
/// finished story steps with request 10145.
///
/// The first plot after the start waits for the runner's effect clips and for the entry activity window to close
/// ("Activity_Close"); a character of level 1 gets no such window and does not wait for it.
class ScriptMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "ScriptMediator";

  explicit ScriptMediator(const rt::Ref<ScriptPanel>& panel);

  /// Loads and plays a plot, once the first plot's waits are over.
  void loadXML(int scriptId);
  const rt::Ref<ScriptPanel>& panel() const { return panel_; }

 private:
  void onScriptCon(const rt::Notification& note);
  void onInitScript(const rt::Notification& note);
  void onGuideImage(const rt::Notification& note);
  void onPlotFile(const rt::Notification& note);
  void onFightOver(const rt::Notification& note);
  void onRankPoints(const rt::Notification& note);
  void onMapChange(const rt::Notification& note);
  void onFirstClear(const rt::Notification& note);
  void onTrainingBarFull(const rt::Notification& note);
  void onSkillLit(const rt::Notification& note);
  void onActivityClose(const rt::Notification& note);
  void onHideTips(const rt::Notification& note);
  void onShowWelcome(const rt::Notification& note);

  void onEffectsReady(ScriptEvent& event);
  void onCompleteFlag(ScriptEvent& event);
  void onCompleteRollBack(ScriptEvent& event);

  void hideMainMenu();
  void showMainMenu();
  void requestPlot(const std::string& scriptId);

  const rt::Ref<ScriptPanel> panel_;
  rt::Weak<rt::Container> basePopCon_;
  bool effectInit = false;
  bool activityIsClose = false;
  bool started_ = false;
  std::string xmlName;
  int mapID = 0;
};

}  // namespace kesra::script
