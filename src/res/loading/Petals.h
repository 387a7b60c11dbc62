#pragma once

#include <vector>

#include "runtime/core/Object.h"

namespace rt {
class ArtClip;
class Container;
}  // namespace rt

/// The petals that fall over the title and loading screens.
namespace kesra::Petals {

/// As many as suit the design size, each in its place and at rest.
std::vector<rt::Ref<rt::ArtClip>> addTo(const rt::Ref<rt::Container>& screen);
/// Starts each from a frame of its own.
void play(const std::vector<rt::Ref<rt::ArtClip>>& petals);

}  // namespace kesra::Petals
