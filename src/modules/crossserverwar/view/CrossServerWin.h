#pragma once

#include <string_view>

#include "runtime/core/Value.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class WinInstance;
}

namespace kesra::crossserverwar {

/// A window of the war: it holds the one layout instance of its layout name, which is built the first time it opens.
/// Showing it while hidden, or while shown but not yet built, opens the instance and then runs `openComplete`; hiding
/// only takes it off its container. Nothing is ever disposed.
class CrossServerWin : public BaseWin {
 public:
  struct Look {
    bool startsHidden = true;
    bool modal = true;
  };

  CrossServerWin(std::string_view layout, Look look);

  void setVisible(bool visible) override;
  /// The mediator's "show"; a window that takes a body keeps it first.
  virtual void showWith(const rt::Value& body);
  /// Puts the window on top of its container.
  void toFront();

  const rt::Ref<WinInstance>& win() const { return win_; }
  bool built() const { return built_; }
  bool shown() const { return visible() && parent(); }

 protected:
  void onMade() override;
  /// Once, when the layout is built: the instance is centred by then. Look up the widgets and wire them.
  virtual void build() {}
  /// Every opening, once built.
  virtual void openComplete() {}

 private:
  void layoutBuilt();
  void opened();

  std::string_view layout_;
  Look look_;
  rt::Ref<WinInstance> win_;
  bool built_ = false;
};

}  // namespace kesra::crossserverwar
