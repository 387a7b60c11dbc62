/*
 * Keeps a registry of picture keys and feeds the players made for them. A new player of an
 * unloaded key joins the entry's `waiter` list and the entry joins `queue_`; `loadNext` takes one
 * entry at a time, from the kept files or through `m_LoadFile`, and `finishLoad` stores the
 * result, fills the waiting players and moves on. Files are kept by path, so keys that name the
 * same files share them. Players leave in two steps: their own `release` marks them, and `onFrame`
 * drops them.
 */
#include "res/animation/GameResXMLManager.h"

#include <algorithm>
#include <utility>

#include "engine/FZObj.h"
#include "engine/display/MovieClip.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/utils/ValtekDebug.h"
#include "res/animation/AnimationFileVO.h"
#include "runtime/core/App.h"
#include "runtime/core/Log.h"
#include "runtime/core/Lookup.h"
#include "runtime/core/Text.h"
#include "runtime/display/Picture.h"

namespace kesra {

namespace {

// Makes a new clip on each call: of the whole atlas when `subMC` is empty, else of that one node.
// A missing atlas and a missing node end in the same error, which names the entry's `url`.
rt::Ref<MovieClip> makeClipOf(const GameResXMLManager::Entry& entry) {
  rt::Ref<MovieClip> clip;
  if (entry.texture) {
    clip = entry.subMC.empty() ? entry.texture->mc(MovieClipLoader::kFramesPerSecond)
                               : MovieClipLoader::clipOfNode(entry.texture, entry.subMC);
  }
  if (!clip) throw rt::Error("找不到美术资源!：" + entry.url);
  return clip;
}

}  // namespace

rt::Ref<GameResXMLManager> GameResXMLManager::instance() { return &rt::instance<GameResXMLManager>(); }

void GameResXMLManager::registerXMLAndResURL(const std::string& key, std::string_view xmlPath,
                                             std::string_view imagePath, std::string_view subMC, bool bTexture,
                                             bool bLoadingPic) {
  if (key.empty() || entries_.contains(key)) return;
  const auto entry = entries_[key] = rt::make<Entry>();
  entry->key = key;
  entry->xml = xmlPath;
  entry->bmp = imagePath;
  // Cuts the last four characters, a dot and a three-letter extension: "hero/run.png" becomes
  // "hero/run".
  entry->url = rt::text::slice(imagePath, 0, -4);
  entry->subMC = subMC;
  entry->bTexture = bTexture;
  entry->bLoadingPic = bLoadingPic;
}

void GameResXMLManager::addToKeyList(const std::string& key, const std::string& nodeKey) {
  const auto entry = getResourceByKey(key);
  // Unknown keys, empty node keys and duplicates are ignored without a message.
  if (entry && !nodeKey.empty() && std::ranges::count(entry->keyList, nodeKey) == 0) entry->keyList.push_back(nodeKey);
}

rt::Ref<GameResXMLManager::Entry> GameResXMLManager::getResourceByKey(const std::string& key) const {
  return rt::valueOr(entries_, key);
}

rt::Xml GameResXMLManager::getXML(const std::string& key) const { return rt::valueOr(xmlByKey_, key); }

void GameResXMLManager::registerBMP(const std::string& key, const rt::Ref<rt::Bitmap>& image) {
  imageByKey_[key] = image;
  // An image registered directly counts as a finished load, so new players of the key fill at once
  // and nothing is queued.
  if (const auto entry = getResourceByKey(key)) entry->bLoadOK = true;
}

rt::Ref<rt::Object> GameResXMLManager::getMovieClip(const std::string& key) {
  // A key without XML is a still picture. Each call wraps the one shared bitmap in a new
  // `Picture`.
  if (!getXML(key)) {
    const auto image = rt::valueOr(imageByKey_, key);
    return image ? rt::make<rt::Picture>(image) : nullptr;
  }
  const auto entry = getResourceByKey(key);
  if (!entry) return nullptr;
  // All players of such a key share this atlas and make their own clips from its nodes.
  if (entry->bTexture) return entry->texture;
  const auto clip = makeClipOf(*entry);
  FZObj::getInstance()->mJuggler->add(clip);
  return clip;
}

rt::Ref<MovieClipLoader> GameResXMLManager::getMovieClipPlayer(const std::string& key,
                                                               const MovieClipLoader::Function& onLoaded) {
  if (key.empty()) {
    ValtekDebug::log("getMovieClipPlayerError:" + key);
    return nullptr;
  }
  // Only a player that is parked and not yet released can be reused; a released one has lost its
  // display and just waits for `onFrame`.
  const auto parked = std::ranges::find_if(
      players_, [&](const auto& player) { return player->m_bRecycle && !player->bRelease() && player->key() == key; });
  if (parked == players_.end()) {
    const auto entry = getResourceByKey(key);
    return newMovieClipPlayer(key, onLoaded, entry && entry->bLoadingPic);
  }
  const auto player = *parked;
  // Unparked before the callback, so a request for the same key made inside `onLoaded` can't be
  // given this player too.
  player->m_bRecycle = false;
  onLoaded(player);
  return player;
}

rt::Ref<MovieClipLoader> GameResXMLManager::newMovieClipPlayer(const std::string& key,
                                                               const MovieClipLoader::Function& onLoaded,
                                                               bool showsWaitPicture) {
  const auto entry = getResourceByKey(key);
  if (!entry) {
    ValtekDebug::log("newMovieClipPlayerError:" + key);
    return nullptr;
  }
  const auto player = rt::make<MovieClipLoader>(key, showsWaitPicture);
  player->setName(key);
  player->m_OnLoadedOKFun = onLoaded;
  players_.push_back(player);
  // Also true after a failed load: the key isn't tried again, and the player is told at once.
  if (entry->bLoadOK) {
    player->onLoadMovieClipOK();
    return player;
  }
  // The player has to be waiting before `loadNext` runs, because kept files finish the load inside
  // that call.
  entry->waiter.push_back(player);
  // The flag is never set back, so an entry enters the queue at most once however many players
  // wait for it.
  if (!std::exchange(entry->bLoading, true)) queue_.push_back(entry);
  loadNext();
  return player;
}

void GameResXMLManager::loadNext() {
  if (loading_ || queue_.empty()) return;
  if (!m_LoadFile) throw rt::Error("the loading function of the clip players is not installed");
  // Set before the loading function is called, since `onFileLoadComplete` ignores an answer while
  // `loading_` is empty.
  const auto entry = loading_ = queue_.front();
  queue_.pop_front();
  const Files kept = keptFilesOf(*entry);
  // A kept atlas is enough by itself. Otherwise each file the entry names must be kept, and an
  // empty path counts as present: with only an image path, a kept image will do, while a kept XML
  // with its image still missing loads both again.
  const bool isKept = kept.atlas || ((entry->xml.empty() || kept.xml) && (entry->bmp.empty() || kept.image));
  if (isKept) return finishLoad(kept);
  m_LoadFile(entry->xml, entry->bmp, entry->keyList);
}

GameResXMLManager::Files GameResXMLManager::keptFilesOf(const Entry& entry) const {
  Files files = rt::valueOr(filesByPath_, entry.xml);
  // Images are kept under their own path, so two keys with different XML can share one.
  if (!files.atlas) files.image = rt::valueOr(filesByPath_, entry.bmp).image;
  return files;
}

void GameResXMLManager::onFileLoadComplete(const rt::Value& bundleOrXml, const rt::Ref<rt::Bitmap>& image) {
  if (!loading_) return;
  // The parts are taken over here because the record is emptied as soon as its callback returns.
  if (const auto bundle = bundleOrXml.as<AnimationFileVO>()) return finishLoad({bundle->xml, bundle->textureAtlas, {}});
  finishLoad({rt::Xml::from(bundleOrXml), {}, image});
}

void GameResXMLManager::finishLoad(const Files& files) {
  const auto entry = loading_;
  entry->texture = files.atlas;
  if (files.xml) filesByPath_[entry->xml] = {files.xml, files.atlas, {}};
  if (files.image) filesByPath_[entry->bmp] = {{}, {}, files.image};
  // After a `release` the key may stand for other files by now.
  if (getResourceByKey(entry->key) == entry) {
    if (files.xml) registerXML(entry->key, files.xml);
    if (files.image) registerBMP(entry->key, files.image);
  }
  // Set whether or not anything arrived. From here on a new player of this entry fills itself and
  // no longer joins `waiter`, which is why the list can be moved out and walked once.
  entry->bLoadOK = true;
  for (const auto& player : std::exchange(entry->waiter, {})) {
    rt::guarded("clip player", [&] { player->onLoadMovieClipOK(); });
  }
  // Cleared only after the players have run, so keys they ask for meanwhile just queue up and are
  // started by the `loadNext` below.
  loading_.reset();
  loadNext();
}

void GameResXMLManager::onFrame() {
  // Walks a copy, as the loop erases from `players_`.
  for (const auto& player : std::vector(players_)) {
    if (!player->bRelease()) continue;
    std::erase(players_, player);
    player->detach();
    player->dispose();
  }
}

void GameResXMLManager::release() {
  // Marks every player as released, which makes the `onFrame` call below drop them all. They go
  // first, so that no player still shows an atlas or image when it is disposed.
  for (const auto& player : players_) player->release();
  onFrame();
  for (const auto& [path, files] : std::exchange(filesByPath_, {})) {
    if (files.atlas) files.atlas->dispose();
  }
  for (const auto& [key, image] : std::exchange(imageByKey_, {})) {
    if (image) image->dispose();
  }
  entries_.clear();
  xmlByKey_.clear();
}

}  // namespace kesra
