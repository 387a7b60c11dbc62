/*
 * Declares the sheet records as incomplete types, so that a header can name them in pointers,
 * references and function signatures without including the sheet headers and the SheetRecord
 * template behind them. Reading a field, calling readData or creating a record needs the full
 * definition, so code that does so includes the header named above the group. A record that is
 * renamed must be renamed here too: a stale name still compiles as a separate type and fails only
 * where its definition is needed.
 */
#pragma once

// Every sheet record by name, under the header that defines it.
namespace kesra {

// SceneSheets.h
struct SceneConfigVO;
struct SceneInfoVO;
struct TownMapVO;
struct WorldMapVO;
struct NPCVO;
struct AutomaticRouting;
struct LoadingPictureGalleryVO;

// StageSheets.h
struct ChapterInfoVO;
struct StageTempVO;
struct ChapterMapVO;
struct InstanceMessageVO;
struct HangOnConfigVO;

// BattleSheets.h
struct BattleMonsterTempVO;
struct MonsterSkillTempVO;
struct BattleDataTempVO;
struct BossConfigVO;
struct IslandFightConfigVO;
struct SiegeConfigVO;

// MenuSheets.h
struct SceneButtonVO;
struct MainMenuTempVO;

// ItemSheets.h
struct ItemVO;
struct PropertyTempVO;
struct PropColorVO;
struct QualityUpCostVO;
struct LvUpConfigVO;
struct EquipLvUpConfigVO;
struct EquipmentRefreshCostVO;
struct ExtPropertyTempVO;

// PartnerSheets.h
struct PartnerTempVO;
struct PartnerGrowthRate;
struct PartnerGrownTypeVO;
struct UpgradeExpVO;
struct RankConfigVO;
struct NameConfigVO;

// RecruitSheets.h
struct RecruitConfigVO;
struct PartnerShopVO;
struct ExperiencePointVO;
// That this derives from PartnerShopVO is known only once RecruitSheets.h is included; until then
// a pointer to it does not convert to a PartnerShopVO pointer.
struct PartnerShopExtVO;

// ShipSheets.h
struct PirateShipUpgradeExpVO;
struct UpgradeConfigVO;
struct PirateShipImageVO;
struct PirateShipShowVO;

// MissionSheets.h
struct MissionConditionTempVO;
struct MissionTempVO;
struct ScriptConditionTempVO;
struct DailyMissionConfigTempVO;
struct DailyBonusConfigVO;
struct WonderfulActivityVO;
struct TimeEventVO;
struct LotteryBonusVO;

// GuildSheets.h
struct UnionConfigTempVO;
struct UnionPostRightTempVO;
struct UnionUpgradeConfigVO;
struct OfflineConfigVO;

// MessageSheets.h
struct MailConfigVO;
struct MailTitleColorVO;
struct SendTimeColorVO;
struct BroadcastingVO;
struct AntiAddictionConfigVO;
struct AntiAddiction_BroadcastingVO;

// CaptureSheets.h
struct EnslaveBonusVO;
struct EnslaveActionVO;
struct EnslaveMessageVO;
struct EnslaveConfigVO;

// ArenaSheets.h
struct BattleConfigVO;
struct PvpCoinsLvRateVO;
struct PvpBonusVO;
struct PvpBounsDescVO;

// RevealerSheets.h
struct RevealerConfigVO;
struct RevealerBonusVO;
struct RevealerRankBonusVO;
struct RevealerBroadCastingVO;
struct RevealerMessageIconVO;

// VipSheets.h
struct VipConfigVO;
struct Vip_InterestDescVO;
struct Vip_VirgoVO;
struct VirgoConfigVO;
struct CostConfigVO;

}  // namespace kesra
