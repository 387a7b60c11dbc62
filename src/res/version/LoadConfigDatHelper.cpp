/*
 * Seeds the app's storage with the packaged version-control table and converts between that file's
 * bytes and a table. Call init first: it either leaves a copy in storage or makes sure that the
 * package has one for readConfigDat to fall back on.
 */
#include "res/version/LoadConfigDatHelper.h"

#include "runtime/codec/Amf3.h"
#include "runtime/codec/Compression.h"
#include "runtime/core/App.h"
#include "runtime/core/Log.h"
#include "runtime/io/Storage.h"

namespace kesra {

rt::Ref<LoadConfigDatHelper> LoadConfigDatHelper::getInstance() { return &rt::instance<LoadConfigDatHelper>(); }

rt::Value LoadConfigDatHelper::decode(const rt::Bytes& file) {
  // The file is AMF3 inside zlib, so encode applies the same two steps in reverse.
  rt::Value table = rt::amf3::decode(rt::zlib::inflate(file));
  if (!table.isMap()) throw rt::CodecError("the version-control table is no table");
  return table;
}

rt::Bytes LoadConfigDatHelper::encode(const rt::Value& table) { return rt::zlib::deflate(rt::amf3::encode(table)); }

void LoadConfigDatHelper::init() const {
  if (rt::Storage::app().exists(kPath)) return;
  const auto shipped = rt::Storage::package().tryRead(kPath);
  if (!shipped) throw rt::Error("妮玛,没有LoadConfig.dat在打包程序里");
  try {
    rt::Storage::app().write(kPath, *shipped);
  } catch (const rt::IoError& error) {
    // Failing to write is not fatal, because readConfigDat then reads the package.
    rt::log(error.what());
  }
}

rt::Bytes LoadConfigDatHelper::readConfigDat() const {
  // A full device has no copy, and plays from the package.
  return (rt::Storage::app().exists(kPath) ? rt::Storage::app() : rt::Storage::package()).read(kPath);
}

}  // namespace kesra
