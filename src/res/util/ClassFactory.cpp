#include "res/util/ClassFactory.h"

#include "res/util/DisplayUtil.h"
#include "runtime/art/ArtLibrary.h"

namespace kesra::ClassFactory {

rt::Ref<rt::ArtClip> getClassRefrenceObj(std::string_view name) {
  return rt::ArtLibrary::makeInstalled(std::string(name) + DisplayUtil::getScreenSizeStr());
}

}  // namespace kesra::ClassFactory
