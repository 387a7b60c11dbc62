#pragma once

#include "res/preload/PreloadLoader.h"

namespace kesra {

class BaseFileInfoVO;
class ValtekFileLoader;

/// Fetches a record's picture into its `bitmap`.
class IconImageLoader : public PreloadLoader {
 public:
  using PreloadLoader::PreloadLoader;

  void startLoad() override;

 private:
  void onFetched(const rt::Ref<BaseFileInfoVO>& file);

  rt::Weak<ValtekFileLoader> fetcher_;
};

}  // namespace kesra
