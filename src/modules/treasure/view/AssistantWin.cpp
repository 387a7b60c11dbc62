// The workshop's frame: the partners and the bag, their treasures, the tabs, the pages, the lock and the success.

#include "modules/treasure/view/AssistantWin.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/CompanionVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/treasure/model/TreasureEvent.h"
#include "modules/treasure/model/TreasureMessages.h"
#include "modules/treasure/view/TreasureHelpers.h"
#include "runtime/core/Lookup.h"
#include "runtime/text/Markup.h"
#include "ui/icon/AddGoodsIconHelper.h"
#include "ui/list/ListPanel.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"
#include "ui/win/UILayoutKey.h"

namespace kesra::treasure {
namespace {

constexpr char kBagLabel[] = "背包";
constexpr int kBagQuality = 1;
// In tab order: takeWidgets reads kViews[tab - 1], so this order must match kLevelUp to kAdvance.
constexpr std::array<const char*, 3> kViews{"levelable", "zhuanHuanLable", "shengJieLable"};

/// A stat record of a real partner, not the empty one that stands for the bag.
bool isRealPartner(const rt::Ref<CompanionVO>& partner) { return partner && partner->itemID != 0; }

}  // namespace

void AssistantWin::raise(TreasureEvent& event) { dispatch(event); }

void AssistantWin::hideTip() {
  if (const auto tips = TipsVO::getInstance()->bagTipsWin) tips->unVisible();
}

// ---- Building

void AssistantWin::init() {
  BaseWin::init();
  setMode(true);
  // The size is taken once here and handed to followStack whenever the visibility changes.
  stackArea_ = {0, 0, width(), height()};
  // Calls the base directly and so skips the stack and anchor work of this class's own setVisible.
  BaseWin::setVisible(false);
  // The widgets must be collected before the button rows are applied and the handlers attached,
  // since both use the references stored here.
  takeWidgets();
  applyButtonRow(4, levelNormal_.button, &levelNormal_);
  applyButtonRow(5, levelGold_.button, &levelGold_);
  applyButtonRow(6, convertNormal_.button, &convertNormal_);
  applyButtonRow(7, convertGold_.button, &convertGold_);
  applyButtonRow(8, advanceGold_.button, &advanceGold_);
  advanceNormal_.button->setVisible(false);

  // While a compound is on its way every control of the window waits.
  const auto locked = [this](auto action) {
    // isClick is read when the click arrives, not when the handler is made, so one flag locks and
    // frees the controls wired through this wrapper.
    return rt::Callback<void(rt::PointerEvent&)>{this, [this, action](rt::PointerEvent&) {
                                                   if (!isClick) action();
                                                 }};
  };
  close_->on(rt::Click, locked([this] { closeModel(); }));
  back_->on(rt::Click, locked([this] {
              closeModel();
              TreasureEvent back(TreasureEvent::kBack);
              raise(back);
            }));
  partnerBack_->on(rt::Click, locked([this] { turnPartnerPage(-1); }));
  partnerNext_->on(rt::Click, locked([this] { turnPartnerPage(1); }));
  treasureBack_->on(rt::Click, locked([this] { turnTreasurePage(-1); }));
  treasureNext_->on(rt::Click, locked([this] { turnTreasurePage(1); }));
  for (int tab = kLevelUp; tab <= kAdvance; ++tab) tabs_[tab - 1]->on(rt::Click, locked([this, tab] { showTab(tab); }));
  for (ActionButton* action : {&levelNormal_, &levelGold_, &convertNormal_, &convertGold_, &advanceGold_}) {
    action->button->on(rt::Click, locked([this, action] { onAction(*action); }));
  }
  for (int tab = kLevelUp; tab <= kAdvance; ++tab) {
    view(tab).places.at(0).root->on(rt::Click, locked([this, tab] { onSourceClick(tab); }));
  }
  // The conversion view needs its source and three targets at this point: at() throws for a place
  // that wasn't collected.
  for (int target = 1; target <= 3; ++target) {
    view(kConvert).places.at(target).root->on(rt::Click, locked([this, target] { onTargetClick(target); }));
  }
  // The web build uses the fixed places and the pager buttons. Elsewhere the first place of each
  // kind serves as the pattern for a scrolling list, so the fixed ones are hidden and clicks are
  // attached cell by cell in fillEntryCell and fillTreasureCell.
  if (isWebBuild()) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      // The index is captured and the entry looked up at the click, so the handler sees the
      // partner that the entry holds by then and not the one from init.
      entries_[i].root->on(rt::Click, locked([this, i] { pickEntry(entries_.at(i)); }));
    }
    for (std::size_t i = 0; i < treasurePlaces_.size(); ++i) {
      treasurePlaces_[i].root->on(rt::Click, locked([this, i] { pickTreasure(treasurePlaces_.at(i).item, false); }));
    }
    partnerDots_->setVisible(false);
    treasureDots_->setVisible(false);
  } else {
    for (const auto& entry : entries_) entry.root->setVisible(false);
    for (const auto& place : treasurePlaces_) place.root->setVisible(false);
    // The lists scroll; their page dots take the pagers' place.
    partnerBack_->parent()->setVisible(false);
    treasureBack_->parent()->setVisible(false);
  }
  // Called last, when the widgets and their handlers are in place.
  if (func_) func_(rt::Value());
}

