/*
 * Discards leftover drafts, then listens for refused writes and answers the first with a dialog.
 */
#include "shell/StorageWatch.h"

#include <utility>

#include "runtime/core/App.h"
#include "runtime/host/Host.h"
#include "runtime/host/NativeDialog.h"
#include "runtime/io/Storage.h"

namespace kesra {

void StorageWatch::start() {
  rt::discardDrafts(rt::host().options().storageFolder);
  rt::instance<rt::StorageHooks>().onWriteRefused = {this, &StorageWatch::warn};
}

void StorageWatch::warn() {
  // Sets the flag before the dialog opens, so further refusals stay silent even while it shows.
  if (std::exchange(hasWarned_, true)) return;
  rt::host().showDialog({.title = "无法保存",
                         .text = "存储空间已满或不可写入，设置和下载的资源将不会保存。请清理空间或检查存储权限。",
                         .confirmLabel = "确定"});
}

}  // namespace kesra
