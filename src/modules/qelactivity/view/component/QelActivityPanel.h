#pragma once

#include "ui/basic/BasicPanel.h"

namespace kesra::qelactivity {

class QelActivityWnd;

/// The module's root among the pop-ups. It holds at most one window, a new one at each opening.
class QelActivityPanel : public BasicPanel {
 public:
  /// Empty while the list is closed.
  const rt::Ref<QelActivityWnd>& wnd() const { return m_QelActivityWnd; }
  /// Empty also while the window's layout is on its way.
  rt::Ref<QelActivityWnd> builtWnd() const;

  /// Replaces the window by a new, hidden one.
  void showOn(const rt::Ref<BasicVO>& = {}) override;
  void showOff(const rt::Ref<BasicVO>& = {}) override;
  /// Passes over the base's register of windows by name, which would keep a closed one alive.
  void addChild(const rt::Ref<rt::Node>& child) override { Graph::addChild(child); }

 protected:
  void onMade() override;

 private:
  rt::Ref<QelActivityWnd> m_QelActivityWnd;
};

}  // namespace kesra::qelactivity
