#pragma once

#include "res/preload/PreloadLoader.h"

namespace kesra {

class AnimationFileVO;

/// Turns a record's animation bundle into a running clip in its container, and answers the record itself. When the
/// bundle fails, a placeholder figure stays.
class NetLoader : public PreloadLoader {
 public:
  using PreloadLoader::PreloadLoader;

  void startLoad() override;

 private:
  void showPlaceholder() const;
  void onBundle(const rt::Ref<AnimationFileVO>& bundle);
  void clearTheWay() const;
  void showClip(const AnimationFileVO& bundle) const;
};

}  // namespace kesra
