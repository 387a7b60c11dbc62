#pragma once

#include <string>

#include "runtime/core/Event.h"
#include "runtime/core/Geometry.h"

namespace rt {

class Node;

struct Modifiers {
  bool shift = false;
  bool control = false;
  bool alt = false;
};

/// A mouse or a finger. A synthetic one is `node->dispatch(rt::PointerEvent(rt::Click))`.
class PointerEvent : public Event {
 public:
  explicit PointerEvent(std::string_view type, bool bubbles = true) : Event(type, bubbles, true) {}

  double stageX = 0, stageY = 0;
  /// In the target's coordinates.
  double localX = 0, localY = 0;
  bool buttonDown = false;
  /// Lines that the wheel turned; positive is away from the player.
  int delta = 0;
  /// 2 for the second of two quick presses on one node.
  int clickCount = 1;
  Modifiers modifiers;
  /// When entering or leaving a node: the node on the other side.
  Ref<Node> relatedObject;
};

/// Key codes. Letters and digits have the ASCII code of the capital or the digit: 'A', '7'.
namespace key {
inline constexpr int Backspace = 8, Tab = 9, Enter = 13, Shift = 16, Control = 17, Alt = 18, Escape = 27, Space = 32;
inline constexpr int PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40;
inline constexpr int Insert = 45, Delete = 46, Numpad0 = 96, F1 = 112, LeftBracket = 219, RightBracket = 221;
/// A phone's back key.
inline constexpr int Back = 0x01000016;
}  // namespace key

class KeyEvent : public Event {
 public:
  KeyEvent(std::string_view type, int code, Modifiers held = {})
      : Event(type, true, true), keyCode(code), modifiers(held) {}

  int keyCode;
  Modifiers modifiers;
};

class TextEvent : public Event {
 public:
  TextEvent(std::string_view type, std::string content) : Event(type, true, true), text(std::move(content)) {}

  std::string text;
};

class FocusEvent : public Event {
 public:
  FocusEvent(std::string_view type, Ref<Node> other) : Event(type, true), relatedObject(std::move(other)) {}

  /// The node that loses or gains the focus in exchange.
  Ref<Node> relatedObject;
};

inline constexpr EventType<PointerEvent> Press{"press"};
inline constexpr EventType<PointerEvent> Release{"release"};
/// Follows the release, when press and release fell on the same node.
inline constexpr EventType<PointerEvent> Click{"click"};
/// Takes the place of a second Click on a node with doubleClickEnabled.
inline constexpr EventType<PointerEvent> DoubleClick{"doubleClick"};
inline constexpr EventType<PointerEvent> Move{"pointerMove"};
inline constexpr EventType<PointerEvent> Wheel{"wheel"};
/// The node under the pointer changed. These two bubble, so a parent hears them between its children too.
inline constexpr EventType<PointerEvent> Over{"over"};
inline constexpr EventType<PointerEvent> Out{"out"};
/// The pointer entered or left a node together with all its descendants. These two do not bubble.
inline constexpr EventType<PointerEvent> RollOver{"rollOver"};
inline constexpr EventType<PointerEvent> RollOut{"rollOut"};

/// Raised on the node with the focus, or else on the stage.
inline constexpr EventType<KeyEvent> KeyDown{"keyDown"};
inline constexpr EventType<KeyEvent> KeyUp{"keyUp"};
/// Text is about to be typed into the node; preventDefault() refuses it.
inline constexpr EventType<TextEvent> TextInput{"textInput"};
inline constexpr EventType<FocusEvent> FocusIn{"focusIn"};
inline constexpr EventType<FocusEvent> FocusOut{"focusOut"};

/// Raised on every node of a subtree, parents first. During both, stage() gives the stage.
inline constexpr EventType<> AddedToStage{"addedToStage"};
inline constexpr EventType<> RemovedFromStage{"removedFromStage"};

/// Raised on the stage, as is Resize: the pointer left the window; the app came to the front or left it.
inline constexpr EventType<> PointerLeave{"pointerLeave"};
inline constexpr EventType<> Activate{"activate"};
inline constexpr EventType<> Deactivate{"deactivate"};

}  // namespace rt
