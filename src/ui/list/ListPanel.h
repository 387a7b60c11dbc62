#pragma once

#include <vector>

#include "ui/list/ListPanelItem.h"
#include "ui/list/ScrollView.h"

namespace kesra {

class PagePoint;
class StateImage;

struct ListPanelOptions {
  /// At a cell's first show with its present data: fill `ui` from `getData`.
  ListPanelItem::Call onItemInitCall{};
  /// When a cell gets its data, before any layout: set its size.
  ListPanelItem::Call onItemCreateCall{};
  int type = ScrollView::kVertical;
  /// The view, and the gaps across and down, which may be negative. All are cut to whole pixels.
  double w = 100, h = 100;
  double xgap = 5, ygap = 5;
  /// With exactly one of these set, the cells per row or per column; otherwise cells flow within the view.
  int xNum = 0, yNum = 0;
  /// Snaps to whole cells after every release.
  bool fullItem = true;
  /// When a cell comes into view, and when it leaves it.
  ListPanelItem::Call onItemShowCall{};
  ListPanelItem::Call onItemHideCall{};
};

/// A scrolling list or grid of copies of one template. Only the cells in view are attached, and cells are reused.
///
///   list_ = rt::make<ListPanel>(row, ListPanelOptions{.onItemInitCall = {this, &RankWin::fillRow}, .w = 400, .h =
///   300}); addChild(list_); list_->setData(ranks);
class ListPanel : public ScrollView {
 public:
  using Cells = std::vector<rt::Ref<ListPanelItem>>;

  /// Sent for each offset applied, and after each pass over the cells in view.
  static constexpr rt::EventType<> MOVE{"move"};
  static constexpr rt::EventType<> SHOW{"show"};

  explicit ListPanel(rt::Ref<rt::Node> ui, ListPanelOptions options = {});

  /// Puts a list, with its bar hidden, in the place of a grid of placeholders. They give the template, the view and
  /// the gaps; `options` gives the callbacks, `type` and `fullItem`.
  static rt::Ref<ListPanel> bind(const std::vector<rt::Ref<rt::Node>>& itemArr, ListPanelOptions options);
  template <class Widget>
  static rt::Ref<ListPanel> bind(const std::vector<rt::Ref<Widget>>& itemArr, ListPanelOptions options) {
    return bind(std::vector<rt::Ref<rt::Node>>(itemArr.begin(), itemArr.end()), std::move(options));
  }

  // Content

  /// Replaces all cells by one for each element of the list, and starts at the top.
  void setData(rt::Value list) override;
  template <class Item>
  void setData(const std::vector<Item>& items) {
    setData(rt::Value(rt::ValueList(items.begin(), items.end())));
  }
  /// These three change no layout: call `draw` when you are done. A `num` of -1 is all from `si` on.
  void addData(rt::Value item, bool isTop = false);
  void removeItemByIndex(int si = 0, int num = -1);
  void removeItemByItem(rt::Ref<ListPanelItem> cell);
  void draw();

  int length() const { return static_cast<int>(itemLib_.size()); }
  /// The template that every cell copies.
  const rt::Ref<rt::Node>& ui() const { return ui_; }
  Cells& getAllItem() { return itemLib_; }
  Cells getCurrentShowItem() const;
  /// The middle of the view along the scroll axis, and the cell in view that is nearest to it, if any.
  int centerValue() const;
  rt::Ref<ListPanelItem> getCenterItem() const;

  // Scrolling; see also ScrollView

  void topPage();
  void endPage();
  void moveToPercentage(double go, double all);
  /// In views, from 1.
  int currentPage() const;
  int allPage() const;
  void setUpdateScrollValue(double offset) override;

  /// Shows one dot for each step of a cell, in the place of the template, which needs a parent.
  void showPagePoint(const rt::Ref<StateImage>& dot);
  bool isShowPagePoint() const { return isShowPagePoint_; }
  void setIsShowPagePoint(bool show);

  /// The view's size.
  double width() const override { return viewSize().width; }
  double height() const override { return viewSize().height; }
  /// On a large screen the value is doubled.
  void setY(double y) override;

  void dispose() override;

 protected:
  void glideToBar() override;
  double pageStep() const override;
  bool acceptsPressOn(const rt::Ref<rt::Node>& target) const override;
  void setDragging(bool dragging) override;
  void onReleased() override;

 private:
  double gap() const;
  bool isInView(const ListPanelItem& cell, double position) const;
  void showCells();
  void snap();
  void countPagePoints();
  void lightPagePoint();

  rt::Ref<rt::Node> ui_;
  ListPanelOptions options_;
  rt::Ref<rt::Object> pool_;
  Cells itemLib_;
  rt::Ref<PagePoint> pagePoint_;
  bool isShowPagePoint_ = false;
};

}  // namespace kesra
