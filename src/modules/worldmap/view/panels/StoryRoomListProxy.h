#pragma once

#include <string>
#include <vector>

#include "data/model/vo/sheetvo/SheetsFwd.h"
#include "engine/display/Graph.h"

namespace rt {
class Bitmap;
}

namespace kesra {
class ResVO;
}

namespace kesra::worldmap {

/// Runs one card of the stage list. Its picture is the frame, the stage's icon and its foe's portrait in one.
class StoryRoomListProxy : public rt::Object {
 public:
  using Action = rt::Callback<void(int stageID)>;

  StoryRoomListProxy(rt::Ref<Graph> ui, Action fight, Action idleFight);

  /// The stage's first monster row; empty for an empty slot.
  const rt::Ref<ChapterInfoVO>& data() const { return data_; }
  void setData(const rt::Ref<ChapterInfoVO>& stage);
  /// An empty slot past the chapter's last stage: its card is not drawn, as the lock of a stage to come would be.
  void showNoStageToCome();
  /// The episode; 0 shows none.
  void setCount(int episode);
  const rt::Ref<Graph>& ui() const { return ui_; }

  /// Lets go of the widget, which the list will use again.
  void dispose();

 protected:
  void onMade() override;

 private:
  template <class Widget>
  rt::Ref<Widget> part(std::string_view name) const {
    return ui_->getChildByName(name).cast<Widget>();
  }
  rt::Ref<rt::Node> button(std::string_view name) const;
  void act(const Action& action) const;

  /// The files of the picture's layers, from the bottom up.
  std::vector<std::string> layers() const;
  void loadPicture();
  void onLayersLoaded(const rt::Ref<ResVO>& request);
  void compose();

  rt::Ref<Graph> ui_;
  Action fight_, idleFight_;
  rt::Ref<ChapterInfoVO> data_;
  rt::Ref<rt::Bitmap> baseFrame_;
};

}  // namespace kesra::worldmap
