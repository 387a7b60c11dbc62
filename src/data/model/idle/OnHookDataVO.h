#pragma once

#include "mdata/BasicVO.h"
#include "runtime/core/Value.h"

namespace kesra {

/// Where an instance stands when it is to be fought idly. A fight restored after start-up knows only the two counts.
struct OnHookInstance : rt::Object {
  int mapID = 0;
  int resetNum = 0;
  int allowMonster = 0;  ///< Its waves.
  int nowMonster = 0;    ///< The waves beaten.
  rt::Value data;        ///< Its row.
};

/// Asks for the idle-fighting window, and stays its subject.
class OnHookDataVO : public BasicVO {
 public:
  /// The values of the type.
  enum : int { kStage = 0, kInstance = 1 };

  explicit OnHookDataVO(int stageID, int type = kStage) : stageID_(stageID), type_(type) {}

  int GetStageID() const { return stageID_; }
  int GetType() const { return type_; }
  /// Empty for a stage opened from the stage list.
  rt::Ref<OnHookInstance> GetTS() const { return instance_; }
  void SetTS(rt::Ref<OnHookInstance> instance) { instance_ = std::move(instance); }
  /// The stage's row; none until someone has looked it up.
  const rt::Value& GetTempObject() const { return stageRow_; }
  void SetTempObject(rt::Value row) { stageRow_ = std::move(row); }

 private:
  int stageID_, type_;
  rt::Ref<OnHookInstance> instance_;
  rt::Value stageRow_;
};

}  // namespace kesra
