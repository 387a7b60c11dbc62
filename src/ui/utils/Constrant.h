#pragma once

#include <cstdint>
#include <string>

#include "runtime/core/App.h"
#include "runtime/display/Filter.h"

namespace kesra {

/// Text styles that several windows share, and the chat's focus flag.
struct Constrant : rt::Object {
  static rt::Ref<Constrant> getInstance() { return &rt::instance<Constrant>(); }

  const std::uint32_t COLOR_fff799 = 0xFFF799;
  /// The style sheet of task links.
  const std::string UNDERLINE = "a:link{text-decoration: underline;}a:hover{text-decoration: underline;}";
  /// A thin outline for texts.
  const rt::Filters BLACK_BORDER{rt::GlowFilter{.color = 0, .alpha = 1, .blurX = 2, .blurY = 2, .strength = 12}};

  /// The chat sends on Enter only while this is set. Windows with text input of their own clear it.
  bool CHAT_FOCUS = true;
};

}  // namespace kesra
