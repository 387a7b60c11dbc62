#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/display/InputEvents.h"
#include "runtime/text/TextFormat.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class DelScaleBitmap;
class ListPanel;
class ListPanelItem;
class ResVO;
class ResVOManager;
class StateImage;
class TextField;
class ToggleButton;
}  // namespace kesra

namespace rt {
class Bitmap;
}

namespace kesra::mail {

class AccText;
class GoodfriendsUIVO;
struct BaseMail;
struct Mail;

/// The mailbox: a left menu, and one of the list of a box, the read view of a mail and the write view, with the
/// friend picker beside it. It asks for everything by a MailEvent and is called back with the answers. The mouse
/// build pages the list and keeps the window when it closes; the touch builds scroll it and dispose the window.
class MailWin : public BaseWin {
 public:
  static constexpr int kRows = 10;
  /// The attachment slots that the strip arrows move over.
  static constexpr int kStripShown = 7;
  /// What a player's text is broken at.
  static constexpr double kLineWidth = 475;

  MailWin() : BaseWin("MailWin") {}

  void init() override;
  void dispose() override;
  void setVisible(bool visible) override;
  /// True exactly while the layout is built.
  bool isInit() const { return static_cast<bool>(dic); }
  /// The layout was asked for and is not built yet.
  bool isBuilding() const { return layoutAsked_ && !dic; }
  void askLayout(std::string_view layout, std::string_view folder);

  /// Opens on the inbox, on the write view addressed to the preset name or to the guild; or closes.
  void showLogic();
  void readMailListBack(const std::vector<rt::Ref<BaseMail>>& list, int boxType = 0);
  void delMailListBack();
  void saveMailListBack();
  void presetLockMenu(rt::Callback<void(bool)> hook) { lockMenu_ = std::move(hook); }
  void presetIOSclean(rt::Callback<> hook) { iosClean_ = std::move(hook); }

  // The read view
  void readMailBack(const rt::Ref<Mail>& mail);

  // The write view
  void presetName(const std::string& name) { presetName_ = name; }
  void presetGuildMail(bool on) { guildMail_ = on; }
  void clearWritein();

  /// No mail of the list is unread.
  static bool compareBaseMail(const BaseMail& mail);
  /// A player's text as markup: filtered, stripped of markup, escaped and broken into lines of the given width.
  static std::string matchReplace(std::string_view text);
  /// The date shown for a mail of that box: its time, or its time of deletion.
  static std::string timeFilter(double time, int boxType);

 private:
  /// A fixed row of the list.
  struct Row {
    rt::Ref<Graph> box;
    rt::Ref<ToggleButton> checkbox;
    bool ticked = false;
  };
  /// An item attachment: its text, and its icon once that has come.
  struct Item {
    std::string text;
    rt::Ref<ResVO> request;
    rt::Ref<rt::Bitmap> icon;
    bool answered = false;
    std::string iconName;
  };

  void takeWidgets();
  void onClick(rt::PointerEvent& event);
  void onPress(rt::PointerEvent& event);
  bool pressedLeftMenu(const rt::Ref<rt::Node>& target, bool repeat);

  // Showing and hiding
  void show();
  void onClose();
  void openAddressed(const std::string& name);

  // The list view
  void selectBox(const rt::Ref<ToggleButton>& pressed, int boxType);
  void selectWritebox();
  /// Action 1, for the list of a box.
  void askList(int boxType);
  void selectOnly(const rt::Ref<ToggleButton>& pressed);
  void showPage();
  void drawRows();
  void fillRow(const rt::Ref<rt::Container>& row, const BaseMail& mail);
  void fillCell(const rt::Ref<ListPanelItem>& cell);
  void onCellClick(rt::PointerEvent& event);
  void clearRows();
  void tickRow(Row& row);
  void tickCell(const rt::Ref<ToggleButton>& checkbox);
  void tickAll();
  void turnPage(int by);
  std::vector<rt::Ref<BaseMail>> tickedMails() const;
  void deleteTicked();
  void keepTicked();
  void openMail(const rt::Ref<BaseMail>& mail);

