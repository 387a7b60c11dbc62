#pragma once

#include "engine/display/Graph.h"
#include "modules/experience/model/TrainingPages.h"

namespace kesra::experience {

class ExperienceWin;
struct ExperienceEvent;

/// Holds at most one training window, and passes its action events on as its own.
class ExperiencePanel : public Graph {
 public:
  /// Made hidden on first use.
  rt::Ref<ExperienceWin> loadExperienceWin();
  bool loadExperienceWinTF() const { return window_ != nullptr; }
  bool experienceTF() const;
  void addEvent();
  void showExperience();
  /// Nothing without a list.
  void changePage(const PageList* list, int page = 0);
  void maxPageFun(int count);
  void experienceNum(double points, int firstShow);
  /// Disposes the window and forgets it.
  void closeExperience();

 private:
  void relay(ExperienceEvent& event);

  rt::Ref<ExperienceWin> window_;
};

}  // namespace kesra::experience
