#pragma once

#include "runtime/core/Value.h"

/// What the two deep disposals, `AutoAddListener::destoryObj` and `GCHelper::dispose`, have in common.
namespace kesra {

enum class DisposalStyle {
  /// Also terminates components, and takes a node out of its parent last.
  Terminating,
  /// Takes a node out of its parent first.
  Detaching,
};

/// Releases and disposes the object, empties what it shows, and does the same to its children. A step that fails is
/// logged and skipped.
void disposeTree(const rt::Ref<rt::Object>& object, DisposalStyle style);

/// Empties a list or map and gives what it held. Because it is emptied first, a walk over a cycle ends.
rt::ValueList takeContents(const rt::Value& collection);

}  // namespace kesra
