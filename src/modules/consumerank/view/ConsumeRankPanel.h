#pragma once

#include "engine/display/Graph.h"

namespace kesra::consumerank {

class ConsumeRankWin;

/// The consumption ranking's place among the pop-ups. The window is made on first use.
class ConsumeRankPanel : public Graph {
 public:
  const rt::Ref<ConsumeRankWin>& consumeRankWin();
  bool loadWinTF();
  void showModel(int variant);
  void closeModule();

 private:
  rt::Ref<ConsumeRankWin> window_;
};

}  // namespace kesra::consumerank
