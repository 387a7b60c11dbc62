// The guild window's frame, its tabs, the guild browser and the information panel.
#include "modules/guild/view/UnionWin.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/guild/view/TouchRows.h"
#include "modules/guild/view/UnionItem.h"
#include "runtime/core/Text.h"
#include "runtime/display/Stage.h"
#include "runtime/text/Markup.h"
#include "ui/tips/TipsHelper.h"
#include "ui/utils/Constrant.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/win/UILayoutKey.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::guild {
namespace {

// The key under which the first guild's row is entered in the role's display list; init() and
// setVisible() put it there, setVisible() and dispose() take it out.
constexpr char kGuideAnchor[] = "0801";
// The size that stands for the window before its layout exists, and by which setVisible() centres
// it on touch builds.
constexpr double kTouchWidth = 800, kTouchHeight = 480;
// kNoticeLines serves both as a count of lines and as the index, from 0, of the first line too
// many.
constexpr int kNoticeChars = 75, kNoticeLines = 5, kNameChars = 10;
// The order must match the numbers in UnionMenu: menu n uses the key at n - 1, so menu 2 is
// "message". A key can have at most 15 characters, as the sixteenth holds the terminator.
constexpr char kTabKeys[][16] = {"member",      "message",     "warehouse", "encounterwar",
                                 "islandFight", "nightnerlak", "guildbonus"};

// Builds the path of one part of a list row: list "a.b", row 3 and part "join" give "a.b.3.join".
std::string guildPath(std::string_view list, int row, std::string_view part) {
  return fmt::format("{}.{}.{}", list, row, part);
}

// The middle is worked out in stage coordinates and converted to the parent's, since that is what
// setPosition() takes. On a stage 1000 wide, a node 400 wide starts at 300. Without a parent the
// stage values are used unchanged.
void centreOnStage(const rt::Ref<rt::Node>& node) {
  const auto stage = FZObj::getInstance();
  const rt::Point middle{(stage->stageWidth - node->width()) / 2, (stage->stageHeight - node->height()) / 2};
  node->setPosition(node->parent() ? node->parent()->globalToLocal(middle) : middle);
}

}  // namespace

UnionWin::UnionWin() : BaseWin("UnionWin") {}

// What actionType means depends on the action: a tab's number for MENU_ACTION, a page type for the
// pager's arrows, a guild id for JOIN.
void UnionWin::raise(std::string action, int actionType) {
  UnionEvent event(UnionEvent::UPDATA, std::move(action));
  event.actionType = actionType;
  dispatch(event);
}

void UnionWin::raise(UnionEvent& event) { dispatch(event); }

UnionWin::Pager UnionWin::pager(const std::string& path, int pageType) {
  Pager box{widget<Button>(path + ".pageBox.leftarrow"), widget<Button>(path + ".pageBox.rightarrow"),
            widget<TextField>(path + ".pageBox.textPage")};
  // The arrows just report the wish and the list it concerns. The window counts no pages itself;
  // the new page comes back through a call that draws the list.
  box.left->on(rt::Click, {this, [this, pageType] { raise(UnionEvent::PAGE_LEFT, pageType); }});
  box.right->on(rt::Click, {this, [this, pageType] { raise(UnionEvent::PAGE_RIGHT, pageType); }});
  // The touch builds scroll the whole list, which has no pages to count.
  if (isTouchBuild()) widget(path + ".pageBox")->setVisible(false);
  return box;
}

void UnionWin::setPage(const Pager& pager, int page, int pages) {
  // The text field is null until buildControls() has run, and the numbers are then dropped.
  if (pager.text) pager.text->setText(fmt::format("{}/{}", page, pages));
}

// Building, showing and closing

