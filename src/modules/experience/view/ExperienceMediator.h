#pragma once

#include <array>

#include "modules/experience/model/TrainingPages.h"
#include "runtime/mvc/Mediator.h"

namespace kesra::experience {

class ExperiencePanel;
struct ExperienceEvent;

/// Opens the training window, hands it its pages, asks for unlocks and applies what the server answers.
class ExperienceMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "ExperienceMediator";

  explicit ExperienceMediator(const rt::Ref<ExperiencePanel>& panel);
  void onRegister() override;

 private:
  void onShow(const rt::Notification& note);
  void onAction(ExperienceEvent& event);
  void onReply(const rt::Notification& note);
  std::string applyPoint(const rt::Value& row);

  const rt::Ref<ExperiencePanel> panel_;
  std::array<PageList, kPageCount> pages_;
  int current_ = 0;  ///< The page of the current list; 0 before the first request.
  bool listening_ = false;
};

}  // namespace kesra::experience
