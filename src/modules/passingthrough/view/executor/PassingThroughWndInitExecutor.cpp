/*
 * Connects the built layout to the window's fields. The window's load event starts a fixed run:
 * centre the window, bind the widgets, style them, register the guide anchors, then emit the event
 * that tells listeners the page is ready. Binding must precede styling and anchors, which read the
 * bound fields. release() takes the anchors back out of the role's display list.
 */
#include "modules/passingthrough/view/executor/PassingThroughWndInitExecutor.h"

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "modules/passingthrough/model/ChallengeReplies.h"
#include "modules/passingthrough/view/PassingThroughEvent.h"
#include "modules/passingthrough/view/executor/PageDrawing.h"

namespace kesra::passingthrough {
namespace {

// Keys count up from here in the order of registerGuideAnchors(): five slots take 3401 to 3405,
// then come tiaoZhanBtn with 3406, resetBtn with 3407 and the close button with 3408.
constexpr int kFirstGuideAnchor = 3401;
constexpr std::uint32_t kLinkColor = 0x00FF00;

PassingThroughWnd::StageSlot bindSlot(const LayoutDic& content, int slot) {
  const auto parts = content.sub("tiaozhan", slot);
  return {.cell = content.get<Graph>("tiaozhan", slot),
          .diJiGuanTxt = parts->get<StateImage>("diJiGuanTxt"),
          .guanKaImage = parts->get<StateImage>("guanKaImage"),
          .headIconBg = parts->get<Graph>("headIconBg"),
          .iconHead = parts->get<Graph>("iconHead"),
          .imageKO = parts->get("imageKO")};
}

// The two plates use the same keys inside except for the caption, whose key is therefore passed
// in.
PassingThroughWnd::ClearPlate bindPlate(const LayoutDic& content, std::string_view key, std::string_view caption) {
  const auto plate = content.sub(key);
  return {.group = content.get<Graph>(key),
          .nameText = plate->get<TextField>("nameText"),
          .lookFight = plate->get<TextField>("lookFight"),
          .baoXiang = plate->get<Button>("baoXiang"),
          .jiPo = plate->get(caption),
          .beiJing = plate->get("beiJing")};
}

}  // namespace

PassingThroughWndInitExecutor::PassingThroughWndInitExecutor(const rt::Ref<PassingThroughWnd>& window)
    : Executor(window) {
  window->on(PassingThroughEvent::EVENT_WNDLOAD_OK, {this, &PassingThroughWndInitExecutor::onLayoutBuilt});
}

void PassingThroughWndInitExecutor::onLayoutBuilt() {
  const auto screen = FZObj::getInstance();
  // A window 600 wide on a stage 1000 wide lands at x 200. One larger than the stage gets a
  // negative position and overhangs equally on both sides.
  window_->setPosition((screen->stageWidth - window_->width()) / 2, (screen->stageHeight - window_->height()) / 2);
  bindWidgets();
  style();
  registerGuideAnchors();
  // Emitted last, since listeners rely on the bound widgets: the tips executor attaches its tips
  // at this point.
  window_->emit(PassingThroughEvent::EVENT_LOAD_AND_INIT_WND_OK, /*bubbles=*/true);
}

void PassingThroughWndInitExecutor::bindWidgets() {
  PassingThroughWnd& page = *window_;
  const auto content = page.dic->sub("neiRong");
  page.m_close = page.widget<Button>("close");
  page.m_neiRong = page.widget<Graph>("neiRong");
  page.m_neiRong_background = content->get<Graph>("background");
  // Slots are appended, not assigned, so binding must run once per window; a second run would
  // double the list.
  for (int slot = 0; slot < kStagesPerChapter; ++slot) page.m_neiRong_tiaozhan.push_back(bindSlot(*content, slot));
  page.m_neiRong_shangYiZhangBtn = content->get<Button>("shangYiZhangBtn");
  page.m_neiRong_xiaYiZhangBtn = content->get<Button>("xiaYiZhangBtn");
  page.m_neiRong_itemIcon = content->all<Graph>("itemIcon");
  page.m_neiRong_nameTxtImage = content->all<Graph>("nameTxtImage");
  page.m_neiRong_textBgIcon = content->all("textBgIcon");
  page.m_neiRong_tiaoZhanBtn = content->get<Button>("tiaoZhanBtn");
  page.m_neiRong_resetBtn = content->get<Button>("resetBtn");
  page.m_neiRong_allReset = content->get<Button>("allReset");
  page.m_neiRong_firstKill = bindPlate(*content, "firstKill", "firstJiPo");
  page.m_neiRong_bestKill = bindPlate(*content, "bestKill", "bestJiPo");
  page.m_neiRong_weaponTiaoZhuan = content->get<Graph>("weaponTiaoZhuan");
  page.m_neiRong_lookWeapon = content->get<TextField>("lookWeapon");
  page.m_neiRong_cqDiTiao = content->get("cqDiTiao");
  page.m_neiRong_diaoLuoBox = content->get("diaoLuoBox");
  page.m_neiRong_aniGraphRole = content->get<Graph>("aniGraphRole");
}

void PassingThroughWndInitExecutor::style() {
  const PassingThroughWnd& page = *window_;
  page.m_neiRong_weaponTiaoZhuan->setMouseEnabled(true);
  page.m_neiRong_weaponTiaoZhuan->setButtonMode(true);
  for (const auto& link :
       {page.m_neiRong_lookWeapon, page.m_neiRong_firstKill.lookFight, page.m_neiRong_bestKill.lookFight}) {
    // Wraps the text that the widget already holds, so the wording itself stays in the layout.
    link->setHtmlText(asLink(link->text()));
    link->setMouseEnabled(true);
    link->setTextColor(kLinkColor);
  }
  page.m_neiRong_firstKill.nameText->setMouseEnabled(true);
  page.m_neiRong_bestKill.nameText->setMouseEnabled(true);
  for (const auto& slot : page.m_neiRong_tiaozhan) {
    slot.cell->setButtonMode(true);
    // The cell's parts stop being mouse targets, so a click on the portrait or the frame counts as
    // a click on the cell.
    slot.cell->setMouseChildren(false);
  }
}

void PassingThroughWndInitExecutor::registerGuideAnchors() {
  std::vector<rt::Ref<rt::Node>> widgets;
  for (const auto& slot : window_->m_neiRong_tiaozhan) widgets.push_back(slot.cell);
  // The order here sets the keys: a widget inserted earlier would shift the keys of those behind
  // it.
  widgets.insert(widgets.end(), {window_->m_neiRong_tiaoZhanBtn, window_->m_neiRong_resetBtn, window_->m_close});
  for (int key = kFirstGuideAnchor; const auto& widget : widgets) {
    anchors_.push_back(std::to_string(key++));
    role()->displayList->put(anchors_.back(), widget);
  }
}

void PassingThroughWndInitExecutor::release() {
  Executor::release();
  // The exchange empties the list, so a second release has no keys left to remove. If the layout
  // was never built, the list is empty from the start.
  role()->displayList->removeByArray(std::exchange(anchors_, {}));
}

}  // namespace kesra::passingthrough
