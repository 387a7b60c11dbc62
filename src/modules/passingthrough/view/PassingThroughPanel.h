#pragma once

#include "ui/basic/BasicPanel.h"

namespace kesra::passingthrough {

class PassingThroughWnd;

/// The module's root among the pop-ups. It holds at most one window.
class PassingThroughPanel : public BasicPanel {
 public:
  /// Empty while the challenge is closed.
  const rt::Ref<PassingThroughWnd>& wnd() const { return wnd_; }
  /// Empty also while the window's layout is on its way.
  rt::Ref<PassingThroughWnd> builtWnd() const;

  /// Replaces the window by a new one.
  void showOn(const rt::Ref<BasicVO>& = {}) override;
  void showOff(const rt::Ref<BasicVO>& = {}) override;
  /// Passes over the base's register of windows by name, which would keep a closed one alive.
  void addChild(const rt::Ref<rt::Node>& child) override { Graph::addChild(child); }

 protected:
  void onMade() override;

 private:
  rt::Ref<PassingThroughWnd> wnd_;
};

}  // namespace kesra::passingthrough
