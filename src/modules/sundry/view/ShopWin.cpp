/*
 * Lists the offers of the chosen shop tab and hands a clicked offer to the purchase dialog. An
 * opening collects the distinct activities of the sheet and asks about them one after another
 * through askNext and onActivity, with next_ as the position in asked_; the lowest tab found
 * running is shown at the end. Tabs 1, 3 to 6 and 8 are also judged by the times on the character
 * record. showTab relies on tabOffers, which both yields the rows and switches tabs, and the list
 * then has its cells filled by fillCell.
 */
#include "modules/sundry/view/ShopWin.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/ServerClock.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/VipSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/newmainmenu/model/ActivityTimeQuery.h"
#include "modules/sundry/view/PurchaseDialog.h"
#include "res/preload/PreloadVO.h"
#include "runtime/core/Timer.h"
#include "runtime/display/InputEvents.h"
#include "runtime/text/Markup.h"
#include "ui/icon/AddGoodsIconHelper.h"
#include "ui/list/ListPanel.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/win/WinInstance.h"

namespace kesra::sundry {
namespace {

// The activities that fill the timed tabs.
constexpr int kFirstTabActivity = 231, kFirstTabFallback = 133;
constexpr int kMiddleTabsActivity = 232, kMiddleTabsFallback = 217;
constexpr int kLastTabActivity = 202, kLastTabFallback = 203;
constexpr int kFirstMiddleTab = 3, kLastMiddleTab = 6;
/// The discount that the list shows is that of this VIP level.
constexpr int kShownVipLevel = 12;
// The pause lets onActivity return before askNext replaces query_, the object whose answer is
// being handled.
constexpr auto kNextQuestion = std::chrono::milliseconds(10);
/// The sell price that the tip window leaves out; 0 would show the goods as not for sale.
constexpr double kShopTipWithoutSellPrice = -999;

/// On the character record's copy of the times: the start counts, the end does not.
bool runsByRecord(int activity) {
  // One reading of the clock serves both comparisons; with a start of 1000 and an end of 2000,
  // 1999 still runs and 2000 does not.
  const double now = serverNow();
  return role()->activityStartTime(activity) <= now && now < role()->activityEndTime(activity);
}

std::vector<rt::Ref<CycleShopVO>> rowsOf(const XMLHelper::Rows& rows) {
  std::vector<rt::Ref<CycleShopVO>> offers;
  for (const rt::Value& row : rows) offers.push_back(CycleShopVO::readData(row));
  return offers;
}

// Columns and values pair up by position, so both lists need the same length and order.
XMLHelper::Rows shopRows(std::vector<std::string_view> columns, std::vector<rt::Value> values) {
  return XMLHelper::getDataByExactKey(CycleShopVO::kSheet, columns, values);
}

rt::Ref<rt::Node> inCell(const rt::Ref<ListPanelItem>& cell, std::string_view group, std::string_view name) {
  const auto parent = cell->part<rt::Container>(group);
  const auto found = parent->getChildByName(name);
  if (!found) throw rt::Error("the shop's cell has no " + std::string(name));
  return found;
}

}  // namespace

void ShopWin::initSkin() {
  const auto layout = skin();
  layout->setMode(true);
  const auto engine = FZObj::getInstance();
  layout->setWinPos(
      {(engine->stageWidth - layout->contentWidth()) / 2, (engine->stageHeight - layout->contentHeight()) / 2});

  const auto cells = layout->widgets("shop.box.Sells");
  // The list takes the place of its cells: their parent is read first and then receives the list.
  const auto home = cells.at(0)->parent();
  list_ = ListPanel::bind(cells, {.onItemInitCall = {this, &ShopWin::fillCell}, .type = ListPanel::kHorizontal});
  home->addChild(list_);
  if (isTouchBuild()) layout->widget("shop.pageBox")->setVisible(false);
  layout->widget("shop.pageBox.hpagebg")->setVisible(false);
  const auto page = layout->widget<TextField>("shop.pageBox.textPage");
  page->setText("...");
  page->setVisible(false);
  page->setMouseEnabled(false);

  layout->widget("shop.close")->on(rt::Click, {this, [this] { closeWin(); }});
  layout->widget("shop.pageBox.leftarrow")->on(rt::Click, {this, [this] { list_->nextPage(); }});
  layout->widget("shop.pageBox.rightarrow")->on(rt::Click, {this, [this] { list_->upPage(); }});
  tabs_ = layout->widgets<ToggleButton>("shop.box.labelTeam.teamLabel");
  for (const auto& tab : tabs_) tab->on(rt::Click, {this, &ShopWin::onTabClick});
}

void ShopWin::onOpened() {
  setTab(kTabs, false);
  asked_.clear();
  for (const auto& offer : rowsOf(XMLHelper::getRows(CycleShopVO::kSheet))) {
    if (offer->Shop_Type != 1) continue;
    // asked_ holds an activity once, with the tab of its first row, so ten offers under one
    // activity cost one question.
    if (std::ranges::find(asked_, offer->Activty_ID, &std::pair<int, int>::first) != asked_.end()) continue;
    asked_.emplace_back(offer->Activty_ID, offer->Shop_ID);
  }
  next_ = 0;
  // Cleared first: with nothing to ask, the end of the questions must not show the tab of an earlier opening.
  defaultTab_ = 0;
  askNext();
  setTimedTabs();
}

void ShopWin::askNext() {
  // Past the last question the query is let go and the tab picked from the answers is shown; a
  // defaultTab_ of 0 means that none was running.
  if (next_ >= asked_.size()) {
    query_ = nullptr;
    if (defaultTab_ > 0) showTab(defaultTab_);
    return;
  }
  // One question at a time: the answer names its activity, and only that answer is taken.
  query_ = rt::make<newmainmenu::ActivityTimeQuery>(asked_[next_].first,
                                                    newmainmenu::ActivityTimeQuery::Answer{this, &ShopWin::onActivity});
  query_->ask();
}

void ShopWin::onActivity(bool running) {
  const auto [activity, tab] = asked_.at(next_);
  // The answer applies to every tab that has a row of this activity, not just to the one noted in
  // asked_.
  for (const auto& offer : rowsOf(shopRows({"Activty_ID"}, {activity}))) setTab(offer->Shop_ID, running);
  if (tabs_.size() >= kTabs) tabs_[kTabs - 1]->setMouseEnabled(true);
  // Keeps the lowest running tab, with 0 for none so far: running answers for tabs 5, 2 and 3
  // leave 5, then 2, then 2.
  if ((defaultTab_ == 0 || tab < defaultTab_) && running) defaultTab_ = tab;
  ++next_;
  rt::after(kNextQuestion, {this, &ShopWin::askNext});
}

// Tabs count from 1 while tabs_ counts from 0; a number outside the layout's tabs is ignored.
void ShopWin::setTab(int tab, bool enabled) {
  if (tab < 1 || tab > std::ssize(tabs_)) return;
  const auto& button = tabs_[static_cast<std::size_t>(tab - 1)];
  button->setDisabled(!enabled);
  button->setMouseEnabled(enabled);
  button->setMouseChildren(false);
}

void ShopWin::setTimedTabs() {
  const bool middle = runsByRecord(kMiddleTabsActivity) || runsByRecord(kMiddleTabsFallback);
  for (int tab = kFirstMiddleTab; tab <= kLastMiddleTab; ++tab) setTab(tab, middle);
}

void ShopWin::onTabClick(rt::Event& event) {
  const auto clicked = event.currentTarget().as<ToggleButton>();
  const auto found = std::ranges::find(tabs_, clicked);
  if (found == tabs_.end() || clicked->disabled()) return;
  showTab(static_cast<int>(found - tabs_.begin()) + 1);
}

void ShopWin::showTab(int tab) {
  // Tested before the reset below, which disables the last tab for a moment: a click on tab 8 gets
  // past here, and tabOffers enables the tab again if activity 202 or 203 runs.
  if (tab < 1 || tab > std::ssize(tabs_) || tabs_[static_cast<std::size_t>(tab - 1)]->disabled()) return;
  setTab(kTabs, false);
  setTimedTabs();
  const Offers offers = tabOffers(tab);
  // Enabling a tab resets its look, so the selection comes last.
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    if (tabs_[i]->disabled()) continue;
    static_cast<int>(i) + 1 == tab ? tabs_[i]->select() : tabs_[i]->unselect();
  }
  list_->setData(offers);
  list_->topPage();
}

