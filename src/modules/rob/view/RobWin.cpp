/*
 * Builds the capture window from its layout and switches pages and tabs by the player's identity.
 * init takes the widgets first, because initIdentity then chooses a page, a tab bar and a badge
 * among them. Tabs, row toggles and arrows report to onButtonClick, while a name clicked in the
 * records leaves as an OperationEvent. Records are drawn into the layout's own rows on the web and
 * into a scrolling ListPanel elsewhere. Widgets are found through dic, which setVisible tests
 * because it also runs on a window already disposed.
 */
#include "modules/rob/view/RobWin.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/ScrollBar.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "modules/rob/model/RobMessages.h"
#include "modules/rob/view/RobEvents.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextBox.h"
#include "runtime/tween/Tween.h"
#include "ui/list/ListPanel.h"
#include "ui/tips/AddTipsHelp.h"
#include "ui/utils/ScreenClass.h"
#include "ui/win/UILayoutKey.h"

namespace kesra::rob {
namespace {

// page(n) reads entry n - 1, so page 4 is "theForceContent". These strings, like the bar and tab
// names below, are lookup keys: their spelling has to match the layout.
constexpr const char* kPageKeys[] = {"theFirstContent", "theSecondContent", "theThirdContent",   "theForceContent",
                                     "theFifthContent", "theSixthContent",  "theSeventhContent", "theEighthContent"};
// initIdentity shows one of these at a time: the first for identity 3, the second for 1, the third
// for 2.
constexpr const char* kBars[] = {"firsTeamList", "secondTeamList", "thirdTeamList"};
// The lengths of the tab lists are written out again as ranges in initIdentity, so a tab added
// here has to be counted there too.
constexpr const char* kMasterTabs[] = {"captureLabelBtn", "helpLabelBtn", "snatcherInteractLabelBtn", "squeezeLabelBtn",
                                       "recordLabelBtn"};
constexpr const char* kCaptiveTabs[] = {"resistLabelBtn", "helpmeLabelBtn", "slaveInteractLabelBtn", "recordLabelBtn"};
constexpr const char* kFreeTabs[] = {"captureLabelBtn", "helpLabelBtn", "recordLabelBtn"};
/// The pages whose rows carry toggles, with the first number of their three.
constexpr std::pair<int, int> kTogglePages[] = {{1, 1}, {2, 4}, {3, 7}, {4, 10}, {7, 13}};

}  // namespace

// Keys are relative to the right side: "pagebg" becomes "rightContent.pagebg".
rt::Ref<rt::Node> RobWin::content(std::string_view key) const {
  return widget(std::string("rightContent.") + std::string(key));
}

// number must be from 1 to 8; it is not checked.
rt::Ref<rt::Container> RobWin::page(int number) const { return content(kPageKeys[number - 1]).cast<rt::Container>(); }

// The base class comes first, and the widgets are taken before initIdentity, which shows and hides
// them. Row 0 of the first page must exist, as its button is registered below.
void RobWin::init() {
  BaseWin::init();
  setMode(true);
  takeWidgets();
  initIdentity();
  role()->displayList->put(
      "1201", widgets<rt::Container>("rightContent.theFirstContent.selectBtn").at(0)->getChildByName("graspBTN"));
  role()->displayList->put("1211", widget("close"));
  interArr_.clear();
}

// Prepares the layout once for the window's life: the tip, the blank rows, the toggles and their
// handlers. It also fills tabs_ and rowToggles_, which dispose empties again.
void RobWin::takeWidgets() {
  tipGraph_ = rt::make<Graph>();
  const auto box = widget("tipsBox");
  box->setPosition(0, 0);
  box->setWidth(160);
  box->setHeight(54);
  tipGraph_->addChild(box);
  tipTextField_ = rt::make<rt::TextBox>();
  tipTextField_->setMultiline(true);
  tipTextField_->setWordWrap(true);
  tipTextField_->setPosition(14, 10);
  // With the left margin of 14 the text ends at 150, which leaves 10 of the box's 160 on the
  // right.
  tipTextField_->setWidth(136);
  tipTextField_->setMouseEnabled(false);
  tipGraph_->addChild(tipTextField_);
  tipGraph_->setVisible(false);
  // The tip takes no mouse input, so it cannot come between the pointer and the button it belongs
  // to.
  tipGraph_->setMouseEnabled(false);
  tipGraph_->setMouseChildren(false);
  addChild(tipGraph_);

  // Until their lists come the rows show nothing, rather than the layout's placeholders.
  for (const char* pageKey : {"theFirstContent", "theSecondContent", "theSeventhContent"}) {
    for (const auto& row : widgets(std::string("rightContent.") + pageKey + ".selectBtn")) row->setVisible(false);
  }
  // On these pages the rows themselves stay, and only their two alternative contents are hidden.
  for (const char* pageKey : {"theThirdContent", "theForceContent"}) {
    for (const auto& row : widgets<rt::Container>(std::string("rightContent.") + pageKey + ".selectBtn")) {
      row->getChildByName("possess")->setVisible(false);
      row->getChildByName("notPossess")->setVisible(false);
    }
  }
  content("theEighthContent.figureTimes7")->setVisible(false);
  content("theEighthContent.todayResist")->setVisible(false);
  rowToggles_.clear();
  for (const auto& [pageNumber, first] : kTogglePages) {
    const auto pageDic = dic->sub("rightContent")->sub(kPageKeys[pageNumber - 1]);
    std::vector<rt::Ref<ToggleButton>> toggles;
    // The second page lists its toggles directly; on the other pages they sit inside the rows and
    // are fetched from each.
    if (pageNumber == 2) {
      toggles = pageDic->all<ToggleButton>("targetChooseTBTN");
    } else {
      for (const auto& row : pageDic->all<rt::Container>("selectBtn")) {
        toggles.push_back(row->getChildByName("targetChooseTBTN").cast<ToggleButton>());
      }
    }
    for (std::size_t i = 0; i < toggles.size(); ++i) {
      // The toggles share one handler, so each carries a number that is unique across the pages:
      // those on page 3 start at 7 and go on with 8 and 9.
      toggles[i]->setObj(static_cast<int>(first + i));
      toggles[i]->on(rt::Click, {this, &RobWin::onButtonClick});
      rowToggles_.push_back(toggles[i]);
    }
  }
  for (const char* key : {"close"}) widget(key)->on(rt::Click, {this, &RobWin::onButtonClick});
  for (const char* key : {"theFirstContent.againBtn", "theFirstContent.squarePlus", "leftarrow", "rightarrow"}) {
    content(key)->on(rt::Click, {this, &RobWin::onButtonClick});
  }
  // Outside the web build the page number and its background are not shown.
  if (!isWebBuild()) {
    content("pagebg")->setVisible(false);
    content("textPage")->setVisible(false);
  }
  tabs_.clear();
  for (const char* bar : kBars) {
    const auto barDic = dic->sub("labelAndLeft")->sub(bar);
    for (const auto& entry : barDic->entries()) {
      // A bar also holds entries that are not toggles; find gives nothing for those and they are
      // passed over.
      if (const auto tab = barDic->find<ToggleButton>(entry.key)) tabs_.push_back(tab);
    }
  }
  followStack(UILayoutKey::ROB_WIN_KEY);
  AddTipsHelp::getInstance()->addTips(content("theFirstContent.againBtn").cast<Graph>(), {"重新抽取你的抓捕列表"});
}

// Shows one bar, connects its tabs and opens the page of the tab named first. That key must be in
// the bar, and each key in tabs must name a toggle there.
void RobWin::showTabs(std::string_view bar, const std::vector<std::string_view>& tabs, std::string_view first) {
  const auto barDic = dic->sub("labelAndLeft")->sub(bar);
  widget(std::string("labelAndLeft.") + std::string(bar))->setVisible(true);
  for (const std::string_view key : tabs) {
    const auto tab = barDic->get<ToggleButton>(key);
    tab->on(rt::Click, {this, &RobWin::onTabPress});
    tab->on(rt::Click, {this, &RobWin::onButtonClick});
  }
  setVisible11(barDic->get(first));
}

// Hides the bars and the listed pages, then shows what fits the identity: 1 opens page 8 with the
// captive's tabs, 2 and 3 open page 1 with the free player's or the master's. With another value
// everything hidden here stays hidden and func_ is not called.
void RobWin::initIdentity() {
  for (const char* bar : kBars) widget(std::string("labelAndLeft.") + bar)->setVisible(false);
  for (const int number : {1, 2, 3, 4, 5, 7, 8}) page(number)->setVisible(false);
  const auto badge = content("hbIdentityText").cast<StateImage>();
  switch (identity_) {
    case 1:
      // The badge states run against the identity: 1 takes "2", 2 takes "1" and 3 takes "0".
      badge->selectState("2");
      showPage(page(8));
      showTabs("secondTeamList", {kCaptiveTabs, kCaptiveTabs + 4}, "resistLabelBtn");
      // Tells setVisible that the captive's interaction tab has been in use and is to be
      // unselected when the window hides.
      captiveViewBuilt_ = true;
      break;
    case 2:
      badge->selectState("1");
      pagingVisiable(1);
      touchArrowsFor(1);
      showPage(page(1));
      showTabs("thirdTeamList", {kFreeTabs, kFreeTabs + 3}, "captureLabelBtn");
      break;
    case 3:
      pagingVisiable(1);
      touchArrowsFor(1);
      badge->selectState("0");
      showPage(page(1));
      showTabs("firsTeamList", {kMasterTabs, kMasterTabs + 5}, "captureLabelBtn");
      break;
    default:
      return;
  }
  if (func_) func_(identity_);
}

void RobWin::onTabPress(rt::Event& event) {
  const auto tab = event.currentTarget().as<ToggleButton>();
  if (!tab) return;
  // The two interaction tabs are disabled on the press itself, before the page changes, so a
  // second press does not follow the first.
  if (tab->name() == "snatcherInteractLabelBtn" || tab->name() == "slaveInteractLabelBtn") tab->setDisabled(true);
  setVisible11(tab);
}

// ---- Records

void RobWin::initRecordList() {
  const auto list = content("theFifthContent.listInfo");
  if (isWebBuild()) {
    std::vector<std::string> shown;
    for (const auto& text : msgList) {
      if (!text.empty()) shown.push_back(text);
    }
    // The layout has a fixed number of rows. With two texts and five rows, the first two are
    // filled and the other three blanked; texts beyond the last row are not shown.
    const auto rows = dic->sub("rightContent")->sub("theFifthContent")->sub("listInfo")->all<rt::Container>("content");
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const auto text = rows[i]->getChildByName("textInfo").cast<rt::TextBox>();
      const auto time = rows[i]->getChildByName("timeInfo").cast<rt::TextBox>();
      text->setHtmlText(i < shown.size() ? shown[i] : "");
      time->setText("");
      for (const auto& field : {text, time}) {
        field->setMouseEnabled(true);
        field->on(rt::Link, {this, &RobWin::onRecordLink});
      }
    }
    list->setVisible(true);
    return;
  }
  // The panel is built once, with the layout's first row as its template, and put where the
  // layout's list stood. Later calls only hand it new data.
  if (!recordListPanel_) {
    const auto rowTemplate =
        dic->sub("rightContent")->sub("theFifthContent")->sub("listInfo")->all<rt::Node>("content").at(0);
    const bool large = isLargeScreen();
    ListPanelOptions options{.onItemInitCall = {this, &RobWin::fillRecordRow}, .type = ScrollView::kVertical};
    // A large screen doubles the panel exactly: 580 by 335 becomes 1160 by 670.
    options.w = large ? 1160 : 580;
    options.h = large ? 670 : 335;
    options.xgap = 0;
    options.ygap = 10;
    recordListPanel_ = rt::make<ListPanel>(rowTemplate, options);
    recordListPanel_->setPosition(list->x(), list->y() - (large ? 60 : 0));
    recordListPanel_->setScrollBarType(1);
    if (const auto bar = recordListPanel_->getScrollbar()) bar->setMaximum(bar->maximum() + 12);
    page(5)->addChild(recordListPanel_);
    list->setVisible(false);
  }
  rt::ValueList texts(msgList.begin(), msgList.end());
  recordListPanel_->setData(rt::Value(std::move(texts)));
}

