#include "modules/qelactivity/view/component/QelActivityPanel.h"

#include "modules/qelactivity/view/component/QelActivityWnd.h"
#include "ui/custom/AutoAddListener.h"

namespace kesra::qelactivity {

void QelActivityPanel::onMade() {
  BasicPanel::onMade();
  initialize({});
}

rt::Ref<QelActivityWnd> QelActivityPanel::builtWnd() const {
  return m_QelActivityWnd && m_QelActivityWnd->isBuilt() ? m_QelActivityWnd : nullptr;
}

void QelActivityPanel::showOn(const rt::Ref<BasicVO>&) {
  showOff();
  // Only the window takes presses; what lies around it stays usable.
  setMouseEnabled(false);
  if (const auto container = parent()) container->setMouseEnabled(false);
  m_QelActivityWnd = rt::make<QelActivityWnd>();
  m_QelActivityWnd->m_Root = rt::Ref<QelActivityPanel>(this);
  addChild(m_QelActivityWnd);
  // Out of the panel until the first list; its ready event goes to the panel all the same.
  m_QelActivityWnd->setVisible(false);
  m_QelActivityWnd->initialize({});
}

void QelActivityPanel::showOff(const rt::Ref<BasicVO>&) {
  if (m_QelActivityWnd) AutoAddListener::destoryObj(rt::Value(std::exchange(m_QelActivityWnd, nullptr)));
}

}  // namespace kesra::qelactivity
