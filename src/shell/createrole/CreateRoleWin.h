#pragma once

#include "ui/custom/BaseWin.h"

namespace rt {
class ArtClip;
class TextBox;
class TextEvent;
}  // namespace rt

namespace kesra::createrole {

/// What the two creation windows share: they are drawn by one art clip, have a name field, and submit a choice.
class CreateRoleWin : public BaseWin {
 public:
  /// The rows of the character table.
  rt::ValueList roleAllType;

  bool isGetRes() const { return static_cast<bool>(clip_); }
  /// Takes the creation clip as its content and sets it up.
  void getSWFResBack(const rt::Ref<rt::ArtClip>& clip);
  /// Leaves the field as it is when there are no names to draw from.
  void randomName();
  /// After a refusal: empties the name field and lets the player submit again.
  virtual void bthEnable(bool enabled);
  /// Stops all that moves, and forgets the choice. Also for a window that never got its clip.
  virtual void removeVariable();

 protected:
  /// A whole number from 0 to `count` - 1.
  static int draw(int count);

  virtual void setUp() = 0;
  const rt::Ref<rt::ArtClip>& art() const { return clip_; }
  /// False, with a word to the player, while the name field is empty.
  bool requireName() const;
  void submit() const;

  int currentMonsterID_ = 0;

 private:
  void setUpNameField();
  void refuseTooLongName(rt::TextEvent& event) const;
  void cutName();

  rt::Ref<rt::ArtClip> clip_;
  rt::Ref<rt::TextBox> playerName_;
};

}  // namespace kesra::createrole
