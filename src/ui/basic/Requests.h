#pragma once

#include <string>
#include <string_view>

#include "mdata/BasicVO.h"
#include "runtime/core/Callback.h"

namespace kesra {

class BaseWin;
class Sprite;

/// A window's channel to its module: a notification name and a record.
using ComponentCallback = rt::Callback<void(const std::string& name, const rt::Ref<BasicVO>& record)>;

/// Names the child window that a panel is to create.
struct CreateWinVo : BasicVO {
  explicit CreateWinVo(std::string_view name = {}) : winName(name) {}
  std::string winName;
};

/// The container in which a module is to create its panel.
struct CreatePanelVo : BasicVO {
  explicit CreatePanelVo(rt::Ref<Sprite> container) : root(std::move(container)) {}
  const rt::Ref<Sprite> root;
};

/// Asks for a layout to be built into a window.
struct LoadWinVo : BasicVO {
  LoadWinVo() = default;
  LoadWinVo(std::string_view layout, std::string_view folder, rt::Ref<BaseWin> window)
      : xmlFileName(layout), imagePath(folder), showWin(std::move(window)) {}
  std::string xmlFileName, imagePath, pngName;
  rt::Ref<BaseWin> showWin;
};

}  // namespace kesra
