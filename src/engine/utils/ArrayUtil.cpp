/*
 * Copies a list by writing it out as AMF3 and reading it back.
 */
#include "engine/utils/ArrayUtil.h"

#include "runtime/codec/Amf3.h"

namespace kesra {

rt::ValueList ArrayUtil::cloneArray(const rt::ValueList& list) {
  return rt::amf3::decode(rt::amf3::encode(list)).list();
}

}  // namespace kesra
