/*
 * Asks the animation manager for the record's bundle and swaps the placeholder for a clip when it
 * arrives. The placeholder goes up before the request, so that it is there to be removed even if
 * the bundle comes at once. A bundle without XML changes nothing on screen, but the record is
 * still answered, and the base class then reports the key.
 */
#include "res/preload/NetLoader.h"

#include "engine/FZObj.h"
#include "engine/display/MovieClip.h"
#include "engine/textures/TextureAtlas.h"
#include "res/animation/AnimationManager.h"
#include "res/container/AtlasSource.h"
#include "res/preload/PreloadVO.h"
#include "res/shared/ResourceVO.h"
#include "res/util/DisplayUtil.h"
#include "runtime/core/Log.h"
#include "runtime/display/Picture.h"

namespace kesra {

void NetLoader::startLoad() {
  if (plv()->type == PreloadVO::kNpc || plv()->type == PreloadVO::kPlayer) showPlaceholder();
  AnimationManager::getInstance()->loadAnimationRes(
      AnimationFileVO::createAFV(plv()->path(), plv()->animationType, {this, &NetLoader::onBundle}));
}

void NetLoader::showPlaceholder() const {
  const auto& container = plv()->g;
  if (!container) return;
  const auto figure = plv()->preLoadGraph = rt::make<Graph>();
  const auto& pixels = resources()->DEFAULT_PLAYER_BITMAP;
  const auto picture = rt::make<rt::Picture>(pixels ? pixels->clone() : nullptr);
  figure->addChild(picture);
  container->addChild(figure);
  if (plv()->point) {
    // Puts the middle of the picture's lower edge on the origin: 80 by 120 pixels go to (-40,
    // -120).
    figure->setPosition(-picture->width() / 2, -picture->height());
  } else {
    DisplayUtil::centerGraph(figure, {0, 0, container->width(), container->height()});
  }
}

void NetLoader::onBundle(const rt::Ref<AnimationFileVO>& bundle) {
  const auto record = plv();
  if (!record) return;
  if (bundle->xml) {
    // An error while the clip is built is held here, so the record still gets its answer.
    rt::guarded("animation pre-load", [&] {
      clearTheWay();
      showClip(*bundle);
    });
  }
  record->answer();
  finish();
}

void NetLoader::clearTheWay() const {
  if (plv()->type != PreloadVO::kPlayer) return plv()->removePreShow();
  const auto& placeholder = plv()->preLoadGraph;
  if (!placeholder) return;
  DisplayUtil::clearGraph(placeholder);
  // The container is reached through the placeholder; if that has already been taken out, there is
  // no parent and the container keeps its content.
  if (const auto container = placeholder->parent()) DisplayUtil::clearGraph(container);
}

void NetLoader::showClip(const AnimationFileVO& bundle) const {
  const AtlasSource source{bundle.xml, bundle.bitmap, bundle.loaderinfo};
  std::vector<std::string> keptNodes;
  if (plv()->type == PreloadVO::kPlayer) keptNodes = {"wait", "move"};

  const auto atlas = bundle.textureAtlas ? bundle.textureAtlas : source.makeAtlas(keptNodes);
  const auto clip = source.nodes() ? atlas->getMCByNodeName("wait", PreloadVO::kFramesPerSecond)
                                   : atlas->mc(PreloadVO::kFramesPerSecond);
  // A ready atlas was not built with the kept names, so a player's is cut down here; makeAtlas was
  // given them above.
  if (bundle.textureAtlas && source.nodes() && !keptNodes.empty()) {
    atlas->setNodes(AtlasSource::getXMLFromArrayKeys(source.nodes(), keptNodes));
  }

  plv()->component = clip;
  plv()->textureAtlas = atlas;
  if (plv()->g) plv()->g->addChild(clip);
  FZObj::getInstance()->mJuggler->add(clip);
}

}  // namespace kesra
