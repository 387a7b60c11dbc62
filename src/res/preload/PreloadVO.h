#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Callback.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Value.h"

namespace rt {
class Bitmap;
class Node;
}  // namespace rt

namespace kesra {

class Graph;
class Texture;
class TextureAtlas;

/// Asks for a picture, an animation or an art library to be loaded straight into a container.
///
///   DisplayHelper::setPreLoad(PreloadVO::createVO(slot, folder + icon, PreloadVO::kImage, {this, &BagWin::onIcon}));
///
/// The callback gets the record back once the content stands in the container, perhaps at once. When the file failed
/// it comes with `component` and `commc` empty. Take what you need during the callback; records are not reused.
///
/// A picture whose container has meanwhile been emptied (its wait clip taken out with the rest), asked for another
/// picture or given to another item is dropped unanswered, so that a window may empty or refill a slot at any time
/// without waiting for what it asked before.
class PreloadVO : public rt::Object {
 public:
  using Answer = rt::Callback<void(const rt::Ref<PreloadVO>&)>;

  // type
  static constexpr int kImage = 1;
  /// The two load alike.
  static constexpr int kAnimation = 2;
  static constexpr int kEffect = 3;
  /// An animation with a placeholder figure while it loads.
  static constexpr int kNpc = 4;
  static constexpr int kLibrary = 5;
  /// Likewise, but it empties the container on arrival and keeps only the nodes "wait" and "move".
  static constexpr int kPlayer = 10;
  // animationType
  static constexpr int kOwnAtlas = 1;
  static constexpr int kSharedAtlas = 2;
  // imageType
  static constexpr int kPng = 1;
  static constexpr int kJpg = 2;
  /// Of every clip that the loaders make, whatever `fps` says.
  static constexpr int kFramesPerSecond = 24;

  static rt::Ref<PreloadVO> createVO(const rt::Ref<Graph>& g, std::string_view path, int preLoadType,
                                     Answer callback = {}, int animationType = kOwnAtlas,
                                     std::optional<rt::Point> point = {}, int fps = kFramesPerSecond,
                                     int imageType = kPng, bool isNeedPreShow = true, bool isNeedshowLoadin = false,
                                     int itemId = 0);

  /// Without extension. Setting it makes a new key.
  const std::string& path() const { return path_; }
  void setPath(std::string_view path);
  /// Unique to this request.
  const std::string& key() const { return key_; }

  rt::Ref<Graph> g;
  int type = 0;
  Answer callback;
  int animationType = kOwnAtlas;
  /// When present, a placeholder figure stands on the container's origin and not in its middle.
  std::optional<rt::Point> point;
  int fps = kFramesPerSecond;
  int imageType = kPng;
  /// A wait clip shows while a picture or library loads.
  bool isNeedPreShow = true;
  /// The loading screen shows while a library loads.
  bool isNeedShowLoading = false;
  /// When not 0, the icon is dropped if the container's tip names another item by the time it arrives.
  int itemId = 0;
  /// The caller's own.
  rt::Value data;
  /// What the shell's library queue cancels by.
  int loadIndex = 0;

  /// The wait clip or placeholder.
  rt::Ref<Graph> preLoadGraph;
  /// The `Image` named "icon", or the `MovieClip`.
  rt::Ref<Graph> component;
  /// The content of a library.
  rt::Ref<rt::Node> commc;
  rt::Ref<TextureAtlas> textureAtlas;
  rt::Ref<Texture> texture;
  /// The picture, between its arrival and its display.
  rt::Ref<rt::Bitmap> bitmap;

  // For the loaders.

  void addPreLoadAnimation();
  void removePreShow();
  /// Puts `bitmap` or `commc` into the container, and answers.
  void gotLoadIconSuccess();
  /// Runs the callback; an error in it goes no further.
  void answer();
  /// Leaves the content in the container.
  void dispose();
  /// Another picture has been asked for the same container since: this one is not to be shown.
  void supersede() { superseded_ = true; }

 private:
  /// The wait clip that this record put into the container no longer stands in it.
  bool isContainerEmptied() const;
  bool isContainerGivenAway() const;
  void showIcon();

  std::string path_;
  std::string key_;
  bool superseded_ = false;
};

}  // namespace kesra
