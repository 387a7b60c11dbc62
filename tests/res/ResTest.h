#pragma once

#include "AssetServer.h"
#include "data/model/ClientConfigVO.h"
#include "engine/FZObj.h"
#include "res/request/ResVO.h"
#include "res/shared/ResourceVO.h"
#include "runtime/display/Bitmap.h"
#include "runtime/io/Storage.h"
#include "support/AppTest.h"
#include "support/ResourceFiles.h"

namespace kesra::test {

using testing::ElementsAre;
using testing::IsEmpty;

/// A running engine and request queue, without a loading panel, in front of an asset server.
class ResTest : public AppTest {
 public:
  ResTest() { startPipeline(); }

  void startPipeline();
  /// Puts a file into the package under the path that requests name.
  void ship(std::string_view path, std::string_view content) const;
  /// Sends a one-file request and waits for its answer.
  rt::Ref<ResVO> load(int fileType, std::string_view path);
  /// Installs plain art for the loading displays and the sync panels.
  void installLoadingArt();
  /// A container that holds an art library of these symbols.
  static std::string library(std::string_view symbols);

  AssetServer server;
  std::vector<std::string> infoTexts;
  /// How many waiting signs were put up and not taken away.
  int waitSigns = 0;
};

}  // namespace kesra::test
