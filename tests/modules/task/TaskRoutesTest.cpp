/*
 * Checks how task text becomes clickable links and where following one leads. The fixture fills
 * the routing, chapter and town tables. RouteLinks turns a braced group in a text into an anchor
 * whose target is a routing id, and the mediator looks that id up and sends a map search or opens
 * a window. Overheard records the notifications, so the tests judge what was sent, not what is
 * drawn. The later tests call the function codes and the map lookups directly, without a link.
 */
#include "data/model/MainType.h"
#include "data/model/ModelLocator.h"
#include "data/model/event/EventHelper.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "modules/scene/model/SceneMapMessages.h"
#include "modules/task/model/RouteLinks.h"
#include "modules/task/model/SearchPathEvent.h"
#include "modules/task/view/TaskTracerMediator.h"
#include "modules/task/view/TaskTracerPannel.h"
#include "runtime/mvc/Facade.h"
#include "support/AppTest.h"
#include "support/Overheard.h"
#include "support/Tables.h"

namespace kesra::test {
namespace {

using namespace task;

class TaskRoutes : public AppTest {
 protected:
  TaskRoutes() {
    // Type 1 rows hold a stage, type 2 an NPC and type 3 a function code. Rows 6 and 7 exist but
    // lead nowhere: 400 is a code without a window, and type 5 has no route.
    putGrid("ScriptSystem_AutomaticRouting", {"Routing_ID", "Routing_Type", "Routing_Value", "Desc"},
            {{1, 1, 1005, "沉船湾"},
             {2, 2, 77, "老水手"},
             {3, 3, 702, "强化"},
             {4, 1, -1, "最新关卡"},
             {5, 4, -1, "副本"},
             {6, 3, 400, "无"},
             {7, 5, 1005, "未知"},
             {12, 1, 1006, "暗礁"}});
    putGrid("SceneSystem_ChapterInfo", {"Stage_ID", "Chapter_ID"}, {{1005, 30}, {1006, 31}}, 2);
    putGrid("SceneSystem_TownMap", {"Town_ID", "Npc_ID1", "Npc_ID2", "Npc_ID3"}, {{1, 10, 11, 12}, {4, 20, 21, 77}});
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, rt::make<CMD_MSG_ROLE_DATA>());
  }

