#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Sprite.h"
#include "runtime/text/TextFormat.h"

namespace rt {
class TextBox;
}

namespace kesra::chat {

class SpriteRenderer;
class TextRenderer;

/// A text field with pictures in its text. Each picture stands over a placeholder character that keeps its room, so
/// it moves with the text, scrolls with it and goes when its character is deleted.
class RichTextField : public Sprite {
 public:
  static constexpr std::string_view DYNAMIC = "dynamic", INPUT = "input";
  /// Where a field that shows a tall sprite stands in its parent.
  static constexpr double kTallLift = -8;

  /// A sprite to append, at `index` characters into the appended text.
  struct SpriteRecord {
    rt::Ref<rt::Node> src;
    int index = -1;
  };
  /// A sprite as it stands, for rebuilding the text to send.
  struct Export {
    int index = 0;
    rt::Value data;
  };

  RichTextField();

  void setSize(double width, double height) override;
  double viewWidth() const { return width_; }
  double viewHeight() const { return height_; }

  void setType(std::string_view type);
  std::string type() const;
  bool html = false;
  /// A taller sprite is scaled down to it; 0 for no limit.
  int lineHeight = 0;
  /// Scroll to the last line after an append.
  bool autoScroll = false;

  void setDefaultTextFormat(const rt::TextFormat& format);
  rt::TextFormat defaultTextFormat() const;
  const rt::Ref<TextRenderer>& textfield() const { return text_; }
  const rt::Ref<SpriteRenderer>& sprites() const { return sprites_; }

  /// Appends a text, HTML in html mode, and the sprites at their places in it.
  void append(std::string_view text, std::vector<SpriteRecord> sprites = {}, bool newline = false);
  /// At the end for an index below 0 or past the text. Throws for no sprite.
  void insertSprite(const rt::Ref<rt::Node>& sprite, int index = -1, bool draw = true);
  /// No text and no sprites; the settings stay.
  void clear();

  /// With a placeholder for each sprite.
  std::string content() const;
  /// Without the placeholders.
  std::string text() const;
  int caretIndex() const;
  /// By index.
  std::vector<Export> exportXML() const;
  bool isSpriteAt(int index) const;

  /// Draws the sprites now, rather than on the next frame.
  void drawComponent() override;

 private:
  rt::TextFormat placeholderFormat(double width, double height) const;
  void placeAll(std::vector<SpriteRecord> records, int start, int length, bool continued);
  void requestDraw();
  void onScroll();
  void onTextInput();
  void onChange();

  rt::Ref<TextRenderer> text_;
  rt::Ref<SpriteRenderer> sprites_;
  rt::Ref<rt::TextBox> measure_;
  double width_ = 100, height_ = 100;
  std::uint32_t placeholderColor_ = 0;
  double marginX_ = 1, marginY_ = 0;
  bool typed_ = false;  // The type was set once, and the listeners are on.
};

}  // namespace kesra::chat
