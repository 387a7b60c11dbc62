#pragma once

#include "runtime/core/Object.h"

namespace kesra {
class LayoutDic;
class StateImage;
class TextField;
}  // namespace kesra

namespace kesra::revealer {

/// The widgets of one row of the top ten.
struct Top10revealerVO : rt::Object {
  explicit Top10revealerVO(const rt::Ref<LayoutDic>& row);

  rt::Ref<TextField> playerNametext;
  rt::Ref<StateImage> beforeNameIcon;
  rt::Ref<TextField> timesNametext;
  rt::Ref<StateImage> rankNumber, rankNumber0;
  rt::Ref<StateImage> box;
};

}  // namespace kesra::revealer
