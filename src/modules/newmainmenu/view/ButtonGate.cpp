/*
 * Shows or hides one element by joining up to four tests: the scene's switch, the build, a hide
 * flag and, for a named menu row, its feature. The row's flag goes back to the caller, who can
 * tell by it which button was just unlocked.
 */
#include "modules/newmainmenu/view/ButtonGate.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/menu/MainMenuManage.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/MenuSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Sprite.h"

namespace kesra::newmainmenu {
namespace {

bool isOnOffer(const rt::Ref<MainMenuTempVO>& feature) {
  return feature && role()->hasFlag(feature->flag_ID) && (isWebBuild() || feature->Mobile_visible != 0);
}

}  // namespace

std::optional<int> ButtonGate::apply(const rt::Ref<rt::Node>& element, const rt::Ref<SceneButtonVO>& scene) const {
  // A gate used with a scene row needs its `column`, since the row is read through it unchecked.
  const bool sceneAllows = !scene || (*scene).*column != 0;
  const bool buildAllows = !webOnly || isWebBuild();
  const bool hidden = hideFlag && (*MainMenuManage::getInstance()).*hideFlag;
  const bool passes = sceneAllows && buildAllows && !hidden;
  if (menuName.empty()) {
    element->setVisible(passes);
    return std::nullopt;
  }

  const auto feature = XMLHelper::getMainMenuTempVO()->get(menuName).as<MainMenuTempVO>();
  element->setVisible(passes && isOnOffer(feature));
  if (const auto sprite = element.as<Sprite>()) sprite->setObj(feature ? rt::Value(feature->flag_ID) : rt::Value());
  // The flag comes back even when the element stays hidden; no row gives nullopt, which equals no
  // flag, not even `kNoFlag`.
  return feature ? std::optional(feature->flag_ID) : std::nullopt;
}

}  // namespace kesra::newmainmenu
