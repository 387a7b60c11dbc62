#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Graph.h"
#include "ui/basic/IBasicComponent.h"
#include "ui/basic/Requests.h"
#include "ui/mhelper/LayoutDic.h"

namespace kesra {

/// The base of every window: a modal shade below and a content layer above. The window itself stays at its parent's
/// origin; its position, size, scale and children are those of the content layer, so that a window drawn larger grows
/// from its own corner and its shade still covers the stage.
///
/// Hiding takes a window off the display tree, so whoever means to show it again must hold a Ref to it.
class BaseWin : public Graph, public IBasicComponent {
 public:
  explicit BaseWin(std::string_view name = {});

  /// Set by the layout builder before `init`; empty again after `dispose`.
  rt::Ref<LayoutDic> dic;

  /// Asks the layout builder to build that layout into this window. `then` runs after `init`.
  void requestLayout(std::string_view layout, std::string_view imagePath = {}, rt::Callback<> then = {});
  /// An override calls this first, then takes its widgets.
  virtual void init() { isInit_ = true; }
  /// The layout builder's way in: `init`, then the showing that waited for the build.
  void initBuilt();
  /// Releases the widgets and the module's files. The window may be built again.
  void dispose() override;

  /// The widget of a dotted key. Throws, naming layout and key, when it is missing or of another kind.
  template <class T = rt::Node>
  rt::Ref<T> widget(std::string_view key, int index = 0) const {
    return dic->get<T>(key, index);
  }
  /// Every copy of it.
  template <class T = rt::Node>
  std::vector<rt::Ref<T>> widgets(std::string_view key) const {
    return dic->all<T>(key);
  }

  const std::string& winName() const { return winName_; }
  bool isInit() const { return isInit_; }
  /// Set by the layout builder when the window's atlas could not be had. The window is built all the same, so that
  /// its module goes on as ever, but it never shows: the player is told instead, each time that it would.
  void markArtMissing();
  bool lacksArt() const { return artMissing_; }
  bool isShowing() const { return isInit_ && visible(); }
  /// For a pop-up that the player may call up while its layout is still on its way: `show` runs now when the window
  /// is built, else once it is, after `init` has hidden it, so that it shows on top of the window it was called from.
  /// Hiding the window first, or calling it up again, drops the one that waits.
  void showOnceBuilt(rt::Callback<> show);
  /// Shown, or waiting for its build to show.
  bool popped() const { return isShowing() || bool(showOnceBuilt_); }
  /// Where on the screen the window shows over what lies beneath it: its pieces in sight, not its shade. None while
  /// nothing of it shows. The main screen's layers that give way to windows leave it clear.
  virtual std::optional<rt::Rect> shownArea() const;

  /// The shade covers the stage and takes every press, even when it is invisible.
  bool mode() const { return mode_; }
  void setMode(bool modal);
  /// Takes effect the next time the shade is switched on.
  double modeAlpha() const { return modeAlpha_; }
  void setModeAlpha(double alpha) { modeAlpha_ = alpha; }

  /// The channel to a BasicMediator; a BasicPanel sets it.
  void setComponentCallBack(ComponentCallback callback) { callBack_ = std::move(callback); }
  /// The module's hook: most windows call it once they are set up, a few with a value when a control is pressed.
  void setCallBack(rt::Callback<void(const rt::Value&)> hook) { func_ = std::move(hook); }

  double contentWidth() const { return panelContainer->width(); }
  double contentHeight() const { return panelContainer->height(); }
  rt::Point getWinPos() const { return panelContainer->position(); }
  void setWinPos(rt::Point position) { panelContainer->setPosition(position); }

  /// Showing puts the window back on top of the parent that hiding took it from.
  void setVisible(bool visible) override;
  /// The app's stage while the window is hidden.
  rt::Ref<rt::Stage> stage() const override;

  double x() const override { return panelContainer->x(); }
  double y() const override { return panelContainer->y(); }
  double z() const override { return panelContainer->z(); }
  double width() const override { return panelContainer->width(); }
  double height() const override { return panelContainer->height(); }
  void setX(double x) override { panelContainer->setX(x); }
  void setY(double y) override { panelContainer->setY(y); }
  void setZ(double z) override { panelContainer->setZ(z); }
  void setWidth(double width) override { panelContainer->setWidth(width); }
  void setHeight(double height) override { panelContainer->setHeight(height); }
  double scaleX() const override { return panelContainer->scaleX(); }
  double scaleY() const override { return panelContainer->scaleY(); }
  void setScaleX(double scale) override { panelContainer->setScaleX(scale); }
  void setScaleY(double scale) override { panelContainer->setScaleY(scale); }

  void addChild(const rt::Ref<rt::Node>& child) override;
  void addChildAt(const rt::Ref<rt::Node>& child, int index) override;
  void removeChild(const rt::Ref<rt::Node>& child) override;
  rt::Ref<rt::Node> removeChildAt(int index) override;
  int numChildren() const override;
  rt::Ref<rt::Node> getChildAt(int index) const override;
  rt::Ref<rt::Node> getChildByName(std::string_view name) const override;
  int getChildIndex(const rt::Ref<rt::Node>& child) const override;
  void setChildIndex(const rt::Ref<rt::Node>& child, int index) override;
  void swapChildren(const rt::Ref<rt::Node>& first, const rt::Ref<rt::Node>& second) override;
  void swapChildrenAt(int first, int second) override;
  bool contains(const rt::Ref<rt::Node>& node) const override;
  std::vector<rt::Ref<rt::Node>> getObjectsUnderPoint(rt::Point global) const override;

 protected:
  /// For a `setVisible` override: enters the window stack under `key` when shown and built, leaves it when hidden.
  /// `size` stands in for the window's own when it is centred.
  void followStack(std::string_view key, std::optional<rt::Rect> size = {});
  void tellArtMissing();
  /// The usual entrance: ends the children's tweens and fades in over half a second.
  void fadeIn();

  ComponentCallback callBack_;
  rt::Callback<void(const rt::Value&)> func_;
  const rt::Ref<Graph> panelCon, panelContainer;

 private:
  std::string winName_;
  rt::Weak<rt::Container> thisparent_;
  double modeAlpha_ = 0.5;
  bool isInit_ = false, mode_ = false;
  bool artMissing_ = false;
  rt::Callback<> showOnceBuilt_;
  /// When the player was last told that the art is missing, so that one opening tells it once.
  double toldArtMissingAtMs_ = 0;
};

/// The base of the pop-up windows.
class BasePopWin : public BaseWin {
 public:
  using BaseWin::BaseWin;
};

/// The windows shown within the layer, each with those that it holds.
std::vector<rt::Ref<BaseWin>> shownWindowsIn(const rt::Ref<rt::Node>& layer);

}  // namespace kesra
