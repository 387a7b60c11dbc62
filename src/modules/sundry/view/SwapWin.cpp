/*
 * Runs the exchange window, where two costs per row, money or items, buy one reward. An opening
 * asks the server how often each row was used; the first reply also builds the list and tabs, and
 * show then picks the rows by tab and running activity. fillRow draws a row and ifcCount judges
 * whether it can be bought. A successful exchange updates the bag and balances and asks for the
 * uses again, this time with refreshOnly_ set so that only the counts are redrawn.
 */
#include "modules/sundry/view/SwapWin.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/model/ServerClock.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "mdata/Core.h"
#include "modules/sundry/model/SundryMessages.h"
#include "modules/sundry/view/SundryWidgets.h"
#include "res/preload/PreloadVO.h"
#include "runtime/core/Lookup.h"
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

constexpr char kExchanges[] = "ItemSystem_ExchangeTemp";
constexpr int kPlainActivity = 134, kFirstTimedActivity = 164, kSecondTimedActivity = 174;
constexpr int kTabs = 3, kTimedTab = 3;
/// The sell price that the tip window leaves out.
constexpr double kNoSellPrice = -999;
constexpr std::uint32_t kEnough = 0x33ff00, kShort = 0xff0000;

/// Start inclusive, end exclusive, on the character record's copy of the times.
bool isOpen(int activity) {
  const double now = serverNow();
  return role()->activityStartTime(activity) <= now && now < role()->activityEndTime(activity);
}

/// A currency by its money type, and the goods that stand for it.
struct Currency {
  int moneyType, goodsID;
  std::uint32_t colour;
  // Called at each use, so the balance is the current one and not that of the table's making.
  double (*owned)();
};
// Money type 6, for example, is drawn as goods 2 and paid from gold(). A cost whose type is not in
// this table is taken as an item.
constexpr Currency kCurrencies[] = {
    {1, 1, 0xff00cc, [] { return role()->silver(); }},
    {6, 2, 0xffff33, [] { return role()->gold(); }},
    {7, 5, 0xff00cc, [] { return role()->giftGold(); }},
};

const Currency* currencyOf(int moneyType) {
  const auto found = std::ranges::find(kCurrencies, moneyType, &Currency::moneyType);
  return found == std::end(kCurrencies) ? nullptr : found;
}

// Adds up the stacks of one item: stacks of 20 and 5 give 25.
int ownedItems(int itemID) {
  int count = 0;
  for (const auto& stack : GoodsVO::getInstance()->allgoodsArr) {
    if (stack->itemID == itemID) count += stack->maxNum;
  }
  return count;
}

}  // namespace

// Cuts off and does not round: 9999 stays as it is, 25000 becomes 2万 and 250000000 becomes 2亿.
std::string SwapWin::amountText(double value) {
  constexpr double kTenThousand = 10000, kHundredMillion = 100000000;
  if (value > kHundredMillion) return rt::toText(std::trunc(value / kHundredMillion)) + "亿";
  if (value >= kTenThousand) return rt::toText(std::trunc(value / kTenThousand)) + "万";
  return rt::toText(value);
}

void SwapWin::initSkin() {
  const auto layout = skin();
  layout->setMode(true);
  const auto engine = FZObj::getInstance();
  // The layout stands its first row at its root's origin, and its frame and the rest above it.
  const rt::Point corner = layout->widget("bg")->position();
  layout->setWinPos({(engine->stageWidth - layout->contentWidth()) / 2 - corner.x,
                     (engine->stageHeight - layout->contentHeight()) / 2 - corner.y});
}

void SwapWin::onOpened() {
  // Until the first count arrives a further opening asks nothing more.
  if (!usesArrived_ && waiting_) return;
  // Later openings ask again, and the reply goes back to the first tab unless refreshOnly_ is set.
  askUses();
}

void SwapWin::askUses() {
  waiting_ = true;
  Core::msg().sendAndListener(M10340::create(role()->generalID()), M20340::kId, {this, &SwapWin::onUses});
}

