/*
 * Keeps named rows of buttons by weak reference and fits new ones in. A new button enters its row
 * at alpha 0 while the neighbours slide aside; the end of a slide leads to the flash, and the
 * start of the flash to the fade-in. The flash itself is played by the shared scene effect.
 */
#include "world/effect/ButtonShowEffect.h"

#include "runtime/core/Error.h"
#include "runtime/display/Node.h"
#include "runtime/tween/Tween.h"
#include "world/effect/EffectHelper.h"

namespace kesra {
namespace {

/// How far a button before or after the new one slides to the right; none when it stays.
std::optional<int> slideOf(std::string_view moveType, bool before, int moveValue) {
  // With a moveValue of 80, "center" shifts the buttons before by -20 and those after by 20, while
  // "left" shifts those before by the full -80.
  if (moveType == ButtonShowEffect::MOVE_TYPE_CENTER) return before ? -(moveValue >> 2) : moveValue >> 2;
  if (moveType == ButtonShowEffect::MOVE_TYPE_LEFT && before) return -moveValue;
  if (moveType == ButtonShowEffect::MOVE_TYPE_RIGHT && !before) return moveValue;
  return std::nullopt;
}

}  // namespace

void ButtonShowEffect::registerGroup(const std::string& name, const std::vector<rt::Ref<rt::Node>>& buttons) {
  groups_.try_emplace(name, buttons.begin(), buttons.end());
}

void ButtonShowEffect::insert(const std::string& name, const rt::Ref<rt::Node>& button, int moveValue, int insertIndex,
                              std::string_view move_type) {
  if (!button->isOnStage()) throw rt::Error("button未加入显示列表");

  // An unknown name starts an empty row here, so a group need not be registered first.
  auto& group = groups_[name];
  const int count = static_cast<int>(group.size());
  // In a row of 3, both -1 and 7 give index 3, the end.
  const int index = insertIndex < 0 ? count : std::min(insertIndex, count);
  group.insert(group.begin() + index, button);
  button->setAlpha(0);

  bool slid = false;
  // The count was taken before the insertion, so it is now the last valid index. Entries whose
  // button no longer exists read as null and are skipped.
  for (int i = 0; i <= count; ++i) {
    const auto slide = slideOf(move_type, i < index, moveValue);
    if (i == index || !group[i] || !slide) continue;
    rt::tween(group[i], 0.3s, {.x = group[i]->x() + *slide},
              {.onComplete = {this, [this, button] { reveal(button); }}});
    slid = true;
  }
  // With no slide to wait for, nothing else would bring the button back from alpha 0.
  if (!slid) reveal(button);
}

void ButtonShowEffect::reveal(const rt::Ref<rt::Node>& button) {
  EffectHelper::sceneEffect()->playXmlEffect(EffectId::kButtonFlash,
                                             {.point = EffectHelper::getGlobalPoint(button),
                                              .onStart = {this, [button] { rt::tween(button, 1s, {.alpha = 1}); }}});
}

}  // namespace kesra
