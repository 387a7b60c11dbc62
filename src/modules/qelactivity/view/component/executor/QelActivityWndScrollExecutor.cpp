/*
 * Scrolls the tab list and the page by dragging. Once the window reports that it is ready, onReady
 * builds a scroller for each, clips both to the same rectangle and listens for presses. A press is
 * handed to the scroller, whose callback then shifts the content. The two click queries let a
 * click handler ignore a click that ended a drag.
 */
#include "modules/qelactivity/view/component/executor/QelActivityWndScrollExecutor.h"

#include "engine/utils/Util.h"
#include "modules/qelactivity/view/events/QelActivityEvent.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Shape.h"
#include "ui/list/MouseScrollbar.h"

namespace kesra::qelactivity {
namespace {

constexpr int kGlideBrake = 10;

/// The scroll area, a little wider and moved left, as a clip.
rt::Ref<rt::Shape> clipOf(const rt::Rect& area) {
  const auto clip = rt::make<rt::Shape>();
  // With x 20 and width 200 the clip runs from 10 to 230, ten pixels past the area on either side.
  Util::fillRect(clip->graphics(), {area.x - 10, area.y, area.width * 1.1, area.height}, 0x000000, 1);
  return clip;
}

}  // namespace

QelActivityWndScrollExecutor::QelActivityWndScrollExecutor(const rt::Ref<QelActivityWnd>& window) : Executor(window) {
  window->on(QelActivityEvent::EVENT_LOAD_AND_INIT_WND_OK, {this, &QelActivityWndScrollExecutor::onReady});
}

void QelActivityWndScrollExecutor::onReady() {
  QelActivityWnd& wnd = *window_;
  // Needs a tab row to exist already, since at(0) throws on an empty list.
  const auto& firstTab = wnd.m_leftLabel_everyLabel.at(0);
  const rt::Rect area{firstTab->x(), firstTab->y(), wnd.m_leftLabel->width(), wnd.m_leftLabel->height()};
  const auto options = [&](void (QelActivityWndScrollExecutor::*moved)(const rt::Ref<MouseScrollbar>&)) {
    // maxPixel gets its real value later, through the setters; useMask is off because the clips
    // are made below.
    return MouseScrollbarOptions{.area = area,
                                 .horizontal = false,
                                 .maxPixel = 0,
                                 .moveAccelerate = kGlideBrake,
                                 .onValueChange = {this, moved},
                                 .useMask = false,
                                 .ring = false,
                                 .hearStagePresses = true};
  };
  tabs_ = rt::make<MouseScrollbar>(window_.lock(), options(&QelActivityWndScrollExecutor::onTabsMoved));
  page_ = rt::make<MouseScrollbar>(wnd.m_conText, options(&QelActivityWndScrollExecutor::onPageMoved));

  // The clips are not children of the nodes that move, so they stay in place while the content
  // slides.
  const auto tabClip = clipOf(area);
  wnd.addChild(tabClip);
  wnd.m_leftLabel->setMask(tabClip);
  const auto pageClip = clipOf(area);
  wnd.m_conText->addChild(pageClip);
  wnd.m_conTextRoot->setMask(pageClip);

  wnd.m_leftLabel->on(rt::Press, {this, &QelActivityWndScrollExecutor::onTabsPressed});
  wnd.m_conText->on(rt::Press, {this, &QelActivityWndScrollExecutor::onPagePressed});
}

void QelActivityWndScrollExecutor::onTabsMoved(const rt::Ref<MouseScrollbar>& scroller) {
  // A value of 30 puts the list at y -30.
  window_->m_leftLabel->setY(-scroller->value());
}

void QelActivityWndScrollExecutor::onPageMoved(const rt::Ref<MouseScrollbar>& scroller) {
  window_->m_conTextRoot->setY(-scroller->value());
}

void QelActivityWndScrollExecutor::onTabsPressed() { tabs_->onMouseDown(); }

void QelActivityWndScrollExecutor::onPagePressed() { page_->onMouseDown(); }

void QelActivityWndScrollExecutor::setLeftLabelScrollBarListMax(int pixels) {
  // Before onReady there is no scroller and the number is dropped, so set the range after the
  // ready event.
  if (tabs_) tabs_->setMaxPixel(pixels);
}

void QelActivityWndScrollExecutor::setConTextScrollBarListMax(int pixels) {
  if (page_) page_->setMaxPixel(pixels);
}

void QelActivityWndScrollExecutor::resetConTextScrollBar() {
  if (page_) page_->setValue(0);
}

bool QelActivityWndScrollExecutor::bLeftLabelMovieListClick() const { return tabs_ && tabs_->bMovingLastClick(); }

bool QelActivityWndScrollExecutor::bConTextMovieListClick() const { return page_ && page_->bMovingLastClick(); }

void QelActivityWndScrollExecutor::release() {
  Executor::release();
  // The window may be gone by now; the scrollers are released either way.
  if (const auto wnd = window_.lock()) {
    if (wnd->m_leftLabel) wnd->m_leftLabel->offAll(this);
    if (wnd->m_conText) wnd->m_conText->offAll(this);
  }
  if (tabs_) tabs_->release();
  if (page_) page_->release();
}

}  // namespace kesra::qelactivity
