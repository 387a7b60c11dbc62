#pragma once

#include "res/preload/PreloadLoader.h"

namespace rt {
class ArtLibrary;
class Node;
}  // namespace rt

namespace kesra {

class BaseFileInfoVO;
class ValtekFileLoader;

/// Fetches a record's art library and puts the library's content into its `commc`. It answers only records of the
/// library type.
class SWFDataLoader : public PreloadLoader {
 public:
  using PreloadLoader::PreloadLoader;

  /// What a library shows as a whole: a new clip of its symbol "valtek_all". Throws when it has none.
  static rt::Ref<rt::Node> contentOf(const rt::Ref<rt::ArtLibrary>& library);

  void startLoad() override;

 private:
  void onFetched(const rt::Ref<BaseFileInfoVO>& file);

  rt::Weak<ValtekFileLoader> fetcher_;
};

}  // namespace kesra
