#include "modules/turnplate/view/component/TurnPlatePanel.h"

#include "modules/turnplate/view/component/TurnPlateWnd.h"
#include "ui/custom/AutoAddListener.h"

namespace kesra::turnplate {

void TurnPlatePanel::onMade() {
  BasicPanel::onMade();
  initialize({});
}

rt::Ref<TurnPlateWnd> TurnPlatePanel::builtWnd() const {
  return m_TurnPlateWnd && m_TurnPlateWnd->dic && m_TurnPlateWnd->isReady() ? m_TurnPlateWnd : nullptr;
}

void TurnPlatePanel::showOn(const rt::Ref<BasicVO>&) {
  if (m_TurnPlateWnd) AutoAddListener::destoryObj(rt::Value(m_TurnPlateWnd));
  m_TurnPlateWnd = rt::make<TurnPlateWnd>();
  addChild(m_TurnPlateWnd);
  m_TurnPlateWnd->initialize({});
}

void TurnPlatePanel::showOff(const rt::Ref<BasicVO>&) {
  if (m_TurnPlateWnd) AutoAddListener::destoryObj(rt::Value(m_TurnPlateWnd));
}

}  // namespace kesra::turnplate
