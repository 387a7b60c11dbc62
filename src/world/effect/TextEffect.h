#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/effect/RootedEffect.h"

namespace rt {
class TextBox;
class Timer;
}  // namespace rt

namespace kesra {

class TextField;

/// Floating texts, and borders that blink when a text changes.
class TextEffect : public RootedEffect {
 public:
  /// `bgColor` is that of the outline.
  rt::Ref<TextField> playText(std::string_view htmlText, rt::Point startPoint, rt::Point endPoint,
                              rt::Seconds speedtime = 1s, std::uint32_t bgColor = 0,
                              const rt::Callback<>& onComplete = {});

  /// While `on`, the border blinks for as long as the text differs from what it is now, and `time` beyond.
  void setFlashBorder(const rt::Ref<rt::TextBox>& field, bool on = true, rt::Seconds time = 1s,
                      std::uint32_t color = 0xFFFFFF);

 private:
  struct Watch {
    rt::Weak<rt::TextBox> field;
    std::uint32_t color = 0;
    rt::Seconds time{0};
    std::string htmlText;
  };

  void checkTexts();
  void blinkBorder(const Watch& watch);

  std::vector<Watch> watches_;
  rt::Ref<rt::Timer> checkTimer_;
};

}  // namespace kesra
