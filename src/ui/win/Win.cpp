/*
 * Hands out one WinInstance per name from winLib_, making it on the first request, until clean()
 * retires and removes it.
 */
#include "ui/win/Win.h"

namespace kesra {

rt::Ref<WinInstance> Win::get(std::string_view name, rt::Callback<> onInit, rt::Callback<> onOpen,
                              rt::Callback<> onClose) {
  if (const auto found = winLib_.find(name); found != winLib_.end()) return found->second;
  return winLib_[std::string(name)] = rt::make<WinInstance>(name, onInit, onOpen, onClose);
}

void Win::clean(std::string_view name) {
  const auto found = winLib_.find(name);
  if (found == winLib_.end()) return;
  const rt::Ref<WinInstance> window = found->second;
  window->retire();
  // Erased by key, not by `found`: retire() runs the owner's close handler, which may already have
  // removed the entry.
  winLib_.erase(window->NAME());
}

}  // namespace kesra
