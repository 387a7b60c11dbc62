/*
 * Plays one turn of duels as ship fights. UnionBattlePlayer hands the turn to its process
 * executor, which deals the duels page by page onto reused lanes. A lane sails its two ships
 * together, drains their health bars, sends survivors back, sinks losers and reports its end. When
 * a page finds no duel left, EVENT_ONMOVEPLAYEND bubbles up. The steps are chained by callbacks
 * and counted with m_CurrNum against m_TotalNum, so a lost callback stops the playback there.
 * Stand points must be set before update, since their number limits the lanes in use.
 */
#include "modules/unionbattle/view/player/UnionBattlePlayer.h"

#include <fmt/format.h>
#include <cmath>

#include "data/model/vo/sheetvo/ShipSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "modules/unionbattle/model/QelUnionBattleVO.h"
#include "modules/unionbattle/view/UnionBattleEvent.h"
#include "modules/unionbattle/view/player/UnionBattleShipPlayerExecutors.h"
#include "res/animation/GameResXMLManager.h"
#include "res/animation/MovieClipLoader.h"
#include "res/shared/ResourceVO.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Filter.h"
#include "runtime/text/Markup.h"
#include "ui/custom/AutoAddListener.h"

namespace kesra::unionbattle {
namespace {

constexpr char kInstance[] = "instance";
constexpr int kUnloadedBarFrames = 51;

rt::Point pointOf(const rt::Ref<rt::Node>& node) { return node ? rt::Point{node->x(), node->y()} : rt::Point{}; }

// 30 of 120 HP gives 0.25; a maximum of 0 counts as a full bar instead of dividing by zero.
double fractionOf(int hp, int maxHP) { return maxHP == 0 ? 1.0 : static_cast<double>(hp) / maxHP; }

rt::Ref<TextField> label(std::string_view markup, double x, double y) {
  const auto text = rt::make<TextField>();
  text->setHtmlText(markup);
  text->setPosition(x, y);
  text->setFilters({rt::GlowFilter{.color = 0x000000, .alpha = 1, .blurX = 2, .blurY = 2, .strength = 12}});
  return text;
}

}  // namespace

// Turns the health left into a place on the bar, whose frames run from full to empty. With 50
// frames, half health gives 0.5 * 50 - 1 = 24 and no health gives 49, the last frame; full health
// gives -1, one before the first. With no frames known, half health gives 0.5 * 51 = 25.5, so the
// result need not be whole.
double hpFrameIndex(double fraction, int frames) {
  return frames > 0 ? (1 - fraction) * frames - 1 : (1 - fraction) * kUnloadedBarFrames;
}

// ---- playback

void UnionBattlePlayerProcessControlExecutor::startPlayFlow(const rt::Ref<UnionBattleResultMessegeVo>& turn,
                                                            QelUnionBattleVO& state) {
  const rt::Ref<UnionBattlePlayer> player = m_UnionBattlePlayer;
  if (!player) return;
  m_CurrFightInfo = turn;
  m_BattleDataVO = &state;
  m_CurrPage = 0;
  // Lanes are built at the first turn that has stand points and reused afterwards. Without stand
  // points no lane is used, and playPage reports the end at once.
  if (!player->leftPoint().empty()) {
    while (m_ShipFightList.size() < kLanes) {
      m_ShipFightList.push_back(rt::make<UnionBattleShipFightPlayer>());
      player->addChild(m_ShipFightList.back());
    }
  }
  playPage();
}

void UnionBattlePlayerProcessControlExecutor::playPage() {
  const rt::Ref<UnionBattlePlayer> player = m_UnionBattlePlayer;
  if (!player || !m_CurrFightInfo) return;
  m_CurrNum = 0;
  m_TotalNum = 0;
  const auto lanes = std::min(player->leftPoint().size(), m_ShipFightList.size());
  const auto& duels = m_CurrFightInfo->fightList;
  std::vector<rt::Ref<UnionBattleShipFightPlayer>> sailing;
  // With 3 lanes and 7 duels, lane 0 of page 1 takes duel 3, page 2 fills one lane, and page 3
  // finds none, which ends the turn. A lane without a duel is cleared too, so that its ships from
  // the page before do not stay.
  for (std::size_t i = 0; i < lanes; ++i) {
    const auto& lane = m_ShipFightList[i];
    lane->clearShip();
    const std::size_t at = i + static_cast<std::size_t>(m_CurrPage) * lanes;
    if (at >= duels.size()) continue;
    ++m_TotalNum;
    const auto point = [&](const std::vector<rt::Ref<rt::Node>>& points) {
      return i < points.size() ? pointOf(points[i]) : rt::Point{};
    };
    lane->setShipFightInfo(duels[at], point(player->leftPoint()), point(player->centerPoint()),
                           point(player->rightPoint()), {this, &UnionBattlePlayerProcessControlExecutor::onLaneEnd},
                           m_BattleDataVO);
    sailing.push_back(lane);
  }
  // A lane without two ships has nothing to sail: it counts as finished when the others set off.
  player->waitTime(kStartWaitMs, {this, [this, sailing](const rt::Ref<UnionBattlePlayer>&) {
                                    for (const auto& lane : sailing) {
                                      if (lane->leftFighter()) {
                                        lane->startMove();
                                      } else {
                                        onLaneEnd(lane);
                                      }
                                    }
                                  }});
  // Raised last: a listener that starts a new turn at once sets a new wait, which this page's own
  // waitTime would replace if it came later.
  if (m_TotalNum == 0) player->emit(UnionBattleEvent::EVENT_ONMOVEPLAYEND, /*bubbles=*/true);
}

void UnionBattlePlayerProcessControlExecutor::onLaneEnd(const rt::Ref<UnionBattleShipFightPlayer>&) {
  if (++m_CurrNum < m_TotalNum) return;
  ++m_CurrPage;
  if (const rt::Ref<UnionBattlePlayer> player = m_UnionBattlePlayer) {
    player->waitTime(kNextPageWaitMs, {this, [this](const rt::Ref<UnionBattlePlayer>&) { playPage(); }});
  }
}

// ---- wait

UnionBattlePlayerWaitExecutor::UnionBattlePlayerWaitExecutor(UnionBattlePlayer& player) : m_Player(&player) {
  player.on(rt::EnterFrame, {this, &UnionBattlePlayerWaitExecutor::onFrame});
}

// Holds a single wait: a new one replaces the pending one, whose callback is then not called.
void UnionBattlePlayerWaitExecutor::execute(double ms, rt::Callback<void(const rt::Ref<UnionBattlePlayer>&)> then) {
  m_StartWaitTime = rt::elapsedMs();
  m_TotalWaitTime = ms;
  m_OnWaitEnd = std::move(then);
}

void UnionBattlePlayerWaitExecutor::onFrame() {
  if (!m_OnWaitEnd || rt::elapsedMs() - m_StartWaitTime <= m_TotalWaitTime) return;
  // Taken out before the call, since the callback may ask for the next wait; clearing the member
  // afterwards would erase that one and stop the playback.
  const auto then = std::exchange(m_OnWaitEnd, {});
  then(rt::Ref<UnionBattlePlayer>(m_Player));
}

void UnionBattlePlayerWaitExecutor::release() {
  m_OnWaitEnd = {};
  if (const rt::Ref<UnionBattlePlayer> player = m_Player) player->offAll(this);
}

// ---- duel player

void UnionBattlePlayer::onMade() {
  Graph::onMade();
  m_ProcessControlExecutor = rt::make<UnionBattlePlayerProcessControlExecutor>(*this);
  m_WaitProcessExecutor = rt::make<UnionBattlePlayerWaitExecutor>(*this);
}

void UnionBattlePlayer::setStandPoint(std::vector<rt::Ref<rt::Node>> left, std::vector<rt::Ref<rt::Node>> centre,
                                      std::vector<rt::Ref<rt::Node>> right) {
  m_LeftPoint = std::move(left);
  m_CentrePoint = std::move(centre);
  m_RightPoint = std::move(right);
}

void UnionBattlePlayer::update(const rt::Ref<UnionBattleResultMessegeVo>& turn, QelUnionBattleVO& state) {
  if (m_ProcessControlExecutor) m_ProcessControlExecutor->startPlayFlow(turn, state);
}

void UnionBattlePlayer::waitTime(double ms, rt::Callback<void(const rt::Ref<UnionBattlePlayer>&)> then) {
  if (m_WaitProcessExecutor) m_WaitProcessExecutor->execute(ms, std::move(then));
}

void UnionBattlePlayer::dispose() {
  // The wait goes first, so that a page still pending is not started on a player being taken down.
  if (const auto wait = std::exchange(m_WaitProcessExecutor, nullptr)) wait->release();
  m_ProcessControlExecutor = nullptr;
  Graph::dispose();
}

// ---- lane

std::function<int()>& UnionBattleShipFightPlayer::hitCount() {
  // Draws 1 to 5 hits. The function is handed out by reference, so the draw can be replaced, for
  // instance by a fixed number, and the lanes share the replacement.
  static std::function<int()> draw = [] { return 1 + rt::randomBelow(5); };
  return draw;
}

// Expects a lane emptied by clearShip, as it does not remove earlier ships itself. A duel that
// lacks a ship still stores its data and callback but builds nothing, and playPage then counts the
// lane as finished.
void UnionBattleShipFightPlayer::setShipFightInfo(const MsgUnionSingleFightResult& duel, rt::Point left,
                                                  rt::Point centre, rt::Point right, LaneEnd then, QelUnionBattleVO*) {
  m_CurrFightResult = duel;
  m_LeftPoint = left;
  m_CenterPoint = centre;
  m_RightPoint = right;
  m_OnPlayEndRecall = std::move(then);
  if (!duel.hasBothShips()) return;
  m_LeftFighter = rt::make<UnionBattleShipPlayer>(duel.shipID, duel.partnerName, duel.quality, duel.unionName,
                                                  duel.level, duel.camp);
  m_RightFighter = rt::make<UnionBattleShipPlayer>(duel.enemyShipID, duel.enemyPartnerName, duel.enemyQuality,
                                                   duel.enemyUnionName, duel.enemyLevel, duel.enemyCamp);
  m_RightFighter->setPosition(right.x, right.y);
  m_LeftFighter->setPosition(left.x, left.y);
  // Mirrored to face its opponent; the right ship keeps its drawn direction.
  m_LeftFighter->setDir(false);
  m_LeftFighter->setCurrHP(fractionOf(duel.HPBeforeFight, duel.maxHP));
  m_RightFighter->setCurrHP(fractionOf(duel.enemyHPBeforeFight, duel.enemyMaxHP));
  addChild(m_LeftFighter);
  addChild(m_RightFighter);
}

void UnionBattleShipFightPlayer::startMove() {
  if (!m_CurrFightResult || !m_LeftFighter || !m_RightFighter) return;
  m_CurrNum = 0;
  m_TotalNum = 2;
  const ShipEnd arrived{this, [this](const rt::Ref<UnionBattleShipPlayer>&) {
                          if (++m_CurrNum == m_TotalNum) onArrived();
                        }};
  // The ships stop 50 to either side of the centre: with the centre at x 300, at 250 and 350.
  const auto x = static_cast<int>(m_CenterPoint.x), y = static_cast<int>(m_CenterPoint.y);
  m_LeftFighter->moveTo(x - 50, y, arrived);
  if (m_RightFighter) m_RightFighter->moveTo(x + 50, y, arrived);
}

void UnionBattleShipFightPlayer::onArrived() {
  m_CurrNum = 0;
  m_TotalNum = 2;
  const int hits = hitCount()();
  const auto& duel = *m_CurrFightResult;
  const ShipEnd drained{this, [this](const rt::Ref<UnionBattleShipPlayer>&) {
                          if (++m_CurrNum == m_TotalNum) onDrained();
                        }};
  m_LeftFighter->playBloodEffect(fractionOf(duel.HPAfterFight, duel.maxHP), hits, drained);
  m_RightFighter->playBloodEffect(fractionOf(duel.enemyHPAfterFight, duel.enemyMaxHP), hits, drained);
}

void UnionBattleShipFightPlayer::onDrained() {
  const auto& duel = *m_CurrFightResult;
  m_CurrNum = 0;
  // Waits for the survivors' return alone: 40 HP against 0 gives 1. A sinking ship is given no
  // callback, so counting it would leave the lane unfinished.
  m_TotalNum = (duel.HPAfterFight != 0 ? 1 : 0) + (duel.enemyHPAfterFight != 0 ? 1 : 0);
  const ShipEnd returned{this, &UnionBattleShipFightPlayer::onReturned};
  const auto leftShip = m_LeftFighter, rightShip = m_RightFighter;
  if (duel.HPAfterFight != 0) {
    leftShip->moveTo(static_cast<int>(m_LeftPoint.x), static_cast<int>(m_LeftPoint.y), returned);
  } else {
    leftShip->playDie();
  }
  if (duel.enemyHPAfterFight != 0) {
    rightShip->moveTo(static_cast<int>(m_RightPoint.x), static_cast<int>(m_RightPoint.y), returned);
  } else {
    rightShip->playDie();
  }
  // With both ships sunk no return will come, so the lane has to end here.
  if (m_TotalNum == 0) finish();
}

void UnionBattleShipFightPlayer::onReturned(const rt::Ref<UnionBattleShipPlayer>& ship) {
  // Turns the ship towards the centre again after the trip home: the left one faces right, the
  // right one left.
  if (ship) ship->setDir(ship != m_LeftFighter);
  if (++m_CurrNum >= m_TotalNum) finish();
}

void UnionBattleShipFightPlayer::finish() {
  // Emptied before the call, so a lane reports its end at most once for a duel.
  if (const auto then = std::exchange(m_OnPlayEndRecall, {})) then(rt::Ref<UnionBattleShipFightPlayer>(this));
}

void UnionBattleShipFightPlayer::clearShip() {
  // The result and the callback go before the ships, so that taking the ships down cannot report
  // the lane as finished.
  m_CurrFightResult.reset();
  m_OnPlayEndRecall = {};
  for (auto* ship : {&m_LeftFighter, &m_RightFighter}) {
    if (const auto gone = std::exchange(*ship, nullptr)) AutoAddListener::destoryObj(rt::Value(gone));
  }
}

void UnionBattleShipFightPlayer::dispose() {
  clearShip();
  Graph::dispose();
}

// ---- ship

UnionBattleShipPlayer::UnionBattleShipPlayer(int shipID, std::string name, int quality, std::string unionName,
                                             int level, int camp)
    : shipID_(shipID),
      name_(std::move(name)),
      unionName_(std::move(unionName)),
      quality_(quality),
      level_(level),
      camp_(camp) {}

void UnionBattleShipPlayer::onMade() {
  Graph::onMade();
  // A ship without a look or a clip gets no labels or icon, but the executors below are made all
  // the same, so its orders still find their receiver.
  const auto look = XMLHelper::getPirateShipImage(shipID_);
  if (look && !look->Map_Image.empty()) {
    m_ShipPlayer = GameResXMLManager::instance()->getMovieClipPlayer(look->Map_Image);
  }
  if (m_ShipPlayer) {
    m_ShipPlayer->setCurrPlayingMov(kInstance);
    addChild(m_ShipPlayer);
    const std::string colour =
        quality_ == 0 ? "FFFFFF" : fmt::format("{:x}", XMLHelper::getColorByQualityByPartner(quality_));
    // The name goes into markup, so it is escaped; an angle bracket in it would otherwise be read
    // as a tag.
    addChild(label(rt::inColor(0xffff00, fmt::format("LV.{}  ", level_)) + "<font color='#" + colour + "'>" +
                       rt::escapeMarkup(name_) + "</font>",
                   -30, -80));
    addChild(label(rt::inColor(0x00ff00, rt::escapeMarkup(unionName_)), 0, -100));
    if (const auto atlas = resources()->PUBLIC_TEXTUREATLAS) {
      if (const auto texture = atlas->getTexture(fmt::format("bfNameIcon{}", camp_ - 1))) {
        const auto icon = rt::make<Image>(texture);
        icon->setPosition(-30, -100);
        addChild(icon);
      }
    }
  }
  m_MoveExecutor = rt::make<UnionBattleShipPlayerMoveExecutor>(*this);
  m_EffectExecutor = rt::make<UnionBattleShipPlayerEffectExecutor>(*this);
  m_DieEffectExecutor = rt::make<UnionBattleShipPlayerDieEffectExecutor>(*this);
  m_HPExecutor = rt::make<UnionBattleShipPlayerHPExecutor>(*this);
}

void UnionBattleShipPlayer::setDir(bool facesLeft) {
  // The picture is drawn facing left. The clip alone is mirrored, so the labels beside it stay
  // readable.
  if (m_ShipPlayer) m_ShipPlayer->setScaleX(facesLeft ? 1 : -1);
}

void UnionBattleShipPlayer::moveTo(int x, int y, ShipEnd then, double durationMs) {
  // After release there is no executor: nothing moves and the callback is not called. The same
  // holds for playEffect and playBloodEffect.
  if (m_MoveExecutor) m_MoveExecutor->execute(x, y, std::move(then), durationMs);
}

void UnionBattleShipPlayer::playEffect(const std::string& key, ShipEnd then) {
  if (m_EffectExecutor) m_EffectExecutor->execute(key, std::move(then));
}

void UnionBattleShipPlayer::playBloodEffect(double fraction, int hits, ShipEnd then) {
  if (m_HPExecutor) m_HPExecutor->execute(fraction, hits, std::move(then));
}

void UnionBattleShipPlayer::setCurrHP(double fraction) {
  if (m_HPExecutor) m_HPExecutor->setCurrHP(fraction);
}

void UnionBattleShipPlayer::playDie() {
  if (m_DieEffectExecutor) m_DieEffectExecutor->execute();
}

double UnionBattleShipPlayer::hpIndex() const { return m_HPExecutor ? m_HPExecutor->barIndex() : 0; }
double UnionBattleShipPlayer::trailIndex() const { return m_HPExecutor ? m_HPExecutor->trailIndex() : 0; }
bool UnionBattleShipPlayer::moving() const { return m_MoveExecutor && m_MoveExecutor->moving(); }

void UnionBattleShipPlayer::release() {
  if (released_) return;
  // Set first, so that a call that comes back during the teardown ends at once. The members are
  // likewise emptied before their objects are released, so a late order finds nothing to act on.
  released_ = true;
  if (const auto gone = std::exchange(m_ShipPlayer, nullptr)) AutoAddListener::destoryObj(rt::Value(gone));
  if (const auto move = std::exchange(m_MoveExecutor, nullptr)) move->release();
  if (const auto effect = std::exchange(m_EffectExecutor, nullptr)) effect->release();
  if (const auto die = std::exchange(m_DieEffectExecutor, nullptr)) die->release();
  if (const auto hp = std::exchange(m_HPExecutor, nullptr)) hp->release();
}

void UnionBattleShipPlayer::dispose() {
  release();
  Graph::dispose();
}

}  // namespace kesra::unionbattle
