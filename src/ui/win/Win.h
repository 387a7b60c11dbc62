#pragma once

#include <map>
#include <string>
#include <string_view>

#include "mdata/Core.h"
#include "ui/win/WinInstance.h"

namespace kesra {

/// The service behind `Core::win()`: one WinInstance per layout name, kept until it is cleaned.
class Win : public rt::Object {
 public:
  using Library = std::map<std::string, rt::Ref<WinInstance>, std::less<>>;

  /// The handlers count only when the instance is new.
  rt::Ref<WinInstance> get(std::string_view name, rt::Callback<> onInit = {}, rt::Callback<> onOpen = {},
                           rt::Callback<> onClose = {});
  /// Closes and disposes the instance; the next `get` makes a new one.
  void clean(std::string_view name);
  const Library& winLib() const { return winLib_; }

 private:
  Library winLib_;
};

}  // namespace kesra