ShopWin::Offers ShopWin::tabOffers(int tab) {
  Offers offers = rowsOf(shopRows({"Shop_ID"}, {tab}));
  // Offers go by Hot_Tags ascending, then by Item_ID. A timed list replaces this one further down
  // and is not sorted.
  std::ranges::stable_sort(offers, [](const auto& a, const auto& b) {
    return a->Hot_Tags != b->Hot_Tags ? a->Hot_Tags < b->Hot_Tags : a->Item_ID < b->Item_ID;
  });
  const auto timed = [&](int wanted, int fallback, int first, int last, bool forThisTab) {
    // The wanted activity wins over the fallback: for tab 8 with 202 over and 203 running, the
    // rows are those of activity 203 and tab 8. With neither running the tabs are disabled and the
    // list is empty.
    const int running = runsByRecord(wanted) ? wanted : runsByRecord(fallback) ? fallback : 0;
    for (int t = first; t <= last; ++t) setTab(t, running != 0);
    if (!forThisTab) return;
    offers = running != 0 ? rowsOf(shopRows({"Activty_ID", "Shop_ID"}, {running, tab})) : Offers{};
  };
  // The last tab's state is refreshed whichever tab is shown, but its rows replace the list only
  // when it is the one asked for.
  timed(kLastTabActivity, kLastTabFallback, kTabs, kTabs, tab == kTabs);
  if (tab == 1) timed(kFirstTabActivity, kFirstTabFallback, 1, 1, true);
  if (tab >= kFirstMiddleTab && tab <= kLastMiddleTab) {
    timed(kMiddleTabsActivity, kMiddleTabsFallback, kFirstMiddleTab, kLastMiddleTab, true);
  }
  return offers;
}

