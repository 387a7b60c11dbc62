#pragma once

#include <optional>
#include <vector>

#include "runtime/core/Event.h"
#include "runtime/core/Geometry.h"

namespace rt {
class Node;
}

namespace kesra {
class LayoutDic;
}

namespace kesra::worldmap {

/// A panel of the world map: the controller of a group of the window's widgets. There is one of each kind.
class BaseProxy : public rt::EventTarget {
 public:
  /// Called once, when the window's layout is built.
  virtual void setUI(const LayoutDic& dic) = 0;

  /// False until the panel is first shown, whatever the layout says.
  bool visible() const { return visible_; }
  /// Shows or hides the group. An override also refreshes the panel.
  virtual void setVisible(bool visible);
  /// Where the group shows on the screen; none while it is hidden.
  std::optional<rt::Rect> shownArea() const;

  /// Releases the group.
  void dispose();

 protected:
  std::vector<rt::Ref<rt::Node>> group_;

 private:
  bool visible_ = false;
};

}  // namespace kesra::worldmap
