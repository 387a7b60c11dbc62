#pragma once

#include "ui/basic/BasicMediator.h"

namespace kesra::passingthrough {

class PassingThroughPanel;
struct PassingThroughVO;
class PassingThroughWnd;

/// Opens and closes the challenge's window, keeps it in step with the state, and picks up after a fight or a replay.
class PassingThroughMediator : public BasicMediator {
 public:
  static constexpr char NAME[] = "PassingThroughMediator";

  PassingThroughMediator(const rt::Ref<PassingThroughPanel>& panel, rt::Ref<PassingThroughVO> state);

 private:
  void onOpen();
  void onWindowReady();
  void onClose();
  void onUpdateAll();
  void onSelectBestStage();
  void onFightEnd(const rt::Notification& note);
  bool leadsOn(const rt::Value& fightRecord) const;
  void moveOn(PassingThroughWnd& window);
  void onHomeAgain();

  const rt::Ref<PassingThroughPanel> panel_;
  const rt::Ref<PassingThroughVO> state_;
};

}  // namespace kesra::passingthrough
