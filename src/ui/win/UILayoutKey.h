#pragma once

#include <string_view>

/// The keys under which windows enter the window stack, and what each closes when it opens.
namespace kesra::UILayoutKey {

inline constexpr char PARTNER_WIN_KEY[] = "pop01";         // partners
inline constexpr char EXPERIENCE_WIN_KEY[] = "pop02";      // training
inline constexpr char TASK_WIN_KEY[] = "pop03";            // tasks
inline constexpr char LINEUP_WIN_KEY[] = "pop04";          // formation
inline constexpr char FRIEND_WIN_KEY[] = "pop05";          // friends
inline constexpr char BAG_WIN_KEY[] = "pop06";             // bag
inline constexpr char EAT_WIN_KEY[] = "pop07";             // food
inline constexpr char EQUIP_WIN_KEY[] = "pop08";           // strengthening
inline constexpr char MAIL_WIN_KEY[] = "pop09";            // mail
inline constexpr char UNION_WIN_KEY[] = "pop10";           // guild
inline constexpr char INFO_WIN_KEY[] = "pop11";            // player information
inline constexpr char REVEALER_WIN_KEY[] = "pop12";        // deep-sea treasure hunt
inline constexpr char DAILYBONUS_WIN_KEY[] = "pop13";      // daily reward
inline constexpr char ROB_WIN_KEY[] = "pop14";             // partner contest
inline constexpr char PARTNER_SKILL_KEY[] = "pop15";       // partner rank-up
inline constexpr char EXCITING_WIN_KEY[] = "pop16";        // featured events
inline constexpr char SPREE_WIN_KEY[] = "pop17";           // gift packs
inline constexpr char DAILYTASK_WIN_KEY[] = "pop18";       // daily tasks
inline constexpr char FISHING_WIN_KEY[] = "pop19";         // fishing
inline constexpr char PIRATESHIP_WIN_KEY[] = "pop20";      // ship
inline constexpr char VIP_WIN_KEY[] = "pop21";             // VIP
inline constexpr char DAILYACTIVITY_WIN_KEY[] = "pop22";   // daily activities
inline constexpr char ACTIVITY_MALI_KEY[] = "pop23";       // temporary event
inline constexpr char TURNPLATE_KEY[] = "pop24";           // prize wheel
inline constexpr char ONHOOK_KEY[] = "pop25";              // idle fighting
inline constexpr char LOG_KEY[] = "pop26";                 // log book
inline constexpr char GUY_DETAIL_KEY[] = "pop27";          // tavern recruitment
inline constexpr char ACTIVITY_RESURRECT_KEY[] = "pop28";  // revival event
inline constexpr char TREASURE_KEY[] = "pop29";            // treasures
inline constexpr char TREASURE_ASSISTANT_KEY[] = "pop30";  // treasure promotion
inline constexpr char PASSINGTHROUGH_KEY[] = "pop31";      // stage challenge
inline constexpr char EXPLORE_MAP_KEY[] = "pop32";         // exploration map
inline constexpr char EXPLORE_TEAM_KEY[] = "pop33";        // exploration team
inline constexpr char EXPLORE_BUFF_KEY[] = "pop34";        // exploration buffs
inline constexpr char WARCRAFT_KEY[] = "pop35";            // warcraft road
inline constexpr char ACTIVITY_GOLD_KEY[] = "pop36";       // sowing event
inline constexpr char CHARGE_RANK_TWO[] = "pop37";         // recharge ranking 2
inline constexpr char RANK_KEY[] = "pop38";                // rankings
inline constexpr char CONSUME_RANK_KEY[] = "pop39";        // spending ranking
inline constexpr char OPTION_KEY[] = "pop40";              // settings
inline constexpr char GANGJIN_KEY[] = "pop41";             // power system
inline constexpr char ZHENBAO_KEY[] = "pop42";             // rare-treasure event
inline constexpr char FULI_KEY[] = "pop43";                // welfare

struct Row {
  std::string_view key;
  std::string_view des;
  /// 0: closes every shown window. 1: closes those whose key does not occur in `ext`, and none when that is empty.
  int isExt = 0;
  std::string_view ext = {};
  /// Keys, joined by commas, that close together with this one.
  std::string_view subWin = {};
};

inline constexpr Row KEYLIST[] = {
    {PARTNER_WIN_KEY, "伙伴面板"},
    {EXPERIENCE_WIN_KEY, "历练面板"},
    {TASK_WIN_KEY, "任务面板"},
    {LINEUP_WIN_KEY, "布阵面板"},
    {FRIEND_WIN_KEY, "好友面板"},
    {BAG_WIN_KEY, "背包面板"},
    {EAT_WIN_KEY, "食物面板"},
    {EQUIP_WIN_KEY, "强化面板"},
    {MAIL_WIN_KEY, "邮件面板"},
    {UNION_WIN_KEY, "船会面板"},
    {INFO_WIN_KEY, "个人信息面板"},
    {REVEALER_WIN_KEY, "深海探宝面板"},
    {DAILYBONUS_WIN_KEY, "每日奖励面板"},
    {ROB_WIN_KEY, "伙伴争夺面板"},
    {PARTNER_SKILL_KEY, "伙伴升阶", 1, PARTNER_WIN_KEY},
    {EXCITING_WIN_KEY, "精彩活动"},
    {SPREE_WIN_KEY, "礼包面板"},
    {DAILYTASK_WIN_KEY, "每日任务面板"},
    {FISHING_WIN_KEY, "钓鱼面板"},
    {PIRATESHIP_WIN_KEY, "海盗船面板"},
    {VIP_WIN_KEY, "VIP面板"},
    {DAILYACTIVITY_WIN_KEY, "日常活动面板"},
    {ACTIVITY_MALI_KEY, "临时活动面板"},
    {TURNPLATE_KEY, "大转盘"},
    {ONHOOK_KEY, "挂机", 1},
    {LOG_KEY, "航海指南"},
    {GUY_DETAIL_KEY, "酒馆招募"},
    {ACTIVITY_RESURRECT_KEY, "复活活动"},
    {TREASURE_KEY, "宝物主窗口"},
    {TREASURE_ASSISTANT_KEY, "宝物晋级窗口"},
    {PASSINGTHROUGH_KEY, "过关斩将"},
    {EXPLORE_MAP_KEY, "海贼团探宝地图界面"},
    {EXPLORE_TEAM_KEY, "海贼团探宝队伍界面"},
    {EXPLORE_BUFF_KEY, "海贼团探宝Buff界面"},
    {WARCRAFT_KEY, "海贼之路界面"},
    {ACTIVITY_GOLD_KEY, "种瓜得豆界面"},
    {CHARGE_RANK_TWO, "充值排行榜2界面"},
    {RANK_KEY, "排行榜"},
    {CONSUME_RANK_KEY, "消耗排行榜"},
    {OPTION_KEY, "设置"},
    {GANGJIN_KEY, "罡劲系統"},
    {ZHENBAO_KEY, "珍宝活动"},
    {FULI_KEY, "福利"},
};

}  // namespace kesra::UILayoutKey
