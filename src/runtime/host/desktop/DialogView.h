#pragma once

#include <optional>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/host/NativeDialog.h"

namespace rt {

/// The look of a native dialog: a card in the middle of the veiled screen. It is never on the stage, so the game
/// can neither cover it nor see it.
class DialogView : public Container {
 public:
  DialogView(const NativeDialog& dialog, Size screen);

  /// True on the confirming button, false on the cancelling one.
  std::optional<bool> answerAt(Point point) const;
  Ref<Bitmap> picture(double pixelRatio);

 private:
  /// Gives the bottom edge of the text.
  double addParagraph(const std::string& text, const Rect& place, double size, bool bold);
  void addButton(const std::string& label, const Rect& place, bool confirms);

  Size screen_;
  Ref<Container> card_;
  Rect cancelButton_;  // On the card, as is the next.
  Rect confirmButton_;
};

}  // namespace rt
