/*
 * Blocks the mouse inside a registered container while one of its nodes waits, and shows a single
 * shared spinner there. `reg` must come first, since `showWait` looks for the nearest registered
 * container at or above the node and does nothing without one. Each wait records its container, so
 * `removeWait` can free it even after the node has moved.
 */
#include "ui/overlay/WaitHelper.h"

#include <algorithm>

#include "engine/FZObj.h"
#include "engine/display/MovieClip.h"
#include "engine/textures/TextureAtlas.h"
#include "res/animation/AnimationFileVO.h"
#include "res/animation/AnimationManager.h"
#include "runtime/core/App.h"

namespace kesra {
namespace {

constexpr std::string_view kSpinnerPath = "animation/dudoLoadingMC";
constexpr int kSpinnerRate = 12;

int wholeHalf(double length) { return static_cast<int>(length) / 2; }

}  // namespace

rt::Ref<WaitHelper> WaitHelper::getInstance() { return &rt::instance<WaitHelper>(); }

WaitHelper::WaitHelper() : waitUI_(rt::make<Graph>()) {}

void WaitHelper::reg(const rt::Ref<rt::Container>& container) {
  // Registering a container again replaces its entry instead of doubling it, and entries whose
  // container has gone are dropped on the way.
  std::erase_if(registered_, [&](const auto& known) { return !known || known == container; });
  registered_.push_back(container);
}

rt::Ref<rt::Container> WaitHelper::pass(const rt::Ref<rt::Node>& node) const {
  for (rt::Ref<rt::Node> step = node; step; step = step->parent()) {
    const auto found = std::ranges::find_if(registered_, [&](const auto& known) { return known == step; });
    if (found != registered_.end()) return *found;
  }
  return nullptr;
}

void WaitHelper::showWait(const rt::Ref<rt::Node>& node) {
  const auto container = pass(node);
  if (!container || !container->parent()) return;
  // The spinner's art is requested by the first wait that finds a container; the changed state
  // keeps later waits from asking again.
  if (state_ == kLoadOnNextWait) {
    state_ = kRequested;
    AnimationManager::getInstance()->loadAnimationRes(
        AnimationFileVO::createAFV(kSpinnerPath, AnimationFileVO::kAtlas, {this, &WaitHelper::onSpinnerLoaded}));
  }

  const auto engine = FZObj::getInstance();
  const rt::Rect box = container->getBounds(container->parent());
  // The box is in the parent's coordinates, so taking off the container's position gives a place
  // inside it. A box 2000 wide on a stage 1250 wide puts the spinner 625 from its left edge, not
  // 1000.
  waitUI_->setPosition(box.x + wholeHalf(std::min(box.width, engine->stageWidth)) - container->x(),
                       box.y + wholeHalf(std::min(box.height, engine->stageHeight)) - container->y());
  waits_.push_back({node, container});
  container->setMouseChildren(false);
  container->addChild(waitUI_);
}

void WaitHelper::removeWait(const rt::Ref<rt::Node>& node) {
  // A window that closed meanwhile, or a list cell that scrolled away, no longer leads to the container it blocked.
  for (const Wait& wait : std::vector(waits_)) {
    // `unblock` erases from `waits_`, which is why the loop walks a copy.
    if (wait.node == node) unblock(wait.container.lock());
  }
  unblock(pass(node));
}

void WaitHelper::unblock(const rt::Ref<rt::Container>& container) {
  // All waits of the container go together: if two nodes wait in one window, the first removal
  // frees it for both.
  std::erase_if(waits_, [&](const Wait& wait) { return !wait.container || wait.container == container; });
  if (!container) return;
  // In another container the spinner stands for a wait that is still going on.
  if (pass(waitUI_) == container) waitUI_->detach();
  container->setMouseChildren(true);
}

void WaitHelper::onSpinnerLoaded(const rt::Ref<AnimationFileVO>& file) {
  if (!file->textureAtlas) return;
  const auto spinner = file->textureAtlas->mc(kSpinnerRate);
  // Centres the clip on the origin of `waitUI_`, so that the point set by `showWait` is the
  // spinner's middle: 60 by 41 gives -30, -20.
  spinner->setPosition(-wholeHalf(spinner->width()), -wholeHalf(spinner->height()));
  waitUI_->addChild(spinner);
  FZObj::getInstance()->mJuggler->add(spinner);
}

}  // namespace kesra
