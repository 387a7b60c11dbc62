#pragma once

#include "ui/tips/BagTipsWin.h"

namespace kesra {

/// The way to the one tip window: `TipsVO::getInstance()->bagTipsWin->showTip(icon)`.
class TipsVO : public rt::Object {
 public:
  static rt::Ref<TipsVO> getInstance();

  /// Empty until the tips module is started.
  rt::Ref<BagTipsWin> bagTipsWin;
};

}  // namespace kesra
