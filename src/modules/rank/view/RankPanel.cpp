/*
 * Creates the ranking window on first use and passes opening and closing on to it.
 */
#include "modules/rank/view/RankPanel.h"

#include "modules/rank/view/RankWin.h"

namespace kesra::rank {

const rt::Ref<RankWin>& RankPanel::rankWin() {
  if (!rankWin_) {
    rankWin_ = rt::make<RankWin>();
    addChild(rankWin_);
  }
  return rankWin_;
}

// A window without its dic counts as not loaded yet.
bool RankPanel::loadWinTF() const { return rankWin_ && rankWin_->dic; }

void RankPanel::showModule(const rt::Value& row) { rankWin()->showModel(row); }

void RankPanel::closeModule(int listID) {
  if (rankWin_) rankWin_->closeModel(listID);
}

}  // namespace kesra::rank
