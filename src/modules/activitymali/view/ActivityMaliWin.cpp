/*
 * Runs the jump game: a click asks for a jump, and the reply plays the clips, throws the won icons
 * and adds lines to the record. Input is locked from the click on. After activityBack it returns
 * in one of two ways: onLanded releases it when the last icon comes down, and checkRecovery does
 * so when nothing was thrown. The counters clipsPlaying_ and arcsInFlight_ and the list waiting_
 * tell the two cases apart.
 */
#include "modules/activitymali/view/ActivityMaliWin.h"

#include <fmt/format.h>

#include "data/model/ClientConfigVO.h"
#include "data/model/goods/GoodDataVO.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/ItemSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/text/TextField.h"
#include "res/preload/PreloadVO.h"
#include "runtime/core/Text.h"
#include "runtime/core/Value.h"
#include "runtime/display/InputEvents.h"
#include "runtime/text/Markup.h"
#include "ui/icon/AddGoodsIconHelper.h"
#include "ui/list/ListPanel.h"
#include "ui/motion/ParaCurveHelp.h"
#include "ui/overlay/TextBoxWnd2.h"
#include "ui/overlay/WaitHelper.h"
#include "ui/tips/AddTipsHelp.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/win/UILayoutKey.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::activitymali {
namespace {

constexpr char kJumpName[] = "嘟嘟顶顶";
constexpr char kBonusSheet[] = "ErnieBonus_ErnieBonus";

Juggler& maliJuggler() { return *FZObj::getInstance()->mJuggler; }

/// The second value of a `Condition` such as "1:0;2:10".
std::optional<double> threshold(const rt::Value& row) {
  // "1:0;2:10" gives 10. A text with fewer parts gives no threshold, and priceFor then skips the
  // row.
  const auto pairs = rt::text::split(rt::toText(row["Condition"]), ";");
  if (pairs.size() < 2) return std::nullopt;
  const auto values = rt::text::split(pairs[1], ":");
  if (values.size() < 2) return std::nullopt;
  return rt::toNumber(values[1]);
}

std::string colour(std::uint32_t rgb) { return fmt::format("{:x}", rgb); }

}  // namespace

ActivityMaliWin::ActivityMaliWin() : BaseWin("ActivityMaliWin") {}

std::optional<std::string> ActivityMaliWin::priceFor(int currency, int used) {
  for (const rt::Value& row :
       XMLHelper::getDataByExactKey(kBonusSheet, {"ActivityName", "CurrentType"}, {rt::Value(kJumpName), currency})) {
    const auto from = threshold(row);
    // The first row in table order that fits wins, so a higher threshold takes effect only if its
    // row comes before the lower ones. With thresholds 10 and 0 in that order, 12 uses take the
    // first row and 3 uses the second.
    if (from && *from <= used) return rt::toText(row["Cost"]);
  }
  return std::nullopt;
}

ActivityMaliWin::Throw ActivityMaliWin::throwOf(int box) {
  const auto rows = XMLHelper::getDataByExactKey("ItemSystem_BoxData", {"Box_ID"}, {box});
  if (rows.empty()) return {};
  const std::string bonus = rt::toText(rows.front()["Bonus"]);
  const int colon = rt::text::indexOf(bonus, ":");
  if (colon < 0) return {};
  // Behind the first ":" the first field is the item and the third the count; the second is not
  // used.
  const auto fields = rt::text::split(rt::text::substr(bonus, colon + 1), ",");
  if (fields.size() < 3) return {};
  const int item = rt::toInt(fields[0]), count = rt::toInt(fields[2]);
  // From ten up each icon stands for ten pieces: 50 gives 5 icons of 10, while 7 gives 7 icons of
  // 1. The division is whole, so 25 gives 2 icons.
  if (count >= 10) return {item, count / 10, 10};
  return {item, count, 1};
}

