/*
 * Completes the sound addresses and keeps the two shared asset settings; each address is put
 * together anew on every call, so a changed base takes effect at the next one.
 */
#include "data/utils/ConfigVO.h"

#include "data/model/ClientConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "runtime/core/App.h"

namespace kesra::ConfigVO {
namespace {

struct AssetSettings {
  std::string assetsUrl;
  rt::Ref<EquipLvUpConfigVO> equipLvUp;
};

std::string soundBase() { return ASSETS_URL().empty() ? clientConfig()->assetsurl : ASSETS_URL(); }

}  // namespace

std::string getFightMusicPath() { return soundBase() + "audios/fightmusic/"; }

std::string getFightSoundPath() { return soundBase() + "audios/partnerfight/"; }

std::string& ASSETS_URL() { return rt::instance<AssetSettings>().assetsUrl; }

rt::Ref<EquipLvUpConfigVO> getEquipLvUpConfigVO() {
  auto& kept = rt::instance<AssetSettings>().equipLvUp;
  // An empty result is not kept, so the next call reads again.
  if (!kept) kept = XMLHelper::getEquipLvUpConfigVO();
  return kept;
}

}  // namespace kesra::ConfigVO
