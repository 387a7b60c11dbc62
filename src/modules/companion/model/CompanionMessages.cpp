/*
 * Builds the walking figure request in one call, with the image and partner ids filled in.
 */
#include "modules/companion/model/CompanionMessages.h"

namespace kesra::companion {

rt::Ref<Msg10276> Msg10276::createMsg(int imageID, int partnerID) {
  auto request = rt::make<Msg10276>();
  request->imageID = imageID;
  request->partnerID = partnerID;
  return request;
}

}  // namespace kesra::companion
