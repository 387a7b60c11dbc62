/*
 * Runs the start-up as a chain: the version file is read, keys and channel are set up, and the
 * version check calls back to build the core. The init methods only store what a host passes in,
 * and in a web build also open the shared storage and move older copies.
 */
#include "shell/Kesra_Pro.h"

#include "data/model/ClientConfigVO.h"
#include "engine/display/Component.h"
#include "engine/utils/ValtekDebug.h"
#include "res/storage/OldWebCopies.h"
#include "res/storage/SharedObjectHelper.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "shell/DeveloperKeys.h"
#include "shell/ValtekCore.h"
#include "shell/ane/Channel.h"
#include "shell/version/VersionManager.h"
#include "shell/version/VersionXMLParse.h"
#include "ui/utils/RectangleUtil.h"
#include "ui/win/BackKey.h"
#include "ui/win/UILayoutManager.h"

namespace kesra {
namespace {

void closeWindowOnBackKey(rt::KeyEvent& event) {
  if (event.keyCode != rt::key::Back) return;
  event.preventDefault();
  event.stopPropagation();
  // Whoever holds the back key gets the press first; a window is removed through the layout
  // manager only if nobody took it.
  if (!backkey::take()) UILayoutManager::getInstance()->removeItemByIndex();
}

}  // namespace

void Kesra_Pro::start() {
  const auto versionFile = version::VersionXMLParse::getInstance();
  versionFile->parseVersionXML();

  developerKeys_ = rt::make<DeveloperKeys>(this);
  Component::initStage(stage());
  stage()->on(rt::KeyDown, &closeWindowOnBackKey);

  channel::routeAnswers();
  // Needs the parsed version file, which supplies the platform URL.
  channel::init(versionFile->getPlatformUrl());
  version::VersionManager::getInstance()->check(stage(), {this, &Kesra_Pro::startCore});
}

void Kesra_Pro::startCore() {
  // Keeps a repeated call from building a second core over the first.
  if (core_) return;
  const rt::Size screen = version::inLandscape(stage()->size());
  core_ = rt::make<ValtekCore>(this, RectangleUtil::fit({0, 0, screen.width, screen.height}));
}

void Kesra_Pro::initInforMation(const rt::Xml& config, ResourceVO::UserInfo user,
                                rt::Ref<rt::Bitmap> loadingBackground) {
  clientConfig()->parse(config);
  resources()->USER_INFO = std::move(user);
  resources()->LOADING_BG = std::move(loadingBackground);
  if (!isWebBuild()) return;
  try {
    SharedObjectHelper::openShared();
  } catch (const rt::Error& error) {
    // A failed opening is only logged, so the move below is still tried and the host's call goes
    // on.
    ValtekDebug::log(error.what());
  }
  moveOldWebCopies();
}

void Kesra_Pro::initLoadConfig(rt::Value table) { resources()->LOAD_CONFIG_DATA = std::move(table); }

}  // namespace kesra
