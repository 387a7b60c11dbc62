#pragma once

#include <vector>

#include "ui/custom/BaseWin.h"

namespace kesra {

/// A window without a class of its own: named after its layout, built when it is first opened or closed, and driven by
/// its owner's handlers. It never enters the window stack. Get one from `Core::win()`.
class WinInstance : public BaseWin {
 public:
  explicit WinInstance(std::string_view layout, rt::Callback<> onInitComplete = {}, rt::Callback<> onOpen = {},
                       rt::Callback<> onClose = {});

  const std::string& NAME() const { return winName(); }

  /// Both take effect at once; `then` runs as soon as the layout is ready.
  void open(rt::Callback<> then = {});
  void close(rt::Callback<> then = {});
  void init() override;
  /// Closes and disposes the window for good: a build that is still under way reaches none of the owner's handlers.
  void retire();

  /// The size at the first ready step, or the one that was set; setting scales nothing.
  double width() const override { return width_ != 0 ? width_ : contentWidth(); }
  double height() const override { return height_ != 0 ? height_ : contentHeight(); }
  void setWidth(double width) override { width_ = width; }
  void setHeight(double height) override { height_ = height; }

  /// As the lookups of DisplayHelper. `widget` and `widgets` are the strict forms.
  template <class T = rt::Node>
  rt::Ref<T> getChildByKey(std::string_view key, int index = 0) const {
    return childByKey(key, index).as<T>();
  }
  rt::Ref<LayoutDic> getChildDic(std::string_view key) const;

  /// Places the window against the whole screen: "left" or "top", "center", and anything else for the far edge.
  /// Other windows of the same level close.
  void setLayout(std::string_view horizontal = "center", std::string_view vertical = "center", int newLevel = kNoLevel);

  static constexpr int kNoLevel = -1;
  int level = kNoLevel;

 private:
  rt::Ref<rt::Node> childByKey(std::string_view key, int index) const;
  void whenReady(rt::Callback<> then);
  void ready();

  rt::Callback<> onInitComplete_, onOpen_, onClose_;
  std::vector<rt::Callback<>> backCall_;
  double width_ = 0, height_ = 0;
  bool startInit_ = false, retired_ = false;
};

}  // namespace kesra
