/*
 * Lists the main bar's places as a table, from which the bar's layout keys, gates and order are
 * taken. The order of rows is the order on screen.
 */
#include "modules/newmainmenu/view/mainbutton/MainBarSlots.h"

#include "data/model/vo/sheetvo/MenuSheets.h"

namespace kesra::newmainmenu {
namespace {

using Scene = SceneButtonVO;

// A row's two names join into one key, such as "corsairSp.corsair". Hidden slots leave no gap: the
// next shown one moves up. The gate's name also serves to find a button in the carousel.
constexpr MainBarSlot kMainBarSlots[] = {
    {"corsairSp", "corsair", {&Scene::ShipFlag, "海盗船"}},
    {"emailSp", "email", {&Scene::MailFlag, "邮件"}},
    {"guildSp", "guild", {&Scene::UnionFlag, "船会"}},
    {"intensifySp", "intensify", {&Scene::StrengthenFlag, "装备强化"}},
    {"heChengBtnSp", "heChengBtn", {&Scene::Button55, "合成"}},
    {"mybagSp", "mybag", {&Scene::BagFlag, "背包"}},
    {"jingjiSp", "jingji", {&Scene::AthleticsFlag, "竞技场"}},
    {"lineupSp", "lineup", {&Scene::FormationFlag, "布阵"}},
    {"weaponSp", "wpBingQi", {&Scene::Button56, "遗世神兵"}},
    {"experienceSp", "experience", {&Scene::ExperienceFlag, "历练"}},
    {"ibSkillSp", "ibSkill", {&Scene::FoodsFlag, "技能"}},
    {"GjSp", "Gj", {&Scene::Button78, "罡劲"}},
    {"renWuTaskSp", "renWuTask", {&Scene::TaskFlag, "任务"}},
    {"haoYouFriendsSp", "haoYouFriends", {&Scene::FriendFlag, "好友"}},
    {"gamingBtnSp", "gamingBtn", {&Scene::Button40, "食物"}},
    {"zhengduoSp", "zhengduo", {&Scene::Button39, "伙伴争夺"}},
    {"companionSp", "companion", {&Scene::PartnerFlag, "伙伴"}},
};

}  // namespace

// The table lives as long as the program, so views of its names may be kept.
std::span<const MainBarSlot> mainBarSlots() { return kMainBarSlots; }

}  // namespace kesra::newmainmenu
