#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/custom/Executor.h"

namespace rt {
class PointerEvent;
}

namespace kesra::newmainmenu {

class ActivityTimeQuery;
class NewPlayerHeadWnd;

/// Writes the head's tips. In the touch builds it also offers vigour, and folds the wallet at a press elsewhere.
class NewPlayerHeadWndTipsExecutor : public Executor<NewPlayerHeadWnd> {
 public:
  explicit NewPlayerHeadWndTipsExecutor(const rt::Ref<NewPlayerHeadWnd>& window);

  /// The offer of the day's next vigour purchase.
  static std::string vigorTxt();

  /// Also asks the server about the double-experience event.
  void update();
  void release() override;

 private:
  void start();
  void setTip(std::string_view key, std::vector<std::string> lines) const;
  void describeExperienceBuff(bool doubled);
  void offerVigour();
  void onStagePress(const rt::PointerEvent& press);

  /// Empty while the executor is not at work.
  rt::Ref<ActivityTimeQuery> doubleExperience_;
};

}  // namespace kesra::newmainmenu
