/*
 * Fills the partner window from the shared store: the partner list, four skill slots and the
 * information panel. `updatePartnerList` copies the partners into `m_CurrPartnerList` and redraws
 * the rows; `updatePartnerInfo` settles the selection, fetches a missing detail and redraws skills
 * and panel. The selection is kept as a record ID whose index is looked up when needed, so the
 * list must be filled before the information is updated. Web builds turn pages and touch builds
 * scroll, both by way of `m_CurrStartPartnerIndex`. Until the layout is built `dic` is empty and
 * both updates return at once.
 */
#include "modules/partnerskill/view/PartnerSkillWnd.h"

#include <algorithm>
#include <cmath>

#include "data/model/ClientConfigVO.h"
#include "data/model/partner/PartnerData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "res/animation/GameResXMLManager.h"
#include "res/animation/MovieClipLoader.h"
#include "runtime/core/Clock.h"
#include "ui/custom/AutoAddListener.h"
#include "ui/custom/CompHelper.h"
#include "ui/list/MouseScrollbar.h"
#include "ui/tips/TipsHelper.h"
#include "ui/win/UILayoutKey.h"

namespace kesra::partnerskill {
namespace {

namespace Comp = CompHelper;

constexpr char kUnlockClip[] = "images/mcFiles/skillunlock", kLevelUpClip[] = "images/mcFiles/compLevelup";
constexpr double kRefreshMs = 1000;
constexpr int kDeceleration = 10;
// Indexed by `qualCondition`, which is the sheet's Condition less one: Condition 3 gives entry 2,
// "蓝色品质开启".
constexpr const char* kConditions[] = {"白色品质开启", "绿色品质开启", "蓝色品质开启",
                                       "紫色品质开启", "金色品质开启", "橙色品质开启"};
// Layout names for the skill types 1 to 4 in that order, so type 2 takes "centre".
constexpr const char* kTypeIcons[] = {"before", "centre", "behind", "aid"};

// Key of one member of a group counted from 0: `at("myskill.inbox.inbtn", 2)` gives
// "myskill.inbox.inbtn.2". The `partner_` names count from 1 and are put together where they are
// used.
std::string at(std::string_view key, int index) { return std::string(key) + "." + std::to_string(index); }

}  // namespace

rt::Ref<PartnerData> PartnerSkillWnd::store() const { return PartnerData::stored(); }

// ---- Build

void PartnerSkillWnd::init() {
  BaseWin::init();
  const auto registry = GameResXMLManager::instance();
  registry->registerXMLAndResURL(kUnlockClip, std::string(kUnlockClip) + ".xml", std::string(kUnlockClip) + ".png");
  if (const auto preload = registry->getMovieClipPlayer(kUnlockClip)) AutoAddListener::destoryObj(rt::Value(preload));
  setMode(true);
  // The layout decides the number of rows. Paging and scrolling both calculate with it, so it is
  // read before the first `updatePartnerList`.
  rows_ = static_cast<int>(Comp::getComps(dic, "myskill.labelpartner.package").size());
  initTips();
  AutoAddListener::addListenerAndParams(this, dic);
  // With 0 here `updatePartnerList` picks the first partner; `updatePartnerInfo` then moves on to
  // the one in `m_CurrSelectID` if the list has it.
  selectedId_ = 0;
  m_CurrStartIndex = m_CurrStartPage = m_CurrStartPartnerIndex = 0;
  updatePartnerList();
  levelUpMovie_ = Comp::playEffectMovie(dic, "myskill.inbox.lvstage", kLevelUpClip, isWebBuild() ? 0 : -40,
                                        isWebBuild() ? 0 : -55, true);
  if (levelUpMovie_) {
    levelUpMovie_->setVisible(false);
    // The clip is placed on the rank-up button and must not take the pointer, or clicks might not
    // reach the button.
    levelUpMovie_->setMouseEnabled(false);
    levelUpMovie_->setMouseChildren(false);
  }
  updatePartnerInfo();
  inputMask_ = rt::make<Graph>();
  inputMask_->graphics().beginFill(0, 0);
  inputMask_->graphics().drawRect(0, 0, 1250, 650);
  inputMask_->graphics().endFill();
  inputMask_->setVisible(false);
  // Over the content layer but not in it, so that the window keeps its own size for its placing.
  Graph::addChild(inputMask_);
  placeAndRegister();
  if (isTouchBuild()) {
    Comp::setVisible(dic, "myskill.labelpartner.pageBox", false);
    setupScroller();
  }
  setVisible(true);
}

// The first five handlers come from the module and must be set by now; the others are the window's
// own. Each click name is the layout path of its component with `_rec_` for the dots, so a part
// renamed in the layout has to be renamed here too.
void PartnerSkillWnd::describe(BindingTable& table) {
  using Self = PartnerSkillWnd;
  table.handler("onClick_myskill_rec_inbox_rec_lvstage", onClick_myskill_rec_inbox_rec_lvstage);
  table.handler("onClick_myskill_rec_close", onClick_myskill_rec_close);
  table.handler("onClick_myskill_rec_infopartner_rec_replskill", onClick_myskill_rec_infopartner_rec_replskill);
  table.handler("onClick_myskill_rec_infopartner_rec_layoff", onClick_myskill_rec_infopartner_rec_layoff);
  table.handler("onClick_myskill_rec_infopartner_rec_succeed", onClick_myskill_rec_infopartner_rec_succeed);
  table.handler("onClick_myskill_rec_labelpartner_rec_package",
                {this, &Self::onClick_myskill_rec_labelpartner_rec_package});
  table.handler("onClick_myskill_rec_pageBox_rec_backPage", {this, &Self::onClick_myskill_rec_pageBox_rec_backPage});
  table.handler("onClick_myskill_rec_pageBox_rec_nextPage", {this, &Self::onClick_myskill_rec_pageBox_rec_nextPage});
  table.handler("onClick_myskill_rec_labelpartner_rec_pageBox_rec_backPage",
                {this, &Self::onClick_myskill_rec_labelpartner_rec_pageBox_rec_backPage});
  table.handler("onClick_myskill_rec_labelpartner_rec_pageBox_rec_nextPage",
                {this, &Self::onClick_myskill_rec_labelpartner_rec_pageBox_rec_nextPage});
  table.onFrame = {this, &Self::onFrame};
}

// Runs again whenever the window is shown, so that on touch builds the placing follows the current
// stage size: a stage 1280 wide and a ground 1000 wide give x = 140.
void PartnerSkillWnd::placeAndRegister() {
  const auto& anchors = role()->displayList;
  if (const auto lvstage = Comp::getComp(dic, "myskill.inbox.lvstage")) anchors->put("0102", lvstage);
  if (const auto succeed = Comp::getComp(dic, "myskill.infopartner.succeed")) anchors->put("0103", succeed);
  if (const auto close = Comp::getComp(dic, "myskill.close")) anchors->put("0117", close);
  if (!isTouchBuild()) return;
  if (const auto ground = Comp::getComp(dic, "myskill.baGround")) {
    const auto stage = FZObj::getInstance();
    setPosition((stage->stageWidth - ground->width()) / 2, (stage->stageHeight - ground->height()) / 2);
  }
}

void PartnerSkillWnd::setVisible(bool visible) {
  BaseWin::setVisible(visible);
  if (!dic) return;
  // Needed for hiding as well as showing: `closeWindow` relies on `setVisible(false)` to take the
  // window off the stack.
  followStack(UILayoutKey::PARTNER_SKILL_KEY);
  if (visible) placeAndRegister();
}

void PartnerSkillWnd::hide() {
  if (dic) AutoAddListener::removeListenerAndParam(this, dic);
}

// Members are emptied before the objects they held are let go, so code called back meanwhile finds
// null. The window's own parts go before the base class cleans up.
void PartnerSkillWnd::dispose() {
  if (m_PartnerScrollBar) std::exchange(m_PartnerScrollBar, nullptr)->release();
  clearAllPlayUpdate();
  if (levelUpMovie_) std::exchange(levelUpMovie_, nullptr)->detach();
  BaseWin::dispose();
}

// ---- The list

rt::Ref<MsgFORMATIONPARTNER> PartnerSkillWnd::listed(int index) const {
  // Null for an index outside the list, so the -1 of `selectedIndex` can be passed straight in.
  return index >= 0 && index < std::ssize(m_CurrPartnerList) ? m_CurrPartnerList[index] : nullptr;
}

// With IDs 7 and 9 in the list, a selection of 9 gives 1, a selection of 5 gives -1, and 0 stands
// for the first partner. The search reads `m_ID` through the entries, so the list must hold no
// null; `updatePartnerList` leaves those out.
int PartnerSkillWnd::selectedIndex() const {
  if (selectedId_ == 0) return m_CurrPartnerList.empty() ? -1 : 0;
  const auto found = std::ranges::find(m_CurrPartnerList, selectedId_, &MsgFORMATIONPARTNER::m_ID);
  return found == m_CurrPartnerList.end() ? -1 : static_cast<int>(found - m_CurrPartnerList.begin());
}

int PartnerSkillWnd::getCurrSelectID() const {
  const auto selected = getCurrSelectInfo();
  return selected ? selected->m_ID : 0;
}

rt::Ref<MsgFORMATIONPARTNER> PartnerSkillWnd::getCurrSelectInfo() const { return listed(selectedIndex()); }

void PartnerSkillWnd::updatePartnerList() {
  if (!dic) return;
  m_CurrPartnerList.clear();
  const int mainTemplate = role()->roleType();
  if (const auto partners = store()) {
    for (const auto& partner : partners->m_PartnerList) {
      if (partner && partner->m_PartnerID != mainTemplate) m_CurrPartnerList.push_back(partner);
    }
  }
  // At opening, and once the picked partner has left the list (dismissed, or gone from a new list), the first partner
  // is the picked one, so that the panel and the skill tree always show somebody.
  if (!m_CurrPartnerList.empty() && (selectedId_ == 0 || selectedIndex() < 0)) {
    selectedId_ = m_CurrPartnerList.front()->m_ID;
    givenUpId_ = 0;
  }
  const int count = static_cast<int>(m_CurrPartnerList.size());
  // Highest page, counted from 0: with 4 rows, 8 partners give 7 / 4 = 1 and 9 partners give 2.
  // The test of `rows_` prevents a division by zero.
  m_CurrPageMax = count == 0 || rows_ == 0 ? 0 : (count - 1) / rows_;
  // A dismissal can take the page shown away with its last partner; the list then shows the last page that is left.
  if (isWebBuild() && m_CurrStartPage > m_CurrPageMax) {
    m_CurrStartPage = m_CurrPageMax;
    m_CurrStartPartnerIndex = rows_ * m_CurrStartPage;
  }
  // Looked up only now, since the steps above may have picked another partner.
  const int selected = selectedIndex();
  for (int i = 0; i < rows_; ++i) {
    const int number = m_CurrStartPartnerIndex + i;
    const auto partner = listed(number);
    const std::string row = at("myskill.labelpartner.package", i);
    const std::string name = "myskill.labelpartner.partner_" + std::to_string(i + 1);
    const std::string mark = at("myskill.labelpartner.inBattle", i);
    Comp::setVisible(dic, row, static_cast<bool>(partner));
    Comp::setVisible(dic, name, static_cast<bool>(partner));
    Comp::setVisible(dic, mark, partner && partner->m_Position > 0);
    if (!partner) continue;
    Comp::setSelect(dic, row, number == selected);
    if (const auto temp = XMLHelper::findRow<PartnerTempVO>(partner->m_PartnerID)) {
      Comp::setText(dic, name, temp->Partner_Name, partner->m_Quality);
    }
  }
  if (isWebBuild()) {
    Comp::setText(dic, "myskill.labelpartner.pageBox.spotpage",
                  std::to_string(m_CurrStartPage + 1) + "/" + std::to_string(m_CurrPageMax + 1));
    Comp::setBtnEnabled(dic, "myskill.labelpartner.pageBox.backPage", m_CurrStartPage > 0);
    Comp::setBtnEnabled(dic, "myskill.labelpartner.pageBox.nextPage", m_CurrStartPage < m_CurrPageMax);
  } else if (m_PartnerScrollBar) {
    m_PartnerScrollBar->setMaxPixel(static_cast<int>(m_PartnerSingleHeight * count));
  }
}

// Only the indices move here; the rows change with the next `updatePartnerList`, which `onFrame`
// runs about once a second.
void PartnerSkillWnd::onClick_myskill_rec_labelpartner_rec_pageBox_rec_backPage(rt::PointerEvent&) {
  if (m_CurrStartPage > 0) --m_CurrStartPage;
  m_CurrStartPartnerIndex = rows_ * m_CurrStartPage;
}

void PartnerSkillWnd::onClick_myskill_rec_labelpartner_rec_pageBox_rec_nextPage(rt::PointerEvent&) {
  if (m_CurrStartPage < m_CurrPageMax) ++m_CurrStartPage;
  m_CurrStartPartnerIndex = rows_ * m_CurrStartPage;
}

// Puts rows, names and battle marks into one masked container and attaches the scroll bar. If a
// needed part is missing, or there are fewer than two rows to measure the row distance from, the
// layout stays as it is and no bar is made.
void PartnerSkillWnd::setupScroller() {
  const auto rows = Comp::getComps(dic, "myskill.labelpartner.package");
  const auto names = Comp::getComps(dic, "myskill.labelpartner.partner_1");
  const auto marks = Comp::getComps(dic, "myskill.labelpartner.inBattle");
  const auto box = Comp::getComp<rt::Container>(dic, "myskill.labelpartner");
  if (rows.size() < 2 || names.empty() || marks.empty() || !box) return;
  m_PartnerSingleHeight = rows[1]->y() - rows[0]->y();
  for (const auto& row : rows) rowStartY_.push_back(row->y());
  nameStartY_ = names.front()->y();
  markStartY_ = marks.front()->y();
  // One row shorter than the rows there are. The spare row fills the gap when the list stands
  // between two rows: 6 rows of 60 pixels show an area of 300.
  const rt::Rect area{rows[0]->x(), rows[0]->y(), rows[0]->width(), (rows_ - 1) * m_PartnerSingleHeight};
  scrollInner_ = rt::make<Graph>();
  for (int i = 0; i < rows_; ++i) {
    for (const auto& part : {Comp::getComp(dic, at("myskill.labelpartner.package", i)),
                             Comp::getComp(dic, "myskill.labelpartner.partner_" + std::to_string(i + 1)),
                             Comp::getComp(dic, at("myskill.labelpartner.inBattle", i))}) {
      if (part) scrollInner_->addChild(part);
    }
  }
  const auto mask = rt::make<Graph>();
  mask->graphics().beginFill(0, 1);
  mask->graphics().drawRect(area.x, area.y, area.width, area.height);
  mask->graphics().endFill();
  box->addChild(scrollInner_);
  box->addChild(mask);
  scrollInner_->setMask(mask);
  m_PartnerScrollBar = rt::make<MouseScrollbar>(
      box, MouseScrollbarOptions{
               .area = area, .moveAccelerate = kDeceleration, .onValueChange = {this, &PartnerSkillWnd::onScroll}});
  // Called once by hand, so that the rows are laid out and the bar, now stored, gets its range
  // through `updatePartnerList`.
  onScroll(m_PartnerScrollBar);
}

// The rows do not travel the whole way: they shift by less than one row and take new contents. At
// value 150 and row height 60 the first partner is number 2 and the shift 30, so row 0 stands 30
// pixels above its starting place and row 1 stands 30 below it.
void PartnerSkillWnd::onScroll(const rt::Ref<MouseScrollbar>& scroller) {
  if (m_PartnerSingleHeight <= 0) return;
  const int value = scroller->value();
  const double h = m_PartnerSingleHeight;
  m_CurrStartPartnerIndex = static_cast<int>(std::floor(value / h));
  const double shift = std::fmod(value, h);
  for (int i = 0; i < rows_; ++i) {
    const double offset = h * i - shift;
    if (const auto row = Comp::getComp(dic, at("myskill.labelpartner.package", i)))
      row->setY(offset + rowStartY_.at(0));
    if (const auto name = Comp::getComp(dic, "myskill.labelpartner.partner_" + std::to_string(i + 1))) {
      name->setY(offset + nameStartY_);
    }
    if (const auto mark = Comp::getComp(dic, at("myskill.labelpartner.inBattle", i))) mark->setY(offset + markStartY_);
  }
  updatePartnerList();
}

void PartnerSkillWnd::onClick_myskill_rec_labelpartner_rec_package(rt::PointerEvent& event) {
  const auto rows = Comp::getComps(dic, "myskill.labelpartner.package");
  const auto clicked = std::ranges::find(rows, event.currentTarget().as<rt::Node>());
  if (clicked == rows.end()) return;
  const int i = static_cast<int>(clicked - rows.begin());
  // First partner shown, to which the number of the row is added: on page 1 with 6 rows, row 2 is
  // partner 8. A row without a partner leaves the selection unchanged.
  const int first = isTouchBuild() && m_PartnerScrollBar && m_PartnerSingleHeight > 0
                        ? static_cast<int>(std::floor(m_PartnerScrollBar->value() / m_PartnerSingleHeight))
                        : m_CurrStartPage * rows_;
  if (const auto partner = listed(i + first)) {
    // Choosing another partner clears the mark, so a detail given up before may be asked for
    // again.
    if (partner->m_ID != selectedId_) givenUpId_ = 0;
    selectedId_ = partner->m_ID;
  }
  updatePartnerList();
  updatePartnerInfo();
}

// ---- Selection, skills and information

void PartnerSkillWnd::updatePartnerInfo() {
  if (!dic) return;
  // A wanted ID that the list does not have yet is kept and tried again at the next call. Once
  // found it is used up, so that it cannot overrule later clicks.
  if (m_CurrSelectID != -1) {
    const auto found = std::ranges::find(m_CurrPartnerList, m_CurrSelectID, &MsgFORMATIONPARTNER::m_ID);
    if (found != m_CurrPartnerList.end()) {
      selectedId_ = m_CurrSelectID;
      m_CurrSelectID = -1;
      const int index = static_cast<int>(found - m_CurrPartnerList.begin());
      // Turns to the page with the partner: index 13 with 6 rows gives page 2, which starts at 12.
      m_CurrStartPage = rows_ ? index / rows_ : 0;
      m_CurrStartPartnerIndex = rows_ * m_CurrStartPage;
    }
  }
  const auto selected = getCurrSelectInfo();
  const auto partners = store();
  // A detail also counts as lacking when its level differs from the one in the list, so a level
  // gained brings a fresh detail. `selected` is read here untested; call this only where it is not
  // null.
  const auto lacking = [&] {
    const auto detail = partners ? partners->getCommonPartnerByID(selected->m_ID) : nullptr;
    return !detail || detail->m_Level != selected->m_Level;
  };
  // The hook sends a notification that can enter this method again before the hook returns;
  // `fetching_` stops that inner call from asking too.
  if (selected && selected->m_ID != 0 && m_GetPartnerInfo && !fetching_ && givenUpId_ != selected->m_ID && lacking()) {
    fetching_ = true;
    m_GetPartnerInfo(selected->m_ID);
    fetching_ = false;
    // A detail that the hook cannot give is not asked for again for this selection.
    if (lacking()) givenUpId_ = selected->m_ID;
  }
  computeSkills();
  showSkillSlots();
  calculatePersonInfo();
  // With nothing selected, as after the last partner of the list was dismissed, the panel shows no partner at all.
  if (selected) {
    updatePersonInfoDisplay();
  } else {
    showNoPartner();
  }
}

void PartnerSkillWnd::computeSkills() {
  const auto selected = getCurrSelectInfo();
  if (!selected) return;
  auto tree = XMLHelper::getDataByKey("MonsterSystem_MonsterSkillTreeTemp", {"Partner_ID"}, {selected->m_PartnerID});
  // A stable sort keeps rows with equal conditions in sheet order, so place k means the same skill
  // from one call to the next, as the comparison with `previous` needs.
  std::ranges::stable_sort(tree, {}, [](const rt::Value& row) { return rt::toNumber(row["Condition"]); });
  m_PartnerInfo.position.clear();
  const std::vector<SkillEntry> previous = std::exchange(m_SkillList, {});
  const bool same = hasSkillList_ && prevSelectId_ == selected->m_ID;
  for (std::size_t k = 0; k < tree.size(); ++k) {
    const int condition = rt::toInt(tree[k]["Condition"]);
    SkillEntry entry;
    entry.qualCondition = condition - 1;
    entry.bOpen = condition <= selected->m_Quality;
    if (const rt::Value skill = XMLHelper::findData("MonsterSystem_MonsterSkillTemp", tree[k]["Skill_ID"])) {
      entry.empty = false;
      entry.skillName = rt::toText(skill["Skill_Name"]);
      entry.skillDesc = rt::toText(skill["SkillBuff_Desc"]);
      entry.skillType = rt::toInt(skill["Skill_Type"]);
      entry.skillId = rt::toInt(skill["Skill_ID"]);
      entry.skillQuality = rt::toInt(skill["Skill_Quality"]);
      if (entry.bOpen && std::ranges::find(m_PartnerInfo.position, entry.skillType) == m_PartnerInfo.position.end()) {
        m_PartnerInfo.position.push_back(entry.skillType);
      }
    }
    // The unlock clip is due when the same partner had this skill closed at the last call: quality
    // going from 2 to 3 opens Condition 3 and plays it. After a change of partner `same` is false
    // and nothing plays.
    entry.bPlayMovie = same && entry.bOpen && k < previous.size() && !previous[k].bOpen;
    m_SkillList.push_back(entry);
  }
  hasSkillList_ = true;
  m_PrevSelectIndex = selectedIndex();
  prevSelectId_ = selected->m_ID;
}

void PartnerSkillWnd::showSkillSlots() {
  if (!hasSkillList_) return;
  const auto selected = getCurrSelectInfo();
  for (int i = 0; i < kSlots; ++i) {
    const std::string slot = at("myskill.inbox.inbtn", i);
    // All parts of the slot are hidden first; a slot left without a skill would otherwise keep
    // showing the previous partner's.
    for (const std::string& key :
         {slot, at("myskill.inbox.opennow", i), at("myskill.inbox.before", i), at("myskill.inbox.centre", i),
          at("myskill.inbox.behind", i), at("myskill.inbox.aid", i), at("myskill.inbox.noLearn", i),
          at("myskill.inbox.colorlevel", i), at("myskill.inbox.levelBack", i), at("myskill.nameskill", i),
          at("myskill.nameBack", i)}) {
      Comp::setVisible(dic, key, false);
    }
    const int number = i + m_CurrStartIndex;
    if (!selected || number >= std::ssize(m_SkillList) || m_SkillList[number].empty) continue;
    // A reference, because `bPlayMovie` is cleared below in the list itself; with a copy the clip
    // would start again when the slots are paged.
    SkillEntry& entry = m_SkillList[number];
    Comp::setVisible(dic, slot, true);
    Comp::setState(dic, slot, 0);
    Comp::setVisible(dic, at("myskill.inbox.opennow", i), entry.bOpen);
    if (entry.skillType >= 1 && entry.skillType <= 4) {
      const std::string icon = at(std::string("myskill.inbox.") + kTypeIcons[entry.skillType - 1], i);
      Comp::setVisible(dic, icon, true);
      Comp::setState(dic, icon, entry.bOpen ? 0 : 1);
    }
    if (!entry.bOpen) {
      Comp::setVisible(dic, at("myskill.inbox.noLearn", i), true);
      const std::string condition = at("myskill.inbox.colorlevel", i);
      Comp::setVisible(dic, condition, true);
      Comp::setVisible(dic, at("myskill.inbox.levelBack", i), true);
      if (entry.qualCondition >= 0 && entry.qualCondition < 6) {
        Comp::setText(dic, condition, kConditions[entry.qualCondition], entry.skillQuality);
      }
      Comp::setState(dic, slot, 10);
    }
    Comp::setVisible(dic, at("myskill.nameBack", i), true);
    Comp::setVisible(dic, at("myskill.nameskill", i), true);
    Comp::setText(dic, at("myskill.nameskill", i), entry.skillName, entry.skillQuality);
    for (const char* through : {"colorlevel", "before", "centre", "behind"}) {
      Comp::setMouseEnabled(dic, at(std::string("myskill.inbox.") + through, i), false);
    }
    if (entry.bPlayMovie) {
      entry.bPlayMovie = false;
      Comp::playEffectMovie(dic, slot, kUnlockClip, isWebBuild() ? -53 : 0, isWebBuild() ? -23 : 0);
    }
    // Comes after the state for closed skills, so that the chosen skill's state wins.
    if (selected && entry.skillId == selected->m_SelectSkillID) Comp::setState(dic, slot, 1);
    TipsHelper::setTips(Comp::getComp(dic, slot), {entry.skillDesc});
  }
  Comp::setBtnEnabled(dic, "myskill.pageBox.backPage", m_CurrStartIndex > 0);
  // Six skills allow a start from 0 to 2, the last showing skills 2 to 5. `std::ssize` is signed,
  // so with fewer than four skills the bound is negative and the button stays off, where an
  // unsigned size would wrap around.
  Comp::setBtnEnabled(dic, "myskill.pageBox.nextPage", m_CurrStartIndex < std::ssize(m_SkillList) - 4);
}

void PartnerSkillWnd::onClick_myskill_rec_pageBox_rec_backPage(rt::PointerEvent&) {
  if (m_CurrStartIndex > 0) --m_CurrStartIndex;
  showSkillSlots();
}

void PartnerSkillWnd::onClick_myskill_rec_pageBox_rec_nextPage(rt::PointerEvent&) {
  if (m_CurrStartIndex < std::ssize(m_SkillList) - 4) ++m_CurrStartIndex;
  showSkillSlots();
}

void PartnerSkillWnd::onFrame(rt::Event&) {
  const double now = rt::elapsedMs();
  // Reading the store again at this interval brings in changed records and shows a page just
  // turned to, while the effects below advance on every frame.
  if (now - m_LastFrameTime > kRefreshMs) {
    m_LastFrameTime = now;
    updatePartnerList();
  }
  updateEffectOnFrame();
}

}  // namespace kesra::partnerskill
