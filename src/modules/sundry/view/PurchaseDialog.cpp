/*
 * Runs a shared dialog for buying a shop offer, paid either in the offer's own money type or in
 * credit points. open and openCredit store the offer and the mode, then show puts the skin above
 * the caller's content and fill works out the highest count and attaches the handlers. Input
 * passes through onInput, which keeps count_ between 0 and max_ and refreshes the cost. onOk sends
 * that count, and onBought adds the goods, closes the dialog and updates the player's money or
 * calls back with the credit figure.
 */
#include "modules/sundry/view/PurchaseDialog.h"

#include <algorithm>
#include <cmath>

#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/VipSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "mdata/Core.h"
#include "modules/sundry/model/SundryMessages.h"
#include "runtime/core/App.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "runtime/text/Markup.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/win/Win.h"

namespace kesra::sundry {
namespace {

// CycleShop_Rebate is measured against this value, so a rebate equal to it means no discount.
constexpr double kFullPrice = 100000;
// Nine digits give at most 999999999, which still fits a 32-bit int when the text is converted.
constexpr int kMaxDigits = 9;

// Returns the discount text and sets factor on every path, starting from 1. A rebate of 85000
// gives factor 0.85 and is shown as 8.5, since the text divides by 10000. An offer with OcPrice
// above 0 gets no text and no discount, and a missing VIP row counts as full price.
std::string discountLine(const CycleShopVO& offer, double& factor) {
  factor = 1;
  if (offer.OcPrice > 0) return "";
  if (offer.IsRebate == 0) return "当前商品不享受折扣优惠";
  const auto vip = XMLHelper::findRow<VipConfigVO>(role()->VIPlevel());
  const double rebate = vip ? vip->CycleShop_Rebate : kFullPrice;
  const std::string level = "VIP " + std::to_string(vip ? vip->Vip_Lv : role()->VIPlevel()) + " ";
  if (rebate == kFullPrice) return rt::text::replaceAll("您当前为{0}，不享受折扣优惠", "{0}", level);
  factor = rebate / kFullPrice;
  const std::string line = rt::text::replaceAll("您当前为{0}，享受{1}折扣优惠", "{0}", level);
  return rt::text::replaceAll(line, "{1}", " " + rt::toText(rebate / 10000) + " ");
}

}  // namespace

// All callers get the same object, so a new opening replaces the offer, mode and callback of the
// one before.
rt::Ref<PurchaseDialog> PurchaseDialog::shared() { return &rt::instance<PurchaseDialog>(); }

void PurchaseDialog::onMade() {
  rt::Object::onMade();
  skin_ = Core::win().get(kLayout, {this, &PurchaseDialog::initSkin});
}

void PurchaseDialog::initSkin() {
  skin_->setMode(true);
  const auto engine = FZObj::getInstance();
  skin_->setWinPos(
      {(engine->stageWidth - skin_->contentWidth()) / 2, (engine->stageHeight - skin_->contentHeight()) / 2});
  const auto field = skin_->widget<TextField>("tishikuang.Counttext2");
  field->setRestrict("0123456789");
  field->setMaxChars(kMaxDigits);
  DisplayHelper::replaceOnTap(field);
}

// The credit flags and callback are cleared because an earlier openCredit may have left them set.
// The offer must not be null, as fill dereferences it in this mode.
void PurchaseDialog::open(const rt::Ref<rt::Container>& owner, const rt::Ref<CycleShopVO>& offer) {
  offer_ = offer;
  credit_ = special_ = false;
  onCredit_ = {};
  show(owner);
}

// onCredit is called after a successful purchase, with the figure from the reply. special makes OK
// lock while a request is under way.
void PurchaseDialog::openCredit(const rt::Ref<rt::Container>& owner, const rt::Ref<CycleShopVO>& offer, double credit,
                                bool special, CreditLeft onCredit) {
  offer_ = offer;
  credit_ = true;
  special_ = special;
  balance_ = credit;
  onCredit_ = std::move(onCredit);
  show(owner);
}

void PurchaseDialog::show(const rt::Ref<rt::Container>& owner) {
  // Above the owner's content, whichever window used the dialog last.
  owner->addChild(skin_);
  skin_->open({this, &PurchaseDialog::fill});
}

bool PurchaseDialog::isOpen() const { return skin_->isShowing(); }

void PurchaseDialog::fill() {
  const auto field = skin_->widget<TextField>("tishikuang.Counttext2");
  const auto ok = skin_->widget<Button>("tishikuang.OK");
  if (credit_) {
    factor_ = 1;
    skin_->widget<TextField>("tishikuang.uptext")->setText("");
    const double price = offer_ ? offer_->Price : 0;
    // A balance of 250 at a price of 100 gives 2. A price of zero, or no offer, gives 0 and avoids
    // the division.
    const double affordable = price > 0 ? std::floor(balance_ / price) : 0;
    // Converting a double outside the int range is undefined, so the value is clamped first, and a
    // non-finite one becomes 0.
    max_ = std::isfinite(affordable) ? static_cast<int>(std::clamp(affordable, 0.0, 2147483647.0)) : 0;
    DisplayHelper::toggleTxtType(field, 0);
    field->setText(offer_ && balance_ >= price ? "1" : "0");
  } else {
    skin_->widget<TextField>("tishikuang.uptext")->setText(discountLine(*offer_, factor_));
    max_ = ShopMoney::maxCount(*offer_, factor_);
    DisplayHelper::toggleTxtType(field, offer_->isLimited() ? 1 : 0);
    field->setText(max_ > 0 ? "1" : "0");
  }
  skin_->widget<TextField>("tishikuang.itemname")->setHtmlText(nameMarkup());
  ok->setDisabled(false);
  ok->setMouseEnabled(true);
  wire(true);
  // Takes count_ and the cost from the text just set; otherwise they would still belong to the
  // previous offer.
  onInput();
}

// Attaches or detaches one fixed set of handlers. fill and close call it as a pair, so a handler
// added here for both cases is also removed when the dialog closes.
void PurchaseDialog::wire(bool on) {
  const auto hook = [&](std::string_view key, void (PurchaseDialog::*handler)()) {
    const auto button = skin_->widget<rt::Node>(key);
    on ? button->on(rt::Click, {this, handler}) : button->off(rt::Click, {this, handler});
  };
  hook("tishikuang.OK", &PurchaseDialog::onOk);
  hook("tishikuang.cancel", &PurchaseDialog::close);
  hook("tishikuang.close", &PurchaseDialog::close);
  hook("tishikuang.genghuan", &PurchaseDialog::onMax);
  const auto field = skin_->widget<TextField>("tishikuang.Counttext2");
  on ? field->on(rt::Change, {this, &PurchaseDialog::onInput})
     : field->off(rt::Change, {this, &PurchaseDialog::onInput});
}

void PurchaseDialog::close() {
  if (!skin_->dic) return;
  wire(false);
  skin_->close();
}

// With max_ 5, an entry of 12 gives count_ 5. A negative max_ still gives 0, because the lower
// bound is applied last. In credit mode text below the maximum is left as typed, so "03" stays
// while count_ is 3, and OK remains enabled even at 0.
void PurchaseDialog::onInput() {
  const auto field = skin_->widget<TextField>("tishikuang.Counttext2");
  count_ = std::max(0, std::min(rt::toInt(field->text()), max_));
  if (credit_) {
    // Only a count at the maximum is written back; an empty field stays empty.
    if (rt::toInt(field->text()) >= max_ && field->text() != std::to_string(max_)) field->setText(std::to_string(max_));
  } else {
    const auto ok = skin_->widget<Button>("tishikuang.OK");
    ok->setDisabled(count_ <= 0);
    ok->setMouseEnabled(count_ > 0);
    const std::string shown = std::to_string(count_);
    if (field->text() != shown) {
      const bool emptied = field->text().empty();
      field->setText(shown);
      // The caret stays where the player types: an emptied field's 0 is selected, so the next digit replaces it, and
      // a rewritten count ("03", or one over the maximum) takes the next digit behind it.
      const int end = field->length();
      field->setSelection(emptied ? 0 : end, end);
    }
  }
  skin_->widget<TextField>("tishikuang.Costtext2")->setText(costText());
}

// In credit mode a price of 30 and a count of 4 give 120积分, with no discount; otherwise the factor
// and money type go into the result.
std::string PurchaseDialog::costText() const {
  if (!offer_) return "0积分";
  if (credit_) return rt::toText(offer_->Price * count_) + "积分";
  return ShopMoney::costText(offer_->Price, factor_, count_, offer_->Money_Type);
}

void PurchaseDialog::onMax() {
  if (!credit_ && offer_->isLimited()) {
    DisplayHelper::showInfoTxt("对不起，该商品为限购商品，无法添加数量！");
    return;
  }
  // onInput is called directly so that count_ and the cost follow the new text.
  skin_->widget<TextField>("tishikuang.Counttext2")->setText(std::to_string(max_));
  onInput();
}

void PurchaseDialog::onOk() {
  if (!offer_) return;
  if (!credit_ && offer_->Partner_Flag > 0 && role()->hasFlag(offer_->Partner_Flag)) {
    DisplayHelper::showInfoTxt("伙伴已存在，不可以购买！");
    return;
  }
  // Needed above all in credit mode, where OK can be clicked with a count of 0.
  if (count_ <= 0) return;
  // OK stays locked until onBought, so a second click cannot send the same purchase again before
  // the reply.
  if (special_) {
    const auto ok = skin_->widget<Button>("tishikuang.OK");
    ok->setDisabled(true);
    ok->setMouseEnabled(false);
  }
  Core::msg().sendAndListener(M10339::create(offer_->Goods_ID, count_), M20339::kId, {this, &PurchaseDialog::onBought});
}

void PurchaseDialog::onBought(const rt::Ref<MessageVO>& received) {
  const M20339 reply = M20339::readData(wire::body(received));
  // Unlocking comes before the result check, so a refused purchase can be retried; a dialog closed
  // in the meantime is left alone.
  if (special_ && skin_->dic) {
    const auto ok = skin_->widget<Button>("tishikuang.OK");
    ok->setDisabled(false);
    ok->setMouseEnabled(true);
  }
  if (reply.result != M20339::kSuccess) {
    if (const std::string text = resultText(M20339::msg, reply.result); !text.empty()) {
      DisplayHelper::showInfoTxt(text);
    }
    return;
  }
  for (const auto& goods : reply.list) GoodsVO::getInstance()->addGoods(goods);
  // Closing leaves offer_, count_ and factor_ in place, and the messages below still read them.
  close();
  if (credit_) {
    DisplayHelper::showInfoTxt("购买成功!你花费" + rt::toText(offer_->Price * count_) +
                               "点积分购买物品:" + nameMarkup() + "x" + std::to_string(count_));
    if (onCredit_) onCredit_(reply.jifenFudex);
    return;
  }
  const std::string cost = costText();
  DisplayHelper::showInfoTxt("购买成功！您花费 " + rt::escapeMarkup(cost) + " 购买了" + nameMarkup() + "x" +
                             std::to_string(count_));
  // The reply carries the new balances, so they are assigned rather than reduced by the cost. The
  // credit branch returns earlier and leaves them untouched.
  role()->silver = reply.silver;
  role()->gold = reply.gold;
  role()->giftGold = reply.giftGold;
}

// The name is escaped before it is coloured by quality, so markup characters in it show as plain
// text. Without an offer or a known item the result is empty.
std::string PurchaseDialog::nameMarkup() const {
  if (!offer_) return "";
  const auto item = GoodsVO::idTransformationGoods(offer_->Item_ID);
  if (!item) return "";
  return rt::inColor(XMLHelper::getColorByQuality(item->quality), rt::escapeMarkup(item->name));
}

}  // namespace kesra::sundry
