/*
 * Fetches clip players from the registry and puts them on layers, holds them on a frame, runs or
 * removes them; an unknown key passes through as an empty player.
 */
#include "modules/fight/view/FightClips.h"

#include "engine/display/Graph.h"
#include "engine/display/MovieClip.h"
#include "res/animation/GameResXMLManager.h"
#include "ui/custom/AutoAddListener.h"

namespace kesra::fight::FightClips {

rt::Ref<MovieClipLoader> player(const std::string& key) {
  return GameResXMLManager::instance()->getMovieClipPlayer(key);
}

rt::Ref<MovieClipLoader> addPlayer(rt::Container& parent, const std::string& key) {
  const auto clip = player(key);
  if (clip) parent.addChild(clip);
  return clip;
}

rt::Ref<MovieClipLoader> still(const std::string& key, int frame) {
  const auto clip = player(key);
  if (clip) clip->setCurrPlayingMov(MovieClipLoader::kInstance, frame, false);
  return clip;
}

rt::Ref<MovieClip> movieOf(const rt::Ref<MovieClipLoader>& player, const std::string& action) {
  return player ? player->getMovieClip(action).as<MovieClip>() : nullptr;
}

void setRunning(const rt::Ref<MovieClipLoader>& player, bool running) {
  if (!player) return;
  player->setVisible(running);
  player->setCurrPlayingMov(running ? MovieClipLoader::kInstance : kNothing);
}

void destroyChildren(rt::Container& layer) {
  // Walks a copy of the list, since destroying a child can take it out of the layer's own list
  // during the loop.
  for (const auto& child : std::vector(layer.children())) AutoAddListener::destoryObj(child);
}

void shadeBehind(rt::Container& group, const Shade& shade) {
  // Measured before the plate goes in, so the plate never counts towards its own size. Signs at
  // (0, 0) of 100 by 40 with a pad of 6 give a plate at (-6, -6) of 112 by 52.
  const rt::Rect signs = group.bounds();
  if (signs.isEmpty()) return;
  const auto plate = rt::make<Graph>();
  plate->setName(shade.name);
  plate->graphics().beginFill(shade.color, shade.alpha);
  plate->graphics().drawRoundRect(signs.x - shade.pad, signs.y - shade.pad, signs.width + 2 * shade.pad,
                                  signs.height + 2 * shade.pad, shade.radius);
  plate->graphics().endFill();
  group.addChildAt(plate, 0);
}

}  // namespace kesra::fight::FightClips
