/*
 * Turns the loaded layout into the window's typed widgets and prepares the page for scrolling. The
 * constructor subscribes to EVENT_WNDLOAD_OK; onLayoutBuilt then binds the widgets by their dotted
 * names, centres the panel, measures the row distances, regroups the page and finally announces
 * the window as ready. The later steps use widgets bound by the earlier ones, so binding has to
 * stay first. The row binders append to the window's lists, so they are meant to run once for a
 * window.
 */
#include "modules/qelactivity/view/component/executor/QelActivityWndInitExecutor.h"

#include <fmt/format.h>

#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/qelactivity/view/component/QelActivityPanel.h"
#include "modules/qelactivity/view/events/QelActivityEvent.h"
#include "ui/custom/CompHelper.h"

namespace kesra::qelactivity {
namespace {

// The rows that the layout itself brings in each list. At least two are needed, since the
// intervals are measured between rows 0 and 1.
constexpr int kLaidOutRows = 4;

// Titles count from 0 but the layout's names from 1: "conText.everyLabel" with title 0 gives
// "conText.everyLabel.wonderfulable1".
std::string titleKey(std::string_view parent, int title) {
  return fmt::format("{}.wonderfulable{}", parent, title + 1);
}

}  // namespace

QelActivityWndInitExecutor::QelActivityWndInitExecutor(const rt::Ref<QelActivityWnd>& window) : Executor(window) {
  window->on(QelActivityEvent::EVENT_WNDLOAD_OK, {this, &QelActivityWndInitExecutor::onLayoutBuilt});
}

void QelActivityWndInitExecutor::onLayoutBuilt() {
  QelActivityWnd& wnd = *window_;
  const auto& dic = wnd.dic;
  wnd.m_topbg = CompHelper::getComp<Graph>(dic, "topbg");
  wnd.m_titleWonderful = CompHelper::getComp<Graph>(dic, "titleWonderful");
  wnd.m_underbg = CompHelper::getComp<Graph>(dic, "underbg");
  wnd.m_close = CompHelper::getComp<Button>(dic, "close");
  wnd.m_compTools_Line1 = CompHelper::getComp<Graph>(dic, "compTools_Line1");
  wnd.m_compTools_Line2 = CompHelper::getComp<Graph>(dic, "compTools_Line2");
  bindTabRows();
  bindPage();
  bindRewardRows();
  // Reads the size of m_underbg, which must be bound by now.
  placeOnStage();

  wnd.m_conText->setVisible(false);
  wnd.m_leftLabel->setVisible(true);
  // The distance between the first two rows is used for all later ones: rows at y 10 and 62 give
  // 52. The cast drops a fraction.
  wnd.m_LeftLabel_Interval = int(wnd.m_leftLabel_everyLabel.at(1)->y() - wnd.m_leftLabel_everyLabel.at(0)->y());
  wnd.m_conText_Interval = int(wnd.m_conText_everyLabel2.at(1)->y() - wnd.m_conText_everyLabel2.at(0)->y());
  gatherPage();

  // Sent last, because the window's own listener sets isBuilt_ on it, and by then the widgets,
  // intervals and page container have to be in place.
  wnd.emit(QelActivityEvent::EVENT_LOAD_AND_INIT_WND_OK, /*bubbles=*/true);
  // Bubbling reaches the panel only through a parent. A window that has none yet would leave the
  // panel without the event, so it is emitted on the panel directly; with a parent this is left
  // out, or the panel could get it twice.
  if (const auto root = wnd.m_Root; root && !wnd.parent()) root->emit(QelActivityEvent::EVENT_LOAD_AND_INIT_WND_OK);
}

void QelActivityWndInitExecutor::bindTabRows() {
  QelActivityWnd& wnd = *window_;
  wnd.m_leftLabel = CompHelper::getComp<Graph>(wnd.dic, "leftLabel");
  for (int row = 0; row < kLaidOutRows; ++row) {
    const std::string key = fmt::format("leftLabel.everyLabel.{}", row);
    wnd.m_leftLabel_everyLabel.push_back(CompHelper::getComp<Graph>(wnd.dic, key));
    for (int title = 0; title < QelActivityTexts::kTitleCount; ++title) {
      // The title comes first and the row second: [2][3] is title 2 in tab row 3, found under
      // "leftLabel.everyLabel.3.wonderfulable3".
      wnd.m_leftLabel_everyLabel_wonderfulable[title].push_back(
          CompHelper::getComp<Graph>(wnd.dic, titleKey(key, title)));
    }
    wnd.m_leftLabel_everyLabel_KeLingQu.push_back(CompHelper::getComp<Graph>(wnd.dic, key + ".KeLingQu"));
    wnd.m_leftLabel_everyLabel_new.push_back(CompHelper::getComp<Graph>(wnd.dic, key + ".new"));
    wnd.m_leftLabel_everyLabel_Time.push_back(CompHelper::getComp<StateImage>(wnd.dic, key + ".Time"));
  }
}

void QelActivityWndInitExecutor::bindPage() {
  QelActivityWnd& wnd = *window_;
  const auto& dic = wnd.dic;
  wnd.m_conText = CompHelper::getComp<Graph>(dic, "conText");
  wnd.m_conText_pageBox = CompHelper::getComp<Graph>(dic, "conText.pageBox");
  wnd.m_conText_pageBox_leftarrow = CompHelper::getComp<Button>(dic, "conText.pageBox.leftarrow");
  wnd.m_conText_pageBox_rightarrow = CompHelper::getComp<Button>(dic, "conText.pageBox.rightarrow");
  wnd.m_conText_HDTime = CompHelper::getComp<Graph>(dic, "conText.HDTime");
  wnd.m_conText_HuoDongShiJian = CompHelper::getComp<TextField>(dic, "conText.HuoDongShiJian");
  wnd.m_conText_HuoDongNeiRong = CompHelper::getComp<TextField>(dic, "conText.HuoDongNeiRong");
  wnd.m_conText_everyLabel = CompHelper::getComp<Graph>(dic, "conText.everyLabel");
  // The page shows a single heading, so there is one widget for each title here, not a list of
  // rows as in the tabs.
  for (int title = 0; title < QelActivityTexts::kTitleCount; ++title) {
    wnd.m_conText_everyLabel_wonderfulable[title] =
        CompHelper::getComp<ToggleButton>(dic, titleKey("conText.everyLabel", title));
  }
  wnd.m_conText_everyLabel_KeLingQu = CompHelper::getComp<Graph>(dic, "conText.everyLabel.KeLingQu");
  wnd.m_conText_everyLabel_new = CompHelper::getComp<Graph>(dic, "conText.everyLabel.new");
  wnd.m_conText_everyLabel_Time = CompHelper::getComp<StateImage>(dic, "conText.everyLabel.Time");
}

// Each pass adds one element to each of the row's lists. The clone executor relies on that, taking
// the length of m_conText_everyLabel2 as the next row's index and element 0 of each list as its
// pattern.
void QelActivityWndInitExecutor::bindRewardRows() {
  QelActivityWnd& wnd = *window_;
  for (int row = 0; row < kLaidOutRows; ++row) {
    const std::string key = fmt::format("conText.everyLabel2.{}", row);
    wnd.m_conText_everyLabel2.push_back(CompHelper::getComp<Graph>(wnd.dic, key));
    wnd.m_conText_everyLabel2_background.push_back(CompHelper::getComp<Graph>(wnd.dic, key + ".background"));
    wnd.m_conText_everyLabel2_ChargeName.push_back(CompHelper::getComp<TextField>(wnd.dic, key + ".ChargeName"));
    wnd.m_conText_everyLabel2_ChargeNeiRong.push_back(CompHelper::getComp<TextField>(wnd.dic, key + ".ChargeNeiRong"));
    wnd.m_conText_everyLabel2_Charge.push_back(CompHelper::getComp<Button>(wnd.dic, key + ".Charge"));
  }
}

/// Centres the panel, and so the window in it, by the window's background.
void QelActivityWndInitExecutor::placeOnStage() {
  const auto root = window_->m_Root;
  if (!root) return;
  const auto screen = FZObj::getInstance();
  const auto& background = window_->m_underbg;
  // Half of the free space goes to each side: a stage 1000 wide and a background 800 wide give x
  // 100. A background larger than the stage gives a negative place and sticks out equally on both
  // sides.
  root->setPosition((screen->stageWidth - background->width()) / 2, (screen->stageHeight - background->height()) / 2);
}

/// Everything of the page but its arrows goes into one container, which the page's scroller moves.
void QelActivityWndInitExecutor::gatherPage() {
  QelActivityWnd& wnd = *window_;
  // Left at its default place, so the children keep their positions when they move into it.
  wnd.m_conTextRoot = rt::make<Graph>();
  std::vector<rt::Ref<rt::Node>> children;
  // Collected before any is moved, because addChild takes a child out of m_conText and would shift
  // the indexes of those after it.
  for (int i = 0; i < wnd.m_conText->numChildren(); ++i) children.push_back(wnd.m_conText->getChildAt(i));
  for (const auto& child : children) {
    if (child != wnd.m_conText_pageBox) wnd.m_conTextRoot->addChild(child);
  }
  // Below the arrows, which stay put and take their presses.
  wnd.m_conText->addChildAt(wnd.m_conTextRoot, 0);
}

}  // namespace kesra::qelactivity
