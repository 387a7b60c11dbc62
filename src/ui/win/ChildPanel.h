#pragma once

#include <string_view>

#include "engine/display/Graph.h"
#include "ui/mhelper/LayoutDic.h"

namespace kesra {

/// A container widget of a layout together with its dictionary.
struct ChildInfo {
  static ChildInfo create(std::string_view key, const rt::Ref<LayoutDic>& parentDic) {
    return {parentDic->findSub(key), parentDic->get(key)};
  }

  rt::Ref<LayoutDic> dic;
  rt::Ref<rt::Node> target;
};

/// Gives one section of a layout a class of its own, by stepping in between a container widget and its parent.
class ChildPanel : public Graph {
 public:
  /// An override calls this first, then takes its widgets.
  virtual void init(std::string_view key, const rt::Ref<LayoutDic>& parentDic) {
    childInfo = ChildInfo::create(key, parentDic);
    childInfo.target->parent()->addChild(this);
    addChild(childInfo.target);
  }

  ChildInfo childInfo;

 protected:
  template <class T = rt::Node>
  rt::Ref<T> widget(std::string_view key, int index = 0) const {
    return childInfo.dic->get<T>(key, index);
  }
  template <class T = rt::Node>
  std::vector<rt::Ref<T>> widgets(std::string_view key) const {
    return childInfo.dic->all<T>(key);
  }
};

}  // namespace kesra
