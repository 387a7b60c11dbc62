/*
 * Draws one partner's aura in the chosen style and turns clicks into requests. The drawing state
 * is shown_, currentTab with currentStyle, and table_; after a change to any of them the refresh
 * methods redraw from it. A request goes out through send_ and alters nothing here; upFromServer
 * later redraws from the changed records. The widgets taken in init and the table loaded in
 * showModel have to exist before a refresh. The mouse build pages through fixed entries and the
 * touch build scrolls a ListPanel, but both end in showFigure, refreshRight and refreshTips.
 */
#include "modules/gangjin/view/GangjinWin.h"

#include <algorithm>
#include <cmath>

#include "data/model/ClientConfigVO.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/CompanionVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/MessageSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Button.h"
#include "engine/display/Graph.h"
#include "engine/display/MovieClip.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "engine/utils/Util.h"
#include "modules/gangjin/model/GangjinMessages.h"
#include "modules/gangjin/model/TipsAutoDealHelper.h"
#include "res/preload/PreloadVO.h"
#include "res/util/DisplayUtil.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "ui/list/ListPanel.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsHelper.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/win/AlertBox.h"
#include "ui/win/UILayoutKey.h"
#include "ui/win/UILayoutManager.h"
#include "world/scene/actor/BaseRole.h"

