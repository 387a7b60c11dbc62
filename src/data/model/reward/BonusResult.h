#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/model/goods/GoodDataVO.h"
#include "data/model/reward/BonusType.h"

namespace kesra {

class BonusResult;
class CMD_MSG_ROLE_DATA;
struct ItemBaseVO;

using BonusList = std::vector<rt::Ref<BonusResult>>;

/// One reward that a reply grants. Reading it applies nothing, though a partner reward has the full partner list
/// asked for at once.
///
///   io(result, wire::list(rewards));
///   BonusResult::showBonusRtips(rewards);
class BonusResult : public rt::Object {
 public:
  BonusResult() = default;
  explicit BonusResult(DataStream& stream) { wire::read(stream, *this); }

  /// The reward's text, which may be empty. With `add`, the reward is applied first.
  static std::string readBonusResult(const rt::Ref<BonusResult>& reward, const rt::Ref<CMD_MSG_ROLE_DATA>& character,
                                     bool add = true);
  /// Applies every reward, then shows them as floating tips under a title; without `tipsShow`, only the partners.
  /// `mergeForSame` first sorts the caller's list and sums the amounts of equal rewards into one record.
  static void showBonusRtips(BonusList& rewards, bool tipsShow = true, bool mergeForSame = false,
                             std::string_view title = {});
  static void showBonusRtips(const BonusList& rewards, bool tipsShow = true, bool mergeForSame = false,
                             std::string_view title = {});
  /// Whether a partner has joined since the last `showBonusRtips` began.
  static bool newPartner();

  void fields(wire::Reader& io);
  void fields(wire::Writer& io);

  int bonusType = 0;  ///< 0 for kCash, kAchievement and unknown kinds, which have no body.
  int goodsID = 0;    ///< An item's id, else the kind: equal for rewards that can be merged.
  int dataBonus = 0;  ///< The amount gained, or the one value.

  // The new totals.
  double coinSilver = 0, coinGold = 0;
  double scrollPoint = 0;  ///< Gift gold.
  double reputation = 0;   ///< Bounty.
  double gangjin = 0;      ///< Breakthrough points.
  double currentLilian = 0, currentVigour = 0;
  double favourTotal = 0, orangeFavourTotal = 0;
  double exp = 0;
  int level = 0;

  // An item: the stacks that it changed.
  int flag = 0;
  int goodsNum = 0;
  std::vector<rt::Ref<Goods>> goodsList;
  rt::Ref<Goods> goods;  ///< The last of them.

  // A partner (its template) or an outfit (its wearer's record).
  int generalID = 0, generalQuality = 0;
  int imageID = 0, teamImageID = 0;
  int limitCode = 0;  ///< Why the partner did not join: 1 no room, 2 already there.
  std::vector<rt::Ref<ItemBaseVO>> lineup, allPartners;

  // A conversion, between templates.
  int oldPersonID = 0, newPersonID = 0, personQuality = 0;

 private:
  /// False for a kind that has no body.
  bool transferBody(auto& io, int type);
  std::string text() const;
  void applyTo(CMD_MSG_ROLE_DATA& character) const;
  void applyItem() const;
  void applyFlag(CMD_MSG_ROLE_DATA& character) const;
  void applyPartner(CMD_MSG_ROLE_DATA& character) const;
};

}  // namespace kesra
