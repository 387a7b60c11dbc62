#pragma once

namespace kesra::mail::MailNote {

// Handled by MailCommand
inline constexpr char MAIL_CMD_INIT[] = "mail_cmd_init";    ///< Body: the module's container.
inline constexpr char MAIL_RES_SEND[] = "mail_res_send";    ///< Body: a ResVO.
inline constexpr char MAIL_DATA_SEND[] = "mail_data_send";  ///< Body: a MessageVO.

// Handled by MailMediator
inline constexpr char MAIL[] = "mail";           ///< Type of "show": the menu's mail button.
inline constexpr char OPEN_MAIL[] = "openMail";  ///< Type of "show": opens the window, built first if need be.
inline constexpr char MAIL_INTERFACE[] = "mailInterface";             ///< Body: the receiver's name.
inline constexpr char GUILD_MAIL_INTERFACE[] = "guildMailInterface";  ///< A mail to the whole guild.

/// The chat's notice of new mail, on tabs 0, 1 and 2.
inline constexpr char NEW_MAIL_NOTICE[] = "<font color='#ff0000'>【通告】卟噜卟噜卟噜……有新邮件！</font>";
inline constexpr char NEW_MAIL_TABS[] = "0,1,2";

}  // namespace kesra::mail::MailNote
