/*
 * Brings up the engine, the client configuration, the UI callbacks and finally the command and
 * proxy that carry requests, with the configuration pointing at the test server. load sends one
 * request through that pipeline and waits for it. The art helpers turn a short symbol description
 * into an art file, which is either installed for lookup by name or returned as container bytes
 * that a test can ship.
 */
#include "ResTest.h"

#include "engine/utils/ValtekDebug.h"
#include "res/UiServices.h"
#include "res/loading/ResCommand.h"
#include "res/loading/ResProxy.h"
#include "runtime/art/ArtFile.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"

namespace kesra::test {

namespace {

// Wraps the symbols in the root element that a library needs. The image list stays empty, so a
// symbol with a picture would refer to an image that is not there.
rt::ArtFile artOf(std::string_view symbols) {
  return {rt::Xml::parse("<library>" + std::string(symbols) + "</library>"), {}};
}

}  // namespace

void ResTest::startPipeline() {
  ValtekDebug::setIsDebug(true);
  FZObj::getInstance()->init(rt::stage());
  FZObj::getInstance()->initAnimationHandler(rt::stage());
  clientConfig()->platform = Platform::kAndroid;
  clientConfig()->updateassersturl = server.address();
  uiServices().showInfoTxt = {this, [this](const std::string& text) { infoTexts.push_back(text); }};
  uiServices().showWait = {this, [this] { ++waitSigns; }};
  // Taking away a sign when none is up leaves the count at 0. Otherwise a stray removal would give
  // -1, and the next sign shown would bring it to 0 and go unnoticed.
  uiServices().removeWait = {this, [this] { waitSigns = std::max(waitSigns - 1, 0); }};
  rt::facade().registerCommand<ResCommand>(ResCommand::NAME);
  // Derived fixtures look this proxy up in their own constructors, so it must be registered before
  // startPipeline() returns.
  rt::facade().registerProxy(rt::make<ResProxy>());
}

void ResTest::ship(std::string_view path, std::string_view content) const {
  package.write("assets/" + FileInfoVO::addExtensionStrToPath(path), content);
}

rt::Ref<ResVO> ResTest::load(int fileType, std::string_view path) {
  int answers = 0;
  // The counter is captured by reference, so the answer has to arrive before this function
  // returns; settle() waits for it. Expecting exactly 1 catches a lost answer as well as a doubled
  // one, and the path names the file that failed.
  const auto request = ResVO::createResLoad("test", {this, [&] { ++answers; }});
  request->fileType = fileType;
  request->setFilePath(path);
  request->send();
  settle();
  EXPECT_EQ(answers, 1) << path;
  return request;
}

void ResTest::installLoadingArt() {
  const auto art = artOf(R"(
    <clip name="com.valtek.swc.ks.LoadingMC" frames="100" stopped="1">
      <box w="400" h="40" color="0"/>
      <text name="precentext" w="90" h="20"/> <text name="nametxt" w="90" h="20"/>
      <text name="sourceName" w="90" h="20"/> <text name="fileTxt" w="90" h="20"/>
    </clip>
    <clip name="com.valtek.ks.CircleLoding"> <box w="50" h="50" color="0"/> <text name="dtwb" w="50" h="20"/> </clip>
    <clip name="com.valtek.swc.ks.StatsMC1250x650">
      <box name="bg" w="200" h="30" color="0"/> <text name="contected" w="200" h="20"/>
    </clip>
    <clip name="com.valtek.swc.AnimationBD1250x650"> <box w="1250" h="650" color="0"/> </clip>
    <clip name="com.valtek.swc.AnimationLogon1250x650" frames="67"> <box w="4" h="4" color="0"/> </clip>
    <clip name="SyncMC"> <text name="infoTxt" w="100" h="20"/> </clip>
    <button name="Confirm"> <box w="100" h="20" color="0"/> </button>
    <clip name="AppAlert">
      <text name="verTxt" w="100" h="20" value="v"/> <instance name="ConfirmBtn" symbol="Confirm" y="30"/>
    </clip>)");
  // The first library installed under a name wins, so art with the same symbol names has to be
  // installed before this call to take effect.
  rt::make<rt::ArtLibrary>(art)->install();
}

// The string carries binary data and may hold zero bytes, so it must be passed on with its length.
std::string ResTest::library(std::string_view symbols) { return files::single(1, rt::asText(artOf(symbols).encode())); }

}  // namespace kesra::test
