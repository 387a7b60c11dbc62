#pragma once

#include <string_view>

#include "runtime/core/Object.h"

namespace rt {
class ArtClip;
}

namespace kesra::ClassFactory {

/// A new clip of the installed art, in the variant drawn for the design size: the symbol `name` + "1136x640".
/// Throws when there is no such symbol.
rt::Ref<rt::ArtClip> getClassRefrenceObj(std::string_view name);

}  // namespace kesra::ClassFactory
