/*
 * Creates the module's windows from a table of names and passes actions to them. A CreateWinVo
 * selects the table entry to build; later calls find the window by the same name, and an action
 * reaches it once its layout exists.
 */
#include "modules/activitymod/view/ActivityModPanel.h"

#include <span>

#include "data/model/activity/ActivityMessages.h"
#include "modules/activitymod/model/ActivityModNote.h"
#include "modules/activitymod/view/components/ExcitingWin.h"
#include "modules/activitymod/view/components/RechargeWin.h"
#include "modules/activitymod/view/components/SecondRechargeWin.h"
#include "modules/activitymod/view/components/SpreeWin.h"
#include "modules/activitymod/view/components/VipAwardWin.h"
#include "modules/activitymod/view/components/WeixinWIn.h"
#include "runtime/core/Log.h"

namespace kesra::activitymod {
namespace {

// Returns the base type, so that the makers of all six windows fit the table's single function
// pointer type.
template <class Window>
rt::Ref<ActivityWin> make() {
  return rt::make<Window>();
}

constexpr std::pair<std::string_view, rt::Ref<ActivityWin> (*)()> kWindows[] = {
    {WinName::EXCITING, make<ExcitingWin>},  {WinName::SPREE, make<SpreeWin>},
    {WinName::RECHARGE, make<RechargeWin>},  {WinName::SECOND_RECHARGE, make<SecondRechargeWin>},
    {WinName::VIP_AWARD, make<VipAwardWin>}, {WinName::WEIXIN, make<WeixinWIn>},
};

}  // namespace

void ActivityModPanel::initialize(const rt::Ref<BasicVO>& request) {
  const auto named = request.as<CreateWinVo>();
  if (!named) return;
  for (const auto& [name, make] : kWindows) {
    if (name != named->winName) continue;
    // The window becomes a child before the base class handles the request.
    addChild(make());
    BasicPanel::initialize(request);
  }
}

rt::Ref<ActivityWin> ActivityModPanel::window(std::string_view name) { return getWin<ActivityWin>(name); }

std::string ActivityModPanel::firstShowing(std::span<const char* const> names) const {
  for (const char* name : names) {
    if (getWinInitAndVisible(name)) return name;
  }
  return {};
}

bool ActivityModPanel::deliver(const rt::Ref<activity::ActionVO>& action) {
  const auto target = window(action->winName);
  // Without a layout the action is dropped, not queued, and the caller learns it from the false.
  if (!target || !target->dic) return false;
  // The relays that follow must still go out.
  rt::guarded("ActivityModPanel update", [&] { target->update(action); });
  // Also reached when the update threw: true means that a built window was found.
  return true;
}

}  // namespace kesra::activitymod
