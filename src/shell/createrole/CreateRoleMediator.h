#pragma once

#include <optional>

#include "runtime/mvc/Mediator.h"
#include "shell/createrole/CreateRoleEvent.h"

namespace rt {
class ArtClip;
}

namespace kesra {
class ResVO;
}

namespace kesra::createrole {

class CreateRolePanel;

/// Opens the creation window, has the server check the name and then create the character. Meanwhile the loading
/// background covers the window.
class CreateRoleMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "CreateRoleMediator";

  explicit CreateRoleMediator(const rt::Ref<CreateRolePanel>& panel);

  void onRegister() override;
  void onRemove() override;

 private:
  /// Listens to a facade-wide notification, for this module's key alone.
  void listenForOwnKey(std::string_view name, rt::Callback<> action);

  void open();
  void loadWindow();
  void loadBack(const rt::Ref<ResVO>& request);

  void onSubmit(const CreateRoleEvent& event);
  void checkName(RoleInfo choice);
  void onNameChecked(const rt::Notification& note);
  void onCreated();
  void onRefused(const rt::Notification& note);
  void chooseAgain();

  const rt::Ref<CreateRolePanel> panel_;
  std::optional<RoleInfo> choice_;
  /// Held only while the name file loads.
  rt::Ref<rt::ArtClip> clip_;
};

}  // namespace kesra::createrole