void UnionWin::init() {
  BaseWin::init();
  setMode(true);
  // The controls come first, because everything below uses the members that buildControls() fills.
  buildControls();
  transferTIP_->setVisible(false);
  // Touch builds offer no editing of the notice: both buttons are hidden here, and the chief's
  // rights do not bring them back.
  if (isTouchBuild()) {
    determine_->setVisible(false);
    modification_->setVisible(false);
  }
  on(rt::EnterFrame, {this, &UnionWin::onFrame});
  if (func_) func_(rt::Value());
  if (visible()) UILayoutManager::getInstance()->addItem(this, UILayoutKey::UNION_WIN_KEY, frame());
  if (isTouchBuild()) {
    const auto boundary = widget("notguild.boundary");
    const auto stage = FZObj::getInstance();
    setX((stage->stageWidth - boundary->width()) / 2);
    setY((stage->stageHeight - boundary->height()) / 2);
  }
  // setVisible() skips the guide's anchor while there are no rows, so a window shown before it was
  // built gets its anchor here. front() needs at least one guild row in the layout.
  if (visible()) role()->displayList->put(kGuideAnchor, guildRows_.front().box);
  // The scrolling lists take over rows that buildControls() has already collected, so they are
  // made last.
  if (isTouchBuild()) buildTouchLists();
}

rt::Rect UnionWin::frame() const {
  // The window is centred by its frame, whatever glows beside its tabs: the browser's, which is as large as the home's
  // on each screen. Before the build the small screen's stands in for it.
  if (!isInit()) return {0, 0, kTouchWidth, kTouchHeight};
  const auto boundary = widget("notguild.boundary");
  return {0, 0, boundary->width(), boundary->height()};
}

void UnionWin::setVisible(bool visible) {
  // Taken before the base class changes the state, so that the end of this method can tell a real
  // closing from hiding a window that was not showing.
  const bool wasShowing = isShowing();
  BaseWin::setVisible(visible);
  if (visible) fadeIn();
  followStack(UILayoutKey::UNION_WIN_KEY, frame());
  // The guide points at the first guild while the window shows.
  if (visible && isInit() && !guildRows_.empty()) {
    role()->displayList->put(kGuideAnchor, guildRows_.front().box);
  } else if (!visible) {
    role()->displayList->remove(kGuideAnchor);
  }
  if (isTouchBuild()) {
    const auto stage = FZObj::getInstance();
    setX((stage->stageWidth - kTouchWidth) / 2);
    setY((stage->stageHeight - kTouchHeight) / 2);
  }
  if (wasShowing && !visible) {
    // Whatever took the window away, Enter belongs to the chat again, and its dialogs go with it: the window comes
    // back without a transfer or a donation that the player had left.
    Constrant::getInstance()->CHAT_FOCUS = true;
    // The dialogs exist after the build alone, while the focus goes back to the chat in either
    // case.
    if (isInit()) {
      onCloseTransfer();
      hideDonation();
    }
  }
}

// Both top views are hidden along with the window, so when it is next shown neither appears until
// a reply brings one up.
void UnionWin::closeView() {
  if (!isInit()) return;
  hideTopViews();
  setVisible(false);
}

// The mediator asks these two before it requests lists again. Both answer false before the build
// and after the views are hidden.
bool UnionWin::isInfoVisible() const { return isInit() && infoMember_ && infoMember_->visible(); }
bool UnionWin::isConditionVisible() const { return isInit() && condition_ && condition_->visible(); }

void UnionWin::onHomeClose() {
  joinguild_->setVisible(false);
  // CLOSE goes out before dispose(), so its listeners still find the rows and controls in place on
  // touch builds.
  UnionEvent::dispatchOn(*this, UnionEvent::CLOSE);
  dispose();
}

void UnionWin::onBrowserClose() {
  notguild_->setVisible(false);
  // A player with a guild came to the browser from the guild's home and goes back there; without a
  // guild, closing the browser closes the window.
  if (guildMark_ > 0) return joinguild_->setVisible(true);
  UnionEvent::dispatchOn(*this, UnionEvent::CLOSE);
  dispose();
}

