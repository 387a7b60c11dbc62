#pragma once

#include <utility>

#include "runtime/core/Object.h"
#include "ui/basic/BasicPanel.h"
#include "ui/custom/AutoAddListener.h"

namespace kesra {

/// A module's root among the pop-ups that holds at most one window, a new one at each opening: `showOn` destroys the
/// window it holds and makes another, `showOff` destroys it. The panel initialises itself when it is made.
///
///   class RankPanel : public OneWinPanel<RankWnd> {
///    public:
///     RankPanel();  // defined where RankWnd is complete
///
///    protected:
///     void adopt(RankWnd& wnd) override;
///   };
template <class Wnd>
class OneWinPanel : public BasicPanel {
 public:
  /// Empty while the window is closed, unless the panel keeps a closed one.
  const rt::Ref<Wnd>& wnd() const { return wnd_; }
  /// Empty also while the window's layout is on its way.
  rt::Ref<Wnd> builtWnd() const { return wnd_ && wnd_->dic && isReady(*wnd_) ? wnd_ : nullptr; }

  /// Replaces the window by a new one.
  void showOn(const rt::Ref<BasicVO>& = {}) override {
    destroyWnd();
    wnd_ = rt::make<Wnd>();
    addChild(wnd_);
    adopt(*wnd_);
    wnd_->initialize({});
  }
  void showOff(const rt::Ref<BasicVO>& = {}) override { destroyWnd(); }
  /// Passes over the base's register of windows by name, which would keep a closed one alive.
  void addChild(const rt::Ref<rt::Node>& child) override { Graph::addChild(child); }

 protected:
  /// What becomes of the reference to a destroyed window.
  enum class Closed { forgotten, kept };
  explicit OneWinPanel(Closed closed = Closed::forgotten) : closed_(closed) {}

  void onMade() override {
    BasicPanel::onMade();
    initialize({});
  }
  /// Between the new window's adding and its initialising.
  virtual void adopt(Wnd&) {}
  /// Whether a window that holds its widgets is also set up.
  virtual bool isReady(const Wnd&) const { return true; }

 private:
  void destroyWnd() {
    if (!wnd_) return;
    AutoAddListener::destoryObj(rt::Value(closed_ == Closed::kept ? wnd_ : std::exchange(wnd_, nullptr)));
  }

  rt::Ref<Wnd> wnd_;
  Closed closed_;
};

}  // namespace kesra
