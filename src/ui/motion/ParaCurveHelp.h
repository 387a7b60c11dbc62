#pragma once

#include <string>

#include "engine/display/Graph.h"

namespace kesra {

/// Tosses a reward out of a box: an arc, a bounce on the floor and a fade. Making one starts the throw, which needs no
/// handle and cannot be stopped.
class ParaCurveHelp : public Graph {
 public:
  using Landed = rt::Callback<void(const rt::Ref<ParaCurveHelp>&, const std::string& goodsName, int indexNum)>;

  /// Pixels per millisecond squared.
  static constexpr double gravity = 0.00098;

  /// `goods` starts from where it stands, and is removed and disposed before `landed` is called.
  ParaCurveHelp(rt::Ref<Sprite> goods, int goodsCount, std::string goodsName, Landed landed, int indexNum = 0);

 protected:
  void onMade() override;

 private:
  void step();
  void finish();

  rt::Ref<Sprite> goods_;
  rt::Point speed_;
  double floor_;
  std::string goodsName_;
  int indexNum_;
  Landed landed_;
  double lastStepMs_ = 0;
};

}  // namespace kesra
