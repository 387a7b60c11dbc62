#pragma once

#include <string_view>
#include <vector>

#include "runtime/core/Geometry.h"
#include "ui/custom/Executor.h"

namespace rt {
class Container;
class KeyEvent;
}  // namespace rt

namespace kesra {
class MouseScrollbar;
struct SceneButtonVO;
}  // namespace kesra

namespace kesra::newmainmenu {

class NewMainButtonWnd;

/// Decides which of the main bar's buttons show and moves them to their places: in a line or, on a touch build where
/// they do not fit, in a carousel.
class NewMainButtonWndFlagControlExecutor : public Executor<NewMainButtonWnd> {
 public:
  explicit NewMainButtonWndFlagControlExecutor(const rt::Ref<NewMainButtonWnd>& window);

  void updateCurrFlagDisplay(const rt::Ref<SceneButtonVO>& scene, int flag);
  void gotoScrollBtnIndex(std::string_view menuName);
  void clearScrollMove();
  bool isMoving() const { return isMoving_; }
  void release() override;

 private:
  struct Shown {
    rt::Ref<rt::Container> container;
    std::string_view menuName;
  };

  void start();
  void gateButtons(const rt::Ref<SceneButtonVO>& scene, int flag);
  /// True when any of it shows.
  bool gateExperience(const rt::Ref<SceneButtonVO>& scene);
  void step();
  void layOut();
  rt::Point placeInLine(int place) const;
  /// How far into the swipe area that place has turned.
  double turnOf(int place) const;
  rt::Point placeInCarousel(int place) const;
  double opacityInCarousel(int place) const;
  void panView(const rt::KeyEvent& key);

  std::vector<Shown> shown_;
  int spacing_ = 0;
  /// How many buttons are too many for a line.
  int capacity_ = 0;
  bool snaps_ = true, isMoving_ = false;
  /// The menu name of a new button that the carousel is still to turn to.
  std::string_view newcomer_;
  // Touch builds only.
  rt::Ref<MouseScrollbar> scroller_;
  rt::Ref<rt::Container> touchBar_;
};

}  // namespace kesra::newmainmenu
