#pragma once

#include <pugixml.hpp>
#include <string>

#include "sandbox/packer/Template.h"

/// The shorthand that a layout's items may be written in.
namespace sandbox {

/// Fills in what the item leaves out: its type, its positions, its default art, state list and text format.
void completeItem(pugi::xml_node item);
/// Gives a nine-slice item without a grid one that suits its texture.
void completeGrid(pugi::xml_node item, int textureWidth, int textureHeight);
/// The art of a progress bar, whose `w` and `h` are those of the whole bar.
Call barArtOf(pugi::xml_node item);

bool takesTextureList(const std::string& type);
void setDefault(pugi::xml_node item, const char* name, const std::string& value);

}  // namespace sandbox
