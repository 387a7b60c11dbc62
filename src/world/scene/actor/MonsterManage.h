#pragma once

#include <optional>
#include <vector>

#include "runtime/core/Object.h"

namespace kesra {

struct ChapterInfoVO;
class PreloadVO;
class UnitGraph;

/// Knows the monsters of each stage, and finishes a character graphic whose clip has come.
class MonsterManage : public rt::Object {
 public:
  static rt::Ref<MonsterManage> getInstance();

  /// In fighting order, with `PartnerID` and `MonsterName` filled in. All callers share the records.
  std::vector<rt::Ref<ChapterInfoVO>> seachMonsterData(int stageID);

  /// Hands a finished pre-load's clip and atlas to its target, if that is a unit graphic, and completes it.
  void callBackActorGraph(const rt::Ref<PreloadVO>& preload) const;
  /// Gives the graphic a unit record and a shadow, unless it has them.
  void initActorGraph(const rt::Ref<UnitGraph>& graphic) const;

 private:
  std::optional<std::vector<rt::Ref<ChapterInfoVO>>> chapterInfo_;
};

}  // namespace kesra
