#pragma once

#include <vector>

#include "runtime/core/Object.h"

namespace rt {
class Node;
}

namespace kesra {
class Sprite;
}

namespace kesra::chat {

class TextRenderer;

/// The sprites of a rich text field, each at the index of its placeholder, and the layer that shows those of the
/// visible lines over the text.
class SpriteRenderer : public rt::Object {
 public:
  struct Placed {
    rt::Ref<rt::Node> sprite;
    int index = 0;
  };

  explicit SpriteRenderer(const rt::Ref<TextRenderer>& text);

  const rt::Ref<Sprite>& container() const { return container_; }
  const std::vector<Placed>& sprites() const { return sprites_; }
  int count() const { return static_cast<int>(sprites_.size()); }

  /// Registers the sprite at `index`; one registered already only moves there.
  void add(const rt::Ref<rt::Node>& sprite, int index);
  /// Moves every sprite at `from` or after by `by`.
  void shift(int from, int by);
  /// Forgets and detaches the sprites from `begin` up to `end`.
  void removeRange(int begin, int end);
  /// Forgets the sprites whose placeholder is gone.
  void dropOrphans();
  /// Takes every sprite off the animation clock and forgets it.
  void clear();
  /// A sprite at least this high lifts the whole field a little in its parent.
  static constexpr double kTall = 28;

  /// Shows the sprites of the lines in view, each centred on its placeholder. True when one of them is tall.
  bool draw();

 private:
  bool place(const Placed& placed);

  rt::Weak<TextRenderer> text_;
  rt::Ref<Sprite> container_;
  std::vector<Placed> sprites_;
};

}  // namespace kesra::chat
