/*
 * Finishes a partner record after a wire read, which brings no name and may leave the look at 0.
 */
#include "data/model/partner/ExItemBaseVO.h"

#include "data/utils/XMLHelper.h"

namespace kesra {

void ExItemBaseVO::completeFromTemplate() {
  personName = rt::toText(XMLHelper::getMonsterObjById(itemid)["Partner_Name"]);
  if (imageID == 0) imageID = itemid;
}

}  // namespace kesra
