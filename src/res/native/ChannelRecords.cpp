/*
 * Supplies the KMB record's title and its veil.
 */
#include "res/native/ChannelRecords.h"

#include "engine/FZObj.h"
#include "engine/display/Graph.h"
#include "engine/utils/Util.h"
#include "res/native/PlatInfoVO.h"

namespace kesra {

KMBInfo::KMBInfo() : channel_id(PlatInfoVO::getInstance()->gameTitle()) {}

rt::Ref<Graph> KMBInfo::getAlphaMC() {
  // Drawn on the first call at the engine's stage size of that moment; later calls return it
  // without redrawing.
  if (!veil_) {
    const auto engine = FZObj::getInstance();
    veil_ = rt::make<Graph>();
    Util::fillRect(veil_->graphics(), {0, 0, engine->stageWidth, engine->stageHeight}, 0x000000, 0.1);
  }
  return veil_;
}

}  // namespace kesra
