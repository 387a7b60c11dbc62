/*
 * Declares the scrolling of the window's two areas. Callers set the ranges, put the page back to
 * its top and ask whether the last click was part of a drag.
 */
#pragma once

#include "modules/qelactivity/view/component/QelActivityWnd.h"
#include "ui/custom/Executor.h"

namespace kesra {
class MouseScrollbar;
}

namespace kesra::qelactivity {

/// Drags the tab list and the page, which glide on after the release.
class QelActivityWndScrollExecutor : public Executor<QelActivityWnd> {
 public:
  explicit QelActivityWndScrollExecutor(const rt::Ref<QelActivityWnd>& window);

  void setLeftLabelScrollBarListMax(int pixels);
  void setConTextScrollBarListMax(int pixels);
  void resetConTextScrollBar();
  bool bLeftLabelMovieListClick() const;
  bool bConTextMovieListClick() const;
  void release() override;

 private:
  void onReady();
  void onTabsMoved(const rt::Ref<MouseScrollbar>& scroller);
  void onPageMoved(const rt::Ref<MouseScrollbar>& scroller);
  void onTabsPressed();
  void onPagePressed();

  // Null until onReady has run; the public methods test for that, so an early call does nothing or
  // returns false.
  rt::Ref<MouseScrollbar> tabs_, page_;
};

}  // namespace kesra::qelactivity
