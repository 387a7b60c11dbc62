#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/display/Graph.h"
#include "ui/utils/InfoText.h"

namespace rt {
class Picture;
class TextBox;
}  // namespace rt

namespace kesra {

/// One floating text with its countdown. `showInfoTxt` keeps it hidden and lets the countdown decide how long the
/// text stays pending; `TextBoxWnd2` does the showing.
class TextComponent : public Graph {
 public:
  using Ended = rt::Callback<void(const rt::Ref<rt::Container>& root, const rt::Ref<TextComponent>&)>;

  /// Joins `options.root`. An empty text never ends by itself.
  TextComponent(std::string_view markup, InfoTextOptions options, Ended defaultHandler = {});

  /// The markup, with the size and the colour written into it.
  std::string text() const;
  std::uint32_t textColor() const { return color_; }
  /// Whether there is nothing but spaces to read.
  bool isBlank() const;

  /// Makes room for a newer text.
  void updateDisappearTime();
  /// Ends the text early, without the removal callback.
  void terminate();

 protected:
  void onMade() override;

 private:
  void showText();
  void startCountdown();
  void countDown();
  void reportPower();

  rt::Ref<rt::TextBox> text_;
  rt::Ref<rt::Picture> picture_;
  rt::Weak<rt::Container> root_;
  int disappearTime_ = 0;
  rt::Size area_;
  Ended callback_;
  std::optional<rt::Point> startPoint_;
  rt::Callback<void(int)> pFun_;
  int pNum_;
  std::uint32_t color_;
  bool isAdd_ = false;
};

}  // namespace kesra
