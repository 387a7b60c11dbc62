/*
 * Redraws the player's head from the character record whenever a watched property changes. Once
 * the window's layout is loaded, `start` keeps the record, makes the currency figures, binds the
 * properties and draws for the first time. A change then goes through the window's `updateAll`,
 * not straight to this `update`, which redraws portrait, role data, buffs, ship and sound in that
 * order. `isBound_` guards the whole cycle: it is set after binding and cleared before unbinding,
 * and while it is false neither a change nor an `update` has any effect.
 */
#include "modules/newmainmenu/view/playerhead/NewPlayerHeadWndUpdateExecutor.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/model/vo/sheetvo/ShipSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/MovieClip.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/newmainmenu/view/playerhead/Buffs.h"
#include "modules/newmainmenu/view/playerhead/Currencies.h"
#include "modules/newmainmenu/view/playerhead/CurrencyFigure.h"
#include "modules/newmainmenu/view/playerhead/NameFit.h"
#include "modules/newmainmenu/view/playerhead/NewPlayerHeadWnd.h"
#include "ui/custom/CompHelper.h"
#include "ui/utils/PlayerSwitches.h"

namespace kesra::newmainmenu {
namespace {

constexpr std::string_view kOwnPortrait = "playerHead.plHead.plhead", kShipIcon = "seaship.iconShip";
constexpr double kBuffStep = 22;
constexpr int kLevelsPerTransformation = 11;

/// Visits the properties whose change refreshes the head.
void forEachWatched(CMD_MSG_ROLE_DATA& r, auto visit) {
  // The tuple holds references, so the visitor acts on the record's own properties. `start` and
  // `release` share this one list, which keeps each binding matched by its unbinding; a property
  // added here is covered by both.
  const auto m_BindArray =
      std::tie(r.exploit, r.militaryRank, r.giftGold, r.silver, r.gold, r.vigour, r.vigourPOOL, r.quality, r.level,
               r.VIPlevel, r.worldBossAttackBuffNum, r.worldBossCritBuffNum, r.guildBossAttackBuffNum,
               r.guildBossCritBuffNum, r.siegeAttackHurt, r.siegeTecHurt, r.siegeCritHurt, r.shipID, r.pirateShipLevel,
               r.shipExp, r.vigourBuy, r.unionLevel, r.islandBuffNum, r.forces);
  std::apply([&](auto&... property) { (visit(property), ...); }, m_BindArray);
}

// Turns experience into a frame from 0 to 99, as the share of the way from this level's threshold
// to the next one's. With thresholds 100 and 300, an experience of 150 gives 50 * 100 / 200, frame
// 25. Without a row for the next level the frame is 0.
int shipBarFrame(int level, double experience) {
  const auto current = XMLHelper::getPirateShip(level), next = XMLHelper::getPirateShip(level + 1);
  if (!current || !next) return 0;
  const double start = current->UpgradeExp;
  const double percent = (experience - start) * 100 / (next->UpgradeExp - start);
  // Equal thresholds divide by zero, and the infinity or NaN that results must not reach the cast
  // to int, so it becomes 0.
  return std::isfinite(percent) ? static_cast<int>(std::clamp(percent, 0.0, 99.0)) : 0;
}

}  // namespace

NewPlayerHeadWndUpdateExecutor::NewPlayerHeadWndUpdateExecutor(const rt::Ref<NewPlayerHeadWnd>& window)
    : Executor(window) {
  window->on(NewMainMenuEvent::EVENT_LOAD_AND_INIT_WND_OK, {this, &NewPlayerHeadWndUpdateExecutor::start});
}

void NewPlayerHeadWndUpdateExecutor::start() {
  // Kept so that `release` unbinds from the very record that was bound here.
  m_RoleData = role();
  for (const Currency& currency : kCurrencies) {
    // Filled in the order of `kCurrencies`, because `showRoleInfo` pairs the two by index and its
    // `at` throws if a figure is missing.
    figures_.push_back(rt::make<CurrencyFigure>(window_->part<TextField>(currency.figure), currency.color));
  }
  forEachWatched(*m_RoleData, [this](auto& property) {
    property.bind({this, &NewPlayerHeadWndUpdateExecutor::onRecordChanged});
  });
  isBound_ = true;
  update();
}

void NewPlayerHeadWndUpdateExecutor::onRecordChanged() {
  if (isBound_) window_->updateAll();
}

void NewPlayerHeadWndUpdateExecutor::update() {
  if (!isBound_ || !window_->dic) return;
  showPortrait();
  showRoleInfo();
  showBuffs();
  showShip();
  applySound();
}

void NewPlayerHeadWndUpdateExecutor::showPortrait() {
  if (const auto hero = XMLHelper::readRow<PartnerTempVO>(m_RoleData->roleType())) {
    window_->showIcon(kOwnPortrait, ConfigVO::getRoleBigIconPath() + hero->Partner_Icon64 + ".png");
  }
  const auto nextRank = XMLHelper::getMRank(m_RoleData->militaryRank() + 1);
  // The part shows once the exploit reaches what the next rank demands: at a demand of 500, an
  // exploit of 500 is enough. With no higher rank it stays hidden.
  window_->showPart("playerHead.plHead.culeMC", nextRank && nextRank->Prestige <= m_RoleData->exploit());
  window_->flushAllMovieClipVisible();
}

void NewPlayerHeadWndUpdateExecutor::showRoleInfo() {
  const CMD_MSG_ROLE_DATA& hero = *m_RoleData;
  // An equal level passes. On a throw `m_LastLevel` keeps the higher value, so later refreshes
  // throw too until the level is back, and the buffs, ship and sound of this `update` are not
  // reached.
  if (hero.level() < m_LastLevel) throw rt::Error(fmt::format("等级错误：old:{} new:{}", m_LastLevel, hero.level()));
  m_LastLevel = hero.level();

  for (std::size_t i = 0; i < kCurrencies.size(); ++i) figures_.at(i)->show(hero.*kCurrencies[i].amount);
  const auto& dic = window_->dic;
  CompHelper::setText(dic, "playerHead.numVigour", fmt::format("{}/{}", hero.vigour(), hero.vigourPOOL()));
  CompHelper::setText(dic, "playerHead.playerName", hero.roleName(), static_cast<int>(hero.quality()));
  const auto name = window_->requiredPart<TextField>("playerHead.playerName");
  name->setTextFormat({.align = rt::TextAlign::Center});
  // Comes after the text and its format are set, so that the fitting works on the name as it will
  // be shown.
  fitName(*name);
  CompHelper::setText(dic, "playerHead.levelText", fmt::format("Lv.{}", hero.level()));
  CompHelper::setState(dic, "playerHead.playerVIP.vipLevel", hero.VIPlevel());
  // The states count from 0 and the forces from 1, so force 1 takes state 0. Force 0 has no state
  // and hides the icon instead.
  if (hero.forces() > 0) CompHelper::setState(dic, "playerHead.beforeNameIcon", hero.forces() - 1);
  CompHelper::setVisible(dic, "playerHead.beforeNameIcon", hero.forces() != 0);
}

void NewPlayerHeadWndUpdateExecutor::showBuffs() {
  int shown = 0;
  for (const BuffIcon& buff : buffIcons()) {
    const auto icon = window_->part(buff.key);
    if (!icon) continue;
    icon->setVisible(buff.isActive());
    // The counter advances only for icons that show, so the row has no gaps: with the first and
    // third of three buffs active, they stand at 0 and 22.
    if (icon->visible()) icon->setX(kBuffStep * shown++);
  }
}

void NewPlayerHeadWndUpdateExecutor::showShip() {
  const int look = m_RoleData->shipID(), level = m_RoleData->pirateShipLevel();
  window_->showIcon(kShipIcon, fmt::format("images/mainmenu/lv{}.png", look));
  // Eleven levels make one transformation: level 25 reads as 2转3, since 25 / 11 is 2 with 3 over.
  CompHelper::setText(window_->dic, "seaship.levelstar",
                      fmt::format("{}转{}", level / kLevelsPerTransformation, level % kLevelsPerTransformation));
  const auto ship = XMLHelper::getPirateShipImage(look);
  CompHelper::setText(window_->dic, "seaship.shipName", ship ? ship->PirateShip_Name : "");
  if (const auto bar = window_->part<MovieClip>("seaship.shipLoad")) {
    bar->gotoAndStop(shipBarFrame(level, m_RoleData->shipExp()));
  }
}

void NewPlayerHeadWndUpdateExecutor::applySound() {
  const auto mute = window_->part<ToggleButton>("playerHead.loudspeaker");
  // Without the toggle the method ends here, and the volumes are not applied either.
  if (!mute) return;
  // The option window writes the same switch, so the toggle follows what is stored.
  PlayerSwitches::isSoundOn() ? mute->unselect() : mute->select();
  PlayerSwitches::applySound();
}

void NewPlayerHeadWndUpdateExecutor::release() {
  Executor::release();
  // A second release, or one before `start`, stops here; in the latter case there is no record yet
  // to unbind from.
  if (!std::exchange(isBound_, false)) return;
  forEachWatched(*m_RoleData, [this](auto& property) { property.unbindAll(this); });
  window_->showIcon(kOwnPortrait, "");
  window_->showIcon(kShipIcon, "");
}

}  // namespace kesra::newmainmenu