void UnionWin::dispose() {
  // The web build keeps the built window for its next use; the rest of this method runs for touch
  // builds.
  if (isWebBuild()) return;
  // The same object and method as in init() must be given, as they identify the listener to
  // remove.
  off(rt::EnterFrame, {this, &UnionWin::onFrame});
  role()->displayList->remove(kGuideAnchor);
  for (auto* rows :
       {&guildScroll_, &memberScroll_, &applicantScroll_, &storeScroll_, &unionRankScroll_, &playerRankScroll_}) {
    // The scrolling lists are released while the rows they work on still exist; those are cleared
    // further down.
    if (*rows) (*rows)->release();
    *rows = nullptr;
  }
  if (goodsScroll_) goodsScroll_->release();
  goodsScroll_ = nullptr;
  for (auto* clip : {&messageFlash_, &bonusFlash_}) {
    // Each clip leaves the juggler before its pointer is cleared, because the removal needs the
    // clip.
    if (*clip) FZObj::getInstance()->mJuggler->remove(*clip);
    *clip = nullptr;
  }
  guildRows_.clear();
  memberRows_.clear();
  applicantRows_.clear();
  candidateRows_.clear();
  storeRows_.clear();
  unionRankRows_.clear();
  playerRankRows_.clear();
  islandRows_.clear();
  cells_.clear();
  picked_.clear();
  pending_ = nullptr;
  headIcon_ = portrait_ = nullptr;
  tabs_.clear();
  // The hooks run ahead of the base class's teardown.
  runCleanHooks();
  BaseWin::dispose();
}

void UnionWin::runCleanHooks() {
  // The hooks may drop the last hold on this window: keep it until they are done.
  const rt::Ref<UnionWin> self(this);
  // Either hook may be unset, and cleanHook2_ goes first.
  if (cleanHook2_) cleanHook2_();
  if (cleanHook_) cleanHook_();
}

// Views and tabs

void UnionWin::hideTopViews() {
  notguild_->setVisible(false);
  joinguild_->setVisible(false);
}

void UnionWin::unselectTabs() {
  for (const auto& tab : tabs_) tab->unselect();
}

void UnionWin::hideTabViews() {
  for (const auto& view :
       {infoMember_, condition_, depository_, encounterWar_, moonlightNerlak_, islandStrive_, guildBonus_}) {
    view->setVisible(false);
  }
  // The left panel comes back each time, so a view that needs its room must hide it after this
  // call.
  leftListInfo_->setVisible(true);
}

// Everything is switched off before the chosen tab and view are switched on, so two views cannot
// lie over each other. A null tab leaves none selected, and without topViews the choice between
// browser and home stays as it is.
void UnionWin::switchView(const rt::Ref<rt::Node>& view, const rt::Ref<ToggleButton>& tab, bool topViews) {
  if (topViews) hideTopViews();
  unselectTabs();
  hideTabViews();
  if (tab) tab->select();
  if (topViews) joinguild_->setVisible(true);
  view->setVisible(true);
}

// The pressed tab is not lit here: all are unselected and the press is reported, and switchView()
// selects the tab when its view is shown.
void UnionWin::onTab(int menu) {
  unselectTabs();
  raise(UnionEvent::MENU_ACTION, menu);
}

