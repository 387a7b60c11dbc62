#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/model/BaseVO.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Value.h"

namespace kesra {
class FileVO;
}

namespace kesra::game {

/// Files that are loaded together during the start.
struct GroupVO : BaseVO {
  static rt::Ref<GroupVO> parse(const rt::Value& row);

  int id = 0;
  int Group_Type = 0;  ///< The step: 1 or 2.
  int quene = 0;       ///< The place within the step, from 1.
  std::string name, key;
  bool isShowBg = false;
  std::string Resource_ID;         ///< File ids, such as "1,2,[5-7]".
  std::optional<rt::Point> point;  ///< Where the loading bar stands.
  std::vector<rt::Ref<FileVO>> fileVOList;
};

/// Of entries such as "960*640,10,20;1024*768,30,40", the point of the last one for the viewport's size.
std::optional<rt::Point> pointForViewport(std::string_view entries);

}  // namespace kesra::game
