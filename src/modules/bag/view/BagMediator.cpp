/*
 * Connects the bag's three windows with the server and with the bag model. Window events arrive in
 * onAction, which opens menus, sends sell and use requests or closes the bag in favour of another
 * window. Replies come back as notes; they change the stacks and the role's totals whether or not
 * the window is built, and touch the window only when it is. The first show note merely requests
 * the layouts, and the bag opens on the one sent after the build.
 */
#include "modules/bag/view/BagMediator.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "data/model/goods/GoodsNote.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/utils/ValtekDebug.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "modules/bag/model/BagMessages.h"
#include "modules/bag/model/BagNote.h"
#include "modules/bag/model/BagStore.h"
#include "modules/bag/model/UseChecks.h"
#include "modules/bag/view/BagEvent.h"
#include "modules/bag/view/BagPanel.h"
#include "modules/bag/view/BagWin.h"
#include "modules/bag/view/PopWin.h"
#include "modules/bag/view/UsePopWin.h"
#include "ui/utils/InfoText.h"

namespace kesra::bag {
namespace {

constexpr char kBagLayout[] = "com.quorin.swc.Bag";
constexpr char kQuantityLayout[] = "com.quorin.swc.EmployTIP";
constexpr char kMenuLayout[] = "com.quorin.swc.LKeyMenu";
constexpr char kFolder[] = "bag";
constexpr char kGainTitle[] = "你获得了：";

rt::Notification route(std::string_view name, std::string_view type = {}) {
  rt::Notification note;
  note.name = name;
  note.type = type;
  return note;
}

}  // namespace

BagMediator::BagMediator(std::string_view name, const rt::Ref<BagPanel>& panel) : ViewMediator(name, panel) {
  using Self = BagMediator;
  listen(MainType::SHOW, {this, &Self::onShow});
  listen(BagNote::CLOSE_BAG, {this, [this] { closeBag(); }});
  listen(GoodsNote::CHANGE_GOODS, {this, &Self::onChangeGoods});
  listen(SwapNoteStr::forMessage(kSellReply), {this, &Self::readSellInfo});
  listen(SwapNoteStr::forMessage(kSellRefused), {this, &Self::readSellTF});
  listen(SwapNoteStr::forMessage(kStackReply), {this, &Self::readGoodsDuiDie});
  listen(SwapNoteStr::forMessage(kUseReply), {this, &Self::readGoodsUse});
}

// All three windows report through one event type, so a single handler serves them and actionType
// tells the requests apart.
void BagMediator::onRegister() {
  ViewMediator::onRegister();
  const auto panel = view();
  for (const rt::Ref<rt::EventTarget>& window :
       {rt::Ref<rt::EventTarget>(panel->bagWin()), rt::Ref<rt::EventTarget>(panel->popWin()),
        rt::Ref<rt::EventTarget>(panel->usePopWin())}) {
    window->on(BagEvent::OPEN_BAG_EVENT, {this, &BagMediator::onAction});
  }
  // The window stack hides the window by itself (the back key, or a window that opens over it): the bag then closes
  // as by its close button, its menu and quantity pop-up with it.
  panel->bagWin()->on(Graph::SHOW_ACTION, {this, &BagMediator::closeOnceHidden});
}

// The event is ignored while the window is visible, so only a hiding leads to a close.
void BagMediator::closeOnceHidden() {
  if (windowBuilt() && !view()->bagWin()->visible()) closeBag();
}

// Guards the calls into the window from replies and closing, since these can come before its
// layout is built.
bool BagMediator::windowBuilt() const { return view()->bagWin()->isInit(); }

// ---- Opening and closing

void BagMediator::onShow(const rt::Notification& note) {
  if (note.type != MainType::BAG) return;
  const auto panel = view();
  // The flag lets the layouts be requested once. When the build is done, kBuilt sends the same
  // show note again, and that one passes this block and opens the window.
  if (!layoutsRequested_) {
    layoutsRequested_ = true;
    panel->bagWin()->requestLayout(kBagLayout, kFolder);
    panel->popWin()->requestLayout(kQuantityLayout, kFolder);
    panel->usePopWin()->requestLayout(kMenuLayout, kFolder);
    return;
  }
  const auto window = panel->bagWin();
  // Before its build the window counts as shown, and closing it then does nothing.
  if (!window->isInit() || window->visible()) return closeBag();
  window->initialization();
  window->setVisible(true);
  window->showThisFromZero();
}

void BagMediator::closeBag() {
  if (!windowBuilt()) return;
  const auto panel = view();
  const auto window = panel->bagWin();
  // The selling state and the position are reset while the window still exists, since the touch
  // builds dispose of it below.
  window->bagSellinit();
  window->initWinXY();
  window->setVisible(false);
  panel->popWin()->setVisible(false);
  panel->usePopWin()->setVisible(false);
  // The web build keeps its windows hidden for the next opening; the other builds give them up.
  if (isWebBuild()) return;
  for (const rt::Ref<BaseWin>& each :
       {rt::Ref<BaseWin>(window), rt::Ref<BaseWin>(panel->popWin()), rt::Ref<BaseWin>(panel->usePopWin())}) {
    // The mediator's handlers go first, so that nothing raised during the disposal comes back
    // here.
    each->offAll(this);
    each->dispose();
  }
  requestReset();
}

void BagMediator::onChangeGoods(const rt::Notification& note) {
  for (const rt::Value& entry : note.body.list()) {
    // Entries of any other type are skipped.
    if (const auto record = entry.as<GoodDataVO>()) BagStore::writeCount(*record);
  }
}

// ---- The windows' actions

void BagMediator::closeAnd(const rt::Notification& next) {
  // The bag closes before the note goes out, so the next window does not open over it.
  closeBag();
  rt::sendNotification(next.name, next.body, next.type);
}

// Reads the stack that kPopMenu stored in clickedGood, so a menu must have been opened before. A
// level equal to the role's is enough: an item of level 30 passes at role level 30.
bool BagMediator::allowUsing() const {
  const auto menu = view()->usePopWin();
  if (menu->clickedGood->level <= role()->level()) return true;
  DisplayHelper::showInfoTxt("等级不满足");
  return false;
}

void BagMediator::onAction(BagEvent& event) {
  const auto panel = view();
  switch (event.actionType) {
    case BagEvent::kClose:
      // Goes out as a note, so the close button takes the same path as any other sender of
      // CLOSE_BAG.
      return rt::sendNotification(BagNote::CLOSE_BAG);
    case BagEvent::kPopMenu:
      panel->usePopWin()->clickedGood = event.useGoods;
      return panel->usePopWin()->pop(event.useGoods);
    case BagEvent::kNoMenu:
      return panel->usePopWin()->setVisible(false);
    case BagEvent::kSellAll:
      // sellNum_ is the number of the reply awaited next. It starts at 1 and grows with each
      // reply, accepted or refused, so in a batch of 3 the last reply finds it equal to
      // sellMaxNum_. Both are set before the first request leaves.
      sellNum_ = 1;
      sellMaxNum_ = static_cast<int>(event.sellGoodsId.size());
      for (const auto& goods : event.sellGoodsId) sendSellInfo(*goods);
      return;
    case BagEvent::kShowQuantity:
      return panel->popWin()->showPop(event.useGoods);
    case BagEvent::kQuantityOpened:
      return panel->bagWin()->unClick();
    case BagEvent::kQuantityClosed:
      return panel->bagWin()->canClick();
    case BagEvent::kUse:
      return sendUseGoodsInfo(*event.useGoods);
    case BagEvent::kBuilt:
      return rt::sendNotification(MainType::SHOW, {}, MainType::BAG);
    case BagEvent::kToShells:
      return closeAnd(route(BagNote::SHOW_TELM));
    case BagEvent::kToShip:
      if (allowUsing()) closeAnd(route(BagNote::SHIP_PANEL_SHOW));
      return;
    case BagEvent::kToRevealer:
      if (allowUsing()) closeAnd(route(MainType::SHOW, BagNote::REVEALER));
      return;
    case BagEvent::kToCompanion:
      return closeAnd(route(MainType::SHOW, MainType::COMPANION));
    case BagEvent::kToTreasure:
      return closeAnd(route(MainType::SHOW, MainType::TREASURE));
    default:
      return;
  }
}

// ---- Selling and stacking

void BagMediator::sendSellInfo(const GoodDataVO& goods) {
  // A sale names the item id and an amount, while a refusal comes back with the stack's record id.
  wire::send(kSellRequest, 0, role()->roleID(), goods.itemID, goods.sellNum);
}

void BagMediator::readSellInfo(const rt::Notification& note) {
  const auto reply = wire::reply<SellReply>(note);
  reply.changed.fillFromTable();
  for (const auto& record : reply.changed.records) sellGoodsDel(*record);
  const auto character = role();
  if (windowBuilt()) {
    // The gain is the new total less the one still held, so this must run before the totals are
    // overwritten below: 1000 silver held and 1250 in the reply show 250.
    view()->bagWin()->sellFun(reply.silver - character->silver(), reply.gold - character->gold());
  }
  tongbu(character->silver, reply.silver);
  tongbu(character->gold, reply.gold);
  tongbu(character->giftGold, reply.giftGold);
  ++sellNum_;
}

void BagMediator::readSellTF(const rt::Notification& note) {
  const auto reply = wire::reply<SellRefused>(note);
  // Clears the sale mark, as the refused stack stays in the bag.
  unSell(reply.goodsId);
  if (windowBuilt()) {
    const auto window = view()->bagWin();
    // A refusal that ends the batch finishes the sale in the window without any gain; an earlier
    // one is only counted.
    sellNum_ == sellMaxNum_ ? window->sellFun() : window->countBatchReply();
  }
  ++sellNum_;
}

// A count of 0 takes the stack out of every list, so that nothing walks into it later.
void BagMediator::sellGoodsDel(const GoodDataVO& changed) { BagStore::writeCount(changed); }

void BagMediator::goodsUseChange(const GoodDataVO& changed) { BagStore::writeCount(changed); }

void BagMediator::unSell(int goodsId) {
  for (const auto& goods : GoodsVO::getInstance()->allgoodsArr) {
    if (goods->id == goodsId) goods->sellBoolean = 0;
  }
}

// The value is a new total from the server, so it replaces the old one and is not added to it.
void BagMediator::tongbu(rt::Property<double>& total, double value) { total = value; }

void BagMediator::companionResult(int itemId) { DisplayHelper::showInfoTxt(partnerConditionText(itemId)); }

void BagMediator::sendGoodsDuiDie(int source, int target) {
  wire::send(kStackRequest, 0, role()->roleID(), source, target);
  ValtekDebug::log("10036================================");
}

void BagMediator::readGoodsDuiDie(const rt::Notification& note) { wire::reply<StackReply>(note); }

// ---- Using

void BagMediator::sendUseGoodsInfo(const GoodDataVO& goods) {
  const int roleID = role()->roleID();
  // The role is both the sender and the target, and the 0 after it means that no partner is the
  // target.
  wire::send(kUseRequest, 0, roleID, roleID, 0, goods.id, goods.itemID, goods.useGoodsNum);
  ValtekDebug::log(roleID, goods.id, goods.itemID, goods.useGoodsNum);
}

void BagMediator::readGoodsUse(const rt::Notification& note) {
  const auto reply = wire::reply<UseReply>(note);
  // A use for a partner is the roster's, and so are its rewards.
  if (reply.targetPartner != 0) return;
  switch (reply.result) {
    case UseReply::kDone:
      BonusResult::showBonusRtips(reply.rewards, true, true, kGainTitle);
      reply.changed.fillFromTable();
      for (const auto& record : reply.changed.records) goodsUseChange(*record);
      // The stacks are already changed by now, so a hidden window misses only the redraw.
      if (windowBuilt() && view()->bagWin()->visible()) view()->bagWin()->goodsUseFun();
      return;
    case UseReply::kLevelTooLow:
      return void(DisplayHelper::showInfoTxt("等级不满足"));
    case UseReply::kPartnerCondition:
      return companionResult(reply.itemId);
    // Any other result code gets the general failure text.
    default:
      return void(DisplayHelper::showInfoTxt("失败"));
  }
}

}  // namespace kesra::bag
