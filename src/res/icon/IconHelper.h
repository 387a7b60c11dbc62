#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Callback.h"

namespace rt {
class Node;
}

namespace kesra {

/// One call of `IconHelper::setIcon`, which its callback gets back.
struct IconRequest : rt::Object {
  using Placed = rt::Callback<void(const rt::Ref<IconRequest>&)>;

  std::string url;
  rt::Ref<rt::Node> comp;
  Placed callBack, onFailed;
  double scale = 1;
  bool bAddToComp = false;
  bool loadingDisplay = true;

  std::string type;
  bool bLoaded = false;
  /// The wait clip, and then the icon.
  rt::Ref<rt::Node> content;
};

/// Loads a picture onto any widget. `QelModuleMediator` does the work; before it exists, nothing happens.
class IconHelper {
 public:
  /// `url` is a full path with its extension; an empty one removes the widget's icon. The icon lies just above the
  /// widget and centred on it, or with `bAddToComp` inside it at its origin. The widget needs a parent. The callback
  /// runs once the icon is in place: not when the widget already shows that url, and `onFailed` in its stead when
  /// the file fails.
  static void setIcon(std::string_view url, const rt::Ref<rt::Node>& comp, IconRequest::Placed callBack = {},
                      double scale = 1, bool bAddToComp = false, bool loadingDisplay = true,
                      IconRequest::Placed onFailed = {});
  /// Forgets the pictures loaded so far.
  static void clearAllBuffer();

  struct Slots {
    rt::Callback<void(const rt::Ref<IconRequest>&)> m_SetIcon;
    rt::Callback<> clearAllBuffer;
  };
  static Slots& slots();
};

}  // namespace kesra
