#pragma once

#include "engine/display/Graph.h"

namespace kesra::answeronline {

class AnswerOnlineWin;

/// The quiz's place among the pop-ups; the window is made on first use.
class AnswerOnlinePanel : public Graph {
 public:
  const rt::Ref<AnswerOnlineWin>& window();
  bool isBuilt();

 private:
  rt::Ref<AnswerOnlineWin> window_;
};

}  // namespace kesra::answeronline