// Called by the ListPanel for a cell: the cell's data is one record's text, set as HTML so that
// its links can be clicked.
void RobWin::fillRecordRow(const rt::Ref<ListPanelItem>& cell) {
  const auto ui = cell->ui<rt::Container>();
  if (!ui) return;
  ui->setVisible(true);
  const auto text = ui->getChildByName("textInfo").cast<rt::TextBox>();
  text->setHtmlText(rt::toText(cell->getData()));
  text->setMouseEnabled(true);
  text->on(rt::Link, {this, &RobWin::onRecordLink});
  ui->getChildByName("timeInfo").cast<rt::TextBox>()->setText("");
}

// The link reads id, name, quality, and the name may hold commas: "12,a,b,3" gives 12, "a,b" and
// 3. With fewer than two commas nothing is dispatched. The pointer's position is added only where
// there is a native stage.
void RobWin::onRecordLink(rt::TextEvent& event) {
  const std::string_view link = event.text;
  const int first = rt::text::indexOf(link, ","), last = rt::text::lastIndexOf(link, ",");
  if (first < 0 || last == first) return;
  OperationEvent look(OperationEvent::LOOK_OTHER_INFO, 0);
  look.roleId = rt::toInt(rt::text::slice(link, 0, first));
  look.roleName = rt::text::slice(link, first + 1, last);
  look.roleQuality = rt::toInt(rt::text::slice(link, last + 1));
  if (const auto native = FZObj::getInstance()->nativeStage) look.point = native->pointerPosition();
  dispatch(look);
}