namespace kesra::gangjin {
namespace {

// Each level lights one point, so kPoints must not be less than kTopLevel: below the top,
// refreshRight reads points[level], at most points[9]. kFullFrame is the frame on which exp1_
// stands when the bar is full.
constexpr int kTopLevel = 10, kFullFrame = 49, kResetVip = 4, kPoints = 10;
// Indexed by tab, it gives the style number used in the records, the table and the requests: tab 0
// is style 3, tab 1 is style 1, tab 2 is style 2. The initial currentStyle of 3 agrees with tab 0.
constexpr int kStyleOfTab[] = {3, 1, 2};
/// The most lines that the shared tip window shows.
constexpr std::size_t kTipWindowLines = 13;
// Same order as the bonuses array in refreshRight, which writes value i into field i.
constexpr const char* kBonusKeys[] = {"mid.Str_add", "mid.Tech_add", "mid.Agi_add", "mid.Hp_add"};

std::string number(double value) { return rt::toText(value); }

}  // namespace

GangjinWin::GangjinWin() : BaseWin("GangjinWin") {}

// ---- Building

void GangjinWin::init() {
  BaseWin::init();
  setMode(true);
  // Fills reset_ and the other members, so it has to run before the tip is put on reset_ below.
  takeWidgets();
  UILayoutManager::getInstance()->addItem(this, UILayoutKey::GANGJIN_KEY,
                                          rt::Rect{0, 0, contentWidth(), contentHeight()});
  // Without this row the help icon simply gets no tip. The text holds the lines of the tip joined
  // by "<;>".
  if (const auto help = XMLHelper::readIndexed<BroadcastingVO>({"Broadcasting_Type"}, {161})) {
    TipsHelper::addTips(widget("wenhao"));
    TipsHelper::setTips(widget("wenhao"), rt::text::split(help->OneSelf_Msg, "<;>"));
  }
  TipsHelper::addTips(reset_);
  TipsHelper::setTips(reset_,
                      {"VIP4以上的玩家可重置除主角外伙伴的罡劲，消耗金币重置当前伙伴的当前的状态到初始状态，返还60%"
                       "历练点，100%【突破点】，50%沙银!"});
  func_({});
}

// Looks the widgets up by their layout keys and attaches the handlers. Numbered keys count from 1
// and the vectors from 0, so tabs_[0] is "mid.gangjin1".
void GangjinWin::takeWidgets() {
  close_ = widget<Button>("close");
  close_->on(rt::Click, {this, &GangjinWin::closeModel});
  for (int tab = 0; tab < 3; ++tab) {
    const auto toggle = widget<ToggleButton>("mid.gangjin" + std::to_string(tab + 1));
    toggle->on(rt::Click, {this, [this, tab] { selectTab(tab); }});
    tabs_.push_back(toggle);
  }
  roleBlank_ = widget<Graph>("mid.RoleBlank");
  for (const char* key : kBonusKeys) bonuses_.push_back(widget<TextField>(key));

  const auto webEntries = widgets<ToggleButton>("left.package");
  // entries_, inBattle_ and names_ grow together, so one index means the same entry in all three;
  // fillPage depends on that.
  for (int i = 0; i < std::ssize(webEntries); ++i) {
    webEntries[i]->on(rt::Click, {this, [this, i] { onWebEntry(i); }});
    entries_.push_back(webEntries[i]);
    inBattle_.push_back(widget("left.inBattle", i));
    names_.push_back(widget<TextField>("left.partner_" + std::to_string(i + 1)));
  }
  back_ = widget<Button>("left.pageBox.backPage");
  next_ = widget<Button>("left.pageBox.nextPage");
  spotpage_ = widget<TextField>("left.pageBox.spotpage");
  // A disabled arrow still reports its clicks; on the first or the last page it turns nothing, and so leaves the
  // partner picked on it.
  back_->on(rt::Click, {this, [this] {
                          if (back_->disabled()) return;
                          currentPage = std::clamp(currentPage - 1, 1, totalPages);
                          fillPage();
                        }});
  next_->on(rt::Click, {this, [this] {
                          if (next_->disabled()) return;
                          currentPage = std::clamp(currentPage + 1, 1, totalPages);
                          fillPage();
                        }});
  // The templates of the touch builds' strip; the mouse build has its eight entries instead.
  for (const auto& label : widgets("strip.labelpartner")) label->setVisible(false);
  widget("left")->setVisible(isWebBuild());
  widget("pageBox1")->setVisible(!isWebBuild());

  const auto stylePages = widgets<Graph>("right.stylePage");
  for (int p = 0; p < std::ssize(stylePages); ++p) {
    // The key is used twice: stylePages gives the page node itself, this group gives the widgets
    // inside it. The points below are read in the same two ways.
    const auto group = dic->sub("right.stylePage", p);
    StylePage page{stylePages[p], {}, group->get<StateImage>("lvNumber"), group->get<StateImage>("lvNumber2")};
    page.lvNumber2->setVisible(false);
    for (int j = 0; j < kPoints; ++j) {
      const auto parts = group->sub("dian", j);
      Point point{group->get<Graph>("dian", j), parts->get<MovieClip>("bwball"), parts->get<MovieClip>("shineClose"),
                  parts->get<Button>("point")};
      TipsHelper::addTips(point.dian);
      point.dian->setButtonMode(true);
      // refreshRight shows shineClose only on the next point to gain, and only once its experience
      // is full, so this click asks for exactly one level.
      point.shineClose->on(rt::Click, {this, &GangjinWin::onLevelUp});
      page.points.push_back(point);
    }
    pages_.push_back(page);
  }
  reset_ = widget<Button>("right.reset");
  reset_->on(rt::Click, {this, &GangjinWin::onReset});
  exptxt_ = widget<TextField>("right.cysExp.exptxt");
  mylilian2_ = widget<TextField>("right.cysExp.mylilian2");
  mytupo2_ = widget<TextField>("right.cysExp.mytupo2");
  mytupo4_ = widget<TextField>("right.cysExp.mytupo4");
  exp1_ = widget<MovieClip>("right.cysExp.exp1");
  exp2_ = widget<MovieClip>("right.cysExp.exp2");
  tupoExp_ = widget("right.cysExp.TupoExp");
  for (int button = 0; button < 3; ++button) {
    const auto practice = widget<Button>("right.cysExp.rbtn.gangjin" + std::to_string(button + 1));
    practice->on(rt::Click, {this, [this, button] { onPractice(button); }});
    practice_.push_back(practice);
  }
}

// ---- Showing and closing

void GangjinWin::showModel() {
  setVisible(true);
  // The touch build lists all of these; the mouse build takes only their number from here and
  // reads its partners page by page in fillPage.
  const auto partners = CompanionData::exItemBaseVOList();
  // Rounds up: 9 partners give (9 + 7) / 8 = 2 pages. With no partners 7 / 8 is 0, and the lower
  // limit of 1 keeps the range of the next clamp valid.
  totalPages = std::max(1, static_cast<int>((partners.size() + kPageSize - 1) / kPageSize));
  // The page is kept between shows, and the list may have become shorter since.
  currentPage = std::clamp(currentPage, 1, totalPages);
  shown_ = partners.empty() ? nullptr : partners.front();
  // Must be loaded before selectTab, whose refreshes read costs and tips from it.
  table_ = XMLHelper::getData("GangjinSystem_GangjinTemp");
  spotpage_->setText(rt::toText(currentPage) + "/" + rt::toText(totalPages));
  // Forced, because tab 0 may already be the current one, and the call would then return without
  // redrawing.
  selectTab(0, true);
  // fillPage replaces shown_ with the first partner of the kept page and does the remaining
  // refreshes itself.
  if (isWebBuild()) return fillPage();
  // The list is made at the first show and kept; later shows only hand it new data.
  if (!touchList_) {
    const auto templates = widgets("strip.labelpartner");
    if (templates.empty()) return;
    const auto first = templates.front();
    // Wide enough for four cells: their three gaps of 12 take 36 of the extra 40.
    touchList_ = rt::make<ListPanel>(first, ListPanelOptions{.onItemInitCall = {this, &GangjinWin::fillTouchCell},
                                                             .type = ScrollView::kHorizontal,
                                                             .w = first->width() * 4 + 40,
                                                             .h = first->height(),
                                                             .xgap = 12,
                                                             .yNum = 1});
    touchList_->setScrollBarType(1);
    // The list stands in place of the first entry, which the layout puts at the top of the strip's container.
    touchList_->setPosition(first->position());
    first->parent()->addChild(touchList_);
    touchList_->showPagePoint(widget<StateImage>("pageBox1"));
  }
  touchList_->setData(std::vector<rt::Value>(partners.begin(), partners.end()));
  showFigure();
  refreshRight();
  refreshTips();
}

// Keeps the layout manager's entry in step with the window: hiding removes it, and a real change
// from hidden to shown adds it and fades the window in.
void GangjinWin::setVisible(bool visible) {
  // Read before the base call changes it, so that showing a window already on screen does not fade
  // it in again. Without a parent the window counts as not showing.
  const bool wasShowing = this->visible() && parent();
  BaseWin::setVisible(visible);
  if (!visible) return UILayoutManager::getInstance()->removeItem(UILayoutKey::GANGJIN_KEY);
  // Without dic the layout is not built yet, and init adds the window to the manager itself.
  if (!dic || wasShowing) return;
  UILayoutManager::getInstance()->addItem(this, UILayoutKey::GANGJIN_KEY,
                                          rt::Rect{0, 0, contentWidth(), contentHeight()});
  fadeIn();
}

void GangjinWin::closeModel() {
  setVisible(false);
  // Undoes what pickPartner and onTouchCell set.
  TipsVO::getInstance()->bagTipsWin->currentCompanionID = 0;
  // started_ is emptied along with the juggler. A clip left in it would be taken by startClip as
  // still running and would not be added again at the next show.
  for (const auto& clip : std::exchange(started_, {})) FZObj::getInstance()->mJuggler->remove(clip);
}

// resetPoints is called here as well because refreshRight returns early when no partner is shown,
// and the points would then keep their old look.
void GangjinWin::upFromServer() {
  resetPoints();
  refreshRight();
  refreshTips();
}

// ---- Partners

void GangjinWin::fillPage() {
  const auto partners = CompanionData::backCurrentExItemBaseVOList(currentPage, kPageSize);
  // Entries beyond the partners of the page are hidden: with 9 partners, page 2 shows one entry.
  // The first entry is selected to agree with shown_, which is set to the same partner after the
  // loop.
  for (int i = 0; i < std::ssize(entries_); ++i) {
    const bool has = i < std::ssize(partners);
    entries_[i]->setVisible(has);
    names_[i]->setVisible(has);
    // The test of has comes first and keeps the index inside partners.
    inBattle_[i]->setVisible(has && partners[i]->lineupLocation > 0);
    if (!has) continue;
    names_[i]->setText(partners[i]->personName);
    names_[i]->setTextColor(XMLHelper::getColorByQualityByPartner(partners[i]->quality));
    i == 0 ? entries_[i]->select() : entries_[i]->unselect();
  }
  shown_ = partners.empty() ? nullptr : partners.front();
  showFigure();
  next_->setDisabled(currentPage >= totalPages);
  back_->setDisabled(currentPage <= 1);
  spotpage_->setText(rt::toText(currentPage) + "/" + rt::toText(totalPages));
  refreshRight();
  refreshTips();
}

// Reads the page again at the time of the click and checks the index against it, so an entry
// without a partner picks nothing.
void GangjinWin::onWebEntry(int index) {
  const auto partners = CompanionData::backCurrentExItemBaseVOList(currentPage, kPageSize);
  if (index >= std::ssize(partners)) return;
  for (int i = 0; i < std::ssize(entries_); ++i) i == index ? entries_[i]->select() : entries_[i]->unselect();
  pickPartner(partners[index]);
}

void GangjinWin::fillTouchCell(const rt::Ref<ListPanelItem>& cell) {
  const auto partner = cell->getData().as<ExItemBaseVO>();
  if (!partner) return;
  const auto toggle = cell->part<ToggleButton>("package");
  toggle->unselect();
  toggle->setData(rt::Value(partner.get()));
  // A press on the portrait, which lets it through, picks the partner as one on the name does.
  const auto root = cell->ui<Graph>();
  // A cell can be filled more than once; clearing first keeps the rectangles from piling up.
  root->graphics().clear();
  Util::fillRect(root->graphics(), {0, 0, root->width(), root->height()}, 0, 0);
  root->on(rt::Click, {this, [this, cell] { onTouchCell(cell); }});
  const auto icon = cell->part<Graph>("iconImg");
  icon->removeChildren();
  icon->setMouseEnabled(false);
  icon->setMouseChildren(false);
  const auto row = XMLHelper::getMonsterObjById(partner->itemid);
  DisplayHelper::setPreLoad(
      PreloadVO::createVO(icon, ConfigVO::getIcon64Path() + rt::toText(row["Partner_Icon64"]), PreloadVO::kImage));
  const auto mark = cell->part("inBattle");
  mark->setVisible(partner->lineupLocation > 0);
  mark->setMouseEnabled(false);
  // The partner whose itemid equals the role's type is the player's own character and appears
  // under the role's name instead of its personName.
  const bool isMain = partner->itemid == role()->roleType();
  toggle->setText(isMain ? role()->roleName() : partner->personName);
  toggle->setTextColor(XMLHelper::getColorByQualityByPartner(partner->quality));
}

void GangjinWin::onTouchCell(const rt::Ref<ListPanelItem>& cell) {
  // The loop unselects the pressed cell too, so its select has to come afterwards. Cells without a
  // ui have no parts to reach.
  for (const auto& other : touchList_->getAllItem()) {
    if (other->ui()) other->part<ToggleButton>("package")->unselect();
  }
  cell->part<ToggleButton>("package")->select();
  const auto partner = cell->getData().as<ExItemBaseVO>();
  if (!partner) return;
  TipsVO::getInstance()->bagTipsWin->currentCompanionID = partner->id;
  // Looked up by id, so that shown_ is the record CompanionData holds now, not the one the cell
  // was filled with. showFigure and the refreshes accept a null result.
  shown_ = CompanionData::getExItemBaseVOByID(partner->id);
  showFigure();
  refreshRight();
  refreshTips();
}

// The mouse build's counterpart of onTouchCell. The partner must not be null, since its id is read
// here.
void GangjinWin::pickPartner(const rt::Ref<ExItemBaseVO>& partner) {
  shown_ = partner;
  showFigure();
  TipsVO::getInstance()->bagTipsWin->currentCompanionID = partner->id;
  refreshRight();
  refreshTips();
}

// Builds a new figure each time. The old one is cleared first, so with no partner the place stays
// empty.
void GangjinWin::showFigure() {
  DisplayHelper::clearGraph(roleBlank_);
  if (shown_) roleBlank_->addChild(rt::make<BaseRole>(CompanionData::backItemId(shown_->id)));
}

// ---- Styles and the right panel

void GangjinWin::selectTab(int tab, bool force) {
  // A press on the current tab redraws nothing, but the toggle is selected again so that it cannot
  // end up unselected.
  if (tab == currentTab && !force) return tabs_[tab]->select();
  currentTab = tab;
  // currentTab chooses the page and currentStyle the data, so both must change together and before
  // the refreshes: tab 1 shows pages_[1] with the records of style 1.
  currentStyle = kStyleOfTab[tab];
  for (int i = 0; i < std::ssize(pages_); ++i) pages_[i].page->setVisible(i == tab);
  for (int i = 0; i < std::ssize(tabs_); ++i) i == tab ? tabs_[i]->select() : tabs_[i]->unselect();
  refreshTips();
  resetPoints();
  refreshRight();
}

// Puts the points of the current page into their unlit state: no ball, disabled button, no shine.
// The index is limited to the last page, so tab 2 in a layout with two pages uses pages_[1]; the
// empty check keeps it from becoming -1.
void GangjinWin::resetPoints() {
  if (pages_.empty()) return;
  for (const Point& point : pages_[std::min<int>(currentTab, std::ssize(pages_) - 1)].points) {
    point.bwball->setVisible(false);
    point.bwball->stop();
    point.point->setDisabled(true);
    point.shineClose->setVisible(false);
  }
}

// Shows and plays a clip, and adds it to the juggler only once. started_ remembers the added clips
// until closeModel takes them out, so repeated refreshes do not add them twice.
void GangjinWin::startClip(const rt::Ref<MovieClip>& clip) {
  clip->setVisible(true);
  clip->play();
  if (std::ranges::find(started_, clip) != started_.end()) return;
  FZObj::getInstance()->mJuggler->add(clip);
  started_.push_back(clip);
}

// The shown partner's record in the current style, or null when there is no partner or no such
// record; callers treat null as level 0. If a style occurs twice, the last one counts. The pointer
// leads into gangjinArr, so fetch it anew instead of keeping it.
const GangjinEntry* GangjinWin::entry() const {
  const GangjinEntry* found = nullptr;
  if (!shown_) return found;
  for (const GangjinEntry& each : shown_->gangjinArr) {
    if (each.style == currentStyle) found = &each;
  }
  return found;
}

// The experience it costs to reach `level`, in the current style. The argument is the target: at
// level 3 the bar runs towards need(4).
double GangjinWin::need(int level) const {
  return rt::toNumber(table_[TipsAutoDealHelper::rowKey(currentStyle, level)]["LvCost_Experience"]);
}

// First puts the varying widgets back to their plain state, since the partner drawn before may
// have left a full bar and disabled buttons. Then it draws one of three cases: no record, top
// level, or a level with a next one to reach.
void GangjinWin::refreshRight() {
  if (!shown_ || pages_.empty()) return;
  StylePage& page = pages_[std::min<int>(currentTab, std::ssize(pages_) - 1)];
  // The main character cannot be reset, so the button is hidden for it.
  reset_->setVisible(shown_->id != role()->generalID());
  mytupo2_->setText(number(role()->tupo()));
  mylilian2_->setText(number(role()->practice()));
  exp2_->setVisible(false);
  exp2_->stop();
  tupoExp_->setVisible(false);
  exp1_->gotoAndStop(1);
  for (const auto& button : practice_) {
    button->setDisabled(false);
    button->setMouseEnabled(true);
  }
  page.lvNumber2->setVisible(false);

  const auto stats = CompanionData::backCommonPartnerVO(shown_->id);
  const auto grown = stats->getGangjinBaseStrength();
  // grown is read at the same four indexes, so it needs at least four values in this order.
  const int bonuses[] = {stats->gangjinStr(), stats->gangjinTec(), stats->gangjinAgi(), stats->gangjinHp()};
  for (int i = 0; i < 4; ++i) {
    bonuses_[i]->setHtmlText("<font color='#FFF799'>" + rt::toText(bonuses[i]) + "</font><font color='#00FF00'>(+" +
                             rt::toText(grown[i]) + ")</font>");
  }

  const GangjinEntry* current = entry();
  resetPoints();
  // No record stands for level 0, so the goal is row 1: with a cost of 300 the text is "0/300".
  if (!current) {
    exptxt_->setText("0/" + number(need(1)));
    mytupo4_->setText(rt::toText(table_[TipsAutoDealHelper::rowKey(currentStyle, 1)]["Cost_Tupo"]));
    page.lvNumber->selectState(0);
    return;
  }
  const int level = current->level;
  // Level 3 lights points 0 to 2. The resetPoints above has cleared the page, so a partner with a
  // lower level leaves no extra points lit.
  for (int j = 0; j < std::min(level, kPoints); ++j) {
    startClip(page.points[j].bwball);
    page.points[j].point->setDisabled(false);
  }
  page.lvNumber->selectState(level % 10);
  // The level is drawn with two digits: 10 needs state 1 in lvNumber2 and state 0 in lvNumber.
  // Below the top lvNumber alone is enough. Returning here also keeps level + 1 and points[level]
  // within range below.
  if (level >= kTopLevel) {
    page.lvNumber2->setVisible(true);
    page.lvNumber2->selectState(1);
    page.lvNumber->selectState(0);
    exptxt_->setText("");
    mytupo4_->setText("已突破至顶级！");
    exp1_->gotoAndStop(kFullFrame);
    return;
  }
  const double needed = need(level + 1);
  exptxt_->setText(number(current->exp) + "/" + number(needed));
  mytupo4_->setText(rt::toText(table_[TipsAutoDealHelper::rowKey(currentStyle, level + 1)]["Cost_Tupo"]));
  // With the experience full, the next step is the level-up: practising is blocked and the next
  // point becomes clickable. At level 3 that is points[3], the fourth.
  if (current->exp >= needed) {
    startClip(exp2_);
    exp1_->gotoAndStop(kFullFrame);
    tupoExp_->setVisible(true);
    exptxt_->setText("");
    for (const auto& button : practice_) {
      button->setDisabled(true);
      button->setMouseEnabled(false);
    }
    startClip(page.points[level].shineClose);
  } else {
    // The bar's frame follows the share reached: 50 of 200 gives 50 / 200 * 49 = 12.25, so frame
    // 12.
    exp1_->gotoAndStop(needed > 0 ? rt::toInt(current->exp / needed * kFullFrame) : 0);
  }
}

// Point j describes level j + 1. The texts depend on the partner, the style and the records, so
// this has to run after a change to any of them.
void GangjinWin::refreshTips() {
  if (!shown_ || pages_.empty()) return;
  const auto& page = pages_[std::min<int>(currentTab, std::ssize(pages_) - 1)];
  for (int j = 0; j < std::ssize(page.points); ++j) {
    TipsHelper::setTips(page.points[j].dian,
                        TipsAutoDealHelper::fitLines(TipsAutoDealHelper::getAutoTextArray(
                                                         table_, currentStyle, j + 1, &shown_->gangjinArr, shown_->id),
                                                     kTipWindowLines));
  }
}

// ---- Requests

void GangjinWin::onLevelUp() {
  if (shown_ && send_) send_(kLevelUpRequest, {static_cast<std::uint32_t>(shown_->id), std::uint32_t(currentStyle)});
}

// Buttons 0 and 1 spend a fixed 100 or 1000; button 2 asks first, through onMaximum. It has
// returned before the two-element array is indexed.
void GangjinWin::onPractice(int button) {
  if (!shown_ || !send_) return;
  if (button == 2) return onMaximum();
  const struct {
    int amount;
    const char* tooFew;
  } kButtons[] = {{100, "您的当前历练值低于100！"}, {1000, "您的当前历练值低于1000！"}};
  const int amount = kButtons[button].amount;
  // A balance equal to the amount is enough: exactly 100 passes for button 0.
  if (rt::toInt(role()->practice()) < amount)
    return static_cast<void>(DisplayHelper::showInfoTxt(kButtons[button].tooFew));
  send_(kConversionRequest,
        {static_cast<std::uint32_t>(shown_->id), std::uint32_t(currentStyle), static_cast<std::uint32_t>(amount)});
}

void GangjinWin::onMaximum() {
  const GangjinEntry* current = entry();
  const int level = current ? current->level : 0;
  // The clamp keeps the row between 1 and kTopLevel: with no record it reads row 1, at level 10 it
  // reads row 10 instead of an eleventh.
  const double missing = need(std::clamp(level + 1, 1, kTopLevel)) - (current ? current->exp : 0);
  // With 500 practice, a need of 300 and 120 already gathered, 180 are missing and the question
  // names 180.
  const double preview = std::min(role()->practice(), missing);
  AlertBoxVO question("是否消耗最大历练？", "将消耗<font color='#FFF799'>历练：" + number(preview) + ".</font>",
                      {this, [this](int answer, const rt::Value&) {
                         // The answer comes later, and dispose may have cleared shown_ and send_
                         // by then, so both are tested again.
                         if (answer != AlertBoxVO::kOk || !shown_ || !send_) return;
                         send_(kConversionRequest, {static_cast<std::uint32_t>(shown_->id), std::uint32_t(currentStyle),
                                                    static_cast<std::uint32_t>(rt::toInt(role()->practice()))});
                       }});
  question.uniqueflag = "cancelAutoGangJin";
  AlertBox::show(question);
}

void GangjinWin::onReset() {
  if (!shown_ || !send_) return;
  // VIP level 4 itself is enough.
  if (role()->VIPlevel() < kResetVip) return static_cast<void>(DisplayHelper::showInfoTxt("vip等级没有达到4级！"));
  const GangjinEntry* current = entry();
  if (!current || current->level <= 0) return static_cast<void>(DisplayHelper::showInfoTxt("您当前的罡劲等级不足！"));
  double practice = 0, tupo = 0, silver = 0;
  // Adds up what the levels gained so far have cost: at level 3, rows 1 to 3.
  for (int level = 1; level <= current->level; ++level) {
    const rt::Value& row = table_[TipsAutoDealHelper::rowKey(currentStyle, level)];
    practice += rt::toNumber(row["LvCost_Experience"]);
    tupo += rt::toNumber(row["Cost_Tupo"]);
    silver += rt::toNumber(row["Cost_Shayin"]);
  }
  // These figures are only shown; the request carries just the partner and the style. Costs of
  // 1000 practice, 20 tupo and 400 silver appear as 600, 20 and 200, the shares named in the reset
  // button's tip.
  AlertBoxVO question("罡劲重置",
                      "重置后将返还您：</br><font color='#FFF799'>历练值：" + number(0.6 * practice) + " , 突破点：" +
                          number(tupo) + " , 沙银：" + number(0.5 * silver) + ".</font>",
                      {this, [this](int answer, const rt::Value&) {
                         if (answer != AlertBoxVO::kOk || !shown_ || !send_) return;
                         send_(kResetRequest, {static_cast<std::uint32_t>(shown_->id), std::uint32_t(currentStyle)});
                       }});
  question.uniqueflag = "cancelAutoGangJinSet";
  AlertBox::show(question);
}

// The tips go first, while pages_ still holds their points. Clearing send_ and shown_ makes the
// answer to a question still open do nothing.
void GangjinWin::dispose() {
  for (const auto& page : pages_) {
    for (const Point& point : page.points) TipsHelper::removeTips(point.dian);
  }
  pages_.clear();
  tabs_.clear();
  entries_.clear();
  inBattle_.clear();
  names_.clear();
  practice_.clear();
  bonuses_.clear();
  send_ = {};
  shown_ = nullptr;
  touchList_ = nullptr;
  BaseWin::dispose();
}

}  // namespace kesra::gangjin