void UnionWin::buildControls() {
  notguild_ = widget<rt::Container>("notguild");
  joinguild_ = widget<rt::Container>("joinguild");
  leftListInfo_ = widget<rt::Container>("joinguild.leftListInfo");
  infoMember_ = widget<rt::Container>("joinguild.infoMember");
  condition_ = widget<rt::Container>("joinguild.condition");
  contributeTIP_ = widget<rt::Container>("joinguild.contributeTIP");
  transferTIP_ = widget<rt::Container>("joinguild.transferTIP");
  depository_ = widget<rt::Container>("joinguild.depository");
  encounterWar_ = widget<rt::Container>("joinguild.encounterWar");
  islandStrive_ = widget<rt::Container>("joinguild.islandStrive");
  moonlightNerlak_ = widget<rt::Container>("joinguild.moonlightNerlak");
  guildBonus_ = widget<rt::Container>("joinguild.guildBonus");
  widget<Button>("joinguild.close")->on(rt::Click, {this, &UnionWin::onHomeClose});
  widget<Button>("notguild.close")->on(rt::Click, {this, &UnionWin::onBrowserClose});
  for (int menu = UnionMenu::MEMBER; menu <= UnionMenu::GUILDBONUS; ++menu) {
    const auto tab = dic->find<ToggleButton>(std::string("joinguild.labenButten.") + kTabKeys[menu - 1]);
    if (!tab) continue;  // A layout may leave the bonus tab out.
    tab->on(rt::Click, {this, [this, menu] { onTab(menu); }});
    // Tabs that the layout lacks are left out, so a position in tabs_ need not be the menu number
    // minus 1.
    tabs_.push_back(tab);
  }

  // The browser.
  for (const auto& box : widgets<rt::Container>("notguild.guiMemberList.mercenaryList")) {
    // The number of rows collected so far is also this row's index in the layout, and the paths of
    // its parts are built from it.
    const int i = static_cast<int>(guildRows_.size());
    const std::string list = "notguild.guiMemberList.mercenaryList";
    GuildRow row{box,
                 widgets<StateImage>(guildPath(list, i, "clrNumber")),
                 widget<TextField>(guildPath(list, i, "guildName")),
                 widget<TextField>(guildPath(list, i, "president")),
                 widget<TextField>(guildPath(list, i, "glevel")),
                 widget<TextField>(guildPath(list, i, "number")),
                 widget<Button>(guildPath(list, i, "join")),
                 widget<Button>(guildPath(list, i, "applyFor")),
                 widget<ToggleButton>(guildPath(list, i, "chooseBtn")),
                 widget<StateImage>(guildPath(list, i, "beforeNameIcon"))};
    // The handler holds the row's index and not a guild, because the row shows another guild after
    // each page turn or scroll.
    row.join->on(rt::Click, {this, [this, i] {
                               // On touch builds a drag may end on the button; that counts as
                               // scrolling and not as an application. An id of 0 marks a row
                               // without a guild, for which nothing is sent.
                               if (guildScroll_ && guildScroll_->dragged()) return;
                               if (guildRows_[i].guildId != 0) raise(UnionEvent::JOIN, guildRows_[i].guildId);
                             }});
    guildRows_.push_back(row);
  }
  guildPager_ = pager("notguild.guiMemberList", PageType::LIST);
  searchName_ = widget<TextField>("notguild.search.txtGDName");
  searchPresident_ = widget<TextField>("notguild.search.textPresident");
  widget<Button>("notguild.search.searchGuild")->on(rt::Click, {this, &UnionWin::onSearch});
  createButton_ = widget<Button>("notguild.creatbtn");
  createButton_->on(rt::Click, {this, &UnionWin::showCreateDialog});
  createDialog_ = widget<rt::Container>("notguild.creatGuild");
  newGuildName_ = widget<TextField>("notguild.creatGuild.guildText");
  createCost_ = widget<TextField>("notguild.creatGuild.consume");
  widget<Button>("notguild.creatGuild.confirm")->on(rt::Click, {this, &UnionWin::onCreateConfirm});
  // Cancelling empties the typed name, while the close button keeps it for the next opening.
  widget<Button>("notguild.creatGuild.cancel")->on(rt::Click, {this, [this] { hideCreateDialog(true); }});
  widget<Button>("notguild.creatGuild.close")->on(rt::Click, {this, [this] { hideCreateDialog(false); }});
  createDialog_->setVisible(false);

  // The information panel and the donation dialog.
  const std::string info = "joinguild.leftListInfo.";
  guildNameText_ = widget<TextField>(info + "nameofguild");
  levelText_ = widget<TextField>(info + "lvGuild");
  membersText_ = widget<TextField>(info + "textnumber");
  expText_ = widget<TextField>(info + "expGuild");
  rankText_ = widget<TextField>(info + "topten");
  noticeText_ = widget<TextField>(info + "noticeText");
  modification_ = widget<Button>(info + "modification");
  determine_ = widget<Button>(info + "determine");
  transferGuild_ = widget<Button>(info + "transferGuild");
  modification_->on(rt::Click, {this, &UnionWin::onModify});
  // What is typed past the fifth line is cut off.
  noticeText_->on(rt::Change, {this, [this] {
                                 if (noticeText_->numLines() <= kNoticeLines) return;
                                 // Lines count from 0, so this is the offset at which the sixth
                                 // line begins, which equals the length of the first five. If it
                                 // begins at 62, the first 62 characters are kept.
                                 const int cut = noticeText_->getLineOffset(kNoticeLines);
                                 noticeText_->setText(rt::text::slice(noticeText_->text(), 0, cut));
                               }});
  determine_->on(rt::Click, {this, &UnionWin::onDetermine});
  widget<Button>(info + "listGuild")->on(rt::Click, {this, [this] { raise(UnionEvent::OPEN_GUILD_LIST); }});
  widget<Button>(info + "chuanhuiyoujian")->on(rt::Click, {this, [this] { raise(UnionEvent::UNION_MAIL); }});
  widget<Button>(info + "tuichuchuanhui")->on(rt::Click, {this, [this] {
                                                            // With the mark below 0, closing the browser closes
                                                            // the window instead of going back to the guild's
                                                            // home.
                                                            guildMark_ = -1;
                                                            raise(UnionEvent::OUT_UNION);
                                                          }});
  transferGuild_->on(rt::Click, {this, [this] { raise(UnionEvent::TRANSFER_UNION_LIST); }});
  widget<Button>(info + "juanxian")->on(rt::Click, {this, [this] {
                                                      // The dialog is centred on each opening, so it
                                                      // follows a stage whose size has changed.
                                                      centreOnStage(contributeTIP_);
                                                      contributeTIP_->setVisible(true);
                                                    }});
  // The experience gets a container of its own, which carries the persistent tip of how a guild earns it.
  TipsHelper::addTips(expText_);
  TipsHelper::setTips(
      expText_, {"公会经验获得途径:", "1. 成员关卡打怪", "2. 成员召唤BOSS", "3. 公会捐献", "4. 遭遇战获得前10名"});
  for (const auto& [key, line] : {std::pair{"listGuild", "查看所有船会"}, std::pair{"chuanhuiyoujian", "打开邮件界面"},
                                  std::pair{"transferGuild", "打开转让船会界面"}}) {
    const auto button = widget<Button>(info + key);
    TipsHelper::addTips(button);
    TipsHelper::setTips(button, {line});
  }
  donation_ = widget<TextField>("joinguild.contributeTIP.money");
  const auto present = widgets<Button>("joinguild.contributeTIP.present");
  // The first button donates and the second cancels. at() throws if the layout has fewer than two,
  // instead of reading past the end.
  present.at(0)->on(rt::Click, {this, &UnionWin::onDonate});
  present.at(1)->on(rt::Click, {this, &UnionWin::hideDonation});
  widget<Button>("joinguild.contributeTIP.close")->on(rt::Click, {this, &UnionWin::hideDonation});
  contributeTIP_->setVisible(false);

  buildPeople();
  buildStore();
  buildEvents();
  // Until a reply picks a tab, the guild shows none of the tabs' views, rather than all of them over each other.
  hideTabViews();
}

