#pragma once

#include "runtime/text/TextBox.h"

namespace kesra::chat {

/// The text of a rich text field: it keeps its own default format, which it can apply again, and knows its length
/// before the last typed change and how far its first shown line lies below the top.
class TextRenderer : public rt::TextBox {
 public:
  /// The character that holds a sprite's place.
  static constexpr char16_t kPlaceholder = u'\u3000';

  TextRenderer();

  void setText(std::string_view text) override;
  void setHtmlText(std::string_view markup) override;
  void replaceText(int begin, int end, std::string_view text) override;
  /// A format without letter spacing gets none.
  void setDefaultTextFormat(const rt::TextFormat& format) override;
  const rt::TextFormat& ownDefaultFormat() const { return format_; }
  /// Gives the default format again to what is typed next.
  void recoverDefaultFormat() { rt::TextBox::setDefaultTextFormat(format_); }

  /// After a typed change: the length before it moves to `oldLength`, and the new one becomes the cached length.
  void takeTypedChange();
  int cachedLength() const { return cachedLength_; }
  int oldLength() const { return oldLength_; }
  void resetLengths() { oldLength_ = 0, scrollHeight_ = 0, cachedLength_ = length(); }

  /// Only its links take the pointer; elsewhere a press goes to what lies under the text.
  void setLinksOnly(bool only) { linksOnly_ = only; }

  /// The heights of the lines above the first one shown.
  double scrollHeight() const { return scrollHeight_; }
  void measureScroll();

 protected:
  bool ownShapeContains(rt::Point point) const override;

 private:
  rt::TextFormat format_;
  bool linksOnly_ = false;
  int cachedLength_ = 0, oldLength_ = 0;
  double scrollHeight_ = 0;
};

}  // namespace kesra::chat
