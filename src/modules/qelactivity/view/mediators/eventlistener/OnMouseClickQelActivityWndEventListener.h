#pragma once

#include "ui/basic/BasicEventListener.h"

namespace kesra::qelactivity {

class QelActivityPanel;
class QelActivityWnd;

/// Acts on the clicks that rise from the window to the panel: tabs, claims, the page arrows, back and close.
class OnMouseClickQelActivityWndEventListener : public BasicEventListener {
 public:
  explicit OnMouseClickQelActivityWndEventListener(const rt::Ref<QelActivityPanel>& panel);

 protected:
  void handle(rt::Event& event) override;

 private:
  bool chooseTab(QelActivityWnd& wnd, const rt::Ref<rt::EventTarget>& clicked);
  bool claim(QelActivityWnd& wnd, const rt::Ref<rt::EventTarget>& clicked);
  void turnPage(QelActivityWnd& wnd, int by);
  void closeOrBack(QelActivityWnd& wnd);
  void rerender(QelActivityWnd& wnd);

  const rt::Weak<QelActivityPanel> panel_;
};

}  // namespace kesra::qelactivity