void UnionWin::buildTouchLists() {
  // Works for each kind of row, since all that it needs is a member named box.
  const auto rowsOf = [](const auto& rows) {
    std::vector<rt::Ref<rt::Node>> nodes;
    for (const auto& row : rows) nodes.push_back(row.box);
    return nodes;
  };
  // A layout without such rows yields a null list, which is why the scroll members are tested
  // before use.
  const auto list = [&](const std::string& container, const auto& rows, int visible, TouchRows::Filler filler) {
    return rows.empty()
               ? nullptr
               : rt::make<TouchRows>(widget<rt::Container>(container), rowsOf(rows), visible, std::move(filler));
  };
  // Most lists report one row fewer than they have as visible, which leaves a row over: 8 rows
  // give 7 visible ones. The two rankings below use a fixed 6.
  const int guildRows = static_cast<int>(guildRows_.size());
  guildScroll_ =
      list("notguild.guiMemberList", guildRows_, guildRows - 1, [this](int row, int item) { fillGuildRow(row, item); });
  memberScroll_ = list("joinguild.infoMember", memberRows_, static_cast<int>(memberRows_.size()) - 1,
                       [this](int row, int item) { fillMemberRow(row, item); });
  applicantScroll_ = list("joinguild.condition", applicantRows_, static_cast<int>(applicantRows_.size()) - 1,
                          [this](int row, int item) { fillApplicantRow(row, item); });
  storeScroll_ = list("joinguild.depository.memInfo", storeRows_, static_cast<int>(storeRows_.size()) - 1,
                      [this](int row, int item) { fillStoreMember(row, item); });
  // Both rankings are filled by fillRankRow(); its last argument tells the players' list from the
  // guilds'.
  playerRankScroll_ = list("joinguild.encounterWar.listRanking.selfList", playerRankRows_, 6,
                           [this](int row, int item) { fillRankRow(row, item, true); });
  unionRankScroll_ = list("joinguild.encounterWar.listRanking.gonghuipaiming", unionRankRows_, 6,
                          [this](int row, int item) { fillRankRow(row, item, false); });
  buildGoodsScroll();
}

