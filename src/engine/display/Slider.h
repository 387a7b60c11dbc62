#pragma once

#include <string_view>

#include "engine/display/Component.h"

namespace kesra {

class Image;
class Scale9SimpleStateButton;

/// A track with a draggable handle that holds a number; a vertical one has its maximum at the top.
/// It sends rt::Change for the player's input only, never for a value set by code.
class Slider : public Component {
 public:
  static constexpr std::string_view HORIZONTAL = "horizontal";
  static constexpr std::string_view VERTICAL = "vertical";

  explicit Slider(std::string_view orientation = HORIZONTAL, const rt::Ref<rt::Container>& parent = nullptr,
                  double x = 0, double y = 0, Listener<rt::Event> onChange = {});

  /// Rounded to the nearest multiple of `tick`.
  double value() const;
  double rawValue() const { return value_; }
  /// Each of these holds the value within the range, whichever of its ends is the larger.
  void setValue(double value);
  double minimum() const { return minimum_; }
  void setMinimum(double minimum);
  double maximum() const { return maximum_; }
  void setMaximum(double maximum);
  void setSliderParams(double minimum, double maximum, double value);
  double tick() const { return tick_; }
  void setTick(double tick) { tick_ = tick; }

  /// Whether a press on the track moves the handle.
  bool backClick() const { return backClick_; }
  void setBackClick(bool backClick);

  void draw() override;
  void dispose() override;

 protected:
  void onMade() override;
  void initComponent() override;
  void addChildren() override;

  virtual void drawHandle();
  /// How long the handle is along the track, and whether the minimum lies at the track's far end.
  virtual double handleLength() const { return thickness(); }
  virtual bool isReversed() const { return !isHorizontal(); }
  /// `pointer` is measured along the track.
  virtual void onTrackPress(double pointer);

  bool isHorizontal() const { return horizontal_; }
  double trackLength() const { return horizontal_ ? width() : height(); }
  double thickness() const { return horizontal_ ? height() : width(); }
  /// A size from a length along the track and one across it.
  rt::Size oriented(double along, double across) const;
  double handleOffset() const;
  void centerThumbIcon();

  const rt::Ref<Sprite> back_, handle_;
  const rt::Ref<Scale9SimpleStateButton> stateButton_;
  const rt::Ref<Image> thumbIcon_;

 private:
  double travel() const;
  void moveHandleTo(double offset);
  void positionHandle();
  double valueAtHandle() const;
  void drawBack();
  void onBackPress();
  void beginDrag();
  void followDrag();
  void endDrag();

  Listener<rt::Event> onChange_;
  double value_ = 0;
  double minimum_ = 0;
  double maximum_ = 100;
  double tick_ = 0.01;
  bool horizontal_;
  bool backClick_ = true;
  bool dragging_ = false;
};

}  // namespace kesra