void SwapWin::onUses(const rt::Ref<MessageVO>& received) {
  const M20340 reply = M20340::readData(wire::body(received));
  waiting_ = false;
  // Emptied first, so a row that the reply leaves out counts as unused.
  uses_.clear();
  for (const auto& use : reply.listArr) uses_[use.id] = use.num;
  const auto layout = skin();
  // Built on the first reply only; a second pass would add the click listeners again.
  if (!list_) {
    layout->widget("close")->on(rt::Click, {this, [this] { closeWin(); }});
    layout->widget<TextField>("pageBox.textPage")->setText("");
    layout->widget("pageBox.hpagebg")->setVisible(false);
    const auto cells = layout->widgets("exchange");
    const auto home = cells.at(0)->parent();
    list_ = ListPanel::bind(cells, {.onItemInitCall = {this, &SwapWin::fillRow}, .type = ListPanel::kHorizontal});
    home->addChild(list_);
    layout->widget("pageBox.leftarrow")->on(rt::Click, {this, [this] { list_->nextPage(); }});
    layout->widget("pageBox.rightarrow")->on(rt::Click, {this, [this] { list_->upPage(); }});
    tabs_ = layout->widgets<ToggleButton>("labelTeam.teamLabel");
    for (const auto& tab : tabs_) tab->on(rt::Click, {this, &SwapWin::onTabClick});
  }
  // The first reply and those of later openings show tab 1. After an exchange just the visible
  // cells are recounted, which keeps the player's tab and page.
  if (!usesArrived_ || !refreshOnly_) {
    usesArrived_ = true;
    show(1);
    return;
  }
  refreshOnly_ = false;
  for (const auto& cell : list_->getAllItem()) {
    if (cell->ui()) ifcCount(cell);
  }
}

void SwapWin::onTabClick(rt::Event& event) {
  const auto clicked = event.currentTarget().as<ToggleButton>();
  const auto found = std::ranges::find(tabs_, clicked);
  if (found == tabs_.end()) return;
  if (clicked->disabled()) return;
  show(static_cast<int>(found - tabs_.begin()) + 1);
}

void SwapWin::show(int tab) {
  if (tabs_.size() < kTabs) return;
  const bool plain = isOpen(kPlainActivity);
  const bool first = isOpen(kFirstTimedActivity), second = isOpen(kSecondTimedActivity);
  // With the plain activity over, the first two tabs are disabled and any request, show(1)
  // included, lands on the timed tab.
  if (!plain) tab = kTimedTab;
  for (int i = 0; i < 2; ++i) {
    tabs_[static_cast<std::size_t>(i)]->setDisabled(!plain);
    tabs_[static_cast<std::size_t>(i)]->setMouseEnabled(plain);
  }
  tabs_[2]->setDisabled(!(first || second));
  tabs_[2]->setMouseEnabled(first || second);
  // Enabling resets a tab's look, so the selection comes last.
  for (int i = 0; i < kTabs; ++i) {
    const auto& button = tabs_[static_cast<std::size_t>(i)];
    i + 1 == tab ? button->select() : button->unselect();
  }
  XMLHelper::Rows rows;
  // Tabs 1 and 2 are themselves the Exchange_Type of their rows. The timed tab takes the rows of
  // activity 164 if it runs, else those of 174; with neither running the list is empty.
  if (tab != kTimedTab) {
    rows = XMLHelper::getDataByExactKey(kExchanges, {"Exchange_Type"}, {tab});
    XMLHelper::sortRows(rows, "Goods_ID");
  } else if (first || second) {
    rows = XMLHelper::getDataByExactKey(kExchanges, {"Activty_ID", "Exchange_Type"},
                                        {first ? kFirstTimedActivity : kSecondTimedActivity, kTimedTab});
  }
  list_->setData(rt::Value(rt::ValueList(rows.begin(), rows.end())));
  list_->topPage();
}

void SwapWin::fillRow(const rt::Ref<ListPanelItem>& cell) {
  const rt::Value& row = cell->getData();
  const auto button = cell->part<Button>("OkExchange");
  // The button stays off until ifcCount, at the end of the fill, has judged the costs and the
  // limit.
  enable(button, false);
  // Removed before it is added, as a cell can be filled again and one click must send one request.
  button->off(rt::Click, {this, &SwapWin::onExchange});
  button->on(rt::Click, {this, &SwapWin::onExchange});
  for (const int n : {1, 2}) {
    const auto box = cell->part(n == 1 ? "blue1" : "blue2");
    const int moneyType = rt::toInt(row[fmt::format("MoneyType{}", n)]);
    const Currency* currency = currencyOf(moneyType);
    // A currency is shown through the goods that stand for it, an item through its own id.
    const auto goods =
        GoodsVO::idTransformationGoods(currency ? currency->goodsID : rt::toInt(row[fmt::format("Use_Items{}", n)]));
    showIcon(partOf(box, n == 1 ? "iconItem1" : "iconItem3"), goods);
    partOf(box, n == 1 ? "itemname1" : "itemname2")
        .cast<TextField>()
        ->setHtmlText(currency ? colouredName(goods, currency->colour) : colouredName(goods));
  }
  const auto reward = GoodsVO::idTransformationGoods(rt::toInt(row["Exchange_ItemsID"]));
  if (reward) reward->sell = kNoSellPrice;
  // This name sits on the cell itself; the second cost has a widget of the same name inside its
  // box, reached through partOf.
  cell->part<TextField>("itemname2")->setHtmlText(colouredName(reward));
  showIcon(cell->part("iconItem2"), reward, {this, &SwapWin::centreReward});
  ifcCount(cell);
}