std::string ActivityMaliWin::recordLine(int item, int count) {
  const auto itemRow = XMLHelper::getItemVO(item);
  const std::string itemName = itemRow ? itemRow->Item_Name : std::string();
  const int itemQuality = itemRow ? itemRow->Item_Quality : 0;
  // The line is shown as markup, so both names are escaped; otherwise a "<" in a name would be
  // read as a tag. An unknown item gives an empty name and quality 0.
  return "<font color='#" + colour(XMLHelper::getColorByQualityByPartner(static_cast<int>(role()->quality()))) + "'>" +
         rt::escapeMarkup(role()->roleName()) + "</font>获得：" + "<font color='#" +
         colour(XMLHelper::getColorByQuality(itemQuality)) + "'>" + rt::escapeMarkup(itemName) + "</font> x " +
         "<font color='#fff799'>" + std::to_string(count) + "</font>" + "<br></br>";
}

void ActivityMaliWin::init() {
  BaseWin::init();
  setMode(true);
  centring_ = rt::Rect{0, 0, width(), height()};
  UILayoutManager::getInstance()->addItem(this, UILayoutKey::ACTIVITY_MALI_KEY, centring_);
  setVisible(false);
  makeRecordList();
  jumpBtn_ = widget<Button>("jumpWin.dingBtn");
  AddTipsHelp::getInstance()->addTips(
      jumpBtn_,
      {"点击<font color='#ffea00'>【跳跳】</font>可以让嘟嘟撞击砖块获得大量探宝币，最多一次50个噢！",
       "<font color='#fff799'><font color='#ffea00'>【跳跳】</font>优先消耗<font "
       "color='#d929ff'>嘟嘟安全帽</font>，如果没有也可以使用金币来跳跳噢！</font>",
       "<font color='#fff799'><font color='#d929ff'>嘟嘟安全帽</font>在全世界掉落噢，副本有更高的掉落率噢！</font>"});
  WaitHelper::getInstance()->reg(this);
  widget<Button>("jumpWin.close")->on(rt::Click, {this, &ActivityMaliWin::closeInterface});
  jumpBtn_->on(rt::Click, {this, &ActivityMaliWin::onJumpClick});
  for (const auto& [holder, clip] : {std::pair{"jumpWin.cubeBox", "images/mcFiles/fangKuaiMc"},
                                     std::pair{"jumpWin.animation", "images/mcFiles/itemEffect"},
                                     std::pair{"jumpWin.duduMc", "images/mcFiles/duDuJump"}}) {
    DisplayHelper::setPreLoad(
        PreloadVO::createVO(widget<Graph>(holder), clip, PreloadVO::kAnimation, {this, &ActivityMaliWin::onClip}));
  }
  const auto config = XMLHelper::getDataByExactKey("ErnieBonus_ErnieConfig", {"ActivityName"}, {rt::Value(kJumpName)});
  const int item = config.empty() ? useGoodsType : rt::toInt(config.front()["UseItemID"]);
  const auto slot = widget<Graph>("jumpWin.itemIcon");
  // The icon's picture arrives after the count is made: the count goes back over it then.
  AddGoodsIconHelper::getInstance()->addGoodsIcon(slot, rt::Value(GoodsVO::idTransformationGoods(item)),
                                                  {this, [this](const rt::Ref<PreloadVO>&) { showHelmetCount(); }},
                                                  true);
  helmetCount_ = rt::make<TextField>();
  helmetCount_->setAutoSize(rt::AutoSize::Left);
  helmetCount_->setMouseEnabled(false);
  helmetCount_->setSelectable(false);
  DisplayHelper::setTxtStyle(helmetCount_);
  // Index 1 puts the count just above the slot's first child. An empty slot has no index 1, so
  // there it goes in at 0.
  slot->addChildAt(helmetCount_, std::min(1, slot->numChildren()));
  setPrices();
}

