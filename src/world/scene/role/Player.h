#pragma once

#include "world/scene/role/Figure.h"

namespace kesra {

class TFImage;

/// A player's figure: the character with its military rank, its world-rank title and its aura.
class Player : public Figure {
 public:
  Player();

  const rt::Ref<TFImage> roleRankNameTxt;
  const rt::Ref<Graph> worldRankGra;
  /// The aura; empty while there is none.
  rt::Ref<Graph> gangjinGraph;

  /// A rank below 1 counts as 1.
  void setRoleRankName(int militaryRank);
  /// 0 removes the aura. The type last given changes nothing, even if it came too early to be drawn.
  void setRoleEffect(int type);
  /// 0 keeps the title that is shown.
  void setWorldRank(int worldRank);

  void clear() override;

 protected:
  void onMade() override;

 private:
  double nameY() const;
  void removeAura();

  int auraType_ = 0;
};

}  // namespace kesra
