#pragma once

#include <optional>
#include <string_view>

#include "engine/display/Component.h"
#include "engine/display/StateList.h"

namespace kesra {

class ScaleBitmap;

/// A button whose face is a nine-slice frame: texture 0 normally, texture 1 under the pointer or pressed. All its
/// textures must have one size. It is the handle of a skinned slider.
class Scale9SimpleStateButton : public Component {
 public:
  /// The button has no caption, so the text is not shown.
  explicit Scale9SimpleStateButton(const TextureList& textures = {}, std::string_view text = {},
                                   const rt::Ref<rt::Container>& parent = nullptr, double x = 0, double y = 0);

  /// The face appears once there are both a grid and textures.
  const std::optional<rt::Rect>& scalingGrid() const;
  void setScalingGrid(const std::optional<rt::Rect>& grid);
  void updateStyle(const TextureList& textures) override;

  /// The least size of the face.
  double scaleWidth() const { return leastSize_.width; }
  void setScaleWidth(double width);
  double scaleHeight() const { return leastSize_.height; }
  void setScaleHeight(double height);

  /// The state list serves `setCurrentSelectIndex` only; the pointer does not go through it.
  int currentSelectIndex() const { return currentSelectIndex_; }
  void setCurrentSelectIndex(int state);
  const StateList& stateList() const { return stateList_; }
  void setStateList(StateList states) { stateList_ = std::move(states); }

  /// Size and scale are the face's.
  double width() const override;
  void setWidth(double width) override;
  double height() const override;
  void setHeight(double height) override;
  double scaleX() const override;
  void setScaleX(double scale) override;
  double scaleY() const override;
  void setScaleY(double scale) override;

 protected:
  void onMade() override;
  void initComponent() override;
  virtual void selectTexture(int index);
  virtual void onMouseGoDown();
  virtual void onMouseGoUp();

 private:
  enum Look { kNormal, kLit };

  void onMouseOver();
  void onMouseOut();

  rt::Ref<ScaleBitmap> face_;
  rt::Size leastSize_;
  StateList stateList_;
  int currentSelectIndex_ = kNormal;
  bool down_ = false;
};

}  // namespace kesra
