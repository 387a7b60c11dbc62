#pragma once

#include <string>
#include <string_view>

#include "engine/display/Component.h"
#include "runtime/core/Timer.h"

namespace rt {
class Shape;
}

namespace kesra {

class PushButton;
class ScaleBitmap;
class ScrollSlider;

/// Two arrow buttons with a slider between them, drawn plainly or skinned. Its first range is 1 to 1.
///
/// It sends rt::Change for the player's input only: an owner that sets the value refreshes its view itself. Layout and
/// hiding are worked out when the bar draws: at once when its size or skin changes, so that a window built and
/// centred in one frame measures the bar as it is drawn, and on the frame after a change of `autoHide` or `pageSize`.
class ScrollBar : public Component {
 public:
  /// The values of `type`.
  static constexpr std::string_view kWeb = "web";
  static constexpr std::string_view kMobile = "mobile";

  /// `orientation` is Slider::HORIZONTAL or Slider::VERTICAL.
  explicit ScrollBar(std::string_view orientation, const rt::Ref<rt::Container>& parent = nullptr, double x = 0,
                     double y = 0, Listener<rt::Event> onChange = {});

  // The range

  /// Rounded to hundredths.
  double value() const;
  void setValue(double value);
  double minimum() const;
  void setMinimum(double minimum);
  double maximum() const;
  void setMaximum(double maximum);
  void setSliderParams(double minimum, double maximum, double value);
  /// The visible share of the content.
  void setThumbPercent(double share);
  /// The step of an arrow, and that of a press on the track.
  int lineSize() const { return lineSize_; }
  void setLineSize(int lineSize) { lineSize_ = lineSize; }
  int pageSize() const;
  void setPageSize(int pageSize);

  // Looks

  /// Whether the bar hides while the whole content fits.
  bool autoHide() const { return autoHide_; }
  void setAutoHide(bool autoHide);
  /// kMobile hides the arrows; kWeb shows them, and hides the slider while the whole content fits.
  const std::string& type() const { return type_; }
  void setType(std::string_view type);
  void updateUpStyle(const TextureList& textures);
  void updateDownStyle(const TextureList& textures);
  /// The handle's normal and lit textures, which make the bar a skinned one; an empty list makes it plain.
  void updateSlideStyle(const TextureList& textures);
  void setThumbIcon(const rt::Ref<Texture>& texture);
  void toggleShowSlider(bool shown);
  /// The track, and the big background behind the whole bar, show unless `index` is 0.
  void toggleSliderBg(int index);
  void toggleBigBig(int index) { bigBackground_->setVisible(index != 0); }
  void updateBigBgTexture(const rt::Ref<Texture>& texture, const rt::Rect& grid);
  /// Whether the big background's fill is transparent, as it is at first.
  void clearBigBgColor(bool clear);

  void draw() override;
  void dispose() override;

 protected:
  void onMade() override;
  void initComponent() override;
  void addChildren() override;

 private:
  struct Arrow {
    rt::Ref<PushButton> button;
    rt::Ref<rt::Shape> triangle;
  };

  void addArrow(const Arrow& arrow, int direction);
  void drawTriangles();
  void layOutPlain();
  void layOutSkinned();
  void hideSliderIfIdle();
  rt::Size bigBackgroundSize() const;
  void onArrowResize();

  void holdArrow(int direction);
  void releaseArrow();
  void step();

  rt::Ref<Sprite> bigBackground_;
  rt::Ref<ScaleBitmap> bigBackgroundImage_;
  rt::Ref<ScrollSlider> slider_;
  Arrow up_, down_;
  Listener<rt::Event> onChange_;
  rt::TimerId repeatDelay_;
  rt::Ref<rt::Timer> repeatTimer_;
  std::string type_;
  int lineSize_ = 1;
  int heldDirection_ = 0;
  bool horizontal_;
  bool autoHide_ = false;
  bool clearBackground_ = true;
  bool isInStyle_ = false;
};

}  // namespace kesra