// The browser

void UnionWin::initUnionlist(const std::vector<MSG_BASE_UNION>& list, int pages, int page, bool inGuild,
                             const std::vector<int>* applied) {
  if (!isInit()) return;
  hideTopViews();
  guildPager_.text->setText("");
  for (const auto& field : {searchName_, searchPresident_, newGuildName_}) {
    field->setType(rt::TextType::Input);
    field->setSelectable(true);
    field->setMouseEnabled(true);
  }
  // A guild's name may hold digits, Latin letters and Chinese characters from that range, so
  // blanks and markup signs cannot be typed.
  newGuildName_->setRestrict("0-9a-zA-Z\u4e00-\u9fa5");
  newGuildName_->setMaxChars(kNameChars);
  newGuildName_->setText("");
  // Every row is emptied and hidden first, because filling touches just the rows that get a guild;
  // a short page would otherwise keep guilds from the page before. The id of 0 also disarms the
  // join button.
  for (GuildRow& row : guildRows_) {
    for (const auto& text : {row.guildName, row.president, row.glevel, row.number}) text->setText("");
    row.join->setVisible(true);
    row.applyFor->setVisible(false);
    row.guildId = 0;
    row.box->setVisible(false);
  }
  hideCreateDialog(true);
  notguild_->setVisible(true);
  createButton_->setVisible(!inGuild);
  setPage(guildPager_, page, pages);
  // These three must be set before any row is filled, since fillGuildRow() reads them. The applied
  // ids are copied because the pointer belongs to the caller; null counts as no applications.
  guilds_ = list;
  inGuild_ = inGuild;
  applied_ = applied ? *applied : std::vector<int>();
  // With a scrolling list the count is enough, and the list has its rows filled through the
  // callback. Otherwise row i shows guild i, and guilds beyond the last row are not shown.
  if (guildScroll_) {
    guildScroll_->setCount(static_cast<int>(guilds_.size()));
  } else {
    for (int i = 0; i < static_cast<int>(guildRows_.size()) && i < static_cast<int>(guilds_.size()); ++i) {
      fillGuildRow(i, i);
    }
  }
}

// Row and item are separate because a scrolling list shows different guilds in the same few rows.
// Both indexes are checked by at(), which throws when one is out of range.
void UnionWin::fillGuildRow(int rowIndex, int item) {
  GuildRow& row = guildRows_.at(rowIndex);
  const MSG_BASE_UNION& guild = guilds_.at(item);
  // The rank is drawn with four digit images, filled from the left: 37 sets the first two to 3 and
  // 7 and hides the others. A rank outside 0 to 9999 leaves the images untouched.
  if (row.rank.size() == 4 && guild.ranking >= 0 && guild.ranking <= 9999) {
    const std::string digits = std::to_string(guild.ranking);
    for (std::size_t i = 0; i < 4; ++i) {
      row.rank[i]->setVisible(i < digits.size());
      if (i < digits.size()) row.rank[i]->selectState(std::string(1, digits[i]));
    }
  }
  row.guildName->setText(guild.name);
  row.president->setText(guild.chiefName.empty() ? "空" : guild.chiefName);
  row.president->setTextColor(XMLHelper::getColorByQualityByPartner(guild.baseCharacter.quality));
  row.glevel->setText(std::to_string(guild.level));
  row.number->setText(fmt::format("{}/{}", guild.num, guild.sum));
  row.guildId = guild.id;
  const bool applied = std::find(applied_.begin(), applied_.end(), guild.id) != applied_.end();
  // A player in a guild sees neither button; otherwise an applied guild shows the mark and any
  // other shows the join button.
  row.join->setVisible(!inGuild_ && !applied);
  row.applyFor->setVisible(!inGuild_ && applied);
  row.chooseBtn->unselect();
  row.chooseBtn->setMouseEnabled(false);
  // Camp 0 has no icon. The image's states count from 0, so camp 1 selects state 0.
  row.camp->setVisible(guild.camp != 0);
  if (guild.camp != 0) row.camp->selectState(guild.camp - 1);
  row.box->setVisible(true);
}

