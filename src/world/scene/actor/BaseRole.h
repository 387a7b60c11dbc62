#pragma once

#include "world/scene/actor/ActorGraph.h"

namespace kesra {

class PreloadVO;

/// The waiting and walking picture of a partner, with its feet on the origin. It shows at once when that look has
/// been loaded before. A look without a skin row, or whose file fails, stays a shadow but still counts as loaded.
class BaseRole : public ActorGraph {
 public:
  explicit BaseRole(int partnerID) : partnerID_(partnerID) {}

  int partnerID() const { return partnerID_; }
  bool isLoaded() const { return loaded_; }
  /// Calls back once the picture is loaded, perhaps at once. It replaces an earlier callback.
  void checkOnComplte(rt::Callback<> onComplete);

 protected:
  void onMade() override;

 private:
  bool showCached();
  void load();
  void onLoaded(const rt::Ref<PreloadVO>& preload);
  void configure();

  int partnerID_;
  bool loaded_ = false;
  rt::Callback<> onComplete_;
};

}  // namespace kesra
