/*
 * Keeps the list of sprites with their text indices and lays out those in view on a container over
 * the text. The owner keeps the indices right through add, shift and removeRange, and dropOrphans
 * checks them against the text itself. draw then rebuilds the layer from that list. The text is
 * held weakly, so the methods that lock it need it to be still alive.
 */
#include "modules/chat/view/components/text/SpriteRenderer.h"

#include <algorithm>

#include "engine/FZObj.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Sprite.h"
#include "modules/chat/view/components/text/TextRenderer.h"
#include "runtime/core/Text.h"

namespace kesra::chat {

SpriteRenderer::SpriteRenderer(const rt::Ref<TextRenderer>& text) : text_(text), container_(rt::make<Sprite>()) {}

void SpriteRenderer::add(const rt::Ref<rt::Node>& sprite, int index) {
  const auto found = std::ranges::find(sprites_, sprite, &Placed::sprite);
  if (found != sprites_.end()) {
    found->index = index;
    return;
  }
  sprites_.push_back({sprite, index});
}

void SpriteRenderer::shift(int from, int by) {
  for (auto& placed : sprites_) {
    if (placed.index >= from) placed.index += by;
  }
}

void SpriteRenderer::removeRange(int begin, int end) {
  std::erase_if(sprites_, [&](const Placed& placed) {
    if (placed.index < begin || placed.index >= end) return false;
    placed.sprite->detach();
    return true;
  });
}

void SpriteRenderer::dropOrphans() {
  const auto text = text_.lock();
  const auto units = rt::text::toUtf16(text->text());
  // The character at the index decides, so a sprite goes both when its index is out of range and
  // when other text stands there.
  std::erase_if(sprites_, [&](const Placed& placed) {
    const bool kept = placed.index >= 0 && placed.index < static_cast<int>(units.size()) &&
                      units[placed.index] == TextRenderer::kPlaceholder;
    if (!kept) placed.sprite->detach();
    return !kept;
  });
}

void SpriteRenderer::clear() {
  const auto& clock = FZObj::getInstance()->mJuggler;
  for (const auto& placed : sprites_) {
    if (const auto animated = placed.sprite.as<IAnimatable>()) clock->remove(animated);
    placed.sprite->detach();
  }
  sprites_.clear();
}

bool SpriteRenderer::draw() {
  const auto text = text_.lock();
  // The layer moves up by the height of the lines scrolled past, so sprites can be set at the
  // text's own coordinates.
  container_->setY(-text->scrollHeight());
  // Taking them all off first clears those that scrolled out of view, and leaves an empty text
  // with no sprites.
  for (const auto& placed : sprites_) placed.sprite->detach();
  if (text->length() == 0) return false;
  const int firstLine = text->scrollV() - 1;
  const int lastLine = std::min(std::max(text->bottomScrollV(), text->scrollV()), text->numLines()) - 1;
  const int begin = text->getLineOffset(firstLine);
  const int end = text->getLineOffset(lastLine) + text->getLineLength(lastLine);
  bool tall = false;
  for (const auto& placed : sprites_) {
    if (placed.index >= begin && placed.index < end && place(placed)) tall |= placed.sprite->height() >= kTall;
  }
  return tall;
}

bool SpriteRenderer::place(const Placed& placed) {
  const auto text = text_.lock();
  const auto box = text->getCharBoundaries(placed.index);
  // Without a box the sprite stays off the layer and doesn't count as tall.
  if (!box) return false;
  const auto& sprite = placed.sprite;
  const double width = sprite->width(), height = sprite->height();
  // Centred on its placeholder, whose size the sprite's gave it.
  sprite->setX(static_cast<int>(box->x + (box->width - width) / 2));
  sprite->setY(static_cast<int>(box->y + (box->height - height) / 2));
  container_->addChild(sprite);
  return true;
}

}  // namespace kesra::chat
