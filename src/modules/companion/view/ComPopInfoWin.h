#pragma once

#include "data/model/partner/ExItemBaseVO.h"
#include "ui/custom/BaseWin.h"

namespace kesra::companion {

/// Asks the player to confirm a dismissal, and records the partner offered in LayOut.
class ComPopInfoWin : public BaseWin {
 public:
  ComPopInfoWin() : BaseWin("ComPopInfoWin") {}

  void init() override;
  void showInfo(const ExItemBaseVO& partner);
  int personId() const { return personId_; }

 private:
  void answer(int action);

  int personId_ = 0;
};

}  // namespace kesra::companion
