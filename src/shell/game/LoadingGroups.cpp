/*
 * Loads the start's files group by group, in two steps, and puts their content into the shared
 * stores. start() builds groups_ from the loading table; then loadNextGroup() sends one request,
 * and onGroupLoaded() stores its files and calls it again until the step has no group left. After
 * the first step the socket is opened and loading rests until startSecondStep(); the end of the
 * second is reported with GET_THE_MUST_RES_READY. phase_ and queneIndex_ hold the place in this
 * course, and a failure ends it.
 */
#include "shell/game/LoadingGroups.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/ModelLocator.h"
#include "data/utils/XMLHelper.h"
#include "engine/utils/ValtekDebug.h"
#include "mdata/SwapNoteStr.h"
#include "res/fetch/BackStageLoaderManager.h"
#include "res/fetch/FileLoaderManager.h"
#include "res/loading/LoadingBarManager.h"
#include "res/loading/ResMediator.h"
#include "res/loading/StatusBarManager.h"
#include "res/native/ValtekANEManager.h"
#include "res/request/FileVO.h"
#include "res/request/ResVO.h"
#include "res/shared/ResourceVO.h"
#include "res/version/LoadConfigDatHelper.h"
#include "res/version/LoadFilesVO.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/codec/Amf3.h"
#include "runtime/codec/CodecError.h"
#include "runtime/core/Log.h"
#include "shell/game/GameType.h"
#include "shell/game/GroupVO.h"
#include "ui/utils/DisplayHelper.h"