void UnionWin::joinUnionHandle(int unionID) {
  if (!isInit()) return;
  // The id is remembered as well as shown, so the mark survives when scrolling refills the row.
  // The search keeps it from being entered twice.
  if (std::find(applied_.begin(), applied_.end(), unionID) == applied_.end()) applied_.push_back(unionID);
  for (GuildRow& row : guildRows_) {
    if (row.guildId != unionID) continue;
    row.join->setVisible(false);
    row.applyFor->setVisible(true);
  }
}

void UnionWin::initCreatUnionMoneyText(const std::string& text) {
  // Before the build there is no field, and the text is dropped.
  if (createCost_) createCost_->setText(text);
}

void UnionWin::showCreateDialog() {
  rt::Graphics& shade = createDialog_->graphics();
  // The cover of the previous opening is removed first, since the drawing would otherwise pile up.
  shade.clear();
  centreOnStage(createDialog_);
  // Beneath the dialog a clear cover spans the stage and takes every press, so that none reaches the list while the
  // new guild's name is asked for; the window beneath stays as bright as it was.
  const rt::Point corner = createDialog_->globalToLocal({0, 0});
  // The cover is drawn in the dialog's own coordinates, so the stage's corners are converted, and
  // that has to follow the centring. For an unscaled dialog at 300, 100 on a stage of 1000 by 600
  // the corners are -300, -100 and 700, 500, which gives a cover of 1000 by 600.
  const rt::Point far = createDialog_->globalToLocal({rt::stage()->stageWidth(), rt::stage()->stageHeight()});
  shade.beginFill(0, 0);
  shade.drawRect(corner.x, corner.y, far.x - corner.x, far.y - corner.y);
  shade.endFill();
  createDialog_->setVisible(true);
}

void UnionWin::hideCreateDialog(bool empty) {
  createDialog_->setVisible(false);
  if (empty) newGuildName_->setText("");
}

void UnionWin::onCreateConfirm() {
  // An empty name sends nothing and leaves the dialog open.
  if (newGuildName_->text().empty()) return;
  UnionEvent event(UnionEvent::UPDATA, UnionEvent::CONFIRM_CREAT_GUILD);
  event.name = newGuildName_->text();
  raise(event);
}

void UnionWin::onSearch() {
  UnionEvent event(UnionEvent::UPDATA, UnionEvent::SEACH);
  // Both fields are sent as typed, even when empty.
  event.name = searchName_->text();
  event.president = searchPresident_->text();
  raise(event);
}

// The information panel

void UnionWin::initUnionData(const MSG_GAME_UNION& guild, int memberMax, int nextContribution) {
  if (!isInit()) return;
  hideTopViews();
  unselectTabs();
  // The member tab is chosen through the same event as a press on it, so whoever listens does the
  // same work in both cases.
  raise(UnionEvent::MENU_ACTION, UnionMenu::MEMBER);
  joinguild_->setVisible(true);
  for (const auto& text : {guildNameText_, levelText_, membersText_, expText_, rankText_}) text->setText("");
  noticeText_->setMaxChars(kNoticeChars);
  noticeText_->setAutoSize(rt::AutoSize::Left);
  noticeText_->setText("");
  donation_->setType(rt::TextType::Input);
  donation_->setSelectable(true);
  donation_->setMouseEnabled(true);
  // Only digits can be typed, which is what onDonate() expects to parse.
  donation_->setRestrict("0-9");
  DisplayHelper::replaceOnTap(donation_);
  donation_->setText("");
  guildNameText_->setText(guild.name);
  if (transferGuildName_ && isTouchBuild()) transferGuildName_->setText(guild.name);
  levelText_->setText(std::to_string(guild.level));
  membersText_->setText(fmt::format("{}/{}", guild.sum, memberMax));
  // A need of 0 means that no higher level is configured. Otherwise both numbers are shown, such
  // as 1200/5000.
  expText_->setText(nextContribution == 0 ? "Max" : fmt::format("{}/{}", guild.contribution, nextContribution));
  rankText_->setText(std::to_string(guild.ranking));
  if (!guild.notice.empty()) noticeText_->setText(guild.notice);
  guild_ = guild;
}

