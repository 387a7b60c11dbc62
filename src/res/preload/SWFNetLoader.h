#pragma once

#include <string>

#include "data/model/BaseVO.h"
#include "runtime/core/Callback.h"

namespace rt {
class ArtClip;
}

namespace kesra {

class BaseFileInfoVO;

/// A request for the art of the character-creation screen.
struct LoadCreateResVO : BaseVO {
  /// The library's path, with its extension.
  std::string resPath;
  /// Receives none when the file failed.
  rt::Callback<void(const rt::Ref<rt::ArtClip>&)> callback;
};

/// Fetches the character-creation library and hands over a new clip of its screen. It needs no handle while it runs.
class SWFNetLoader : public rt::Object {
 public:
  void setCallback(const rt::Ref<LoadCreateResVO>& request);
  void startLoad();
  void dispose();

 private:
  void onFetched(const rt::Ref<BaseFileInfoVO>& file);

  LoadCreateResVO request_;
  rt::Ref<rt::Object> requester_;
};

}  // namespace kesra
