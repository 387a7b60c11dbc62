#pragma once

#include <string>

#include "modules/sundry/model/ShopOffer.h"
#include "runtime/core/Callback.h"

namespace rt {
class Container;
}

namespace kesra {
class MessageVO;
class WinInstance;
}  // namespace kesra

namespace kesra::sundry {

/// The quantity dialog "com.quorin.swc.SHOPTIP", one for the cycle shop and the points shop. It checks the quantity
/// against the money and the offer's caps, sends the purchase and applies its reply. `shared()` gives it.
class PurchaseDialog : public rt::Object {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.SHOPTIP";

  static rt::Ref<PurchaseDialog> shared();

  /// What a purchase of the points shop leaves: the credit points.
  using CreditLeft = rt::Callback<void(double credit)>;

  /// Opens over `owner` for an offer of the cycle shop; a dialog that is open takes the new offer.
  void open(const rt::Ref<rt::Container>& owner, const rt::Ref<CycleShopVO>& offer);
  /// The same for an offer of the points shop, paid from `credit`. A special offer holds OK while its request is out;
  /// without a row it cannot be bought.
  void openCredit(const rt::Ref<rt::Container>& owner, const rt::Ref<CycleShopVO>& offer, double credit, bool special,
                  CreditLeft onCredit);
  void close();
  bool isOpen() const;
  int count() const { return count_; }
  double factor() const { return factor_; }

 protected:
  void onMade() override;

 private:
  void initSkin();
  void show(const rt::Ref<rt::Container>& owner);
  void fill();
  void wire(bool on);
  void onInput();
  void onMax();
  void onOk();
  void onBought(const rt::Ref<MessageVO>& reply);
  std::string nameMarkup() const;
  std::string costText() const;

  rt::Ref<WinInstance> skin_;
  rt::Ref<CycleShopVO> offer_;
  double factor_ = 1;
  int count_ = 0, max_ = 0;
  /// The points shop's purchase.
  bool credit_ = false, special_ = false;
  double balance_ = 0;
  CreditLeft onCredit_;
};

}  // namespace kesra::sundry