void UnionWin::parseMyRighthandle(int post, int entries) {
  if (!isInit()) return;
  // These posts may neither edit the notice nor hand over the guild. A post that is not named in
  // either branch leaves the buttons as they are.
  if (post == MSG_UNION_MEMBER::kApplicant || post == MSG_UNION_MEMBER::kMember || post == MSG_UNION_MEMBER::kOfficer) {
    determine_->setVisible(false);
    modification_->setVisible(false);
    transferGuild_->setVisible(false);
  } else if (post == MSG_UNION_MEMBER::kChief) {
    if (isWebBuild()) {
      determine_->setVisible(false);
      modification_->setVisible(true);
    }
    // The chief's transfer button appears when the list has someone besides the chief.
    transferGuild_->setVisible(entries > 1);
  }
}

void UnionWin::onModify() {
  noticeText_->setType(rt::TextType::Input);
  noticeText_->setSelectable(true);
  noticeText_->setMouseEnabled(true);
  // stage() is null while the window is not on the display list, and there is then nothing that
  // could take the focus.
  if (const auto stage = this->stage()) stage->setFocus(noticeText_);
  // The whole notice is selected, so typing replaces it.
  noticeText_->setSelection(0, noticeText_->length());
  determine_->setVisible(true);
  modification_->setVisible(false);
}

void UnionWin::onDetermine() {
  // An empty notice is refused with a message and nothing is sent. After sending, the field stays
  // editable until onModifyHandle() is called, which readNotice() does on success alone, so a
  // refused text can be corrected.
  if (noticeText_->text().empty()) return void(DisplayHelper::showInfoTxt("请输入公会公告"));
  UnionEvent event(UnionEvent::UPDATA, UnionEvent::DETERMINE_MODIFY);
  event.name = noticeText_->text();
  raise(event);
}

void UnionWin::onModifyHandle(const std::string& notice) {
  if (!isInit()) return;
  noticeText_->setText(notice);
  // Undoes what onModify() set up, so that the notice is plain text again; the web build also
  // swaps its two buttons back.
  noticeText_->setMouseEnabled(false);
  noticeText_->setType(rt::TextType::Dynamic);
  if (isWebBuild()) {
    determine_->setVisible(false);
    modification_->setVisible(true);
  }
}

void UnionWin::onDonate() {
  // What does not fit the request's 32 bits is no amount: it goes as 0, which is refused.
  const std::string typed = donation_->text();
  std::uint64_t amount = 0;
  const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), amount);
  // The whole text must be a number within 32 bits: "250" gives 250, while an empty field fails to
  // parse and 5000000000 is too large, so both give 0.
  const bool fits = error == std::errc() && end == typed.data() + typed.size() && amount <= 0xFFFFFFFFull;
  UnionEvent event(UnionEvent::UPDATA, UnionEvent::DONATE);
  // Amounts above 2147483647 keep their 32 bits but turn negative as an int: 3000000000 is carried
  // as -1294967296. Whoever reads the number must take it as unsigned.
  event.num = fits ? static_cast<int>(static_cast<std::uint32_t>(amount)) : 0;
  raise(event);
}

void UnionWin::hideDonation() {
  // The amount is emptied too, so the next opening starts blank. setVisible() also calls this when
  // the window goes away.
  contributeTIP_->setVisible(false);
  donation_->setText("");
}

}  // namespace kesra::guild
