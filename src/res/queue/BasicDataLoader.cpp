/*
 * Turns a fetched file record into the value that the queue item hands back: a group's record
 * itself, a built atlas in the simple loader, or otherwise the file's content.
 */
#include "res/queue/BasicDataLoader.h"

#include "engine/textures/TextureAtlas.h"
#include "engine/utils/ValtekDebug.h"
#include "res/container/AtlasSource.h"
#include "res/container/BaseFileInfoVO.h"

namespace kesra {

namespace {
constexpr double kDataWeight = 0.09;
}

BasicDataLoader::BasicDataLoader(std::string url) : IFileItem(std::move(url), kDataWeight) {
  ValtekDebug::log("urlString:" + this->url());
}

// A total of zero gives 0 instead of a division by zero; 50 of 200 bytes give 0.25.
double BasicDataLoader::ratioLoaded() const { return bytesTotal() > 0 ? bytesLoaded() / bytesTotal() : 0; }

rt::Value BasicDataLoader::contentOf(const rt::Ref<BaseFileInfoVO>& record) const {
  return record.is<ValtekGroupFileInfoVO>() ? rt::Value(record) : record->fileContent;
}

rt::Value SimpleDataLoader::contentOf(const rt::Ref<BaseFileInfoVO>& record) const {
  const bool isAtlas = record.is<ValtekGroupFileInfoVO>() &&
                       (record->fileType == ContentType::kAtlas || record->fileType == ContentType::kLibraryAtlas);
  if (!isAtlas) return BasicDataLoader::contentOf(record);
  const auto source = AtlasSource::of(record);
  // An empty value makes IFileItem report the load as failed.
  return source ? rt::Value(source->makeAtlas()) : rt::Value();
}

}  // namespace kesra
