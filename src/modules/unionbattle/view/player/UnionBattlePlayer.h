#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/display/Graph.h"
#include "modules/unionbattle/model/UnionBattleMessages.h"
#include "runtime/core/Callback.h"

namespace kesra {
class MovieClipLoader;
}

namespace kesra::unionbattle {

struct QelUnionBattleVO;
class UnionBattlePlayer;
class UnionBattleShipPlayer;
class UnionBattleShipFightPlayer;
class UnionBattleShipPlayerMoveExecutor;
class UnionBattleShipPlayerHPExecutor;
class UnionBattleShipPlayerEffectExecutor;
class UnionBattleShipPlayerDieEffectExecutor;

using ShipEnd = rt::Callback<void(const rt::Ref<UnionBattleShipPlayer>&)>;
using LaneEnd = rt::Callback<void(const rt::Ref<UnionBattleShipFightPlayer>&)>;

/// The frame index of the HP bar for a fraction of HP: frame 0 full, the last frame empty.
double hpFrameIndex(double fraction, int frames);

/// Plays one turn: its duels a page of lanes at a time, then the end of the turn.
class UnionBattlePlayerProcessControlExecutor : public rt::Object {
 public:
  static constexpr int kLanes = 4;
  static constexpr double kStartWaitMs = 1200, kNextPageWaitMs = 1500;

  explicit UnionBattlePlayerProcessControlExecutor(UnionBattlePlayer& player) : m_UnionBattlePlayer(&player) {}
  void startPlayFlow(const rt::Ref<UnionBattleResultMessegeVo>& turn, QelUnionBattleVO& state);
  const std::vector<rt::Ref<UnionBattleShipFightPlayer>>& lanes() const { return m_ShipFightList; }
  int page() const { return m_CurrPage; }

 private:
  void playPage();
  void onLaneEnd(const rt::Ref<UnionBattleShipFightPlayer>& lane);

  rt::Weak<UnionBattlePlayer> m_UnionBattlePlayer;
  rt::Ref<UnionBattleResultMessegeVo> m_CurrFightInfo;
  QelUnionBattleVO* m_BattleDataVO = nullptr;
  std::vector<rt::Ref<UnionBattleShipFightPlayer>> m_ShipFightList;
  int m_CurrPage = 0, m_CurrNum = 0, m_TotalNum = 0;
};

/// The duel player's one pending wait.
class UnionBattlePlayerWaitExecutor : public rt::Object {
 public:
  explicit UnionBattlePlayerWaitExecutor(UnionBattlePlayer& player);
  void execute(double ms, rt::Callback<void(const rt::Ref<UnionBattlePlayer>&)> then);
  void release();

 private:
  void onFrame();

  rt::Weak<UnionBattlePlayer> m_Player;
  double m_StartWaitTime = 0, m_TotalWaitTime = 0;
  rt::Callback<void(const rt::Ref<UnionBattlePlayer>&)> m_OnWaitEnd;
};

/// The lanes of the ship duels, below every part of the window.
class UnionBattlePlayer : public Graph {
 public:
  void setStandPoint(std::vector<rt::Ref<rt::Node>> left, std::vector<rt::Ref<rt::Node>> centre,
                     std::vector<rt::Ref<rt::Node>> right);
  const std::vector<rt::Ref<rt::Node>>& leftPoint() const { return m_LeftPoint; }
  const std::vector<rt::Ref<rt::Node>>& centerPoint() const { return m_CentrePoint; }
  const std::vector<rt::Ref<rt::Node>>& rightPoint() const { return m_RightPoint; }
  void update(const rt::Ref<UnionBattleResultMessegeVo>& turn, QelUnionBattleVO& state);
  void waitTime(double ms, rt::Callback<void(const rt::Ref<UnionBattlePlayer>&)> then);
  void release() {}
  void dispose() override;
  const rt::Ref<UnionBattlePlayerProcessControlExecutor>& playback() const { return m_ProcessControlExecutor; }

 protected:
  void onMade() override;

 private:
  std::vector<rt::Ref<rt::Node>> m_LeftPoint, m_CentrePoint, m_RightPoint;
  rt::Ref<UnionBattlePlayerProcessControlExecutor> m_ProcessControlExecutor;
  rt::Ref<UnionBattlePlayerWaitExecutor> m_WaitProcessExecutor;
};

/// One lane: the two ships of a duel, sailing in, trading hits, sailing back or sinking.
class UnionBattleShipFightPlayer : public Graph {
 public:
  /// The number of hits of a duel, 1 to 5; tests set it.
  static std::function<int()>& hitCount();

  void setShipFightInfo(const MsgUnionSingleFightResult& duel, rt::Point left, rt::Point centre, rt::Point right,
                        LaneEnd then, QelUnionBattleVO* state);
  void startMove();
  void clearShip();
  void release() { clearShip(); }
  void dispose() override;

  const rt::Ref<UnionBattleShipPlayer>& leftFighter() const { return m_LeftFighter; }
  const rt::Ref<UnionBattleShipPlayer>& rightFighter() const { return m_RightFighter; }
  bool hasDuel() const { return m_CurrFightResult.has_value(); }

 private:
  void onArrived();
  void onDrained();
  void onReturned(const rt::Ref<UnionBattleShipPlayer>& ship);
  void finish();

  rt::Ref<UnionBattleShipPlayer> m_LeftFighter, m_RightFighter;
  rt::Point m_LeftPoint, m_CenterPoint, m_RightPoint;
  std::optional<MsgUnionSingleFightResult> m_CurrFightResult;
  LaneEnd m_OnPlayEndRecall;
  int m_CurrNum = 0, m_TotalNum = 0;
};

/// One ship: its clip, labels, camp icon and HP bar, and the executors of its moves, hits and fade.
class UnionBattleShipPlayer : public Graph {
 public:
  UnionBattleShipPlayer(int shipID, std::string name, int quality, std::string unionName, int level, int camp);

  void setDir(bool facesLeft);
  void moveTo(int x, int y, ShipEnd then, double durationMs = 0);
  void playEffect(const std::string& key = "shipDead", ShipEnd then = {});
  void playBloodEffect(double fraction, int hits, ShipEnd then);
  void setCurrHP(double fraction);
  void playDie();
  void release();
  void dispose() override;

  const rt::Ref<MovieClipLoader>& shipPlayer() const { return m_ShipPlayer; }
  /// The bar's frame index now.
  double hpIndex() const;
  double trailIndex() const;
  bool moving() const;

 protected:
  void onMade() override;

 private:
  const int shipID_;
  const std::string name_, unionName_;
  const int quality_, level_, camp_;
  rt::Ref<MovieClipLoader> m_ShipPlayer;
  rt::Ref<UnionBattleShipPlayerMoveExecutor> m_MoveExecutor;
  rt::Ref<UnionBattleShipPlayerEffectExecutor> m_EffectExecutor;
  rt::Ref<UnionBattleShipPlayerDieEffectExecutor> m_DieEffectExecutor;
  rt::Ref<UnionBattleShipPlayerHPExecutor> m_HPExecutor;
  bool released_ = false;
};

}  // namespace kesra::unionbattle
