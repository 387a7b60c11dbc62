/*
 * Takes an object apart by trying one kind after another on it, since an object may be of several
 * kinds at once and each match gets its own step. `disposeTree` recurses into containers with the
 * same style, which decides whether a node leaves its parent before or after the other steps.
 * `takeContents` empties a collection for callers that walk its values themselves.
 */
#include "ui/utils/Disposal.h"

#include "data/model/BaseVO.h"
#include "engine/FZObj.h"
#include "engine/display/Sprite.h"
#include "engine/utils/ValtekDebug.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Shape.h"
#include "ui/basic/IBasicComponent.h"
#include "ui/basic/IReleasable.h"

namespace kesra {
namespace {

/// Does the step when the object is a `T`.
template <class T, class Step>
void attemptAs(const rt::Ref<rt::Object>& object, Step step) {
  // Each step has its own try block, so one that throws does not keep the later ones from running.
  try {
    if (const auto typed = object.as<T>()) step(*typed);
  } catch (const std::exception& error) {
    ValtekDebug::log("disposal goes on after", error.what());
  }
}

}  // namespace

void disposeTree(const rt::Ref<rt::Object>& held, DisposalStyle style) {
  // The caller's handle may be a field that one of the steps clears.
  const rt::Ref<rt::Object> object = held;
  const auto detach = [](rt::Node& node) { node.detach(); };

  if (style == DisposalStyle::Detaching) attemptAs<rt::Node>(object, detach);
  attemptAs<IReleasable>(object, [](auto& it) { it.release(); });
  attemptAs<IDataVO>(object, [](auto& it) { it.dispose(); });
  attemptAs<BaseVO>(object, [](auto& it) { it.dispose(); });
  if (style == DisposalStyle::Terminating) attemptAs<IBasicComponent>(object, [](auto& it) { it.terminate({}); });
  FZObj::getInstance()->mJuggler->remove(object.as<IAnimatable>());

  attemptAs<rt::Picture>(object, [](auto& it) { it.setBitmap(nullptr); });
  attemptAs<rt::Shape>(object, [](auto& it) { it.graphics().clear(); });
  attemptAs<rt::Container>(object, [style](auto& it) {
    it.graphics().clear();
    // The starting count limits the passes, so a child that fails to leave its parent cannot make
    // the loop endless; the second test stops it when disposing one child removed others too.
    for (int left = it.numChildren(); left > 0 && it.numChildren() > 0; --left) disposeTree(it.getChildAt(0), style);
  });
  if (style == DisposalStyle::Terminating) attemptAs<rt::Node>(object, detach);
}

rt::ValueList takeContents(const rt::Value& collection) {
  if (collection.isList()) return std::exchange(collection.list(), {});
  return collection.isMap() ? std::exchange(collection.map(), {}).values() : rt::ValueList();
}

}  // namespace kesra
