#include "modules/task/model/TaskMessages.h"

#include "data/model/reward/BonusType.h"
#include "runtime/core/Text.h"
#include "runtime/core/Value.h"

namespace kesra::task {
namespace {

/// An entry always travels as the type -1, a count and that many values.
constexpr std::uint32_t kEntryType = 0xFFFFFFFF;
/// An item is sent as its id, quality and count; every other kind as its first value.
constexpr std::size_t kItemValues = 3;

int numberAt(const std::vector<std::string>& values, std::size_t index) {
  return index < values.size() ? rt::toInt(rt::Value(values[index])) : 0;
}

}  // namespace

rt::Ref<MessageVO> Msg10058::createMsg(int taskId, const std::vector<std::string>& rewards) {
  auto request = wire::message(MSG_ID, 0, 0, taskId);
  for (const std::string& reward : rewards) {
    const auto parts = rt::text::split(reward, ":");
    if (parts.size() < 2) continue;
    const auto values = rt::text::split(parts[1], ",");
    const std::size_t count = rt::toInt(rt::Value(parts[0])) == BonusType::kItem ? kItemValues : 1;
    wire::write(request->contentData, kEntryType, static_cast<std::uint32_t>(count));
    for (std::size_t i = 0; i < count; ++i) wire::write(request->contentData, numberAt(values, i));
  }
  return request;
}

}  // namespace kesra::task
