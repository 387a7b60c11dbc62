#pragma once

#include "runtime/core/Value.h"
#include "ui/custom/BaseWin.h"

namespace kesra::rank {

class RankWin;

/// The ranking window's place among the pop-ups. The window is made on first use.
class RankPanel : public BaseWin {
 public:
  const rt::Ref<RankWin>& rankWin();
  bool loadWinTF() const;
  /// The first entry of the left column, or none.
  void showModule(const rt::Value& row);
  void closeModule(int listID = -1);

 private:
  rt::Ref<RankWin> rankWin_;
};

}  // namespace kesra::rank
