#pragma once

#include <string_view>

#include "runtime/display/Container.h"

namespace rt {
class ArtClip;
class TextBox;
}  // namespace rt

namespace kesra {

/// One loading display: the bar with its texts, whose frame n shows n percent, or the small circle.
class LoadingControlBar : public rt::Container {
 public:
  static constexpr int kBar = 1;
  static constexpr int kCircle = 2;

  explicit LoadingControlBar(int mode) : mode_(mode) {}

  /// Hiding it also takes it back to "0%".
  void setVisible(bool visible) override;
  /// Moves the bar to that frame, the faster the farther it is. The circle ignores it.
  void gotoAndStop(int frame);
  int loadingFrame() const;
  void setLoadingFrame(int frame);
  int totalFrames() const;

  rt::Ref<rt::TextBox> precentext() const { return text(mode_ == kCircle ? "dtwb" : "precentext"); }
  // Empty for the circle.
  rt::Ref<rt::TextBox> nametxt() const { return text("nametxt"); }
  rt::Ref<rt::TextBox> sourceName() const { return text("sourceName"); }
  rt::Ref<rt::TextBox> fileTxt() const { return text("fileTxt"); }
  const rt::Ref<rt::ArtClip>& clip() const { return clip_; }

  /// Against the stage: "left", "center" or "right"; "top", "middle" or "bottom".
  void align(std::string_view horizontal = "center", std::string_view vertical = "middle");

 private:
  void onMade() override;
  void rewind();
  rt::Ref<rt::TextBox> text(std::string_view name) const;

  int mode_;
  rt::Ref<rt::ArtClip> clip_;
};

}  // namespace kesra
