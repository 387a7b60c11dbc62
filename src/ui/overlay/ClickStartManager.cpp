/*
 * Covers the game area with a sheet that catches a click anywhere on it and passes it to one
 * callback. The sheet is made at the first `getInstance` and lives until `clear`, after which the
 * next `getInstance` makes a new one without a callback.
 */
#include "ui/overlay/ClickStartManager.h"

#include "engine/FZObj.h"
#include "engine/utils/Util.h"
#include "runtime/art/ArtClip.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/core/App.h"
#include "runtime/display/InputEvents.h"

namespace kesra {
namespace {

struct StartSheet {
  rt::Ref<ClickStartManager> sheet;
};

}  // namespace

rt::Ref<ClickStartManager> ClickStartManager::getInstance() {
  auto& sheet = rt::instance<StartSheet>().sheet;
  if (!sheet) sheet = rt::make<ClickStartManager>();
  return sheet;
}

void ClickStartManager::clear() {
  // The holder is emptied first, so a `getInstance` during the disposal would not hand out the
  // dying sheet.
  if (const auto sheet = std::exchange(rt::instance<StartSheet>().sheet, nullptr)) sheet->dispose();
}

void ClickStartManager::onMade() {
  Sprite::onMade();
  mc_ = rt::ArtLibrary::makeInstalled("PressStart");
  addChild(mc_);
  align();
  drawMask();
  on(rt::Click, {this, &ClickStartManager::onClick});
}

void ClickStartManager::align(std::string_view h, std::string_view v) {
  const auto engine = FZObj::getInstance();
  // The room left over beside the clip: a stage 1000 wide and a clip 200 wide leave 800, so the
  // centred clip starts 400 past the view port's left edge.
  const rt::Point spare{engine->stageWidth - mc_->width(), engine->stageHeight - mc_->height()};
  const rt::Point middle = engine->viewPort.topLeft() + spare * 0.5;
  const rt::Point end = engine->viewPort.topLeft() + spare;
  mc_->setX(h == "center" ? middle.x : h == "right" ? end.x : 0);
  mc_->setY(v == "middle" ? middle.y : v == "bottom" ? end.y : 0);
}

void ClickStartManager::drawMask() {
  const auto engine = FZObj::getInstance();
  graphics().clear();
  // Alpha 0 keeps the fill unseen, yet it gives the sheet an area to be clicked. The size is read
  // once, so a changed stage needs another call.
  Util::fillRect(graphics(), {engine->viewPort.x, engine->viewPort.y, engine->stageWidth, engine->stageHeight},
                 0xFF6600, 0);
}

void ClickStartManager::dispose() {
  graphics().clear();
  mc_->detach();
  callback_ = nullptr;
  Sprite::dispose();
}

}  // namespace kesra
