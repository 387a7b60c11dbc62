#pragma once

#include "ui/custom/BaseWin.h"

namespace kesra {

class ScaleBitmap;
class TipSheet;

/// What the tip window and the comparison tip share: a background with a sheet of text on it, out of the pointer's way.
class TipWindow : public BaseWin {
 public:
  static constexpr std::string_view kLayout = "com.quorin.swc.ItemTIP", kModuleKey = "tips";

  void init() override;
  /// The background's width as last drawn; 0 before the layout is built.
  double tipWidth() const;

 protected:
  /// Without a width nothing shows.
  void resizeBackground(rt::Size size);

  /// Both are empty until the layout is built.
  rt::Ref<TipSheet> sheet_;
  rt::Ref<ScaleBitmap> tipGraph;
};

}  // namespace kesra