// Collects the parts of one treasure place. Ring, highlight and name backing come from find and
// are tested for null before use. The values go into Place by position, so their order must follow
// its fields.
AssistantWin::Place AssistantWin::placeOf(const rt::Ref<LayoutDic>& parts, const rt::Ref<Graph>& root) {
  return {root,
          parts->get<Graph>("itemIcon"),
          parts->get<TextField>("nameTxt"),
          parts->get<TextField>("spotpage"),
          parts->find("quan"),
          parts->find<ToggleButton>("package"),
          parts->find<MovieClip>("iconItemXZ"),
          nullptr,
          0,
          parts->find("nameBack")};
}

void AssistantWin::takeWidgets() {
  close_ = widget<Button>("close");
  const auto partners = dic->sub("mycompanion");
  partnerArea_ = widget<Graph>("mycompanion");
  // Repeated parts come as a list, and the position in it is the index that sub takes for the
  // parts inside.
  const auto labels = partners->all<Graph>("labelpartner");
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const auto parts = partners->sub("labelpartner", static_cast<int>(i));
    entries_.push_back({labels[i], parts->get<ToggleButton>("package"), parts->get("inBattle"), nullptr, false});
  }
  partnerBack_ = partners->get<Button>("pageBox.backPage");
  partnerNext_ = partners->get<Button>("pageBox.nextPage");
  partnerPageText_ = partners->get<TextField>("pageBox.spotpage");
  partnerDots_ = partners->get<StateImage>("pageBox1");
  const auto middle = dic->sub("zhongJian");
  treasureArea_ = widget<Graph>("zhongJian");
  const auto places = middle->all<Graph>("itemChoice");
  for (std::size_t i = 0; i < places.size(); ++i) {
    treasurePlaces_.push_back(placeOf(middle->sub("itemChoice", static_cast<int>(i)), places[i]));
  }
  treasureBack_ = middle->get<Button>("pageBox.backPage");
  treasureNext_ = middle->get<Button>("pageBox.nextPage");
  treasurePageText_ = middle->get<TextField>("pageBox.spotpage");
  treasureDots_ = middle->get<StateImage>("pageBox2");
  const auto tabs = dic->sub("rightLabel")->all<ToggleButton>("labelBtn");
  for (int i = 0; i < 3; ++i) tabs_[i] = tabs.at(i);
  back_ = widget<Button>("rightLabel.returnWp");

  for (int tab = kLevelUp; tab <= kAdvance; ++tab) {
    auto& shown = view(tab);
    const auto parts = dic->sub(kViews[tab - 1]);
    shown.root = widget<Graph>(kViews[tab - 1]);
    shown.cost = parts->get<TextField>("xhNameTxt");
    shown.costBack = parts->find("costBack");
    // Conversion has no property texts; resetView tests both for null for this reason.
    if (tab != kConvert) {
      shown.oldValue = parts->get<TextField>("shuXing.oldTxt");
      shown.newValue = parts->get<TextField>("shuXing.newTxt");
    }
    // Place 0 is the source in each view. The conversion view has a part of its own for it and the
    // targets follow from 1. In the other views the first iconName is the source, and a second one
    // in the advance view shows the product.
    if (tab == kConvert) {
      shown.places.push_back(placeOf(parts->sub("wpIconName"), parts->get<Graph>("wpIconName")));
      const auto targets = parts->all<Graph>("iconName");
      for (std::size_t i = 0; i < targets.size() && i < 3; ++i) {
        shown.places.push_back(placeOf(parts->sub("iconName", static_cast<int>(i)), targets[i]));
      }
      // One success clip for each target, found by chosenTarget_ - 1. The other two views fill
      // only the first slot, so code that goes through the clips must expect null.
      shown.clips = {parts->get<MovieClip>("lvweaponZuo"), parts->get<MovieClip>("lvweaponZhong"),
                     parts->get<MovieClip>("lvweaponYou")};
    } else {
      const auto placeRoots = parts->all<Graph>("iconName");
      for (std::size_t i = 0; i < placeRoots.size(); ++i) {
        shown.places.push_back(placeOf(parts->sub("iconName", static_cast<int>(i)), placeRoots[i]));
      }
      shown.clips = {parts->get<MovieClip>("lvweapon"), nullptr, nullptr};
    }
    for (const auto& clip : shown.clips) {
      if (!clip) continue;
      clip->stop();
      clip->setVisible(false);
      // The clips take no mouse input, so they can't catch clicks meant for the controls.
      clip->setMouseEnabled(false);
    }
  }
  const auto levelUp = dic->sub("levelable"), convert = dic->sub("zhuanHuanLable"), advance = dic->sub("shengJieLable");
  levelNormal_.button = levelUp->get<Button>("lvButton");
  levelGold_.button = levelUp->get<Button>("goldLevel");
  convertNormal_.button = convert->get<Button>("zhButton");
  convertGold_.button = convert->get<Button>("goldzh");
  advanceNormal_.button = advance->get<Button>("sjButton");
  advanceGold_.button = advance->get<Button>("goldsj");
}

