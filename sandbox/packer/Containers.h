#pragma once

#include <string>
#include <vector>

/// Writes the resource containers in which files reach the client.
namespace sandbox::container {

/// What a file holds, and so which loader takes it.
enum class Type { Library = 1, Image = 4, Xml = 5, Bundle = 7, Data = 11, Atlas = 21 };

std::string image(const std::string& name, const std::string& png);
std::string xml(const std::string& name, const std::string& text);
std::string library(const std::string& name, const std::string& bytes);
std::string atlas(const std::string& name, const std::string& xmlText, const std::string& png);
std::string group(Type type, const std::string& name, const std::vector<std::string>& entries);

std::string deflate(const std::string& bytes);

}  // namespace sandbox::container
