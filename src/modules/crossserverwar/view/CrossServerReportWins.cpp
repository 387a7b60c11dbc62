/*
 * Fills two report windows, the player's own heats and one bracket match, through the same row
 * drawing. Replies are turned into numbered rows, the list hands each row to fillGameRow, and the
 * row's button starts the replay with the type and release name of its own window. The heats
 * window listens for its games itself, while both windows take further replies through
 * updateMessage. Those may arrive before the layout exists, so they check built() before touching
 * widgets.
 */
#include "modules/crossserverwar/view/CrossServerReportWins.h"

#include <fmt/format.h>

#include "data/model/MainType.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "mdata/Core.h"
#include "modules/crossserverwar/model/BracketState.h"
#include "modules/crossserverwar/model/CrossServerProxy.h"
#include "modules/crossserverwar/model/CrossServerStages.h"
#include "modules/crossserverwar/model/CrossServerText.h"
#include "modules/crossserverwar/view/CrossServerReplay.h"
#include "modules/fight/model/FightNote.h"
#include "res/icon/IconHelper.h"
#include "runtime/display/InputEvents.h"
#include "ui/list/ListPanel.h"
#include "ui/win/WinInstance.h"

namespace kesra::crossserverwar {
namespace {

/// The games of a list, each with its number.
rt::ValueList numbered(const std::vector<rt::Ref<ServerBattleResult>>& games) {
  // The position is stored with the game because a cell sees only its own row: the first game
  // carries number 1, the third number 3.
  rt::ValueList rows;
  for (std::size_t n = 0; n < games.size(); ++n) {
    rows.push_back(rt::ValueMap{{"game", rt::Value(games[n])}, {"number", static_cast<int>(n + 1)}});
  }
  return rows;
}

}  // namespace

void fillGameRow(const rt::Ref<ListPanelItem>& cell, std::string_view reportType, std::string_view release) {
  const rt::Value& row = cell->getData();
  const auto game = row["game"].as<ServerBattleResult>();
  if (!game) return;
  cell->part<TextField>("BattleCount")->setText(fmt::format("第 {} 局", rt::toInt(row["number"])));
  cell->part<TextField>("PlayName")->setHtmlText(nameInQuality(game->quality, game->roleName));
  cell->part<TextField>("ServerName")->setText(game->platName());
  // State "0" is the won picture; every other result shows state "1".
  cell->part<StateImage>("winImage")->selectState(game->fightResult == ServerBattleResult::kWon ? "0" : "1");
  const auto replay = cell->part("replskill");
  setDataOf(replay, rt::Value(game));
  // A cell is filled again whenever the list gets new data. Dropping the handlers it registered
  // earlier keeps one click from starting several replays.
  replay->offAll(cell.get());
  // The handler outlives this call, so it owns copies of both names instead of holding the views.
  // It reads the game from the button's data at the click, which is the one stored by the latest
  // fill.
  replay->on(rt::Click,
             {cell, [reportType = std::string(reportType), release = std::string(release)](rt::PointerEvent& event) {
                const auto played = dataOf(event.currentTarget().as<rt::Node>()).as<ServerBattleResult>();
                if (played) startReplay(reportType, played->fightID, release);
              }});
}

void CrossServerWarMyMassElectionWin::build() {
  // The layout must hold at least one row, since at(0) throws on an empty vector. The list goes
  // under the rows' own parent, so it takes their place in the window.
  const auto rows = win()->widgets("haixuanzhanbao.NeiRong");
  const auto home = rows.at(0)->parent();
  list_ = ListPanel::bind(rows, {.onItemInitCall = {this, [](const rt::Ref<ListPanelItem>& cell) {
                                                      fillGameRow(cell, MainType::CROSS_SERVER_WAR_MY_MASS_ELECTION,
                                                                  fight::FightNote::CROSS_SERVER_WAR_END);
                                                    }}});
  home->addChild(list_);
  win()->widget("close")->on(rt::Click, {this, [this](rt::PointerEvent&) { setVisible(false); }});
  Core::msg().addListener(M20321::kId, {this, &CrossServerWarMyMassElectionWin::onHeats});
}

void CrossServerWarMyMassElectionWin::openComplete() {
  Core::msg().send(M10318::create());
  Core::msg().send(M10321::create());
}

void CrossServerWarMyMassElectionWin::onHeats(const rt::Ref<MessageVO>& received) {
  const M20321 reply = wire::reply<M20321>(received);
  win()->widget<TextField>("haixuanzhanbao.wenben")->setText(std::to_string(reply.pnum));
  list_->setData(rt::Value(numbered(reply.list)));
}

// The first title is for a signed-up player during the heats, the second for a player who did not
// sign up. A signed-up player in another stage sees neither.
void CrossServerWarMyMassElectionWin::updateMessage(const M20318& reply) {
  if (!built()) return;
  // A state reply during the heats also refreshes the games of an open window; a hidden one asks
  // again in openComplete.
  if (reply.stateID == Stage::kHeats && shown()) Core::msg().send(M10321::create());
  const auto first = win()->widget("haixuanzhanbao.Top.title1"), second = win()->widget("haixuanzhanbao.Top.title2");
  if (reply.isSignUp) {
    second->setVisible(false);
    first->setVisible(reply.stateID == Stage::kHeats);
  } else {
    second->setVisible(true);
    first->setVisible(false);
  }
}

void ZhanBaoTopPanel::init(std::string_view key, const rt::Ref<LayoutDic>& parentDic) {
  ChildPanel::init(key, parentDic);
}

// A game counts when its pid, sid and role id all equal the player's, so a match on the role id
// alone is not enough. If two of three games carry the player's ids, the result is 2. The player's
// BC must be set.
int ZhanBaoTopPanel::winsOf(const ServerBattleBasePlayer& player,
                            const std::vector<rt::Ref<ServerBattleResult>>& games) {
  int wins = 0;
  for (const auto& game : games) {
    if (game->pid == player.pid && game->sid == player.sid && game->roleID == player.BC->roleId) ++wins;
  }
  return wins;
}

// Both players and their BC must be present, as they are read without a check. The win count
// doubles as the name of the picture state, so two wins select state "2".
void ZhanBaoTopPanel::updatePlayerInfo(const ThirtyTowBattleResult& match,
                                       const std::vector<rt::Ref<ServerBattleBasePlayer>>&) {
  showPartnerHead(widget("leftHeadblank"), match.player_1->BC->imageID, match.player_1->BC->monsterId);
  showPartnerHead(widget("rightHeadblank"), match.player_2->BC->imageID, match.player_2->BC->monsterId);
  widget<TextField>("PlayName")->setHtmlText(nameInQuality(match.player_1->BC->quality, match.player_1->BC->roleName));
  widget<TextField>("PlayName2")->setHtmlText(nameInQuality(match.player_2->BC->quality, match.player_2->BC->roleName));
  widget<StateImage>("left.clrNumber")->selectState(std::to_string(winsOf(*match.player_1, match.fightList)));
  widget<StateImage>("right.clrNumber")->selectState(std::to_string(winsOf(*match.player_2, match.fightList)));
}

// The point is stored before the window is shown, because openComplete builds its request from it.
// A body of another type leaves the kept point, and the window asks for that match again.
void CrossServerWarZhanBaoWin::showWith(const rt::Value& body) {
  if (const auto point = body.as<PointRecord>()) info = point;
  setVisible(true);
}

void CrossServerWarZhanBaoWin::build() {
  const auto rows = win()->widgets("battlezhanbao.NeiRong");
  const auto home = rows.at(0)->parent();
  // These rows pass another release name than the heats rows do, so the end of a playback tells
  // which report it was started from.
  list_ = ListPanel::bind(rows, {.onItemInitCall = {this, [](const rt::Ref<ListPanelItem>& cell) {
                                                      fillGameRow(cell, MainType::CROSS_SERVER_WAR_ZHAN_BAO,
                                                                  fight::FightNote::CROSS_SERVER_REPORT_END);
                                                    }}});
  home->addChild(list_);
  top_ = rt::make<ZhanBaoTopPanel>();
  top_->init("battlezhanbao.Top", win()->dic);
  for (const char* key : {"close", "battlezhanbao.close"}) {
    win()->widget(key)->on(rt::Click, {this, [this](rt::PointerEvent&) { setVisible(false); }});
  }
}

void CrossServerWarZhanBaoWin::openComplete() {
  if (info) Core::msg().send(M10326::create(info->point));
}

void CrossServerWarZhanBaoWin::updateMessage(const M20326& reply) {
  // The top panel and the list are created in build(), so a reply that comes earlier is dropped;
  // opening the window sends a new request.
  if (!built()) return;
  top_->updatePlayerInfo(*reply.thirtyTowBattle, allPlayerArr);
  list_->setData(rt::Value(numbered(reply.thirtyTowBattle->fightList)));
}

}  // namespace kesra::crossserverwar
