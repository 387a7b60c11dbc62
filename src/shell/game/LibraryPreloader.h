#pragma once

#include <vector>

#include "runtime/mvc/Notification.h"

namespace kesra {
class PreloadVO;
}

namespace kesra::game {

/// What stands behind `DisplayHelper::setPreLoad`. It loads art libraries into their containers itself, and leaves
/// pictures and animations to NetHelper.
class LibraryPreloader : public rt::Object {
 public:
  /// The index by which the load can be cancelled; 0 when it cannot.
  int preLoadFunc(const rt::Ref<PreloadVO>& preload);
  /// The library may still arrive, and is dropped then.
  void cancel(int loadIndex);
  void onLoaded(const rt::Notification& note);

 private:
  /// Ends the wait for a load; empty when it is not under way.
  rt::Ref<PreloadVO> take(int loadIndex);

  int lastIndex_ = 0;
  std::vector<rt::Ref<PreloadVO>> loading_;
};

}  // namespace kesra::game
