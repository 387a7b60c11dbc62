#pragma once

#include "engine/display/Graph.h"

namespace rt {
class TextBox;
}

namespace kesra {

class Button;

/// Makes a page switcher of a layout's page text and two arrows. It is not shown itself, so its window holds it.
class PageBar : public Graph {
 public:
  static constexpr rt::EventType<> PAGE_CHANGE{"PAGE_CHANGE"};

  /// Takes the children "textPage", "leftarrow" and "rightarrow", and shows the page.
  void initComponents(const rt::Ref<rt::Container>& container);
  /// Takes the children "uparrow" and "downarrow".
  void initUpAndDownComponents(const rt::Ref<rt::Container>& container);

  /// Counts the pages and shows the first, or with `isContinue` the present one.
  void setPageBarInfo(int totalNum, int pageSize = 6, bool isContinue = false);
  /// Called after PAGE_CHANGE, each time a page is shown.
  void setCallBack(rt::Callback<> callback) { callback_ = std::move(callback); }

  // Setting these shows nothing.
  /// From 1.
  int currentPage() const { return currentPage_; }
  void setCurrentPage(int page) { currentPage_ = page; }
  int pageSize() const { return pageSize_; }
  void setPageSize(int size) { pageSize_ = size; }
  /// 0 without items.
  int totalPage() const { return totalPage_; }
  void setTotalPage(int pages) { totalPage_ = pages; }
  /// Whether an arrow that cannot move is disabled.
  bool isNeedDisableBtn() const { return isNeedDisableBtn_; }
  void setIsNeedDisableBtn(bool disable) { isNeedDisableBtn_ = disable; }

  void dispose() override;

 private:
  void takeArrows(const rt::Ref<rt::Container>& container, std::string_view previous, std::string_view next);
  void onPrevious();
  void onNext();
  void showPage();

  rt::Ref<rt::TextBox> txtPage_;
  rt::Ref<Button> preBtn_, nexBtn_;
  int currentPage_ = 1;
  rt::Callback<> callback_;
  int pageSize_ = 6;
  int totalPage_ = 1;
  bool isNeedDisableBtn_ = false;
};

}  // namespace kesra
