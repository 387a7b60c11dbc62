#pragma once

#include <functional>
#include <vector>

#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "ui/list/MouseScrollbar.h"

namespace kesra::guild {

/// A list of the touch builds that shows any number of items through the rows of its layout: a drag scrolls it, and
/// the rows move and are filled again with the items that come into view. It never makes a row.
class TouchRows : public rt::Object {
 public:
  /// Fills a row with an item; the item exists.
  using Filler = std::function<void(int row, int item)>;

  /// `rows` stand one under another in `container`. `visibleRows` is how many of them the clip shows.
  TouchRows(const rt::Ref<rt::Container>& container, std::vector<rt::Ref<rt::Node>> rows, int visibleRows,
            Filler filler);

  /// The items the list holds now; the rows are filled again where the list stands.
  void setCount(int count);
  int count() const { return count_; }
  double rowHeight() const { return pitch_; }
  int scrollValue() const { return scroller_ ? scroller_->value() : 0; }
  void scrollTo(int value);
  /// Whether the last press was a drag, whose release is no click.
  bool dragged() const { return scroller_ && scroller_->bMovingLastClick(); }
  void release();

 protected:
  void onMade() override;

 private:
  void onScroll(const rt::Ref<MouseScrollbar>& scroller);
  void place(int value);

  rt::Weak<rt::Container> container_;
  std::vector<rt::Ref<rt::Node>> rows_;
  int visibleRows_;
  Filler filler_;
  double top_ = 0, pitch_ = 0;
  int count_ = 0;
  rt::Rect clip_;
  rt::Ref<rt::Container> inner_;
  rt::Ref<rt::Shape> mask_;
  rt::Ref<MouseScrollbar> scroller_;
};

}  // namespace kesra::guild
