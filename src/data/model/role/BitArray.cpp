/*
 * Stores flags in bytes and tells the rest of the client about them. setBitAt changes the byte
 * first and announces afterwards, so a listener that reads the set finds the new state. A flag
 * that belongs to no menu feature is set silently.
 */
#include "data/model/role/BitArray.h"

#include "data/model/event/BitChangeEvent.h"
#include "data/model/event/EventHelper.h"
#include "data/model/event/SceneEvent.h"
#include "data/model/vo/sheetvo/MenuSheets.h"
#include "data/utils/XMLHelper.h"
#include "mdata/DataStream.h"

namespace kesra {
namespace {

constexpr int kNpcMenuType = 2;

// Flag 13 is bit 5 of byte 1, so its mask is 32.
std::uint8_t maskOf(std::uint32_t flag) { return static_cast<std::uint8_t>(1 << (flag & 7)); }

void announceFlag(std::uint32_t flag, bool state) {
  const auto feature = XMLHelper::getMainMenuTempByFlag(static_cast<int>(flag));
  if (!feature) return;
  if (feature->MainMenu_Type == kNpcMenuType) {
    SceneEvent event(SceneEvent::CREATE_NPC);
    event.actionType = rt::toInt(feature->MainMenu);
    EventHelper::getInstance()->dispatch(event);
  } else {
    EventHelper::getInstance()->dispatch(BitChangeEvent(flag, state));
  }
}

}  // namespace

BitArray::BitArray(const DataStream& buffer) : bytes_(buffer.bytes()) {}

bool BitArray::getBitAt(std::uint32_t flag) const { return flag < bitLength() && (bytes_[flag >> 3] & maskOf(flag)); }

void BitArray::setBitAt(std::uint32_t flag, bool state) {
  // XOR flips the bit, which gives the wanted state only because the test has found it different.
  if (flag > 0 && flag < bitLength() && getBitAt(flag) != state) bytes_[flag >> 3] ^= maskOf(flag);
  announceFlag(flag, state);
}

}  // namespace kesra
