/*
 * Builds the settings window in two steps joined by events. When the layout is ready, init emits
 * EVENT_WNDLOAD_OK; the executor hears it, looks up the widgets, centres the panel and sets the
 * boxes from the stored switches. It then emits EVENT_LOAD_AND_INIT_WND_OK to tell listeners that
 * the widget fields are filled.
 */
#include "modules/option/view/OptionWnd.h"

#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/ToggleButton.h"
#include "modules/option/model/OptionNote.h"
#include "ui/utils/PlayerSwitches.h"

namespace kesra::option {

OptionWnd::OptionWnd() : BaseWin("OptionWnd") {}

void OptionWnd::onMade() {
  BaseWin::onMade();
  // The executor subscribes in its constructor, so it has to exist before init emits the layout
  // event.
  init_ = rt::make<OptionWndInitExecutor>(this);
}

void OptionWnd::init() {
  BaseWin::init();
  emit(OptionEvent::EVENT_WNDLOAD_OK, /*bubbles=*/true);
}

void OptionWnd::terminate(const rt::Ref<BasicVO>&) {
  if (init_) init_->release();
}

OptionWndInitExecutor::OptionWndInitExecutor(const rt::Ref<OptionWnd>& window) : Executor(window) {
  window->on(OptionEvent::EVENT_WNDLOAD_OK, {this, &OptionWndInitExecutor::onLayout});
}

void OptionWndInitExecutor::onLayout() {
  // The executor keeps only a weak link to its window, which may be gone by the time the event
  // arrives.
  const rt::Ref<OptionWnd> window = window_.lock();
  if (!window) return;
  OptionWnd& w = *window;
  w.m_tishikuang = w.widget<Graph>("tishikuang");
  w.m_tishikuang_MusiccheckBox = w.widget<ToggleButton>("tishikuang.MusiccheckBox");
  w.m_tishikuang_title = w.widget("tishikuang.title");
  w.m_tishikuang_cancel = w.widget<Button>("tishikuang.cancel");
  w.m_tishikuang_close = w.widget<Button>("tishikuang.close");
  w.m_tishikuang_tipTxt = w.widget("tishikuang.tipTxt");
  w.m_tishikuang_OK = w.widget<Button>("tishikuang.OK");
  w.m_tishikuang_allTipBoxImage = w.widget("tishikuang.allTipBoxImage");
  w.m_tishikuang_PingbicheckBox = w.widget<ToggleButton>("tishikuang.PingbicheckBox");
  w.m_tishikuang_pingbi = w.widget("tishikuang.pingbi");
  w.m_tishikuang_music = w.widget("tishikuang.music");
  w.m_tishikuang_poptip = w.widget("tishikuang.poptip");

  const auto& screen = *FZObj::getInstance();
  // The root is moved, not the window: a stage 1000 wide and a window 400 wide put it at x 300.
  if (w.m_Root) w.m_Root->setPosition((screen.stageWidth - w.width()) / 2, (screen.stageHeight - w.height()) / 2);
  PlayerSwitches::isSoundOn() ? w.m_tishikuang_MusiccheckBox->select() : w.m_tishikuang_MusiccheckBox->unselect();
  PlayerSwitches::hidesOtherPlayers() ? w.m_tishikuang_PingbicheckBox->select()
                                      : w.m_tishikuang_PingbicheckBox->unselect();
  w.emit(OptionEvent::EVENT_LOAD_AND_INIT_WND_OK, true);
  // Without a parent the event cannot bubble up from the window, so it is raised on the root
  // instead.
  if (!w.parent() && w.m_Root) w.m_Root->emit(OptionEvent::EVENT_LOAD_AND_INIT_WND_OK, true);
}

}  // namespace kesra::option
