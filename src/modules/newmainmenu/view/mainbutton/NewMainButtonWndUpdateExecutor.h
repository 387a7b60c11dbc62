#pragma once

#include <optional>

#include "ui/custom/Executor.h"

namespace kesra::newmainmenu {

class NewMainButtonWnd;

/// Keeps the experience bar current, and flashes the training button while the next stage is affordable.
class NewMainButtonWndUpdateExecutor : public Executor<NewMainButtonWnd> {
 public:
  explicit NewMainButtonWndUpdateExecutor(const rt::Ref<NewMainButtonWnd>& window);

  void update();
  void release() override;

 private:
  void start();
  void showExperience();

  std::optional<double> lastExperience_;
};

}  // namespace kesra::newmainmenu
