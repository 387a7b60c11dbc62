/*
 * Runs a window with two tabs: a lottery paid with credit, and a shop that takes the same credit.
 * selectTab shows a tab, builds its lists on the first visit and asks for the number of draws
 * made. In the lottery the player trades blessing for a better special chance with onRaise and
 * onLower, onDraw sends the result, and onDrawn stores the new balances and sets the chance back.
 * In the shop, purchases go through a shared dialog that reports the credit left. The chance and
 * blessing on show are local copies until a draw is sent.
 */
#include "modules/sundry/view/IntegralWin.h"

#include <algorithm>
#include <cmath>

#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "mdata/Core.h"
#include "modules/sundry/model/ActivityQuestions.h"
#include "modules/sundry/model/SundryMessages.h"
#include "modules/sundry/view/PurchaseDialog.h"
#include "modules/sundry/view/SundryWidgets.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "runtime/text/Markup.h"
#include "ui/icon/AddGoodsIconHelper.h"
#include "ui/list/ListPanel.h"
#include "ui/tips/TipsHelper.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/win/WinInstance.h"

namespace kesra::sundry {
namespace {

constexpr char kShopConfig[] = "ItemSystem_CreditShopConfig";
constexpr char kCostConfig[] = "ItemSystem_CreditConfig";
constexpr char kRateConfig[] = "ItemSystem_SpecialRate_Config";
constexpr char kBoxData[] = "ItemSystem_BoxData";
// Chances are held in thousandths of a percent, so one step is 1 %.
constexpr int kRateStep = 1000;
/// At a chance of exactly 20 % the draw always sends this value.
constexpr int kTopChance = 20000, kTopChanceValue = 5000;
constexpr int kGoodsPerPage = 9;
constexpr int kItemReward = 8;
constexpr int kCurrencyRewards[] = {5, 17, 20};

rt::Value rateRow(int rate) { return XMLHelper::findDataByKey(kRateConfig, {"SpecialCost"}, {rate}); }

// Takes markup, so plain text from the tables has to be escaped by the caller.
void setText(const rt::Ref<rt::Node>& parent, std::string_view name, const std::string& markup) {
  partOf(parent, name).cast<TextField>()->setHtmlText(markup);
}

}  // namespace

void IntegralWin::initSkin() {
  const auto layout = skin();
  layout->setMode(true);
  const auto engine = FZObj::getInstance();
  layout->setWinPos(
      {(engine->stageWidth - layout->contentWidth()) / 2, (engine->stageHeight - layout->contentHeight()) / 2});
  jifenDex = rt::toInt(role()->integralNum());
  // zhufuDex is what remains after the raises made so far, while bubianzhufuDex keeps the full
  // balance to count from and return to.
  bubianzhufuDex = zhufuDex = role()->blessingNum();

  tabs_ = layout->widgets<ToggleButton>("labelTeam.teamLabel");
  for (const auto& tab : tabs_) tab->on(rt::Click, {this, &IntegralWin::onTabClick});
  layout->widget("close")->on(rt::Click, {this, [this] { closeWin(); }});
  draw_ = layout->widget<Button>("ShopChoujiang.Top.choujiang");
  draw_->on(rt::Click, {this, &IntegralWin::onDraw});
  layout->widget("ShopChoujiang.Top.Teshu.jia")->on(rt::Click, {this, &IntegralWin::onRaise});
  layout->widget("ShopChoujiang.Top.Teshu.jian")->on(rt::Click, {this, &IntegralWin::onLower});

  const rt::Value config = XMLHelper::getData(kShopConfig, 1);
  // teshupanduan stays as the lowest chance while teshuDex moves between it and ShagnxianDex.
  teshuDex = teshupanduan = rt::toInt(config["FalseSpecial_RateBase"]);
  ShagnxianDex = rt::toInt(config["SpecialLottery_Top"]);
  allNum = rt::toInt(config["Lottery_Top"]);
  teshuID = rt::toInt(config["Special__BoxID"]);
  putongID = rt::toInt(config["Common_BoxID"]);
  // The shop's list does not exist yet, so this fills the lottery texts and leaves the shop's
  // credit text alone.
  refreshTexts();

  const auto blessing = layout->widget<TextField>("ShopChoujiang.Top.ZhuFu.rate")->parent();
  TipsHelper::addTips(blessing);
  TipsHelper::setTips(blessing, {"每次抽奖都会获得一定祝福值，祝福值可以提高特殊物品获奖几率"});
  const auto special = layout->widget<TextField>("ShopChoujiang.Top.Teshu.rate")->parent();
  TipsHelper::addTips(special);
  TipsHelper::setTips(special, {"使用祝福值可以提高几率"});

  // selectTab and onOpened put their questions through this object, and the answers arrive in
  // onActivity.
  questions_ = rt::make<ActivityQuestions>(ActivityQuestions::Answer{this, &IntegralWin::onActivity});
  Core::msg().addListener(M20289::kId, {this, &IntegralWin::onCounter});
  role()->integralNum.bind({this, [this](double, double) { onCreditChanged(); }});
}

void IntegralWin::onOpened() {
  selectTab(kLotteryTab);
  if (tabs_.size() >= 2) {
    // The shop tab starts closed on each opening and waits for the answer to the question below;
    // onActivity opens it if the activity runs.
    tabs_[1]->setDisabled(true);
    TipsHelper::addTips(tabs_[1]);
    TipsHelper::setTips(tabs_[1], {"活动尚未开启"});
  }
  questions_->ask(kShopActivity);
}

void IntegralWin::onTabClick(rt::Event& event) {
  const auto clicked = event.currentTarget().as<ToggleButton>();
  const auto found = std::ranges::find(tabs_, clicked);
  if (found == tabs_.end() || clicked->disabled()) return;
  // The button has already ticked itself; the tab that shows takes no click.
  const int tab = static_cast<int>(found - tabs_.begin()) + 1;
  if (tab == tab_) return void(clicked->select());
  selectTab(tab);
}

void IntegralWin::selectTab(int tab) {
  tab_ = tab;
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    const bool chosen = static_cast<int>(i) + 1 == tab;
    chosen ? tabs_[i]->select() : tabs_[i]->unselect();
  }
  // Asks about each activity in the range; onActivity keeps the id of one that runs in sidId,
  // which picks the special offers.
  for (int offer = kFirstOffer; offer <= kLastOffer; ++offer) questions_->ask(offer);
  const auto layout = skin();
  layout->widget("ShopChoujiang")->setVisible(tab == kLotteryTab);
  layout->widget("ShopJifen")->setVisible(tab == kShopTab);
  if (tab == kLotteryTab) {
    buildPools();
  } else {
    fillShop();
  }
  askDraws();
}

