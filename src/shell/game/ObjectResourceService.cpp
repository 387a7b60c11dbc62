/*
 * Answers a request for an XML and image pair from served_, and loads the files when the kept
 * entry does not satisfy it. Both ways end in serveObject, which fills the request, calls back and
 * then disposes of it. Until then a wait clip stands in the requester's container, if one was
 * given.
 */
#include "shell/game/ObjectResourceService.h"

#include "engine/FZObj.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "res/request/ResVO.h"
#include "res/util/DisplayUtil.h"
#include "runtime/core/Log.h"
#include "runtime/display/Bitmap.h"
#include "ui/utils/DisplayHelper.h"

namespace kesra::game {
namespace {

void showObjectWaitClip(ObjectResourceVO& request) {
  // Without a container no clip is made, so mc may still be null when serveObject discards it.
  if (!request.fatherCom) return;
  request.mc = DisplayHelper::getPreloadingMC(request.preShowType);
  if (!request.mc) return;
  DisplayUtil::centerGraph(request.mc, {0, 0, request.fatherCom->width(), request.fatherCom->height()});
  request.fatherCom->addChild(request.mc);
  FZObj::getInstance()->mJuggler->add(request.mc);
}

/// Each requester gets pixels of its own, which it may dispose.
void serveObject(ObjectResourceVO& request, const ObjectDataVO& resource) {
  request.xml = resource.xml;
  request.bd = resource.bd ? resource.bd->clone() : nullptr;
  DisplayUtil::discard(request.mc);
  // The callback takes no arguments: the requester reads xml and bd from the request itself, so
  // disposal has to come after it.
  rt::guarded("object resource", [&] { request.callback(); });
  request.dispose();
}

// An entry first loaded for an XML-only request has no picture, so a later request that wants both
// loads the pair again. An entry without XML satisfies nobody and is loaded anew.
bool satisfies(const ObjectDataVO& resource, const ObjectResourceVO& request) {
  return resource.xml && (resource.bd || request.isOnlyXML);
}

}  // namespace

void ObjectResourceService::getObjectResourceHandler(const rt::Ref<ObjectResourceVO>& request) {
  showObjectWaitClip(*request);
  const auto kept = served_.find({request->resourceId, request->resourcePath});
  if (kept != served_.end() && satisfies(kept->second, *request)) return serveObject(*request, kept->second);
  load(request);
}

void ObjectResourceService::load(const rt::Ref<ObjectResourceVO>& request) {
  const auto answer = [this, request, requester = request->callback.owner()](const rt::Ref<ResVO>& files) {
    onLoaded(request, *files);
  };
  const auto files = ResVO::createResLoad(ResVO::uniqueKey(request->resourcePath), {this, answer});
  files->addFile(FileType::kXml, request->resourcePath + ".xml");
  if (!request->isOnlyXML) files->addFile(FileType::kImage, request->resourcePath + ".png");
  files->send();
}

void ObjectResourceService::onLoaded(const rt::Ref<ObjectResourceVO>& request, const ResVO& files) {
  ObjectDataVO& resource = served_[{request->resourceId, request->resourcePath}];
  resource.xml = files.fileOfType(FileType::kXml)->xml();
  // An XML-only load brings no picture; one kept from an earlier load then stays.
  if (const auto picture = files.fileOfType(FileType::kImage)) resource.bd = picture->image();
  // The entry is filled before the callback runs, so a request for the same resource made from
  // there can already find it.
  serveObject(*request, resource);
}

}  // namespace kesra::game
