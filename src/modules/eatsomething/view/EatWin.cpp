/*
 * Plays the feast as a three-reel machine above seven food slots. A press locks both buttons and
 * raises a feast action; the result comes back through showEat or lose. One gainer or a loss runs
 * a frame-driven spin, while several gainers are shown in turn by two timers. The position of a
 * food in foodsInfoArr is its slot, and changed_ is the queue that the gain texts and the reel
 * pictures walk with separate indexes. Widgets exist only between init and dispose, so methods
 * that outside calls or late callbacks can reach check dic or a widget first.
 */
#include "modules/eatsomething/view/EatWin.h"

#include <algorithm>
#include <cmath>

#include "data/model/ClientConfigVO.h"
#include "data/model/menu/EatVO.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/ExItemBaseVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/tips/TipDataVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "modules/eatsomething/view/EatEvent.h"
#include "runtime/core/Timer.h"
#include "runtime/display/InputEvents.h"
#include "ui/motion/LocalAndGlobal.h"
#include "ui/tips/AddTipsHelp.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsHelper.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/DataHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/win/UILayoutKey.h"
#include "ui/win/UILayoutManager.h"
#include "world/effect/EffectHelper.h"

namespace kesra::eatsomething {
namespace {

constexpr char kUpgrades[] = "FoodSystem_PropertyUpgradeConfig";
constexpr int kRateFood = 19;
constexpr int kTopBar = 99;
// Each row names a slot's box, then its name, level and picture inside that box. The row number is
// the slot index and also the reel picture's state number, so the order must agree with the reel
// pictures.
constexpr const char* kSlotKeys[EatWin::kFoods][4] = {
    {"oneCate", "oneName", "oneLv", "pearFruit"},     {"twoCate", "twoName", "twoLv", "waterMeat"},
    {"threeCate", "threeName", "threeLv", "seafood"}, {"fourCate", "fourName", "fourLv", "pasty"},
    {"fiveCate", "fiveName", "fiveLv", "squid"},      {"sixCate", "sixName", "sixLv", "dinosaurMeat"},
    {"sevenCate", "sevenName", "sevenLv", "fryRice"}};
constexpr const char* kReelKeys[EatWin::kReels] = {"firstBall", "secondBall", "thirdBall"};

rt::Value upgradeRow(int food, int level) { return XMLHelper::findData(kUpgrades, XMLHelper::key(food, level)); }
rt::Value feastConfig() { return XMLHelper::getData("FoodSystem_FoodConfig", 1); }

rt::Ref<rt::Timer> timer(EatWin* owner, rt::Millis interval, void (EatWin::*tick)(), int repeats = 0) {
  return rt::make<rt::Timer>(interval, rt::Callback<>{owner, tick}, repeats);
}

void juggle(const rt::Ref<MovieClip>& clip, bool on) {
  on ? FZObj::getInstance()->mJuggler->add(clip) : FZObj::getInstance()->mJuggler->remove(clip);
}

}  // namespace

EatWin::EatWin() : BaseWin("EatWin") {}
EatWin::~EatWin() = default;

void EatWin::fillDisplay(FoodDataVO& food) {
  // A missing next row means the food is at its last level. Then lvExp becomes 0 and nextProp
  // repeats the current value.
  const rt::Value current = upgradeRow(food.foodsID, food.foodsLv), next = upgradeRow(food.foodsID, food.foodsLv + 1);
  // This one food has its property values divided by 1000, so a configured 150 is shown as 0.15.
  const double scale = food.foodsID == kRateFood ? 1000 : 1;
  food.desc = rt::toText(current["Property_Desc"]);
  food.name = rt::toText(current["Property_Name"]);
  food.upLvExp = rt::toNumber(current["PropertyUpgarade_Cost"]);
  food.lvExp = next.isNone() ? 0 : rt::toNumber(next["PropertyUpgarade_Cost"]);
  food.prop = rt::toNumber(current["Property_Value"]) / scale;
  food.nextProp = rt::toNumber((next.isNone() ? current : next)["Property_Value"]) / scale;
}

// Gives the bar frame from 0 to 99 as the share of the current level already earned. With a level
// starting at 100, the next at 300 and 150 earned, (150 - 100) / (300 - 100) * 100 gives frame 25.
int EatWin::backExpCloading(const FoodDataVO& food) {
  const rt::Value current = upgradeRow(food.foodsID, food.foodsLv), next = upgradeRow(food.foodsID, food.foodsLv + 1);
  if (next.isNone()) return kTopBar;
  const double start = rt::toNumber(current["PropertyUpgarade_Cost"]),
               end = rt::toNumber(next["PropertyUpgarade_Cost"]);
  const double share = std::floor((food.foodsExp - start) / (end - start) * 100);
  // Equal start and end costs divide by zero, and the result, not being finite, becomes 0.
  // Experience outside the level's range is held to the ends of the bar.
  return std::clamp(std::isfinite(share) ? static_cast<int>(share) : 0, 0, kTopBar);
}

void EatWin::init() {
  BaseWin::init();
  setMode(true);
  // The base version is called directly, so this step does not reach the hidden callback or the
  // layout manager.
  BaseWin::setVisible(false);
  // -1 marks that no level has been found yet, which lets level 0 count as a real lowest level.
  int lowest = -1;
  for (const rt::Value& row : XMLHelper::getRows("VipSystem_VipConfig")) {
    const int level = rt::toInt(row["Vip_Lv"]);
    if (rt::toInt(row["Batch_Food"]) == 1 && (lowest < 0 || level < lowest)) lowest = level;
  }
  batchVip_ = lowest;
  takeWidgets();
  foodMaxLv_ = 0;
  for (const rt::Value& row : XMLHelper::getRows(kUpgrades)) {
    // The top level is read from the rows of one property type and then applied to all the foods.
    if (rt::toInt(row["Property_Type"]) == 4) foodMaxLv_ = std::max(foodMaxLv_, rt::toInt(row["Property_Lv"]));
  }
  const rt::Value config = feastConfig();
  costOne_ = rt::toInt(config["Pay_Cost"]);
  batchCount_ = rt::toInt(config["Pay_Count"]);
  refund_ = rt::toInt(config["Payout"]);
  // Bound after costOne_ is read, because the lever's tip prints that price beside the free count.
  EatVO::getInstance()->freeNum.bind({this, [this](int free) { setLeverTip(free); }});
  AddTipsHelp::getInstance()->addTips(batch_);
  for (int i = 0; i < kFoods; ++i) {
    // Name rows are numbered from 1, slots from 0.
    slots_[i].name->setText(rt::toText(XMLHelper::getData("FoodSystem_FoodName", i + 1)["ExpBonus_Name"]));
  }
  close_->on(rt::Click, {this, &EatWin::onClose});
  lever_->on(rt::Click, {this, &EatWin::onLever});
  batch_->on(rt::Click, {this, &EatWin::onBatch});
  gainTimer_ = timer(this, 3000ms, &EatWin::onGain);
  alternateTimer_ = timer(this, 1500ms, &EatWin::onAlternate);
  EatEvent built(EatEvent::kBuilt);
  // The mediator answers this by showing the window, so the widgets, prices and timers must be
  // ready before it is raised.
  dispatch(built);
  for (const auto& fly : flies_) {
    fly->setVisible(false);
    juggle(fly, false);
  }
}

void EatWin::takeWidgets() {
  close_ = widget<Button>("close");
  lever_ = widget<Button>("rocker");
  batch_ = widget<Button>("stButten");
  for (int i = 0; i < kReels; ++i) reels_[i] = widget<StateImage>(kReelKeys[i]);
  const auto bursts = widgets<MovieClip>("cubeBox"), flies = widgets<MovieClip>("flyBox");
  const auto spinning = widgets<MovieClip>("foodMC");
  for (int i = 0; i < kReels; ++i) {
    bursts_[i] = bursts.at(i), flies_[i] = flies.at(i), spinning_[i] = spinning.at(i);
    for (const auto& clip : {bursts_[i], flies_[i], spinning_[i]}) {
      // The clips lie in the window as decoration and must not take clicks.
      clip->setMouseEnabled(false);
      clip->setVisible(false);
    }
  }
  lights_ = widgets<Graph>("lightingEffect.twinkle");
  for (const auto& light : lights_) {
    light->setMouseEnabled(false);
    light->setVisible(false);
  }
  // Cleared first, so that taking the widgets again does not append a second set of slots.
  slots_.clear();
  for (const auto& keys : kSlotKeys) {
    const std::string box = keys[0];
    slots_.push_back({widget<rt::Container>(box), widget<TextField>(box + "." + keys[1]),
                      widget<TextField>(box + "." + keys[2]), widget<MovieClip>(box + ".gameMC.foodMachineMC"),
                      widget<Graph>(box + "." + keys[3])});
  }
}

void EatWin::setVisible(bool visible) {
  // Read before the base call changes it, so that hidden_ runs only when a shown window becomes
  // hidden, not when a hidden one is hidden again.
  const bool wasShown = BaseWin::visible();
  BaseWin::setVisible(visible);
  if (!dic) return;
  if (!visible) {
    UILayoutManager::getInstance()->removeItem(UILayoutKey::EAT_WIN_KEY);
    if (wasShown && hidden_) hidden_();
    return;
  }
  vipRule();
  UILayoutManager::getInstance()->addItem(this, UILayoutKey::EAT_WIN_KEY);
  const auto anchors = role()->displayList;
  anchors->put("0601", rt::Value(close_));
  anchors->put("0602", rt::Value(lever_));
  anchors->put("0603", rt::Value(batch_));
}

void EatWin::showThisFromZero() {
  // onClose drops the timers, and a window that is kept after closing does not run init again, so
  // they are made here when absent.
  if (!gainTimer_) gainTimer_ = timer(this, 3000ms, &EatWin::onGain);
  if (!alternateTimer_) alternateTimer_ = timer(this, 1500ms, &EatWin::onAlternate);
  fadeIn();
}

void EatWin::vipRule() {
  if (!batch_) return;
  // The batch button follows the VIP level, and its tip changes with it. Allowed players see the
  // total price: 10 feasts at 500 each read as 5000. Others see the level that opens it.
  const bool allowed = role()->VIPlevel() >= batchVip_;
  batch_->setDisabled(!allowed);
  if (allowed) {
    TipsHelper::setTips(batch_, {"一键" + std::to_string(batchCount_) + "次",
                                 "总共消耗:" + std::to_string(batchCount_ * costOne_) + "沙银"});
  } else {
    TipsHelper::setTips(batch_,
                        {"享受一顿美味的大餐,统统全中！增加大量属性！", "VIP" + std::to_string(batchVip_) + "级开启"});
  }
}

void EatWin::setLeverTip(int freeNum) {
  if (!lever_) return;
  const std::string line = DataHelper::getCastStrByKey({16, 67, -1, -1}, "OneSelf_Msg");
  // The tip is set again at each change of the free count, so the old one is removed first.
  TipsHelper::removeTips(lever_);
  AddTipsHelp::getInstance()->addTips(lever_, {DataHelper::replaceStr(line, {costOne_, freeNum})});
}

bool EatWin::allAtTop() const {
  // An incomplete list never counts as finished. Without this check an empty list would pass
  // all_of and block every press.
  if (foodsInfoArr.size() < kFoods) return false;
  return std::ranges::all_of(foodsInfoArr, [this](const auto& food) { return food->foodsLv >= foodMaxLv_; });
}

void EatWin::onLever() { press(0); }
void EatWin::onBatch() { press(1); }

void EatWin::press(int mode) {
  const auto button = mode == 0 ? lever_ : batch_;
  // A press while a result is awaited or shown ends here, since both buttons stay disabled during
  // that time.
  if (button->disabled()) return;
  // Checked before the buttons are locked, because no reply would follow to release them.
  if (allAtTop()) return void(DisplayHelper::showInfoTxt("食物已经升到满级，不能继续升级"));
  lever_->setDisabled(true);
  batch_->setDisabled(true);
  EatEvent feast(EatEvent::kFeast, mode);
  dispatch(feast);
}

void EatWin::onClose() {
  // Closing may cut the show short before afterGains, so the power is recomputed here as well.
  recompute();
  // The disabled state has to be read before the next lines clear it.
  if (batch_->disabled() && refund_ > 0 && sentTips) sentTips("返还: " + std::to_string(refund_) + " 沙银", 14);
  lever_->setDisabled(false);
  batch_->setDisabled(false);
  stopTimers();
  gainTimer_ = alternateTimer_ = refundTimer_ = nullptr;
  EatEvent closed(EatEvent::kClose);
  // This ends in the mediator's closeWindow, which may dispose of the window and empty its widget
  // references. Nothing after it may use them.
  dispatch(closed);
}

void EatWin::canMouse() {
  // A late reply can reach a newly made window that has no widgets yet.
  if (!lever_) return;
  lever_->setDisabled(false);
  // The batch button goes through the VIP rule instead of simply being enabled, so unlocking does
  // not open it to lower levels.
  vipRule();
}

void EatWin::showFree(int freeNum) {
  widget<TextField>("times")->setText(std::to_string(freeNum) + "次");
  EatVO::getInstance()->freeNum = freeNum;
  // The price reads 0 while free feasts remain, and otherwise the cost of one.
  widget<TextField>("consume")->setText(freeNum > 0 ? "0沙银" : std::to_string(costOne_) + "沙银");
}

void EatWin::fillSlots(const EatReading& reading) {
  showFree(reading.freeNum);
  foodsInfoArr.clear();
  // Food i goes to slot i, so the reading must already be in slot order. Foods beyond the last
  // slot are ignored, and slots without a food keep their text.
  for (std::size_t i = 0; i < reading.foods.size() && i < slots_.size(); ++i) {
    // A copy is filled, because the reading shares its food objects with the character's list.
    const auto food = rt::make<FoodDataVO>(*reading.foods[i]);
    fillDisplay(*food);
    slots_[i].level->setText("Lv." + std::to_string(food->foodsLv));
    slots_[i].bar->gotoAndStop(backExpCloading(*food));
    foodsInfoArr.push_back(food);
  }
}

void EatWin::registerTips() {
  if (foodsInfoArr.empty()) return;
  const auto tips = TipsVO::getInstance()->bagTipsWin;
  // Tips hold the food objects themselves, and updates replace those objects, so the old tips are
  // withdrawn and all are registered anew.
  if (tips) tips->unShowTip();
  for (std::size_t i = 0; i < foodsInfoArr.size() && i < slots_.size(); ++i) {
    slots_[i].picture->setObj(rt::make<TipDataVO>(TipKind::kFood, foodsInfoArr[i]));
    if (tips) tips->showTip(slots_[i].picture);
  }
}

void EatWin::showList(const EatReading& reading) {
  if (!dic) return;
  // A plain list carries no refund, and clearing the old one keeps onClose from announcing it
  // again.
  refund_ = 0;
  fillSlots(reading);
  registerTips();
}

void EatWin::showEat(const EatReading& reading) {
  if (!dic) return;
  refund_ = static_cast<int>(reading.changNum);
  // With no earlier values there is nothing to measure a gain against, so the slots are filled
  // directly and no reels turn.
  if (foodsInfoArr.empty()) {
    fillSlots(reading);
    return registerTips();
  }
  showFree(reading.freeNum);
  changed_.clear();
  // Both walks over changed_ start again with the new result.
  gainAt_ = pictureAt_ = 0;
  for (const auto& entry : reading.foods) {
    const auto known = std::ranges::find(foodsInfoArr, entry->foodsID, &FoodDataVO::foodsID);
    if (known == foodsInfoArr.end()) continue;
    const auto food = rt::make<FoodDataVO>(*entry);
    fillDisplay(*food);
    // The gain is the new total less the one shown so far, so it must be taken before the old
    // entry is replaced: 150 after 120 gives 30.
    food->changeExp = food->foodsExp - (*known)->foodsExp;
    *known = food;
    changed_.push_back(food);
  }
  // The largest id comes first. Texts and reel pictures both follow this order, so each text
  // belongs to the picture shown before it.
  std::ranges::stable_sort(changed_, std::greater{}, &FoodDataVO::foodsID);
  registerTips();
  // Gains only of foods that the window does not know: nothing to show, and the buttons back.
  if (changed_.empty()) return canMouse();
  if (changed_.size() > 1) return severalFoods();
  oneFood(reading.randomBonusType);
}

int EatWin::slotOf(int foodId) const {
  const auto known = std::ranges::find(foodsInfoArr, foodId, &FoodDataVO::foodsID);
  // An unknown id falls back to slot 0, which keeps the result usable as an index.
  return known == foodsInfoArr.end() ? 0 : static_cast<int>(known - foodsInfoArr.begin());
}

void EatWin::oneFood(int bonusKind) {
  mode_ = Mode::Single;
  if (bonusKind < 2 || bonusKind > 15) {
    // A kind that names no picture: the gains at once, and the buttons back.
    for (std::size_t n = 0; n < changed_.size(); ++n) onGain();
    return;
  }
  // Kinds 2 to 15 go in pairs to pictures 0 to 6. An odd kind matches all three reels and an even
  // one only two. Kinds 8 and 9 both give picture 3: 8 leaves one reel different, 9 does not.
  const int picture = (bonusKind - 2) / 2;
  finals_.fill(picture);
  matching_.fill(true);
  flyingToAll_ = bonusKind % 2 == 1;
  if (!flyingToAll_) {
    const int odd = rt::randomBelow(kReels);
    const int other = rt::randomBelow(kFoods - 1);
    // The draw covers one picture fewer and skips the winning one. With picture 3, draws 0 to 2
    // stay as they are and 3 to 5 become 4 to 6, so the odd reel cannot match by chance.
    finals_[odd] = other >= picture ? other + 1 : other;
    matching_[odd] = false;
  }
  target_ = picture;
  startSpin();
}

void EatWin::lose(const EatReading& reading) {
  if (!dic) return;
  mode_ = Mode::Loss;
  lossRefund_ = static_cast<int>(reading.changNum);
  // The second and third pictures are drawn again until all three differ, so a loss cannot look
  // like a win.
  finals_[0] = rt::randomBelow(kFoods);
  do finals_[1] = rt::randomBelow(kFoods);
  while (finals_[1] == finals_[0]);
  do finals_[2] = rt::randomBelow(kFoods);
  while (finals_[2] == finals_[0] || finals_[2] == finals_[1]);
  matching_.fill(false);
  startSpin();
  changed_.clear();
  // Kept until the spin ends, when endSpin writes the new free count.
  freeAfterLoss_ = reading.freeNum;
}

void EatWin::startSpin() {
  shuffleInterval_ = 12, lightInterval_ = 10;
  shuffleCount_ = frame_ = lightCount_ = lightIndex_ = clipPhase_ = 0;
  // A spin already running keeps its frame listener, so a restart only resets the counters and
  // does not add a second one.
  if (!spinning) on(rt::EnterFrame, {this, &EatWin::onSpinFrame});
  spinning = true;
}

void EatWin::shuffle() {
  for (const auto& reel : reels_) reel->selectState(rt::randomBelow(kFoods));
}

void EatWin::showReels(bool shown) {
  for (const auto& reel : reels_) reel->setVisible(shown);
}

void EatWin::showSpinning(bool shown) {
  for (const auto& clip : spinning_) {
    clip->setVisible(shown);
    juggle(clip, shown);
  }
}

// One spin is a script over frame numbers. The still pictures change up to frame 49, the spinning
// clips cover the reels from 51 to 100, and then the pictures return and stop one after another.
// The phase counter makes each changeover happen once.
void EatWin::onSpinFrame() {
  ++shuffleCount_, ++frame_, ++lightCount_;
  if (frame_ >= kSpinFrames) return endSpin();
  if (frame_ > 50 && clipPhase_ == 0) {
    clipPhase_ = 1;
    showReels(false);
    showSpinning(true);
  }
  if (frame_ > 100) {
    if (clipPhase_ == 1) {
      clipPhase_ = 2;
      showReels(true);
      showSpinning(false);
    }
    // Here the interval is down to 2 and the test is strict, so the pictures change on each third
    // frame.
    if (shuffleCount_ > shuffleInterval_) {
      shuffleCount_ = 0;
      shuffle();
    }
  }
  if (frame_ < 50 && shuffleCount_ >= shuffleInterval_) {
    shuffleCount_ = 0;
    // The interval shrinks from 12 to 7 to 2, so the pictures change at frames 12, 19 and 21 and
    // then on each second frame.
    shuffleInterval_ = std::max(2, shuffleInterval_ - 5);
    shuffle();
  }
  // The reels settle at frames 121, 146 and 170. These lines must follow shuffle, which sets all
  // three reels at random and would otherwise undo a reel that has stopped.
  if (frame_ > 120) reels_[0]->selectState(finals_[0]);
  if (frame_ > 145) reels_[1]->selectState(finals_[1]);
  if (frame_ >= 170) reels_[2]->selectState(finals_[2]);
  if (lightCount_ >= lightInterval_ && !lights_.empty()) {
    lightCount_ = 0;
    // The lights speed up in the same way: the interval goes 10, 5, 1, and from then on the light
    // moves at each frame.
    lightInterval_ = std::max(1, lightInterval_ - 5);
    lights_[lightIndex_ % lights_.size()]->setVisible(false);
    lightIndex_ = (lightIndex_ + 1) % static_cast<int>(lights_.size());
    lights_[lightIndex_]->setVisible(true);
  }
}

void EatWin::endSpin() {
  off(rt::EnterFrame, {this, &EatWin::onSpinFrame});
  spinning = false;
  // The final pictures are set once more, so the outcome does not depend on which frames ran
  // before the end.
  for (int i = 0; i < kReels; ++i) reels_[i]->selectState(finals_[i]);
  lightsOut();
  // A loss has no gain to write, so it ends here with a message and the buttons back.
  if (mode_ == Mode::Loss) {
    showFree(freeAfterLoss_);
    DisplayHelper::showInfoTxt(freeAfterLoss_ > 0 ? "真可惜" : "返还: " + std::to_string(lossRefund_) + " 沙银");
    return canMouse();
  }
  twoShake(flyingToAll_, target_);
  // The wait is longer than the 1.2 second flight, so the slot's level and bar change after the
  // box has arrived.
  gainTimer_->setInterval(1800ms);
  gainTimer_->reset();
  gainTimer_->start();
}

void EatWin::lightsOut() {
  for (const auto& light : lights_) light->setVisible(false);
}

void EatWin::twoShake(bool allThree, int slot) {
  // A full match overrides what is left in matching_ from an earlier spin. Otherwise only the
  // matching reels burst and send a box.
  if (allThree) matching_.fill(true);
  const auto& target = slots_.at(static_cast<std::size_t>(std::clamp(slot, 0, kFoods - 1))).picture;
  for (int i = 0; i < kReels; ++i) {
    const auto& burst = bursts_[i];
    const auto& fly = flies_[i];
    burst->setVisible(matching_[i]);
    fly->setVisible(matching_[i]);
    if (!matching_[i]) continue;
    juggle(burst, true);
    juggle(fly, true);
    burst->gotoAndPlay(0);
    // The script sits on the last frame, so the burst plays through once and then hides itself.
    burst->setFrameScript(burst->totalFrames() - 1, {this, [](const rt::Ref<MovieClip>& clip) {
                                                       clip->setVisible(false);
                                                       juggle(clip, false);
                                                     }});
    fly->gotoAndStop(1);
    // Reel and slot have different parents, so the flight is planned in global coordinates.
    rt::Point from = LocalAndGlobal::localToGlobal(burst), to = LocalAndGlobal::localToGlobal(target);
    if (isWebBuild()) {
      to = {to.x + 33, to.y + 33};
    } else {
      // Half the sizes are added so that the flight runs between centres. The web build uses a
      // fixed shift of the end point instead.
      from = {from.x + fly->width() / 2, from.y + fly->height() / 2};
      to = {to.x + target->width() / 2, to.y + target->height() / 2};
    }
    EffectHelper::icoEffect()->MoveToPoint(
        fly,
        {.time = 1.2s, .startPoint = from, .endPoint = to, .moveComplete = {this, [this, i](const rt::Ref<rt::Node>&) {
                                                                              onFlown(i);
                                                                            }}});
  }
}

void EatWin::onFlown(int reel) {
  // The flight can end after the window has been disposed of.
  if (!dic) return;
  const auto& fly = flies_[reel];
  fly->setFrameScript(fly->totalFrames() - 1, {this, [this](const rt::Ref<MovieClip>& clip) {
                                                 clip->setVisible(false);
                                                 juggle(clip, false);
                                                 // After a single gain the buttons return when the
                                                 // landing clip ends. With several gains they wait
                                                 // for afterGains, since more boxes are still to fly.
                                                 if (mode_ == Mode::Single) canMouse();
                                               }});
  fly->gotoAndPlay(1);
}

void EatWin::severalFoods() {
  mode_ = Mode::Several;
  showSpinning(false);
  showReels(true);
  // Called directly so that the clips start at once, not after the first 1.5 seconds. The clips
  // were hidden just above, so this call takes the branch that shows them.
  onAlternate();
  alternateTimer_->reset();
  alternateTimer_->start();
  // Clips and picture take 1.5 seconds each, so one food needs 3 seconds. The first picture comes
  // at 1.5 and its text at 3, the second at 4.5 and 6.
  gainTimer_->setInterval(3000ms);
  gainTimer_->reset();
  gainTimer_->start();
}

void EatWin::onAlternate() {
  if (!dic) return;
  // The visibility of the first clip serves as the state: visible means it is the picture's turn.
  if (spinning_[0]->visible()) {
    showSpinning(false);
    pictureStep();
    showReels(true);
  } else {
    showSpinning(true);
    showReels(false);
  }
}

/// The next gainer, largest id first, shown on all reels and flown to its own slot.
void EatWin::pictureStep() {
  // Once each gainer has had its picture, later turns leave the reels as they are. A single gainer
  // is shown by the spin instead.
  if (changed_.size() <= 1 || pictureAt_ >= changed_.size()) return;
  const int slot = slotOf(changed_[pictureAt_++]->foodsID);
  for (const auto& reel : reels_) reel->selectState(slot);
  twoShake(true, slot);
}

void EatWin::onGain() {
  // Writes one gain per tick. A tick with nothing left goes straight to the clean-up.
  if (!dic || gainAt_ >= changed_.size()) return afterGains();
  const auto& food = changed_[gainAt_++];
  const int slot = slotOf(food->foodsID);
  const Slot& place = slots_.at(static_cast<std::size_t>(slot));
  place.level->setText("Lv." + std::to_string(food->foodsLv));
  // A food at the top level gets the full bar without a look at its experience.
  place.bar->gotoAndStop(food->foodsLv == foodMaxLv_ ? kTopBar : backExpCloading(*food));
  const rt::Point at = place.box->localToGlobal({0, 0});
  DisplayHelper::showInfoTxt(food->desc + "   +  " + rt::toText(food->changeExp),
                             {.fs = 12, .tc = 0xFFD700, .startPoint = rt::Point{at.x - 270, at.y + 160}});
  // The last gain finishes the show in the same tick and does not wait out another interval.
  if (gainAt_ >= changed_.size()) afterGains();
}

void EatWin::afterGains() {
  if (!dic) return;
  alternateTimer_->stop();
  showSpinning(false);
  showReels(true);
  gainTimer_->stop();
  // With a refund, the buttons stay locked for 4 more seconds, until its message has been raised.
  // Without one they return now.
  if (refund_ != 0) {
    refundTimer_ = rt::make<rt::Timer>(4000ms,
                                       rt::Callback<>{this,
                                                      [this] {
                                                        if (sentTips)
                                                          sentTips("返还: " + std::to_string(refund_) + " 沙银", 14);
                                                        canMouse();
                                                      }},
                                       1);
    refundTimer_->start();
  } else {
    canMouse();
  }
  // Done once after the last gain, not at each text.
  recompute();
}

void EatWin::recompute() {
  for (const auto& partner : CompanionData::exItemBaseVOList()) {
    // The food share of each partner is renewed first, so that the total shown afterwards includes
    // them all.
    CompanionData::changeCompanionVO(partner->id, CompanionChange::Food);
  }
  CompanionData::showGeneralPower();
}

void EatWin::stopTimers() {
  for (const auto& each : {gainTimer_, alternateTimer_, refundTimer_}) {
    // Any of the three may be null: the refund timer exists only after a refund, and onClose drops
    // them all.
    if (each) each->stop();
  }
}

void EatWin::stopFly() {
  // Timers and the frame listener are stopped before the dic check, so they end even when there
  // are no widgets to reset.
  stopTimers();
  if (spinning) off(rt::EnterFrame, {this, &EatWin::onSpinFrame});
  spinning = false;
  if (!dic) return;
  lightsOut();
  showSpinning(false);
  showReels(true);
  for (const auto& fly : flies_) {
    juggle(fly, false);
    fly->setVisible(false);
  }
}

void EatWin::dispose() {
  // Runs while the widget references are still held, because it hides and stops the clips through
  // them.
  stopFly();
  // A box that has flown stands on the effect layer, out of the window's reach.
  for (const auto& fly : flies_) {
    if (fly) fly->removeFromParent();
  }
  gainTimer_ = alternateTimer_ = refundTimer_ = nullptr;
  // EatVO is shared and outlives the window, so the binding made in init must be taken off here.
  EatVO::getInstance()->freeNum.unbindAll(this);
  lever_ = batch_ = close_ = nullptr;
  reels_ = {};
  bursts_ = flies_ = spinning_ = {};
  lights_.clear();
  slots_.clear();
  foodsInfoArr.clear();
  changed_.clear();
  // The base class comes last, after the window has let go of its own references.
  BaseWin::dispose();
}

}  // namespace kesra::eatsomething