// Before init there are no widgets, so only the base visibility changes. Afterwards the window's
// place on the stack and the anchors follow each change.
void AssistantWin::setVisible(bool visible) {
  BaseWin::setVisible(visible);
  if (!isInit()) return;
  // Its own key: under the treasure window's, that window's close would take the workshop off the stack.
  followStack(UILayoutKey::TREASURE_ASSISTANT_KEY, stackArea_);
  visible ? registerAnchors() : removeAnchors();
}

// Puts the window's main controls into the role's display list under fixed keys. removeAnchors
// names the same keys, so a key added here must be added there too.
void AssistantWin::registerAnchors() {
  const auto& anchors = role()->displayList;
  constexpr std::array kEntryKeys{"3601", "3602", "3603"};
  constexpr std::array kPlaceKeys{"3605", "3606", "3607", "3608"};
  for (std::size_t i = 0; i < kEntryKeys.size() && i < entries_.size(); ++i)
    anchors->put(kEntryKeys[i], entries_[i].root);
  const auto partners = CompanionData::exItemBaseVOList().size();
  // Aims at the bag, which follows the partners: with 5 partners it is entry 5. The index stops at
  // 7 and at the last entry, whichever is smaller.
  if (!entries_.empty())
    anchors->put("3604", entries_.at(std::min<std::size_t>({7, partners, entries_.size() - 1})).root);
  for (std::size_t i = 0; i < kPlaceKeys.size() && i < treasurePlaces_.size(); ++i) {
    anchors->put(kPlaceKeys[i], treasurePlaces_[i].root);
  }
  anchors->put("3609", levelNormal_.button);
  anchors->put("3610", levelGold_.button);
  anchors->put("3611", convertNormal_.button);
  anchors->put("3612", convertGold_.button);
  anchors->put("3613", close_);
}

void AssistantWin::removeAnchors() {
  // Without a role there is no display list to clear.
  if (!role()) return;
  for (const char* key :
       {"3601", "3602", "3603", "3604", "3605", "3606", "3607", "3608", "3609", "3610", "3611", "3612", "3613"}) {
    role()->displayList->remove(key);
  }
}

// The anchors go first, because they refer to widgets of this window. The lists are disposed and
// the stored references dropped before the base class takes the window down.
void AssistantWin::dispose() {
  removeAnchors();
  for (const auto& list : {partnerList_, treasureList_}) {
    if (list) list->dispose();
  }
  partnerList_ = treasureList_ = nullptr;
  entries_.clear();
  treasurePlaces_.clear();
  views_ = {};
  BaseWin::dispose();
}

