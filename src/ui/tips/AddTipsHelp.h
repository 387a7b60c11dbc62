#pragma once

#include <string>
#include <vector>

#include "runtime/core/Object.h"

namespace kesra {

class Graph;

/// Gives a graph a persistent tip of plain lines in one step.
class AddTipsHelp : public rt::Object {
 public:
  static rt::Ref<AddTipsHelp> getInstance();

  /// The lines may hold markup. `TipsHelper::setTips` changes them later.
  void addTips(const rt::Ref<Graph>& graph, std::vector<std::string> lines = {});
};

}  // namespace kesra
