/*
 * Fills and serialises a mail message, and translates result codes into texts for the player. Each
 * operation has its own table because the codes overlap: 1 means success for sending but a missing
 * player for a guild mail.
 */
#include "modules/mail/model/MailMessages.h"

#include <map>

namespace kesra::mail {
namespace {

using Texts = std::map<int, std::string_view>;

// An unlisted code gives nullopt, so callers must handle a missing text. The returned view points
// at a string literal and stays valid.
std::optional<std::string_view> textOf(const Texts& texts, int result) {
  const auto found = texts.find(result);
  if (found == texts.end()) return std::nullopt;
  return found->second;
}

}  // namespace

rt::Ref<Msg10101> Msg10101::createMsg(std::string title, std::string content) {
  const auto message = rt::make<Msg10101>();
  message->title = std::move(title);
  message->content = std::move(content);
  // Comes after both assignments so that the stream is made from the filled fields.
  message->toDataStream();
  return message;
}

std::optional<std::string_view> sendResultText(int result) {
  static const Texts texts{
      {1, "邮件发送成功"}, {2, "该玩家不存在！"}, {3, "收件人名称不存在！"}, {4, "其它错误"},
      {5, "标题太长"},     {6, "内容太长"},       {7, "标题或内容不能为空"}, {8, "不能向自己发送邮件！"}};
  return textOf(texts, result);
}

// Code 1 has no entry here and yields nullopt.
std::optional<std::string_view> readResultText(int result) {
  static const Texts texts{{2, "邮件不存在"}, {3, "其它错误"}};
  return textOf(texts, result);
}

std::optional<std::string_view> deleteResultText(int result) {
  static const Texts texts{{1, "删除邮件成功"}, {2, "删除邮件失败"}};
  return textOf(texts, result);
}

std::optional<std::string_view> guildSendResultText(int result) {
  static const Texts texts{{1, "没有该玩家"}, {2, "玩家没有公会"}, {3, "没有该公会"}, {4, "没有足够权限"}};
  return textOf(texts, result);
}

std::optional<std::string_view> keepResultText(int result) {
  static const Texts texts{{1, "保存邮件成功"}, {2, "邮件不存在"}, {3, "邮件已满"}, {4, "其它错误"}};
  return textOf(texts, result);
}

}  // namespace kesra::mail
