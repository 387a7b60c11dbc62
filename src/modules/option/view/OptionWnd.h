#pragma once

#include "ui/custom/BaseWin.h"
#include "ui/custom/Executor.h"

namespace kesra {
class Button;
class DelScaleBitmap;
class ToggleButton;
}  // namespace kesra

namespace kesra::option {

class OptionWndInitExecutor;

/// The touch builds' settings: music and sound effects, and the other players in the scene.
class OptionWnd : public BaseWin {
 public:
  OptionWnd();

  void init() override;
  void terminate(const rt::Ref<BasicVO>& record) override;

  rt::Ref<rt::Container> m_Root;
  rt::Ref<Graph> m_tishikuang;
  rt::Ref<ToggleButton> m_tishikuang_MusiccheckBox, m_tishikuang_PingbicheckBox;
  rt::Ref<rt::Node> m_tishikuang_title, m_tishikuang_allTipBoxImage, m_tishikuang_pingbi, m_tishikuang_music;
  rt::Ref<Button> m_tishikuang_cancel, m_tishikuang_close, m_tishikuang_OK;
  rt::Ref<rt::Node> m_tishikuang_tipTxt, m_tishikuang_poptip;

 private:
  void onMade() override;

  rt::Ref<OptionWndInitExecutor> init_;
};

/// Takes the window's widgets and shows the stored switches.
class OptionWndInitExecutor : public Executor<OptionWnd> {
 public:
  explicit OptionWndInitExecutor(const rt::Ref<OptionWnd>& window);

 private:
  void onLayout();
};

}  // namespace kesra::option
