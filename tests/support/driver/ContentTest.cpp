/*
 * Brings up as much of the client as a single window needs: the engine on the stage, the UI hooks,
 * the startup art, the configuration, the file table and the shared pictures. loadContent() comes
 * first, since connect() passes on the `root` that it makes and the tip window draws on what it
 * loads. What is loaded lands in singletons such as resources() and ModelLocator, not in the
 * fixture. Steps that finish later are awaited through the player.
 */
#include "support/driver/ContentTest.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/ModelLocator.h"
#include "data/model/ModelNote.h"
#include "data/model/connect/DataAndResCommand.h"
#include "engine/FZObj.h"
#include "engine/display/Graph.h"
#include "engine/textures/TextureAtlas.h"
#include "mdata/SwapCommands.h"
#include "mdata/SwapNoteStr.h"
#include "res/container/BaseFileInfoVO.h"
#include "res/loading/ResCommand.h"
#include "res/loading/ResProxy.h"
#include "res/preload/NetHelper.h"
#include "res/request/ResVO.h"
#include "res/shared/ResourceVO.h"
#include "res/version/LoadConfigDatHelper.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/io/Storage.h"
#include "runtime/mvc/Facade.h"
#include "ui/UiHooks.h"
#include "ui/mhelper/MHelperMediator.h"
#include "ui/tips/TipsCommand.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/DisplayHelper.h"

namespace kesra::test {
namespace {

/// By Files_Type.
const std::map<int, void (*)(const FileVO&)> kSlots = {
    {1,
     [](const FileVO& file) {
       // This slot decodes the raw bytes itself, while the others take the file's ready image,
       // atlas or XML.
       ModelLocator::getInstance()->setXML("DATAXML", LoadConfigDatHelper::decode(file.fileData.bytes()));
     }},
    {2, [](const FileVO& file) { resources()->PUBLIC_BD = file.image(); }},
    {4, [](const FileVO& file) { resources()->DEFAULT_PLAYER_BITMAP = file.image(); }},
    {5, [](const FileVO& file) { resources()->PRETT_1 = file.atlas(); }},
    {7, [](const FileVO& file) { resources()->PRETT_2 = file.atlas(); }},
    {15, [](const FileVO& file) { resources()->ALL_MODULE_XML = file.xml(); }},
    {16, [](const FileVO& file) { resources()->SHADOW_BITMAP[0] = file.image(); }},
    {17, [](const FileVO& file) { resources()->SHADOW_BITMAP[1] = file.image(); }},
};

/// Pictures and animations only: the queue of libraries is the shell's.
int preLoadPicture(const rt::Ref<PreloadVO>& request) {
  NetHelper::getInstance()->loadPersonalAnimation(request);
  return 0;
}

}  // namespace

// The order matters: the resource command, proxy and mediator are registered before loadGroups()
// sends its request, and the public resources are set up last, when the groups have filled their
// slots.
void ContentTest::loadContent(Scenario scenario) {
  root = rt::make<Graph>();
  rt::stage()->addChild(root);
  const auto engine = FZObj::getInstance();
  engine->init(rt::stage());
  engine->viewPort = {0, 0, engine->stageWidth, engine->stageHeight};
  engine->initAnimationHandler(root);
  installUiHooks();
  // The startup art is packed in a container too, so it is parsed and unpacked before a library
  // can be made of it.
  const auto startupArt = BaseFileInfoVO::parse(rt::Storage::package().read("assets/startup.art"));
  rt::ArtLibrary::load(startupArt.cast<ValtekFileInfoVO>()->unpackedPayload())->install();
  DisplayHelper::setLoadFunc(&preLoadPicture, [](int) {});
  clientConfig()->parse(rt::Xml::parse(server.configXml(scenario)));

  rt::facade().registerCommand<ResCommand>(ResCommand::NAME);
  rt::facade().registerProxy(rt::make<ResProxy>());
  rt::facade().registerMediator(rt::make<MHelperMediator>());

  const rt::Value table = LoadConfigDatHelper::decode(rt::Storage::package().read(LoadConfigDatHelper::kPath));
  // Of the whole table only this sheet is kept here; it lists the files that loadGroups() goes
  // through.
  resources()->ALL_FILE_VERSION_DIC = table["LoadingControl_LoadingFiles"];
  loadGroups(resources()->ALL_FILE_VERSION_DIC);
  ResourceVO::initPublicResource();
  ResourceVO::initAndDipspose();
}

// Loads, in one request, the rows of `files` that have a slot in kSlots. Each file carries its
// row's Files_Type as data, by which the handler finds the slot again. A row of type 3, for
// instance, has no slot and is left out.
void ContentTest::loadGroups(const rt::Value& files) {
  const auto request = ResVO::createResLoad("groups", {this, [](const rt::Ref<ResVO>& loaded) {
                                                         for (const auto& file : loaded->fileList)
                                                           kSlots.at(rt::toInt(file->data))(*file);
                                                         // Marks the request as done, which is what the wait
                                                         // below looks for.
                                                         loaded->data = true;
                                                       }});
  for (const rt::Value& row : files.map().values()) {
    if (!kSlots.contains(rt::toInt(row["Files_Type"]))) continue;
    request->addFile(rt::toInt(row["FileType"]), row["Path"].text())->data = row["Files_Type"];
  }
  request->send();
  player.waitUntil("the loading groups", [&] { return bool(request->data); });
}

// The layer joins the stage after `root` and so lies above it. The command has to be registered
// before the notification that triggers it is sent.
void ContentTest::startTips() {
  const auto layer = rt::make<Graph>();
  rt::stage()->addChild(layer);
  rt::facade().registerCommand<TipsCommand>(TipsCommand::TIPS_INIT_CMD);
  rt::sendNotification(TipsCommand::TIPS_INIT_CMD, layer);
  player.waitUntil("the tip window", [] { return TipsVO::getInstance()->bagTipsWin->isInit(); });
}

// Registers both commands before any notification goes out, or there would be nothing to run them.
void ContentTest::connect() {
  rt::facade().registerCommand<SwapInitCommand>(SwapNoteStr::SWAP_INIT_COMMAND);
  rt::facade().registerCommand<DataAndResCommand>(ModelNote::DATA_RES_INIT);
  rt::sendNotification(SwapNoteStr::SWAP_INIT_COMMAND, root);
  rt::sendNotification(ModelNote::DATA_RES_INIT);
  rt::sendNotification(SwapNoteStr::GET_CONFIG_XML_BACK);
  // The key's presence in the model is the sign of success; its value is not looked at.
  player.waitUntil("the handshake", [] { return ModelLocator::getInstance()->containsKey("CDKEY"); });
}

}  // namespace kesra::test
