#pragma once

#include <cstdint>
#include <initializer_list>

#include "data/model/ModelLocator.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "mdata/Wire.h"
#include "support/AppTest.h"
#include "support/Tables.h"

namespace kesra::test {

/// A reply body of 32-bit words and 64-bit totals, written in wire order.
class Body {
 public:
  Body& u32(std::initializer_list<std::int64_t> words) {
    for (const auto word : words) wire::write(stream_, static_cast<std::uint32_t>(word));
    return *this;
  }
  Body& i64(std::initializer_list<std::int64_t> totals) {
    for (const auto total : totals) wire::write(stream_, total);
    return *this;
  }
  DataStream stream() const { return DataStream(stream_.bytes()); }

 private:
  DataStream stream_;
};

/// A character with money and favour, and the partner templates that a hire names.
class GuyTest : public AppTest {
 public:
  static constexpr int kCharacter = 7, kMira = 1010, kOtto = 1011;

  GuyTest() {
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, rt::make<CMD_MSG_ROLE_DATA>());
    role()->roleID = kCharacter;
    role()->silver = 5000;
    role()->gold = 300;
    role()->giftGold = 20;
    role()->favour = 100;
    role()->goldFavour = 40;
    role()->flagBit = rt::make<BitArray>(rt::Bytes(64));
    putGrid("ScriptSystem_MainMenuTemp", {"flag_ID", "MainMenu_Type", "MainMenu", "flag_lv"}, {{285, 1, "布阵", 4}});
    putGrid("MonsterSystem_PartnerTemp", {"Partner_ID", "Partner_Name"}, {{kMira, "米拉"}, {kOtto, "奥托"}});
  }
};

}  // namespace kesra::test
