#pragma once

#include <string>
#include <string_view>

#include "runtime/display/Picture.h"

namespace rt {
class Container;
class TextBox;
struct TextFormat;
}  // namespace rt

namespace kesra {

/// A label that shows its text as pixels, so that a crowd of names costs one picture each. Changes show only after
/// the next `draw`.
class TFImage : public rt::Picture {
 public:
  explicit TFImage(std::string_view htmlText = {});

  /// The inner field, for its default format, colour, width, auto-size and filters.
  const rt::Ref<rt::TextBox>& tf() const { return tf_; }
  std::string text() const;
  void setText(std::string_view text);
  void setHtmlText(std::string_view markup);
  void setTextFormat(const rt::TextFormat& format, int beginIndex = -1, int endIndex = -1);

  /// Both are cut to whole pixels.
  void setX(double x) override;
  void setY(double y) override;

  /// On a large screen this also moves the label, so place it afterwards.
  void draw();

 private:
  rt::Ref<rt::Container> holder_;
  rt::Ref<rt::TextBox> tf_;
};

}  // namespace kesra
