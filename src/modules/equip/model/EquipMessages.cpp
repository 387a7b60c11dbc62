/*
 * Turns reply codes into the text shown to the player and reads the quality-up reply. Replies told
 * apart only by success or failure are answered in a switch; the others look up a table by reply
 * id and then by result.
 */
#include "modules/equip/model/EquipMessages.h"

#include <map>
#include <vector>

#include "data/utils/XMLHelper.h"
#include "runtime/core/Lookup.h"

namespace kesra::equip {
namespace {

using Texts = std::vector<std::string_view>;

// A text's position is its result code, so inserting one in the middle shifts the rest: under
// kRemoveReply, code 3 gives 装备无卡槽.
const std::map<int, Texts>& resultTexts() {
  static const std::map<int, Texts> texts = {
      {kStrengthenReply,
       {"强化成功了", "无角色", "无伙伴", "无装备", "您的货币不足", "您已经进入不可强化时间，请稍后再试.",
        "装备等级不能大于伙伴等级"}},
      {kInheritReply,
       {"成功了", "无角色", "无伙伴", "无装备", "条件不足", "目标装备要小于原始装备的两级，品质比原始装备低"}},
      {kRefineReply,
       {"洗练成功", "无角色", "无伙伴", "无装备", "您的货币不足", "武器外的装备没有技能", "您的金币不足"}},
      {kInlayReply,
       {"镶嵌成功", "角色不存在", "商品不存在", "不存在槽", "宝石不存在", "宝石Item不存在",
        "宝石可镶嵌卡槽类型为空 表示宝石不可以镶嵌", "同一装备中，相同类型的贝只能镶嵌1个", "此槽已镶嵌宝石",
        "镶嵌宝石失败"}},
      {kRemoveReply,
       {"拆除成功", "角色不存在", "装备不存在", "装备无卡槽", "卡槽不存在", "卡槽上没有镶嵌宝石", "贝拆除失败",
        "伙伴不存在", "全卸时无变化"}},
      {kMergeAllReply,
       {"合成成功！", "角色不存在", "背包空间不足，无法合成！", "贝壳数量不足，无法合成！",
        "不是同一种贝壳，无法合成！", "贝壳不存在，无法合成！", "贝壳已经达到最高级，无法继续合成！"}},
      {kQualityUpReply,
       {"成功", "角色不存在", "伙伴不存在", "装备不存在", "条件不足", "已最高", "不能超过主角等级", "道具不足",
        "货币不足", "其他错误"}},
  };
  return texts;
}

}  // namespace

std::string_view resultText(int replyId, int result) {
  switch (replyId) {
    case kReplaceReply:
      return result == 0 ? "替换成功" : "替换失败";
    case kMergeReply:
      return result == 0 ? "合成成功" : "合成失败";
    case kClearCooldownReply:
      return result == 0 ? "消除成功" : "您的货币不足";
    default:
      break;
  }
  const auto table = resultTexts().find(replyId);
  if (table == resultTexts().end()) return {};
  return rt::itemOr(table->second, result);
}

void MessageVO20256::fields(wire::Reader& io) {
  io(wire::skip<8>, partnerId, equipId, result);
  // On failure reading ends here and equip stays empty, so the steps below that use the piece run
  // for result 0 alone.
  if (result != 0) return;
  io(wire::i64(silver), wire::i64(gold), wire::list(goods), equip, wire::i64(giftGold), wire::list(qualities));
  io(monsterId, power, totalPower);
  XMLHelper::mergetOneEquipServerAndLocal(equip);
  // Qualities are appended to what the piece's list already holds after the merge; they do not
  // replace it.
  equip->equipQualityList.insert(equip->equipQualityList.end(), qualities.begin(), qualities.end());
  equip->monsterId = monsterId;
}

}  // namespace kesra::equip
