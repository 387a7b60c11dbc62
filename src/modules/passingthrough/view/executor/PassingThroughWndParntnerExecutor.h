#pragma once

#include "modules/passingthrough/view/PassingThroughWnd.h"
#include "ui/custom/Executor.h"

namespace kesra {
class MovieClipLoader;
}

namespace kesra::passingthrough {

/// Shows the one or two opponents of the selected stage, who walk in from the right.
class PassingThroughWndParntnerExecutor : public Executor<PassingThroughWnd> {
 public:
  explicit PassingThroughWndParntnerExecutor(const rt::Ref<PassingThroughWnd>& window);

  void setCurrStagePartner(const PassingThroughVO& state);
  void release() override;

 private:
  struct Walk {
    double startMs = 0;
    rt::Ref<MovieClipLoader> figure;
    rt::Point from, to;
  };

  void walkIn(const rt::Ref<MovieClipLoader>& figure, double standX);
  /// False once the figure has arrived.
  bool advance(Walk& walk) const;
  void onFrame();
  void dismissFigures();

  /// The unit by which the stands move on the large layout; 0 on the others.
  const double h_;
  std::vector<rt::Ref<MovieClipLoader>> figures_;
  std::vector<Walk> walks_;
};

}  // namespace kesra::passingthrough
