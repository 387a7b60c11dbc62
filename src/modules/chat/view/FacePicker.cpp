/*
 * Stocks a picker with clickable animated faces from the shared atlas and turns a click on one
 * into a fresh clip; a face's name ties the two steps together.
 */
#include "modules/chat/view/FacePicker.h"

#include "engine/FZObj.h"
#include "engine/animation/Juggler.h"
#include "engine/display/MovieClip.h"
#include "engine/textures/TextureAtlas.h"
#include "modules/chat/model/SmiliesData.h"
#include "runtime/display/InputEvents.h"

namespace kesra::chat::FacePicker {

void fill(const rt::Ref<rt::Container>& picker, rt::Callback<void(rt::PointerEvent&)> onFace) {
  const auto atlas = SmiliesData::getInstance()->textureAtlas;
  if (!atlas) return;
  for (int face = 0; face < SmiliesData::kPickerFaces; ++face) {
    const auto name = SmiliesData::pickerName(face);
    // The name marks a face as present, so repeated calls add no duplicates.
    if (picker->getChildByName(name)) continue;
    const auto clip = atlas->getMCByNodeName(name, SmiliesData::kRate);
    clip->setName(name);
    // The remainder gives the column and the quotient the row: face 8 lands at (76, 38).
    clip->setPosition(kStep * (face % kColumns), kStep * (face / kColumns));
    clip->setMouseChildren(false);
    clip->setButtonMode(true);
    clip->on(rt::Click, onFace);
    FZObj::getInstance()->mJuggler->add(clip);
    picker->addChild(clip);
  }
}

rt::Ref<MovieClip> picked(const rt::Event& click) {
  const auto face = click.currentTarget().as<MovieClip>();
  const auto atlas = SmiliesData::getInstance()->textureAtlas;
  if (!face || !atlas) return nullptr;
  // A second clip is made because a display object has one parent, and the picker must keep its
  // own.
  const auto clip = atlas->getMCByNodeName(face->name(), SmiliesData::kRate);
  clip->setData(rt::Value(face->name()));
  FZObj::getInstance()->mJuggler->add(clip);
  return clip;
}

}  // namespace kesra::chat::FacePicker
