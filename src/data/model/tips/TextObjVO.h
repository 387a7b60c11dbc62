#pragma once

#include <string>

#include "data/model/BaseVO.h"

namespace kesra {

/// One run of a story dialogue's text.
struct TextObjVO : BaseVO {
  std::string value;  ///< Goes into the markup as it is.
  std::string color = "#FFFFFF";
  bool isU = false;  ///< Underlined.
  bool isB = false;  ///< Bold, which the markup does not show.

  /// The run as markup.
  std::string create() const {
    return "<font size=\"14\" color='" + color + "'>" + (isU ? "<u>" + value + "</u>" : value) + "</font>";
  }
};

}  // namespace kesra
