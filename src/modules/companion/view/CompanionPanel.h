#pragma once

#include "engine/display/Graph.h"

namespace kesra::companion {

class CompanionWin;
class ComPopWin;
class ComUsePopWin;
class ComPopInfoWin;

/// Holds the roster window and its three popups, each made on first use.
class CompanionPanel : public Graph {
 public:
  rt::Ref<CompanionWin> companionWin();
  rt::Ref<ComPopWin> popWin();
  rt::Ref<ComUsePopWin> usePopWin();
  rt::Ref<ComPopInfoWin> popInfoWin();
  /// Takes the four windows and the panel off the display.
  void clear();

 private:
  rt::Ref<CompanionWin> companionWin_;
  rt::Ref<ComPopWin> popWin_;
  rt::Ref<ComUsePopWin> usePopWin_;
  rt::Ref<ComPopInfoWin> popInfoWin_;
};

}  // namespace kesra::companion
