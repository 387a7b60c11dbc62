#pragma once

#include "modules/scene/controller/ModuleRow.h"

/// Every module of the client, by its init notification.
namespace kesra::ModuleTable {

scene::Modules sceneModules();

/// Starts a module with that body. False when it was started before, or when the client has no such module.
bool start(std::string_view notification, const rt::Value& body = {});

}  // namespace kesra::ModuleTable