/// The record text moves into a container of its own, the template of a one-cell list in the text's place; the
/// cell's copy is the live record from then on.
void ActivityMaliWin::makeRecordList() {
  const auto text = widget<TextField>("jumpWin.jiangLiTxt");
  const auto panel = widget<Graph>("jumpWin");
  // Place and size are read before the text leaves its panel: the list takes them over, and the
  // text starts at 0, 0 in its new container.
  const rt::Point at = text->position();
  const double w = text->width(), h = text->height();
  text->removeFromParent();
  text->setPosition({0, 0});
  const auto template_ = rt::make<Graph>();
  template_->setName("cloneTF");
  template_->addChild(text);
  recordList_ =
      rt::make<ListPanel>(template_, ListPanelOptions{.onItemInitCall = {this, &ActivityMaliWin::onRecordCell},
                                                      .type = ListPanel::kVertical,
                                                      .w = w + 20,
                                                      .h = h,
                                                      .xgap = 0,
                                                      .ygap = 0});
  recordList_->setPosition(at);
  panel->addChild(recordList_);
  recordList_->setData(rt::Value(rt::ValueList{rt::Value(0)}));
}

void ActivityMaliWin::onRecordCell(const rt::Ref<ListPanelItem>& cell) {
  const auto copy = cell->ui<rt::Container>();
  recordText_ = copy && copy->numChildren() > 0 ? copy->getChildAt(0).cast<TextField>() : nullptr;
  // A new cell starts with the lines gathered so far, so none are lost if it is made after
  // addRecord.
  if (recordText_) recordText_->setHtmlText(record_);
}

void ActivityMaliWin::onClip(const rt::Ref<PreloadVO>& loaded) {
  if (!dic) return;
  const auto clip = loaded->component.as<MovieClip>();
  if (clip) {
    clip->setLoop(false);
    clip->pause();
    maliJuggler().remove(clip);
    if (loaded->g == widget<Graph>("jumpWin.cubeBox")) cube_ = clip;
    if (loaded->g == widget<Graph>("jumpWin.animation")) {
      effect_ = clip;
      // Hidden between jumps, because activityBack takes a visible effect_ as one that is still
      // playing.
      clip->setVisible(false);
    }
    if (loaded->g == widget<Graph>("jumpWin.duduMc")) dudu_ = clip;
  }
  // A clip that failed counts as arrived, so that the window still opens; its part of the jump is not drawn.
  if (++loadedClips_ == kClips && func_) func_({});
}

void ActivityMaliWin::openInterface(const rt::Ref<Msg20297>& list) {
  if (visible() || !dic) return;
  if (list) {
    // Only the entries present are taken over: a type without one keeps its former count, and a
    // null list keeps both.
    for (const auto& spent : list->consumeArr) {
      if (spent.type == useGoodsType) helmetUses_ = spent.num;
      if (spent.type == useGoldType) goldUses_ = spent.num;
    }
  }
  record_.clear();
  showRecord();
  if (recordList_) recordList_->topPage();
  setPrices();
  isEnabled(true);
  setVisible(true);
}

void ActivityMaliWin::closeInterface() {
  if (visible()) setVisible(false);
}

void ActivityMaliWin::setVisible(bool visible) {
  BaseWin::setVisible(visible);
  if (!dic) return;
  if (visible) {
    fadeIn();
    UILayoutManager::getInstance()->addItem(this, UILayoutKey::ACTIVITY_MALI_KEY, centring_);
  } else {
    UILayoutManager::getInstance()->removeItem(UILayoutKey::ACTIVITY_MALI_KEY);
  }
}

void ActivityMaliWin::setPrices() {
  if (!dic) return;
  if (const auto price = priceFor(useGoodsType, helmetUses_)) widget<TextField>("jumpWin.numberTxt1")->setText(*price);
  if (const auto price = priceFor(useGoldType, goldUses_)) widget<TextField>("jumpWin.numberTxt2")->setText(*price);
  showHelmetCount();
}

