/*
 * Connects the war's windows to the server and to each other. Constructors subscribe to notes and
 * to the windows' own events, while onRegister adds the listeners for server messages. A reply is
 * decoded here and passed to the window as a typed message, so the windows concerned never see the
 * raw MessageVO. One window opens another by sending a "show" note of that window's type, and
 * pushes of the war's stage make an open window ask for fresh data.
 */
#include "modules/crossserverwar/view/CrossServerMediators.h"

#include "data/model/MainType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/war/CrossServerWarMessages.h"
#include "mdata/Core.h"
#include "modules/crossserverwar/model/CrossServerStages.h"
#include "modules/crossserverwar/view/CrossServerRankWins.h"
#include "modules/crossserverwar/view/CrossServerReportWins.h"
#include "modules/crossserverwar/view/CrossServerStakeWins.h"
#include "modules/crossserverwar/view/CrossServerWarEntryWin.h"
#include "modules/crossserverwar/view/CrossServerWarInfoWin.h"
#include "modules/fight/model/FightNote.h"
#include "ui/utils/InfoText.h"

namespace kesra::crossserverwar {

// The base keeps the window as a CrossServerWin; lobby_ keeps its own type, for the calls that
// only the lobby has.
CrossServerWarLobbyMediator::CrossServerWarLobbyMediator(const rt::Ref<CrossServerWarLobbyWin>& window)
    : CrossServerMediator(NAME, MainType::CROSS_SERVER_WAR_LOBBY, window), lobby_(window) {}

void CrossServerWarLobbyMediator::onRegister() {
  Core::msg().addListener(M20319::kId, {this, [this](const rt::Ref<MessageVO>& received) {
                                          M20319::readData(received->contentData);
                                          lobby_->updateFrom(M20319::kId);
                                        }});
}

void CrossServerWarLobbyMediator::onShow(const rt::Notification& note) {
  // A "show" that carries a body never reaches the base, so it neither opens the lobby nor brings
  // it forward.
  if (note.type == MainType::CROSS_SERVER_WAR_LOBBY && note.body.isNone()) CrossServerMediator::onShow(note);
}

// Front::No: a "show" makes the bracket visible without raising it over windows that are already
// open.
CrossServerWarInfoMediator::CrossServerWarInfoMediator(const rt::Ref<CrossServerWarInfoWin>& window)
    : CrossServerMediator(NAME, MainType::CROSS_SERVER_WAR_INFO, window, Front::No), bracket_(window) {
  // The end of a replay calls setVisible and not showWith, because there is no note body to hand
  // over.
  for (const char* release : {fight::FightNote::CROSS_SERVER_WAR_END, fight::FightNote::CROSS_SERVER_REPORT_END}) {
    listen(release, {this, [this](const rt::Notification&) { bracket_->setVisible(true); }});
  }
  // The events that the window declares for its controls; they perform their actions themselves.
  const auto opens = [this](const char* event, const char* type) {
    // The note goes out without a body and is answered by the mediator built with that type, so
    // the bracket needs no reference to the other windows. A "haiXuanClick", for example, reaches
    // CrossServerWarMyMassElectionMediator. The inner lambda copies the pointer `type`, since the
    // parameter is gone by the time of the click.
    bracket_->on(event, {this, [type](rt::Event&) { rt::sendNotification(MainType::SHOW, {}, type); }});
  };
  opens("haiXuanClick", MainType::CROSS_SERVER_WAR_MY_MASS_ELECTION);
  opens("xiaZhuClick", MainType::CROSS_SERVER_WAR_MY_STAKE);
  opens("RecruitClick", MainType::CROSS_SERVER_WAR_RECRUIT);
  // Unlike the three events above, this one opens nothing and sends its request to the server at
  // once.
  bracket_->on("updateTroopsClick", {this, [](rt::Event&) { Core::msg().send(M10322::create()); }});
}

void CrossServerWarInfoMediator::onRegister() {
  auto& messages = Core::msg();
  messages.addListener(M30256::kId, {this, &CrossServerWarInfoMediator::onStage});
  messages.addListener(M20318::kId, {this, [this](const rt::Ref<MessageVO>& received) {
                                       bracket_->updateState(wire::reply<M20318>(received));
                                     }});
  // M20323 is also listened for by the mediators of the player's stakes, the report and the
  // ranking. A window therefore cannot take its arrival as the answer to a request of its own.
  messages.addListener(M20323::kId, {this, [this](const rt::Ref<MessageVO>& received) {
                                       bracket_->updatePlayers(wire::reply<M20323>(received));
                                     }});
  messages.addListener(M20325::kId, {this, [this](const rt::Ref<MessageVO>& received) {
                                       bracket_->updateResults(M20325::readData(wire::body(received)));
                                     }});
}

// Asks again only at stages that change the bracket and only while it is shown. A push of stage 6
// with the window open sends the request; stage 5, or a hidden window, sends nothing.
void CrossServerWarInfoMediator::onStage(const rt::Ref<MessageVO>& received) {
  const M30256 push = wire::reply<M30256>(received);
  if (Stage::refreshesBracket(push.stateID) && bracket_->shown()) askBracket();
}

CrossServerWarMyMassElectionMediator::CrossServerWarMyMassElectionMediator(
    const rt::Ref<CrossServerWarMyMassElectionWin>& window)
    : CrossServerMediator(NAME, MainType::CROSS_SERVER_WAR_MY_MASS_ELECTION, window), heats_(window) {
  // Brings the heats back after a replay. The bracket listens for the same note and becomes
  // visible with them.
  listen(fight::FightNote::CROSS_SERVER_WAR_END, {this, [this](const rt::Notification&) { heats_->setVisible(true); }});
}

void CrossServerWarMyMassElectionMediator::onRegister() {
  Core::msg().addListener(M20318::kId, {this, [this](const rt::Ref<MessageVO>& received) {
                                          heats_->updateMessage(wire::reply<M20318>(received));
                                        }});
}

CrossServerWarMyStakeMediator::CrossServerWarMyStakeMediator(const rt::Ref<CrossServerWarMyStakeWin>& window)
    : CrossServerMediator(NAME, MainType::CROSS_SERVER_WAR_MY_STAKE, window), stakes_(window) {}

void CrossServerWarMyStakeMediator::onRegister() {
  auto& messages = Core::msg();
  messages.addListener(M20355::kId, {this, [this](const rt::Ref<MessageVO>& received) {
                                       stakes_->updateCollected(wire::reply<M20355>(received));
                                     }});
  messages.addListener(M20323::kId, {this, [this](const rt::Ref<MessageVO>& received) {
                                       stakes_->updatePlayers(wire::reply<M20323>(received));
                                     }});
  messages.addListener(M20327::kId, {this, [this](const rt::Ref<MessageVO>& received) {
                                       stakes_->updateStakes(wire::reply<M20327>(received));
                                     }});
}

CrossServerWarStakeMediator::CrossServerWarStakeMediator(const rt::Ref<CrossServerWarStakeWin>& window)
    : CrossServerMediator(NAME, MainType::CROSS_SERVER_WAR_STAKE, window), stake_(window) {}

void CrossServerWarStakeMediator::onRegister() {
  Core::msg().addListener(M20356::kId, {this, [this](const rt::Ref<MessageVO>& received) {
                                          stake_->setCurrentNum(wire::reply<M20356>(received).silver);
                                        }});
  Core::msg().addListener(M20328::kId, {this, &CrossServerWarStakeMediator::onStaked});
}

// The server's text is shown for a failure as well as for a success, so it comes before the test
// of the result. On failure the method ends there, and the player's silver stays as it was.
void CrossServerWarStakeMediator::onStaked(const rt::Ref<MessageVO>& received) {
  const M20328 reply = wire::reply<M20328>(received);
  if (const std::string text = reply.getMessage(); !text.empty()) DisplayHelper::showInfoTxt(text);
  if (reply.result != M20328::kSuccess) return;
  // The reply carries the new balance, not the amount spent, so it replaces the old value: with
  // 500 before and 300 in the reply, the role holds 300.
  role()->silver = reply.silver;
  Core::msg().send(M10356::create());
}

CrossServerWarToastMediator::CrossServerWarToastMediator(const rt::Ref<CrossServerWarToastWin>& window)
    : CrossServerMediator(NAME, MainType::CROSS_SERVER_WAR_TOAST, window) {}

void CrossServerWarToastMediator::onRegister() {
  // Their answers carry nothing that the window shows.
  for (const int id : {20329, 20330}) Core::msg().addListener(id, {this, [](const rt::Ref<MessageVO>&) {}});
}

void CrossServerWarToastMediator::onShow(const rt::Notification& note) {
  // This override receives the "show" notes of other windows too. The base makes the same test,
  // but without this one M10330 would go out whenever any of them opens.
  if (note.type != MainType::CROSS_SERVER_WAR_TOAST) return;
  CrossServerMediator::onShow(note);
  Core::msg().send(M10330::create());
}

CrossServerWarZhanBaoMediator::CrossServerWarZhanBaoMediator(const rt::Ref<CrossServerWarZhanBaoWin>& window)
    : CrossServerMediator(NAME, MainType::CROSS_SERVER_WAR_ZHAN_BAO, window), report_(window) {
  listen(fight::FightNote::CROSS_SERVER_REPORT_END,
         {this, [this](const rt::Notification&) { report_->setVisible(true); }});
}

void CrossServerWarZhanBaoMediator::onRegister() {
  auto& messages = Core::msg();
  messages.addListener(M20323::kId, {this, [this](const rt::Ref<MessageVO>& received) {
                                       report_->updateMessage(wire::reply<M20323>(received));
                                     }});
  messages.addListener(M20326::kId, {this, [this](const rt::Ref<MessageVO>& received) {
                                       report_->updateMessage(wire::reply<M20326>(received));
                                     }});
  messages.addListener(M30256::kId, {this, &CrossServerWarZhanBaoMediator::onStage});
}

// Reloads an open report at stages 6, 9, 12 and 15. Stages 4 and 18, which also refresh the
// bracket, are left out because they show no fights.
void CrossServerWarZhanBaoMediator::onStage(const rt::Ref<MessageVO>& received) {
  if (Stage::showsFights(wire::reply<M30256>(received).stateID) && report_->shown()) report_->openComplete();
}

CrossServerWarBattleRankMediator::CrossServerWarBattleRankMediator(const rt::Ref<CrossServerWarBattleRankWin>& window)
    : CrossServerMediator(NAME, MainType::CROSS_SERVER_WAR_BATTLE_RANK, window), rank_(window) {}

void CrossServerWarBattleRankMediator::onRegister() {
  Core::msg().addListener(M20323::kId, {this, [this](const rt::Ref<MessageVO>& received) {
                                          rank_->updatePlayers(wire::reply<M20323>(received));
                                        }});
}

CrossServerWarBattleRecruitMediator::CrossServerWarBattleRecruitMediator(
    const rt::Ref<CrossServerWarBattlerRecruitWin>& window)
    : CrossServerMediator(NAME, MainType::CROSS_SERVER_WAR_BATTLE_RECRUIT, window) {}

// No listeners are added here: the window subscribes to its two server messages itself in build().
CrossServerWarRankMediator::CrossServerWarRankMediator(const rt::Ref<CrossServerWarRankWin>& window)
    : CrossServerMediator(NAME, MainType::CROSS_SERVER_WAR_RANK, window) {}

}  // namespace kesra::crossserverwar
