#pragma once

#include "ui/basic/BasicPanel.h"

namespace kesra::turnplate {

class TurnPlateWnd;

/// The module's root among the pop-ups. It holds at most one window, a new one at each opening.
class TurnPlatePanel : public BasicPanel {
 public:
  /// The window made last; after a close it stays, without its layout.
  const rt::Ref<TurnPlateWnd>& wnd() const { return m_TurnPlateWnd; }
  /// Empty until the window's widgets are set up, and after a close.
  rt::Ref<TurnPlateWnd> builtWnd() const;

  /// Replaces the window by a new one.
  void showOn(const rt::Ref<BasicVO>& = {}) override;
  void showOff(const rt::Ref<BasicVO>& = {}) override;
  /// Passes over the base's register of windows by name, which would keep a closed one alive.
  void addChild(const rt::Ref<rt::Node>& child) override { Graph::addChild(child); }

 protected:
  void onMade() override;

 private:
  rt::Ref<TurnPlateWnd> m_TurnPlateWnd;
};

}  // namespace kesra::turnplate
