#pragma once

#include "runtime/core/Value.h"

namespace kesra {

/// Something that can be disposed. Disposal can be repeated, and the object stays safe to call.
class IDataVO {
 public:
  virtual ~IDataVO() = default;

  virtual void dispose() = 0;
};

/// A disposable display object that carries an attached object and data.
class IDisplay : public IDataVO {
 public:
  virtual rt::Value getObj() const = 0;
  virtual rt::Value getDataVO() const = 0;
};

/// The two slots in which callers keep what a node stands for: a tip, an item, an id, a layout element.
class DisplaySlots : public IDisplay {
 public:
  virtual const rt::Value& obj() const { return obj_; }
  virtual void setObj(rt::Value obj) { obj_ = std::move(obj); }
  virtual const rt::Value& data() const { return data_; }
  virtual void setData(rt::Value data) { data_ = std::move(data); }

  rt::Value getObj() const override { return obj_; }
  rt::Value getDataVO() const override { return data_; }

 protected:
  void clearSlots() { obj_ = data_ = nullptr; }

 private:
  rt::Value obj_;
  rt::Value data_;
};

}  // namespace kesra
