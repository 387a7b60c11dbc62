#pragma once

#include <optional>

#include "modules/task/model/TaskListVO.h"
#include "runtime/mvc/Mediator.h"

namespace kesra::warcraft {

class WarcraftPanel;
struct WarcraftEvent;

/// Keeps the chain list that the task module last sent, and shows it in the tracker and the guide.
class WarcraftMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "WarcraftMediator";
  explicit WarcraftMediator(const rt::Ref<WarcraftPanel>& panel);

  std::optional<task::TaskList> warcraftData;

 private:
  void onShow(const rt::Notification& note);
  void onHide(const rt::Notification& note);
  void updateChain(const rt::Value& body);
  void openGuide();
  void openFuli();
  void onWindowEvent(WarcraftEvent& event);
  task::TaskList data() const { return warcraftData.value_or(task::TaskList()); }
  rt::Ref<WarcraftPanel> panel() const;
};

}  // namespace kesra::warcraft
