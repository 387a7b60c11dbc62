#pragma once

#include "engine/display/Graph.h"

namespace kesra {

class MovieClip;
class TextureAtlas;

/// The atlases of the two clips, which all shows share once they are loaded.
struct PowerMcData {
  rt::Ref<TextureAtlas> POWER_MC1, POWER_MC2;
  /// The total of the newest show. Each show stores it at its end, so that one that ends after a newer one does not
  /// put back the older total.
  int newestPower = 0;
};

/// The show for a rise of the line-up's power: after a wait two clips play over the stage, and then the new total is
/// stored as `fightTotal`. Making one starts it; it needs no handle.
class PowerMCHelp : public Graph {
 public:
  explicit PowerMCHelp(int power) : gPower_(power) {}

 protected:
  void onMade() override;

 private:
  using Player = void (PowerMCHelp::*)(const rt::Ref<MovieClip>&);

  void begin();
  void fetchClip(rt::Ref<TextureAtlas> PowerMcData::*cache, std::string_view path, const rt::Ref<Graph>& box,
                 Player play);
  void playFirstClip(const rt::Ref<MovieClip>& clip);
  void endFirstClip(const rt::Ref<MovieClip>& clip);
  void startSecondClip();
  void playSecondClip(const rt::Ref<MovieClip>& clip);
  void finish();

  int gPower_;
  rt::Ref<Graph> firstBox_, secondBox_;
  bool isSecondStarted_ = false;
};

}  // namespace kesra
