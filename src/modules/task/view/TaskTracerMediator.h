#pragma once

#include <string>

#include "runtime/mvc/Mediator.h"

namespace kesra::task {

struct SearchPathEvent;
class TaskTracerPannel;

/// Feeds the tracer its lists and shows or hides it. It is also the router: every SearchPathEvent ends here and is
/// turned into a walk, a sail or an opened window.
class TaskTracerMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "task_tracer_mediator";

  explicit TaskTracerMediator(const rt::Ref<TaskTracerPannel>& panel);

  void onRegister() override;

  /// The chapter of a stage: the last row that lists it; 0 without one.
  static int getChapterIDByStageID(int stageID);
  /// The town whose NPC columns name the NPC; 0 without one.
  static int getNPCMapIDBynpcID(int npcID);
  /// Sends the notification of a function code; false for a code that opens nothing.
  static bool openButton(int code);

  void searchPath(const std::string& automID);

 private:
  void onInit(const rt::Notification& note);
  void onShow(const rt::Notification& note);
  void onHide(const rt::Notification& note);
  void startSearch(const SearchPathEvent& event);
  void searchThePath(const rt::Notification& note);
  void setShown(bool shown);

  rt::Ref<TaskTracerPannel> panel_;
};

}  // namespace kesra::task
