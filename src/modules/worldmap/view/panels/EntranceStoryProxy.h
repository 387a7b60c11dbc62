#pragma once

#include "data/model/vo/sheetvo/SheetsFwd.h"
#include "modules/worldmap/view/panels/BaseProxy.h"

namespace kesra {
class Graph;
class PageBar;
class TextField;
}  // namespace kesra

namespace kesra::worldmap {

/// The story mode of a map's entrance: the partners who can be won in the chapter, and the way to its stage list.
class EntranceStoryProxy : public BaseProxy {
 public:
  static rt::Ref<EntranceStoryProxy> getInstance();

  void setUI(const LayoutDic& dic) override;
  /// Every showing selects the story stages, and refreshes.
  void setVisible(bool visible) override;

  void updateEntranceStoryPanel() { updatePartnerItem(); }
  void updatePartnerItem();

 private:
  struct Card {
    rt::Ref<Graph> frame, head;
    rt::Ref<TextField> name, price;

    /// Empty, with the layout's look.
    void clear() const;
    void show(const rt::Ref<PartnerShopExtVO>& partner) const;
  };

  void showPage();

  std::vector<Card> cards_;
  rt::Ref<PageBar> pageBar_;
  std::vector<rt::Ref<PartnerShopExtVO>> partners_;
};

}  // namespace kesra::worldmap
