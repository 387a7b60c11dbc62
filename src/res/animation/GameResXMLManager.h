#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "res/animation/MovieClipLoader.h"
#include "runtime/codec/Xml.h"

namespace rt {
class Bitmap;
}

namespace kesra {

/// Animated and still pictures by key. Register a key with its files, then ask for players of it; the files load on
/// first use, one key at a time, and stay until `release`.
class GameResXMLManager : public rt::Object {
 public:
  struct Entry : rt::Object {
    std::string key;
    /// The paths of the two files; either may be empty.
    std::string xml, bmp;
    /// `bmp` without its extension.
    std::string url;
    /// The one animation node to show in place of the whole atlas.
    std::string subMC;
    /// Players get the atlas itself and show its nodes one at a time.
    bool bTexture = false;
    /// Players show the default player picture while loading.
    bool bLoadingPic = false;
    std::vector<std::string> keyList;
    std::vector<rt::Ref<MovieClipLoader>> waiter;
    bool bLoading = false;
    /// The load has ended. When it failed, the key's players show nothing.
    bool bLoadOK = false;
    rt::Ref<TextureAtlas> texture;
  };

  static rt::Ref<GameResXMLManager> instance();

  /// Loads one key's files and answers with `onFileLoadComplete`. `QelModuleMediator` installs it.
  rt::Callback<void(const std::string& xmlPath, const std::string& imagePath, const std::vector<std::string>& nodeKeys)>
      m_LoadFile;

  /// A key that is registered already keeps its first entry.
  void registerXMLAndResURL(const std::string& key, std::string_view xmlPath, std::string_view imagePath,
                            std::string_view subMC = {}, bool bTexture = false, bool bLoadingPic = false);
  void addToKeyList(const std::string& key, const std::string& nodeKey);
  rt::Ref<Entry> getResourceByKey(const std::string& key) const;

  void registerXML(const std::string& key, const rt::Xml& xml) { xmlByKey_[key] = xml; }
  rt::Xml getXML(const std::string& key) const;
  void registerBMP(const std::string& key, const rt::Ref<rt::Bitmap>& image);

  /// What a player of a loaded key shows: its atlas, a new clip that is already on the animation clock, or a new
  /// picture. Empty when there is nothing.
  rt::Ref<rt::Object> getMovieClip(const std::string& key);
  /// A parked player of the key, else a new one; empty for a key that is not registered. `onLoaded` runs once the
  /// player shows its files, which may be before this returns.
  rt::Ref<MovieClipLoader> getMovieClipPlayer(const std::string& key, const MovieClipLoader::Function& onLoaded = {});
  rt::Ref<MovieClipLoader> newMovieClipPlayer(const std::string& key, const MovieClipLoader::Function& onLoaded,
                                              bool showsWaitPicture);

  /// The loading function's answer: an `AnimationFileVO`, or the XML and the image, of which either may be empty.
  void onFileLoadComplete(const rt::Value& bundleOrXml, const rt::Ref<rt::Bitmap>& image = nullptr);
  /// Drops the players that were released.
  void onFrame();
  /// Frees every picture and player, and forgets every key.
  void release();

 private:
  /// A loaded file, kept under its path for other keys that name it.
  struct Files {
    rt::Xml xml;
    rt::Ref<TextureAtlas> atlas;
    rt::Ref<rt::Bitmap> image;
  };

  void loadNext();
  Files keptFilesOf(const Entry& entry) const;
  void finishLoad(const Files& files);

  std::map<std::string, rt::Ref<Entry>> entries_;
  std::map<std::string, rt::Xml> xmlByKey_;
  std::map<std::string, rt::Ref<rt::Bitmap>> imageByKey_;
  std::map<std::string, Files> filesByPath_;
  std::deque<rt::Ref<Entry>> queue_;
  rt::Ref<Entry> loading_;
  std::vector<rt::Ref<MovieClipLoader>> players_;
};

}  // namespace kesra
