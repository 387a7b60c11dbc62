/*
 * Creates the module's record and shares it: m_Data keeps its exact type, while the base's data
 * refers to the same object.
 */
#include "modules/qelactivity/model/business/QelActivityProxy.h"

#include "modules/qelactivity/model/vo/QelActivityVO.h"

namespace kesra::qelactivity {

QelActivityProxy::QelActivityProxy() : Proxy(NAME), m_Data(rt::make<QelActivityVO>()) { data = m_Data; }

}  // namespace kesra::qelactivity
