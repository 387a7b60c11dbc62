#pragma once

#include <vector>

#include "modules/passingthrough/model/ChallengeRequests.h"
#include "ui/basic/BasicEventListener.h"

namespace kesra::passingthrough {

class PassingThroughPanel;
struct PassingThroughVO;
class PassingThroughWnd;
struct StageClear;

/// Acts on the clicks that rise from the window to the panel, by the very widget that was clicked.
class OnMouseClickPassingThroughEventListener : public BasicEventListener {
 public:
  OnMouseClickPassingThroughEventListener(const rt::Ref<PassingThroughPanel>& panel, rt::Ref<PassingThroughVO> state);

 protected:
  void handle(rt::Event& event) override;

 private:
  rt::Ref<PassingThroughWnd> window() const;
  void onRecordClick(const rt::Ref<rt::EventTarget>& clicked);

  void pageUpDown(bool toNext);
  void onSelectStage(int slot);
  void gotoStageFight();
  void resetStage();
  void resetChapter();
  void offerReset(int price, ResetType type, std::vector<int> stageIDs);
  void lookStageFight(const StageClear& clear);
  void popupMenu(const StageClear& clear);

  const rt::Weak<PassingThroughPanel> panel_;
  const rt::Ref<PassingThroughVO> state_;
};

}  // namespace kesra::passingthrough