void IntegralWin::onActivity(int activityID, bool running) {
  if (activityID == kShopActivity && tabs_.size() >= 2) {
    tabs_[1]->setDisabled(!running);
    TipsHelper::setTips(tabs_[1], running ? std::vector<std::string>{} : std::vector<std::string>{"活动尚未开启"});
    return;
  }
  // An activity that is not running leaves sidId as it is; if several run, the last answer counts.
  if (activityID >= kFirstOffer && activityID <= kLastOffer && running) sidId = activityID;
}

// ---- The lottery

void IntegralWin::buildPools() {
  // The pools are built once. Going on at a later visit would bind the lists and the arrow
  // handlers a second time.
  if (specialPool_) return;
  const auto layout = skin();
  const auto pool = [&](std::string_view cells, int box, std::string_view pageBox) {
    const auto placeholders = layout->widgets(cells);
    const auto home = placeholders.at(0)->parent();
    const auto list = ListPanel::bind(
        placeholders, {.onItemInitCall = {this, &IntegralWin::fillPoolCell}, .type = ListPanel::kHorizontal});
    home->addChild(list);
    XMLHelper::Rows rows = XMLHelper::getDataByExactKey(kBoxData, {"Box_ID"}, {box});
    XMLHelper::sortRows(rows, "id");
    list->setData(rt::Value(rt::ValueList(rows.begin(), rows.end())));
    const std::string arrows = "ShopChoujiang.Keng." + std::string(pageBox);
    // upPage is the step forward, as in the shop, where it goes with a rising page number, so the
    // left arrow calls nextPage.
    layout->widget(arrows + ".leftpage")->on(rt::Click, {list, [list] { list->nextPage(); }});
    layout->widget(arrows + ".rightpage")->on(rt::Click, {list, [list] { list->upPage(); }});
    return list;
  };
  specialPool_ = pool("ShopChoujiang.Keng.Teshu", teshuID, "pageBox_rec_0");
  commonPool_ = pool("ShopChoujiang.Keng.Putong", putongID, "pageBox_rec_1");
}

