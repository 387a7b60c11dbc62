/*
 * Runs the arena window's controls, the challenge cooldown, the challenger cards and the player's
 * figures. init wires the layout; initNowPlayerData then takes the state reply and starts either
 * the cooldown clock or the count of challenges left. The two share one flag, the visibility of
 * textNum: while it is hidden, onChallenge offers to clear the cooldown instead of starting a
 * fight. Clicks leave the window as ArenaEvents, and the show methods write the figures that come
 * back. Challengers go into the layout's fixed slots on the web build and into a scrolling strip
 * elsewhere, both filled by fillChallenger.
 */
#include "modules/arena/view/ArenaWin.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/ArenaSheets.h"
#include "data/model/vo/sheetvo/MessageSheets.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/model/vo/sheetvo/VipSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "modules/arena/view/ArenaEvent.h"
#include "modules/worldmap/model/WorldmapUtils.h"
#include "modules/worldmap/view/WorldmapWin.h"
#include "runtime/core/Timer.h"
#include "runtime/display/InputEvents.h"
#include "runtime/text/Markup.h"
#include "ui/list/ListPanel.h"
#include "ui/tips/AddTipsHelp.h"
#include "ui/tips/TipsHelper.h"
#include "ui/utils/DataHelper.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/utils/MenuManageVO.h"
#include "ui/utils/NumHelper.h"
#include "ui/utils/ScreenClass.h"
#include "ui/utils/TextColorChange.h"
#include "ui/win/AlertBox.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneRole.h"

