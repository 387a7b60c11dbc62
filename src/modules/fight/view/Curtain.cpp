#include "modules/fight/view/Curtain.h"

#include "engine/utils/Util.h"
#include "runtime/core/Clock.h"

namespace kesra::fight {

Curtain::Curtain(std::uint32_t color) {
  // Far past every edge, so that a shake shows nothing behind it.
  Util::fillRect(graphics(), {-1000, -1000, 3000, 3000}, color, 1);
  Shape::setVisible(false);
}

void Curtain::fade(bool in) {
  fadesIn_ = in;
  fadeStartMs_ = rt::elapsedMs();
}

void Curtain::maskOnFrame() {
  if (!fadeStartMs_) return;
  const double seconds = (rt::elapsedMs() - *fadeStartMs_) / 1000;
  const bool over = seconds > 1;
  const double share = over ? 1 : seconds;
  setAlpha(fadesIn_ ? share : 1 - share);
  setVisible(fadesIn_ || !over);
  if (over) fadeStartMs_.reset();
}

}  // namespace kesra::fight
