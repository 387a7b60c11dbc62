/*
 * Gathers lookups and small services for the feature modules: typed rows from XMLHelper, filters
 * and sorts over generic tables, animation records, scene music and the top-up. The table
 * functions work on their arguments and hold no state here. Payment needs the shared instance,
 * because the showPaymentWin callback is stored on it and the chosen amount comes back to its pay
 * method.
 */
#include "ui/utils/DataHelper.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/BattleSheets.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/model/vo/sheetvo/SceneSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "res/container/AtlasSource.h"
#include "res/native/PlatInfoVO.h"
#include "res/native/ValtekANEHelper.h"
#include "res/request/ResVO.h"
#include "runtime/codec/Xml.h"
#include "runtime/core/App.h"
#include "runtime/core/Text.h"
#include "runtime/display/Stage.h"
#include "ui/utils/AnimationVO.h"
#include "ui/utils/Guid.h"
#include "ui/utils/SoundManager.h"

namespace kesra {

rt::Ref<DataHelper> DataHelper::getInstance() { return &rt::instance<DataHelper>(); }

rt::Ref<PartnerTempVO> DataHelper::getPartnerTempVOById(int partnerId) { return XMLHelper::getRoleImg(partnerId); }

std::optional<DataHelper::TypeAndLevel> DataHelper::getPartnerTypeAndLevel(int partnerId) {
  const auto partner = getPartnerTempVOById(partnerId);
  if (!partner) return std::nullopt;
  // Only the type is given; the level keeps its default of 1.
  return TypeAndLevel{partner->Partner_GrownType};
}

rt::Ref<PartnerGrowthRate> DataHelper::getPartnerGrowthRate(int partnerId, int quality) {
  return XMLHelper::findRow<PartnerGrowthRate>(XMLHelper::key(partnerId, quality));
}

rt::Ref<PartnerGrownTypeVO> DataHelper::getPartnerGrownType(int grownType, int level) {
  return XMLHelper::findRow<PartnerGrownTypeVO>(XMLHelper::key(grownType, level));
}

std::vector<rt::Ref<MonsterSkillTempVO>> DataHelper::getMonsterSkillTempList(std::string_view skillIds) {
  std::vector<rt::Ref<MonsterSkillTempVO>> skills;
  for (const std::string& id : rt::text::split(skillIds, ",")) {
    // An id without a record is skipped, so the result can be shorter than the id list and
    // positions need not match.
    if (auto skill = XMLHelper::getMonsterSkillTempVO(rt::toInt(id))) skills.push_back(std::move(skill));
  }
  return skills;
}

rt::Ref<RecruitConfigVO> DataHelper::getRecruitConfigVO() { return XMLHelper::getRecruitConfigVO(); }

rt::ValueList DataHelper::convertXMLToVector(const rt::Value& table) { return XMLHelper::objectToArray(table); }

std::vector<rt::Xml> DataHelper::convertXMLToVector(const rt::Xml& nodes) { return nodes.children(); }

std::vector<rt::Point> DataHelper::convertXMLToVectorTypePoint(const rt::Value& table, std::string_view column,
                                                               std::string_view delimiter) {
  std::vector<rt::Point> points;
  for (const rt::Value& row : convertXMLToVector(table)) {
    if (row.isNone()) continue;
    auto pieces = rt::text::split(rt::toText(row[column]), delimiter);
    // Guarantees that both pieces exist for the reads below. A cell with one number gets an empty
    // second piece, and "12,30,5" loses its third and gives (12, 30).
    pieces.resize(2);
    points.push_back({static_cast<double>(rt::toInt(pieces[0])), static_cast<double>(rt::toInt(pieces[1]))});
  }
  return points;
}

rt::ValueList DataHelper::indexOfObjByKeys(const rt::Value& table, const std::vector<std::string_view>& columns,
                                           const rt::ValueList& values) {
  rt::ValueList rows = convertXMLToVector(table);
  // Each pass narrows the rows left by the one before, so the order of columns matters only for
  // which one is last. values must hold an entry for every column.
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const std::string wanted = rt::toText(values.at(i));
    const bool isLast = i + 1 == columns.size();
    std::erase_if(rows, [&](const rt::Value& row) {
      const std::string cell = rt::toText(row[columns[i]]);
      // With columns "type" and "ids" and values 3 and 12, a row stays if its type is exactly "3"
      // and its ids, such as "5,12", contain "12".
      return isLast ? !rt::text::contains(cell, wanted) : cell != wanted;
    });
  }
  return rows;
}

