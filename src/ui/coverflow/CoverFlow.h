#pragma once

#include <optional>
#include <vector>

#include "runtime/display/InputEvents.h"
#include "ui/coverflow/Cover.h"

namespace rt {
class Shape;
}

namespace kesra {

/// A row of covers in perspective: the selected one faces the player, the others stand turned away on both sides. A
/// click or a swipe selects another.
class CoverFlow : public rt::Container {
 public:
  /// Sent when the movement to a selection has ended.
  static constexpr rt::EventType<> SELECT{"select"};

  static constexpr double DEFAULT_CENTER_MARGIN = 60;
  static constexpr double DEFAULT_HORIZONTAL_SPACING = 30;
  static constexpr double DEFAULT_BACK_ROW_DEPTH = 150;
  static constexpr double DEFAULT_BACK_ROW_ANGLE = 45;
  static constexpr double DEFAULT_VERTICAL_OFFSET = 0;

  CoverFlow(double width, double height);

  /// Appends one cover for each entry.
  void setData(const std::vector<CoverData>& entries);

  int selectedIndex() const { return selectedIndex_; }
  /// An index beyond the covers selects the last; without covers it is only stored.
  void setSelectedIndex(int index);
  /// Empty when there is none.
  rt::Ref<Cover> getSelectCover() const;

  double width() const override { return size_.width; }
  void setWidth(double width) override { resize({width, size_.height}); }
  double height() const override { return size_.height; }
  void setHeight(double height) override { resize({size_.width, height}); }

  /// Also the colour to which far covers fade.
  std::uint32_t backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(std::uint32_t color);
  double backgroundAlpha() const { return backgroundAlpha_; }
  void setBackgroundAlpha(double alpha);

  // In each of these NaN stands for the default.
  /// The extra gap on either side of the selected cover.
  double centerMargin() const { return centerMargin_; }
  void setCenterMargin(double margin);
  double horizontalSpacing() const { return horizontalSpacing_; }
  void setHorizontalSpacing(double spacing);
  double backRowDepth() const { return backRowDepth_; }
  void setBackRowDepth(double depth);
  double backRowAngle() const { return backRowAngle_; }
  void setBackRowAngle(double degrees);
  double verticalOffset() const { return verticalOffset_; }
  void setVerticalOffset(double offset);

 protected:
  void onMade() override;

 private:
  struct Swipe {
    double x = 0;
    double time = 0;
  };

  int count() const { return static_cast<int>(covers_.size()); }
  void resize(rt::Size size);
  void drawBackground();
  void placeEye();
  void requestLayout();
  Cover::Pose poseOf(int index) const;
  void layout();
  void determineLayout();
  void animate();
  void depthSort();
  void onPress(const rt::PointerEvent& event);
  void onRelease(const rt::PointerEvent& event);
  void endSwipe();

  rt::Ref<rt::Container> coversContainer_;
  rt::Ref<rt::Shape> background_;
  rt::Size size_;
  std::uint32_t backgroundColor_ = 0;
  double backgroundAlpha_ = 1;
  std::vector<rt::Ref<Cover>> covers_;
  int selectedIndex_ = 0;
  double centerMargin_ = DEFAULT_CENTER_MARGIN;
  double horizontalSpacing_ = DEFAULT_HORIZONTAL_SPACING;
  double backRowDepth_ = DEFAULT_BACK_ROW_DEPTH;
  double backRowAngle_ = DEFAULT_BACK_ROW_ANGLE;
  double verticalOffset_ = DEFAULT_VERTICAL_OFFSET;
  double startTime_ = 0;
  /// Covers that are added during a movement take no part in it.
  int animatedCount_ = 0;
  std::optional<Swipe> swipe_;
};

}  // namespace kesra
