/*
 * Supplies a stage's monsters from the chapter table and finishes figures whose clips have
 * arrived. The table is read once and its records are reused, so what a look-up writes into them
 * is seen by earlier callers too. BaseRole uses initActorGraph() directly, while
 * callBackActorGraph() runs it for other pre-loads.
 */
#include "world/scene/actor/MonsterManage.h"

#include <algorithm>

#include "data/model/vo/sheetvo/StageSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/MovieClip.h"
#include "engine/textures/TextureAtlas.h"
#include "res/preload/PreloadVO.h"
#include "runtime/core/App.h"
#include "runtime/display/Picture.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/ScreenClass.h"
#include "ui/utils/UnitVO.h"
#include "world/scene/actor/ROLESHADOW.h"
#include "world/scene/actor/UnitGraph.h"

namespace kesra {

rt::Ref<MonsterManage> MonsterManage::getInstance() { return &rt::instance<MonsterManage>(); }

std::vector<rt::Ref<ChapterInfoVO>> MonsterManage::seachMonsterData(int stageID) {
  if (!chapterInfo_) chapterInfo_ = XMLHelper::getChapterInfo();
  std::vector<rt::Ref<ChapterInfoVO>> found;
  for (const auto& entry : *chapterInfo_) {
    if (entry->Stage_ID != stageID) continue;
    const rt::Value monster = XMLHelper::getData("MonsterSystem_BattleMonsterTemp", entry->Monster_ID);
    entry->PartnerID = rt::toInt(monster["Partner_ID"]);
    entry->MonsterName = rt::toText(monster["monster_name"]);
    found.push_back(entry);
  }
  // Stable, so equal orders keep the table's sequence: 2, 1, 1 becomes the two 1s as listed, then
  // 2. The cached list itself is not reordered.
  std::ranges::stable_sort(found, {}, [](const auto& entry) { return entry->Monster_Order; });
  return found;
}

// The clip and atlas must be in place before the pose is restored. The pre-load lets go of them
// only if it had a preLoadGraph; the graphic keeps its own references.
void MonsterManage::callBackActorGraph(const rt::Ref<PreloadVO>& preload) const {
  const auto graphic = preload->g.as<UnitGraph>();
  if (!graphic) return;
  graphic->unitMC = preload->component.as<MovieClip>();
  graphic->textureAtlas = preload->textureAtlas;
  initActorGraph(graphic);
  graphic->restorePose();
  if (!preload->preLoadGraph) return;
  preload->preLoadGraph.reset();
  preload->component.reset();
  preload->textureAtlas.reset();
}

// The child name set below is what this guard finds, so a second call adds no second shadow.
void MonsterManage::initActorGraph(const rt::Ref<UnitGraph>& graphic) const {
  if (!graphic->unitVO) graphic->unitVO = rt::make<UnitVO>();
  if (graphic->getChildByName(ROLESHADOW::NAME)) return;
  const auto shadow = DisplayHelper::getShadow();
  shadow->setName(std::string(ROLESHADOW::NAME));
  // One shadow picture serves every screen; where the figures are drawn smaller, on a low screen, it shrinks with
  // them about their feet.
  const double smaller = std::min(figureScale(), 1.0);
  shadow->setScale(smaller);
  // The offset shrinks with the picture: a scale of 0.5 gives (-33, -14), while 1.5 is held at 1
  // and gives (-66, -28).
  shadow->setPosition(-66 * smaller, -28 * smaller);
  graphic->addBottomShadow(shadow);
}

}  // namespace kesra
