#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "runtime/codec/Xml.h"

namespace kesra {

class MovieClip;
class TextureAtlas;

/// Shows one key of `GameResXMLManager`, which makes it. It can be placed at once and fills itself when the files are
/// there. A key with animation nodes shows one node at a time; any other shows its one object as the node "instance".
class MovieClipLoader : public Sprite {
 public:
  using Function = rt::Callback<void(const rt::Ref<MovieClipLoader>&)>;

  static constexpr int kFramesPerSecond = 36;
  static constexpr const char* kInstance = "instance";

  /// Empty when the atlas lacks the node.
  static rt::Ref<MovieClip> clipOfNode(const rt::Ref<TextureAtlas>& atlas, const std::string& nodeKey);

  MovieClipLoader(std::string key, bool showsWaitPicture);

  /// Parks the player: the registry hands it out again for the same key.
  bool m_bRecycle = false;
  Function m_OnLoadedOKFun;
  /// Runs at each hit frame.
  Function m_OnBloodFun;

  const std::string& key() const { return key_; }
  /// The load has ended.
  bool bInit() const { return bInit_; }
  bool bRelease() const { return bRelease_; }
  const rt::Ref<TextureAtlas>& textureAtlas() const { return atlas_; }
  const std::string& currPlayingMovieKey() const { return currentKey_; }

  /// For the registry.
  void onLoadMovieClipOK();

  /// False when there is no such node (yet); its end function then runs at once. A node asked for while loading is
  /// the one shown on arrival.
  bool setCurrPlayingMov(const std::string& nodeKey, int startFrame = 0, bool play = true);
  /// Runs whenever the node passes that frame, counted from 0, even between two checks; not for the first frame shown.
  void addMovFrameScript(const std::string& nodeKey, int frame, const Function& function);
  /// Runs when the node reaches its last frame, and again when it wraps to its first.
  void setMovEndCallBack(const std::string& nodeKey, const Function& function);
  /// The clip or picture of a node that has been shown; else empty.
  rt::Ref<rt::Node> getMovieClip(const std::string& nodeKey) const;
  /// How many hits the node lists.
  int getBloodNum(const std::string& nodeKey) const;

  /// Empties the player for good; the registry's next `onFrame` drops it.
  void release();
  void dispose() override;

 private:
  struct Movie {
    rt::Ref<rt::Node> shown;
    std::map<int, std::vector<Function>> frameFunctions;
    Function onEnd;
    int lastFrameSeen = 0;
    int hits = 0;
  };

  void onMade() override;
  void readHitFrames(const rt::Xml& node);
  void clearDisplay();
  void showOnlyCurrent(int startFrame, bool play);
  void watchCurrent();
  void checkFrames();
  std::vector<Function> functionsDueSince(const Movie& movie, int passed, int totalFrames) const;
  void onHit() { m_OnBloodFun(this); }

  std::string key_;
  bool showsWaitPicture_;
  rt::Ref<TextureAtlas> atlas_;
  std::map<std::string, Movie> movies_;
  std::string currentKey_ = kInstance;
  rt::Ref<rt::Container> waitPicture_;
  bool bInit_ = false;
  bool bRelease_ = false;
};

}  // namespace kesra
