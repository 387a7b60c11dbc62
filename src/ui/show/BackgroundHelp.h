#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/display/Sprite.h"

namespace rt {
class TextBox;
}

namespace kesra {

class Graph;

/// The show for a partner who joins: the screen darkens, a card flies in, the name is written letter by letter, and
/// the card spins away into the main menu's partner button.
class BackgroundHelp : public Sprite {
 public:
  static rt::Ref<BackgroundHelp> getInstance();

  /// Plays the show after a wait, in `g` or else on the stage. `str` is the caption and `itemID` the portrait's name.
  /// Of several calls during one wait the last counts; a show that is still playing is replaced.
  void startBlack(std::string_view str, const rt::Ref<rt::Container>& g = nullptr, std::string_view itemID = {},
                  std::string_view pName = {}, int quality = 1);

  /// Where on the stage the card comes to rest, while a show waits or plays and until the card flies away; none
  /// otherwise, while the card's picture has not come, or when no show was ever asked for.
  static std::optional<rt::Rect> restingCard();

 protected:
  void onMade() override;

 private:
  struct Request {
    std::string caption;
    rt::Weak<rt::Container> parent;
    std::string portrait;
    std::string name;
    int quality = 1;
  };

  void buildCard();
  void buildCaption();
  void startMc();
  void resetCard();
  void step();
  void writeNext();
  void dropJoinMark();
  void flyOut();
  void finish();

  rt::Size covered_;
  rt::Ref<Sprite> card_;
  rt::Ref<Graph> circle_, portrait_;
  rt::Ref<rt::TextBox> nameField_, captionField_;
  rt::Ref<Sprite> joinMark_;
  double restingX_ = 0;
  /// Whether the card's picture has come and its resting place is known.
  bool cardPlaced_ = false;

  Request pending_, playing_;
  bool isWaiting_ = false;
  bool flyingOut_ = false;
  rt::Point target_;
  int frame_ = 0;
  int framesSinceLetter_ = 0;
  int lettersWritten_ = 0;
};

}  // namespace kesra
