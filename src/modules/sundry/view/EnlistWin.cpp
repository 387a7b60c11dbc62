/*
 * Sells three partners, each priced in three currencies, and keeps prices and buttons in step with
 * the character. readOffers fills offers_ from the shop table, and showPrices and showButtons draw
 * from it, so it has to run before them. Bindings on the purse and on the partner list call these
 * two again whenever a value changes. A click sends the request from onRecruit, and onRecruited
 * writes the new balances to the character or shows why the server refused.
 */
#include "modules/sundry/view/EnlistWin.h"

#include <fmt/format.h>

#include "data/model/partner/CompanionData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "mdata/Core.h"
#include "modules/sundry/model/SundryMessages.h"
#include "modules/sundry/view/SundryWidgets.h"
#include "runtime/display/InputEvents.h"
#include "runtime/text/Markup.h"
#include "ui/utils/InfoText.h"
#include "ui/win/WinInstance.h"
#include "world/scene/actor/BaseRole.h"
#include "world/tips/OtherTipHelper.h"

namespace kesra::sundry {
namespace {

constexpr char kRoot[] = "NewCrossServerBattleRecruit";
// Matched by index with kFigures: the figure at i shows the tip widget at i, so the two lists have
// to grow together.
constexpr const char* kFigureTips[] = {"p1007", "p1008", "p1009"};
// Gives markup, so the result belongs in setHtmlText. A price equal to the purse counts as
// payable: with 100 owned, 100 stays plain and 101 turns red.
std::string priceText(double price, double owned) {
  const std::string shown = rt::toText(price);
  return owned < price ? "<font color='#ff0000'>" + shown + "</font>" : shown;
}

bool holds(double partnerID) {
  for (const auto& partner : CompanionData::exItemBaseVOList()) {
    if (partner->itemid == partnerID) return true;
  }
  return false;
}

}  // namespace

// Builds the path of a widget inside one offer's row; offers count from 0, so key(0, "enter") ends
// in "wenben_rec_0.enter".
std::string EnlistWin::key(int offer, std::string_view name) const {
  return fmt::format("{}.NeiRong2_rec.wenben_rec_{}.{}", kRoot, offer, name);
}

void EnlistWin::initSkin() {
  const auto layout = skin();
  layout->setMode(true);
  const auto engine = FZObj::getInstance();
  layout->setWinPos(
      {(engine->stageWidth - layout->contentWidth()) / 2, (engine->stageHeight - layout->contentHeight()) / 2});
  layout->widget(std::string(kRoot) + ".NeiRong1")->setVisible(false);
  layout->widget(std::string(kRoot) + ".NeiRong2")->setVisible(true);
  const auto holders = layout->widgets<Graph>(std::string(kRoot) + ".HuoBan");
  for (std::size_t i = 0; i < holders.size() && i < std::size(kFigures); ++i) {
    const auto figure = rt::make<BaseRole>(kFigures[i]);
    holders[i]->addChild(figure);
    const auto tip = layout->widget<Graph>(std::string(kRoot) + "." + kFigureTips[i]);
    // The tip widget is part of the layout and would show at once, so it is hidden before the
    // helper takes it over.
    tip->setVisible(false);
    tips_.push_back(rt::make<OtherTipHelper>());
    tips_.back()->addTip(holders[i], tip);
  }
  // Both drawing methods index offers_ without a bounds check and rely on its kOffers entries.
  readOffers();
  showPrices();
  showButtons();
  layout->widget("close")->on(rt::Click, {this, [this] { closeWin(); }});
  for (int offer = 0; offer < kOffers; ++offer) {
    layout->widget(key(offer, "enter"))->on(rt::Click, {this, &EnlistWin::onRecruit});
  }
  const auto character = role();
  // A change in one currency redraws the prices of all offers, because each offer costs all three.
  for (auto* money : {&character->silver, &character->gold, &character->goldFavour}) {
    money->bind({this, [this](double, double) { showPrices(); }});
  }
  character->allGeneralArray.bind({this, [this](const auto&, const auto&) { showButtons(); }});
}

void EnlistWin::readOffers() {
  offers_.assign(kOffers, {});
  for (int offer = 0; offer < kOffers; ++offer) {
    // Table locations count from 1, so offer 0 reads location 1. The braces below fill Offer by
    // position: partner, silver, gold, favour.
    const rt::Value row = XMLHelper::findDataByKey("RecruitSystem_RecruitShop", {"Location_ID"}, {offer + 1});
    offers_[static_cast<std::size_t>(offer)] = {rt::toNumber(row["Partner_ID"]), rt::toNumber(row["Cost_1"]),
                                                rt::toNumber(row["Cost_2"]), rt::toNumber(row["Cost_3"])};
  }
}

void EnlistWin::onOpened() {
  readOffers();
  showButtons();
  showPrices();
}

void EnlistWin::showPrices() {
  const auto layout = skin();
  // The bindings can call this at a time when the layout has no dic, and then there is nothing to
  // draw on.
  if (!layout->dic) return;
  const auto character = role();
  for (int i = 0; i < kOffers; ++i) {
    const Offer& offer = offers_[static_cast<std::size_t>(i)];
    layout->widget<TextField>(key(i, "shayinText"))->setHtmlText(priceText(offer.silver, character->silver()));
    layout->widget<TextField>(key(i, "goldText"))->setHtmlText(priceText(offer.gold, character->gold()));
    layout->widget<TextField>(key(i, "haoganText"))->setHtmlText(priceText(offer.favour, character->goldFavour()));
  }
}

void EnlistWin::showButtons() {
  const auto layout = skin();
  if (!layout->dic) return;
  for (int i = 0; i < kOffers; ++i) {
    // A partner already held cannot be bought again, so its button is off.
    enable(layout->widget<Button>(key(i, "enter")), !holds(offers_[static_cast<std::size_t>(i)].partnerID));
  }
}

void EnlistWin::onRecruit(rt::Event& event) {
  const auto button = event.currentTarget().as<Button>();
  if (!button || button->disabled()) return;
  for (int i = 0; i < kOffers; ++i) {
    if (skin()->widget(key(i, "enter")) != button) continue;
    const Offer& offer = offers_[static_cast<std::size_t>(i)];
    const auto character = role();
    if (const auto rank = XMLHelper::findRow<RankConfigVO>(character->militaryRank())) {
      // The new partner needs a free place: with a limit of 3, two held partners let the request
      // go and three bring up the message. Without a row for the rank nothing is sent.
      if (rank->Max_Partner > std::ssize(CompanionData::exItemBaseVOList())) {
        Core::msg().sendAndListener(M10362::create(character->roleID(), offer.partnerID), M20362::kId,
                                    {this, &EnlistWin::onRecruited});
      } else {
        DisplayHelper::showInfoTxt("可携带伙伴已经达到上限！");
      }
    }
    // The server refuses what the purse cannot pay; these say why.
    if (offer.silver > character->silver()) DisplayHelper::showInfoTxt("沙银不足！");
    // The checks are independent, so a purse short of several currencies gets a message for each.
    if (offer.gold > character->gold()) DisplayHelper::showInfoTxt("金币不足！");
    if (offer.favour > character->goldFavour()) DisplayHelper::showInfoTxt("橙色好感度不足！");
    return;
  }
}

void EnlistWin::onRecruited(const rt::Ref<MessageVO>& received) {
  M20362 reply = M20362::readData(wire::body(received));
  if (reply.result == 0) {
    BonusResult::showBonusRtips(reply.List);
    // The reply carries the new balances themselves, so they are assigned and no price is
    // subtracted here. The button is left to the binding on allGeneralArray.
    role()->silver = reply.yinNum;
    role()->gold = reply.jinNum;
    role()->goldFavour = reply.cehngNum;
    return showPrices();
  }
  if (reply.result == M20362::kUnmet) {
    // One result code covers two causes, and the character's level decides which is named: 89
    // gives the level text, 90 the one about the activity.
    DisplayHelper::showInfoTxt(role()->level() < kLevelNeeded ? "等级未达到90级！" : "活动未开启！");
    return;
  }
  if (const std::string text = resultText(M20362::msg, reply.result); !text.empty()) DisplayHelper::showInfoTxt(text);
}

void EnlistWin::dispose() {
  // The helpers are detached from their holders before the base class disposes of the window.
  for (const auto& tip : tips_) tip->removeTips();
  tips_.clear();
  SundryWin::dispose();
}

}  // namespace kesra::sundry