void IntegralWin::fillPoolCell(const rt::Ref<ListPanelItem>& cell) {
  std::vector<std::string> fields;
  for (const std::string& part : rt::text::split(rt::toText(cell->getData()["Bonus"]), ":")) {
    // Colons and commas are flattened into one list: "8:1201,0,3" becomes 8, 1201, 0, 3, with the
    // goods id at 1 and the count at 3. A currency such as "5:200" has its count at 1.
    for (std::string& field : rt::text::split(part, ",")) fields.push_back(std::move(field));
  }
  // A field that is not there reads as 0, so short strings need no check of their own.
  const auto field = [&fields](std::size_t i) { return i < fields.size() ? rt::toInt(fields[i]) : 0; };
  const int kind = field(0);
  rt::Ref<GoodDataVO> goods;
  int count = 0;
  if (kind == kItemReward) {
    goods = GoodsVO::idTransformationGoods(field(1));
    count = field(3);
  } else if (std::ranges::count(kCurrencyRewards, kind) > 0) {
    goods = GoodsVO::idTransformationGoods(kind);
    count = field(1);
  } else {
    return;
  }
  showIcon(cell->part("itemblank"), goods);
  cell->part<TextField>("ItemName")->setHtmlText(colouredName(goods));
  cell->part<TextField>("ItemCount")->setText("x" + std::to_string(count));
}

void IntegralWin::refreshTexts() {
  const auto layout = skin();
  layout->widget<TextField>("ShopChoujiang.Top.JiFen.rate")->setText(std::to_string(jifenDex));
  // goods_ is set on the first visit to the shop; before that its credit text is left alone.
  if (goods_) layout->widget<TextField>("ShopJifen.right.jifen")->setText(std::to_string(jifenDex));
  layout->widget<TextField>("ShopChoujiang.Top.ZhuFu.rate")->setText(std::to_string(zhufuDex));
  // The two chances add up to 100: a teshuDex of 5000 shows 5% and 95%.
  layout->widget<TextField>("ShopChoujiang.Top.Teshu.rate")->setText(rt::toText(teshuDex / 1000.0) + "%");
  layout->widget<TextField>("ShopChoujiang.Top.PuTong.rate")->setText(rt::toText(100 - teshuDex / 1000.0) + "%");
}

void IntegralWin::refreshCounts() {
  const auto layout = skin();
  const auto cost = layout->widget<TextField>("ShopChoujiang.Txt.XhJifenTxt");
  // The cost row is that of the next draw, so after 3 draws row 4 is read. If there is no such
  // row, the cost shown before stays.
  const rt::Value row = XMLHelper::findData(kCostConfig, oldNUm + 1);
  if (!row.isNone()) cost->setText(rt::toText(row["Lottery_Cost"]));
  layout->widget<TextField>("ShopChoujiang.Txt.MFCiShuTxt")->setText(oldNUm == 0 ? "1" : "0");
  // The first draw is shown as the free one and taken off the paid ones. With a limit of 10, no
  // draws made gives 1 free and 9 paid, and 3 made gives 0 free and 7 paid.
  int paid = oldNUm == 0 ? allNum - 1 : allNum - oldNUm;
  // A count at or past the limit shows 0, not a negative number.
  if (allNum - oldNUm <= 0) paid = 0;
  layout->widget<TextField>("ShopChoujiang.Txt.FFCiShuTxt")->setText(std::to_string(paid));
  // The cost is read back from the text field, so the check uses the figure the player sees.
  enable(draw_, paid > 0 && jifenDex >= rt::toNumber(cost->text()));
}

void IntegralWin::askDraws() {
  // Marks the next matching counter message as an answer to this window; onCounter clears the
  // mark.
  countAsked_ = true;
  Core::msg().send(M10289::create(role()->generalID(), M10289::kCreditDraws));
}

void IntegralWin::onCounter(const rt::Ref<MessageVO>& received) {
  const M20289 reply = M20289::readData(wire::body(received));
  // The same message counts other things for other windows, and the server also sends it unasked.
  if (reply.type != M10289::kCreditDraws || !std::exchange(countAsked_, false) || !skin()->dic) return;
  // Stored before refreshCounts, which derives the cost row, the free and paid draws and the
  // button from it.
  oldNUm = reply.DexNum;
  refreshCounts();
  refreshTexts();
}

// The table holds the total blessing for a chance, not the price of one step; a step costs the
// difference between two rows.
int IntegralWin::wishRate(int rate) const { return rt::toInt(rateRow(rate)["Add_WishRate"]); }

void IntegralWin::onRaise() {
  if (teshuDex >= ShagnxianDex) {
    DisplayHelper::showInfoTxt("几率已经到达最高，不可以继续增加");
    return;
  }
  const int next = wishRate(teshuDex + kRateStep), now = wishRate(teshuDex);
  // Compares the remainder with the cost of this one step, since the earlier steps have already
  // been taken off.
  if (zhufuDex < next - now) {
    DisplayHelper::showInfoTxt("您的祝福值不足");
    return;
  }
  teshuDex += kRateStep;
  // Takes the whole total from the full balance: with a balance of 100 and totals of 10 and 30,
  // moving from the first chance to the second leaves 70.
  zhufuDex = bubianzhufuDex - next;
  refreshTexts();
}

