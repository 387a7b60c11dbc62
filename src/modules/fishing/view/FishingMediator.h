#pragma once

#include "modules/fishing/view/FishingPanel.h"
#include "ui/basic/ViewMediator.h"

namespace kesra::fishing {

class FishingEvent;

/// Opens and closes the fishing window, sends its catches, asks before a batch and books the replies.
class FishingMediator : public ViewMediator<FishingMediator, FishingPanel> {
 public:
  static constexpr char NAME[] = "FishingMediator";

  FishingMediator(std::string_view name, const rt::Ref<FishingPanel>& panel);

  void onRegister() override;

 private:
  void onShow(const rt::Notification& note);
  void onCatch(const rt::Notification& note);
  void onRequest(FishingEvent& event);
  void onBatchAnswer(int answer, const rt::Value& count);
  void touchReset();

  int registerBol = 0;
};

}  // namespace kesra::fishing
