/*
 * Draws the purchase event: purchases left today, the total so far, the time remaining, and four
 * reward boxes that open at set totals. Once the layout is in, init wires the buttons, asks for
 * the event's times and draws the first state. Counts and claims are read from the role at each
 * redraw, so the role must be updated before upFromServer is called. Buttons reach the server only
 * through the send_ callback, and a purchase first passes a confirmation box.
 */
#include "modules/treasureactivity/view/TreasureActivityWin.h"

#include <algorithm>

#include "data/model/ServerClock.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/ItemSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "mdata/Core.h"
#include "mdata/Message.h"
#include "mdata/message/M10304.h"
#include "modules/newmainmenu/model/MenuReplies.h"
#include "modules/treasureactivity/model/TreasureMessages.h"
#include "res/preload/PreloadVO.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "runtime/mvc/Facade.h"
#include "ui/basic/ReplyCommand.h"
#include "ui/icon/AddGoodsIconHelper.h"
#include "ui/tips/TipsHelper.h"
#include "ui/utils/CountDownHelp.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/utils/ScreenClass.h"
#include "ui/win/AlertBox.h"
#include "ui/win/UILayoutKey.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::treasureactivity {
namespace {

using Times = newmainmenu::Msg20304ActivityTimeResultMessageVO;

constexpr int kBoxes = 4;
constexpr char kConfig[] = "ErnieBonus_TreasureConfig", kBonus[] = "ErnieBonus_TreasureBonus";

rt::Value config() { return XMLHelper::getData(kConfig, "1"); }

/// The item and the count of a box's reward.
std::pair<int, int> boxReward(int box) {
  // "5:10" gives item 5 and count 10; a missing half gives 0.
  const auto halves = rt::text::split(rt::toText(XMLHelper::getData(kBonus, std::to_string(box))["Bouns"]), ":");
  return {halves.empty() ? 0 : rt::toInt(halves[0]), halves.size() > 1 ? rt::toInt(halves[1]) : 0};
}

/// The prize: the second value of the first pair of `Item_ID`.
int prizeItem() {
  // From "1:205:3,1:206:1" the first pair is "1:205:3" and its second value 205 is the prize. Too
  // few values give 0.
  const auto pairs = rt::text::split(rt::toText(config()["Item_ID"]), ",");
  if (pairs.empty()) return 0;
  const auto values = rt::text::split(pairs.front(), ":");
  return values.size() > 1 ? rt::toInt(values[1]) : 0;
}

// Sets the disabled look and the mouse together, so a disabled button takes no clicks.
void enable(const rt::Ref<Button>& button, bool enabled) {
  button->setDisabled(!enabled);
  button->setMouseEnabled(enabled);
}

}  // namespace

TreasureActivityWin::TreasureActivityWin() : BaseWin("TreasureActivityWin") {}
TreasureActivityWin::~TreasureActivityWin() = default;

int TreasureActivityWin::costOfNext() {
  const int price = rt::toInt(config()["Price"]);
  // The day's first purchase costs half, rounded down by integer division: a price of 25 becomes
  // 12, then 25 again once todayZhenBao is above 0.
  return role()->todayZhenBao() == 0 ? price / 2 : price;
}

// A total of 7 stands alone in the middle place, while a remaining count of 7 is drawn as 07. 42
// hides the hundreds, and 1234 shows its last three digits, 234.
void TreasureActivityWin::showDigits(const std::vector<rt::Ref<StateImage>>& digits, int number, bool total) {
  if (digits.size() < 3) return;
  const auto& hundreds = digits[0];
  const auto& tens = digits[1];
  const auto& units = digits[2];
  if (total && number <= 9) {
    hundreds->setVisible(false);
    units->setVisible(false);
    tens->setVisible(true);
    tens->selectState(std::to_string(number));
    return;
  }
  hundreds->setVisible(number >= 100);
  hundreds->selectState(std::to_string(number / 100 % 10));
  tens->setVisible(true);
  tens->selectState(std::to_string(number / 10 % 10));
  units->setVisible(true);
  units->selectState(std::to_string(number % 10));
}

