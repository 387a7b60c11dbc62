// What the player can do in the roster: experience items, the walking image, dismissal and the equipment arrows.

#include <algorithm>
#include <tuple>

#include "data/model/ClientConfigVO.h"
#include "data/model/event/CompanionEvent.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/partner/CompanionVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/tips/TipDataVO.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "modules/bag/model/BagMessages.h"
#include "modules/companion/view/CompanionWin.h"
#include "runtime/core/Lookup.h"
#include "runtime/text/Markup.h"
#include "ui/icon/AddGoodsIconHelper.h"
#include "ui/list/ListPanel.h"
#include "ui/overlay/LetterPlate.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsHelper.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/win/AlertBox.h"

namespace kesra::companion {
namespace {

// experienceItems() picks out the bag materials whose useBagType equals this value.
constexpr int kExperienceUse = 5;
// The touch list shows 3 x 4 = 12 cells at once. kGridRows sets just the height of that window;
// lpInit1() works out how many rows the list really holds.
constexpr int kGridColumns = 3, kGridRows = 4;
constexpr char kItemContent[] = "itemCell";
constexpr rt::Size kItemHit{64, 64};
constexpr char kChangeImageKey[] = "changeImageID";

// The text grows rightwards from its left edge as the number gets longer, and it ignores the mouse
// so that a press on the number is not taken by the text itself.
rt::Ref<TextField> countText(int count) {
  const auto text = rt::make<TextField>();
  text->setAutoSize(rt::AutoSize::Left);
  text->setMouseEnabled(false);
  text->setSelectable(false);
  DisplayHelper::setTxtStyle(text);
  text->setText(std::to_string(count));
  return text;
}

/// The amount that the character holds of a walking image's currency, and its name.
std::pair<double, std::string> walkingCurrency(int costType) {
  // Types 2, 6 and 7 share one name but count different purses: 2 adds gold and gift gold, 6 takes
  // gold alone and 7 gift gold alone. An unlisted type yields 0 and no name, so just a cost of 0
  // can be met with it.
  const auto character = role();
  switch (costType) {
    case 1:
      return {character->silver(), "沙银"};
    case 2:
      return {character->gold() + character->giftGold(), "金币"};
    case 3:
      return {character->favour(), "点好感"};
    case 6:
      return {character->gold(), "金币"};
    case 7:
      return {character->giftGold(), "金币"};
    default:
      return {0, ""};
  }
}

/// A look's skin: its own image id, or the template's default skin when that is 0.
int lookOf(int imageID, int templateID) {
  // A template without a row yields 0 as well, so callers must be ready for a look of 0.
  if (imageID != 0) return imageID;
  const rt::Value row = XMLHelper::findData("MonsterSystem_PartnerTemp", templateID);
  return row.isNone() ? 0 : rt::toInt(row["Default_SkinID"]);
}

}  // namespace

// ---- Experience items

GoodsList CompanionWin::experienceItems() {
  // The list is built anew at each call from the shared bag, so it has to be fetched again after
  // the bag's materials change.
  GoodsList items;
  for (const auto& goods : GoodsVO::getInstance()->cailiaoArr) {
    if (goods->useBagType == kExperienceUse) items.push_back(goods);
  }
  return items;
}

// Takes a copy and sorts it by item id, larger stacks first within one id: (id 7, 3 pieces), (5,
// 1), (7, 9) become (5, 1), (7, 9), (7, 3). page() must run before infoEvent(), because the mouse
// build draws the page that currentPage names and page() is what pulls that number back into
// range.
void CompanionWin::showGoodsIcon(const GoodsList& items) {
  goodsArr = items;
  std::ranges::stable_sort(goodsArr, [](const auto& a, const auto& b) {
    return a->itemID != b->itemID ? a->itemID < b->itemID : a->maxNum > b->maxNum;
  });
  page(goodsArr);
  infoEvent();
}

void CompanionWin::infoEvent() {
  // The open tip may belong to an icon that the redraw below is about to replace, so it is closed
  // first.
  if (const auto tips = TipsVO::getInstance()->bagTipsWin) tips->unShowTip();
  if (isWebBuild()) return drawWebItems();
  comGoodArr_ = goodsArr;
  lpInit1();
}

void CompanionWin::noGoodsIcon() {
  // Both lists are emptied because the two builds draw from different ones: the slots read
  // goodsArr, the touch list comGoodArr_.
  goodsArr.clear();
  comGoodArr_.clear();
  if (isTouchBuild()) return lpInit1();
  // The mouse build empties its slots too, so that no stack of an earlier opening stays clickable.
  drawWebItems();
}

void CompanionWin::page(const GoodsList& items) {
  if (items.empty()) {
    itemPageText_->setText("1/1");
    return;
  }
  // Rounds up in two steps: with 15 a page, 31 items give 2 + 1 = 3 pages, while 30 give 3 and
  // then 2, as a full last page needs no further one.
  totalPage = static_cast<int>(items.size() / pageSize) + 1;
  if (items.size() % pageSize == 0) --totalPage;
  // Using up the last stack of the last page shortens the list, so the page in view moves back
  // instead of pointing past the end.
  currentPage = std::min(currentPage, totalPage);
  itemPageText_->setText(std::to_string(currentPage) + "/" + std::to_string(totalPage));
}

GoodsList CompanionWin::currentPageArr() const { return pageOf(goodsArr, currentPage, pageSize); }

void CompanionWin::drawWebItems() {
  // The slots are built once, one for each item package of the layout, and are reused by later
  // redraws.
  if (itemSlots_.empty()) {
    for (const auto& package : itemPackages_) {
      ItemSlot slot{rt::make<Graph>(), rt::make<Graph>(), countText(0)};
      slot.icon->setMouseChildren(false);
      slot.holder->addChild(slot.icon);
      slot.holder->addChild(slot.count);
      package->addChild(slot.holder);
      itemSlots_.push_back(slot);
    }
  }
  // Every slot is reset before any is filled, so that a page with fewer items leaves no icon, tip
  // data or click handler of the former page behind. Taking the handler off here also keeps a
  // refilled slot from gathering a second one.
  for (const ItemSlot& slot : itemSlots_) {
    slot.icon->setVisible(false);
    slot.icon->removeChildren();
    slot.icon->setObj({});
    slot.icon->off(rt::Click, {this, &CompanionWin::iconClick});
    slot.count->setVisible(false);
    plateUnder(slot.count);
  }
  const GoodsList shown = currentPageArr();
  // Bounded by both lengths, since the page size and the number of packages in the layout are set
  // independently.
  for (int i = 0; i < std::ssize(shown) && i < std::ssize(itemSlots_); ++i) {
    const ItemSlot& slot = itemSlots_[i];
    slot.count->setText(std::to_string(shown[i]->maxNum));
    slot.count->setVisible(true);
    plateUnder(slot.count);
    AddGoodsIconHelper::getInstance()->addGoodsIcon(slot.icon, shown[i], {}, true);
    placeInCell(slot.icon, itemPackages_.at(i)->width());
    // The tip data can be reached only after addGoodsIcon() has run, because the reset above
    // cleared the slot's obj.
    if (const auto tip = slot.icon->obj().as<TipDataVO>()) tip->gzNum = i;
    // iconClick() finds the goods through this data, so it must be set before the icon can be
    // clicked.
    slot.icon->setData(shown[i]);
    slot.icon->setMouseEnabled(true);
    slot.icon->on(rt::Click, {this, &CompanionWin::iconClick});
    slot.icon->setVisible(true);
  }
}

// Redraws the touch grid in whole rows, and with at least pageSize cells so that a short list
// still shows a full grid. With pageSize 12, 13 goods need 5 rows and make 15 cells; 4 goods need
// 2 rows, yet 12 cells are made.
void CompanionWin::lpInit1() {
  const int n = static_cast<int>(comGoodArr_.size());
  int rows = n / kGridColumns + 1;
  if (n != 0 && n % kGridColumns == 0) --rows;
  const int cells = std::max(rows * kGridColumns, pageSize);
  // The list is created on the first call and later calls just give it new data. The first package
  // serves as the cell template and also sets the list's size and position.
  if (!itemList_) {
    const auto& cellTemplate = itemPackages_.at(0);
    itemList_ =
        rt::make<ListPanel>(cellTemplate, ListPanelOptions{.onItemInitCall = {this, &CompanionWin::fillItemCell},
                                                           .w = cellTemplate->width() * kGridColumns,
                                                           .h = cellTemplate->height() * kGridRows,
                                                           .xgap = 0,
                                                           .ygap = 0,
                                                           .xNum = kGridColumns});
    itemList_->setPosition(cellTemplate->position());
    itemList_->setScrollBarType(1);
    itembox_->addChild(itemList_);
    itemList_->showPagePoint(pagePoint_);
  }
  // The entry points at the icon of the first cell. It is removed before the refill, and
  // fillItemCell() puts it back if there is a first item; with an empty list it stays absent.
  role()->displayList->remove("0107");
  rt::ValueList indexes;
  // Cells carry an index, not the goods, so that fillItemCell() can tell a blank cell by an index
  // beyond the end of comGoodArr_.
  for (int k = 0; k < cells; ++k) indexes.emplace_back(k);
  itemList_->setData(rt::Value(std::move(indexes)));
}

void CompanionWin::fillItemCell(const rt::Ref<ListPanelItem>& cell) {
  const auto ui = cell->ui().as<rt::Container>();
  if (!ui) return;
  ui->setVisible(true);
  // A cell can be filled more than once, so its former content is found by name and dropped. This
  // comes before the test for goods, so that a cell whose item is gone ends up blank.
  if (const auto old = ui->getChildByName(kItemContent)) ui->removeChild(old);
  const int k = rt::toInt(cell->getData());
  const auto goods = rt::itemOr(comGoodArr_, k);
  if (!goods) return;
  const auto content = rt::make<Graph>();
  content->setName(kItemContent);
  ui->addChild(content);
  const auto icon = rt::make<Graph>();
  icon->setMouseChildren(false);
  content->addChild(icon);
  AddGoodsIconHelper::getInstance()->addGoodsIcon(icon, goods, {}, true);
  placeInCell(icon, itemPackages_.at(0)->width());
  if (const auto tip = icon->obj().as<TipDataVO>()) tip->gzNum = k;
  icon->setData(goods);
  icon->setMouseEnabled(true);
  icon->on(rt::Click, {this, &CompanionWin::iconClick});
  const auto count = countText(goods->maxNum);
  content->addChild(count);
  plateUnder(count);
  // The first icon is registered under "0107" with a transparent 64 x 64 rectangle added to it,
  // which gives it that extent whatever its picture measures. The rectangle itself takes no mouse
  // input.
  if (k == 0) {
    const auto hitArea = rt::make<Graph>();
    hitArea->graphics().beginFill(0, 0);
    hitArea->graphics().drawRect(0, 0, kItemHit.width, kItemHit.height);
    hitArea->setMouseEnabled(false);
    icon->addChild(hitArea);
    role()->displayList->put("0107", icon);
  }
}

void CompanionWin::turnItemPage(int by) {
  // Stops at both ends, so currentPage stays within 1 to totalPage and the pages do not wrap
  // round.
  if ((by < 0 && currentPage <= 1) || (by > 0 && currentPage >= totalPage)) return;
  currentPage += by;
  page(goodsArr);
  drawWebItems();
}

void CompanionWin::iconClick(rt::PointerEvent& event) {
  event.stopPropagation();
  const auto icon = event.currentTarget().as<Graph>();
  const auto goods = icon ? icon->data().as<GoodDataVO>() : nullptr;
  if (!goods) return;
  // The icon's top left corner in global coordinates, cut to whole pixels, travels with the goods
  // in the event.
  const rt::Point at = icon->localToGlobal({0, 0});
  goods->x = static_cast<int>(at.x);
  goods->y = static_cast<int>(at.y);
  goodsUse(goods);
}

void CompanionWin::goodsUse(const rt::Ref<GoodDataVO>& goods) {
  const auto stats = currentObj.as<CompanionVO>();
  // The main character is refused here, before any event is raised. When currentObj is not a
  // CompanionVO, the event still goes out with an experience of 0.
  if (stats && stats->id == role()->generalID()) return void(DisplayHelper::showInfoTxt("主角不可使用此道具"));
  CompanionEvent use;
  use.actionType = CompanionEvent::kOfferItem;
  use.useGoods = goods;
  use.personExp = stats ? static_cast<int>(stats->exp) : 0;
  raise(use);
}

// Handles the reply to a used item: sums the rewards, reports them, brings the bag up to date and
// redraws. Two experience rewards of 200 and 300 appear as one line with 500.
void CompanionWin::goodsUseFun(const bag::UseReply& reply) {
  for (const auto& reward : reply.rewards) {
    if (reward->bonusType == BonusType::kSilver) goodsYinbi_ += reward->dataBonus;
    if (reward->bonusType == BonusType::kExperience) goodsJinyan_ += reward->dataBonus;
  }
  std::vector<std::string> texts;
  if (goodsYinbi_ != 0) texts.push_back("获得沙银：" + std::to_string(goodsYinbi_));
  if (goodsJinyan_ != 0) texts.push_back("获得经验：" + std::to_string(goodsJinyan_));
  if (!texts.empty()) DisplayHelper::showInfoTxt(texts);
  // A reference to the shared bag list, so the changes below reach whatever else reads it.
  auto& materials = GoodsVO::getInstance()->cailiaoArr;
  for (const auto& changed : reply.changed.records) {
    for (const auto& held : materials) {
      // The reply carries the amount that is left, not the amount used, so it replaces the held
      // count. Stacks that reach 0 are erased afterwards, outside the loop that walks the list.
      if (held->id == changed->id) held->maxNum = changed->maxNum;
    }
  }
  std::erase_if(materials, [](const auto& held) { return held->maxNum == 0; });
  const GoodsList items = experienceItems();
  items.empty() ? noGoodsIcon() : showGoodsIcon(items);
  // The sums are members, so they are cleared here to keep them out of the next reply's message.
  goodsYinbi_ = goodsJinyan_ = 0;
}

// ---- The walking image

void CompanionWin::updataReItemBtn() {
  // Sets the button's state and tip, and leaves in isChangeImage_, walkingCost_ and huobiStr_ what
  // changeImageID() and callbackFun() use later. It must therefore run whenever currentObj
  // changes, as personChoice1() does.
  const auto stats = currentObj.as<CompanionVO>();
  if (!stats) return;
  const auto character = role();
  const int look = lookOf(stats->imageID, stats->itemID);
  const int walking = lookOf(character->imageID(), character->roleType());
  isChangeImage_ = false;
  if (stats->id == generalID) {
    // Both sides went through lookOf(), so an image id of 0 matches the template's default skin: 0
    // with a Default_SkinID of 12 equals 12.
    if (look == walking) {
      changePartner_->setDisabled(true);
      return setTip(changePartner_, {"该伙伴为当前场景上的行走角色"});
    }
    changePartner_->setDisabled(false);
    isChangeImage_ = true;
    return setTip(changePartner_, {"将主角设置为行走角色，无需消耗好感度"});
  }
  if (look == character->imageID()) {
    changePartner_->setDisabled(true);
    return setTip(changePartner_, {"该伙伴为当前场景上的行走形象"});
  }
  changePartner_->setDisabled(false);
  const rt::Value row = XMLHelper::findData("MonsterSystem_PartnerTemp", stats->itemID);
  walkingCost_ = row.isNone() ? 0 : rt::toInt(row["ChangePartner_Cost"]);
  std::tie(huobiNum_, huobiStr_) = walkingCurrency(row.isNone() ? 0 : rt::toInt(row["ChangePartner_CostType"]));
  // Holding exactly the cost is enough. The button stays enabled even when the amount falls short;
  // the refusal comes in callbackFun(), after the player has confirmed.
  isChangeImage_ = huobiNum_ >= walkingCost_;
  setTip(changePartner_, {"消耗" + std::to_string(walkingCost_) + huobiStr_ + "，将该伙伴设置为场景上的行走形象"});
}

void CompanionWin::changeIdEvent() {
  if (!changePartner_->disabled()) changeImageID();
}

void CompanionWin::changeImageID() {
  const auto stats = currentObj.as<CompanionVO>();
  if (!stats) return;
  std::string text;
  if (stats->id == generalID) {
    text = "您是否将主角设置为场景中的行走形象？";
  } else {
    const auto row = XMLHelper::getRoleImg(stats->itemID);
    // The name goes into marked-up text, so it is escaped before the colour is put round it; a
    // template without a role image row gives an empty name.
    const std::string name = rt::escapeMarkup(row ? row->Partner_Name : "");
    text = "您将消耗" + std::to_string(walkingCost_) + rt::escapeMarkup(huobiStr_) + "，将" +
           rt::inColor(XMLHelper::getColorByQualityByPartner(stats->quality), name) + "设置为场景中的行走形象";
  }
  AlertBoxVO question("提示", text, {this, [this](int answer, const rt::Value&) { callbackFun(answer); }});
  question.uniqueflag = kChangeImageKey;
  question.obj = 1;
  AlertBox::show(question);
}

void CompanionWin::callbackFun(int answer) {
  if (answer != AlertBoxVO::kOk) return;
  // The partner is read again here because the answer arrives later than the question, when
  // currentObj may have changed.
  const auto stats = currentObj.as<CompanionVO>();
  if (!stats) return;
  if (!isChangeImage_) return void(DisplayHelper::showInfoTxt("对不起，您的好感度不足，设置行走形象失败！"));
  CompanionEvent change;
  change.actionType = CompanionEvent::kSetWalkingImage;
  change.imageID = stats->imageID;
  change.personID = stats->id;
  raise(change);
}

// ---- Dismissal and the equipment arrows

void CompanionWin::jieguClick() {
  // Nothing is removed from the roster here: the method checks that the partner is not the walking
  // figure, fills in the shown name and passes the record on in an event.
  const auto partner = chosen();
  if (!partner) return;
  if (role()->imageID() == partner->imageID) {
    return void(DisplayHelper::showInfoTxt("该形象为场景上的行走角色，请先更换形象再解雇！"));
  }
  partner->personName = idChangeName(*partner);
  CompanionEvent dismiss;
  dismiss.actionType = CompanionEvent::kShowInfo;
  dismiss.personObj = partner;
  raise(dismiss);
}

void CompanionWin::equipShowEvent(const rt::Ref<EquipVO>& piece) {
  if (!piece) return;
  const auto stats = currentObj.as<CompanionVO>();
  // The partner's level is written on the piece itself before it is handed on, or 0 when no own
  // partner is chosen.
  piece->currentPersonLv = stats ? stats->lv : 0;
  CompanionEvent upgrade;
  upgrade.actionType = CompanionEvent::kStrengthen;
  upgrade.equipObj = piece;
  raise(upgrade);
}

// With an id, the matching partner first becomes the chosen one; with 0, or an id that is not
// listed, the present choice stays. The request then names both the partner and its owner.
void CompanionWin::personDisEvent(int personID) {
  if (personID != 0) {
    const auto found = std::ranges::find(personArr, personID, &ExItemBaseVO::id);
    if (found != personArr.end()) personNum = static_cast<int>(found - personArr.begin());
  }
  const auto partner = chosen();
  if (!partner) return;
  CompanionEvent equipment;
  equipment.actionType = CompanionEvent::kRequestEquipment;
  equipment.personID = partner->id;
  equipment.rollId = partner->roleID;
  raise(equipment);
}

}  // namespace kesra::companion