void ActivityMaliWin::showHelmetCount() {
  if (!helmetCount_) return;
  helmetCount_->setText(std::to_string(GoodsVO::getInstance()->numberById(useGoodsType)));
  const auto slot = helmetCount_->parent();
  if (!slot) return;
  // Measured without the count: the frame and the picture, as far as they have arrived.
  helmetCount_->removeFromParent();
  const double side = slot->width();
  slot->addChild(helmetCount_);
  // The slot's width serves as its height too, so it is taken as a square. With side 60 and a
  // count 14 wide and 18 high, the count stands at 44, 42.
  helmetCount_->setPosition({side - helmetCount_->width() - 2, side - helmetCount_->height()});
}

void ActivityMaliWin::isEnabled(bool enabled) {
  // This locks the whole window, the close button included, and not just the jump.
  setMouseChildren(enabled);
  if (!jumpBtn_) return;
  jumpBtn_->setDisabled(!enabled);
  jumpBtn_->setMouseEnabled(enabled);
}

void ActivityMaliWin::onJumpClick() {
  if (jumpBtn_->disabled()) return;
  isEnabled(false);
  // Cleared before the request, so that flags from the last jump cannot release the input early.
  thrownReady_ = landedReady_ = false;
  if (jump_) jump_(ActivityMaliEvent{ActivityMaliEvent::kJump});
}

void ActivityMaliWin::playOnce(const rt::Ref<MovieClip>& clip, bool hideAtEnd) {
  // A clip that did not load is not counted; otherwise clipsPlaying_ would not return to 0 and
  // checkRecovery could not act.
  if (!clip) return;
  ++clipsPlaying_;
  // Frames count from 0, so the script sits on the last one, frame 23 of 24. It takes the clip out
  // of the juggler, rewinds it and lowers the count before checkRecovery reads it.
  clip->setFrameScript(clip->totalFrames() - 1, {this, [this, hideAtEnd](const rt::Ref<MovieClip>& ended) {
                                                   ended->pause();
                                                   maliJuggler().remove(ended);
                                                   ended->gotoAndStop(0);
                                                   if (hideAtEnd) ended->setVisible(false);
                                                   --clipsPlaying_;
                                                   checkRecovery();
                                                 }});
  clip->gotoAndPlay(0);
  maliJuggler().add(clip);
}

void ActivityMaliWin::activityBack(const rt::Ref<Msg20298>& result) {
  last_ = result;
  playOnce(dudu_, false);
  playOnce(cube_, false);
  // Icons and record lines come only with the effect: without its clip, or while it still shows
  // from the jump before, showRewards is not called.
  if (effect_ && !effect_->visible()) {
    effect_->setVisible(true);
    playOnce(effect_, true);
    showRewards();
  }
  // Used goods mean that the jump was paid with helmets, an empty list that it was paid with gold.
  // The count rises by one per jump, whatever the length of the list, and must do so before
  // setPrices looks up the next price.
  if (!result->consumeGoodsArr.empty()) {
    ++helmetUses_;
    for (const auto& used : result->consumeGoodsArr) {
      if (used) GoodsVO::getInstance()->removeGoods(used->id, 1);
    }
  } else {
    ++goldUses_;
  }
  setPrices();
  // Covers a reply for which no clip could start, since no end script would make this call then.
  checkRecovery();
}

void ActivityMaliWin::showRewards() {
  for (const auto& reward : last_->rewardArr) {
    if (!reward || !XMLHelper::getItemVO(reward->goodsID)) continue;
    throwIcons(last_->rewardId, reward->goodsID);
    addRecord(recordLine(reward->goodsID, reward->dataBonus));
  }
}

