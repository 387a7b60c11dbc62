#include "data/model/MainType.h"
#include "data/model/ModelLocator.h"
#include "data/model/event/EventHelper.h"
#include "data/model/role/BitArray.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Sprite.h"
#include "modules/log/controller/LogCommand.h"
#include "modules/task/model/SearchPathEvent.h"
#include "runtime/mvc/Facade.h"
#include "support/driver/ContentTest.h"

namespace kesra::test {
namespace {

class LogWinTest : public ContentTest {
 protected:
  void SetUp() override {
    loadContent();
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, rt::make<CMD_MSG_ROLE_DATA>());
    const auto popCon = rt::make<Sprite>();
    root->addChild(popCon);
    rt::facade().registerCommand<log::LogCommand>(log::LogCommand::NAME);
    rt::sendNotification(log::LogCommand::NAME, popCon);
    EventHelper::getInstance()->on(task::SearchPathEvent::SEARCH_PATH_EVENT,
                                   {this, [this](task::SearchPathEvent& event) { routes.push_back(event.automID); }});
  }

  void TearDown() override { EventHelper::getInstance()->offAll(this); }

  /// Opens the book at a category and waits for the covers to settle.
  void open(int category) {
    rt::sendNotification(MainType::SHOW, category, MainType::LOG);
    player.wait(2s);
  }

  std::vector<std::string> routes;
};

TEST_F(LogWinTest, ARouteWithoutARowLeadsNowhereAlsoInACellThatAnOpenRouteHeld) {
  // The third route of the first category opens by flag 20; the third of the third category is given no row.
  XMLHelper::findData("Guide_Demand", 3).map().set("Avenue", "9,10,99");
  const auto flags = rt::make<BitArray>(rt::Bytes(4));
  flags->setBitAt(20, true);
  role()->flagBit = flags;
  open(1);
  open(3);
  player.click(player.findAll("wayToRec").at(2));
  EXPECT_TRUE(routes.empty());
}

}  // namespace
}  // namespace kesra::test