namespace kesra::game {
namespace {

/// The values of `Files_Type` that have a place.
enum class FileUse {
  // These numbers come from the loading table and cannot be changed here alone. A number without a
  // name still passes through useOf(), and judgeFileVO() has no case for it.
  Tables = 1,
  PublicPicture = 2,
  PublicXml = 3,
  DefaultPlayer = 4,
  FirstWaitClip = 5,
  Card48 = 6,
  SecondWaitClip = 7,
  Card64 = 8,
  LoadingBackground = 10,
  LayoutIndex = 15,
  FirstShadow = 16,
  SecondShadow = 17,
  EnterScenePicture = 18,
  EnterSceneXml = 19,
  EnterSceneIcon = 20,
  Names = 29,
};

// getFilesListNewByGroupVO() has put the row's Files_Type into `data`.
FileUse useOf(const FileVO& file) { return static_cast<FileUse>(rt::toInt(file.data)); }

/// Without these the game cannot be shown.
bool isNeeded(FileUse use) {
  return use == FileUse::Tables || use == FileUse::LayoutIndex || use == FileUse::PublicPicture;
}

/// Its fetcher has reported it already.
bool isLost(const FileVO& file) { return file.fileData.isNone(); }

/// Such a build loads no group by itself: its file check drives them.
bool checksFiles() { return clientConfig()->checkfile != 0; }

/// A file whose content cannot be read, named by where it lies.
struct DamagedFile : rt::Error {
  DamagedFile(std::string_view path, const std::exception& error)
      : rt::Error(std::string(path) + " is damaged: " + error.what()) {}
};

/// Where the file lies, as the package and the app's storage both hold it.
std::string localPathOf(const FileVO& file) { return std::string(FileInfoVO::kLocalRoot) + file.assetPath(); }

/// The name tables may be stored without compression.
rt::Value decodeNames(const rt::Bytes& file) {
  // Only a codec error leads to the second attempt. If that fails too, its error goes up to
  // onGroupLoaded(), which names the file.
  try {
    return LoadConfigDatHelper::decode(file);
  } catch (const rt::CodecError&) {
    return rt::amf3::decode(file);
  }
}

}  // namespace

void LoadingGroups::showFailure(const std::string& damage) {
  // An empty text means that no particular file is to blame, and a general message does. Damage is
  // shown in an alert whose handler leaves the app.
  if (damage.empty()) return DisplayHelper::showStatusInfo(true, "资源加载失败，请重新启动游戏");
  const auto dialogs = ValtekANEManager::getInstance();
  dialogs->showAlert({dialogs, [] { DisplayHelper::exitApp(); }}, "游戏无法启动", damage, "", "退出");
}

// Runs a step that the start cannot do without. The text of a DamagedFile is kept before the error
// goes on to rt::guarded, which reports here only whether the step succeeded; other errors leave
// the text empty and so get the general message. On false the failure has been shown already, and
// the caller has only to stop.
bool LoadingGroups::require(const auto& step) {
  std::string damage;
  const bool done = rt::guarded("loading groups", [&] {
    try {
      step();
    } catch (const DamagedFile& error) {
      damage = error.what();
      throw;
    }
  });
  if (!done) fail(damage);
  return done;
}

void LoadingGroups::fail(const std::string& damage) {
  phase_ = Phase::Failed;
  showFailure(damage);
}

void LoadingGroups::start() {
  FileLoaderManager::getInstance()->setMaxLength(clientConfig()->loadThread);
  if (!resources()->LOADING_BG) rt::sendNotification(ResMediator::GET_LOADING_BG);
  // The table has to be complete before the first group is chosen, as nextGroup() searches
  // groups_.
  if (!require([this] { parseLoadConfig(loadQueneConfig()); })) return;
  if (checksFiles()) {
    // Such a build expects a file check to drive the groups, and this client has none: without its tables and
    // layouts the game could not be played, so it does not connect.
    rt::log("checkfile " + std::to_string(clientConfig()->checkfile) + ": no file check to load the groups");
    phase_ = Phase::Failed;
    showFailure();
  } else {
    loadNextGroup();
  }
}

rt::Value LoadingGroups::loadQueneConfig() {
  // A table supplied by the host comes first and is taken out of the shared store, so it is used
  // once. It needs no decoding, unlike the packaged file below.
  if (rt::Value fromHost = std::exchange(resources()->LOAD_CONFIG_DATA, {})) return fromHost;
  const auto file = LoadConfigDatHelper::getInstance();
  file->init();
  const rt::Bytes bytes = file->readConfigDat();
  try {
    return LoadConfigDatHelper::decode(bytes);
  } catch (const rt::CodecError& error) {
    throw DamagedFile(LoadConfigDatHelper::kPath, error);
  }
}

void LoadingGroups::parseLoadConfig(const rt::Value& table) {
  BackStageLoaderManager::getInstance()->init(table[LoadingControl::kBackgroundBundles]);
  // File entries look up their version as they are made.
  resources()->ALL_FILE_VERSION_DIC = table[LoadingControl::kFiles];
  for (const rt::Value& row : XMLHelper::objectToArray(table[LoadingControl::kGroups])) {
    const auto group = GroupVO::parse(row);
    group->fileVOList = getFilesListNewByGroupVO(*group, table[LoadingControl::kFilesIndex]);
    groups_.push_back(group);
  }
  if (const auto point = pointForViewport(rt::toText(table[LoadingControl::kStatusPoint]["1"]["statuspt"]))) {
    StatusBarManager::getInstance()->updatePostion(*point);
  }
}

std::vector<rt::Ref<FileVO>> LoadingGroups::getFilesListNewByGroupVO(const GroupVO& group, const rt::Value& index) {
  std::vector<rt::Ref<FileVO>> files;
  for (const std::string& id : LoadingLvVO::getFileIdList(group.Resource_ID)) {
    const auto row = LoadFilesVO::byId(index, id);
    // An unknown id is logged and left out. The names are numbered by the files kept: if the
    // second of three ids is unknown, the others become loadFiles_0 and loadFiles_1.
    if (!row) {
      ValtekDebug::log("LoadingFiles ID:" + id);
      continue;
    }
    const auto file = FileVO::createFileGraphVO(row->FileType, "loadFiles_" + std::to_string(files.size()), row->Path);
    file->data = row->Files_Type;
    file->FlagID = row->FlagID;
    files.push_back(file);
  }
  return files;
}

void LoadingGroups::startSecondStep() {
  // Asked again after the end, it answers at once. While the second step is still loading it does
  // nothing, because endSecondStep() will send the answer.
  if (checksFiles() || phase_ == Phase::Finished) {
    rt::sendNotification(GameType::GET_THE_MUST_RES_READY);
  } else if (phase_ == Phase::Waiting) {
    loadNextGroup();
  }
}

void LoadingGroups::loadNextGroup() {
  // onGroupLoaded() comes here even when storing a file has failed, and this check is what breaks
  // the chain then.
  if (phase_ == Phase::Finished || phase_ == Phase::Failed) return;
  // Changed before nextGroup() is called, which reads the step from phase_.
  if (phase_ == Phase::Waiting) phase_ = Phase::SecondStep;
  if (const auto group = nextGroup()) {
    load(*group);
  } else if (phase_ == Phase::FirstStep) {
    endFirstStep();
  } else {
    endSecondStep();
  }
}

rt::Ref<GroupVO> LoadingGroups::nextGroup() {
  const int step = phase_ == Phase::FirstStep ? 1 : 2;
  while (true) {
    // Raised before the search, so from 0 the first place tried is 1. A group without files is
    // skipped, but a missing number ends the step: with places 1, 2 and 4, the group at 4 is not
    // reached. Of two groups with the same place, the first in the table's order is taken.
    ++queneIndex_;
    const auto found = std::ranges::find_if(
        groups_, [&](const auto& group) { return group->Group_Type == step && group->quene == queneIndex_; });
    if (found == groups_.end()) return nullptr;
    if (!(*found)->fileVOList.empty()) return *found;
  }
}

void LoadingGroups::load(const GroupVO& group) {
  const auto request = ResVO::createResLoad("group_files");
  request->mFile = true;
  request->fileList = group.fileVOList;
  request->title = group.name;
  request->isNeedShowLoading = true;
  request->isShowBg = group.isShowBg;
  request->point = group.point;
  // The groups are loaded one at a time; the next request goes out from onGroupLoaded().
  request->isInGroup = true;
  request->send();
}

void LoadingGroups::onGroupLoaded(const rt::Notification& note) {
  const auto request = note.body.cast<ResVO>();
  // Determined before the loop below disposes of the files. A lost file that is not needed is
  // simply not stored, and loading goes on.
  const bool lacksNeededFile =
      std::ranges::any_of(request->fileList, [](const auto& file) { return isLost(*file) && isNeeded(useOf(*file)); });
  require([&request] {
    for (const auto& file : request->fileList) {
      try {
        if (!isLost(*file)) judgeFileVO(*file);
      } catch (const rt::CodecError& error) {
        // Adds the path to the bare codec error, so that require() can tell the player which file
        // is damaged. The files after it are not stored.
        throw DamagedFile(localPathOf(*file), error);
      }
      file->dispose();
    }
  });
  // Reached after a failure too, since require() returns false instead of throwing.
  request->dispose();
  if (lacksNeededFile) return fail();
  loadNextGroup();
}

void LoadingGroups::judgeFileVO(const FileVO& file) {
  // Independent of the file's use: a library is installed even if its number has no case below.
  if (const auto library = file.library()) library->install();
  ResourceVO& shared = *resources();
  switch (useOf(file)) {
    case FileUse::Tables:
      ModelLocator::getInstance()->setXML(ModelKey::DATAXML, LoadConfigDatHelper::decode(file.fileData.bytes()));
      break;
    case FileUse::Names:
      ModelLocator::getInstance()->setXML(ModelKey::NAMECONFIG, decodeNames(file.fileData.bytes()));
      break;
    case FileUse::PublicPicture:
      shared.PUBLIC_BD = file.image();
      break;
    case FileUse::PublicXml:
      shared.PUBLIC_XML = file.xml();
      break;
    case FileUse::DefaultPlayer:
      shared.DEFAULT_PLAYER_BITMAP = file.image();
      break;
    case FileUse::FirstWaitClip:
      shared.PRETT_1 = file.atlas();
      break;
    case FileUse::SecondWaitClip:
      shared.PRETT_2 = file.atlas();
      break;
    case FileUse::Card48:
      shared.CARD48XML = file.xml();
      break;
    case FileUse::Card64:
      shared.CARD64XML = file.xml();
      break;
    case FileUse::LoadingBackground:
      // start() sends the same notification without a body; here it brings the picture.
      rt::sendNotification(ResMediator::GET_LOADING_BG, file.image());
      break;
    case FileUse::LayoutIndex:
      shared.ALL_MODULE_XML = file.xml();
      break;
    case FileUse::FirstShadow:
      shared.SHADOW_BITMAP[0] = file.image();
      break;
    case FileUse::SecondShadow:
      shared.SHADOW_BITMAP[1] = file.image();
      break;
    case FileUse::EnterScenePicture:
      shared.ENTERSCENEMC.image = file.image();
      break;
    case FileUse::EnterSceneXml:
      shared.ENTERSCENEMC.xml = file.xml();
      break;
    case FileUse::EnterSceneIcon:
      shared.ENTERSCENEICON = file.image();
      break;
  }
}

void LoadingGroups::endFirstStep() {
  // Runs once the files of the first step are stored. If it fails, the phase never becomes Waiting
  // and no socket is opened.
  if (!require(ResourceVO::initPublicResource)) return;
  phase_ = Phase::Waiting;
  // The places of the second step count from 1 again.
  queneIndex_ = 0;
  if (checksFiles()) {
    loadNextGroup();
  } else {
    openSocket();
  }
}

void LoadingGroups::endSecondStep() {
  groups_.clear();
  if (!require(ResourceVO::initAndDipspose)) return;
  // Set before the report goes out, so that a listener calling back into loadNextGroup() finds the
  // loading over.
  phase_ = Phase::Finished;
  rt::sendNotification(GameType::GET_THE_MUST_RES_READY);
  const auto bar = LoadingBarManager::getInstance();
  bar->toggle(LoadingControlBar::kCircle);
  bar->align();
}

void LoadingGroups::openSocket() {
  ResourceVO::disposeEnterSceneMC();
  // GameCommand sends the same notification for a new connection after a refused login, without
  // going through the groups again.
  rt::sendNotification(SwapNoteStr::GET_CONFIG_XML_BACK);
}

}  // namespace kesra::game
