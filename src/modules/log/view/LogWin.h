#pragma once

#include "runtime/display/InputEvents.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class CoverFlow;
class ListPanel;
class ListPanelItem;
class TextField;
}  // namespace kesra

namespace kesra::log {

/// The guide: categories of needs on covers in perspective, and each category's routes, open or closed by a condition
/// of the character. An open route starts the automatic routing and closes the book.
class LogWin : public BaseWin {
 public:
  LogWin() : BaseWin("LogWin") {}

  /// `category` counts from 1; -1 keeps the selection.
  void show(int category = -1);
  void hide();

 private:
  void build();
  void onCoverSelected();
  void showCategory(const rt::Value& demand);
  void fillCell(const rt::Ref<ListPanelItem>& cell);
  void emptyCell(const rt::Ref<Graph>& cell, const rt::Ref<Graph>& icon, const rt::Ref<TextField>& words);
  void onRoute(rt::PointerEvent& event);
  void onClose();
  void onPage(rt::PointerEvent& event);
  void stack();
  void gone();

  bool building_ = false;
  int startIndex_ = -1;
  rt::Ref<CoverFlow> strip_;
  rt::Ref<ListPanel> list_;
  rt::Ref<Button> close_, leftPage_, rightPage_;
  rt::Ref<TextField> textip_;
  std::vector<rt::Value> demands_;
};

}  // namespace kesra::log
