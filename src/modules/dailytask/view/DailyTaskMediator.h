/*
 * Declares the link between the daily task panel and the application's notes: one group of methods
 * handles incoming notes, the other is handed to the panel's slots in onRegister and sends
 * requests.
 */
#pragma once

#include "modules/dailytask/view/DailyTaskPannel.h"
#include "ui/basic/ViewMediator.h"

namespace kesra::dailytask {

/// Opens and closes the daily task window, sends its requests and shows what their replies say.
class DailyTaskMediator : public ViewMediator<DailyTaskMediator, DailyTaskPannel> {
 public:
  static constexpr char NAME[] = "dailytask_mediator";
  // The [0] is replaced by the task's price before the question is shown.
  static constexpr char qicktaskComplete[] = "快速完成任务，将花费[0]金币";

  DailyTaskMediator(std::string_view name, const rt::Ref<DailyTaskPannel>& panel);
  void onRegister() override;

 private:
  void onInit(const rt::Notification& note);
  void onShow(const rt::Notification& note);
  void onQuickCompleted(const rt::Notification& note);
  void onRefreshed(const rt::Notification& note);
  void onGivenUp(const rt::Notification& note);

  void askLists();
  void accept(int taskId);
  void quickComplete(int taskId);
  void claim(int taskId);
  void giveUp(int taskId);
  void refresh(int kind);
  // Tied to the window's disposal, not to its hiding as such.
  void onWindowDisposed();
};

}  // namespace kesra::dailytask
