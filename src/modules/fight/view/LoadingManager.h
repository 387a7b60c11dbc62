#pragma once

#include <map>
#include <string>
#include <vector>

#include "modules/fight/playback/IFightLoader.h"
#include "runtime/core/Event.h"

namespace rt {
class Picture;
}

namespace kesra {
class MovieClipLoader;
}

namespace kesra::fight {

class LoadingWnd;

/// Brings a fight's pictures into memory in two passes: what every fight uses, while the record is awaited, and then
/// what its steps name. A file that fails counts as loaded. Partner animations are left to the fighters.
class LoadingManager : public rt::Object, public IFightLoader {
 public:
  rt::Weak<LoadingWnd> m_LoadingWnd;
  rt::Weak<rt::Picture> m_BMP;

  /// Sends FightFlowLogicEvent::UPDATE_LOADING_VALUE.
  const rt::Ref<rt::EventTarget>& eventDispatcher() const { return eventDispatcher_; }
  void setEventDispatcher(rt::Ref<rt::EventTarget> dispatcher) { eventDispatcher_ = std::move(dispatcher); }

  void startDefaultLoading();
  /// Waits for the default pass if that is still running.
  void startLoading(const MsgGameData& gameData, rt::Callback<> onAllLoadingEnd) override;
  /// Adds the fight's keys to the list, and tells the registry which of the partners' actions are needed.
  const std::vector<std::string>& getLoadingKeyList(const MsgGameData& gameData);
  /// The name under which a file is shown while it loads.
  std::string getUrlObjectByUrl(const std::string& path) const;
  /// The share of the running pass that is done.
  double getCurrProcess() const;
  /// Ends the running pass; nothing that was waiting for it is called.
  void release();

 private:
  void addToLoadingList(const std::string& key);
  void startNextLoading();
  void startPass(rt::Callback<> onComplete);
  void onLoadComplete();
  void finishIfComplete();
  void parseLoadInfo();
  void displayStartLoadingValue();

  rt::Ref<rt::EventTarget> eventDispatcher_ = rt::make<rt::EventTarget>();
  std::vector<std::string> m_LoadingList;
  std::vector<rt::Ref<MovieClipLoader>> m_LoadingMovieList;
  /// The keys of the running pass, and how many of them have reported.
  int passSize_ = 0, m_CurrLoadingIndex = 0;
  bool requesting_ = false;
  /// The end of the pass that waits, and of the one that runs.
  rt::Callback<> m_TempLoadingOK, m_OnAllLoadingOK;
  std::map<std::string, std::string> urlObject_;
};

}  // namespace kesra::fight
