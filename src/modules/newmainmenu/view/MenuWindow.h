#pragma once

#include <vector>

#include "modules/newmainmenu/view/NewMainMenuEvent.h"
#include "ui/basic/IReleasable.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class MovieClip;
struct SceneButtonVO;
}  // namespace kesra

namespace kesra::newmainmenu {

/// The flag of a refresh that follows no unlock.
inline constexpr int kNoFlag = -1;

/// What the menu's four windows share. Each is a shell: its executors, made in `onMade`, do the work.
class MenuWindow : public BaseWin {
 public:
  using BaseWin::BaseWin;

  /// Decides again which buttons show. Without a scene row every scene switch counts as on. `flag` names a feature that
  /// was just unlocked, whose button makes an entrance.
  virtual void updateCurrFlagDisplay(const rt::Ref<SceneButtonVO>& scene, int flag = kNoFlag) = 0;

  /// The widget of a key as the mouse build spells it. Empty before the window is built, and when the layout leaves the
  /// widget out.
  template <class T = rt::Node>
  rt::Ref<T> part(std::string_view key) const {
    return dic ? dic->find<T>(layoutKey(key)) : nullptr;
  }
  /// The same for a widget without which the window cannot work: throws when it is missing.
  template <class T = rt::Node>
  rt::Ref<T> requiredPart(std::string_view key) const {
    return widget<T>(layoutKey(key));
  }
  /// Does nothing when there is no such widget.
  void showPart(std::string_view key, bool shown) const;
  /// Lets the tutorial guide point at the widget under that id.
  void setGuideAnchor(std::string_view id, std::string_view key) const;

  /// Lets each clip of `m_MovieList` play exactly while the window, the clip and its two ancestors are visible.
  void flushAllMovieClipVisible() const;

  /// Raises EVENT_WNDLOAD_OK.
  void init() override;
  /// The init executor's last step: raises EVENT_LOAD_AND_INIT_WND_OK, which reaches the panel even from a hidden
  /// window.
  void announceInitialised();
  /// Releases the executors, in the order in which they were made.
  void terminate(const rt::Ref<BasicVO>&) override;

  /// The menu's panel.
  rt::Weak<rt::Container> m_Root;
  std::vector<rt::Ref<MovieClip>> m_MovieList;

 protected:
  /// Where this build's layout keeps the widget.
  virtual std::string layoutKey(std::string_view key) const { return std::string(key); }

  /// `flags_ = addExecutor<FlagControl>(this);`
  template <class E, class Window>
  rt::Ref<E> addExecutor(Window* window) {
    const auto executor = rt::make<E>(window);
    executors_.push_back(executor);
    return executor;
  }

 private:
  std::vector<rt::Ref<IReleasable>> executors_;
};

}  // namespace kesra::newmainmenu
