/*
 * Declares the layer between mediator and hunt window: calls go down to the window, and its
 * actions come back up through callbacks.
 */
#pragma once

#include <string>

#include "engine/display/Graph.h"
#include "runtime/core/Callback.h"

namespace kesra {
class ResVO;
}

namespace kesra::revealer {

class RevealerEvent;
class RevealerWin;
struct Msg20241;
struct Msg20243;
struct Msg20249;
struct Msg30221;

/// Holds the hunt window, made on first use, and turns its actions into the mediator's callbacks.
class RevealerPanel : public Graph {
 public:
  using Draw = rt::Callback<void(int count)>;
  using Counters = rt::Callback<void(int type, int body)>;
  using Text = rt::Callback<void(const std::string& text)>;

  // The result refers to window_ itself, so dropWin() empties it for a caller who keeps the
  // reference instead of a copy.
  const rt::Ref<RevealerWin>& revealerWin();
  /// Drops the window: the next access makes a new one.
  void dropWin();

  // This callback and the next three stay in the panel across dropWin(); the two after them are
  // handed to the current window.
  void preset10241(Draw draw) { draw_ = std::move(draw); }
  void preset10243(rt::Callback<> topTen) { topTen_ = std::move(topTen); }
  void preset10249(Counters counters) { counters_ = std::move(counters); }
  void preset_broadCast(Text broadcast) { broadcast_ = std::move(broadcast); }
  void presetCloseFn(rt::Callback<> close);
  void presetIOSclean(rt::Callback<> clean);

  void showLogic();
  bool haseInit();
  void analysis20243(const Msg20243& reply);
  void analysis20249(const Msg20249& reply);
  void analysis30221(const Msg30221& push, int msgType);
  void cost(const Msg20241& reply);
  void playMovie(int count);
  void stopMovie();
  void getResvoBack(const rt::Ref<ResVO>& loaded);
  void getRevealerItemsResvoBack(const rt::Ref<ResVO>& loaded);

 private:
  // Throws on an action that RevealerEvent does not list.
  void onAction(RevealerEvent& event);

  // Null before the first access and again after dropWin().
  rt::Ref<RevealerWin> window_;
  Draw draw_;
  rt::Callback<> topTen_;
  Counters counters_;
  Text broadcast_;
};

}  // namespace kesra::revealer
