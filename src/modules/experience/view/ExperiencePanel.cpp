/*
 * Owns the training window and stands between it and the mediator. Calls from the mediator are
 * handed to the window if there is one and otherwise do nothing, while the window's actions are
 * dispatched again from the panel, so listeners need not know the window itself.
 */
#include "modules/experience/view/ExperiencePanel.h"

#include "modules/experience/model/ExperienceEvent.h"
#include "modules/experience/view/ExperienceWin.h"

namespace kesra::experience {

rt::Ref<ExperienceWin> ExperiencePanel::loadExperienceWin() {
  if (!window_) {
    window_ = rt::make<ExperienceWin>();
    addChild(window_);
    window_->setVisible(false);
  }
  return window_;
}

bool ExperiencePanel::experienceTF() const { return window_ && window_->isShowing(); }

void ExperiencePanel::addEvent() {
  if (window_) window_->on(ExperienceEvent::EXPERIENCE_ACTION_EVENT, {this, &ExperiencePanel::relay});
}

void ExperiencePanel::relay(ExperienceEvent& event) {
  // Listeners hear of the closing while the window still exists; it is taken down afterwards.
  dispatch(ExperienceEvent(event.actionType, event.page, event.exId));
  if (event.actionType == ExperienceEvent::kClosed) closeExperience();
}

void ExperiencePanel::showExperience() {
  if (window_) window_->showInterface();
}

void ExperiencePanel::changePage(const PageList* list, int page) {
  if (window_ && list) window_->changeMap(*list, page);
}

void ExperiencePanel::maxPageFun(int count) {
  if (window_) window_->maxPageFun(count);
}

void ExperiencePanel::experienceNum(double points, int firstShow) {
  if (window_) window_->showExpNum(points, firstShow);
}

void ExperiencePanel::closeExperience() {
  if (!window_) return;
  // The member is emptied first, so a call that reaches the panel during disposal finds no window,
  // while the local reference keeps it alive to the end.
  const auto window = std::exchange(window_, nullptr);
  window->off(ExperienceEvent::EXPERIENCE_ACTION_EVENT, {this, &ExperiencePanel::relay});
  window->dispose();
  window->detach();
}

}  // namespace kesra::experience
