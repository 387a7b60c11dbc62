#pragma once

#include "engine/display/Image.h"

namespace kesra {

/// An image that shows one of a list of textures by number: a digit, a quality frame, an on/off mark.
class StateImage : public Image {
 public:
  explicit StateImage(const TextureList& states);

  /// Takes a number or its text, cut toward zero; a text that is no number reads as 0. State n is texture n, whatever
  /// the state list says; a state without a texture changes nothing.
  void selectState(const rt::Value& state);
  /// The textures of the states, in order.
  const TextureList& states() const { return states_; }

  /// Over the same texture list, showing the first.
  rt::Ref<StateImage> clone() const { return makeClone().cast<StateImage>(); }
  /// Empties the texture list, for the clones too.
  void dispose() override;

 protected:
  rt::Ref<Graph> makeClone() const override;

 private:
  TextureList states_;
};

}  // namespace kesra
