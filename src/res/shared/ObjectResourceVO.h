#pragma once

#include <string>

#include "data/model/BaseVO.h"
#include "runtime/codec/Xml.h"
#include "runtime/core/Callback.h"

namespace rt {
class Bitmap;
}

namespace kesra {

class MovieClip;
class Sprite;

/// A loaded pair of XML and image. Id and path together name it.
struct ObjectDataVO : BaseVO {
  int resourceId = 0;
  /// Without ".xml" and ".png".
  std::string resourcePath;
  rt::Xml xml;
  rt::Ref<rt::Bitmap> bd;
};

/// A request for such a pair, which the game shell serves.
struct ObjectResourceVO : ObjectDataVO {
  bool isOnlyXML = false;
  /// Which of the two wait animations shows in `fatherCom` meanwhile; 0 for none.
  int preShowType = 0;
  rt::Ref<Sprite> fatherCom;
  rt::Ref<MovieClip> mc;
  rt::Callback<> callback;

  void dispose() override {
    mc.reset();
    fatherCom.reset();
    callback = {};
  }
};

}  // namespace kesra
