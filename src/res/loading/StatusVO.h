#pragma once

#include <string>

#include "data/model/BaseVO.h"

namespace kesra {

/// A line for the loading screen's status strip.
struct StatusVO : BaseVO {
  explicit StatusVO(bool show = false, std::string text = {}) : isShow(show), txt(std::move(text)) {}

  /// False fades the strip out.
  bool isShow;
  std::string txt;
};

}  // namespace kesra
