#pragma once

#include <string>
#include <vector>

#include "world/scene/layer/BaseLayer.h"

namespace kesra {

/// A picture in tiles, each loaded when it first comes into view. The mouse build shows a stretched preview meanwhile.
class BaseSceneLayer : public BaseLayer {
 public:
  BaseSceneLayer();

  /// `sizes` holds a width and a height for each tile. A row ends wherever an index of that list is a multiple of
  /// `rowCount`; 0 gives one row. The tiles of a row overlap by a pixel.
  void updateResByWH(const std::string& folder, const std::vector<std::string>& sizes, int rowCount = 0);
  /// The keys are paths without extension.
  void updateRes(std::vector<std::string> keys, std::vector<rt::Rect> rects, const std::string& previewPath = {});
  /// Keeps the size.
  void clear();
  /// Shows the tiles that a scene's row describes as "w,h,w,h,..."; without any, the layer has no size.
  void showTiles(const std::string& folder, const std::string& sizes, int rowCount);

  void scenePointCenter(rt::Point point, double speed = 10) override;

 private:
  void showPass();
  void requestPreview();
  void requestTile(std::size_t tile);
  void replacePreviewHolder();

  std::vector<std::string> keys_;
  std::vector<rt::Rect> rects_;
  std::vector<rt::Ref<Graph>> holders_;
  /// Empty once it has been asked for.
  std::string previewPath_;
  rt::Ref<Graph> previewHolder_;
  const rt::Ref<Graph> tileBox_ = rt::make<Graph>();
};

}  // namespace kesra
