/*
 * Shows one status strip, created hidden, which `init` must put on the display before `showTxt`
 * can make it seen. Each `showTxt` with a text sets that text and the fixed width again, and then
 * the position; `hide` leaves the text in place.
 */
#include "res/loading/GameStatusManager.h"

#include "engine/FZObj.h"
#include "res/util/ClassFactory.h"
#include "runtime/art/ArtClip.h"
#include "runtime/core/App.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextBox.h"

namespace kesra {

namespace {
constexpr double kGameStatusWidth = 300;
}

rt::Ref<GameStatusManager> GameStatusManager::getInstance() { return &rt::instance<GameStatusManager>(); }

GameStatusManager::GameStatusManager() : strip_(ClassFactory::getClassRefrenceObj("com.valtek.swc.ks.StatsMC")) {
  hide();
}

void GameStatusManager::init(const rt::Ref<rt::Container>& root) { root->addChild(strip_); }

void GameStatusManager::showTxt(const std::optional<std::string>& text, std::optional<rt::Point> point) {
  // An empty string is still a text and shows the strip.
  if (!text) return;
  strip_->setVisible(true);
  const auto field = strip_->part<rt::TextBox>("contected");
  field->setWidth(kGameStatusWidth);
  field->setSelectable(false);
  field->setText(*text);
  strip_->part("bg")->setWidth(kGameStatusWidth);
  if (point) {
    const auto engine = FZObj::getInstance();
    // On a stage of 1600 x 800, the design point (400, 100) lands at (800, 200).
    strip_->setPosition(point->x * engine->stageWidth / 800, point->y * engine->stageHeight / 400);
  } else {
    const rt::Size screen = rt::stage()->size();
    // Comes after the widths are set, since centring reads the strip's own size.
    strip_->setPosition((screen.width - strip_->width()) / 2, (screen.height - strip_->height()) / 2);
  }
}

void GameStatusManager::hide() { strip_->setVisible(false); }

}  // namespace kesra
