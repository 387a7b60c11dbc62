#pragma once

#include <vector>

#include "runtime/core/Object.h"

namespace rt {
class Container;
class Node;
}  // namespace rt

namespace kesra {

class AnimationFileVO;
class Graph;

/// Blocks a window's content while something for it loads, and spins a wait clip over it.
class WaitHelper : public rt::Object {
 public:
  // state
  /// Too early for the spinner: a wait blocks, but nothing is seen.
  static constexpr int kNotYet = -1;
  static constexpr int kLoadOnNextWait = 0;
  static constexpr int kRequested = 1;

  static rt::Ref<WaitHelper> getInstance();
  WaitHelper();

  void reg(const rt::Ref<rt::Container>& container);
  /// The nearest registered container that is or holds the node; empty when there is none.
  rt::Ref<rt::Container> pass(const rt::Ref<rt::Node>& node) const;

  /// There is one spinner, which stands in the container that waited last.
  void showWait(const rt::Ref<rt::Node>& node);
  /// Waits are not counted: this ends all of the container's, also when the node has left it since `showWait`.
  void removeWait(const rt::Ref<rt::Node>& node);

  int state() const { return state_; }
  void setState(int state) { state_ = state; }

 private:
  struct Wait {
    rt::Weak<rt::Node> node;
    rt::Weak<rt::Container> container;
  };

  void unblock(const rt::Ref<rt::Container>& container);
  void onSpinnerLoaded(const rt::Ref<AnimationFileVO>& file);

  int state_ = kNotYet;
  std::vector<rt::Weak<rt::Container>> registered_;
  std::vector<Wait> waits_;
  rt::Ref<Graph> waitUI_;
};

}  // namespace kesra
