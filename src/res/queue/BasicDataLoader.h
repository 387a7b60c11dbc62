#pragma once

#include "res/queue/IFileItem.h"

namespace kesra {

/// Hands back the decoded content of a single container, the bytes of a raw file, or the record of a group.
class BasicDataLoader : public IFileItem {
 public:
  explicit BasicDataLoader(std::string url);

  /// Counts only what came over the network: a local file stays at 0.
  double ratioLoaded() const override;

 protected:
  rt::Value contentOf(const rt::Ref<BaseFileInfoVO>& record) const override;
};

/// Loads an art library.
class DatSWFLoader : public BasicDataLoader {
 public:
  using BasicDataLoader::BasicDataLoader;
};

/// Loads an image.
class DatImageLoader : public BasicDataLoader {
 public:
  using BasicDataLoader::BasicDataLoader;
};

/// Loads anything, and turns an atlas group into its atlas.
class SimpleDataLoader : public BasicDataLoader {
 public:
  using BasicDataLoader::BasicDataLoader;

 protected:
  rt::Value contentOf(const rt::Ref<BaseFileInfoVO>& record) const override;
};

}  // namespace kesra
