#pragma once

#include <vector>

#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

namespace kesra {

class Graph;
class PreloadVO;

/// Fills an icon slot with a picture, the frame of its quality and its tip.
class AddGoodsIconHelper : public rt::Object {
 public:
  using Arrived = rt::Callback<void(const rt::Ref<PreloadVO>&)>;

  static rt::Ref<AddGoodsIconHelper> getInstance();

  /// `goods` is a `GoodDataVO`, an `EquipVO` or the name of a partner's portrait; anything else gives the bare frame,
  /// which `isKuang` false leaves out. There is one `fun` for all pictures on their way: that of the latest call.
  void addGoodsIcon(const rt::Ref<Graph>& graph, const rt::Value& goods, Arrived fun = {}, bool isTips = false,
                    bool isKuang = true);

  /// Icons to be disposed together. Those of `addGoodsIcon` are not among them.
  std::vector<rt::Ref<Graph>> goodsIcons, equipIcons;
  void disposeGoodsData();
  void disposeEquipData();

 private:
  /// `scale` is how much larger than its file the picture is drawn.
  void requestPicture(const rt::Ref<Graph>& graph, const std::string& path, double scale, int itemId = 0);
  void onPicture(const rt::Ref<PreloadVO>& record);

  Arrived fun_;
};

/// Stands an item's icon in its cell: 5 in from the cell's upper left corner, or on the large screen, which draws the
/// icon at twice its size in a cell more than twice as wide, across the cell's middle below a doubled margin, its
/// count at its lower right. Call it once the icon is added, so that its frame tells its width.
void placeInCell(const rt::Ref<Graph>& icon, double cellWidth);

}  // namespace kesra
