/*
 * Keeps a fighter's buffers on show, each as an icon with a tip in this container and a lasting
 * effect in a separate layer. `add`, `remove` and `clearAllBuffer` change `buffers_`, whose order
 * is the order of the icons. As the effects are not children of this container, `follow` has to
 * place them apart from it and `destroy` has to release them too.
 */
#include "modules/fight/view/BufferIcons.h"

#include <algorithm>

#include "data/model/tips/TipDataVO.h"
#include "modules/fight/view/FightClips.h"
#include "modules/fight/view/SharedTips.h"
#include "runtime/display/InputEvents.h"
#include "ui/custom/AutoAddListener.h"
#include "ui/utils/ScreenClass.h"

namespace kesra::fight {

void BufferIcons::add(const rt::Value& bufferRow, std::vector<std::string> tipLines, int rounds, double effectScale) {
  Buffer buffer{rt::toInt(bufferRow["Buff_Type"]),
                rounds,
                rt::toText(bufferRow["Buff_ContinueEffect"]),
                rt::make<Graph>(),
                nullptr,
                rt::make<SimpleTipsVO>()};
  // The type serves as the id, so a buffer of a type already on show replaces the old one and
  // moves to the end of the row.
  remove(buffer.bufferID, false);
  const auto icon = FightClips::addPlayer(*buffer.holder, "buffer_" + std::to_string(buffer.bufferID) + "_icon");
  buffer.lasting = FightClips::addPlayer(*effectLayer_, buffer.bufferEffect);
  if (!icon && !buffer.lasting) return;
  if (buffer.lasting) {
    buffer.lasting->setScaleX(effectScale);
    // It may come from the pool, where it showed nothing.
    FightClips::setRunning(buffer.lasting, true);
  }

  buffer.tip->arr = std::move(tipLines);
  buffer.holder->setName("buffer");
  buffer.holder->setMouseChildren(false);
  // The tip keeps sharing `buffer.tip`, whose lines `updateBufferRound` rewrites later.
  buffer.holder->setObj(rt::make<TipDataVO>(TipKind::kText, buffer.tip));
  addChild(buffer.holder);
  SharedTips::add(buffer.holder);
  buffers_.push_back(std::move(buffer));
  flushBufferDisplay();
}

void BufferIcons::Buffer::destroy() const {
  // First, while the tip window still listens, so that a tip on show closes.
  holder->dispatch(rt::PointerEvent(rt::Out));
  SharedTips::remove(holder);
  AutoAddListener::destoryObj(lasting);
  AutoAddListener::destoryObj(holder);
}

void BufferIcons::remove(int bufferID, bool relayout) {
  const auto found = std::ranges::find(buffers_, bufferID, &Buffer::bufferID);
  if (found != buffers_.end()) {
    found->destroy();
    buffers_.erase(found);
  }
  if (relayout) flushBufferDisplay();
}

void BufferIcons::clearAllBuffer() {
  // The list is emptied before the out events go out, so whatever they set off finds no
  // half-destroyed buffers.
  for (const Buffer& buffer : std::exchange(buffers_, {})) buffer.destroy();
}

void BufferIcons::updateBufferRound() {
  for (Buffer& buffer : buffers_) {
    --buffer.roundNum;
    // The second line is the one that holds the rounds; a tip with a single line is left as it is.
    // Reaching 0 removes nothing here, as that is left to `remove`.
    if (buffer.tip->arr.size() > 1) buffer.tip->arr[1] = "剩余回合数：" + std::to_string(buffer.roundNum);
  }
}

void BufferIcons::flushBufferDisplay() {
  const double gap = isLargeScreen() ? 40 : 20;
  // Icons start at -50: on a large screen they lie at -50, -10 and 30, on others at -50, -30 and
  // -10.
  for (int i = 0; const Buffer& buffer : buffers_) buffer.holder->setPosition(-50 + gap * i++, 10);
}

void BufferIcons::follow(rt::Point feet, double headY) {
  setPosition(feet);
  for (const Buffer& buffer : buffers_) {
    // The effect named here is raised or lowered by `headY`; the others stay at the feet.
    if (buffer.lasting) buffer.lasting->setPosition(feet.x, feet.y + (buffer.bufferEffect == "xuanyun" ? headY : 0));
  }
}

// The point is in this container's coordinates. With the first icon at (-50, 10), the point (-40,
// 15) lies 10 and 5 inside it; the edges themselves do not count.
bool BufferIcons::hasIconAt(rt::Point point) const {
  return std::ranges::any_of(buffers_, [&](const Buffer& buffer) {
    const rt::Point inside = point - buffer.holder->position();
    return inside.x > 0 && inside.x < buffer.holder->width() && inside.y > 0 && inside.y < buffer.holder->height();
  });
}

}  // namespace kesra::fight