// ---- Opening and closing

void AssistantWin::showModel(int type, int companionID) {
  // Opens the window on tab `type`. The page is worked out first, then the entries or the list are
  // filled and one is picked, and last the tab is shown and the window made visible. A companionID
  // of -1 asks for no particular partner.
  const auto partners = CompanionData::exItemBaseVOList();
  // The bag counts as one more entry after the partners, so a last page full of partners is
  // followed by another page for the bag.
  companionTotalPage_ = pagesOf(partners.size() + 1, companionPageSize);
  // There may be fewer partners than at the last opening, so the remembered page is held within
  // the new total.
  companionCurrentPage_ = std::min(companionCurrentPage_, companionTotalPage_);
  const auto found = std::ranges::find(partners, companionID, &ExItemBaseVO::id);
  if (companionID != -1 && found != partners.end()) {
    // With pages of 4, the partner at index 9 is on page 9 / 4 + 1 = 3.
    companionCurrentPage_ = static_cast<int>(found - partners.begin()) / companionPageSize + 1;
  }
  partnerPageText_->setText(std::to_string(companionCurrentPage_) + "/" + std::to_string(companionTotalPage_));
  // pickEntry empties the view of tab_ and skips that while it is 0, so a tab is set before the
  // pick.
  if (tab_ == 0) tab_ = type;
  if (isWebBuild()) {
    // Every opening lists the picked partner's treasures anew, also when the window was left by the back key or
    // another window rather than by its own close: what the partner wears may have changed meanwhile.
    currentCompanionID_ = 0;
    fillEntries();
    // An id of -1 takes the first visible entry, which is the bag when there are no partners. An
    // id that isn't on the page picks nothing.
    const Entry* picked = nullptr;
    for (const auto& entry : entries_) {
      if (!entry.root->visible()) continue;
      if (companionID == -1 || (entry.partner && entry.partner->id == companionID)) {
        picked = &entry;
        break;
      }
    }
    if (picked) pickEntry(*picked);
  } else {
    // The list is made at the first opening and kept; later openings only give it new data.
    if (!partnerList_ && !entries_.empty()) {
      partnerList_ =
          partnerStrip(entries_.front().root, *partnerArea_, partnerDots_, {this, &AssistantWin::fillEntryCell});
    }
    rt::ValueList shown(partners.begin(), partners.end());
    // The bag travels as a plain text, so a cell whose data isn't a partner record is the bag's.
    shown.push_back(rt::Value(kBagLabel));
    if (partnerList_) partnerList_->setData(rt::Value(std::move(shown)));
    if (!partners.empty()) {
      // pickEntry returns early for the partner that is already current; 0 makes it list the
      // treasures again.
      currentCompanionID_ = 0;
      pickEntry({nullptr, nullptr, nullptr, partners.front(), false});
    }
    // The cells were filled before the pick: the first partner's lights, and no other's, the bag's included.
    if (partnerList_) {
      for (const auto& cell : partnerList_->getAllItem()) {
        if (cell->ui()) lightIfCurrent(cell);
      }
    }
  }
  // These rows are applied at each opening rather than in init, so a lock or an activity that has
  // changed since shows on the tabs.
  applyButtonRow(9, tabs_[0], nullptr);
  applyButtonRow(10, tabs_[1], nullptr);
  applyButtonRow(11, tabs_[2], nullptr);
  // showTab does almost nothing when its tab is already open. With 0 here it runs in full and
  // empties the view.
  tab_ = 0;
  showTab(type);
  setVisible(true);
  fadeIn();
}

// Frees the lock, so a compound still on its way doesn't leave the next opening without working
// controls, and goes back to the first pages and the bag.
void AssistantWin::closeModel() {
  isClick = false;
  companionCurrentPage_ = treasureCurrentPage_ = 1;
  currentCompanionID_ = 0;
  setVisible(false);
}

// ---- Partners and the bag

