/*
 * Ties the activity window to its four executors and passes calls on to them. onMade creates them,
 * and init reports the layout with EVENT_WNDLOAD_OK; the init executor then binds the widgets and
 * answers with EVENT_LOAD_AND_INIT_WND_OK, from which on the window counts as built. A row count
 * goes to the clone executor, which sends the resulting scroll range back through this window to
 * the scroll executor.
 */
#include "modules/qelactivity/view/component/QelActivityWnd.h"

#include "engine/utils/Util.h"
#include "engine/utils/ValtekDebug.h"
#include "modules/qelactivity/view/component/executor/QelActivityWndCloneExecutor.h"
#include "modules/qelactivity/view/component/executor/QelActivityWndInitExecutor.h"
#include "modules/qelactivity/view/component/executor/QelActivityWndScrollExecutor.h"
#include "modules/qelactivity/view/component/executor/QelActivityWndUpdateExecutor.h"
#include "modules/qelactivity/view/events/QelActivityEvent.h"
#include "ui/custom/AutoAddListener.h"

namespace kesra::qelactivity {

void QelActivityWnd::onMade() {
  BaseWin::onMade();
  // Unseen, it keeps presses around the window from what lies behind it.
  Util::fillRect(graphics(), {-1000, -1000, 3000, 3000}, 0, 0);
  // The init executor subscribes to EVENT_WNDLOAD_OK in its constructor, so it has to exist before
  // init emits that event.
  init_ = rt::make<QelActivityWndInitExecutor>(this);
  clone_ = rt::make<QelActivityWndCloneExecutor>(this);
  scroll_ = rt::make<QelActivityWndScrollExecutor>(this);
  update_ = rt::make<QelActivityWndUpdateExecutor>(this);
  // The panel's isReady reads this flag through isBuilt.
  on(QelActivityEvent::EVENT_LOAD_AND_INIT_WND_OK, {this, [this] { isBuilt_ = true; }});
}

void QelActivityWnd::init() {
  BaseWin::init();
  ValtekDebug::log("QelActivityWnd", AutoAddListener::displayToString(this));
  emit(QelActivityEvent::EVENT_WNDLOAD_OK, /*bubbles=*/true);
}

void QelActivityWnd::terminate(const rt::Ref<BasicVO>&) {
  init_->release();
  clone_->release();
  scroll_->release();
  update_->release();
  // The panel stops counting the window as ready once its executors are released.
  isBuilt_ = false;
}

void QelActivityWnd::updateActivityList(const rt::Ref<MessageVO20150>& list) {
  update_->updateActivityList(list);
  update_->updateCurrActivityPage(list);
}

void QelActivityWnd::setleftLabel_everyLabel_Length(int count) { clone_->setleftLabel_everyLabel_Length(count); }

void QelActivityWnd::setconText_everyLabel_Length(int count) { clone_->setconText_everyLabel_Length(count); }

void QelActivityWnd::setLeftLabelScrollBarListMax(int pixels) { scroll_->setLeftLabelScrollBarListMax(pixels); }

void QelActivityWnd::setConTextScrollBarListMax(int pixels) { scroll_->setConTextScrollBarListMax(pixels); }

void QelActivityWnd::resetConTextScrollBar() { scroll_->resetConTextScrollBar(); }

bool QelActivityWnd::bLeftLabelMovieListClick() const { return scroll_->bLeftLabelMovieListClick(); }

bool QelActivityWnd::bConTextMovieListClick() const { return scroll_->bConTextMovieListClick(); }

}  // namespace kesra::qelactivity
