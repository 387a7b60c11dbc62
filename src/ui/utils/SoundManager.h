#pragma once

#include <map>
#include <set>
#include <string>

#include "runtime/core/Object.h"

namespace kesra {

class SoundFacade;

/// Plays music and effects by their address: register it as one of the two, then play it.
class SoundManager : public rt::Object {
 public:
  static rt::Ref<SoundManager> instance();

  void registerBGM(const std::string& url);
  void registerSE(const std::string& url);

  /// For effects too. The first call streams the file; an address that is not registered is ignored.
  void PlayBgm(const std::string& url, bool loop = false, bool newChannel = true);
  bool isPlayingBgm(const std::string& url) const;
  /// These two fade out over three seconds.
  void StopBgm(const std::string& url);
  void stopAllSound();
  /// Stops every sound of the app at once.
  void StopAllSe();

  void SetBgmVolume(double volume);
  void SetSeVolume(double volume);

  /// The volumes of music and of effects, 0 to 1.
  double m_stBgm = 1;
  double m_stSe = 1;

 private:
  rt::Ref<SoundFacade> facadeOf(const std::string& url) const;
  void dropOtherVersionsOf(const std::string& url);
  void setVolumes(const std::set<std::string>& urls, double volume);

  std::map<std::string, rt::Ref<SoundFacade>> m_SoundList_;
  std::set<std::string> m_BgmTypeList_, m_SeTypeList_;
};

}  // namespace kesra
