#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "mdata/BasicVO.h"
#include "runtime/core/Geometry.h"

namespace rt {
class Picture;
}

namespace kesra::ship {

/// The pictures of ship looks that the window wants, each named once.
struct ShipRequestLoadImageVo : BasicVO {
  std::vector<std::string> requestData;

  void addRequestData(std::string_view name) { requestData.emplace_back(name); }
  bool checkHasSource(std::string_view name) const { return std::ranges::find(requestData, name) != requestData.end(); }
};

/// What the window is to draw: one picture as the ship, or several into the look selector.
struct ShipShowVo : BasicVO {
  bool showShip = false, showExp = false, showSelect = false;
  /// Each named after its file; an empty picture for a file that held none.
  std::vector<rt::Ref<rt::Picture>> bitmap;

  void addbitmap(const rt::Ref<rt::Picture>& picture) { bitmap.push_back(picture); }
};

/// Where one star clip of a full row goes: rides in the data of its animation request.
struct CoorVO : rt::Object {
  rt::Point point;
  int index = 0;
};

}  // namespace kesra::ship
