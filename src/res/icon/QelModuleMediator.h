#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "res/icon/IconHelper.h"
#include "runtime/mvc/Mediator.h"

namespace rt {
class Bitmap;
}

namespace kesra {

class AnimationFileVO;
class TextureAtlas;

/// Does two loading jobs for others: the files of `GameResXMLManager`'s keys, and the icons of `IconHelper`, which it
/// loads one at a time and keeps by url.
class QelModuleMediator : public rt::Mediator {
 public:
  static constexpr std::string_view NAME = "QelModuleMediator";
  static constexpr std::string_view kSetIcon = "SetLoadingIconToComponent";

  QelModuleMediator();
  void onRegister() override;

  /// The urls whose pictures are buffered.
  std::vector<std::string> bufferedUrls() const;

 private:
  /// What this module shows on one widget.
  struct Shown {
    rt::Weak<rt::Node> widget;
    rt::Weak<rt::Node> icon;
    std::string url;
  };

  void loadFile(const std::string& xmlPath, const std::string& imagePath, const std::vector<std::string>& nodeKeys);
  void onFilesLoaded(const rt::Notification& notification);

  void onWaitAtlas(const rt::Ref<AnimationFileVO>& answer);
  void setIcon(const rt::Ref<IconRequest>& request) { rt::sendNotification(kSetIcon, request); }
  void clearAllBuffer() { buffer_.clear(); }
  void onSetIcon(const rt::Notification& notification);
  void showWaitClip(const rt::Ref<IconRequest>& request);
  void loadNextIcon();
  void onIconLoaded(const rt::Notification& notification);
  void show(const rt::Ref<rt::Bitmap>& bitmap);
  void place(const rt::Ref<IconRequest>& request);

  std::vector<Shown>::iterator findShown(const rt::Ref<rt::Node>& widget);
  /// Also forgets the widgets that are gone.
  void removeIconOf(const rt::Ref<rt::Node>& widget);

  std::deque<rt::Ref<IconRequest>> queue_;
  rt::Ref<IconRequest> loading_;
  std::vector<Shown> shown_;
  rt::Ref<TextureAtlas> waitAtlas_;
  std::map<std::string, rt::Ref<rt::Bitmap>> buffer_;
};

}  // namespace kesra
