// The two panels of the file sync. No step of the start-up asks for a sync, so these start it themselves.

#include "res/version/FileVersionManager.h"
#include "res/version/FilesVersionSyncManager.h"
#include "runtime/display/Stage.h"
#include "support/driver/Journey.h"

namespace kesra::test {

TEST_F(Journey, TheFileSyncShowsItsProgressAndSendsAnOldAppAway) {
  player.logIn(Scenario::Veteran);
  LoadFilesVO file;
  file.Path = "xml/loadConfig.dat";
  file.URL_Type = LoadFilesVO::kInStorage;
  file.ScreenSize = LoadFilesVO::kForAllScreens;
  FilesVersionSyncManager::getInstance()->init(rt::stage());
  FilesVersionSyncManager::getInstance()->setLoadList({file});
  EXPECT_TRUE(player.seesText("0/1"));
  player.screenshot("file-sync");
  player.waitUntil("the end of the sync", [&] { return !player.seesText("正在同步"); });

  FileVersionManager::getInstance()->checkLoadConfigDat("v2", {});
  player.waitForText("最新版本：v1.0");
  player.screenshot("app-too-old");
  player.click("ConfirmBtn");
  EXPECT_TRUE(host.hasQuit);
}

}  // namespace kesra::test