void AssistantWin::fillEntries() {
  const auto partners = CompanionData::exItemBaseVOList();
  // The partner and the bag mark of the page before must go too, because a click on the entry
  // reads them.
  for (auto& entry : entries_) {
    entry.root->setVisible(false);
    entry.partner = nullptr;
    entry.isBag = false;
  }
  const std::size_t first = static_cast<std::size_t>(companionCurrentPage_ - 1) * companionPageSize;
  std::size_t label = 0;
  for (std::size_t i = first; i < partners.size() && label < companionPageSize && label < entries_.size();
       ++i, ++label) {
    auto& entry = entries_[label];
    entry.root->setVisible(true);
    entry.partner = partners[i];
    entry.name->setText(partners[i]->personName);
    entry.name->setTextColor(XMLHelper::getColorByQualityByPartner(partners[i]->quality));
    entry.inBattle->setVisible(partners[i]->lineupLocation > 0);
  }
  // The bag takes the label after the last partner, if the page has one left. With four labels and
  // 5 partners, page 1 holds four partners, and page 2 the fifth partner and then the bag.
  if (label < entries_.size()) {
    auto& bag = entries_[label];
    bag.root->setVisible(true);
    bag.isBag = true;
    bag.name->setText(kBagLabel);
    bag.name->setTextColor(XMLHelper::getColorByQualityByPartner(kBagQuality));
    bag.inBattle->setVisible(false);
  }
  partnerBack_->setDisabled(companionCurrentPage_ <= 1);
  partnerNext_->setDisabled(companionCurrentPage_ >= companionTotalPage_);
}

// Makes a partner or the bag the current owner, drops the picked treasure and lists the new
// owner's. The bag is listed again at each pick. The partner who is already current is just lit,
// so a caller that needs a fresh list sets currentCompanionID_ to 0 first.
void AssistantWin::pickEntry(const Entry& entry) {
  // In the scrolling list onEntryTap has already put out the other cells.
  if (isWebBuild()) {
    for (const auto& each : entries_) setPicked(each.name, false);
  }
  setPicked(entry.name, true);
  if (entry.isBag) {
    treasureCurrentPage_ = 1;
    currentCompanionID_ = 0;
    currentTreasureVO_ = nullptr;
    listTreasures();
    if (tab_ != 0) resetView(tab_);
    return;
  }
  if (!entry.partner || entry.partner->id == currentCompanionID_) return;
  // Set before listTreasures, which reads it to choose between the bag and a partner.
  currentCompanionID_ = entry.partner->id;
  treasureCurrentPage_ = 1;
  currentTreasureVO_ = nullptr;
  if (tab_ != 0) resetView(tab_);
  listTreasures();
}

// A cell without a partner is the bag's, and the bag is current when the id is 0.
void AssistantWin::lightIfCurrent(const rt::Ref<ListPanelItem>& cell) {
  const auto partner = cell->getData().as<ExItemBaseVO>();
  setPicked(cell->part<ToggleButton>("package"),
            partner ? partner->id == currentCompanionID_ : currentCompanionID_ == 0);
}

// Fills one cell of the scrolling partner list. A cell may be filled again with other data, so the
// old icon is removed and the battle mark set either way.
void AssistantWin::fillEntryCell(const rt::Ref<ListPanelItem>& cell) {
  const auto name = cell->part<ToggleButton>("package");
  const auto partner = cell->getData().as<ExItemBaseVO>();
  lightIfCurrent(cell);
  const auto icon = cell->part<Graph>("iconImg");
  icon->removeChildren();
  cell->part("inBattle")->setVisible(partner && partner->lineupLocation > 0);
  if (!partner) {
    name->setTextColor(XMLHelper::getColorByQualityByPartner(kBagQuality));
    name->setText(kBagLabel);
  } else {
    name->setTextColor(XMLHelper::getColorByQualityByPartner(partner->quality));
    // The partner whose itemid equals the role's type is the player's own character and goes by
    // the role's name.
    setNameBesidePortrait(name,
                          partner->itemid == role()->roleType ? std::string(role()->roleName) : partner->personName);
    if (const auto look = XMLHelper::getRoleImg(partner->itemid)) {
      AddGoodsIconHelper::getInstance()->addGoodsIcon(icon, rt::Value(look->Partner_Icon64), {}, false, false);
      icon->setScale(portraitScale(*name));
    }
  }
  cell->ui()->on(rt::Click, {this, &AssistantWin::onEntryTap});
}

