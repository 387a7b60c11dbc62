// The ship window's main board: look, stage, stars, experience, bonuses, the reforms and their clips.

#include "modules/ship/view/ShipWin.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/goods/GoodDataVO.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/vo/sheetvo/ShipSheets.h"
#include "data/model/vo/sheetvo/VipSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "mdata/message/Msg20349.h"
#include "modules/newmainmenu/model/ActivityTimeQuery.h"
#include "modules/ship/model/ShipGain.h"
#include "modules/ship/model/ShipMessages.h"
#include "modules/ship/model/ShipNote.h"
#include "modules/ship/model/ShipRecords.h"
#include "modules/ship/view/ShipSelectGraph.h"
#include "res/animation/AnimationFileVO.h"
#include "res/animation/AnimationManager.h"
#include "res/preload/PreloadVO.h"
#include "runtime/core/Lookup.h"
#include "runtime/core/Text.h"
#include "runtime/display/Graphics.h"
#include "ui/basic/Requests.h"
#include "ui/tips/AddTipsHelp.h"
#include "ui/tips/TipsHelper.h"
#include "ui/utils/DataHelper.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/utils/ScreenClass.h"
#include "ui/win/AlertBox.h"
#include "ui/win/UILayoutKey.h"

namespace kesra::ship {
namespace {

constexpr char kBoard[] = "panelcorsair";
constexpr char kConfirmFlag[] = "showConfirm";
constexpr int kClipRate = 12;
// How long clickLock_ stays set after a reform reply arrives; another reply within that time
// starts the wait anew.
constexpr rt::Millis kLockAfterReply{700};
/// Where a star clip stands against its empty-star mark.
constexpr rt::Point kStarOffset{-77, -57};

Juggler& juggler() { return *FZObj::getInstance()->mJuggler; }

std::string withValues(std::string_view text, const rt::ValueList& values) {
  return DataHelper::replaceStr(text, values);
}

}  // namespace

ShipWin::ShipWin() : BaseWin(ShipNote::SHIP_WIN) {}

// A record in other_ takes precedence over the own character, here and in the two getters below,
// so refresh draws either ship along the same path.
int ShipWin::shownLevel() const { return other_ ? other_->shipLv : static_cast<int>(role()->pirateShipLevel); }

double ShipWin::shownExperience() const { return other_ ? other_->shipExp : static_cast<int>(role()->shipExp); }

int ShipWin::shownLookId() const { return other_ ? other_->shipID : static_cast<int>(role()->shipID); }

// ---- Showing and building

void ShipWin::showOn(const rt::Ref<BasicVO>& record) {
  if (!dic) {
    // Kept because the window cannot be drawn yet: init passes other_ to showBuilt once the layout
    // is there.
    if (const auto ship = record.as<Msg20349>()) other_ = ship;
    // The exchange lets the first call ask for the layout; calls made while it loads return here,
    // having at most replaced other_.
    if (std::exchange(layoutAsked_, true)) return;
    callBack_(ShipNote::LOAD_WIN, rt::make<LoadWinVo>(kLayout, kImageFolder, rt::Ref<BaseWin>(this)));
    return;
  }
  showBuilt(record);
}

void ShipWin::showBuilt(const rt::Ref<BasicVO>& record) {
  const auto character = role();
  levelUpClips_ = true;
  character->VIPlevel.bind({this, &ShipWin::onVip});
  rebuildTips();
  // A request for the looks ends here: the tips are fresh by now, but other_, the button states
  // and the bindings below stay as they were.
  if (const auto show = record.as<ShipShowVo>()) return onLooks(*show);
  // A full show checks whether the ship must transform; the first binding does so at once.
  if (checkBound_) transformationCheck(character->pirateShipLevel);
  character->pirateShipLevel.bind({this, &ShipWin::transformationCheck});
  checkBound_ = true;
  // Any other kind of record sets other_ to null and so brings back the own ship. This must come
  // before refresh and setButtons, which both read other_.
  other_ = record.as<Msg20349>();
  boardOpen_ = false;
  refresh();
  setButtons();
  setVisible(true);
  fadeIn();
}

// For a ship held in other_ the transform button is hidden and all three reforms are disabled. For
// the own ship the ordinary and gold reforms open, while the advanced one depends on the VIP row;
// without a row it keeps its state.
void ShipWin::setButtons() {
  tpButton_->setVisible(!other_);
  if (other_) {
    for (const auto& button : {ordinary_, gold_, advanced_}) button->setDisabled(true);
    return;
  }
  ordinary_->setDisabled(false);
  gold_->setDisabled(false);
  if (const auto vip = XMLHelper::getVipConfig(role()->VIPlevel)) advanced_->setDisabled(vip->PirateShip_Reform <= 0);
}

void ShipWin::init() {
  BaseWin::init();
  setMode(true);
  // Measured at the first build and kept, as dispose does not reset stackAreaTaken_; a rebuilt
  // window goes on using the same area.
  if (!stackAreaTaken_) stackArea_ = {0, 0, width(), height()}, stackAreaTaken_ = true;
  // The base version is called on purpose: it hides the window without the stack placement that
  // the override adds.
  BaseWin::setVisible(false);
  takeWidgets();

  const bool large = isFullHdScreen();
  const rt::Size maskSize = large ? rt::Size{730, 575} : rt::Size{365, 290};
  rt::Point maskAt{310, 85};
  // On touch builds the mask follows the viewShip_ widget. Its global origin minus the window's
  // position gives window coordinates: (420, 185) in a window at (100, 60) becomes (320, 125).
  if (isTouchBuild()) maskAt = viewShip_->localToGlobal({0, 0}) - getWinPos();
  maskShape_ = rt::make<Graph>();
  maskShape_->graphics().beginFill(0, 1);
  maskShape_->graphics().drawRect(0, 0, maskSize.width, maskSize.height);
  maskShape_->graphics().endFill();
  maskShape_->setPosition(maskAt);
  // The mask lies over the board as its child, so it must let clicks through to the widgets
  // beneath.
  maskShape_->setMouseEnabled(false);
  addChild(maskShape_);

  std::vector<int> reformLevels;
  for (const auto& vip : XMLHelper::getVipConfigTotal()) {
    if (vip->PirateShip_Reform == 1) reformLevels.push_back(vip->Vip_Lv);
  }
  // After sorting, the front is the lowest VIP level whose row has the reform: levels 5, 3 and 4
  // give 3. With no such row it is 0. rebuildTips prints this number while the advanced button is
  // disabled.
  std::ranges::stable_sort(reformLevels);
  lowestReformVip_ = reformLevels.empty() ? 0 : reformLevels.front();

  seawater_->setVisible(true);
  seawater_->setLoop(true);
  seawater_->play();
  juggler().add(seawater_);

  close_->on(rt::Click, {this, &ShipWin::onClose});
  AddTipsHelp::getInstance()->addTips(tpButton_, {"更换船体构造形象"});
  tpButton_->on(rt::Click, {this, &ShipWin::onTransform});
  // The touch builds show every look at all times, so there the transform button only transforms: it comes disabled,
  // and the ten stars that call for the transformation enable it. The mouse build's opens the looks' board too.
  if (!isWebBuild()) tpButton_->setDisabled(true);
  ordinary_->on(rt::Click, {this, &ShipWin::onOrdinary});
  gold_->on(rt::Click, {this, &ShipWin::onGold});
  advanced_->on(rt::Click, {this, &ShipWin::onAdvanced});
  for (const auto& button : {ordinary_, gold_, advanced_}) TipsHelper::addTips(button);
  wireBoard();

  const rt::Value hammer = XMLHelper::findData("ItemSystem_Item", kHammerItem);
  if (!hammer.isNone()) {
    DisplayHelper::setPreLoad(PreloadVO::createVO(
        iconChuiZi_, ConfigVO::getItemIconPath() + rt::toText(hammer["Item_Icon"]), PreloadVO::kImage));
  }
  showItemCount();

  // Crit clips get a layer of their own that ignores the mouse, so the reform buttons can be
  // clicked while one plays.
  crits_ = rt::make<Graph>();
  crits_->setMouseEnabled(false);
  crits_->setMouseChildren(false);
  addChild(crits_);
  critCache_.clear();
  starClips_.clear();
  browsedLook_ = role()->shipID;
  // Starting from the present level lets showRolls tell a reply that raised the ship from one that
  // left it where it was.
  lastReplyLevel_ = role()->pirateShipLevel;

  registerAnchors();
  // Binding runs starShow at once with the present level. That must happen before showBuilt sets
  // levelUpClips_; the other way round, opening the window would play the star-gain clip for a
  // star won earlier.
  role()->pirateShipLevel.bind({this, &ShipWin::starShow});
  showBuilt(other_);
  askActivity();
}

// Needs dic, so it runs from init, ahead of everything there that touches a widget. The paths and
// names must match the layout's.
void ShipWin::takeWidgets() {
  const auto board = dic->sub(kBoard);
  const auto view = board->sub("shipView");
  shipView_ = board->get<Graph>("shipView");
  shipMCview_ = view->get<Graph>("shipMCview");
  viewShip_ = view->get("viewShip");
  shipName_ = view->get<TextField>("shipName");
  seawater_ = view->get<MovieClip>("seawaterMC");
  shiftNumber_ = view->all<StateImage>("shiftNumber");
  starShip_ = view->all("starShip");
  starShipFull_ = view->all("starShipFull");
  expBar_ = view->get<MovieClip>("schedule.shipExpLoad");
  corstxt_ = view->get<TextField>("schedule.corstxt");
  tpButton_ = view->get<Button>("tpButton");
  iconChuiZi_ = view->get<Graph>("iconChuiZi");
  czNumber_ = view->get<TextField>("czNumber");
  const auto data = board->sub("dataList");
  // Both bonus columns are filled by one loop. The order in the braces is that of Bonus's fields:
  // power, agile, trick, life.
  for (auto [bonus, key] : {std::pair{&current_, "currentData"}, std::pair{&next_, "nextLevelData"}}) {
    const auto texts = data->sub(key);
    *bonus = {texts->get<TextField>("textPower"), texts->get<TextField>("agileText"),
              texts->get<TextField>("trickText"), texts->get<TextField>("lifeText")};
  }
  close_ = board->get<Button>("close");
  ordinary_ = board->get<Button>("ordinaryReform");
  gold_ = board->get<Button>("goldReform");
  advanced_ = board->get<Button>("advancedReform");
  // The bar is a clip used as a gauge: showExperience picks its frame, so it must not run by
  // itself.
  expBar_->stop();
  shipMCview_->setMouseChildren(false);
}

void ShipWin::registerAnchors() {
  const auto& anchors = role()->displayList;
  anchors->put("0901", ordinary_);
  anchors->put("0902", close_);
  anchors->put("0903", tpButton_);
  if (slots_[0]) anchors->put("0904", slots_[0]->root());
  anchors->put("0905", boardClose_);
  anchors->put("0906", gold_);
}

void ShipWin::setVisible(bool visible) {
  BaseWin::setVisible(visible);
  // Before the build there are no widgets to place or register, so the call ends with the base's
  // work.
  if (!isInit()) return;
  followStack(UILayoutKey::PIRATESHIP_WIN_KEY, stackArea_);
  if (visible) registerAnchors();
}

// Clips leave the juggler before their references are dropped, or it would go on advancing them.
// The character outlives the window, so both bindings are removed, and a pending activity query is
// cancelled. shipAnimtaionDic is not emptied here, which spares a reopened window the loading of
// looks it has already shown.
void ShipWin::dispose() {
  if (shipClip_) {
    shipClip_->stop();
    juggler().remove(shipClip_);
  }
  if (seawater_) juggler().remove(seawater_);
  if (glow_) juggler().remove(glow_);
  for (const auto& star : starClips_) juggler().remove(star);
  if (const auto character = role()) character->VIPlevel.unbindAll(this), character->pirateShipLevel.unbindAll(this);
  if (activity_) activity_->cancel();
  activity_ = nullptr;
  disposeBoard();
  other_ = nullptr;
  // With layoutAsked_ false the next showOn asks for the layout again, and with checkBound_ false
  // the next full show relies on the binding's own first call.
  levelUpClips_ = checkBound_ = layoutAsked_ = false;
  // No look counts as drawn any more, so showLook fills the new widgets even if the look's id is
  // unchanged.
  lookShown_ = -1;
  shipClip_ = glow_ = seawater_ = expBar_ = nullptr;
  starClips_.clear();
  critCache_.clear();
  if (crits_) crits_->removeFromParent();
  if (maskShape_) maskShape_->removeFromParent();
  crits_ = maskShape_ = nullptr;
  BaseWin::dispose();
}

// ---- Refreshing

void ShipWin::refresh() {
  const int level = shownLevel();
  showBonuses(level);
  showStars(level);
  showExperience(level, shownExperience());
  showItemCount();
  showLook();
  showBoard();
}

void ShipWin::showBonuses(int level) {
  // A missing row writes "---" into all four texts. That is what the next-level column shows at
  // the highest level, where level + 1 has no row.
  const auto fill = [](const Bonus& texts, const rt::Ref<PirateShipUpgradeExpVO>& row) {
    const auto plus = [&](int value) { return row ? "+" + std::to_string(value) : std::string("---"); };
    texts.power->setText(plus(row ? row->PirateShip_StrProp : 0));
    texts.agile->setText(plus(row ? row->PirateShip_AgiProp : 0));
    texts.trick->setText(plus(row ? row->PirateShip_DexProp : 0));
    texts.life->setText(plus(row ? row->PirateShip_HpProp : 0));
  };
  fill(current_, XMLHelper::getPirateShip(level));
  fill(next_, XMLHelper::getPirateShip(level + 1));
}

// Splits the level into a stage, the quotient by kStarsPerStage, and the stars within it, the
// remainder. The stars set the marks, the stage sets the digits.
void ShipWin::showStars(int level) {
  const int stars = level % kStarsPerStage;
  // Ten stars call for the transformation, so the button that init disabled on touch builds
  // becomes usable.
  if (level > 0 && stars == 10) tpButton_->setDisabled(false);
  for (const auto& full : starShipFull_) full->setVisible(false);
  // These are the empty marks, so the won ones are hidden: at 3 stars, indexes 0 to 2 vanish and
  // the rest show.
  for (std::size_t i = 0; i < starShip_.size(); ++i) starShip_[i]->setVisible(static_cast<int>(i) >= stars);
  const int stage = level / kStarsPerStage;
  if (shiftNumber_.size() < 2) return;
  shiftNumber_[1]->selectState(stage % kStarsPerStage);
  const int tens = (stage / kStarsPerStage) % kStarsPerStage;
  shiftNumber_[0]->selectState(tens);
  if (tens == 0) shiftNumber_[0]->setVisible(false);
}

// Works with experience inside the level, not the running total. If this level begins at 100 and
// the next at 300, a total of 150 gives the text 50/200 and 25 percent. Without a next row the
// text ends in dashes and the bar stays at 0.
void ShipWin::showExperience(int level, double experience) {
  const auto current = XMLHelper::getPirateShip(level), next = XMLHelper::getPirateShip(level + 1);
  const double begins = current ? current->UpgradeExp : 0;
  const double within = experience - begins;
  int percent = 0;
  if (current && next) {
    const double span = next->UpgradeExp - begins;
    // Two neighbouring rows with the same threshold would otherwise divide by zero.
    percent = span > 0 ? static_cast<int>(within * 100 / span) : 0;
    corstxt_->setText(rt::toText(within) + "/" + rt::toText(span));
  } else {
    corstxt_->setText(rt::toText(within) + "/" + "--------");
  }
  // The percentage serves as the frame number, held between 0 and 99, so experience below the
  // level's start or past its end still lands in that range.
  expBar_->gotoAndStop(std::clamp(percent, 0, 99));
}

// The count comes from the player's own goods, so number and icon are hidden while other_ is
// shown. It is white at zero and green otherwise.
void ShipWin::showItemCount() {
  if (!czNumber_) return;
  czNumber_->setVisible(!other_);
  iconChuiZi_->setVisible(!other_);
  const int count = GoodsVO::getInstance()->backGoodsNum(kHammerItem);
  czNumber_->setHtmlText("<font color='" + std::string(count == 0 ? "#ffffff" : "#12F019") + "'>" +
                         std::to_string(count) + "</font>");
}

void ShipWin::showLook() {
  const int id = shownLookId();
  if (id == lookShown_) return;
  // Noted before the row is looked up or the atlas loaded, so a repeated refresh neither restarts
  // the clip nor asks again for a look still on its way.
  lookShown_ = id;
  const auto look = XMLHelper::getPirateShipImage(id);
  if (!look) return;
  shipName_->setText(look->PirateShip_Name);
  const std::string key = look->PirateShip_ImageBig + ".png";
  // Atlases are cached under the picture's name with ".png" added, the same key that onLookAtlas
  // builds from the answer.
  if (const auto cached = rt::valueOr(shipAnimtaionDic, key, nullptr)) return showShipAnimtaion(key, cached);
  AnimationManager::getInstance()->loadAnimationRes(
      AnimationFileVO::createAFV("animation/" + look->PirateShip_ImageBig, AnimationFileVO::kAtlas,
                                 {this, &ShipWin::onLookAtlas}, {}, {}, look->PirateShip_ImageBig));
}

void ShipWin::onLookAtlas(const rt::Ref<AnimationFileVO>& answer) {
  if (!answer->textureAtlas) return;
  const std::string key = answer->textureAtlasKey + ".png";
  shipAnimtaionDic[key] = answer->textureAtlas;
  // A look that is no longer the one shown only fills the cache.
  const auto look = XMLHelper::getPirateShipImage(lookShown_);
  if (dic && look && look->PirateShip_ImageBig == answer->textureAtlasKey) showShipAnimtaion(key, answer->textureAtlas);
}

// Replaces the running look clip. It is reached from showLook with a cached atlas, from
// onLookAtlas after loading, and from the panel. The atlas is cached in each case, and nothing
// happens without a layout or an atlas.
void ShipWin::showShipAnimtaion(const std::string& clip, const rt::Ref<TextureAtlas>& atlas) {
  if (!dic || !atlas) return;
  // The old clip must leave the juggler as well as the display, or it would still be advanced
  // unseen.
  if (shipClip_) {
    shipClip_->stop();
    juggler().remove(shipClip_);
  }
  shipMCview_->removeChildren();
  shipAnimtaionDic[clip] = atlas;
  shipClip_ = atlas->mc(kClipRate);
  std::string big = clip;
  // The table is searched by the bare picture name, so the key's suffix is cut off first. The
  // row's position is text such as "12,-8", giving x 12 and y -8; without a row the clip keeps its
  // default place.
  if (big.ends_with(".png")) big.resize(big.size() - 4);
  if (const auto look = XMLHelper::getPirateShipImageByImageBig(big)) {
    const auto place = rt::text::split(look->PirateShip_Position, ",");
    shipClip_->setPosition(rt::toNumber(rt::itemOr(place, 0)), rt::toNumber(rt::itemOr(place, 1)));
  }
  shipMCview_->addChild(shipClip_);
  shipMCview_->setMask(maskShape_);
  shipClip_->setLoop(true);
  shipClip_->play();
  juggler().add(shipClip_);
}

// ---- Tips and the activity

void ShipWin::askActivity() {
  // The query is held in activity_ so that dispose can cancel it before it answers.
  activity_ =
      rt::make<newmainmenu::ActivityTimeQuery>(kDoubleActivity, rt::Callback<void(bool)>{this, &ShipWin::onActivity});
  activity_->ask();
}

void ShipWin::onActivity(bool running) {
  eventRunning_ = running;
  // The answer is stored even without a layout, as the next showBuilt builds the tips from it.
  if (dic) rebuildTips();
}

// Rewrites the three reform tips from the character's level, the costs in rows 1 and 2, and the
// activity. It has to run again whenever one of these changes, as the texts hold finished numbers.
void ShipWin::rebuildTips() {
  if (!dic) return;
  const auto own = XMLHelper::getPirateShip(role()->pirateShipLevel);
  const auto ordinaryCost = XMLHelper::findRow<UpgradeConfigVO>(1), goldCost = XMLHelper::findRow<UpgradeConfigVO>(2);
  const auto gainOf = [&](const rt::Ref<UpgradeConfigVO>& cost) {
    if (!own) return ShipGain{};
    // Cash type 1 takes the coin gains, anything else the RMB gains. A level without a row yields
    // an empty gain.
    return ShipGain::parse(cost && cost->Cash_Type == 1 ? own->Coin_UpgradeDisplay : own->RMB_UpgradeDisplay);
  };
  const int factor = eventRunning_ ? 2 : 1;
  const ShipGain ordinaryGain = gainOf(ordinaryCost), goldGain = gainOf(goldCost);
  // The small crit is told as a multiple of the normal gain: gains of 10 and 100 give 10. The
  // activity's factor doubles the displayed experience to 20 but leaves the multiple at 10. A
  // first gain of zero or less is replaced by 1 as divisor.
  const double g = ordinaryGain.first(), m = ordinaryGain.second() / (g <= 0 ? 1 : g);
  TipsHelper::setTips(ordinary_, {withValues("每次改造消耗[0]沙银，获得[1]经验"
                                             "，有几率出现小暴击（获得[2]倍经验）",
                                             {ordinaryCost ? ordinaryCost->Cash_Cost : 0, g * factor, m})});
  const double g2 = goldGain.first() <= 0 ? 1 : goldGain.first(), m2 = goldGain.second() / g2;
  const int price = goldCost ? goldCost->Cash_Cost : 0;
  TipsHelper::setTips(gold_, {withValues("每次改造消耗[0]金币，获得[1]经验"
                                         "，有几率出现小暴击（获得[2]倍经验）"
                                         "，有几率出现大暴击（直接提升1星）",
                                         {price, g2 * factor, m2})});
  // The button's state decides between the VIP hint and the prices, so it must be set before the
  // tips are built.
  if (advanced_->disabled()) {
    TipsHelper::setTips(advanced_, {"对海盗船进行一次大规模的改造！", "让您更快升级自己的座船！",
                                    "VIP" + std::to_string(lowestReformVip_) + "级开启"});
  } else {
    TipsHelper::setTips(advanced_, {withValues("总共改造需要[0]金币，进行[1]次金币改造"
                                               "，有几率出现小暴击（获得[2]倍经验）"
                                               "，有几率出现大暴击（直接提升1星）",
                                               {kAdvancedTimes * price, kAdvancedTimes, m2})});
  }
}

void ShipWin::onVip(int level) {
  if (!dic) return;
  // A VIP change must not open the advanced reform while other_ is on show.
  if (other_) return advanced_->setDisabled(true);
  if (const auto vip = XMLHelper::getVipConfig(level)) advanced_->setDisabled(vip->PirateShip_Reform <= 0);
}

// ---- Reforms

void ShipWin::onOrdinary() {
  if (clickLock_ || ordinary_->disabled()) return;
  // Locked until the reply has come and kLockAfterReply has passed, so quick clicks cannot send a
  // second reform meanwhile.
  clickLock_ = true;
  moneyKind_ = 1;
  // showRolls needs the level from before the reform to judge the gains, as the character may have
  // risen by the time the reply is handled.
  levelAtRequest_ = role()->pirateShipLevel;
  const auto reform = rt::make<ShipUpgradeMessageVo>();
  reform->type = 1;
  reform->times = 1;
  callBack_(ShipNote::SEND_MESSAGE, reform);
}

void ShipWin::onGold() {
  if (clickLock_ || gold_->disabled()) return;
  confirmGold(1);
}

void ShipWin::onAdvanced() {
  if (clickLock_ || advanced_->disabled()) return;
  confirmGold(kAdvancedTimes);
}

// The single gold reform and the advanced one share this path and differ just in times. Locking
// comes before the dialog, so no other reform can start while the question is open and overwrite
// pendingTimes_.
void ShipWin::confirmGold(int times) {
  moneyKind_ = 2;
  clickLock_ = true;
  levelAtRequest_ = role()->pirateShipLevel;
  pendingTimes_ = times;
  const auto cost = XMLHelper::findRow<UpgradeConfigVO>(2);
  AlertBoxVO question("温馨提示", withValues("你确定要花费[0]金币改造吗？", {cost ? cost->Cash_Cost * times : -1}),
                      {this, [this](int answer, const rt::Value&) { onConfirm(answer); }});
  question.uniqueflag = kConfirmFlag;
  question.checkBoxFlag = true;
  AlertBox::show(question);
}

void ShipWin::onConfirm(int answer) {
  // No request goes out, so no reply will start the timer: the lock has to be released here. On a
  // yes it stays until onReform.
  if (answer != AlertBoxVO::kOk) return unlock();
  const auto reform = rt::make<ShipUpgradeMessageVo>();
  reform->type = 2;
  reform->times = pendingTimes_;
  callBack_(ShipNote::SEND_MESSAGE, reform);
}

// Tells the replies apart by their type; a record of any other type is ignored.
void ShipWin::update(const rt::Ref<BasicVO>& record) {
  if (const auto reform = record.as<ShipUpgradeResultMessageVo>()) return onReform(*reform);
  if (const auto choice = record.as<ShipSelectResultMessageVo>()) return onChoice(*choice);
  if (const auto transformation = record.as<Msg20287>()) return onTransformed(*transformation);
}

void ShipWin::onReform(const ShipUpgradeResultMessageVo& reply) {
  // Runs ahead of every check, so failed reforms and replies to a closed window release the lock
  // too. Cancelling first leaves one timer running, counted from the latest reply.
  rt::cancel(lockTimer_);
  lockTimer_ = rt::after(kLockAfterReply, {this, &ShipWin::unlock});
  // A window that was closed meanwhile only frees its lock.
  if (!dic) return;
  const int level = role()->pirateShipLevel;
  // Reads the character, not the reply, so the character must have been updated before the reply
  // gets here.
  const auto redraw = [&] {
    showItemCount();
    showBonuses(level);
    showStars(level);
    showExperience(level, role()->shipExp);
    rebuildTips();
  };
  switch (reply.result) {
    case ShipUpgradeResultMessageVo::PET_SPECIAL_UPGRADE_OK:
      redraw();
      return showRolls(reply);
    case ShipUpgradeResultMessageVo::PET_SPECIAL_UPGRADE_NO_COIN:
      return void(DisplayHelper::showInfoTxt("金额不足"));
    case ShipUpgradeResultMessageVo::PET_SPECIAL_UPGRADE_ERROR:
      return void(DisplayHelper::showInfoTxt("其他错误"));
    case ShipUpgradeResultMessageVo::PET_SPECIAL_UPGRADE_4:
      // Done and stored: the window follows, and the transform button may now answer.
      redraw();
      return transformationCheck(level);
    case ShipUpgradeResultMessageVo::PET_SPECIAL_UPGRADE_5:
      return transformationCheck(level);
    default: {
      const int levels = static_cast<int>(XMLHelper::getRows(PirateShipUpgradeExpVO::kSheet).size());
      // Compares with the number of rows in the upgrade sheet: with 60 rows, a petLv of 60 brings
      // the message and 59 stays silent.
      if (reply.petLv >= 0 && reply.petLv >= levels) DisplayHelper::showInfoTxt("当前已是最高级，无法改造");
    }
  }
}

// Each entry of roll is one reform. A positive value is experience, and zero or less stands for a
// direct level, counted as a big crit. A single reform reports itself as it goes; several are
// summed up in one message at the end.
void ShipWin::showRolls(const ShipUpgradeResultMessageVo& reply) {
  const auto atRequest = XMLHelper::getPirateShip(levelAtRequest_);
  const double ordinaryGain =
      atRequest
          ? ShipGain::parse(moneyKind_ == 1 ? atRequest->Coin_UpgradeDisplay : atRequest->RMB_UpgradeDisplay).ofKind(1)
          : 0;
  const bool single = reply.roll.size() == 1;
  double total = 0;
  int small = 0, big = 0;
  bool stageOpens = false;
  for (const int gain : reply.roll) {
    total += gain;
    if (gain > 0) {
      if (single) DisplayHelper::showInfoTxt(withValues("获得[0]经验", {gain}));
      // A gain of at least ten times the normal one is a small crit: with a normal gain of 10, a
      // roll of 100 counts and 90 does not.
      if (gain >= 10 * ordinaryGain) {
        ++small;
        // No atlas is at hand here, so showShipCrit takes it from its cache or loads it.
        showShipCrit("smallCrit.png", nullptr);
      }
    } else {
      if (single) DisplayHelper::showInfoTxt("直接升级");
      ++big;
      showShipCrit("bigCrit.png", nullptr);
      const auto opened = XMLHelper::getDataByKey(PirateShipImageVO::kSheet, {"PirateShip_Level"}, {reply.petLv});
      if (!opened.empty() && reply.petLv != 1 && reply.petLv != lastReplyLevel_) stageOpens = true;
    }
    lastReplyLevel_ = reply.petLv;
  }
  // An empty roll leaves here as well, without a summary.
  if (reply.roll.size() <= 1) return;
  // Messages still on display are cleared to make way for the summary.
  DisplayHelper::tipsRootList().clear();
  std::vector<std::string> lines{"海盗船" + std::to_string(reply.roll.size()) + "次改造完成"};
  if (small > 0 || big > 0) {
    std::string crits = "改造共出现";
    if (small > 0) crits += " " + std::to_string(small) + "次小暴击";
    if (big > 0) crits += " " + std::to_string(big) + "次大暴击";
    lines.push_back(crits);
  }
  lines.push_back("共获得" + rt::toText(total) + "点经验");
  DisplayHelper::showInfoTxt(lines, {.mod = true});
  if (stageOpens) DisplayHelper::showInfoTxt("开启下一阶段幻化");
}

// ---- Clips

void ShipWin::watchOnce(const rt::Ref<MovieClip>& clip, rt::Callback<> atEnd) {
  // Runs atEnd when the last frame, index totalFrames() - 1, is reached. The clip is paused and
  // taken from the juggler first, so atEnd may dispose of it. A clip without frames would give
  // index -1, which is why callers check for that beforehand.
  clip->setFrameScript(clip->totalFrames() - 1, {this, [atEnd](const rt::Ref<MovieClip>& ended) {
                                                   ended->pause();
                                                   juggler().remove(ended);
                                                   atEnd();
                                                 }});
}

void ShipWin::showShipCrit(const std::string& clip, const rt::Ref<TextureAtlas>& atlas) {
  if (!dic) return;
  // An atlas passed in wins over the cached one. With neither, the clip is requested and
  // onCritAtlas calls back in here with the result, so the first crit plays as soon as its atlas
  // has loaded.
  rt::Ref<TextureAtlas> shown = atlas ? atlas : rt::valueOr(critCache_, clip, nullptr);
  if (!shown) {
    std::string path = "animation/" + clip;
    // Drops the four characters of ".png", so clip must end with them: "bigCrit.png" is loaded
    // from "animation/bigCrit".
    path.resize(path.size() - 4);
    AnimationManager::getInstance()->loadAnimationRes(
        AnimationFileVO::createAFV(path, AnimationFileVO::kAtlas, {this, &ShipWin::onCritAtlas}, {}, {}, clip));
    return;
  }
  critCache_.try_emplace(clip, shown);
  const auto played = shown->mc(kClipRate);
  if (played->totalFrames() == 0) return;
  // Centres the clip across the window: a 400 wide clip in a 960 wide window gets x 280, and 170
  // outside the web build, where it also stands higher.
  const double x = (width() - played->width()) / 2;
  played->setPosition(isWebBuild() ? rt::Point{x, 230} : rt::Point{x - 110, 140});
  played->setLoop(false);
  crits_->addChild(played);
  watchOnce(played, {this, [played] {
                       played->removeFromParent();
                       played->dispose();
                     }});
  played->play();
  juggler().add(played);
}

void ShipWin::onCritAtlas(const rt::Ref<AnimationFileVO>& answer) {
  if (!answer->textureAtlas || !dic) return;
  critCache_[answer->textureAtlasKey] = answer->textureAtlas;
  showShipCrit(answer->textureAtlasKey, answer->textureAtlas);
}

// Ten stars start the glow and ten looping star clips. Any other count hides the glow, lets the
// loops run out and, once levelUpClips_ is set, plays the gain of the newest star.
void ShipWin::starShow(int level) {
  if (!dic) return;
  const int stars = level % kStarsPerStage, stage = level / kStarsPerStage;
  if (stars == 10 && stage == 5) return;
  if (stars == 10) {
    playGlow();
    // A full set from an earlier stage is reused. runOutStars left end scripts on the clips,
    // stopped their looping and took them off the display and the juggler, so each of these is
    // undone.
    if (starClips_.size() == 10) {
      for (const auto& star : starClips_) {
        star->setFrameScript(star->totalFrames() - 1, {});
        star->setLoop(true);
        star->play();
        if (star->parent() != shipView_) shipView_->addChild(star);
        juggler().add(star);
      }
      return;
    }
    for (std::size_t i = 0; i < starShip_.size() && i < 10; ++i) {
      // The answers arrive later, so each request carries its own position for onStarAtlas.
      const auto coor = rt::make<CoorVO>();
      coor->point = starShip_[i]->position() + kStarOffset;
      coor->index = static_cast<int>(i);
      AnimationManager::getInstance()->loadAnimationRes(
          AnimationFileVO::createAFV(ConfigVO::getPirateShipStar_Path(), AnimationFileVO::kAtlas,
                                     {this, &ShipWin::onStarAtlas}, coor, {}, "addStar.png"));
    }
    return;
  }
  if (glow_) {
    glow_->stop();
    glow_->setVisible(false);
  }
  runOutStars();
  if (levelUpClips_) playStarGain(stars);
}

void ShipWin::playGlow() {
  // The glow is loaded once and then kept; later calls show it again and hand it back to the
  // juggler.
  if (glow_) {
    glow_->play();
    glow_->setVisible(true);
    juggler().add(glow_);
    return;
  }
  const auto holder = rt::make<Graph>();
  holder->setPosition(tpButton_->position());
  holder->setMouseEnabled(false);
  holder->setMouseChildren(false);
  if (const auto parent = tpButton_->parent()) parent->addChild(holder);
  DisplayHelper::setPreLoad(PreloadVO::createVO(holder, ConfigVO::getPirateShipHuanhua_Path(), PreloadVO::kAnimation,
                                                {this, [this](const rt::Ref<PreloadVO>& loaded) {
                                                   glow_ = loaded->component.as<MovieClip>();
                                                   if (!glow_) return;
                                                   glow_->setLoop(true);
                                                   glow_->setVisible(true);
                                                   // The level may have left ten stars while it loaded.
                                                   if (role()->pirateShipLevel % kStarsPerStage != 10) {
                                                     glow_->stop();
                                                     glow_->setVisible(false);
                                                   }
                                                 }}));
}

void ShipWin::onStarAtlas(const rt::Ref<AnimationFileVO>& answer) {
  const auto coor = answer->data.as<CoorVO>();
  // The limit holds the set at ten even if starShow asked again before the first answers came.
  if (!answer->textureAtlas || !coor || !dic || starClips_.size() >= 10) return;
  const auto star = answer->textureAtlas->mc(kClipRate);
  star->setPosition(coor->point);
  star->setMouseEnabled(false);
  star->setLoop(true);
  star->play();
  shipView_->addChild(star);
  juggler().add(star);
  starClips_.push_back(star);
}

void ShipWin::runOutStars() {
  for (const auto& star : starClips_) {
    // Clips that already stand still have no end to wait for, and empty ones have no last frame.
    if (!star->isPlaying() || star->totalFrames() == 0) continue;
    star->setLoop(false);
    // Detached but not disposed of, because starClips_ keeps them for the next time ten stars are
    // reached.
    watchOnce(star, {this, [star] { star->detach(); }});
  }
}

void ShipWin::playStarGain(int stars) {
  // A level below 0, as a broken reply may bring, has no star to light.
  const int mark = stars == 0 ? 9 : stars - 1;
  if (mark < 0 || mark >= static_cast<int>(starShip_.size())) return;
  const auto holder = rt::make<Graph>();
  holder->setMouseEnabled(false);
  const rt::Point at = starShip_[mark]->position() + kStarOffset;
  DisplayHelper::setPreLoad(
      PreloadVO::createVO(holder, ConfigVO::getPirateShipStar_Path(), PreloadVO::kAnimation,
                          {this, [this, at](const rt::Ref<PreloadVO>& loaded) { onStarGain(loaded, at); }}));
}

void ShipWin::onStarGain(const rt::Ref<PreloadVO>& loaded, rt::Point at) {
  const auto holder = loaded->g;
  const auto gain = loaded->component.as<MovieClip>();
  // The window may have been disposed of while the clip loaded, and watchOnce needs at least one
  // frame.
  if (!holder || !gain || !dic || gain->totalFrames() == 0) return;
  gain->setPosition(at);
  gain->setLoop(false);
  shipView_->addChild(holder);
  // Both are captured by the callback, which removes the holder and disposes of the clip after its
  // single run.
  watchOnce(gain, {this, [holder, gain] {
                     holder->removeFromParent();
                     gain->dispose();
                   }});
}

// ---- Closing

void ShipWin::onClose() {
  // Checked before the window is torn down, as dispose clears other_. A window that showed such a
  // record leads back to the ranking.
  if (other_) callBack_(ShipNote::OPEN_RANK, nullptr);
  setVisible(false);
  // Touch builds drop the whole window, so the next showOn loads the layout again; other builds
  // keep it hidden and ready.
  if (isTouchBuild()) dispose();
}

}  // namespace kesra::ship
