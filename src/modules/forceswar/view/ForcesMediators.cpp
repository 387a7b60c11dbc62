/*
 * Binds each faction war window to its MainType key and adds what the plain show and hide of
 * ForcesMediator lack. On FORCES_WAR_END the fight and info mediators each ask for the war's state
 * with M10342 and decide by the M20342 reply whether their window comes back. The stake mediator
 * closes its window when sign-up is over and passes the notification's body to it on show. The
 * star mediator needs nothing beyond the base class.
 */
#include "modules/forceswar/view/ForcesMediators.h"

#include "data/model/MainType.h"
#include "data/model/war/ForcesWarMessages.h"
#include "mdata/Core.h"
#include "modules/fight/model/FightNote.h"
#include "modules/forceswar/view/ForcesWarFightWin.h"
#include "modules/forceswar/view/ForcesWarReportWins.h"
#include "modules/forceswar/view/ForcesWarStakeWin.h"
#include "runtime/mvc/Facade.h"
#include "world/scene/SceneUtils.h"

namespace kesra::forceswar {

ForcesWarFightMediator::ForcesWarFightMediator(const rt::Ref<ForcesWarFightWin>& window)
    : ForcesMediator(NAME, MainType::FORCES_WAR_FIGHT, window), view_(window) {
  listen(fight::FightNote::FORCES_WAR_END,
         {this, [this](const rt::Notification&) {
            Core::msg().sendAndListener(M10342::create(), M20342::kId, {this, &ForcesWarFightMediator::onReplayEnd});
          }});
}

// Decides where the player goes after the battle: back to the war window while the state is
// fighting, home in any other state.
void ForcesWarFightMediator::onReplayEnd(const rt::Ref<MessageVO>& state) {
  if (wire::reply<M20342>(state).state == forces::kFighting) return view_->setVisible(true);
  // The chain tracker's card, kept away from the battle, stands in the town again.
  SceneUtils::goHome({this, [] { rt::sendNotification(MainType::SHOW, {}, MainType::WARCRAFT_SMALL); }});
}

ForcesWarStakeMediator::ForcesWarStakeMediator(const rt::Ref<ForcesWarStakeWin>& window)
    : ForcesMediator(NAME, MainType::FORCES_WAR_STAKE, window), stake_(window) {}

void ForcesWarStakeMediator::onRegister() {
  // Any reply whose state is not sign-up hides the stake window, whoever asked for it; the
  // notification comes back in through ForcesMediator::onHide.
  Core::msg().addListener(M20342::kId, {this, [](const rt::Ref<MessageVO>& received) {
                                          if (wire::reply<M20342>(received).state != forces::kSignUp) {
                                            rt::sendNotification(MainType::HIDE, {}, MainType::FORCES_WAR_STAKE);
                                          }
                                        }});
}

// Replaces the base version because this window is opened with a number: show with the body as an
// integer takes the place of setVisible(true).
void ForcesWarStakeMediator::onShow(const rt::Notification& note) {
  if (note.type != key()) return;
  stake_->toFront();
  stake_->show(rt::toInt(note.body));
}

ForcesWarStarMediator::ForcesWarStarMediator(const rt::Ref<ForcesWarStarWin>& window)
    : ForcesMediator(NAME, MainType::FORCES_WAR_STAR, window) {}

ForcesWarInfoMediator::ForcesWarInfoMediator(const rt::Ref<ForcesWarInfoWin>& window)
    : ForcesMediator(NAME, MainType::FORCES_WAR_INFO, window), report_(window) {
  // Outside the fighting state the report is left as it is; going home is the fight mediator's
  // part.
  listen(fight::FightNote::FORCES_WAR_END, {this, [this](const rt::Notification&) {
                                              Core::msg().sendAndListener(
                                                  M10342::create(), M20342::kId,
                                                  {this, [this](const rt::Ref<MessageVO>& received) {
                                                     if (wire::reply<M20342>(received).state == forces::kFighting) {
                                                       report_->setVisible(true);
                                                     }
                                                   }});
                                            }});
}

}  // namespace kesra::forceswar
