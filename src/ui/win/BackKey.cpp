#include "ui/win/BackKey.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "ui/custom/BaseWin.h"

namespace kesra::backkey {
namespace {

struct Holder {
  const BaseWin* box;
  // Owned by the box: empty once the box is gone, so `box` is only read while the callback holds.
  rt::Callback<void()> close;
};

std::vector<Holder>& holders() {
  static std::vector<Holder> list;
  return list;
}

}  // namespace

void hold(const BaseWin& box, rt::Callback<void()> close) {
  release(box);
  holders().push_back({&box, std::move(close)});
}

void release(const BaseWin& box) {
  std::erase_if(holders(), [&](const Holder& holder) { return holder.box == &box; });
}

bool take() {
  auto& list = holders();
  std::erase_if(list, [](const Holder& holder) { return !holder.close; });
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (!it->box->isShowing()) continue;
    const rt::Callback<void()> close = it->close;
    close();
    return true;
  }
  return false;
}

}  // namespace kesra::backkey
