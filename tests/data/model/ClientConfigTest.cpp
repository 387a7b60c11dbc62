/*
 * Parses small XML documents into the shared client configuration and checks its fields, the hook
 * settings and the update folder that follows from the stage size. The second test parses again
 * after each change of width.
 */
#include "data/model/ClientConfigVO.h"
#include "engine/FZObj.h"
#include "mdata/SwapHooks.h"
#include "runtime/codec/Xml.h"
#include "support/AppTest.h"

namespace kesra::test {
namespace {

using ClientConfig = AppTest;

TEST_F(ClientConfig, ReadsTheAndroidItemsAndTheLastDocumentWins) {
  const auto config = clientConfig();
  EXPECT_FALSE(config->isInit());
  config->parse(rt::Xml::parse(R"(<any>
    <server lable="address">game.example</server><port>12001</port><cer>many</cer>
    <platform><item lable="web">1</item><item lable="android">2</item><item lable="android">3</item></platform>
    <assetsurl>plain</assetsurl>
  </any>)"));
  EXPECT_TRUE(config->isInit());
  EXPECT_EQ(config->cer, 0);
  EXPECT_EQ(config->platform, Platform::kAndroid);
  EXPECT_EQ(config->assetsurl, "0");
  EXPECT_EQ(swapHooks().settings().server, "game.example");
  EXPECT_EQ(swapHooks().settings().port, 12001u);

  // This document names no server, so the address from the first one is dropped rather than kept.
  config->parse(rt::Xml::parse(R"(<any><platform><item lable="android">1</item></platform></any>)"));
  EXPECT_TRUE(isWebBuild());
  EXPECT_EQ(config->server, "");
}

TEST_F(ClientConfig, TheShorterSideOfTheStagePicksTheUpdateFolder) {
  const auto file = rt::Xml::parse(R"(<c><updateassersturl><i lable="android">u/</i></updateassersturl></c>)");
  FZObj::getInstance()->stageHeight = 1920;
  // With a height of 1920 the width is the shorter side: 999 gives the sd folder, 1000 already the
  // hd one.
  for (const auto& [width, address] : {std::pair(999, "u/sd/"), std::pair(1000, "u/hd/")}) {
    FZObj::getInstance()->stageWidth = width;
    clientConfig()->parse(file);
    EXPECT_EQ(clientConfig()->updateassersturl, address);
  }
}

}  // namespace
}  // namespace kesra::test
