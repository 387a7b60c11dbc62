#pragma once

#include "runtime/mvc/Mediator.h"

namespace kesra::worldmap {

class StageFightLoop;
class WorldmapWin;

/// Opens and closes the world map, feeds the stage fight loop, and leads back to the map from a cleared stage.
///
/// MainType::SHOW without a body opens the sea chart. With a map of "mapID" and "type" it opens that map's stage list
/// for type 1, and otherwise its instance entrance.
class WorldmapMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "WorldmapMediator";

  explicit WorldmapMediator(const rt::Ref<WorldmapWin>& window);

  void onRegister() override;

 private:
  void onShow(const rt::Notification& note);
  void onHide(const rt::Notification& note);
  void onStageOpened();
  void SendCurrentStageTg();

  rt::Ref<WorldmapWin> window_;
  rt::Ref<StageFightLoop> loop_;
};

}  // namespace kesra::worldmap
