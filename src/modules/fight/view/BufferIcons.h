#pragma once

#include <string>
#include <vector>

#include "engine/display/Sprite.h"

namespace kesra {
class Graph;
class MovieClipLoader;
struct SimpleTipsVO;
}  // namespace kesra

namespace kesra::fight {

/// A fighter's buffers: a row of icons with tips under its feet, and their lasting effects.
class BufferIcons : public Sprite {
 public:
  /// The lasting effects go into `effectLayer`.
  explicit BufferIcons(rt::Ref<Sprite> effectLayer) : effectLayer_(std::move(effectLayer)) {}

  /// Replaces a buffer of the same type. One with neither an icon nor a lasting effect is not kept.
  void add(const rt::Value& bufferRow, std::vector<std::string> tipLines, int rounds, double effectScale);
  void remove(int bufferID, bool relayout);
  void clearAllBuffer();
  void updateBufferRound();

  /// Moves icons and effects to the fighter. A daze hangs at `headY` from its feet.
  void follow(rt::Point feet, double headY);
  /// `point` counts from the fighter's feet.
  bool hasIconAt(rt::Point point) const;

 private:
  struct Buffer {
    int bufferID = 0, roundNum = 0;
    std::string bufferEffect;
    rt::Ref<Graph> holder;
    rt::Ref<MovieClipLoader> lasting;
    rt::Ref<SimpleTipsVO> tip;

    void destroy() const;
  };

  void flushBufferDisplay();

  const rt::Ref<Sprite> effectLayer_;
  std::vector<Buffer> buffers_;
};

}  // namespace kesra::fight
