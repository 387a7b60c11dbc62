#pragma once

#include "engine/display/Sprite.h"

namespace rt {
class ArtClip;
}

namespace kesra::applogin {

/// Writes a server's name and status mark into a slot of the server list's art. No server empties the slot.
void showServerIn(const rt::Ref<rt::ArtClip>& slot, const rt::Value& server);

/// One entry of the server list.
class ServiceBtn : public Sprite {
 public:
  const rt::Value& serverObj() const { return serverObj_; }
  void setServerObj(rt::Value server);
  void dispose() override;

 private:
  void onMade() override;

  rt::Ref<rt::ArtClip> skin_;
  rt::Value serverObj_;
};

}  // namespace kesra::applogin
