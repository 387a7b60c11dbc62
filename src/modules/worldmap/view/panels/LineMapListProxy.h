#pragma once

#include "data/model/vo/sheetvo/SheetsFwd.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Geometry.h"

namespace rt {
class Node;
}

namespace kesra::worldmap {

/// An island of the sea chart: a map's row and its button.
class LineMapListProxy : public rt::Object {
 public:
  using Clicked = rt::Callback<void(const LineMapListProxy&)>;

  /// Puts the button where the row says.
  LineMapListProxy(rt::Ref<WorldMapVO> row, rt::Ref<rt::Node> button, Clicked clicked);

  const rt::Ref<WorldMapVO>& data() const { return row_; }
  void show();
  void hide();
  /// In the chart's coordinates.
  rt::Rect getRect() const;
  rt::Point getPoint() const;

 protected:
  void onMade() override;

 private:
  rt::Ref<WorldMapVO> row_;
  /// Empty when the layout has none for the map. The island is then a mere point on the route.
  rt::Ref<rt::Node> button_;
  Clicked clicked_;
};

}  // namespace kesra::worldmap
