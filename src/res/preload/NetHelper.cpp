/*
 * Runs pre-load requests side by side and keeps a list of those under way. A picture request first
 * outdates earlier ones for its container, then joins a running load of the same path or starts
 * its own; other types go straight to a NetLoader. The answer finds its entry by key, removes it
 * and serves the joined records before the first one.
 */
#include "res/preload/NetHelper.h"

#include <algorithm>

#include "res/UiServices.h"
#include "res/preload/IconImageLoader.h"
#include "res/preload/NetLoader.h"
#include "res/preload/PreloadVO.h"
#include "res/preload/SWFNetLoader.h"
#include "runtime/core/App.h"
#include "runtime/core/Log.h"

namespace kesra {

rt::Ref<NetHelper> NetHelper::getInstance() { return &rt::instance<NetHelper>(); }

void NetHelper::getCreateRoleResource(const rt::Ref<LoadCreateResVO>& request) {
  const auto loader = rt::make<SWFNetLoader>();
  loader->setCallback(request);
  loader->startLoad();
}

void NetHelper::loadPersonalAnimation(const rt::Ref<PreloadVO>& plv) {
  if (plv->type != PreloadVO::kImage) return start(rt::make<NetLoader>(plv));
  // Must come before the new record enters the list, or the record would supersede itself.
  supersedePicturesFor(plv->g);
  plv->addPreLoadAnimation();
  const auto running = std::ranges::find_if(loads_, [&](const Load& load) {
    return load.record->type == PreloadVO::kImage && load.record->path() == plv->path();
  });
  if (running == loads_.end()) return start(rt::make<IconImageLoader>(plv));
  running->joined.push_back({plv, plv->callback.owner()});
}

/// A container shows one picture: the one asked for last, whichever comes first.
void NetHelper::supersedePicturesFor(const rt::Ref<Graph>& container) {
  if (!container) return;
  for (const Load& load : loads_) {
    if (load.record->type != PreloadVO::kImage) continue;
    if (load.record->g == container) load.record->supersede();
    for (const Joined& joined : load.joined) {
      if (joined.record->g == container) joined.record->supersede();
    }
  }
}

void NetHelper::start(const rt::Ref<PreloadLoader>& loader) {
  const auto record = loader->plv();
  // The sign goes up first: the answer that takes it away can come inside `startLoad`.
  if (record->g) uiServices().showWait(record->g);
  // The entry must exist before startLoad, since onLoaded ignores a key that it cannot find.
  loads_.push_back({record->key(), record, record->g, {}});
  loader->setCallback({this, &NetHelper::onLoaded});
  loader->startLoad();
}

void NetHelper::onLoaded(const std::string& key) {
  const auto found = std::ranges::find(loads_, key, &Load::key);
  if (found == loads_.end()) return;
  // Copied and erased first, because a callback may ask for another load and so change the list.
  const Load load = *found;
  loads_.erase(found);

  // The joined records take the bitmap before the first record is served, because showing or
  // disposing that one releases it.
  for (const Joined& joined : load.joined) {
    joined.record->bitmap = load.record->bitmap;
    rt::guarded("picture pre-load", [&] { joined.record->gotLoadIconSuccess(); });
  }
  if (load.container) uiServices().removeWait(load.container);
  // A NetLoader has already answered its record.
  if (load.record->type != PreloadVO::kImage) return;
  load.record->gotLoadIconSuccess();
  load.record->dispose();
}

}  // namespace kesra
