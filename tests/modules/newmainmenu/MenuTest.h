#pragma once

#include <string>
#include <vector>

#include "runtime/mvc/Notification.h"
#include "support/driver/ContentTest.h"

namespace kesra::newmainmenu {
class NewMainMenuPanel;
}

namespace kesra::test {

/// The main menu alone on the stage, logged in to the sandbox: no other module answers its buttons.
class MenuTest : public ContentTest {
 protected:
  /// Returns once the menu takes clicks.
  void openMenu(Scenario scenario = Scenario::Veteran);
  /// From now on `heard` collects these notifications.
  void overhear(std::initializer_list<std::string_view> names);
  /// What was heard since the last call, each as "name type body" and joined by "; ".
  std::string heard();

  rt::Ref<newmainmenu::NewMainMenuPanel> menu;

 private:
  void note(const rt::Notification& notification);

  std::vector<std::string> heard_;
};

}  // namespace kesra::test