void IntegralWin::onLower() {
  if (teshuDex <= 0 || teshuDex <= teshupanduan) {
    DisplayHelper::showInfoTxt("几率已经到达最低，不可以继续减少");
    return;
  }
  const int before = wishRate(teshuDex - kRateStep), now = wishRate(teshuDex);
  teshuDex -= kRateStep;
  zhufuDex += now - before;
  // At the lowest chance nothing is spent, so its own total is returned as well. With a balance of
  // 100 and totals of 10 and 30, the step back turns 70 into 90, and the 10 added here restores
  // 100.
  if (teshuDex == teshupanduan) zhufuDex += before;
  refreshTexts();
}

int IntegralWin::drawValue() const {
  // The top chance has a fixed value; the others take theirs from the rate table.
  if (teshuDex == kTopChance) return kTopChanceValue;
  return rt::toInt(rateRow(teshuDex)["Add_SpecialCost"]);
}

void IntegralWin::onDraw() {
  // Off until the answer, so that one click sends one draw.
  enable(draw_, false);
  Core::msg().sendAndListener(M10350::create(role()->generalID(), drawValue()), M20350::kId,
                              {this, &IntegralWin::onDrawn});
}

void IntegralWin::onDrawn(const rt::Ref<MessageVO>& received) {
  M20350 reply = M20350::readData(wire::body(received));
  enable(draw_, true);
  if (reply.result == 0) {
    role()->integralNum = reply.nowJifenFU;
    jifenDex = rt::toInt(reply.nowJifenFU);
    // The server's figure becomes the new full balance, which the reset below copies into zhufuDex
    // again.
    bubianzhufuDex = zhufuDex = reply.nowZhuFU;
    role()->blessingNum = reply.nowZhuFU;
    BonusResult::showBonusRtips(reply.goodList, true, true);
  } else if (const std::string text = resultText(M20350::msg, reply.result); !text.empty()) {
    DisplayHelper::showInfoTxt(text);
  }
  // Runs after a refusal as well: the chance falls back to its lowest, and the blessing set aside
  // for it returns to the display.
  teshuDex = teshupanduan;
  zhufuDex = bubianzhufuDex;
  refreshTexts();
  // The button was switched on above without a check; the counter's answer leads to refreshCounts,
  // which judges it by draws and credit.
  askDraws();
}

void IntegralWin::onCreditChanged() {
  jifenDex = rt::toInt(role()->integralNum());
  zhufuDex = role()->blessingNum();
  // The copies are brought up to date even without a layout; the texts and the button are left
  // alone then.
  if (!skin()->dic) return;
  refreshTexts();
  refreshCounts();
}

// ---- The points shop

void IntegralWin::fillShop() {
  const auto layout = skin();
  // The list, the page buttons and the offer boxes are set up on the first visit; the data below
  // is read again on each one.
  if (!goods_) {
    const auto placeholders = layout->widgets("ShopJifen.Left.liebiaokuang");
    const auto home = placeholders.at(0)->parent();
    goods_ = ListPanel::bind(placeholders,
                             {.onItemInitCall = {this, &IntegralWin::fillGoodsCell}, .type = ListPanel::kHorizontal});
    home->addChild(goods_);
    layout->widget("ShopJifen.Left.pageBox.nextPage")->on(rt::Click, {this, [this] {
                                                                        // The number shown is kept here, apart from the
                                                                        // list, so each button moves both. It stops at the
                                                                        // last page.
                                                                        page_ = std::min(page_ + 1, pages_);
                                                                        goods_->upPage();
                                                                        showPage();
                                                                      }});
    layout->widget("ShopJifen.Left.pageBox.backPage")->on(rt::Click, {this, [this] {
                                                                        // The lower bound is page 1, or 0 when the shop is
                                                                        // empty, so an empty shop keeps showing 0/0.
                                                                        page_ =
                                                                            std::max(page_ - 1, std::min(1, pages_));
                                                                        goods_->nextPage();
                                                                        showPage();
                                                                      }});
    for (const auto& box : layout->widgets<rt::Container>("ShopJifen.right.tejiakuang")) {
      offerBoxes_.push_back(box);
      partOf(box, "enter")->on(rt::Click, {this, &IntegralWin::onOfferBuy});
    }
    // Runs parallel to offerBoxes_: entry i is the goods id that box i sells.
    offerGoods_.assign(offerBoxes_.size(), 0);
  }
  XMLHelper::Rows rows = XMLHelper::getDataByExactKey(CycleShopVO::kSheet, {"Activty_ID"}, {kShopActivity});
  XMLHelper::sortRows(rows, "Goods_ID");
  std::vector<rt::Ref<CycleShopVO>> offers;
  for (const rt::Value& row : rows) offers.push_back(CycleShopVO::readData(row));
  goods_->setData(offers);
  const XMLHelper::Rows special = XMLHelper::getDataByExactKey(CycleShopVO::kSheet, {"Activty_ID"}, {sidId});
  // Stops at the shorter of the two, so spare boxes and spare rows are both left out.
  for (std::size_t i = 0; i < offerBoxes_.size() && i < special.size(); ++i) {
    const auto offer = CycleShopVO::readData(special[i]);
    offerGoods_[i] = offer->Goods_ID;
    fillOfferBox(offerBoxes_[i], offer);
  }
  // Rounds up: 18 goods give 2 pages, 19 give 3 and none gives 0.
  pages_ = (static_cast<int>(offers.size()) + kGoodsPerPage - 1) / kGoodsPerPage;
  page_ = pages_ > 0 ? 1 : 0;
  showPage();
  refreshTexts();
}

