#pragma once

#include <string>

#include "engine/display/Graph.h"

namespace kesra::broadcast {

class BroadCastWin;

/// Holds the bar, which it makes on first use.
class BroadCastPanel : public Graph {
 public:
  const rt::Ref<BroadCastWin>& win();
  void pushInList(const std::string& note);
  void showNote();
  bool hasInit() const;

 private:
  rt::Ref<BroadCastWin> win_;
};

}  // namespace kesra::broadcast
