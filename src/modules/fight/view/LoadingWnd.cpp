/*
 * Paints an opaque black area, puts a loading control on it and writes progress into that control.
 * The public progress methods first ask showsProgress, so they do nothing while the control or its
 * name text is absent.
 */
#include "modules/fight/view/LoadingWnd.h"

#include <fmt/core.h>
#include <cmath>

#include "data/model/ClientConfigVO.h"
#include "engine/FZObj.h"
#include "engine/utils/Util.h"
#include "res/loading/LoadingControlBar.h"
#include "res/request/ActionVO.h"
#include "runtime/art/ArtClip.h"
#include "runtime/text/TextBox.h"

namespace kesra::fight {

void LoadingWnd::onMade() {
  BaseWin::onMade();
  Util::fillRect(graphics(), {0, 0, 2000, 2000}, 0, 1);
  control_ = rt::make<LoadingControlBar>(LoadingControlBar::kCircle);
  if (const auto& clip = control_->clip()) {
    if (const auto repeat = clip->getChildByName("repeat")) repeat->setVisible(false);
  }
  addChild(control_);

  const auto engine = FZObj::getInstance();
  // Centres a box of 450 by 200: a stage 1250 wide gives x 400, which only the web build uses.
  const int m_LoadingX = rt::toInt((engine->stageWidth - 450) / 2),
            m_LoadingY = rt::toInt((engine->stageHeight - 200) / 2);
  control_->setPosition(isWebBuild() ? m_LoadingX : 0, m_LoadingY);
  if (!isWebBuild()) control_->align();
}

bool LoadingWnd::showsProgress() const { return control_ && control_->nametxt(); }

void LoadingWnd::initLoading() {
  if (showsProgress()) control_->gotoAndStop(1);
}

void LoadingWnd::showPercent(double percent) {
  // Takes 0 to 100, so 50 on 80 frames goes to frame 40. Callers check showsProgress first, as the
  // control is used unchecked here.
  control_->gotoAndStop(rt::toInt(control_->totalFrames() * percent / 100));
  control_->precentext()->setText(fmt::format("{}%", rt::toInt(percent)));
}

void LoadingWnd::setValue(double ratio) {
  if (showsProgress()) showPercent(ratio * 100);
}

void LoadingWnd::setValue(const ActionVO& progress) {
  if (!showsProgress()) return;
  showPercent(progress.percent);
  if (progress.type == ActionVO::kFileStarts) return;
  // A total of 0 or less empties the size text and puts the name at 120 instead of 71.
  const bool sized = progress.bytesTotal > 0;
  control_->nametxt()->setX(sized ? 71 : 120);
  control_->sourceName()->setText(
      sized ? fmt::format("{}kb/{}kb", std::ceil(progress.bytesLoaded / 1024), std::ceil(progress.bytesTotal / 1024))
            : "");
}

void LoadingWnd::setFileText(const std::string& text, const std::string& count) {
  if (!showsProgress()) return;
  control_->fileTxt()->setText("");
  control_->nametxt()->setText(text + " " + count);
}

// The control doubles as the sign of life: dispose drops it, and from then on a request to show
// becomes a hide.
void LoadingWnd::setVisible(bool visible) { BaseWin::setVisible(visible && control_); }

void LoadingWnd::dispose() {
  control_.reset();
  BaseWin::dispose();
}

}  // namespace kesra::fight
