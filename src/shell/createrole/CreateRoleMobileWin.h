#pragma once

#include <array>
#include <vector>

#include "shell/createrole/CreateRoleWin.h"

namespace rt {
class Tween;
}

namespace kesra::createrole {

/// The touch builds' creation window. Seven cards stand on a strip of eight slots, which turns one slot at a time
/// until the touched card is in the centre. A card that leaves at one end comes back at the other as the next
/// character.
class CreateRoleMobileWin : public CreateRoleWin {
 public:
  void bthEnable(bool enabled) override;
  void removeVariable() override;

 private:
  struct Card {
    rt::Ref<rt::ArtClip> art;
    int id = 0;
    int itemID = 0;  ///< The character shown.
    int currentNum = 0, targetNum = 0;
  };
  /// The change of a card's slot in one step.
  enum Direction { kUp = -1, kDown = 1 };
  enum class Face { Small = 1, Big, Lit };

  void setUp() override;
  void dealCards();
  void turnHalo();
  void pulseName();

  static void showFace(const Card& card, Face face);
  void cardState(const Card& card) const;
  void initRoleCard() const;
  void showRoleData(int character) const;
  void initRoleMc() const;
  void showRoleMc(const Card& card);

  void roleClick(int cardID);
  /// False when the touched card is level with the centre.
  bool stepTowardsCentre();
  void step(Direction direction);
  void aim(Card& card, Direction direction);
  void onArrival(Direction direction);
  void takeCharacterFromFarEnd(Card& card, Direction direction);
  /// The first in index order; throws when the slot is empty.
  Card& cardIn(int slot);

  void start();

  std::array<Card, 7> cards_;
  std::array<rt::Point, 8> cardPointArr_;
  std::vector<rt::Ref<rt::Tween>> movements_;
  int currentClickNum_ = -1;
  int revolveOverNum_ = 0;
  bool isCanStart_ = true;
};

}  // namespace kesra::createrole
