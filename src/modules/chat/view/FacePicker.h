#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Object.h"

namespace rt {
class Container;
class Event;
class PointerEvent;
}  // namespace rt

namespace kesra {
class MovieClip;
}

namespace kesra::chat {

/// The face picker of both chat windows: fifteen faces in rows of six, 38 pixels apart.
namespace FacePicker {

inline constexpr int kColumns = 6;
inline constexpr double kStep = 38;

/// Puts the faces that are not there yet into the picker, each playing and taking clicks with a hand. Nothing
/// before the face atlas has come.
void fill(const rt::Ref<rt::Container>& picker, rt::Callback<void(rt::PointerEvent&)> onFace);
/// A new clip of the clicked face for the input, playing, with its name as its data; none for a click elsewhere.
rt::Ref<MovieClip> picked(const rt::Event& click);

}  // namespace FacePicker
}  // namespace kesra::chat
