#pragma once

#include <string>
#include <vector>

#include "data/model/BaseVO.h"
#include "ui/mhelper/ItemObjDataVO.h"

namespace kesra {

/// The files that a layout needs.
struct UIDataVO : BaseVO {
  /// The module atlas's picture; empty when the module has no atlas.
  std::string moduleFileName;
  /// The first clip item of each name.
  std::vector<ItemObjDataVO> mcFileList;
};

/// Works out what must be loaded before a layout can be built.
class ModuleXMLHelper : public rt::Object {
 public:
  static rt::Ref<ModuleXMLHelper> getInstance();
  /// Empty when the layout can be built at once.
  rt::Ref<UIDataVO> hasModuleFile(const rt::Xml& layout) const;
};

}  // namespace kesra