void TreasureActivityWin::init() {
  BaseWin::init();
  setMode(true);
  // Calls the base directly, because this class's own setVisible would also take the window out of
  // the layout manager, which is joined just below.
  BaseWin::setVisible(false);
  // Kept so that setVisible can register the window with the same area each time it is shown.
  centring_ = rt::Rect{0, 0, width(), height()};
  UILayoutManager::getInstance()->addItem(this, UILayoutKey::ZHENBAO_KEY, centring_);
  UILayoutManager::centerOneWin(this);
  for (int box = 0; box < kBoxes; ++box) {
    const std::string area = "under.underkuang." + std::to_string(box) + ".";
    widget(area + "lingqu")->setVisible(false);
    enable(widget<Button>(area + "reset"), false);
    widget<Button>(area + "reset")->on(rt::Click, {this, [this, box] {
                                                     // The layout counts boxes from 0 and the request
                                                     // from 1, so the button in area 0 claims box 1.
                                                     if (send_) send_(Msg10361::kId, box + 1);
                                                   }});
  }
  widget<Button>("close")->on(rt::Click, {this, &TreasureActivityWin::closeModel});
  widget<Button>("top.buy")->on(rt::Click, {this, &TreasureActivityWin::buy});
  askTimes();
  const auto item = XMLHelper::getItemVO(prizeItem());
  for (const char* key : {"top.bonusbox", "top.bonustext"}) {
    const auto target = widget(key);
    TipsHelper::addTips(target);
    // When the prize is not in the item sheet, the tip is an empty text.
    TipsHelper::setTips(target, {item ? item->Item_Desc : std::string()});
  }
  widget<Graph>("top.bonusbox")->setButtonMode(true);
  setBoxes();
  setCounters();
  // Called last, when the buttons, boxes and counters are already set, since the callback may go
  // on to show the window.
  if (func_) func_({});
}

void TreasureActivityWin::askTimes() {
  // The observer is in place before the question is sent, so the answer cannot slip past it.
  rt::facade().observe(announcementOf<Times>(), {this, &TreasureActivityWin::onTimes});
  waitingForTimes_ = true;
  Core::msg().send(M10304::create(kActivity));
}

void TreasureActivityWin::onTimes(const rt::Notification& note) {
  const auto reply = note.body.as<Times>();
  // The replies about every activity share the id, and the player's head asks about this one every second.
  if (!reply || reply->activityID != kActivity || !std::exchange(waitingForTimes_, false) || !dic) return;
  const auto text = widget<TextField>("top.time");
  const double now = serverNow();
  if (reply->startTime > now) return text->setText("活动未开始");
  // The end itself counts as over. With a start of 100, an end of 200 and now at 150, both tests
  // pass and 50 is left to count down.
  if (!(reply->endTime > now)) return text->setText("活动已结束");
  if (!countDown_) countDown_ = rt::make<CountDownHelp>();
  countDown_->countDownStartFun(text, reply->endTime - now, {}, {}, true);
}

std::vector<rt::Ref<StateImage>> TreasureActivityWin::digits(const char* area) const {
  const std::string prefix = std::string("top.") + area + ".";
  return {widget<StateImage>(prefix + "num1"), widget<StateImage>(prefix + "num2"),
          widget<StateImage>(prefix + "num3")};
}

// With a limit of 10 and 3 bought today, 7 are left and the buy button works. If today exceeds the
// limit, the count stops at 0 instead of going negative.
void TreasureActivityWin::setCounters() {
  const int limit = rt::toInt(config()["Count_Limit"]), today = role()->todayZhenBao();
  enable(widget<Button>("top.buy"), today < limit);
  showDigits(digits("leftnumb"), std::max(limit - today, 0), false);
  showDigits(digits("rightnumb"), role()->allZhenBao(), true);
}

// Box numbers run from 1 in the claims and the bonus sheet, but from 0 in the layout's names.
void TreasureActivityWin::setBoxes() {
  const auto& claimed = role()->ZhenBaoArr();
  for (int box = 1; box <= kBoxes; ++box) {
    const std::string area = "under.underkuang." + std::to_string(box - 1) + ".";
    const bool done = std::ranges::find(claimed, box) != claimed.end();
    // A claimed box shows its mark in place of the button; an unclaimed one shows the button,
    // which takes clicks once the total purchases reach the box's Count.
    widget(area + "lingqu")->setVisible(done);
    widget(area + "reset")->setVisible(!done);
    const int needed = rt::toInt(XMLHelper::getData(kBonus, std::to_string(box))["Count"]);
    enable(widget<Button>(area + "reset"), role()->allZhenBao() >= needed);
  }
}

