#pragma once

#include "engine/display/Sprite.h"

namespace kesra::consume {

class ConsumeWin;

/// The dialog's place among the pop-ups.
class ConsumePanel : public Sprite {
 public:
  const rt::Ref<ConsumeWin>& consumeWin() const { return consumeWin_; }

 protected:
  void onMade() override;

 private:
  rt::Ref<ConsumeWin> consumeWin_;
};

}  // namespace kesra::consume
