#pragma once

#include "data/model/BaseVO.h"
#include "data/model/vo/sheetvo/SheetRecord.h"

namespace rt {
class Bitmap;
}

namespace kesra {

struct PartnerShopExtVO;

/// The settings of the tavern.
struct RecruitConfigVO : SheetRecord<RecruitConfigVO> {
  SHEET("RecruitSystem_RecruitConfig");

  SHEET_COLUMN(int, NormalPersuade_Cost);
  SHEET_COLUMN(int, NormalPersuade_CashType);
  SHEET_COLUMN(std::string, NormalPersuade_GetPoint);
  SHEET_COLUMN(int, NormalPersuade_Rate);
  SHEET_COLUMN(int, NormalPersuade_Payout);  // refund on failure, in 1/100000
  SHEET_COLUMN(int, NormalPersuade_Count);   // partners addressed at once
  SHEET_COLUMN(int, AllPersuade_Times);      // persuasions in a feast
  SHEET_COLUMN(int, SuccessPersuade_Cost);
  SHEET_COLUMN(int, SuccessPersuade_CashType);
  SHEET_COLUMN(std::string, Sence_ID);  // backdrop file
  SHEET_COLUMN(std::string, NormalPersuade_GetPoint1);
  SHEET_COLUMN(std::string, NormalPersuade_GetPoint2);
  SHEET_COLUMN(std::string, NormalPersuade_GetPoint3);
};

/// A partner on offer in the tavern. Key: `Partner_ID`.
struct PartnerShopVO : SheetRecord<PartnerShopVO, BaseVO> {
  SHEET("RecruitSystem_PartnerShop");

  SHEET_COLUMN(int, id);  // order of the offers
  SHEET_COLUMN(int, Partner_ID);
  SHEET_COLUMN(std::string, partner_Name);
  SHEET_COLUMN(int, Price);
  SHEET_COLUMN(int, Cash_Type);
  SHEET_COLUMN(std::string, Condition);  // "id:value" pairs joined by ";"
  SHEET_COLUMN(int, Chapter);
  SHEET_COLUMN(int, Quality);
  SHEET_COLUMN(std::string, Icon_Name);
  SHEET_COLUMN(int, stage_id);

  int state = 0;               // from the server
  rt::Ref<rt::Bitmap> iconBd;  // the portrait, once loaded

  /// Hides the usual reader: an offer is always built as the tavern's own entry.
  static rt::Ref<PartnerShopExtVO> readData(const rt::Value& row);
};

/// The tavern's entry for an offer.
struct PartnerShopExtVO : PartnerShopVO {
  using PartnerShopVO::PartnerShopVO;
};

inline rt::Ref<PartnerShopExtVO> PartnerShopVO::readData(const rt::Value& row) { return readAs<PartnerShopExtVO>(row); }

/// A point of the main character's training tree; found through the index. Key: `Partner_ID`, `ExperiencePoint_ID`.
struct ExperiencePointVO : SheetRecord<ExperiencePointVO, BaseVO> {
  SHEET("ExperienceSystem_ExperiencePoint");

  SHEET_COLUMN(int, Partner_ID);          // the role type
  SHEET_COLUMN(int, ExperiencePoint_ID);  // place in the unlocking order
  SHEET_COLUMN(int, ExperiencePic_ID);    // the page, 1 to 6
  SHEET_COLUMN(std::string, ExperiencePoint_Name);
  SHEET_COLUMN(int, Condition);
  SHEET_COLUMN(std::string, ExperiencePoint_Type);   // effect codes joined by ","
  SHEET_COLUMN(std::string, ExperiencePoint_Value);  // one value per code
  SHEET_COLUMN(int, Cost);                           // training points
  SHEET_COLUMN(int, id);
  SHEET_COLUMN(std::string, Ball_Pos);          // "x,y" of a normal point's ball
  SHEET_COLUMN(std::string, SkillBall_Pos);     // "x,y" of a skill point's ball
  SHEET_COLUMN(std::string, OpenEffect_Pos);    // "x,y" of a reached point's shine
  SHEET_COLUMN(std::string, UnOpenEffect_Pos);  // "x,y" of the next point's marker
  SHEET_COLUMN(std::string, Coordinate);
  SHEET_COLUMN(std::string, PictureResources);
};

}  // namespace kesra
