#pragma once

#include "ui/custom/BaseWin.h"

namespace kesra {
class ListPanel;
class ListPanelItem;
}  // namespace kesra

namespace kesra::explore {

/// Every combination of partners that earns a group buff, by head count. Its close button leads back to the team
/// window.
class ExploreBuffWin : public BasePopWin {
 public:
  void init() override;
  void show();
  void hide();

 private:
  void onClose();
  void onCell(const rt::Ref<ListPanelItem>& cell);

  rt::Ref<ListPanel> list_;
  rt::Rect rect_;
};

/// The text of one condition, "template,quality": the partner's name in its quality's colour and a space; empty for an
/// empty condition.
std::string conditionText(std::string_view condition);

}  // namespace kesra::explore
