#pragma once

#include <vector>

#include "runtime/core/Object.h"

namespace kesra {
class Button;
class Graph;
class LayoutDic;
class StateImage;
class TextField;
}  // namespace kesra

namespace rt {
class Node;
}

namespace kesra::dailytask {

/// One task card: its marks, its buttons, its stars and its six kind pictures.
struct CardVO : rt::Object {
  /// The kind pictures by task sub-type, from 1.
  static constexpr const char* kKinds[] = {"strengthenitem", "itembaptize", "shipstrengthen",
                                           "passcustoms",    "coliseum",    "persuade"};

  CardVO(const rt::Ref<Graph>& container, const rt::Ref<LayoutDic>& dic);

  rt::Ref<Graph> container;
  rt::Ref<rt::Node> underway, completeTask;
  rt::Ref<Button> accept, quicklyComplete, giveUpTask, getAward, overComplete;
  std::vector<rt::Ref<StateImage>> vectorDegreeValuate, vectorPic;
  rt::Ref<StateImage> currentPic;
};

/// The detail of the selected card.
struct DailyTaskAwardVO : rt::Object {
  explicit DailyTaskAwardVO(const rt::Ref<LayoutDic>& dic);

  std::vector<rt::Ref<StateImage>> vectorStarLv;
  rt::Ref<TextField> typeText, destination, incentive, timesNumber;
  rt::Ref<TextField> objective, reward, taskType;
};

}  // namespace kesra::dailytask
