#pragma once

#include <vector>

#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

namespace rt {
class Container;
class Event;
class Node;
}  // namespace rt

namespace kesra {
class Graph;
}

namespace kesra::explore {

/// What a drop area's callback gets: its data (none when it was registered without), the dragged object and the
/// area.
struct DropVO {
  rt::Value data;
  rt::Ref<rt::Node> content;
  rt::Ref<rt::Container> comp;
};

/// Drag and drop onto registered areas. A drag starts when `setDragArea` is given an object and ends at the next
/// release of the pointer, wherever it is; the areas that hold the node under the pointer then hear of it.
class DragHelper : public rt::Object {
 public:
  using DropCallback = rt::Callback<void(const DropVO&)>;

  struct Registration {
    rt::Weak<rt::Container> area;
    DropCallback callback;
    rt::Value data;
  };

  static rt::Ref<DragHelper> getInstance();
  DragHelper();

  /// Replaces an earlier registration of the same area.
  bool registerArea(const rt::Ref<rt::Container>& area, DropCallback callback, rt::Value data = {});
  bool unRegisterArea(const rt::Ref<rt::Container>& area);
  /// The first registration whose area is the object or holds it.
  const Registration* judgeRegistArea(const rt::Ref<rt::Node>& object) const;

  const rt::Ref<rt::Node>& dragArea() const { return dragArea_; }
  /// An object starts a drag, none ends it.
  void setDragArea(const rt::Ref<rt::Node>& object);

 private:
  void onRelease();
  void endDrag();

  std::vector<Registration> areas_;
  rt::Ref<Graph> holder_;
  rt::Ref<rt::Node> dragArea_;
  bool listening_ = false;
};

}  // namespace kesra::explore