  // The read view
  void clearAttachments();
  void onIcon(const rt::Ref<ResVO>& answer);
  void drawSlots();
  void clearSlots();
  void dressSlot(const rt::Ref<Graph>& slot, const Item& item, const rt::Ref<AccText>& label);
  void fillStripCell(const rt::Ref<ListPanelItem>& cell);
  void dressStripCell(const rt::Ref<ListPanelItem>& cell);
  /// A slot's count label, in the size that the layout gives the slot's counts on this screen.
  rt::Ref<AccText> addCountLabel(const rt::Ref<Graph>& slot) const;
  void moveStrip(int by);
  void resetStrip();
  void showAttachmentArea(bool shown);
  void collect();
  void keepShown();
  void returnToList();
  void filterSysTitle(const rt::Ref<TextField>& field, int mailType);
  void filterSysWords(const rt::Ref<TextField>& field, int mailType, std::string_view content);

  // The write view and the friend picker
  void prepareWriteFields();
  void makePicker();
  void send();
  void reply();
  void togglePicker();
  void openPicker();
  void closePicker();
  /// Whether the mail panel and the picker side by side stand inside the stage.
  bool pickerBesideFits() const;
  void fillPicker();
  void choose(const rt::Ref<ToggleButton>& button, const std::string& name, const std::string& level);

  /// Writes a text into a field in white: a player's filtered and broken into lines, any other as it is.
  void filterWords(const rt::Ref<TextField>& field, std::string_view text, int mailType);
  void scroll(const rt::Ref<TextField>& field, int by);
  void setContentSize(const rt::Ref<TextField>& field, double height);

  // State
  int boxType_ = 1;
  bool closed_ = true;
  int page_ = 1, pageStart_ = 0, pageCount_ = 1;
  std::vector<rt::Ref<BaseMail>> boxList_, pageRows_;
  int tickCount_ = 0;
  bool selectAll_ = false, layoutAsked_ = false, disposed_ = false;
  rt::Weak<rt::Node> lastPressed_;
  rt::Callback<void(bool)> lockMenu_;
  rt::Callback<> iosClean_;

  // The read view's state
  rt::Ref<BaseMail> shown_;
  int keepTarget_ = 0, attachmentCount_ = 0, stripStart_ = 0, stripSteps_ = 0;
  std::vector<Item> items_;
  std::string bonusTxt_;

  // The write view's state
  bool guildMail_ = false, pickerClosed_ = true;
  std::string presetName_;
  int pickerStart_ = 0;
  std::vector<rt::Ref<GoodfriendsUIVO>> pickerRows_;

  // Widgets
  rt::Ref<Graph> mailPanel_, goodfriends_, labeleft_, listView_, readView_, writeView_, adjunct_;
  rt::Ref<Button> close_, pickerClose_;
  rt::Ref<ToggleButton> inbox_, outbox_, savebox_, writebox_, selectAllBox_;
  rt::Ref<TextField> listCaption_, deltime_, sendtime_, textPage_;
  rt::Ref<Button> pageLeft_, pageRight_, savechoose_, delchoose_;
  rt::Point delchoosePlace_, savechoosePlace_;
  std::array<Row, kRows> rows_;
  rt::Ref<ListPanel> touchList_;

  rt::Ref<DelScaleBitmap> readBg_;
  rt::Ref<Button> resending_, readUp_, readDown_, collect_, saveBTN_, return_, stripLeft_, stripRight_;
  rt::Ref<TextField> readCaption_, readTimeCaption_, readTitle_, readName_, readContent_, readDate_, reward_;
  std::vector<rt::Ref<Graph>> slots_;
  std::vector<rt::Ref<AccText>> slotLabels_;
  /// How the layout letters a slot's count; its own text stays hidden.
  rt::TextFormat countFormat_;
  rt::Ref<ListPanel> strip_;
  /// The strip's cells drawn since it was last filled.
  std::vector<rt::Weak<ListPanelItem>> stripDrawn_;
  rt::Ref<ResVOManager> icons_;

  rt::Ref<TextField> recipient_, writeTitle_, writeContent_;
  rt::Ref<Button> writeUp_, writeDown_, send_, friendlist_, pickerUp_, pickerDown_;
};

}  // namespace kesra::mail