void ActivityMaliWin::throwIcons(int box, int) {
  const Throw thrown = throwOf(box);
  const auto item = XMLHelper::getItemVO(thrown.item);
  if (!item || thrown.icons <= 0) return;
  // The icons fly in the window, from the block wherever its panel stands.
  const auto block = widget<Graph>("jumpWin.cubeBox");
  waiting_.clear();
  iconsLoaded_ = 0;
  iconsToLoad_ = thrown.icons;
  for (int i = 0; i < thrown.icons; ++i) {
    const auto holder = rt::make<Graph>();
    addChild(holder);
    // Going through global coordinates finds the block's corner in the window. The holder needs a
    // parent for this, so it is added first.
    holder->setPosition(holder->parent()->globalToLocal(block->localToGlobal({0, 0})));
    if (thrown.each == 1) holder->setScale(0.5);
    // Only the last icon carries the total, so onLanded announces the prize once: five icons of
    // ten carry 0, 0, 0, 0 and 50.
    const int total = i == thrown.icons - 1 ? thrown.icons * thrown.each : 0;
    AddGoodsIconHelper::getInstance()->addGoodsIcon(holder, rt::Value(GoodsVO::idTransformationGoods(thrown.item)),
                                                    {this, &ActivityMaliWin::onIconArrived}, false, false);
    // A web build throws each icon at once; elsewhere they wait until all their pictures are in,
    // and start together.
    if (isWebBuild()) {
      launch(holder, thrown.each, item->Item_Name, total);
    } else {
      waiting_.push_back({holder, thrown.each, item->Item_Name, total});
    }
  }
}

void ActivityMaliWin::onIconArrived(const rt::Ref<PreloadVO>&) {
  if (isWebBuild() || waiting_.empty() || ++iconsLoaded_ < iconsToLoad_) return;
  // Emptying waiting_ in the same step means that a late arrival finds nothing to launch again.
  for (const auto& icon : std::exchange(waiting_, {})) launch(icon.holder, icon.each, icon.name, icon.total);
  thrownReady_ = true;
  iconsLoaded_ = 0;
}

void ActivityMaliWin::launch(const rt::Ref<Graph>& holder, int each, const std::string& name, int total) {
  ++arcsInFlight_;
  const auto arc = rt::make<ParaCurveHelp>(
      holder, each, name,
      ParaCurveHelp::Landed{this,
                            [this, holder](const rt::Ref<ParaCurveHelp>& arc, const std::string& goodsName, int shown) {
                              onLanded(holder, goodsName, shown);
                              arc->removeFromParent();
                            }},
      total);
  addChild(arc);
}

void ActivityMaliWin::onLanded(const rt::Ref<Graph>& holder, const std::string& name, int total) {
  --arcsInFlight_;
  holder->removeFromParent();
  if (total == 0) return;
  TextBoxWnd2::instance()->displayText({"你获得了：", name + "x" + std::to_string(total)});
  if (isWebBuild()) return isEnabled(true);
  // Outside a web build two things must be true: the icons have all been started, and the one with
  // the total is down.
  landedReady_ = true;
  if (thrownReady_ && landedReady_) isEnabled(true);
}

/// A jump that threw nothing gives the input back once its clips have ended.
void ActivityMaliWin::checkRecovery() {
  // When a box gives no icons, the last clip to end finds both counters at 0 and waiting_ empty,
  // and the locked button goes back on. Icons that still wait for their pictures or fly leave that
  // to onLanded.
  if (clipsPlaying_ == 0 && arcsInFlight_ == 0 && waiting_.empty() && jumpBtn_ && jumpBtn_->disabled() && last_) {
    isEnabled(true);
  }
}

void ActivityMaliWin::addRecord(const std::string& line) {
  record_ += line;
  showRecord();
  if (recordList_) recordList_->upPage();
}

void ActivityMaliWin::showRecord() {
  if (!recordText_ || !recordList_) return;
  // The text must be set before it is measured. With a text height of 40, the field and its cell
  // both become 45, and the list is then drawn with the new height.
  recordText_->setHtmlText(record_);
  recordText_->setHeight(recordText_->textHeight() + 5);
  if (!recordList_->getAllItem().empty()) recordList_->getAllItem().front()->setHeight(recordText_->height());
  recordList_->draw();
}

}  // namespace kesra::activitymali