void IntegralWin::showPage() {
  skin()
      ->widget<TextField>("ShopJifen.Left.pageBox.spotpage")
      ->setText(std::to_string(page_) + "/" + std::to_string(pages_));
}

void IntegralWin::fillGoodsCell(const rt::Ref<ListPanelItem>& cell) {
  const auto offer = cell->getData().as<CycleShopVO>();
  if (!offer) return;
  const auto goods = GoodsVO::idTransformationGoods(offer->Item_ID);
  showIcon(cell->part("itemblank"), goods);
  cell->part<TextField>("ItemName")->setHtmlText(colouredName(goods));
  cell->part<TextField>("ItemNamePrice1")->setText(rt::toText(offer->Price) + "积分");
  const auto buy = cell->part("enter");
  // A cell can be filled more than once, so the listener is taken off before it is put on and a
  // click opens the dialog once.
  buy->off(rt::Click, {this, &IntegralWin::onBuy});
  buy->on(rt::Click, {this, &IntegralWin::onBuy});
}

void IntegralWin::fillOfferBox(const rt::Ref<rt::Container>& box, const rt::Ref<CycleShopVO>& offer) {
  const auto goods = GoodsVO::idTransformationGoods(offer->Item_ID);
  showIcon(partOf(box, "itemblank"), goods);
  setText(box, "ItemName", colouredName(goods));
  setText(box, "ItemNamePrice1", rt::escapeMarkup(rt::toText(offer->OcPrice) + "积分"));
  setText(box, "ItemNamePrice2", rt::escapeMarkup(rt::toText(offer->Price) + "积分"));
}

void IntegralWin::onBuy(rt::Event& event) {
  const auto button = event.currentTarget().as<rt::Node>();
  for (const auto& cell : goods_->getAllItem()) {
    // Cells without a widget are passed over before contains is asked; the match is the cell that
    // holds the clicked button.
    if (!cell->ui() || !cell->ui<rt::Container>()->contains(button)) continue;
    PurchaseDialog::shared()->openCredit(this, cell->getData().cast<CycleShopVO>(), jifenDex, false,
                                         {this, &IntegralWin::onCreditLeft});
    return;
  }
}

void IntegralWin::onOfferBuy(rt::Event& event) {
  const auto button = event.currentTarget().as<rt::Node>();
  for (std::size_t i = 0; i < offerBoxes_.size(); ++i) {
    if (!offerBoxes_[i]->contains(button)) continue;
    // Looks the row up by activity and goods id together, using the id that fillShop noted for
    // this box.
    const rt::Value row =
        XMLHelper::findDataByKey(CycleShopVO::kSheet, {"Activty_ID", "Goods_ID"}, {sidId, offerGoods_[i]});
    PurchaseDialog::shared()->openCredit(this, CycleShopVO::readData(row), jifenDex, true,
                                         {this, &IntegralWin::onCreditLeft});
    return;
  }
}

void IntegralWin::onCreditLeft(double credit) {
  // The credit the dialog hands back replaces the local copy, which is also the amount passed to
  // the next purchase.
  jifenDex = rt::toInt(credit);
  refreshTexts();
}

}  // namespace kesra::sundry
