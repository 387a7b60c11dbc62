/*
 * Ties one picker row's widgets together, orders rows by their y and reports the chosen friend
 * through the callback.
 */
#include "modules/mail/view/components/GoodfriendsUIVO.h"

#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "runtime/display/Container.h"

namespace kesra::mail {

GoodfriendsUIVO::GoodfriendsUIVO(rt::Ref<ToggleButton> chooseBtn, rt::Ref<TextField> playName,
                                 rt::Ref<TextField> levelText, Choose choose)
    : chooseBtn(std::move(chooseBtn)),
      playName(std::move(playName)),
      levelText(std::move(levelText)),
      choose_(std::move(choose)) {}

void GoodfriendsUIVO::onMade() { chooseBtn->on(rt::Release, {this, &GoodfriendsUIVO::onRelease}); }

bool GoodfriendsUIVO::compareY(const rt::Ref<GoodfriendsUIVO>& a, const rt::Ref<GoodfriendsUIVO>& b) {
  const auto rowY = [](const GoodfriendsUIVO& row) {
    // The holder's y is compared because the name's own y is relative to it; holders at 40 and 80
    // sort in that order.
    const rt::Ref<rt::Container> holder = row.playName->parent();
    return holder ? holder->y() : row.playName->y();
  };
  return rowY(*a) < rowY(*b);
}

// The texts are read at the release, so a refilled row reports its current friend.
void GoodfriendsUIVO::onRelease(rt::PointerEvent&) { choose_(chooseBtn, playName->text(), levelText->text()); }

}  // namespace kesra::mail