void ShopWin::fillCell(const rt::Ref<ListPanelItem>& cell) {
  const auto offer = cell->getData().as<CycleShopVO>();
  if (!offer) return;
  cell->part("remai")->setVisible(offer->Hot_Tags == 1);
  cell->part("xinpin")->setVisible(false);
  const auto goods = GoodsVO::idTransformationGoods(offer->Item_ID);
  const auto name = inCell(cell, "wenben", "itemname").cast<TextField>();
  name->setHtmlText(goods ? rt::inColor(XMLHelper::getColorByQuality(goods->quality), rt::escapeMarkup(goods->name))
                          : "");
  // An OcPrice of 0 or less falls back to Price, so the first text still has a figure.
  const double first = offer->OcPrice > 0 ? offer->OcPrice : offer->Price;
  inCell(cell, "wenben", "price1").cast<TextField>()->setText(ShopMoney::costText(first, 1, 1, offer->Money_Type));
  const auto vip = XMLHelper::findRow<VipConfigVO>(kShownVipLevel);
  // CycleShop_Rebate counts in hundred-thousandths: 80000 gives a factor of 0.8. Without a VIP
  // row, or with IsRebate other than 1, the factor stays 1.
  const double factor = offer->IsRebate == 1 && vip ? vip->CycleShop_Rebate / 100000.0 : 1;
  inCell(cell, "wenben", "price2")
      .cast<TextField>()
      ->setText(ShopMoney::costText(offer->Price, factor, 1, offer->Money_Type));

  const auto buy = cell->part("enter");
  // A cell can be filled again with another offer, so the earlier listener goes first and one
  // click opens the dialog once.
  buy->off(rt::Click, {this, &ShopWin::onBuy});
  buy->on(rt::Click, {this, &ShopWin::onBuy});
  const auto slot = cell->part<Graph>("iconItem");
  // Cleared before the test for goods, so an offer whose goods are not found does not keep the
  // former icon.
  DisplayHelper::clearGraph(slot);
  if (!goods) return;
  goods->sell = kShopTipWithoutSellPrice;
  AddGoodsIconHelper::getInstance()->addGoodsIcon(slot, goods, {this, &ShopWin::centreIcon}, true, false);
}

// The slot may have left its cell by the time the icon arrives, hence the null tests. A frame at x
// 10 that is 60 wide puts an icon 48 wide at x 16.
void ShopWin::centreIcon(const rt::Ref<PreloadVO>& loaded) {
  const auto slot = loaded->g;
  const auto cell = slot ? slot->parent() : nullptr;
  const auto frame = cell ? cell->getChildByName("itembg3") : nullptr;
  if (!frame) return;
  slot->setPosition(frame->x() + (frame->width() - slot->width()) / 2,
                    frame->y() + (frame->height() - slot->height()) / 2);
}

void ShopWin::onBuy(rt::Event& event) {
  const auto button = event.currentTarget().as<rt::Node>();
  // The event gives just the button, so the offer comes from the list cell whose display contains
  // it.
  for (const auto& cell : list_->getAllItem()) {
    if (cell->ui() && cell->ui<rt::Container>()->contains(button)) {
      PurchaseDialog::shared()->open(this, cell->getData().cast<CycleShopVO>());
      return;
    }
  }
}

}  // namespace kesra::sundry
