#pragma once

#include <vector>

#include "data/model/partner/CompanionData.h"
#include "modules/explore/model/ExploreData.h"
#include "ui/custom/BaseWin.h"

namespace rt {
class PointerEvent;
}

namespace kesra {
class ListPanel;
class ListPanelItem;
}  // namespace kesra

namespace kesra::explore {

struct DropVO;

/// Where the hunt teams are filled: the partners on the left, the five team cells on the right. A portrait is picked up
/// with a click and put down on a slot with the next; each change is saved at once.
class ExploreTeamWin : public BasePopWin {
 public:
  static constexpr int teamCount = 5;
  static constexpr int pageMaxRole = 8;

  void init() override;
  void show();
  void hide();
  void updataTeam();
  void updataVip();

  /// For tests: the partners listed, and the page.
  const PartnerList& partners() const { return partners_; }
  int currentPage() const { return currentPage_; }
  int pageCount() const { return pageCount_; }

  /// The number that the touch builds show for a VIP level; 0 outside the table.
  static int touchVipNumber(int vipLevel);

 private:
  void onClick(rt::PointerEvent& event);
  void getRoleListWithOutSelf();
  void drawPage();
  void fillPartnerCell(const rt::Ref<rt::Container>& cell, const rt::Ref<ExItemBaseVO>& partner);
  void onTouchPartner(const rt::Ref<ListPanelItem>& cell);
  void onTeamCell(const rt::Ref<ListPanelItem>& cell);
  void drawCell(const rt::Ref<ListPanelItem>& cell);
  void drawSlots(const std::vector<rt::Ref<rt::Container>>& boxes, const ExploreTeamInfo& team);
  void drawBuffs(const std::vector<rt::Ref<rt::Container>>& boxes, const ExploreTeamInfo& team);
  void pickUp(const rt::Ref<rt::Node>& portrait);
  void onDrop(const DropVO& drop);
  void putPartner(const rt::Ref<rt::Container>& box, ExploreTeamInfo& team, int slotID,
                  const rt::Ref<ExItemBaseVO>& partner);
  void emptySlot(const rt::Ref<rt::Container>& box, ExploreTeamInfo& team, int slotID);
  void onBuySlot(int answer, const rt::Value& slot);
  rt::Ref<ExItemBaseVO> partnerOf(int recordID) const;

  rt::Ref<rt::Container> headbox_, rightInfo_;
  rt::Ref<ListPanel> teamList_, partnerList_;
  std::vector<rt::Ref<ExploreTeamInfo>> teams_;
  PartnerList partners_;
  int currentPage_ = 1, pageCount_ = 0;
  rt::Rect rect_;
};

/// A partner's name in its quality's colour.
std::string partnerName(const ExItemBaseVO& partner);

}  // namespace kesra::explore