void DataHelper::sortArrayByKey(rt::ValueList& list, std::string_view fields) {
  const auto names = rt::text::split(fields, ",");
  // The first field that differs decides, and rows equal in all fields keep their order. By
  // "type,level" the rows (2,1), (1,5), (1,3) become (1,3), (1,5), (2,1).
  std::ranges::stable_sort(list, [&names](const rt::Value& a, const rt::Value& b) {
    for (const std::string& name : names) {
      // weak_order ranks NaN consistently too. A plain less-than would not, and the sort needs a
      // consistent order.
      const auto order = std::weak_order(rt::toNumber(a[name]), rt::toNumber(b[name]));
      if (order != 0) return order < 0;
    }
    return false;
  });
}

void DataHelper::analyseNodes(const rt::Xml& nodes, Animations& animations) {
  for (const rt::Xml& node : nodes.children()) {
    const auto animation = rt::make<AnimationVO>();
    // The nodes count frames from 1 and the record from 0, so a "from" of 5 is stored as 4.
    animation->startFrame = node.integer("from") - 1;
    animation->totalFrame = node.integer("to") - node.integer("from");
    animation->key = node.attr("key");
    animation->bloodFrame = rt::text::split(node.attr("blood"), ",");
    // A later node with the same key replaces the earlier one. Entries already in the map under
    // other keys stay, so several calls can fill one map.
    animations[animation->key] = animation;
  }
}

rt::Xml DataHelper::getXMLFromArrayKeys(const rt::Xml& nodes, const std::vector<std::string>& keys) {
  return AtlasSource::getXMLFromArrayKeys(nodes, keys);
}

void DataHelper::playSoundBySceneId(const rt::Ref<SceneInfoVO>& scene) {
  if (!scene) return;
  const auto sounds = SoundManager::instance();
  sounds->stopAllSound();
  // The old sound has been stopped by now, so a scene without music is silent. A null scene
  // returned earlier and leaves the current sound playing.
  if (scene->Music.empty()) return;
  const std::string path = ConfigVO::getMusicPath() + scene->Music + ".mp3";
  const std::string address = clientConfig()->assetsurl + path + ResVO::toVersionFilePath(path);
  // Registering and playing use the same address string, version part included; the two calls must
  // not differ in it.
  sounds->registerBGM(address);
  sounds->PlayBgm(address, true);
}

void DataHelper::playUserRosourceSound(int) { SoundManager::instance()->stopAllSound(); }

void DataHelper::enterPaymentToAccount(std::string_view, std::string_view) {
  // Nothing is paid here. The window receives pay as its answer callback, and the payment starts
  // when it is called with an amount.
  showPaymentWin(FZObj::getInstance()->nativeStage, {this, &DataHelper::pay});
}

void DataHelper::pay(const PayMentVO& payment) {
  const auto channel = PlatInfoVO::getInstance();
  const std::string serverId = std::to_string(clientConfig()->server_id);
  // The amount is sent as a text of 100 times the number entered, so 30 becomes "3000". The factor
  // is a long long because 30000000 times 100 no longer fits an int. Each call creates a new order
  // id, so calling twice places two separate orders.
  ValtekANEHelper::getInstance()->OrbelSDK()->pay({
      .isLandscape = true,
      .isTransparent = false,
      .isFixedAmount = false,
      .accessToken = channel->getOrbelTokenId(),
      .channelUserId = channel->getOrbelUserId(),
      .productName = "充值",
      .appName = channel->gameTitle(),
      .appUserName = role()->roleName(),
      .appUserId = channel->getOrbelUserId(),
      .extra1 = serverId,
      .extra2 = serverId,
      .orderId = Guid::create(),
      .amount = std::to_string(payment.payNum * 100LL),
  });
}

}  // namespace kesra
