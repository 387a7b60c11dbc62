/*
 * Reads the attributes of a layout element into typed fields by walking three tables that pair an
 * attribute name with a pointer to its member, one table each for text, whole and real values. The
 * element is kept in the record as well, because the filters are made from it later. The other
 * methods cut the comma lists in `text` and `statelist` on demand and leave the record unchanged.
 */
#include "ui/mhelper/ItemObjDataVO.h"

#include "engine/utils/Util.h"
#include "runtime/core/Text.h"
#include "runtime/core/Value.h"

namespace kesra {
namespace {

using Item = ItemObjDataVO;

// A further attribute of one of these types needs a member and a row in the matching table; the
// loops in `parse` then pick it up.
template <class T>
struct Attribute {
  const char* name;
  T Item::*field;
};

constexpr Attribute<std::string> kTextAttributes[] = {
    {"key", &Item::key},     {"n", &Item::n},       {"t", &Item::t},
    {"x", &Item::x},         {"y", &Item::y},       {"v", &Item::v},
    {"align", &Item::align}, {"font", &Item::font}, {"gblurvalue", &Item::gblurvalue},
    {"text", &Item::text},   {"vb", &Item::vb},     {"statelist", &Item::statelist},
    {"mode", &Item::mode},
};

constexpr Attribute<int> kWholeAttributes[] = {
    {"hasbg", &Item::hasbg}, {"hasfore", &Item::hasfore}, {"fps", &Item::fps},     {"b", &Item::b},
    {"hft", &Item::hft},     {"hasfont", &Item::hasfont}, {"gblur", &Item::gblur}, {"fs", &Item::fs},
    {"sor", &Item::sor},     {"mouse", &Item::mouse},     {"st", &Item::st},
};

constexpr Attribute<double> kRealAttributes[] = {
    {"w", &Item::w},
    {"h", &Item::h},
    {"startx", &Item::startx},
    {"starty", &Item::starty},
    {"pw", &Item::pw},
    {"ph", &Item::ph},
    {"fillcolor", &Item::fillcolor},
    {"fillalpha", &Item::fillalpha},
    {"lf", &Item::lf},
    {"rf", &Item::rf},
    {"sx", &Item::sx},
    {"sy", &Item::sy},
    {"sw", &Item::sw},
    {"sh", &Item::sh},
};

}  // namespace

ItemObjDataVO ItemObjDataVO::parse(const rt::Xml& node) {
  ItemObjDataVO item;
  for (const auto& [name, field] : kTextAttributes) item.*field = node.attr(name);
  for (const auto& [name, field] : kWholeAttributes) item.*field = node.integer(name);
  for (const auto& [name, field] : kRealAttributes) item.*field = node.number(name);
  // This field is unsigned and so fits none of the three tables.
  item.tc = rt::toUint(node.attr("tc"));
  item.xml = node;
  return item;
}

std::optional<std::string> ItemObjDataVO::getValueStr(int copy) const {
  if (t != "btn" && t != "tbtn") return std::nullopt;
  // With `text` "Buy,Sell", copy 1 gives "Sell", while copies 2 and -1 give nothing.
  const std::vector<std::string> labels = rt::text::split(rt::text::trimmed(text), ",");
  if (copy < 0 || copy >= std::ssize(labels)) return std::nullopt;
  return labels[copy];
}

std::vector<std::string> ItemObjDataVO::getStateList() const {
  return statelist.empty() ? std::vector<std::string>() : rt::text::split(statelist, ",");
}

rt::Filters ItemObjDataVO::createFilters() const { return Util::createFilters(xml); }

}  // namespace kesra
