#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/model/BaseVO.h"
#include "data/model/vo/sheetvo/SheetsFwd.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Value.h"

namespace rt {
class Container;
class Node;
class Xml;
}  // namespace rt

namespace kesra {

struct AnimationVO;
struct CMD_CHARACTER_CHAPTER;
struct TextObjVO;

/// What the top-up window answers with.
struct PayMentVO : BaseVO {
  int payNum = 0;  ///< The whole amount entered; above 0.
};

/// What the feature modules share on top of the tables and the character record.
class DataHelper : public rt::Object {
 public:
  using Animations = std::map<std::string, rt::Ref<AnimationVO>, std::less<>>;
  using Chapters = std::vector<rt::Ref<CMD_CHARACTER_CHAPTER>>;
  using OnAmount = rt::Callback<void(const PayMentVO&)>;

  struct TypeAndLevel {
    int type = 0;
    int level = 1;
  };

  static rt::Ref<DataHelper> getInstance();

  // ---- Partners and skills. Without a row, each gives nothing.

  static rt::Ref<PartnerTempVO> getPartnerTempVOById(int partnerId);
  /// The partner's growth type, at level 1.
  static std::optional<TypeAndLevel> getPartnerTypeAndLevel(int partnerId);
  static rt::Ref<PartnerGrowthRate> getPartnerGrowthRate(int partnerId, int quality);
  static rt::Ref<PartnerGrownTypeVO> getPartnerGrownType(int grownType, int level);
  /// From ids joined by ",".
  static std::vector<rt::Ref<MonsterSkillTempVO>> getMonsterSkillTempList(std::string_view skillIds);
  static rt::Ref<RecruitConfigVO> getRecruitConfigVO();

  // ---- Conditions are "id:value" items joined by ",". Id 0 is no condition; an unknown id has no text and is not met.

  static std::string getConditionStr(std::string_view conditions);
  static bool judgeEnterConditions(std::string_view conditions);
  /// The list that the model store holds, boxed, under "CMD_CHARACTER_CHAPTER_LIST".
  static std::optional<Chapters> getStageAndFBListData();
  /// Whether the amount pays for the next training step.
  static bool checkPractice(double amount);
  /// Whether the character has the exploit for the next military rank.
  static bool checkRankUpgrade();

  // ---- Tables

  static rt::ValueList convertXMLToVector(const rt::Value& table);
  static std::vector<rt::Xml> convertXMLToVector(const rt::Xml& nodes);
  static std::vector<rt::Point> convertXMLToVectorTypePoint(const rt::Value& table, std::string_view column,
                                                            std::string_view delimiter = ",");
  /// The rows whose last named column contains its value and whose other named columns equal theirs, all as texts.
  static rt::ValueList indexOfObjByKeys(const rt::Value& table, const std::vector<std::string_view>& columns,
                                        const rt::ValueList& values);
  /// Sorts rows by number, ascending, on fields joined by ",".
  static void sortArrayByKey(rt::ValueList& list, std::string_view fields = "subType");

  // ---- Texts. Times are in milliseconds.

  /// "01:01:02", or "1 天 01:01:02" from a day on; empty for a negative duration.
  static std::string convetTimeNumToString(double duration);
  /// The local date, as "2014-3-5 ".
  static std::string formatTime(double time);
  /// The local time of day, as "09:05:03".
  static std::string formatMtime(double time);
  /// Turns each group {"v":text,"c":colour} into markup. A group that is no such object stays as it is.
  static std::string transformHtmlText(std::string_view text);
  /// One run per such group, in which "1" stands for the player's name, and one per other character.
  static std::vector<rt::Ref<TextObjVO>> transformTextToObj(std::string_view text);
  /// A text of the broadcast row with this host type, type, action subtype and mail title; empty without one.
  static std::string getCastStrByKey(const rt::ValueList& values, std::string_view field);
  /// Fills "[0]", "[1]" and so on. Without values the result is empty.
  static std::string replaceStr(std::string_view text, const rt::ValueList& values);

  // ---- Actors and sound

  /// Adds one record per animation node, under its key.
  static void analyseNodes(const rt::Xml& nodes, Animations& animations);
  /// The nodes with one of these keys; without keys, the element itself.
  static rt::Xml getXMLFromArrayKeys(const rt::Xml& nodes, const std::vector<std::string>& keys);
  /// Stops all sound and loops the scene's music, if it has any. Does nothing without a scene.
  static void playSoundBySceneId(const rt::Ref<SceneInfoVO>& scene);
  /// Stops all sound.
  static void playUserRosourceSound(int = 0);
  /// Has no effect.
  static void mouseEnabled(const rt::Ref<rt::Node>& /*button*/, bool /*enabled*/ = true) {}

  // ---- Payment

  /// Asks for an amount and pays it through the channel. Neither argument has an effect.
  void enterPaymentToAccount(std::string_view address = {}, std::string_view window = "_blank");

  /// Shows the top-up window. The shell, which owns that window, fills this in.
  rt::Callback<void(const rt::Ref<rt::Container>& container, const OnAmount& onAmount)> showPaymentWin;

 private:
  void pay(const PayMentVO& payment);
};

}  // namespace kesra
