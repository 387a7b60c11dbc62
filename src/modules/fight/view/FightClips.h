#pragma once

#include <cstdint>
#include <string>

#include "res/animation/MovieClipLoader.h"

/// The fight's few ways with the registry's clip players. Any player may be empty, since its key may be unknown.
namespace kesra::fight::FightClips {

/// The action of a player that is to show nothing.
inline constexpr char kNothing[] = "null";

rt::Ref<MovieClipLoader> player(const std::string& key);
/// A player that is added to `parent` when there is one.
rt::Ref<MovieClipLoader> addPlayer(rt::Container& parent, const std::string& key);
/// A player that rests on one frame of its sheet.
rt::Ref<MovieClipLoader> still(const std::string& key, int frame);

/// The clip behind an action that has been shown; empty while the art is loading, and for a plain picture.
rt::Ref<MovieClip> movieOf(const rt::Ref<MovieClipLoader>& player,
                           const std::string& action = MovieClipLoader::kInstance);
/// Shows and plays a one-movie player, or hides and stops it.
void setRunning(const rt::Ref<MovieClipLoader>& player, bool running);
void destroyChildren(rt::Container& layer);

/// A shade behind what `group` holds, so that its digits read on the backdrop behind the fighters: a rounded plate
/// `pad` wider on each side, named `name`, added beneath the group's other children. An empty group gets none.
struct Shade {
  std::string name;
  std::uint32_t color;
  double alpha, pad, radius;
};
void shadeBehind(rt::Container& group, const Shade& shade);

}  // namespace kesra::fight::FightClips