void AssistantWin::onEntryTap(rt::Event& tap) {
  // Taps in the list don't pass through the wrapper made in init, so the lock is tested here.
  if (isClick || !partnerList_) return;
  const auto target = tap.currentTarget().as<rt::Node>();
  for (const auto& cell : partnerList_->getAllItem()) {
    if (!cell->ui() || cell->ui() != target) continue;
    // pickEntry puts out the other entries on the web build only, so here it is done before the
    // call.
    for (const auto& each : partnerList_->getAllItem()) {
      if (each->ui()) setPicked(each->part<ToggleButton>("package"), false);
    }
    const auto partner = cell->getData().as<ExItemBaseVO>();
    return pickEntry({nullptr, cell->part<ToggleButton>("package"), nullptr, partner, !partner});
  }
}

// ---- Treasures

GoodsList AssistantWin::bagTreasures() const {
  GoodsList treasures = GoodsVO::getInstance()->baowuArr;
  // refreshAfterSuccess turns a position in this list into a page, so it must use the same order
  // as listTreasures.
  sortTreasures(treasures);
  return treasures;
}

// Shows the treasures of the current owner. The bag is split into pages, while a partner's
// treasures always count as one page.
void AssistantWin::listTreasures() {
  const bool bag = currentCompanionID_ == 0;
  listed_ = bag ? bagTreasures() : CompanionData::backCommonPartnerVO(currentCompanionID_)->treasureList;
  treasureTotalPage_ = bag ? pagesOf(listed_.size(), treasurePageSize) : 1;
  // The bag may have shrunk since the page was chosen, so the page is held within the new total.
  treasureCurrentPage_ = std::min(treasureCurrentPage_, treasureTotalPage_);
  treasurePageText_->setText(std::to_string(treasureCurrentPage_) + "/" + std::to_string(treasureTotalPage_));
  if (isWebBuild()) {
    const GoodsList page =
        bag ? GoodsVO::backCurrentGoodsArr(listed_, treasureCurrentPage_, treasurePageSize) : listed_;
    for (std::size_t i = 0; i < treasurePlaces_.size(); ++i) {
      auto& place = treasurePlaces_[i];
      // Places beyond the page's treasures are emptied as well as hidden, so a search by item
      // can't find an old one.
      if (i >= page.size()) {
        emptyPlace(place);
        place.root->setVisible(false);
        continue;
      }
      place.root->setVisible(true);
      showInPlace(place, page[i]);
      AddGoodsIconHelper::getInstance()->addGoodsIcon(place.icon, page[i], {}, true, true);
    }
    treasureBack_->setDisabled(treasureCurrentPage_ <= 1);
    treasureNext_->setDisabled(treasureCurrentPage_ >= treasureTotalPage_);
    // The highlights go with the old page; a caller that wants a treasure to stay lit must light
    // it after this method.
    unselectTreasures();
    return;
  }
  // Made at first use from the first place. The window holds two columns and two rows with a gap
  // of 5: a cell of 100 by 80 gives 200 by 165.
  if (!treasureList_ && !treasurePlaces_.empty()) {
    const auto& cell = treasurePlaces_.front().root;
    treasureList_ = listInPlaceOf(cell, *treasureArea_, treasureDots_,
                                  {.onItemInitCall = {this, &AssistantWin::fillTreasureCell},
                                   .w = cell->width() * 2,
                                   .h = cell->height() * 2 + 5,
                                   .xgap = 0,
                                   .ygap = 5,
                                   .yNum = 2});
  }
  if (treasureList_) treasureList_->setData(listed_);
}

void AssistantWin::fillTreasureCell(const rt::Ref<ListPanelItem>& cell) {
  const auto treasure = cell->getData().as<GoodDataVO>();
  if (!treasure) return;
  const auto root = cell->ui<rt::Container>();
  const auto icon = cell->part<Graph>("itemIcon");
  AddGoodsIconHelper::getInstance()->addGoodsIcon(icon, treasure, {}, true, true);
  cell->part<TextField>("nameTxt")->setHtmlText(
      rt::inColor(XMLHelper::getColorByQuality(treasure->quality), rt::escapeMarkup(treasure->name)));
  const bool starred = treasure->shell_LV > 0;
  const auto star = cell->part<TextField>("spotpage");
  star->setVisible(starred);
  star->setText(std::to_string(treasure->shell_LV));
  if (const auto ring = root->getChildByName("quan")) ring->setVisible(starred);
  if (const auto toggle = root->getChildByName("package").as<ToggleButton>()) {
    // A cell can be filled after the pick, so its highlight is taken from currentTreasureVO_.
    setPicked(toggle, currentTreasureVO_ && currentTreasureVO_ == treasure);
  }
  cell->ui()->on(rt::Click, {this, &AssistantWin::onTreasureTap});
}

