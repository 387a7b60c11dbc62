#pragma once

#include "engine/display/IDisplay.h"
#include "runtime/text/TextBox.h"

namespace rt {
class Xml;
}

namespace kesra {

/// The engine's text box: every text of a layout is one. Its `obj` slot holds the layout item it was built from.
class TextField : public rt::TextBox, public DisplaySlots {
 public:
  /// From a layout item's w, h, m, vb, v, gblur and gblurvalue, and its format. It takes no input, and has no `obj`.
  static rt::Ref<TextField> createTxt(const rt::Xml& item);
  /// From a layout item's b, fs, align, hasfont, font, leading and tc.
  static rt::TextFormat createTxtFormat(const rt::Xml& item);

  /// The format as it was last given, fit to be handed to other fields; nothing is set in it until then.
  const rt::TextFormat& defaultTextFormat() const { return givenFormat_; }
  void setDefaultTextFormat(const rt::TextFormat& format) override;

  /// A new field from the layout item, so with the layout's text; empty when there is no item.
  rt::Ref<TextField> clone(bool isNeedXY = false) const;
  /// Leaves an empty field without filters, which can be filled again.
  void dispose() override;
  void removeFromParent() { detach(); }

 private:
  rt::TextFormat givenFormat_;
};

}  // namespace kesra
