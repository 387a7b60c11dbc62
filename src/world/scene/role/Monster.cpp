/*
 * Draws one monster from its table row and attaches its tip. The picture and then the life bar
 * load one after the other, so calls that come early are stored in fields, and `onLifeBarLoaded`
 * replays them. Movement turns the picture, then uses the shared walk that ends in the waiting
 * pose.
 */
#include "world/scene/role/Monster.h"

#include "data/model/tips/MonsterTipVO.h"
#include "data/model/tips/TipDataVO.h"
#include "data/utils/XMLHelper.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"
#include "world/scene/actor/BaseRole.h"
#include "world/scene/actor/NpcManage.h"
#include "world/scene/actor/RoleLife.h"

namespace kesra {

void Monster::onMade() {
  Figure::onMade();
  // The battle table comes first, the event table second; an id missing from both throws before a
  // picture is made.
  row_ = XMLHelper::getBattleMonsterObjByMonsterId(monsterID_);
  if (!row_) row_ = XMLHelper::findDataByKey("MonsterSystem_EventMonsterTemp", {"monster_id"}, {monsterID_});
  if (!row_) throw rt::Error("there is no monster " + std::to_string(monsterID_));

  const auto picture = rt::make<BaseRole>(rt::toInt(row_["Partner_ID"]));
  // `onCharacterLoaded` turns the picture to this value, so a monster faces left unless `dirct`
  // has changed it by then.
  picture->direcState = Facing::kLeft;
  setCharacter(picture);
  picture->checkOnComplte({this, &Monster::onCharacterLoaded});
  if (start_) setPoint(*start_);

  const auto tip = rt::make<TipDataVO>(TipKind::kMonster, MonsterTipVO::readData(monsterID_));
  tip->isfinal = true;
  setObj(tip);
  if (const auto& tips = TipsVO::getInstance()->bagTipsWin; tips && tip->data) tips->showTip(this);
}

void Monster::onCharacterLoaded() {
  loaded_ = true;
  ActorGraph& picture = *character();
  picture.HP_Graph = rt::make<RoleLife>(rt::Callback<>(this, &Monster::onLifeBarLoaded));
  picture.face(picture.direcState);
  picture.setRoleName(rt::toText(row_["monster_name"]),
                      NpcManage::getInstance()->seachPartnerData(rt::toInt(row_["Partner_ID"])));
  picture.setRoleData(rt::toInt(row_["monster_Quality"]));
}

void Monster::onLifeBarLoaded() {
  if (showsHP_) character()->addHP();
  // An optional keeps a loss of 0, which is passed on, apart from a loss that was never set.
  if (hp_) character()->setHP(*hp_);
}

void Monster::addHP() {
  showsHP_ = true;
  if (loaded_) character()->addHP();
}

void Monster::setHP(int percentLost) {
  hp_ = percentLost;
  if (loaded_) character()->setHP(percentLost);
}

void Monster::clearHP() {
  showsHP_ = false;
  character()->clearHP();
}

void Monster::dirct(int direction) {
  // The direction is stored as well as shown, so a picture that finishes loading later still turns
  // the right way.
  character()->direcState = direction;
  character()->face(direction);
}

void Monster::move(rt::Point point, rt::Callback<> onComplete, std::optional<double> speed) {
  constexpr double kProwlingSpeed = 250;
  // `walkAndRest` turns the character too, but does not store the direction in `direcState`;
  // `dirct` does.
  if (const auto facing = facingToward(point)) dirct(*facing);
  walkAndRest(point, std::move(onComplete), speed.value_or(kProwlingSpeed));
}

void Monster::stopMove() {
  Figure::stopMove();
  character()->wait();
}

}  // namespace kesra
