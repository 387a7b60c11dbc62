#pragma once

#include <optional>
#include <string>

#include "engine/display/Component.h"
#include "runtime/text/TextFormat.h"

namespace rt {
class TextBox;
}

namespace kesra {

/// A one-line caption, always 18 pixels high, that takes no input.
class Label : public Component {
 public:
  explicit Label(const rt::Ref<rt::Container>& parent = nullptr, double x = 0, double y = 0, std::string text = {});

  const std::string& text() const { return text_; }
  /// Shown from the next frame.
  void setText(std::string text);
  /// Whether a draw gives the label the width of its text.
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool autoSize) { autoSize_ = autoSize; }
  const std::optional<rt::TextFormat>& textFormat() const { return textFormat_; }
  /// Redraws at once. None leaves the look as it is.
  void setTextFormat(const std::optional<rt::TextFormat>& format);
  const rt::Ref<rt::TextBox>& textField() const { return field_; }

  void draw() override;
  /// Draws the text at once as the caption of a button of that size: centred, and cut where it is too wide.
  void drawAsCaption(const std::string& text, rt::Size button);

 protected:
  void initComponent() override;
  void addChildren() override;

 private:
  rt::Ref<rt::TextBox> field_;
  std::string text_;
  std::optional<rt::TextFormat> textFormat_;
  bool autoSize_ = true;
};

}  // namespace kesra
