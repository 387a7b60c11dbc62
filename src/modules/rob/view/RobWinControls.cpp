/*
 * Turns clicks, hovers and name links in the capture window into events and page changes.
 * onButtonClick is the shared click handler: it looks up the widget's name in the route tables and
 * raises a RobEvent, PageingEvent or OperationEvent, taking the role from the value the page code
 * stored on the widget. Widget names and stored values are therefore a contract between the
 * layout, the page code and the handlers here. The other methods switch pages and arrows, enable
 * row buttons and place the hover tip.
 */
#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/Sprite.h"
#include "engine/display/ToggleButton.h"
#include "modules/rob/model/RobMessages.h"
#include "modules/rob/view/RobEvents.h"
#include "modules/rob/view/RobWin.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextBox.h"
#include "ui/tips/TipPlacement.h"
#include "ui/utils/InfoText.h"

namespace kesra::rob {
namespace {

// paging is handed to pagingVisiable, where 1 means a paged list and any other value hides the
// arrows; page is the number of the page to show. Two tabs may share an action and differ in page,
// as slaveInteractLabelBtn (6) and resistLabelBtn (8) do.
struct TabRoute {
  std::string_view key;
  int action, paging, page;
};

constexpr TabRoute kTabRoutes[] = {
    {"captureLabelBtn", RobEvent::kCapturePage, 1, 1},
    {"helpLabelBtn", RobEvent::kRescuePage, 1, 2},
    {"recordLabelBtn", RobEvent::kRecordPage, 1, 5},
    {"snatcherInteractLabelBtn", RobEvent::kMasterInteractionPage, 2, 4},
    {"squeezeLabelBtn", RobEvent::kSqueezePage, 2, 3},
    {"slaveInteractLabelBtn", RobEvent::kCaptivePage, 2, 6},
    {"resistLabelBtn", RobEvent::kCaptivePage, 2, 8},
    {"helpmeLabelBtn", RobEvent::kHelpPage, 1, 7},
};

// disablesItself greys the button on its own click, so a second click is dropped by the disabled
// check in onButtonClick until the button is enabled again.
struct ButtonRoute {
  std::string_view key;
  int action;
  bool disablesItself = false;
};

constexpr ButtonRoute kButtonRoutes[] = {
    {"releaseBtn", Action::kRelease},
    {"collectBtn", Action::kCollect},
    {"squeezeBtn", Action::kPress},
    {"extractBtn", Action::kExtract},
    {"awardButton", Action::kInteract, true},
    {"chengfaButton", Action::kInteract, true},
    {"hdButton", Action::kInteract, true},
    {"resistButton", Action::kResist},
    {"redeemButton", Action::kRansom},
    {"helpyBtn", Action::kRescue},
    {"helpBTN", Action::kHelp},
    {"againBtn", OperationEvent::kRefreshList},
    {"squarePlus", OperationEvent::kBuyAttempt},
};

struct Tip {
  std::string_view key, text;
};

constexpr Tip kTips[] = {
    {"hdButton", "和奴隶主互动，获得经验"},
    {"graspBTN", "战胜后将会成为自己的奴隶，持续获得经验"},
    {"resistButton", "战胜后将会变回自由身"},
    {"redeemButton", "付点金币就可以变回自由身了噢!"},
    {"releaseBtn", "释放此奴隶，释放后只能获得当前的工作经验"},
    {"collectBtn", "获得当前的工作经验"},
    {"squeezeBtn", "压榨奴隶1小时的工作时间，获得对应经验"},
    {"extractBtn", "一次性获得奴隶剩余的所有工作时间的经验"},
    {"awardButton", "给予奴隶奖励，获得经验"},
    {"chengfaButton", "给予奴隶惩罚，获得经验"},
    {"helpyBtn", "帮助公会成员向其奴隶主挑战，战胜后此成员会变回自由身"},
};

// Must stay identical, inner spaces included, to the label fillCaptureRow sets, because onGrasp
// tells a capture from a seizure by comparing this text.
constexpr char kCaptureLabel[] = "抓  捕";

rt::Value objOf(const rt::Ref<rt::Node>& node) {
  const auto sprite = node.as<Sprite>();
  return sprite ? sprite->obj() : rt::Value();
}

}  // namespace

// The tip handlers find their text by the button's name, so a name without an entry in kTips shows
// no tip even when withTip is true.
void RobWin::hookButton(const rt::Ref<rt::Node>& button, bool withTip) {
  button->on(rt::Click, {this, &RobWin::onButtonClick});
  if (!withTip) return;
  button->on(rt::Over, {this, &RobWin::onMouseOver});
  button->on(rt::Move, {this, &RobWin::tipsMove});
  button->on(rt::Out, {this, &RobWin::onMouseOut});
}

void RobWin::onButtonClick(rt::Event& event) {
  const auto control = event.currentTarget().as<rt::Node>();
  if (!control) return;
  const auto button = control.as<Button>();
  if (button && button->disabled()) return;
  const std::string& name = control->name();
  if (const auto tab = std::ranges::find(kTabRoutes, name, &TabRoute::key); tab != std::end(kTabRoutes)) {
    // currentTarget_ is the last control clicked, not the last tab. Pressing the same tab twice in
    // a row does nothing, but after some other button the tab raises its event again.
    if (control == currentTarget_) return;
    onTab(control);
  } else if (name == "close") {
    dispatch(RobEvent(RobEvent::kClosed));
  } else if (name == "graspBTN") {
    onGrasp(button);
  } else if (name == "gotoArrest") {
    // This repeats what onTab does for the capture tab, and selects that tab by hand because the
    // click came from a button in an empty captive slot.
    pagingVisiable(1);
    touchArrowsFor(1);
    dispatch(RobEvent(RobEvent::kCapturePage));
    setVisible11(dic->sub("labelAndLeft")->sub("firsTeamList")->get("captureLabelBtn"));
    if (!page(1)->visible()) {
      dispatch(PageingEvent(PageingEvent::kFirst, 0));
      showPage(page(1));
    }
  } else if (name == "leftarrow" || name == "rightarrow") {
    dispatch(PageingEvent(name == "leftarrow" ? PageingEvent::kPrevious : PageingEvent::kNext, arrowPageType()));
  } else if (name == "targetChooseTBTN") {
    setStyle(rt::toInt(objOf(control)));
  } else if (const auto route = std::ranges::find(kButtonRoutes, name, &ButtonRoute::key);
             route != std::end(kButtonRoutes)) {
    if (route->disablesItself && button) button->setDisabled(true);
    OperationEvent operation(OperationEvent::NAME, route->action);
    if (route->action == Action::kRelease) {
      // releaseBtn stores a list of role id and name, set in fillOwnCaptives, while the other role
      // buttons store a bare id.
      const rt::Value pair = objOf(control);
      operation.roleId = rt::toInt(pair[0]);
      operation.roleName = rt::toText(pair[1]);
    } else if (route->action != OperationEvent::kRefreshList && route->action != OperationEvent::kBuyAttempt) {
      operation.roleId = rt::toInt(objOf(control));
    }
    dispatch(operation);
  }
  currentTarget_ = control;
}

// The tab's name must be in kTabRoutes, since the search result is used unchecked; onButtonClick
// has already found it there.
void RobWin::onTab(const rt::Ref<rt::Node>& tab) {
  const auto route = std::ranges::find(kTabRoutes, tab->name(), &TabRoute::key);
  pagingVisiable(route->paging);
  if (route->paging == 1) touchArrowsFor(route->page);
  dispatch(RobEvent(route->action));
  // The first page of data is requested on a change of page only, so a list that is already
  // showing keeps its place.
  if (!page(route->page)->visible()) {
    dispatch(PageingEvent(PageingEvent::kFirst, 0));
    showPage(page(route->page));
  }
}

void RobWin::onGrasp(const rt::Ref<Button>& button) {
  // Three captives fill the list; the count is the one setSnatcherInteractData last stored.
  if (snatcherLength_ == 3) return void(DisplayHelper::showInfoTxt("奴隶列表已满，不能抓捕"));
  OperationEvent operation(OperationEvent::NAME, button->text() == kCaptureLabel ? Action::kCapture : Action::kSeize);
  operation.roleId = rt::toInt(button->obj());
  // Passes on the mark recorded for this role when the list was filled. The lookup goes by role
  // id, so the order of interArr_ does not matter.
  for (const auto& [id, mark] : interArr_) {
    if (id != operation.roleId) continue;
    operation.data = mark;
    break;
  }
  dispatch(operation);
}

// Relies on showPage leaving a single page visible. Whatever is not page 7, 5 or 2 counts as the
// capture list.
int RobWin::arrowPageType() const {
  if (page(7)->visible()) return PageingEvent::kGuildMembers;
  if (page(5)->visible()) return PageingEvent::kRecords;
  if (page(2)->visible()) return PageingEvent::kRescueList;
  return PageingEvent::kCaptureList;
}

// Works as a radio group: the toggle whose stored number matches is selected and the rest are
// cleared.
void RobWin::setStyle(int number) {
  for (const auto& toggle : rowToggles_) {
    toggle->setDisabled(false);
    rt::toInt(toggle->obj()) == number ? toggle->select() : toggle->unselect();
  }
}

void RobWin::setVisible11(const rt::Ref<rt::Node>& tab) {
  for (const auto& each : tabs_) each->unselect();
  if (const auto toggle = tab.as<ToggleButton>()) toggle->select();
}

void RobWin::showPage(const rt::Ref<rt::Node>& shown) {
  for (int number = 1; number <= 8; ++number) page(number)->setVisible(false);
  shown->setVisible(true);
}

void RobWin::pagingVisiable(int state) {
  const auto resistArea = content("theEighthContent.timesNumber");
  if (state != 1) {
    for (const char* key : {"leftarrow", "rightarrow", "textPage", "pagebg"}) content(key)->setVisible(false);
    resistArea->setVisible(false);
    return;
  }
  // This area follows the paging state in all builds, but the arrows do not: outside the web build
  // they are left to touchArrowsFor, which is why callers run it after this method.
  resistArea->setVisible(true);
  if (!isWebBuild()) return;
  for (const char* key : {"leftarrow", "rightarrow", "textPage", "pagebg"}) content(key)->setVisible(true);
}

void RobWin::touchArrowsFor(int pageNumber) {
  if (isWebBuild()) return;
  // The touch builds scroll the capture list and the records whole, but page the rescue and help-me lists by three.
  const bool paged = pageNumber == 2 || pageNumber == 7;
  for (const char* key : {"leftarrow", "rightarrow"}) content(key)->setVisible(paged);
}

// ---- Enable and display rules

void RobWin::collectBtnVisiable(int slot, int state) {
  // Slots count from 1, so slot 1 is the row at index 0. The same holds for the other slot
  // methods.
  const auto row = widgets<rt::Container>("rightContent.theThirdContent.selectBtn").at(slot - 1);
  const auto team = row->getChildByName("possess").cast<rt::Container>()->getChildByName("buttonTeam");
  team.cast<rt::Container>()->getChildByName("collectBtn").cast<Button>()->setDisabled(state == 1);
}

void RobWin::sethdButtonVisiable(int slot, int state) {
  const auto possess = widgets<rt::Container>("rightContent.theForceContent.selectBtn")
                           .at(slot - 1)
                           ->getChildByName("possess")
                           .cast<rt::Container>();
  // The remaining count is read back from the text that interactionTxt wrote, so the counter has
  // to be set before this call. With \"0\" there, both buttons go off even for a state other than
  // 2.
  const bool noneLeft = rt::toInt(content("theForceContent.figureTimes4").cast<rt::TextBox>()->text()) == 0;
  const bool off = state == 2 || noneLeft;
  for (const char* key : {"awardButton", "chengfaButton"}) {
    const auto button = possess->getChildByName(key).cast<Button>();
    button->setDisabled(off);
    button->setMouseEnabled(!off);
  }
}

void RobWin::setInteraction(int slot, int state) {
  const auto possess = widgets<rt::Container>("rightContent.theForceContent.selectBtn")
                           .at(slot - 1)
                           ->getChildByName("possess")
                           .cast<rt::Container>();
  for (const char* key : {"protectime", "interactProtect", "tnbackground"}) {
    possess->getChildByName(key)->setVisible(state == 1);
  }
}

void RobWin::interactionDTimeVisiable(bool shown) {
  for (const char* pageKey : {"theEighthContent", "theSixthContent"}) {
    for (const char* key : {"protectime", "hdProtTime", "tnbackground"}) {
      content(std::string(pageKey) + "." + key)->setVisible(shown);
    }
  }
  // While the protection time is showing, the player cannot interact with the master; hiding it
  // enables the button again.
  content("theSixthContent.hdButton").cast<Button>()->setDisabled(shown);
}

// ---- Tips and links

void RobWin::onMouseOver(rt::PointerEvent& event) {
  const auto control = event.currentTarget().as<rt::Node>();
  const auto tip = control ? std::ranges::find(kTips, control->name(), &Tip::key) : std::end(kTips);
  if (tip == std::end(kTips)) return;
  tipTextField_->setHtmlText("<font color='#FFF799'>" + std::string(tip->text) + "</font>");
  // The tip has to be visible before tipsMove, which ignores a hidden one, and its text is set
  // first because the placement depends on its size.
  tipGraph_->setVisible(true);
  tipsMove(event);
}

void RobWin::tipsMove(rt::PointerEvent& event) {
  if (!tipGraph_ || !tipGraph_->visible()) return;
  const rt::Point window = getWinPos();
  // Beside the pointer, pulled back from the screen's right and bottom edge where it would run past them.
  const rt::Point onStage =
      keptInView({event.stageX + 20, event.stageY + 5}, {tipGraph_->width(), tipGraph_->height()});
  // The tip is a child of the window, so the stage position is made relative to it. With the
  // pointer at (300, 200) and the window at (100, 50), the tip wants stage (320, 205) and lands at
  // (220, 155).
  tipGraph_->setPosition(onStage.x - window.x, onStage.y - window.y);
}

void RobWin::onMouseOut(rt::PointerEvent& event) {
  const auto control = event.currentTarget().as<rt::Node>();
  if (control && std::ranges::find(kTips, control->name(), &Tip::key) != std::end(kTips)) hideTip();
}

// The stack centres the window by its size, which a hidden tip left at the window's edge would widen.
void RobWin::hideTip() {
  if (!tipGraph_) return;
  tipGraph_->setVisible(false);
  tipGraph_->setPosition(0, 0);
}

void RobWin::textLinkHandle(rt::TextEvent& event) {
  // roleName carries the whole link text here, not a bare name; fillCaptureRow builds it from role
  // id, name and quality. The pointer position is added only when there is a native stage.
  OperationEvent operation(OperationEvent::NAME, OperationEvent::kNameLink);
  operation.roleName = event.text;
  if (const auto native = FZObj::getInstance()->nativeStage) operation.point = native->pointerPosition();
  dispatch(operation);
}

}  // namespace kesra::rob
