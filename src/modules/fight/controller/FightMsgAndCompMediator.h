#pragma once

#include "runtime/core/Timer.h"
#include "runtime/mvc/Mediator.h"

namespace kesra {
class AlphaOutSceneEffect;
class Sprite;
}  // namespace kesra

namespace kesra::fight {

class FightFlowLogicEvent;
class FightMain;
class FightMsgAndDataProxy;
class FightScreen;
struct FightStart;
class FlowLogicController;
class LoadingManager;
struct StartRoute;

/// The one road to a fight. A start notification opens the view and sends the request; once both the layout and the
/// record are in, the files load and the steps play; when the player leaves the result, the module that asked gets its
/// return notification. One fight is shown at a time, and a start meanwhile is ignored.
class FightMsgAndCompMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "FightMsgAndCompMediator";

  FightMsgAndCompMediator(const rt::Ref<Sprite>& fightLayer, rt::Ref<FightMsgAndDataProxy> proxy);

  /// Empty while no fight is shown.
  const rt::Ref<FightMain>& fightMain() const { return m_FightMain; }

 private:
  enum class Outcome { Over, Error };

  void listenToStarts();
  void listenToRefusals();

  // Starting
  void onStart(const StartRoute& route, const rt::Value& body);
  void start(const rt::Ref<FightStart>& record);
  void openView();
  void onRecordPush(const rt::Notification& note);
  void onLayout(const rt::Notification& note);
  void startPlaybackWhenReady();

  // Loading
  void onLoadingValue(FightFlowLogicEvent& event);
  void onLoadingProgress(const rt::Notification& note);
  void onAllLoadingEnd();
  void announceLoaded();

  // Playing
  void onFrame();
  void onDiePoint(FightFlowLogicEvent& event);
  void onAllFlowEnd();
  void onSkip();
  void onReplay();

  // Ending
  void onClose() { onRelease(Outcome::Over); }
  void onReturn();
  void onRefusal(std::string_view errorNotification, const rt::Value& reply);
  void onCaptureReply(const rt::Notification& note);
  void onNoFightData();
  void onBadFightData();
  void onRecordOverdue();
  void onRelease(Outcome outcome);
  void closeView();
  void restoreScreen();

  rt::Ref<Sprite> fightLayer() const;

  rt::Ref<FightMsgAndDataProxy> m_MsgProxy;
  rt::Ref<LoadingManager> m_LoadingManager;
  rt::Ref<FlowLogicController> m_FlowController;

  // Of the current fight.
  rt::Ref<FightStart> m_GameStartMsg;
  std::string_view errorNotification_;
  rt::Ref<FightMain> m_FightMain;
  rt::Ref<FightScreen> screen_;
  rt::Ref<AlphaOutSceneEffect> m_CurrEffect;
  /// Ends the wait for a record that does not come.
  rt::TimerId recordDeadline_;
  /// The layout has come, and playback has not been started from it.
  bool postionPointLoadComplete = false;
};

}  // namespace kesra::fight
