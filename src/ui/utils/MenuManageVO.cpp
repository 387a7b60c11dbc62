/*
 * Keeps one app-wide stack of entered screens and announces whichever is on top. Each announcement
 * first stores the screen as the role's sceneID, then sends the notification.
 */
#include "ui/utils/MenuManageVO.h"

#include <algorithm>

#include "data/model/MainType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "runtime/core/App.h"
#include "runtime/mvc/Notification.h"

namespace kesra {
namespace {

struct MenuHistory {
  std::vector<int> screens{MenuType::kTown};
};

}  // namespace

std::vector<int>& MenuManageVO::history() { return rt::instance<MenuHistory>().screens; }

void MenuManageVO::sendMenuManage(int type) {
  role()->sceneID = type;
  rt::sendNotification(MainType::MENU_MANAGE, rt::make<MenuManageVO>(type));
}

void MenuManageVO::sendMenuManageAndPushToHistory(int type, bool entering) {
  std::vector<int>& screens = history();
  // A town already in the stack keeps its place, so entering 0 on {0, 7} announces 7.
  const bool townStays = entering && type == MenuType::kTown && std::ranges::count(screens, type) > 0;
  if (!townStays) {
    // Each screen appears once: entering 7 on {0, 7, 8} gives {0, 8, 7}.
    std::erase(screens, type);
    if (entering) screens.push_back(type);
  }
  sendMenuManage(screens.empty() ? MenuType::kTown : screens.back());
}

void MenuManageVO::cleanHistory() { history().resize(std::min<std::size_t>(history().size(), 1)); }

}  // namespace kesra