void AssistantWin::onTreasureTap(rt::Event& tap) {
  if (isClick || !treasureList_) return;
  const auto target = tap.currentTarget().as<rt::Node>();
  // The cells are lit in a first pass and the treasure picked in a second. The order matters: if
  // the tab can't use the treasure, the pick ends in resetView, which puts the highlight out
  // again.
  for (const auto& cell : treasureList_->getAllItem()) {
    if (!cell->ui()) continue;
    const auto toggle = cell->ui<rt::Container>()->getChildByName("package").as<ToggleButton>();
    setPicked(toggle, cell->ui() == target);
  }
  for (const auto& cell : treasureList_->getAllItem()) {
    if (cell->ui() && cell->ui() == target) return pickTreasure(cell->getData().as<GoodDataVO>(), true);
  }
}

// Puts out the fixed places and the list's cells alike, so callers needn't know which of the two
// the build shows.
void AssistantWin::unselectTreasures() {
  for (const auto& place : treasurePlaces_) {
    setPicked(place.toggle, false);
  }
  if (!treasureList_) return;
  for (const auto& cell : treasureList_->getAllItem()) {
    if (!cell->ui()) continue;
    if (const auto toggle = cell->ui<rt::Container>()->getChildByName("package").as<ToggleButton>()) {
      setPicked(toggle, false);
    }
  }
}

// Makes a treasure the current one and shows it on the open tab. `touch` means that the caller has
// already lit the cell; otherwise the highlight is moved here.
void AssistantWin::pickTreasure(const rt::Ref<GoodDataVO>& treasure, bool touch) {
  if (!treasure) return;
  // Two picks from the same slot of a partner count as one treasure. For the bag, with companion
  // id 0, this is never so, and each pick is shown anew.
  const bool sameSlot =
      currentTreasureVO_ && currentCompanionID_ != 0 && treasure->slotID == currentTreasureVO_->slotID;
  if (!touch) {
    unselectTreasures();
    const auto place = std::ranges::find(treasurePlaces_, treasure, &Place::item);
    if (place != treasurePlaces_.end()) setPicked(place->toggle, true);
    // The web build stops here, with the view left as it is. A touch pick goes on and shows the
    // current treasure again.
    if (sameSlot) return;
  }
  if (!sameSlot) currentTreasureVO_ = treasure;
  showTreasure(currentTreasureVO_);
}

// ---- Tabs and pages

void AssistantWin::showTab(int tab) {
  if (tab < kLevelUp || tab > kAdvance) return;
  // The open tab keeps its treasure; its button is merely lit again.
  if (tab == tab_ && view(tab).root->visible()) return setPicked(tabs_[tab - 1], true);
  for (int each = kLevelUp; each <= kAdvance; ++each) {
    view(each).root->setVisible(false);
    setPicked(tabs_[each - 1], false);
  }
  setPicked(tabs_[tab - 1], true);
  tab_ = tab;
  // Changing tabs drops the picked treasure, and the view is emptied before it becomes visible.
  resetView(tab);
  view(tab).root->setVisible(true);
}

void AssistantWin::turnPartnerPage(int by) {
  const int page = companionCurrentPage_ + by;
  if (!isWebBuild() || page < 1 || page > companionTotalPage_) return;
  companionCurrentPage_ = page;
  partnerPageText_->setText(std::to_string(companionCurrentPage_) + "/" + std::to_string(companionTotalPage_));
  fillEntries();
  // The first entry of the new page is picked, so the treasures listed belong to an owner who is
  // on the page.
  if (!entries_.empty() && entries_.front().root->visible()) pickEntry(entries_.front());
  resetView(tab_);
}

void AssistantWin::turnTreasurePage(int by) {
  const int page = treasureCurrentPage_ + by;
  if (!isWebBuild() || page < 1 || page > treasureTotalPage_) return;
  treasureCurrentPage_ = page;
  listTreasures();
  // The picked treasure may not be on the new page, so the view is emptied with it.
  resetView(tab_);
}

