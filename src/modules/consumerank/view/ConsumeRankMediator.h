#pragma once

#include "runtime/mvc/Mediator.h"

namespace kesra::consumerank {

class ConsumeRankPanel;
struct ConsumeRankEvent;

/// Opens the consumption ranking of a variant and passes it the lists of its activities.
class ConsumeRankMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "ConsumeRankMediator";

  explicit ConsumeRankMediator(const rt::Ref<ConsumeRankPanel>& panel);

  /// The variant of the last "show".
  int moduleType = 0;

 private:
  void onShow(const rt::Notification& note);
  void onHide(const rt::Notification& note);
  void onRanks(const rt::Notification& note);
  void onStartUp();
  void onEvent(ConsumeRankEvent& event);

  const rt::Ref<ConsumeRankPanel> panel_;
  bool layoutAsked_ = false;
};

}  // namespace kesra::consumerank
