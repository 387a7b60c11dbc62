#pragma once

#include <functional>

#include "engine/display/Graph.h"
#include "modules/guild/view/UnionWin.h"

namespace kesra::guild {

/// Holds the guild window, made on first use, and passes the mediators' calls on to it once it is built.
class UnionPanel : public Graph {
 public:
  const rt::Ref<UnionWin>& unionWin();
  /// Set to none before a reset.
  void setUnionWin(rt::Ref<UnionWin> window) { unionWin_ = std::move(window); }
  bool isInit() const { return unionWin_ && unionWin_->isInit(); }
  bool isInfoVisible() const { return isInit() && unionWin_->isInfoVisible(); }
  bool isConditionVisible() const { return isInit() && unionWin_->isConditionVisible(); }

  /// What an "island_rank" event of the window runs.
  void presetFuncIsland(std::function<void()> step) { island_ = std::move(step); }
  void setCallShakeFn(const std::function<void()>& step) { unionWin()->setCallShackeFn(step); }
  void sendUnionBox(std::function<void(const std::string&, const rt::Value&)> opener) {
    unionWin()->setSendUnionBox(std::move(opener));
  }
  void presetIOSclean(std::function<void()> hook) { unionWin()->presetIOSclean(std::move(hook)); }

  void initCreatUnionMoneyText(const std::string& text);
  void colseAllWin();
  void openWarehouseWin();
  void initWarehouseList(int page, int pages, const MemberRows& members);
  void initUnionGoodsInfo(int page, int pages, const rt::Ref<BattleResultStoreHouseUnionVO>& goods);
  void flipUnionGoodsInfo(int page, int pages, const rt::Ref<BattleResultStoreHouseUnionVO>& goods);
  void sendUnionBoxBack(int count);
  void clearUnionBox();
  void cancelAssignStoreBox();
  void onWarehouseCancel();
  void openNightNerlakWin(const rt::Value& state, const rt::Value& bossTable, const rt::Value& rewardTable);
  void openIslandWar(const rt::Ref<Msg20272>& island);

  // For the guild battle's mediator.
  void applyEncounterWarEnd();
  void showUnionBattleApplyBth();
  void hideUnionBattleApplyBth();
  void overBattleWin();
  void updataBattlePlayerResult(const std::vector<MSG_RANKING_ROLE>& rows);
  void updataBattleUnionResult(const std::vector<MSG_INFO_UNION>& rows);

 private:
  void onIslandRank(UnionEvent&) {
    if (island_) island_();
  }

  rt::Ref<UnionWin> unionWin_;
  std::function<void()> island_;
};

}  // namespace kesra::guild
