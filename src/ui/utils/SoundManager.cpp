/*
 * Maps each address to one sound facade and decides by registration whether it counts as music or
 * as an effect. The first play of an address creates its facade, which loads and starts on its
 * own; later plays reuse it. Volume changes reach the facades that exist, and the stored levels
 * serve those created afterwards.
 */
#include "ui/utils/SoundManager.h"

#include "runtime/core/App.h"
#include "runtime/core/Lookup.h"
#include "runtime/sound/SoundMixer.h"
#include "ui/utils/SoundFacade.h"

namespace kesra {

rt::Ref<SoundManager> SoundManager::instance() { return &rt::instance<SoundManager>(); }

void SoundManager::registerBGM(const std::string& url) {
  if (!url.empty()) m_BgmTypeList_.insert(url);
}

void SoundManager::registerSE(const std::string& url) {
  if (!url.empty()) m_SeTypeList_.insert(url);
}

void SoundManager::PlayBgm(const std::string& url, bool loop, bool newChannel) {
  if (const auto facade = facadeOf(url)) return facade->play(0, loop, newChannel);
  // An address registered as both is treated as music.
  const bool isMusic = m_BgmTypeList_.contains(url);
  if (!isMusic && !m_SeTypeList_.contains(url)) return;
  const SoundFacade::Options options{.bufferTime = 60, .loop = loop, .volume = isMusic ? m_stBgm : m_stSe};
  // Must come before the new entry is added, since that entry would match the same prefix and be
  // dropped too.
  dropOtherVersionsOf(url);
  m_SoundList_[url] = rt::make<SoundFacade>(url, options);
}

bool SoundManager::isPlayingBgm(const std::string& url) const {
  const auto facade = facadeOf(url);
  return facade && facade->isPlaying();
}

void SoundManager::StopBgm(const std::string& url) {
  if (const auto facade = facadeOf(url)) facade->stop();
}

void SoundManager::stopAllSound() {
  for (const auto& [url, facade] : m_SoundList_) facade->stop();
}

void SoundManager::StopAllSe() { rt::instance<rt::SoundMixer>().stopAll(); }

void SoundManager::SetBgmVolume(double volume) {
  setVolumes(m_BgmTypeList_, volume);
  m_stBgm = volume;
}

void SoundManager::SetSeVolume(double volume) {
  setVolumes(m_SeTypeList_, volume);
  m_stSe = volume;
}

rt::Ref<SoundFacade> SoundManager::facadeOf(const std::string& url) const { return rt::valueOr(m_SoundList_, url); }

// A file without a version gets the time as its query, and so a new address at every change of scene.
void SoundManager::dropOtherVersionsOf(const std::string& url) {
  const auto query = url.find('?');
  if (query == std::string::npos) return;
  // Keeps the question mark, so "a.mp3?1" matches "a.mp3?2" but not "a.mp3". The map is sorted, so
  // all matches lie side by side from lower_bound on.
  const std::string file = url.substr(0, query + 1);
  for (auto other = m_SoundList_.lower_bound(file); other != m_SoundList_.end() && other->first.starts_with(file);) {
    other->second->stop();
    // The old address loses its registration too and must be registered again before it can be
    // played.
    m_BgmTypeList_.erase(other->first);
    m_SeTypeList_.erase(other->first);
    other = m_SoundList_.erase(other);
  }
}

void SoundManager::setVolumes(const std::set<std::string>& urls, double volume) {
  for (const std::string& url : urls) {
    if (const auto facade = facadeOf(url)) facade->setVolume(volume);
  }
}

}  // namespace kesra
