#pragma once

#include <vector>

#include "ui/custom/Executor.h"

namespace rt {
class Node;
}

namespace kesra {
class StateImage;
}

namespace kesra::newmainmenu {

class MenuWindow;

/// Lights a bar's picture buttons: under the pointer, and on and off while they want attention.
class ButtonFlasher : public Executor<MenuWindow> {
 public:
  explicit ButtonFlasher(const rt::Ref<MenuWindow>& window);

  /// An empty handle is ignored by all of these.
  void lightUnderPointer(const rt::Ref<StateImage>& button);
  void add(const rt::Ref<StateImage>& button);
  /// Also puts out a button that was not flashing.
  void remove(const rt::Ref<StateImage>& button);
  bool contains(const rt::Ref<rt::Node>& button) const;

  void release() override;

 private:
  void start();
  void flash();

  double baseTime_ = 0;
  std::vector<rt::Ref<StateImage>> flashing_, hooked_;
};

}  // namespace kesra::newmainmenu
