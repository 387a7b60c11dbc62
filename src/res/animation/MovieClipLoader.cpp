/*
 * Shows the content of one registry key and runs functions at chosen frames of its animation. The
 * registry calls `onLoadMovieClipOK` when the load has ended; it swaps the wait picture for an
 * atlas or a single object and shows the current node. `movies_` holds the state of each node by
 * key, and its clip is made when the node is first shown. `setCurrPlayingMov` puts the current
 * clip alone on stage and on the clock, and `watchCurrent` turns the per-frame check on only while
 * that node has functions to run. `release` empties everything and can't be undone.
 */
#include "res/animation/MovieClipLoader.h"

#include <algorithm>
#include <utility>

#include "data/model/ClientConfigVO.h"
#include "engine/FZObj.h"
#include "engine/display/MovieClip.h"
#include "engine/textures/TextureAtlas.h"
#include "res/animation/GameResXMLManager.h"
#include "res/util/DisplayUtil.h"
#include "runtime/core/Text.h"

namespace kesra {

rt::Ref<MovieClip> MovieClipLoader::clipOfNode(const rt::Ref<TextureAtlas>& atlas, const std::string& nodeKey) {
  try {
    // In a web build the atlas is asked for a prefixed name: "run" is looked up as "valtek_run".
    return atlas->getMCByNodeName(isWebBuild() ? "valtek_" + nodeKey : nodeKey, kFramesPerSecond);
  } catch (const rt::Error&) {
    return nullptr;
  }
}

MovieClipLoader::MovieClipLoader(std::string key, bool showsWaitPicture)
    : key_(std::move(key)), showsWaitPicture_(showsWaitPicture) {}

void MovieClipLoader::onMade() {
  Sprite::onMade();
  setMouseEnabled(false);
  setMouseChildren(false);
  waitPicture_ = rt::make<rt::Container>();
  if (showsWaitPicture_) {
    const auto figure = GameResXMLManager::instance()->getMovieClip("defaultPlayer").as<rt::Node>();
    if (figure) waitPicture_->addChild(figure);
  }
  // Puts the middle of the bottom edge on the player's origin: a picture 80 wide and 120 high goes
  // to (-40, -120).
  waitPicture_->setPosition(-waitPicture_->width() / 2, -waitPicture_->height());
  addChild(waitPicture_);
}

void MovieClipLoader::onLoadMovieClipOK() {
  // Content is taken over once. A player released while its files were loading stays empty, and
  // its loaded function doesn't run.
  if (bInit_ || bRelease_) return;
  clearDisplay();
  const auto registry = GameResXMLManager::instance();
  const auto content = registry->getMovieClip(key_);
  atlas_ = content.as<TextureAtlas>();
  if (atlas_) {
    for (const rt::Xml& node : registry->getXML(key_).child("nodes").children("node")) {
      if (currentKey_.empty()) currentKey_ = node.attr("key");
      readHitFrames(node);
    }
  } else if (const auto shown = content.as<rt::Node>()) {
    // The single object gets a fixed node key, so the visibility, frame and end logic works for it
    // as for atlas nodes.
    shown->setName(kInstance);
    movies_[kInstance].shown = shown;
  }
  bInit_ = true;
  setCurrPlayingMov(std::string(currentKey_));
  m_OnLoadedOKFun(this);
}

void MovieClipLoader::readHitFrames(const rt::Xml& node) {
  if (!node.has("blood")) return;
  const std::vector<std::string> frames = rt::text::split(node.attr("blood"), ",");
  // Every listed item counts as a hit, but only numbers above zero get a function. They count from
  // 1 and frame functions from 0: "5,0,12" gives three hits and functions at frames 4 and 11.
  movies_[node.attr("key")].hits = static_cast<int>(frames.size());
  for (const std::string& text : frames) {
    const int frame = rt::toInt(text);
    if (frame > 0) addMovFrameScript(node.attr("key"), frame - 1, {this, &MovieClipLoader::onHit});
  }
}

bool MovieClipLoader::setCurrPlayingMov(const std::string& nodeKey, int startFrame, bool play) {
  currentKey_ = nodeKey;
  Movie& movie = movies_[currentKey_];
  // Made on first use and then kept, so switching back to a node reuses its clip. Before the atlas
  // is there only the key is remembered, and the load shows that node later.
  if (!movie.shown && atlas_ && !currentKey_.empty()) {
    if (const auto clip = clipOfNode(atlas_, currentKey_)) {
      clip->setName(currentKey_);
      clip->setMouseEnabled(false);
      clip->setMouseChildren(false);
      movie.shown = clip;
    }
  }
  showOnlyCurrent(startFrame, play);
  watchCurrent();
  if (movie.shown) return true;
  // A node that can't be shown will never reach a last frame, so its end function runs now and a
  // caller that waits for the end can go on.
  movie.onEnd(this);
  return false;
}

void MovieClipLoader::showOnlyCurrent(int startFrame, bool play) {
  const auto clock = FZObj::getInstance()->mJuggler;
  for (auto& [nodeKey, movie] : movies_) {
    if (!movie.shown) continue;
    const auto clip = movie.shown.as<MovieClip>();
    if (clip) {
      // The current clip is stopped and taken off the clock as well; it goes back on below only
      // when `play` is set.
      clip->stop();
      clock->remove(clip);
    }
    movie.shown->setVisible(nodeKey == currentKey_);
    if (nodeKey != currentKey_) {
      movie.shown->detach();
      continue;
    }
    addChild(movie.shown);
    movie.lastFrameSeen = 0;
    if (clip) clip->gotoAndPlay(startFrame);
    if (clip && play) clock->add(clip);
  }
}

void MovieClipLoader::addMovFrameScript(const std::string& nodeKey, int frame, const Function& function) {
  std::vector<Function>& functions = movies_[nodeKey].frameFunctions[frame];
  if (std::ranges::count(functions, function) == 0) functions.push_back(function);
}

void MovieClipLoader::setMovEndCallBack(const std::string& nodeKey, const Function& function) {
  movies_[nodeKey].onEnd = function;
  watchCurrent();
}

rt::Ref<rt::Node> MovieClipLoader::getMovieClip(const std::string& nodeKey) const {
  const auto found = movies_.find(nodeKey);
  return found == movies_.end() ? nullptr : found->second.shown;
}

int MovieClipLoader::getBloodNum(const std::string& nodeKey) const {
  const auto found = movies_.find(nodeKey);
  return found == movies_.end() ? 0 : found->second.hits;
}

void MovieClipLoader::watchCurrent() {
  const Movie& movie = movies_[currentKey_];
  // Checked again after each change of node or end function, so a player with nothing to run has
  // no frame listener.
  if (movie.shown.is<MovieClip>() && (movie.onEnd || !movie.frameFunctions.empty())) {
    on(rt::EnterFrame, {this, &MovieClipLoader::checkFrames});
  } else {
    off(rt::EnterFrame, {this, &MovieClipLoader::checkFrames});
  }
}

void MovieClipLoader::checkFrames() {
  Movie& movie = movies_[currentKey_];
  const auto clip = movie.shown.as<MovieClip>();
  if (!clip || clip->totalFrames() <= 0 || clip->currentFrame() == movie.lastFrameSeen) return;
  const int total = clip->totalFrames();
  // The frames passed since the last check, across a wrap: with 20 frames, going from 18 to 2
  // gives (2 - 18 + 20) % 20 = 4, which are 19, 0, 1 and 2.
  const int passed = (clip->currentFrame() - movie.lastFrameSeen + total) % total;

  // Collected first, since any of them may switch the node or release the player.
  const std::vector<Function> due = functionsDueSince(movie, passed, total);
  // Stored before the functions run: one that restarts this node resets the value to 0, and one
  // that releases the player destroys `movie`.
  movie.lastFrameSeen = clip->currentFrame();
  for (const Function& function : due) {
    // Once a function has released the player, the remaining ones are skipped.
    if (!bRelease_) function(this);
  }
}

std::vector<MovieClipLoader::Function> MovieClipLoader::functionsDueSince(const Movie& movie, int passed,
                                                                          int totalFrames) const {
  std::vector<Function> due;
  for (int step = 1; step <= passed; ++step) {
    const auto found = movie.frameFunctions.find((movie.lastFrameSeen + step) % totalFrames);
    if (found != movie.frameFunctions.end()) due.insert(due.end(), found->second.begin(), found->second.end());
  }
  // With 20 frames, a step from 17 to 19 gives 17 + 2 + 1 = 20 and counts as the end; one from 15
  // to 17 gives 18 and doesn't. However far the step goes, the end function is added once, after
  // the frame functions.
  if (movie.lastFrameSeen + passed + 1 >= totalFrames) due.push_back(movie.onEnd);
  return due;
}

void MovieClipLoader::clearDisplay() {
  if (const auto waitPicture = std::exchange(waitPicture_, nullptr)) {
    for (const auto& figure : std::vector(waitPicture->children())) DisplayUtil::discard(figure);
  }
  for (const auto& child : std::vector(children())) DisplayUtil::discard(child);
}

void MovieClipLoader::release() {
  // Makes a second call do nothing, so `dispose` can follow an earlier `release`.
  if (std::exchange(bRelease_, true)) return;
  clearDisplay();
  // Nodes that aren't current are detached, so clearing the children doesn't reach their clips.
  for (const auto& [nodeKey, movie] : std::exchange(movies_, {})) DisplayUtil::discard(movie.shown);
  atlas_.reset();
  off(rt::EnterFrame, {this, &MovieClipLoader::checkFrames});
}

void MovieClipLoader::dispose() {
  release();
  Sprite::dispose();
}

}  // namespace kesra
