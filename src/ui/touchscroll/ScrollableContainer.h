#pragma once

#include <string_view>

#include "runtime/core/Value.h"
#include "runtime/display/Container.h"
#include "ui/touchscroll/ILayout.h"

namespace rt {
class Shape;
}

namespace kesra::touchscroll {

class ScrollBar;
class ScrollControler;

/// Shows its children through a fixed view, in which they can be dragged and flung. Any change of children, size,
/// layout or style is served by one update before the next drawing, which also scrolls back to the start.
class ScrollableContainer : public rt::Container {
 public:
  /// A drag began; the glide after it came to rest.
  static constexpr rt::EventType<> START_SCROLL{"startScroll"};
  static constexpr rt::EventType<> END_SCROLL{"endScroll"};

  explicit ScrollableContainer(bool useVirtualScroll = false);

  /// When set, it gives the content's size in place of the children.
  rt::Callback<rt::Size()> measureFunction;

  // These act on the scrolling content.
  void addChild(const rt::Ref<rt::Node>& child) override;
  void addChildAt(const rt::Ref<rt::Node>& child, int index) override;
  void removeChild(const rt::Ref<rt::Node>& child) override;
  rt::Ref<rt::Node> removeChildAt(int index) override;
  int numChildren() const override;
  rt::Ref<rt::Node> getChildAt(int index) const override;
  rt::Ref<rt::Node> getChildByName(std::string_view name) const override;
  int getChildIndex(const rt::Ref<rt::Node>& child) const override;
  void setChildIndex(const rt::Ref<rt::Node>& child, int index) override;

  /// The view's size.
  double width() const override { return view_.width; }
  void setWidth(double width) override;
  double height() const override { return view_.height; }
  void setHeight(double height) override;
  double contentWidth() const { return content_.width; }
  double contentHeight() const { return content_.height; }

  void setHorizontalScrollEnabled(bool enabled);
  void setVerticalScrollEnabled(bool enabled);
  void setLayout(rt::Ref<ILayout> layout);
  /// "bgColor", "bgAlpha" and "borderColor".
  const rt::Value& getStyle(std::string_view name) const { return style_.get(name); }
  void setStyle(std::string_view name, rt::Value value);

  double virtualContentGroupX() const;
  double virtualContentGroupY() const;
  int speedX() const;
  int speedY() const;

  /// An update waits until the container is on the stage and has a size.
  bool needUpdate() const { return needUpdate_; }
  void setNeedUpdate(bool need);
  void invalidateDisplayList() { setNeedUpdate(true); }
  void validateNow() { updateDisplayList(); }

 protected:
  void onMade() override;

 private:
  void updateDisplayList();
  void drawBackground();
  void measure();

  rt::Ref<rt::Container> contentGroup_;
  rt::Ref<rt::Shape> maskShape_;
  rt::Size view_, content_;
  bool needUpdate_ = false;
  rt::ValueMap style_{{"bgColor", 0xFFFFFF}, {"bgAlpha", 1}};
  rt::Ref<ScrollControler> scrollControler_;
  rt::Ref<ScrollBar> scrollBar_;
  rt::Ref<ILayout> layout_;
  bool useVirtualScroll_;
};

}  // namespace kesra::touchscroll
