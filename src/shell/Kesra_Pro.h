#pragma once

#include "engine/display/Sprite.h"
#include "res/shared/ResourceVO.h"

namespace kesra {

class DeveloperKeys;
class ValtekCore;

/// The app's topmost node and the spine of its start-up: the channel SDK, the version check, then the game's root.
class Kesra_Pro : public Sprite {
 public:
  /// To be called once the node is on the stage. Throws when the package has no version file.
  void start();

  // A host that embeds the client may hand in what it has loaded already.

  void initInforMation(const rt::Xml& config, ResourceVO::UserInfo user, rt::Ref<rt::Bitmap> loadingBackground);
  /// The decoded version-control table.
  void initLoadConfig(rt::Value table);

 private:
  void startCore();

  rt::Ref<DeveloperKeys> developerKeys_;
  rt::Ref<ValtekCore> core_;
};

}  // namespace kesra