  // Member initialisers run before the constructor's body, so the router is built while the grids
  // above are still unfilled.
  rt::Ref<TaskTracerMediator> router = rt::make<TaskTracerMediator>(rt::make<TaskTracerPannel>());
  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

TEST_F(TaskRoutes, ALinkShowsItsRowAndLeadsToItsTarget) {
  // A row's Desc becomes the link text, so v 12 shows 暗礁. The target is id when it is not 0,
  // otherwise v. A group whose row is missing keeps its escaped source and still counts as a
  // group, with an empty target, while bad JSON or an unclosed brace makes no group at all.
  const struct {
    std::string text, markup;
    std::vector<std::string> targets;
  } cases[] = {
      {R"(去{"v":12,"c":"#FFCC00"}看看)", "去<font color='#FFCC00'><a href='event:12'>暗礁</a></font>看看", {"12"}},
      {R"({"v":12,"c":"#fff","id":99})", "<font color='#fff'><a href='event:99'>暗礁</a></font>", {"99"}},
      {R"({"v":12,"c":"#fff","id":0})", "<font color='#fff'><a href='event:12'>暗礁</a></font>", {"12"}},
      {R"(a{not json}b)", "a{not json}b", {}},
      {R"({"v":404,"c":"#fff"} & <b>)", "{&quot;v&quot;:404,&quot;c&quot;:&quot;#fff&quot;} &amp; &lt;b&gt;", {""}},
      {R"(open {"v":1)", "open {&quot;v&quot;:1", {}},
  };
  for (const auto& [text, markup, targets] : cases) {
    const RouteLinks links = RouteLinks::parse(text);
    EXPECT_EQ(links.markup, markup) << text;
    std::vector<std::string> found;
    for (const auto& group : links.groups) found.push_back(group.target);
    EXPECT_EQ(found, targets) << text;
  }
}

TEST_F(TaskRoutes, EachRoutingTypeGoesItsOwnWay) {
  heard->listen({scene::SceneMapNote::AUTOMATIC_SEARCH, "equipToggleTab"});
  const auto route = [this] { return heard->last(scene::SceneMapNote::AUTOMATIC_SEARCH); };

  router->searchPath("1");
  EXPECT_EQ(rt::toText(route()["type"]), "1");
  EXPECT_EQ(rt::toInt(route()["value"]), 1005);
  // The map of a stage is its chapter: 1005 stands under chapter 30.
  EXPECT_EQ(rt::toInt(route()["mapID"]), 30);

  router->searchPath("2");  // the NPC is the third of town 4
  EXPECT_EQ(rt::toText(route()["type"]), "2");
  EXPECT_EQ(rt::toInt(route()["mapID"]), 4);

  // Row 3 holds code 702, which ends in the same notification as openButton(702).
  router->searchPath("3");
  EXPECT_EQ(heard->count("equipToggleTab"), 1u);

  for (const char* nowhere : {"6", "7", "404", ""}) router->searchPath(nowhere);
  // Two searches and one tab toggle; the four calls above added nothing.
  EXPECT_EQ(heard->names().size(), 3u);
}

TEST_F(TaskRoutes, EveryFunctionCodeSendsItsNotification) {
  const struct {
    int code;
    std::string name, type;
  } rows[] = {
      {100, "show", "companion"},
      {200, "show", "experience"},
      {300, "show", "Task"},
      {500, "show", "lineup"},
      {600, "show", "eat"},
      {700, "SHOW_EQUIP", ""},
      {702, "equipToggleTab", ""},
      {800, "show", "union"},
      {900, "ShipPanelShow", ""},
      {1000, "show", "revealer"},
      {1100, "show", "fishing"},
      {1200, "show", "rob"},
      {1300, "GuyModePanelShowNote", ""},
      {1400, "show", "arena"},
      {1500, "openInfoPannel", ""},
      {1503, "openInfoPannel", ""},
      {1700, "show", "bag"},
      {2500, "show", "dailyTask"},
      {2600, "DailyActivityPanelShowNotification", ""},
      {2700, "SHOW_TELM", ""},
      {2900, "show", "openVIP"},
      {3000, "InitPartnerSkillWnd", ""},
      {3100, "show", "Dailybonus"},
      {3300, "show", "forces"},
      {3400, "OpenPassingThroughWnd", ""},
      {3500, "show", "treasure"},
      {3700, "SHOW_EXPLORE_MAP", ""},
      {3800, "SHOW_EXPLORE_TEAM", ""},
  };
  for (const auto& row : rows) {
    // A new listener for each row keeps notifications of earlier codes out of names().
    const auto heardHere = rt::make<Overheard>();
    heardHere->listen(row.name);
    EXPECT_TRUE(TaskTracerMediator::openButton(row.code)) << row.code;
    // names() joins the notification's name and type, so code 100 is heard as "showcompanion".
    EXPECT_EQ(heardHere->names(), std::vector<std::string>{row.name + row.type}) << row.code;
    if (row.code == 3000) {
      EXPECT_EQ(rt::toInt(heardHere->last(row.name)), -1);
    }
  }
  for (const int nothing : {400, 1600, 9999}) EXPECT_FALSE(TaskTracerMediator::openButton(nothing)) << nothing;
}

TEST_F(TaskRoutes, TheChapterOfAStageIsItsLastRow) {
  // Replaces the fixture's chapters with two rows for one stage that differ in their flag, so that
  // the later 33 can be told from 30.
  putGrid("SceneSystem_ChapterInfo", {"Stage_ID", "Monster_Flag", "Chapter_ID"}, {{1005, 1, 30}, {1005, 2, 33}}, 2);
  EXPECT_EQ(TaskTracerMediator::getChapterIDByStageID(1005), 33);
  // An unknown stage or NPC gives 0, not a fault.
  EXPECT_EQ(TaskTracerMediator::getChapterIDByStageID(1), 0);
  EXPECT_EQ(TaskTracerMediator::getNPCMapIDBynpcID(11), 1);
  EXPECT_EQ(TaskTracerMediator::getNPCMapIDBynpcID(21), 4);
  EXPECT_EQ(TaskTracerMediator::getNPCMapIDBynpcID(5), 0);
}

}  // namespace
}  // namespace kesra::test
