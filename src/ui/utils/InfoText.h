#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Callback.h"
#include "runtime/core/Geometry.h"

namespace rt {
class Container;
}

namespace kesra {

class TextComponent;

/// How a floating text looks and waits: `showInfoTxt(rewards, {.mod = true})`.
struct InfoTextOptions {
  /// The stage unless given.
  rt::Ref<rt::Container> root{};
  /// The font size, which is doubled on a stage 1920 wide, and the colour.
  int fs = 18;
  std::uint32_t tc = 0xFFD700;
  /// Lifts the limit on the texts that may be pending for one root.
  bool mod = false;
  std::optional<rt::Point> startPoint{};
  /// That limit; -1 for the usual three.
  int num = -1;
  /// Called once with `power`, shortly before each text ends or when it is dropped.
  rt::Callback<void(int power)> powerFun{};
  int power = 0;
};

/// A floating text that is still part of every batch shown.
struct PendingInfoText {
  rt::Weak<rt::Container> root;
  rt::Ref<TextComponent> tc;
};

namespace DisplayHelper {

/// Queues markup for the band of floating texts, which shows all pending texts from the next frame on. A call at the
/// limit drops the oldest one. Returns the object of the last text.
rt::Ref<TextComponent> showInfoTxt(std::string_view text, const InfoTextOptions& options = {});
rt::Ref<TextComponent> showInfoTxt(const std::vector<std::string>& texts, const InfoTextOptions& options = {});
rt::Ref<TextComponent> showInfoTxt(std::initializer_list<std::string> texts, const InfoTextOptions& options = {});

/// In order of arrival. Empty it first to show a batch of your own alone.
std::vector<PendingInfoText>& tipsRootList();

}  // namespace DisplayHelper
}  // namespace kesra
