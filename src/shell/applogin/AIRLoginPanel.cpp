/*
 * Runs the title screen as a chain in which the end of one fade starts the next step: the
 * background, then the petals, then the prompt. A tap clears the petals, opens the operator's
 * login and adds the server window above the background. A failed server list leads back to
 * `showPrompt`. After `dispose` the same panel can be used again through `showServerList`, because
 * its parts are made on demand.
 */
#include "shell/applogin/AIRLoginPanel.h"

#include <utility>

#include "engine/FZObj.h"
#include "res/loading/Petals.h"
#include "res/util/ClassFactory.h"
#include "runtime/art/ArtClip.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"
#include "shell/ane/Channel.h"
#include "shell/applogin/AIRLoginEvent.h"
#include "shell/applogin/LogoWin.h"
#include "shell/applogin/ServiceWin.h"
#include "shell/applogin/StatusComponent.h"

namespace kesra::applogin {
namespace {

/// The prompt comes when this petal has faded in.
constexpr std::size_t kLatePetal = 5;

void fadeInThen(const rt::Ref<rt::Node>& node, rt::Seconds duration, rt::Callback<> next) {
  node->setAlpha(0);
  rt::tween(node, duration, {.alpha = 1}, {.ease = rt::ease::linear, .onComplete = std::move(next)});
}

}  // namespace

void AIRLoginPanel::onMade() { on(rt::AddedToStage, {this, &AIRLoginPanel::onAddedToStage}); }

rt::Ref<ServiceWin> AIRLoginPanel::serviceWin() {
  // Also true after `dispose`, so a window made for a second round gets its failure callback like
  // the first.
  if (!serviceWin_) {
    serviceWin_ = rt::make<ServiceWin>();
    serviceWin_->onListFailed = {this, &AIRLoginPanel::onListFailed};
  }
  return serviceWin_;
}

rt::Ref<LogoWin> AIRLoginPanel::logoWin() {
  if (!logoWin_) logoWin_ = rt::make<LogoWin>();
  return logoWin_;
}

void AIRLoginPanel::onAddedToStage() {
  // The opening plays once. When the panel is added again after a game, this handler must not run,
  // as `showServerList` then builds the screen without fades or a prompt.
  off(rt::AddedToStage, {this, &AIRLoginPanel::onAddedToStage});
  stage()->addChild(StatusComponent::getStance());
  StatusComponent::getStance()->hide();
  showBackground();
}

void AIRLoginPanel::onLogosEnded() {
  LogoHelper::getInstance()->off(AIRLoginEvent::LOAD_BACKGROUND, {this, &AIRLoginPanel::onLogosEnded});
  showBackground();
}

void AIRLoginPanel::showBackground() {
  const auto background = ClassFactory::getClassRefrenceObj("com.valtek.swc.AnimationBD");
  addChild(background);
  fadeInThen(background, 0.5s, {this, &AIRLoginPanel::addPetals});
}

void AIRLoginPanel::addPetals() {
  petals_ = Petals::addTo(this);
  // `at` throws for a missing index, so `Petals::addTo` has to give at least six petals.
  fadeInThen(petals_.at(kLatePetal), 1s, {this, &AIRLoginPanel::showPrompt});
  Petals::play(petals_);
}

void AIRLoginPanel::removePetals() {
  // The member is emptied before the loop, and `showPrompt` takes an empty `petals_` as the sign
  // to make new ones.
  for (const auto& petal : std::exchange(petals_, {})) {
    // A fade that ended later would bring the prompt back over the server list.
    rt::killTweensOf(petal);
    petal->stop();
    petal->detach();
  }
}

void AIRLoginPanel::showPrompt() {
  if (!prompt_) {
    prompt_ = rt::ArtLibrary::makeInstalled("com.valtek.ks.PressStart");
    prompt_->setName("pressStart");
    addChild(prompt_);
  }
  // After a tap the petals are gone, so a return to the prompt brings new ones. Their fade calls
  // this method a second time, which then finds both prompt and petals and only places and plays
  // the prompt again.
  if (petals_.empty()) addPetals();
  prompt_->setVisible(true);
  prompt_->play();
  const auto engine = FZObj::getInstance();
  // Centred, with one prompt height left free below: on a stage of 1000 by 600, a prompt of 200 by
  // 50 stands at 400, 500.
  prompt_->setPosition((engine->stageWidth - prompt_->width()) / 2, engine->stageHeight - 2 * prompt_->height());
  on(rt::Click, {this, &AIRLoginPanel::onTap});
}

void AIRLoginPanel::onTap() {
  // Dropped first, so that a second tap cannot open the login twice.
  off(rt::Click, {this, &AIRLoginPanel::onTap});
  prompt_->setVisible(false);
  prompt_->stop();
  removePetals();
  showLogin();
}

void AIRLoginPanel::showLogin() {
  channel::login();
  addChild(serviceWin());
}

void AIRLoginPanel::showServerList() {
  // `dispose` removed the children at the hand-over, so the background is made anew. It is added
  // before the server window, which therefore lies above it.
  addChild(ClassFactory::getClassRefrenceObj("com.valtek.swc.AnimationBD"));
  stage()->addChild(StatusComponent::getStance());
  StatusComponent::getStance()->hide();
  addChild(serviceWin());
  serviceWin()->loginSucess();
}

void AIRLoginPanel::onListFailed() {
  serviceWin_->hide();
  showPrompt();
}

void AIRLoginPanel::dispose() {
  if (logoWin_) std::exchange(logoWin_, nullptr)->dispose();
  if (serviceWin_) std::exchange(serviceWin_, nullptr)->dispose();
  removePetals();
  prompt_.reset();
  // A fade left running would still call `addPetals` or `showPrompt` on the emptied panel.
  rt::killChildTweens(this);
  removeChildren();
}

}  // namespace kesra::applogin