// ---- The compound and its success

void AssistantWin::onAction(ActionButton& action) {
  if (isClick || action.button->disabled() || !action.button->visible()) return;
  // Locked before the event goes out, so a listener that answers at once already finds the lock
  // set. onSuccessClipEnd and closeModel free it.
  isClick = true;
  TreasureEvent compound(TreasureEvent::kCompound);
  compound.changeID = action.sendId;
  compound.treasureVO = currentTreasureVO_;
  compound.personID = currentCompanionID_;
  raise(compound);
}

// Takes over a successful reply: stores it with its partner and plays the success clip of the open
// tab. The treasures are refreshed only when the clip ends, or at once if there is no clip or it
// has no frames.
void AssistantWin::updataAssistantWin(const rt::Ref<CompanionVO>& partner, const rt::Ref<Msg20305>& reply) {
  hideTip();
  lastPartner_ = partner;
  lastReply_ = reply;
  auto& clips = view(tab_).clips;
  // Targets 1 to 3 give clips 0 to 2. With no target chosen, 0 is raised to 1 and the first clip
  // plays.
  const int clipIndex = tab_ == kConvert ? std::clamp(chosenTarget_, 1, 3) - 1 : 0;
  playing_ = clips.at(clipIndex);
  if (!playing_ || playing_->totalFrames() == 0) return onSuccessClipEnd();
  playing_->setVisible(true);
  playing_->setLoop(false);
  playing_->gotoAndPlay(0);
  // Frames count from 0, so in a clip of 20 frames the script sits on frame 19.
  playing_->setFrameScript(playing_->totalFrames() - 1,
                           {this, [this](const rt::Ref<MovieClip>&) { onSuccessClipEnd(); }});
  juggler().add(playing_);
}

// Frees the window and puts the clip back to its first frame, then brings the view up to date. It
// also runs when no clip was played, and the part for the clip is then skipped.
void AssistantWin::onSuccessClipEnd() {
  isClick = false;
  // playing_ is emptied here because resetView skips the clip it names; the reset below can then
  // treat this clip like the others.
  if (const auto clip = std::exchange(playing_, nullptr)) {
    clip->setFrameScript(clip->totalFrames() - 1, {});
    clip->pause();
    clip->setVisible(false);
    juggler().remove(clip);
    clip->gotoAndStop(0);
  }
  if (tab_ == kConvert) resetView(kConvert);
  refreshAfterSuccess();
}

// Lists the owner's treasures again and picks the improved one, so that the player can go on with
// it. A partner's treasure is found by the reply's slot, a bag treasure by the reply's item id.
void AssistantWin::refreshAfterSuccess() {
  const auto reply = lastReply_;
  // Without a stored reply or a layout there is nothing to refresh.
  if (!reply || !dic) return;
  if (isRealPartner(lastPartner_)) {
    listTreasures();
    for (const auto& treasure : listed_) {
      if (treasure->slotID != reply->slotID) continue;
      currentTreasureVO_ = treasure;
      // listTreasures has put out the highlights, so the place is lit again. The search finds one
      // on the web build, where the fixed places hold the items.
      if (const auto place = std::ranges::find(treasurePlaces_, treasure, &Place::item);
          place != treasurePlaces_.end() && place->toggle) {
        setPicked(place->toggle, true);
      }
      showTreasure(treasure);
      break;
    }
    return;
  }
  const GoodsList treasures = bagTreasures();
  const auto found = std::ranges::find(treasures, reply->itemID, &GoodDataVO::itemID);
  // If the bag has no such item, the list is still brought up to date, but nothing is picked.
  if (found == treasures.end()) return listTreasures();
  const auto index = static_cast<int>(found - treasures.begin());
  // With pages of 4, index 9 is on page 3, and 9 % 4 = 1 is its place there. The page must be set
  // before listTreasures, which shows it.
  treasureCurrentPage_ = index / treasurePageSize + 1;
  listTreasures();
  // onSuccessClipEnd has just emptied the conversion tab, and it stays empty until the next pick.
  if (tab_ == kConvert) return;
  currentTreasureVO_ = *found;
  if (isWebBuild()) {
    setPicked(treasurePlaces_.at(index % treasurePageSize).toggle, true);
  }
  showTreasure(*found);
}

}  // namespace kesra::treasure
