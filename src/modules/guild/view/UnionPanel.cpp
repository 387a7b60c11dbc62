/*
 * Stands between the mediators and a guild window that may be absent or still without its layout.
 * unionWin makes the window on demand, while the forwarding methods test isInit first and drop the
 * call if it fails. A dropped call is not stored or repeated, so the caller must send its data
 * again once the window is built.
 */
#include "modules/guild/view/UnionPanel.h"

namespace kesra::guild {

// Returns a reference to the panel's own field, so setUnionWin changes what an earlier caller
// sees; copy the Ref to keep a window.
const rt::Ref<UnionWin>& UnionPanel::unionWin() {
  if (!unionWin_) {
    unionWin_ = rt::make<UnionWin>();
    addChild(unionWin_);
    // The listener belongs to this one window, so it is attached here, where each new window
    // passes through.
    unionWin_->on(UnionEvent::ISLAND_RANK, {this, &UnionPanel::onIslandRank});
  }
  return unionWin_;
}

// Replies may come for a window that is not built yet, or no more: they draw nothing then.
#define GUILD_FORWARD(call) \
  if (isInit()) unionWin_->call

void UnionPanel::initCreatUnionMoneyText(const std::string& text) { GUILD_FORWARD(initCreatUnionMoneyText(text)); }
void UnionPanel::colseAllWin() { GUILD_FORWARD(closeView()); }
void UnionPanel::openWarehouseWin() { GUILD_FORWARD(openWarehouseWin()); }
// The rows go by reference through to the window, without a copy made here.
void UnionPanel::initWarehouseList(int page, int pages, const MemberRows& members) {
  GUILD_FORWARD(initWarehouseList(page, pages, members));
}
void UnionPanel::initUnionGoodsInfo(int page, int pages, const rt::Ref<BattleResultStoreHouseUnionVO>& goods) {
  GUILD_FORWARD(initUnionGoodsInfo(page, pages, goods));
}
void UnionPanel::flipUnionGoodsInfo(int page, int pages, const rt::Ref<BattleResultStoreHouseUnionVO>& goods) {
  GUILD_FORWARD(flipUnionGoodsInfo(page, pages, goods));
}
void UnionPanel::sendUnionBoxBack(int count) { GUILD_FORWARD(sendUnionBoxBack(count)); }
void UnionPanel::clearUnionBox() { GUILD_FORWARD(clearUnionBox()); }
void UnionPanel::cancelAssignStoreBox() { GUILD_FORWARD(cancelAssignStoreBox()); }
void UnionPanel::onWarehouseCancel() { GUILD_FORWARD(onWarehouseCancel()); }
void UnionPanel::openNightNerlakWin(const rt::Value& state, const rt::Value& bossTable, const rt::Value& rewardTable) {
  GUILD_FORWARD(openNightNerlakWin(state, bossTable, rewardTable));
}
void UnionPanel::openIslandWar(const rt::Ref<Msg20272>& island) { GUILD_FORWARD(openIslandWar(island)); }
void UnionPanel::applyEncounterWarEnd() { GUILD_FORWARD(applyEncounterWarEnd()); }
void UnionPanel::showUnionBattleApplyBth() { GUILD_FORWARD(showUnionBattleApplyBth()); }
void UnionPanel::hideUnionBattleApplyBth() { GUILD_FORWARD(hideUnionBattleApplyBth()); }
void UnionPanel::overBattleWin() { GUILD_FORWARD(overBattleWin()); }

// The old rows are cleared first, so an empty result leaves an empty list. The check is written
// out because both calls depend on it.
void UnionPanel::updataBattlePlayerResult(const std::vector<MSG_RANKING_ROLE>& rows) {
  if (!isInit()) return;
  unionWin_->clearBattlePlayerList();
  unionWin_->updataBattlePlayerResult(rows);
}

// Follows the same order for the guild ranking: clear, then fill.
void UnionPanel::updataBattleUnionResult(const std::vector<MSG_INFO_UNION>& rows) {
  if (!isInit()) return;
  unionWin_->clearBattleUnionList();
  unionWin_->updataBattleUnionResult(rows);
}

#undef GUILD_FORWARD

}  // namespace kesra::guild