void TreasureActivityWin::showModel() {
  setVisible(true);
  if (!dic) return;
  for (int box = 1; box <= kBoxes; ++box) {
    const auto slot = widget<Graph>("under.underkuang." + std::to_string(box - 1) + ".kuangBlank");
    const auto [item, count] = boxReward(box);
    AddGoodsIconHelper::getInstance()->addGoodsIcon(slot, rt::Value(GoodsVO::idTransformationGoods(item)),
                                                    {this, &TreasureActivityWin::onRewardIcon}, true);
    // The label stays in its slot under this name, so later openings write into the same one;
    // onRewardIcon finds it by that name too.
    auto label = slot->getChildByName("zhenbaotxt").as<TextField>();
    if (!label) {
      label = rt::make<TextField>();
      label->setName("zhenbaotxt");
      label->setMouseEnabled(false);
      label->setSelectable(false);
      DisplayHelper::setTxtStyle(label);
    }
    const std::string text = std::to_string(count);
    label->setText(text);
    if (isFullHdScreen()) {
      // The large screen's reward icons are twice their size, and its count letters more than that: the count keeps
      // the icon's lower right corner, inside the icon, as it does on the small screen.
      constexpr double kIconSide = 100, kMargin = 4;
      // A text 40 wide starts at 100 - 40 - 4 = 56, so it ends 4 inside the icon's right edge.
      label->setPosition({kIconSide - label->textWidth() - kMargin, kIconSide - label->textHeight() - kMargin});
    } else {
      // Longer counts start further left: "20" at 35, "120" at 28.
      label->setPosition({text.size() > 2 ? 28.0 : 35.0, 35});
    }
    // Added after the icon, so the count lies above whatever is in the slot by now.
    slot->addChild(label);
  }
}

void TreasureActivityWin::onRewardIcon(const rt::Ref<PreloadVO>& record) {
  // The picture arrives after the count was written, and would cover it.
  if (const auto label = record->g ? record->g->getChildByName("zhenbaotxt") : nullptr) record->g->addChild(label);
}

void TreasureActivityWin::closeModel() {
  setVisible(false);
  AddGoodsIconHelper::getInstance()->disposeGoodsData();
}

// Replies can arrive before the layout, when there is nothing to draw on; init then draws from the
// role's current data.
void TreasureActivityWin::upFromServer() {
  if (!dic) return;
  setBoxes();
  setCounters();
}

void TreasureActivityWin::buy() {
  const int cost = costOfNext();
  // Too little gold ends here with a notice and no question. Nothing is sent from this method; the
  // request waits for the answer to the box.
  if (role()->gold() < cost) return void(DisplayHelper::showInfoTxt("您的货币不足！"));
  AlertBoxVO question("海贼珍宝购买", "将消耗<font color='#FFF799'>金币：" + std::to_string(cost) + "</font>",
                      {this, &TreasureActivityWin::onBuyAnswer});
  question.uniqueflag = "cancelAutoTA";
  AlertBox::show(question);
}

void TreasureActivityWin::onBuyAnswer(int answer, const rt::Value&) {
  // Any answer but OK drops the purchase.
  if (answer == AlertBoxVO::kOk && send_) send_(Msg10360::kId, 1);
}

// A shown window takes its place in the layout manager and a hidden one gives it up. Before the
// layout is in, only the visibility and the fade change.
void TreasureActivityWin::setVisible(bool visible) {
  BaseWin::setVisible(visible);
  if (visible) fadeIn();
  if (!dic) return;
  if (visible) {
    UILayoutManager::getInstance()->addItem(this, UILayoutKey::ZHENBAO_KEY, centring_);
  } else {
    UILayoutManager::getInstance()->removeItem(UILayoutKey::ZHENBAO_KEY);
  }
}

void TreasureActivityWin::dispose() {
  // Ends the observing begun in askTimes, so a late reply does not reach a disposed window.
  rt::facade().unobserve(announcementOf<Times>(), {this, &TreasureActivityWin::onTimes});
  // The countdown writes into one of the window's texts, so it is stopped before the base disposes
  // of the window.
  if (countDown_) countDown_->clearAll();
  countDown_ = nullptr;
  BaseWin::dispose();
}

}  // namespace kesra::treasureactivity
