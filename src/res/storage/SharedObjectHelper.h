#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Value.h"

/// The web build's cache of downloaded files: one local store for each address, holding its latest version.
namespace kesra::SharedObjectHelper {

/// Whether files may be written to the cache.
bool& WRITE();
/// Finds out whether the device grants a large store. Called once, at the start of the web build.
void openShared();

/// True only in the web build, and only for exactly this address, query included.
bool hasUrlFile(std::string_view address);
rt::Value readUrlFile(std::string_view address);
/// Does nothing unless `WRITE` is set. A failure of these two is logged and otherwise ignored.
void writeUrlFile(std::string_view address, rt::Value value);
void removeUrlFile(std::string_view address);

/// "http://a.b.c:80/x/y.dat?ver=1" is kept in "/a_b.c/80/x/y.dat".
std::string storeNameOf(std::string_view address);

}  // namespace kesra::SharedObjectHelper
