#include "res/storage/OldWebCopies.h"

#include <string>

#include "data/model/ClientConfigVO.h"
#include "engine/utils/ValtekDebug.h"
#include "res/request/FileInfoVO.h"
#include "res/request/ResVO.h"
#include "res/storage/SharedObjectHelper.h"
#include "runtime/core/Log.h"
#include "runtime/io/Storage.h"

namespace kesra {
namespace {

/// Written once the old copies have been sorted out: the web build has written none there since.
constexpr std::string_view kSortedMark = "oldCopiesMoved";

/// Whether the cache of downloads holds this copy, as the web build's asset server sent it.
bool isCachedCopy(const std::string& stored, const std::string& relative) {
  const rt::Value cached = SharedObjectHelper::readUrlFile(ResVO::SERVER_URL() + relative);
  return cached.isBytes() && cached.bytes() == rt::Storage::app().read(stored);
}

/// `relative` is the path below the local root, as on the asset server; empty for the root itself.
void sortOut(const std::string& relative) {
  const rt::Storage storage = rt::Storage::app();
  const std::string stored = std::string(FileInfoVO::kLocalRoot) + relative;
  if (relative.empty() || storage.isDirectory(stored)) {
    for (const std::string& name : storage.list(stored)) sortOut(relative.empty() ? name : relative + "/" + name);
    return;
  }
  // A file of the package is never downloaded: its copy in the storage came with a patch.
  if (rt::Storage::package().isFile(stored) || !isCachedCopy(stored, relative)) return;
  const std::string own = FileInfoVO::storedPath(stored);
  if (!storage.exists(own)) storage.write(own, storage.read(stored));
  storage.remove(stored);
  ValtekDebug::log("moved file: " + stored);
}

}  // namespace

void moveOldWebCopies() {
  const rt::Storage storage = rt::Storage::app();
  const std::string mark = FileInfoVO::storedPath(kSortedMark);
  if (!isWebBuild() || storage.exists(mark)) return;
  const bool sorted = rt::guarded("old copies", [&] {
    if (storage.isDirectory(FileInfoVO::kLocalRoot)) sortOut("");
  });
  if (sorted) storage.writeText(mark, "1");
}

}  // namespace kesra
