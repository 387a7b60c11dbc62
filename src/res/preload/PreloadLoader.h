#pragma once

#include <string>

#include "runtime/core/Callback.h"

namespace kesra {

class PreloadVO;

/// Loads the content of one pre-load record. It runs once and answers once, with the record's key, also when the file
/// failed and perhaps inside `startLoad`. Until then it keeps the owner of the record's callback alive.
class PreloadLoader : public rt::Object {
 public:
  using Done = rt::Callback<void(const std::string& key)>;

  explicit PreloadLoader(const rt::Ref<PreloadVO>& record);

  const rt::Ref<PreloadVO>& plv() const { return plv_; }
  void setCallback(Done callback) { callback_ = std::move(callback); }
  virtual void startLoad() = 0;
  /// No answer comes after this.
  virtual void dispose();

 protected:
  /// Answers and disposes.
  void finish();

 private:
  rt::Ref<PreloadVO> plv_;
  rt::Ref<rt::Object> requester_;
  std::string key_;
  Done callback_;
};

}  // namespace kesra
