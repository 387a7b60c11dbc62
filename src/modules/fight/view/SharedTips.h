#pragma once

#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"

/// The game's tip window, for a fight that may run without one.
namespace kesra::fight::SharedTips {

inline void add(const rt::Ref<Graph>& target) {
  if (const auto tips = TipsVO::getInstance()->bagTipsWin; tips && target) tips->showTip(target);
}

inline void remove(const rt::Ref<Graph>& target) {
  if (const auto tips = TipsVO::getInstance()->bagTipsWin; tips && target) tips->removeTip(target);
}

}  // namespace kesra::fight::SharedTips