void RobWin::setIndexPage(const std::string& text) { content("textPage").cast<rt::TextBox>()->setText(text); }

// ---- Showing

void RobWin::setVisible(bool visible) {
  // A press that opens a fight hides the window before the pointer leaves the pressed button.
  if (!visible) hideTip();
  BaseWin::setVisible(visible);
  if (visible) {
    if (dic) fadeIn();
  } else if (captiveViewBuilt_ && dic) {
    // captiveViewBuilt_ stays set after dispose, so dic is tested with it; without the layout
    // there is no tab to unselect.
    dic->sub("labelAndLeft")->sub("secondTeamList")->get<ToggleButton>("slaveInteractLabelBtn")->unselect();
  }
  // A closed window is disposed before it is hidden: it still leaves the stack, so that the next one is placed.
  if (dic || !visible) followStack(UILayoutKey::ROB_WIN_KEY);
}

// Lets go of the window's own references before the base class is disposed. Setting
// recordListPanel_ to null also makes initRecordList build a new panel instead of filling the old
// one.
void RobWin::dispose() {
  tipGraph_ = nullptr;
  recordListPanel_ = catchListPanel_ = nullptr;
  tabs_.clear();
  rowToggles_.clear();
  msgList.clear();
  spstimes_.clear();
  currentTarget_ = nullptr;
  BaseWin::dispose();
}

}  // namespace kesra::rob
