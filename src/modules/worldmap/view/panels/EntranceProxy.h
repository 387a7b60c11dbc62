#pragma once

#include <string>

#include "modules/worldmap/view/panels/BaseProxy.h"
#include "runtime/core/Geometry.h"

namespace kesra {
class Graph;
class ListPanel;
class ListPanelItem;
class PreloadVO;
class ToggleButton;
}  // namespace kesra

namespace kesra::worldmap {

/// The frame of a map's entrance: the chapter's title, the story and instance tabs, and what can drop in the mode.
class EntranceProxy : public BaseProxy {
 public:
  static rt::Ref<EntranceProxy> getInstance();

  void setUI(const LayoutDic& dic) override;
  /// Every showing refreshes.
  void setVisible(bool visible) override;

  void updateDropOutItem();
  /// Also that of the stage list.
  void updateMapName();

 private:
  void onTab(bool instance);
  void onClose();
  void updateTabs();
  void centre();
  void fillDropBox(const rt::Ref<ListPanelItem>& cell);
  void centreDropIcon(const rt::Ref<PreloadVO>& icon) const;

  rt::Ref<Graph> entrance_;
  rt::Ref<ToggleButton> storyTab_, instanceTab_;
  std::vector<rt::Ref<Graph>> titles_;
  rt::Ref<ListPanel> drops_;
  rt::Size dropBoxSize_;
  std::size_t leastDropBoxes_ = 0;
  /// The map and the stage type whose drops are listed.
  std::string dropTag_;
};

}  // namespace kesra::worldmap
