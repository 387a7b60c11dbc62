#pragma once

#include <string>

#include "data/model/ClientConfigVO.h"
#include "ui/mhelper/ItemObjDataVO.h"
#include "ui/mhelper/LayoutDic.h"

namespace kesra {

/// Turns the items of one layout into widgets inside its window.
class DisplayUIHelper {
 public:
  explicit DisplayUIHelper(int platform = Platform::kWeb) : platform_(platform) {}

  /// Builds the whole layout, disposes the record and returns the dictionary, which holds the record as `mdf`.
  rt::Ref<LayoutDic> initComponent(const rt::Ref<ModuleDataFileVO>& files);
  void dispose() { files_.reset(); }

 private:
  rt::Ref<LayoutDic> buildContainer(const rt::Xml& node, rt::Container& container, const std::string& origin) const;
  void buildItem(const ItemObjDataVO& item, rt::Container& container, LayoutDic& dic, const std::string& origin) const;
  rt::Ref<rt::Node> makeWidget(const ItemObjDataVO& item, int copy, rt::Point at) const;

  int platform_;
  rt::Ref<ModuleDataFileVO> files_;
};

}  // namespace kesra
