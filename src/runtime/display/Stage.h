#pragma once

#include "runtime/display/Container.h"

namespace rt {

class Bitmap;
class KeyboardInput;
class PointerInput;
class Screen;

/// The root of all that is shown, and the door through which a host hands in input and takes out pixels.
/// Its coordinates are the screen size that the host was started with; only render() knows of denser pixels.
class Stage : public Container {
 public:
  Stage();
  ~Stage() override;

  Size size() const { return size_; }
  double stageWidth() const { return size_.width; }
  double stageHeight() const { return size_.height; }
  /// Raises Resize when the size is new.
  void resize(Size size);
  /// Pixels of the screen to one unit of the stage.
  double pixelRatio() const { return pixelRatio_; }
  void setPixelRatio(double ratio);
  void setBackgroundColor(std::uint32_t color);

  /// Asks for one Render event before the next drawing.
  void invalidate();

  /// Empty when no node on the stage has it.
  Ref<Node> focus() const;
  void setFocus(const Ref<Node>& node);

  Point pointerPosition() const;
  bool isPointerDown() const;
  /// The node that a press at that point would be raised on; the stage when there is no other.
  Ref<Node> pointerTargetAt(Point point);

  // For hosts: drawing

  /// Brings screen() up to date and gives the parts that were redrawn: none when nothing changed.
  const std::vector<PixelBox>& render();
  /// Opaque, and the stage's size times the pixel ratio. It is replaced when either changes.
  Ref<Bitmap> screen();

  // For hosts: input. No error escapes from these.

  void pointerMove(Point point, Modifiers modifiers = {});
  void pointerPress(Point point, Modifiers modifiers = {});
  void pointerRelease(Point point, Modifiers modifiers = {});
  /// Positive `lines` are away from the player.
  void pointerWheel(Point point, int lines, Modifiers modifiers = {});
  /// While the button is held, this takes effect at the release.
  void pointerLeave();
  /// False when a listener prevented the default, which for the back key is the host's to carry out.
  bool keyDown(int keyCode, Modifiers modifiers = {});
  void keyUp(int keyCode, Modifiers modifiers = {});
  /// Finished text from the keyboard or an input method.
  void textInput(const std::string& text);
  /// The unfinished text of an input method; empty when it ends. The caret counts characters.
  void textComposition(const std::string& text, int caret);
  /// Where the caret is while text can be typed; none otherwise.
  std::optional<Rect> textInputArea() const;
  void activate();
  void deactivate();

 private:
  friend class Container;

  void onFrameEnd();
  void fitScreen();

  Size size_;
  double pixelRatio_ = 1;
  std::uint32_t backgroundColor_ = 0;
  std::unique_ptr<KeyboardInput> keyboard_;
  std::unique_ptr<PointerInput> pointer_;
  std::unique_ptr<Screen> screen_;
};

/// The running app's stage.
Ref<Stage> stage();

}  // namespace rt
