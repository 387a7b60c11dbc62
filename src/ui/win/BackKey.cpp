#include "ui/win/BackKey.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/display/Node.h"
#include "ui/custom/BaseWin.h"

namespace kesra::backkey {
namespace {

struct Holder {
  const rt::Node* box;
  // Owned by the box: empty once the box is gone, so `box` is only read while the callback holds.
  rt::Callback<void()> close;
};

std::vector<Holder>& holders() {
  static std::vector<Holder> list;
  return list;
}

bool shows(const rt::Node& box) {
  if (const auto* window = dynamic_cast<const BaseWin*>(&box)) return window->isShowing();
  return box.visible() && box.isOnStage();
}

}  // namespace

void hold(const rt::Node& box, rt::Callback<void()> close) {
  release(box);
  holders().push_back({&box, std::move(close)});
}

void release(const rt::Node& box) {
  std::erase_if(holders(), [&](const Holder& holder) { return holder.box == &box; });
}

bool take() {
  auto& list = holders();
  std::erase_if(list, [](const Holder& holder) { return !holder.close; });
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (!shows(*it->box)) continue;
    const rt::Callback<void()> close = it->close;
    close();
    return true;
  }
  return false;
}

}  // namespace kesra::backkey