// Centres the reward's icon on its frame once it has arrived, or does nothing when the slot has
// left its cell by then.
void SwapWin::centreReward(const rt::Ref<PreloadVO>& loaded) {
  const auto slot = loaded->g;
  const auto cell = slot ? slot->parent() : nullptr;
  const auto frame = cell ? cell->getChildByName("kuang1") : nullptr;
  if (!frame) return;
  slot->setPosition(frame->x() + (frame->width() - slot->width()) / 2,
                    frame->y() + (frame->height() - slot->height()) / 2);
}

// Works on a cell that fillRow has drawn and changes just the counts, tips and button, so it can
// run again after an exchange without reloading icons.
void SwapWin::ifcCount(const rt::Ref<ListPanelItem>& cell) {
  const rt::Value& row = cell->getData();
  bool affordable = true;
  for (const int n : {1, 2}) {
    const auto box = cell->part(n == 1 ? "blue1" : "blue2");
    const Currency* currency = currencyOf(rt::toInt(row[fmt::format("MoneyType{}", n)]));
    const double need = rt::toInt(row[fmt::format("UseItems{}_Count", n)]);
    const double owned = currency ? currency->owned() : ownedItems(rt::toInt(row[fmt::format("Use_Items{}", n)]));
    // Money is shortened here and its tip gives the exact figures; the owned number of items is
    // written in full and the tip list stays empty.
    const std::string line = (currency ? amountText(owned) : rt::toText(owned)) + "/" + amountText(need);
    const auto graph = partOf(box, n == 1 ? "text1" : "text2");
    partOf(graph, n == 1 ? "textPage1" : "textPage2")
        .cast<TextField>()
        ->setHtmlText(rt::inColor(owned >= need ? kEnough : kShort, line));
    // The old tip goes first, since the same widget comes through here at each recount.
    TipsHelper::removeTips(graph);
    TipsHelper::addTips(graph);
    TipsHelper::setTips(
        graph,
        currency ? std::vector<std::string>{rt::escapeMarkup(fmt::format("{}/{}", rt::toText(owned), rt::toText(need)))}
                 : std::vector<std::string>{});
    // Both costs must be covered; one that falls short keeps the button off.
    affordable = affordable && owned >= need;
  }
  const int limit = rt::toInt(row["Exchang_Times"]);
  const int used = rt::valueOr(uses_, rt::toInt(row["id"]), 0);
  // A limit of -1 means no limit and 0 means not at all. With a limit of 3, two uses still allow
  // an exchange and three do not.
  const bool withinLimit = limit == -1 || (limit != 0 && used < limit);
  enable(cell->part<Button>("OkExchange"), affordable && withinLimit);
}

void SwapWin::onExchange(rt::Event& event) {
  const auto button = event.currentTarget().as<rt::Node>();
  for (const auto& cell : list_->getAllItem()) {
    if (!cell->ui() || cell->part("OkExchange") != button) continue;
    const rt::Value& row = cell->getData();
    // Read now and captured by value, because the cell may hold another row when the reply
    // arrives.
    const int reward = rt::toInt(row["Exchange_ItemsID"]);
    Core::msg().sendAndListener(
        M10341::create(role()->generalID(), rt::toInt(row["id"])), M20341::kId,
        {this, [this, reward](const rt::Ref<MessageVO>& reply) { onExchanged(reply, reward); }});
    return;
  }
}

void SwapWin::onExchanged(const rt::Ref<MessageVO>& received, int rewardItem) {
  const M20341 reply = M20341::readData(wire::body(received));
  // A refusal changes neither bag nor balances and asks for no new count; its text is shown if
  // there is one.
  if (reply.result != M20341::kSuccess) {
    if (const std::string text = resultText(M20341::msg, reply.result); !text.empty()) {
      DisplayHelper::showInfoTxt(text);
    }
    return;
  }
  for (const auto& stack : reply.list) {
    stack->maxNum <= 0 ? GoodsVO::getInstance()->removeGoods(stack->id, 0) : GoodsVO::getInstance()->addGoods(stack);
  }
  DisplayHelper::showInfoTxt("兑换成功!您获得:" + colouredName(GoodsVO::idTransformationGoods(rewardItem)));
  // Bag and balances are brought up to date before the uses are asked again, because ifcCount
  // reads them when that reply arrives.
  role()->silver = reply.shayin;
  role()->gold = reply.gold;
  role()->giftGold = reply.giftGold;
  // Set before the request, so that onUses takes the reply as a recount; onUses clears it again.
  refreshOnly_ = true;
  askUses();
}

}  // namespace kesra::sundry
