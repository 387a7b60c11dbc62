/*
 * Prepares the main bar as soon as its layout is built: it lets presses through the empty parts,
 * measures the button row, registers anchors for the guide and makes the buttons light up. Its
 * last step announces the window as set up, which starts the other executors.
 */
#include "modules/newmainmenu/view/mainbutton/NewMainButtonWndInitExecutor.h"

#include "data/model/ClientConfigVO.h"
#include "modules/newmainmenu/view/mainbutton/MainBarSlots.h"
#include "modules/newmainmenu/view/mainbutton/NewMainButtonWnd.h"
#include "ui/FeatureHooks.h"
#include "world/screen/BtnStateVO.h"

namespace kesra::newmainmenu {
namespace {

struct MainBarAnchor {
  /// The mouse build has the TouchOnly anchors in its left panel.
  enum When { Always, TouchOnly, IfPresent };

  std::string_view id, key;
  When when = Always;
};

// Two ids may share a widget. "1200" and "3801" both name the zhengduo button, but a mouse build
// skips the first and takes the second only if its layout has it.
constexpr MainBarAnchor kMainBarAnchors[] = {
    {"0100", "companionSp.companion"},
    {"0200", "experienceSp.experience"},
    {"0500", "lineupSp.lineup"},
    {"0600", "gamingBtnSp.gamingBtn", MainBarAnchor::TouchOnly},
    {"1200", "zhengduoSp.zhengduo", MainBarAnchor::TouchOnly},
    {"1400", "jingjiSp.jingji", MainBarAnchor::TouchOnly},
    {"0700", "intensifySp.intensify"},
    {"0800", "guildSp.guild"},
    {"0900", "corsairSp.corsair"},
    {"1403", "jingjiSp.jingji"},
    {"1700", "mybagSp.mybag"},
    {"0000", "allword"},
    {"3500", "weaponSp.wpBingQi"},
    {"3801", "zhengduoSp.zhengduo", MainBarAnchor::IfPresent},
    {"3802", "gamingBtnSp.gamingBtn", MainBarAnchor::IfPresent},
};

}  // namespace

NewMainButtonWndInitExecutor::NewMainButtonWndInitExecutor(const rt::Ref<NewMainButtonWnd>& window) : Executor(window) {
  window->on(NewMainMenuEvent::EVENT_WNDLOAD_OK, {this, &NewMainButtonWndInitExecutor::onLoadWndOK});
}

void NewMainButtonWndInitExecutor::onLoadWndOK() {
  letPressesThrough();
  // Place and step are measured on the first two slots, before the flag control moves them:
  // corsairSp at 800 and emailSp at 730 give 70.
  window_->m_BasicBtnPoint = window_->requiredPart("corsairSp")->position();
  window_->m_BtnWidth = rt::toInt(window_->m_BasicBtnPoint.x - window_->requiredPart("emailSp")->x());
  setGuideAnchors();
  BtnStateVO::companionBtn() = window_->part<Graph>("companionSp");
  // The hook reads the stored button at each call, so it follows a bar that is built anew.
  featureHooks().companionBtn = []() -> rt::Ref<rt::Node> { return BtnStateVO::companionBtn(); };
  window_->showPart("weaponSp.wpBingQi", true);
  window_->showPart("GjSp.Gj", true);
  for (const MainBarSlot& slot : mainBarSlots()) window_->lightUnderPointer(slot.buttonKey());
  // Must stay last, because the executors it starts rely on the steps above.
  window_->announceInitialised();
}

// Both lookups may come back empty, as the keys belong to the touch layout.
void NewMainButtonWndInitExecutor::letPressesThrough() {
  if (const auto backdrop = window_->part("mobileMainBtn.ashy")) backdrop->setMouseEnabled(false);
  if (const auto touchBar = window_->part(NewMainButtonWnd::kTouchBar)) {
    touchBar->setMouseEnabled(false);
    touchBar->parent()->setMouseEnabled(false);
  }
}

void NewMainButtonWndInitExecutor::setGuideAnchors() {
  for (const auto& [id, key, when] : kMainBarAnchors) {
    if (when == MainBarAnchor::TouchOnly && isWebBuild()) continue;
    // Without this test an empty handle would be stored under the id.
    if (when == MainBarAnchor::IfPresent && !window_->part(key)) continue;
    window_->setGuideAnchor(id, key);
  }
}

}  // namespace kesra::newmainmenu
