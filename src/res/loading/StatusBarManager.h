#pragma once

#include <string>
#include <vector>

#include "runtime/display/Container.h"

namespace rt {
class ArtClip;
class TextBox;
class Timer;
}  // namespace rt

namespace kesra {

struct StatusVO;

/// The status line: a strip on which the characters of a short text fly in one by one, again and again.
class StatusBarManager : public rt::Container {
 public:
  static rt::Ref<StatusBarManager> getInstance();

  void showStatusTxt(const StatusVO& status);
  /// The point is given for a design of 800 x 480.
  void updatePostion(rt::Point point);

  /// The strip's, which only `updatePostion` moves.
  double y() const override;
  void setY(double) override {}

 private:
  struct Glyph {
    rt::Ref<rt::TextBox> box;
    double homeX;
  };

  void onMade() override;
  void layOutGlyphs(const std::string& text);
  void tickGlyphs();

  rt::Ref<rt::ArtClip> strip_;
  rt::Ref<rt::TextBox> field_;
  rt::Ref<rt::Container> glyphBox_;
  std::vector<Glyph> glyphs_;
  rt::Ref<rt::Timer> glyphTimer_;
  /// Steps of the loop since the glyphs last vanished.
  std::size_t step_ = 0;
  bool fading_ = false;
};

}  // namespace kesra
