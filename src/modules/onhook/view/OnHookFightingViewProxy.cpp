/*
 * Credits the rewards of each reported round to the character and the bag, and lists the rounds
 * with their sums. AddFighting credits first and then, if a layout is set, appends an entry with
 * text fields of its own; the list calls back onCreate and onInit to size and fill the cells. The
 * totals are summed from the entries on demand, so they cover just what is still listed. Rounds
 * can be listed only after setUI, and after dispose they are credited without being listed.
 */
#include "modules/onhook/view/OnHookFightingViewProxy.h"

#include <fmt/core.h>

#include "data/model/ClientConfigVO.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/reward/BonusResult.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/ItemSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/text/TextField.h"
#include "modules/onhook/model/OnHookPublicProxy.h"
#include "ui/list/ListPanel.h"
#include "ui/mhelper/LayoutDic.h"
#include "ui/utils/DataHelper.h"

namespace kesra::onhook {
namespace {

// Rewards of other kinds are passed over, and an empty list gives 0.
int sumOfKind(const BonusList& rewards, int kind) {
  int sum = 0;
  for (const auto& reward : rewards) {
    if (reward->bonusType == kind) sum += reward->dataBonus;
  }
  return sum;
}

}  // namespace

void OnHookFightingViewProxy::setUI(const rt::Ref<LayoutDic>& dic) {
  onHooking0_ = dic->get<rt::Container>("onHooking0");
  setFighting(dic->get<rt::Container>("onHooking0.infoFightOHK"));
}

void OnHookFightingViewProxy::setFighting(const rt::Ref<rt::Container>& group) {
  titleTemplate_ = group->getChildByName("txt_First").cast<TextField>();
  infoTemplate_ = group->getChildByName("info_Fight").cast<TextField>();
  // The two fields of the layout serve only as patterns for the copies that AddFighting makes, so
  // they stay hidden.
  titleTemplate_->setVisible(false);
  infoTemplate_->setVisible(false);
  const bool web = isWebBuild();
  list_ = rt::make<ListPanel>(rt::make<FightingListItem>(),
                              ListPanelOptions{.onItemInitCall = {this, &OnHookFightingViewProxy::onInit},
                                               .onItemCreateCall = {this, &OnHookFightingViewProxy::onCreate},
                                               .w = web ? 483.0 : 515.0,
                                               .h = web ? 330.0 : 386.0,
                                               .xgap = 5,
                                               .ygap = 5,
                                               .fullItem = false});
  list_->setScrollBarType(web ? 0 : 1);
  group->addChild(list_);
}

LineTemplates OnHookFightingViewProxy::linesFor(int type) {
  // Every type but the instance takes the stage's lines. The third part of the key picks the line:
  // 4 the wave's, 5 the stage clear's.
  const int kind = type == OnHookDataVO::kInstance ? 19 : 18;
  return {DataHelper::getCastStrByKey({5, kind, 4, -1}, "OneSelf_Msg"),
          DataHelper::getCastStrByKey({5, kind, 5, -1}, "OneSelf_Msg")};
}

OnHookFightingViewProxy& OnHookFightingViewProxy::AddFighting(const rt::Ref<GameHangUpBonus>& round, int type) {
  auto entry = rt::make<FightingEntry>();
  // Adds one reward list to the entry's sums: waves of 10 and 20 experience and a clear of 5 end
  // at 35. PaseProp is called here for filling the bag, and its text is dropped.
  const auto credit = [&](const BonusList& rewards) {
    entry->exp += PaseExpNum(rewards);
    entry->silver += PaseSilverNum(rewards);
    entry->giftGold += PaseGiftGoldNum(rewards);
    PaseProp(rewards, true);
  };
  for (const auto& wave : round->monsterList) credit(wave->list);
  if (round->gkList) credit(round->gkList->list);

  const auto character = role();
  // The level may already have been raised by PaseExpNum, so just the sums are added here.
  character->exp = character->exp() + entry->exp;
  character->silver = character->silver() + entry->silver;
  character->giftGold = character->giftGold() + entry->giftGold;
  // The companions' side gets the sum of the whole round in one call, not one call per wave.
  CompanionData::changeGeneralExp(entry->exp);
  CompanionData::showGeneralPower();

  if (!list_) return *this;  // Credited all the same: the layout is gone on a touch build.
  entry->type = type;
  // Each entry needs its own copies, since a field can sit in one parent only and several rows are
  // on show together.
  entry->titleTxt = titleTemplate_->clone(true);
  entry->infoTxt = infoTemplate_->clone(true);
  // The copies come from hidden patterns, so they are made visible explicitly.
  entry->titleTxt->setVisible(true);
  entry->infoTxt->setVisible(true);
  entry->ghub = round;
  entry->txtStr = linesFor(type);
  list_->addData(entry);
  list_->draw();
  return *this;
}

// Sizes the cell from the entry's wave count alone and leaves the row's content to onInit.
void OnHookFightingViewProxy::onCreate(const rt::Ref<ListPanelItem>& cell) {
  const auto entry = cell->getData().cast<FightingEntry>();
  cell->setWidth(FightingListItem::rowWidth());
  cell->setHeight(FightingListItem::rowHeight(entry->ghub->mNum));
}

void OnHookFightingViewProxy::onInit(const rt::Ref<ListPanelItem>& cell) {
  onCreate(cell);
  const auto entry = cell->getData().cast<FightingEntry>();
  const auto item = cell->ui<FightingListItem>();
  // The type and both fields must be set before setData, which draws the row at once from them.
  // The sums play no part in the drawing and can follow.
  item->type = entry->type;
  item->setTitleTxt(entry->titleTxt);
  item->setInfoTxt(entry->infoTxt);
  item->setData(entry->ghub, entry->txtStr);
  item->Exp = entry->exp;
  item->Silver = entry->silver;
  item->GiftGold = entry->giftGold;
  cell->setHeight(FightingListItem::rowHeight(entry->ghub->mNum));
}

void OnHookFightingViewProxy::clearItems() {
  // There is no list before setUI or after dispose; clearing then does nothing.
  if (!list_) return;
  list_->removeItemByIndex();
  list_->draw();
}

void OnHookFightingViewProxy::show() {
  // length() is also 0 when there is no list, so that case ends in hide() as well.
  if (length() == 0) return hide();
  const auto logic = OnHookPublicProxy::getInstance();
  if (onHooking0_) onHooking0_->setVisible(true);
  if (logic->infoOnHook) logic->infoOnHook->setVisible(false);
  if (logic->onHook_tip) logic->onHook_tip->setVisible(false);
}

// The reverse of show(): the list's container goes and the info and tip parts come back. These two
// belong to OnHookPublicProxy and may be unset, hence the checks.
void OnHookFightingViewProxy::hide() {
  const auto logic = OnHookPublicProxy::getInstance();
  if (onHooking0_) onHooking0_->setVisible(false);
  if (logic->infoOnHook) logic->infoOnHook->setVisible(true);
  if (logic->onHook_tip) logic->onHook_tip->setVisible(true);
}

int OnHookFightingViewProxy::length() const { return list_ ? list_->length() : 0; }

// The member pointer names the sum to add up, so the three getters share this loop. Cells whose
// data is not a FightingEntry are skipped, and without a list the result is 0.
int OnHookFightingViewProxy::sumOf(int FightingEntry::*field) const {
  int sum = 0;
  if (!list_) return sum;
  for (const auto& cell : list_->getAllItem()) {
    if (const auto entry = cell->getData().as<FightingEntry>()) sum += (*entry).*field;
  }
  return sum;
}

int OnHookFightingViewProxy::getAllExp() const { return sumOf(&FightingEntry::exp); }
int OnHookFightingViewProxy::getAllSilver() const { return sumOf(&FightingEntry::silver); }
int OnHookFightingViewProxy::getAllGiftGold() const { return sumOf(&FightingEntry::giftGold); }

void OnHookFightingViewProxy::dispose() {
  if (list_) list_->dispose();
  for (const auto& field : {titleTemplate_, infoTemplate_}) {
    if (field) field->dispose();
  }
  // Clearing the references makes a second dispose harmless and is what the null checks in the
  // other methods look for.
  list_ = nullptr;
  titleTemplate_ = infoTemplate_ = nullptr;
  onHooking0_ = nullptr;
}

std::string OnHookFightingViewProxy::PaseProp(const BonusList& rewards, bool addToBag) {
  std::string text;
  for (const auto& reward : rewards) {
    if (reward->bonusType == BonusType::kItem) {
      if (addToBag) {
        // The goods go into the bag whether or not an item row is found for the text below.
        for (const auto& goods : reward->goodsList) GoodsVO::getInstance()->addGoods(goods);
      }
      if (const auto item = XMLHelper::getItemVO(reward->goodsID)) {
        // Each item ends in a comma, which infoText later uses as a separator. With neither items
        // nor gift gold the result is empty, and infoText takes that as the sign to drop the
        // line's last part.
        text += fmt::format("<font color='#{:x}'>{}</font> +{},", XMLHelper::getColorByQuality(item->Item_Quality),
                            item->Item_Name, reward->goodsNum);
      }
    } else if (reward->bonusType == BonusType::kGiftGold) {
      text += "    <font color='#FFFFFF'>礼金 + </font><font color='#FFF799'>" + std::to_string(reward->dataBonus) +
              "</font>";
    }
  }
  return text;
}

int OnHookFightingViewProxy::PaseExpNum(const BonusList& rewards) {
  const auto character = role();
  for (const auto& reward : rewards) {
    // The level only ever goes up: rewards at 11, 13 and 12 leave a level 10 character at 13, and
    // a level 15 one at 15. Reading the same rewards again for the row's text therefore raises
    // nothing further.
    if (reward->bonusType == BonusType::kExperience && reward->level > character->level())
      character->level = reward->level;
  }
  return sumOfKind(rewards, BonusType::kExperience);
}

int OnHookFightingViewProxy::PaseSilverNum(const BonusList& rewards) { return sumOfKind(rewards, BonusType::kSilver); }

int OnHookFightingViewProxy::PaseGiftGoldNum(const BonusList& rewards) {
  return sumOfKind(rewards, BonusType::kGiftGold);
}

}  // namespace kesra::onhook
