/*
 * Hands out the one TipsVO that rt::instance keeps.
 */
#include "ui/tips/TipsVO.h"

#include "runtime/core/App.h"

namespace kesra {

rt::Ref<TipsVO> TipsVO::getInstance() { return &rt::instance<TipsVO>(); }

}  // namespace kesra