namespace kesra::arena {
namespace {

constexpr std::uint32_t kFigureYellow = 0xFFFF00;
constexpr int kClearCooldownRow = 14;
constexpr char kPvpQuestionFlag[] = "uniqueKeyBatchPvp";
constexpr char kChallengesLeft[] = "今日可挑战次数";
constexpr int kBuyMessage = 2;
// Ranks below this cannot skip: rank 7 has the button disabled, rank 8 has it enabled.
constexpr int kSkipRankLimit = 8;
// The number of cells the strip's width is worked out for; it does not limit how many challengers
// the strip is given.
constexpr int kStripCells = 7;

/// The figures in the order of their flashers.
enum Figure { kTextNum, kScion, kBest, kNow, kExploit, kSilver, kGold, kGiftGold, kFigures };

// Looks a part up by its current name first, then by the layout key, which still finds the
// challenge button after fillChallenger has renamed it. A part found neither way throws, so the
// result is never null.
rt::Ref<rt::Node> partOfSlot(const rt::Ref<rt::Container>& slot, std::string_view name) {
  if (const auto found = slot->getChildByName(name)) return found;
  // The challenge button takes its challenger's id as its name; its layout key stays.
  for (int i = 0; i < slot->numChildren(); ++i) {
    if (const auto child = slot->getChildAt(i); child->key() == name) return child;
  }
  throw rt::Error("an arena challenger slot has no " + std::string(name));
}

// closeMove takes the opposite sense, hence the negation. Without a scene role the call does
// nothing.
void letPlayerWalk(bool walks) {
  if (const auto roles = SceneUtils::sceneRole()) roles->closeMove(!walks);
}

}  // namespace

// The double modulo keeps negative times inside the day: 3725000 ms gives 01:02:05, and -1000 ms
// gives 23:59:59 rather than a negative field.
std::string ArenaWin::getTime(double ms) {
  const auto seconds = static_cast<long long>(std::floor(ms / 1000));
  const long long ofDay = ((seconds % 86400) + 86400) % 86400;
  return fmt::format("{:02}:{:02}:{:02}", ofDay / 3600, ofDay / 60 % 60, ofDay % 60);
}

rt::Ref<LayoutDic> ArenaWin::area() const { return dic->sub("challengePlayers"); }
rt::Ref<LayoutDic> ArenaWin::persInfo() const { return dic->sub("persInfo"); }
rt::Ref<rt::Container> ArenaWin::challengeArea() const { return widget<rt::Container>("challengePlayers"); }

void ArenaWin::init() {
  BaseWin::init();
  setMode(true);
  flashers_.clear();
  // One flasher for each Figure, made before any figure is written: showFigure picks them by index
  // and throws if the vector is shorter.
  for (int i = 0; i < kFigures; ++i) flashers_.push_back(rt::make<TextColorChange>(kFigureYellow));
  setVisible(true);
  // Both skip buttons start hidden, since which of them applies is known only when
  // initNowPlayerData reads "skip".
  area()->get("surpass")->setVisible(false);
  area()->get("cancelSUP")->setVisible(false);
  const auto look = persInfo()->get<Graph>("lookRec");
  look->setButtonMode(true);
  wireControls();
  wireRanking();
  wireReward();
  for (const auto& slot : area()->all("opponent")) slot->setVisible(false);
  // The log can arrive before the window is built. Texts already present are kept and drawn now;
  // otherwise the empty slots are prepared for them.
  if (!arrayBBSText) {
    initBBSTextIndex();
  } else if (arrayBBS) {
    initUpdataBBS();
  }
  if (func_) func_({});
  role()->displayList->put("1401", challengeArea());
  role()->displayList->put("1402", dic->sub("heroRking")->get("close"));
}

void ArenaWin::wireControls() {
  widget("getBack")->on(rt::Click, {this, &ArenaWin::backWinInterfaces});
  const auto augment = area()->get("augment");
  augment->on(rt::Move, {this, [this](rt::PointerEvent&) { showBuyTip(); }});
  augment->on(rt::Out, {this, [this](rt::PointerEvent&) { hideRewardTip(); }});
  augment->on(rt::Click, {this, &ArenaWin::onAugment});
  area()->get("surpass")->on(rt::Click, {this, &ArenaWin::onSurpass});
  area()->get("cancelSUP")->on(rt::Click, {this, &ArenaWin::onCancelSurpass});
  const auto jump = area()->get("jumpButton");
  // Moving over the button keeps its tip's price up to date, because clearCooldownText works it
  // out again each time. The first release on the button ends this for good, as nothing here sets
  // the flag back.
  jump->on(rt::Move, {this, [this](rt::PointerEvent&) {
                        if (jumpTipFollows_) clearCooldownText();
                      }});
  jump->on(rt::Release, {this, [this](rt::PointerEvent&) { jumpTipFollows_ = false; }});
  jump->on(rt::Click, {this, [this](rt::PointerEvent&) { pvpCDCost(false); }});
}

void ArenaWin::setVisible(bool visible) {
  BaseWin::setVisible(visible);
  // Showing the window stops the player from walking, but hiding it does not undo that;
  // backWinInterfaces gives the movement back itself.
  if (visible && dic) letPlayerWalk(false);
}

// For events that carry no data. Those with an id or a page are filled in and dispatched where
// they are made.
void ArenaWin::raise(const rt::EventType<ArenaEvent>& type) {
  ArenaEvent event(type);
  dispatch(event);
}

// ---- Controls

void ArenaWin::onAugment() { raise(ArenaEvent::AUGMENT_CHALLENGE_NUM); }

void ArenaWin::onSurpass() {
  // Locks the button against a second click before the event goes out. allowButton_ records that
  // the opposite button, cancelSUP, is the one surpassAllowClick is to free; onCancelSurpass does
  // the same the other way round.
  area()->get("surpass")->setMouseEnabled(false);
  allowButton_ = 2;
  raise(ArenaEvent::SURPASS_FIGHT);
}

void ArenaWin::onCancelSurpass() {
  area()->get("cancelSUP")->setMouseEnabled(false);
  allowButton_ = 1;
  raise(ArenaEvent::CANCEL_SURPASS_FIGHT);
}

void ArenaWin::showBuyTip() {
  // The price is that of the next purchase: after 3 purchases, row 4 is read. When that row or the
  // message is missing, the tip keeps the text saying that the limit is reached.
  const int next = role()->pvpBuyCount() + 1;
  const auto price = XMLHelper::getCostConfigData(next);
  const auto message = XMLHelper::getBroadcasting(kBuyMessage);
  std::string text = "今日购买次数已达上限";
  if (price && message && !message->OneSelf_Msg.empty()) {
    text = DataHelper::replaceStr(message->OneSelf_Msg, {price->Price, "金币", next});
  }
  AddTipsHelp::getInstance()->addTips(area()->get<Graph>("augment"), {text});
}

std::string ArenaWin::clearCooldownText() {
  // Counts started minutes, and a whole number of minutes gains one more: with 150000 ms left, 2.5
  // + 1 is cut to 3, and with 120000 ms left it is 3 as well.
  const int minutes = static_cast<int>((pvpDown_ - pvpTmpNum_ * 1000.0) / 60000 + 1);
  const double perMinute =
      rt::toNumber(XMLHelper::getData("BattleSystem_PvpConfig", kClearCooldownRow)["Pvp_ClearCoolTimeCost"]);
  // Kept for pvpCDCost, which attaches the same amount to its question, so this method must run
  // before lastCost_ is read.
  lastCost_ = static_cast<int>(minutes * perMinute);
  const std::string text = fmt::format("你确定花费{}金币来消除竞技场冷却时间吗？", lastCost_);
  AddTipsHelp::getInstance()->addTips(area()->get<Graph>("jumpButton"), {text});
  return text;
}

void ArenaWin::pvpCDCost(bool fromChallenge) {
  // Building the text also sets lastCost_ and renews the button's tip, so the price asked is that
  // of this moment and not of the last hover.
  AlertBoxVO question("消除竞技场冷却时间", clearCooldownText(),
                      {this, [this, fromChallenge](int answer, const rt::Value&) {
                         if (answer != AlertBoxVO::kOk) return;
                         // Raised on confirmation alone; any other answer leaves the cooldown
                         // running and costs nothing.
                         raise(ArenaEvent::PVPCD_COST);
                         // A challenge waits for the next click, once the cleared cooldown has been told.
                         if (fromChallenge && nowFightNum_ <= 0) DisplayHelper::showInfoTxt("可挑战次数不足");
                       }});
  question.uniqueflag = kPvpQuestionFlag;
  question.obj = lastCost_;
  AlertBox::show(question);
}

void ArenaWin::onChallenge(rt::Event& event) {
  const auto button = event.currentTarget().as<Button>();
  // Checked here as well as through the mouse setting, so the player's own card, which is
  // disabled, never starts a fight.
  if (!button || button->disabled()) return;
  const auto textNum = area()->get("textNum");
  // A hidden textNum stands for a running cooldown. This comes before the count, so a player with
  // no challenges left is still offered the clearing first.
  if (!textNum->visible()) {
    DisplayHelper::showInfoTxt("挑战冷却中");
    return pvpCDCost(true);
  }
  if (nowFightNum_ <= 0) return void(DisplayHelper::showInfoTxt("可挑战次数不足"));
  ArenaEvent challenge(ArenaEvent::START_PVP);
  // The button's name is its challenger's id, written by fillChallenger.
  challenge.playerID = rt::toInt(button->name());
  // Hidden before the event goes out, so a second click takes the cooldown branch instead of
  // sending another challenge. showChallengesLeft brings it back.
  textNum->setVisible(false);
  dispatch(challenge);
}

void ArenaWin::backWinInterfaces() {
  const auto map = worldmap::WorldmapUtils::state()->worldmapWin.lock();
  // A world map still open over the arena is closed first, together with the menu history.
  if (map && map->visible()) {
    worldmap::WorldmapUtils::hide();
    MenuManageVO::cleanHistory();
  }
  // Needed because setVisible(false) leaves movement blocked; without it the player would stand
  // still after leaving.
  letPlayerWalk(true);
  if (const auto ranking = widget("heroRking"); ranking->visible()) ranking->setVisible(false);
  setVisible(false);
  raise(ArenaEvent::BACK_ARENA);
}

// ---- Own state and the cooldown

void ArenaWin::initNowPlayerData(const rt::ValueMap& data) {
  nowPayerData = data;
  // Both hide; the state then shows the one that changes it, so that skip can be switched both ways.
  const int skip = rt::toInt(data.get("skip"));
  // With skip 1 the button that turns skipping on shows, with 2 the one that cancels it, and with
  // any other value neither.
  area()->get("surpass")->setVisible(skip == 1);
  area()->get("cancelSUP")->setVisible(skip == 2);
  persInfo()->get<rt::TextBox>("gMoyTxt")->setText(rt::toText(role()->gold()));
  showOwnRank();
  nowFightNum_ = role()->surplusSum();
  pvpDown_ = rt::toNumber(data.get("pvpCD"));
  role()->pvpCDTime = pvpDown_;
  startRewardClock();
  if (!pvpTimer_) pvpTimer_ = rt::make<rt::Timer>(1000ms, rt::Callback<>{this, &ArenaWin::onCooldownTick});
  // The count and its starting time are reset together for each reply, since the tick derives one
  // from the other.
  pvpTmpNum_ = 0;
  pvpSince_ = rt::elapsedMs();
  // A remainder of one second or less counts as none: the first tick counts a full second at once,
  // so there would be nothing left to show.
  if (pvpDown_ > 1000) {
    pvpTimer_->stop();
    area()->get("textNum")->setVisible(false);
    // Called directly so that the clock is written now and not a second later, when the timer
    // first fires.
    onCooldownTick();
    area()->get("jumpButton")->setVisible(true);
    pvpTimer_->start();
  } else {
    showChallengesLeft();
  }
  widget<rt::TextBox>("wolBox.describe")->setHtmlText(ownRewardText());
}

void ArenaWin::showChallengesLeft() {
  area()->get<rt::TextBox>("todayNumber")->setText(kChallengesLeft);
  const auto textNum = area()->get<rt::TextBox>("textNum");
  textNum->setText(rt::toText(role()->surplusSum()));
  textNum->setVisible(true);
  area()->get("jumpButton")->setVisible(false);
}

void ArenaWin::onCooldownTick() {
  // The first tick comes at once and counts one second, as each tick after it does.
  pvpTmpNum_ = static_cast<int>((rt::elapsedMs() - pvpSince_) / 1000) + 1;
  // With 5000 ms the clock shows 00:00:04 first and 00:00:00 at the count of 5; the count of 6 is
  // past the end and brings the challenges back.
  if (pvpTmpNum_ * 1000.0 > pvpDown_) {
    pvpTmpNum_ = 0;
    pvpTimer_->stop();
    showChallengesLeft();
    // Closes a clearing question that is still open, as there is no cooldown left to pay for.
    AlertBox::setBoxVisible(false);
    return;
  }
  area()->get<rt::TextBox>("todayNumber")->setText("竞技场冷却：" + getTime(pvpDown_ - pvpTmpNum_ * 1000.0));
}

// ---- Challengers

void ArenaWin::initFightWinData(int ownID) {
  // Cleared before the early return, so this happens even when there are no challengers to show.
  role()->sceneDataVO = nullptr;
  if (arenaData.empty() || !dic) return;
  // Reverses the stored list itself, not a copy. The list must be written anew before each call,
  // or a second call turns the order back.
  std::reverse(arenaData.begin(), arenaData.end());
  if (isWebBuild()) {
    const auto slots = area()->all<rt::Container>("opponent");
    for (const auto& slot : slots) slot->setVisible(false);
    // Stops at the shorter of the two: spare slots stay hidden, and challengers beyond the last
    // slot are left out.
    for (std::size_t i = 0; i < arenaData.size() && i < slots.size(); ++i) {
      slots[i]->setVisible(true);
      const auto icon = partOfSlot(slots[i], "beforeNameIcon").cast<StateImage>();
      icon->setVisible(arenaData[i]->force != 0);
      // Forces count from 1 and the icon's states from 0, so force 1 selects state "0". Force 0
      // has no state, and its icon stays hidden.
      if (arenaData[i]->force != 0) icon->selectState(rt::toText(arenaData[i]->force - 1));
      fillChallenger(slots[i], *arenaData[i], 1, ownID);
    }
  } else {
    buildStrip();
  }
  const auto surpass = area()->get<Button>("surpass");
  if (role()->nowRanking() < kSkipRankLimit) {
    surpass->setDisabled(true);
    surpass->setMouseEnabled(false);
  } else {
    surpass->setDisabled(false);
    if (surpass->visible()) surpass->setMouseEnabled(true);
  }
}

void ArenaWin::buildStrip() {
  if (playersListPanel_) {
    playersListPanel_->setVisible(false);
    // The replaced strip is hidden and kept until dispose, which disposes the whole collection.
    panelArr_.push_back(std::exchange(playersListPanel_, nullptr));
  }
  const auto cellTemplate = area()->get("opponent", 0);
  const auto engine = FZObj::getInstance();
  const double cellWidth = cellTemplate->width(), stageWidth = engine->stageWidth;
  ListPanelOptions options{.onItemInitCall = {this, &ArenaWin::fillCell}, .type = ScrollView::kHorizontal};
  options.h = isLargeScreen() ? 480 : 240;
  double x = 0;
  // Seven cells wider than the stage scroll across its full width. Otherwise the strip is centred:
  // cells of 100 with the template at 10 on a stage of 1000 give a width of 715 and an x of 145.
  if (kStripCells * cellWidth > stageWidth) {
    options.w = stageWidth;
    x = challengeArea()->x();
  } else {
    options.w = kStripCells * cellWidth + cellTemplate->x() + 5;
    x = (stageWidth - kStripCells * cellWidth - cellTemplate->x()) / 2;
  }
  playersListPanel_ = rt::make<ListPanel>(cellTemplate, options);
  playersListPanel_->setScrollBarType(1);
  // The strip stands in the challenger area, whose own origin it keeps clear of.
  playersListPanel_->setPosition(x - challengeArea()->x(), cellTemplate->y());
  playersListPanel_->setData(arenaData);
  challengeArea()->addChild(playersListPanel_);
  challengeArea()->setVisible(true);
  // The template is a pattern from here on; left visible, it would show as an extra card beside
  // the strip.
  cellTemplate->setVisible(false);
}

void ArenaWin::fillCell(const rt::Ref<ListPanelItem>& cell) {
  const auto player = cell->getData().as<CMD_MSG_ArenaPlayer_Item>();
  const auto ui = cell->ui<rt::Container>();
  // A cell without a player or without its container is left as it is.
  if (!player || !ui) return;
  ui->setVisible(true);
  fillChallenger(ui, *player, isLargeScreen() ? 2 : 1, role()->roleID());
}

rt::Ref<Graph> ArenaWin::digitsFor(const rt::Ref<rt::Node>& anchor, int number, std::string_view prefix, double gap,
                                   double spacing, bool anchorsPictures) {
  // An anchor that is no StateImage gives null here, and the digits then come from the shared
  // pictures under the prefix.
  const auto ownPictures = anchorsPictures ? anchor.cast<StateImage>() : nullptr;
  const auto digits = ownPictures ? NumHelper::getNum(number, ownPictures->states(), gap * spacing)
                                  : NumHelper::getNum(number, prefix, gap * spacing);
  // The caller still has to name, place and add the digits; the hidden anchor stays in the layout
  // to give their position on the next fill.
  anchor->setVisible(false);
  return digits;
}

void ArenaWin::fillChallenger(const rt::Ref<rt::Container>& slot, const CMD_MSG_ArenaPlayer_Item& player,
                              double spacing, int ownID) {
  // Slots are filled again for each new list, so the digits of the previous fill go first;
  // otherwise the new ones would lie on top of them.
  for (const char* group : {"ranking", "level"}) {
    while (const auto old = slot->getChildByName(group)) slot->removeChild(old);
  }
  const auto name = partOfSlot(slot, "pyName").cast<rt::TextBox>();
  // The name is escaped because the field reads markup: a "<" in it must show as a character and
  // not open a tag.
  name->setHtmlText("<font color='#" + fmt::format("{:x}", XMLHelper::getColorByQualityByPartner(player.quality)) +
                    "'>" + rt::escapeMarkup(player.name) + "</font>");
  name->setAutoSize(rt::AutoSize::Center);
  const auto placeDigits = [&slot, spacing](std::string_view anchorName, int number, std::string_view prefix,
                                            double gap, const char* group) {
    const auto anchor = partOfSlot(slot, anchorName);
    // The large screen's cards draw their digits in their anchors' pictures, sized for the build's spacing.
    const auto digits = digitsFor(anchor, number, prefix, gap, spacing, isLargeScreen());
    digits->setName(group);
    digits->setPosition(anchor->position());
    slot->addChild(digits);
  };
  // With spacing 2 the gap of 8 becomes 16, and the 16 of the ranking below becomes 32.
  placeDigits("lvNumber", player.level, "lvnumber", 8, "level");
  placeDigits("clrNumber", player.ranking, "clrNumber", 16, "ranking");
  const auto threat = partOfSlot(slot, "threat").cast<Button>();
  threat->setVisible(true);
  threat->setName(rt::toText(player.playerID));
  threat->on(rt::Click, {this, &ArenaWin::onChallenge});
  const bool own = player.playerID == ownID;
  threat->setDisabled(own);
  threat->setMouseEnabled(!own);
  const auto icon = partOfSlot(slot, "icon").cast<rt::Container>();
  // Empties the icon's container first, so a refilled card does not keep the last challenger's
  // picture, even when the new one has none.
  DisplayHelper::clearGraph(icon);
  if (player.icon) icon->addChild(rt::make<Image>(Texture::fromBitmapData(player.icon)));
}

void ArenaWin::surpassAllowClick() {
  // A button disabled for the player's rank stays locked here too; initFightWinData decides that.
  if (allowButton_ == 1 && !area()->get<Button>("surpass")->disabled()) area()->get("surpass")->setMouseEnabled(true);
  if (allowButton_ == 2) area()->get("cancelSUP")->setMouseEnabled(true);
}

void ArenaWin::selectSurpassFight() {
  area()->get("cancelSUP")->setVisible(false);
  area()->get("surpass")->setVisible(true);
}

void ArenaWin::unSelectSurpassFight() {
  area()->get("surpass")->setVisible(false);
  area()->get("cancelSUP")->setVisible(true);
}

// ---- Figures

void ArenaWin::showFigure(std::string_view key, const rt::Value& value, int type, bool lowerIsRise, bool noneForZero) {
  // textNum lies in the challenger area, while the other figures belong to the personal panel.
  const auto field = key == "textNum" ? area()->get<rt::TextBox>(key) : persInfo()->get<rt::TextBox>(key);
  static constexpr std::string_view kKeys[] = {"textNum",  "scionTxt", "rkESTxt", "mltyTxt",
                                               "rptonTxt", "tlmTxt",   "gMoyTxt", "ljMoyTxt"};
  // The position in kKeys is the flasher's index, so kKeys, the Figure enum and flashers_ must
  // keep one order and length. An unknown key gives 8, for which at() throws on a flash.
  const auto at = std::find(std::begin(kKeys), std::end(kKeys), key) - std::begin(kKeys);
  if (type == 1) {
    flashers_.at(at)->change(field, value, TextColorChange::kShownNumber, {}, lowerIsRise);
  } else {
    // A rank of 0 written this way reads "无", which marks having no rank; the amounts show their
    // zero.
    field->setText(noneForZero && rt::toNumber(value) == 0 ? std::string("无") : rt::toText(value));
  }
  field->setTextColor(kFigureYellow);
}

void ArenaWin::surplusSumShow(int value, int type) {
  // onChallenge tests this copy and not the text, so the two are updated together.
  nowFightNum_ = value;
  showFigure("textNum", value, type, false, false);
}
void ArenaWin::arenaNumShow(int value, int type) { showFigure("scionTxt", value, type, false, false); }
// For ranks a smaller number is the better one: going from 9 to 4 counts as a rise. The same holds
// for the current rank.
void ArenaWin::maxRankingShow(int value, int type) { showFigure("rkESTxt", value, type, true, true); }
void ArenaWin::nowRankingShow(int value, int type) { showFigure("mltyTxt", value, type, true, true); }
void ArenaWin::exploitShow(double value, int type) { showFigure("rptonTxt", value, type, false, false); }
void ArenaWin::telmShow(double value, int type) { showFigure("tlmTxt", value, type, false, false); }
void ArenaWin::goldShow(double value, int type) { showFigure("gMoyTxt", value, type, false, false); }
void ArenaWin::giftGoldShow(double value, int type) { showFigure("ljMoyTxt", value, type, false, false); }

void ArenaWin::militaryRankShow(int rankID, int) {
  // Stops at the first row with this id. An id without a row leaves the title as it was.
  for (const auto& rank : XMLHelper::readList<RankConfigVO>()) {
    if (rank->Rank_ID != rankID) continue;
    persInfo()->get<rt::TextBox>("chTxt")->setHtmlText("<font color='#" + rt::escapeMarkup(rank->Rank_Color) + "'>" +
                                                       rt::escapeMarkup(rank->Rank_Name) + "</font>");
    return;
  }
}

// ---- Dispose

void ArenaWin::dispose() {
  // The timers stop first, as their ticks write into the layout that is taken down below.
  if (pvpTimer_) std::exchange(pvpTimer_, nullptr)->stop();
  if (timer_) std::exchange(timer_, nullptr)->stop();
  if (dic) {
    for (const char* key : {"augment", "surpass", "jumpButton"}) {
      if (const auto control = area()->find(key)) control->offAll(this);
    }
  }
  for (const auto& strip : panelArr_) strip->dispose();
  panelArr_.clear();
  if (playersListPanel_) std::exchange(playersListPanel_, nullptr)->dispose();
  herosListPanel_ = nullptr;
  flashers_.clear();
  // Comes last because the steps above still look controls up in the layout.
  BaseWin::dispose();
}

}  // namespace kesra::arena
