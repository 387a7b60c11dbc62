/*
 * Keeps everything in one shared map where a key that holds none counts as free; the checks that
 * throw run before anything is stored.
 */
#include "data/model/ModelLocator.h"

#include "runtime/core/App.h"
#include "runtime/core/Log.h"

namespace kesra {

rt::Ref<ModelLocator> ModelLocator::getInstance() { return &rt::instance<ModelLocator>(); }

rt::Value ModelLocator::getData(std::string_view key) {
  rt::Value& count = countObj[key];
  count = rt::toNumber(count) + 1;
  rt::Value value = getVO(key);
  if (!value) rt::log("XML节点不存在" + std::string(key));
  return value;
}

void ModelLocator::setVO(std::string_view key, rt::Value value, bool overwrite) {
  if (!overwrite && containsKey(key)) throw rt::Error("已经有了");
  entries_.set(key, std::move(value));
}

void ModelLocator::setXML(std::string_view key, const rt::Value& data) {
  if (containsKey(key)) throw rt::Error("已经有了XML");
  entries_.set(key, data);
  if (!data.isMap()) return;
  // These writes skip the check for taken keys, so an entry named like `key` itself replaces the
  // map just stored.
  for (auto [name, value] : data.map()) entries_.set(name, value);
}

}  // namespace kesra
