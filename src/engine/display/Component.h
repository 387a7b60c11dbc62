#pragma once

#include "engine/display/Graph.h"
#include "engine/textures/TextureList.h"

namespace kesra {

/// The base widget: a size of its own, whole-pixel positions, and a redraw on the frame after any change.
///
/// When it is made it is placed, `initComponent` builds its parts, and it joins the parent, if one was given. A kind
/// of widget goes on from there in its own `onMade`.
class Component : public Graph {
 public:
  explicit Component(const rt::Ref<rt::Container>& parent = nullptr, double x = 0, double y = 0);

  /// Puts the stage's origin at the top left corner of the screen, unscaled.
  static void initStage(const rt::Ref<rt::Stage>& stage);

  using Graph::invalidate;
  /// Redraws at once. Overrides call this one, which sends DRAW.
  virtual void draw();
  /// Keeps the list, which `dispose` empties.
  virtual void updateStyle(const TextureList& textures);
  void dispose() override;

  /// Positions are rounded to whole pixels, halves going up.
  void movePos(double x, double y);
  void setX(double x) override;
  void setY(double y) override;

  /// The size that was set, whatever is drawn. Each setter sends Resize and asks for a redraw.
  void setSize(double width, double height) override;
  double width() const override { return size_.width; }
  void setWidth(double width) override;
  double height() const override { return size_.height; }
  void setHeight(double height) override;

  /// A free number for callers.
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  /// A disabled widget is half transparent and takes no input.
  bool enabled() const { return enabled_; }
  virtual void setEnabled(bool enabled);

 protected:
  void onMade() override;
  virtual void initComponent();
  virtual void addChildren() {}
  void onInvalidate() override;

  /// The shadow of the self-drawn widgets; with `knockout` it falls inside the shape.
  static rt::DropShadowFilter getShadow(double distance, bool knockout = false);
  const TextureList& textures() const { return textures_; }
  /// For a widget that finds its size while it draws: no event, no further redraw.
  void storeSize(double width, double height) { size_ = {width, height}; }

 private:
  rt::Weak<rt::Container> firstParent_;
  rt::Point firstPosition_;
  rt::Size size_;
  TextureList textures_;
  int tag_ = -1;
  bool enabled_ = true;
};

}  // namespace kesra
