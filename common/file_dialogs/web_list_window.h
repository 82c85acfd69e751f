#pragma once
// frmWebList, "Website list :  <file>  ( <n> entries )": named web
// addresses with ticks, opened together in one of three browsers, and
// group lines that open several addresses at once.  Settings by role:
// "WebList.File", "WebList.Browser1" to "WebList.Browser3" and
// "WebList.BrowserChoice" (1 to 3).  The reduced form (`groups` off) shows
// only the entries; the group lines of its file are kept when it saves.

#include <QDialog>
#include <QIcon>
#include <QKeySequence>
#include <QSize>
#include <functional>

#include "common/file_dialogs/web_list.h"
#include "common/platform/system/modal_driver.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh {

class Host;

namespace weblistrole {
inline const QString File = QStringLiteral("WebList.File");
inline const QString Browser1 = QStringLiteral("WebList.Browser1");
inline const QString Browser2 = QStringLiteral("WebList.Browser2");
inline const QString Browser3 = QStringLiteral("WebList.Browser3");
inline const QString BrowserChoice = QStringLiteral("WebList.BrowserChoice");
// The window's place: "WebList.Left", ".Top", ".Width", ".Height" (twips).
inline const QString Place = QStringLiteral("WebList");
// Whether a hyperlink in a text opens in "your browser", and that browser.
inline const QString HyperlinkBrowserOn = QStringLiteral("WebList.HyperlinkBrowserOn");
inline const QString HyperlinkBrowser = QStringLiteral("WebList.HyperlinkBrowser");
// "Use internal browser to load selected website(s)" (0 or 1).
inline const QString UseInternalBrowser = QStringLiteral("WebList.UseInternalBrowser");
// The size of the bar's buttons, 0 to 4.
inline const QString ButtonSize = QStringLiteral("ButtonSizeStep");
}  // namespace weblistrole

class frmWebList : public QDialog, public ModalDriver<frmWebList> {
 public:
  struct Options {
    bool groups = true;
    // Ctrl+B or Alt+B in the edit boxes: browser 1's program without an
    // address (nothing when empty).
    std::function<void(const QString &program)> runBrowser1;
    // "&Info about list" over its six texts (the suite's short file
    // information when empty).
    std::function<void(const QStringList &texts, QWidget *window)> showInfo;
    // The program's cannot-locate box (the suite's when empty).
    std::function<void(const QString &path)> cannotLocate;
    // The picture of a menu item by its icon key ("k61" ...), if any.
    std::function<QIcon(const QString &key)> menuIcon;
    // The program's touch to the window once it is built (its skin, menus
    // of its own).
    std::function<void(frmWebList &)> decorate;

    // A program with one browser: browser 1 only, no browser frame, and an
    // unset or missing browser named in the cannot-locate box.
    bool oneBrowser = false;
    // A program that shows pages itself: the check box "Use internal
    // browser to load selected website(s)"; while it is ticked, loading
    // hands the addresses back (host value "WebListAddresses",
    // DialogResult 1) and closes the window instead of starting a browser.
    bool internalBrowserChoice = false;
    // One website at a time (a window that takes one page).
    bool singleSelection = false;
    // The window's place kept by the roles of weblistrole::Place, as the
    // suite's form keeps it.
    bool keepsPlace = false;
    // "&Open list" and its button.
    bool openCommand = true;
    // A button for "&Edit item" ("Edit current item").
    bool editButton = false;
    // "Website list :  " before the path in the caption.
    bool titledCaption = true;
    // The caption's count leaves out the separator lines (the list
    // information still counts them).
    bool captionCountsSitesOnly = false;
    // The question for four or more ticked entries also comes before the
    // selected entry is opened alone (a double click or Enter).
    bool askBeforeSelected = false;
    // A double click or Enter on a separator opens the ticked entries, as
    // the command does; without it, such a click opens nothing.
    bool separatorOpensTicked = false;
    // Ctrl+Alt+D (desktop) and Ctrl+Alt+X (file manager) in the list too.
    bool listDesktopKeys = false;
    // "&Edit item" opens a separator entry too, so its text can be changed.
    bool editsSeparators = false;
    // "Move item &down" leaves a current entry that is not highlighted where
    // it is (moving up takes it all the same).
    bool moveDownNeedsHighlight = false;
    QKeySequence exitKey = QKeySequence(Qt::CTRL | Qt::Key_Q);
    QKeySequence duplicateKey = QKeySequence(Qt::CTRL | Qt::Key_Insert);
    QKeySequence groupWindowKey = QKeySequence(Qt::Key_F9);
    // The form the suite's editors and tools carry: its place kept by the
    // roles of weblistrole::Place, its buttons sized by the button-size
    // setting, the "&Misc" menu (custom browser, your browser, your program,
    // small explorer, file manager, text editor) and the list's keys for
    // docking, centring, webmail, your browser, the desktop and the file
    // manager.
    bool suiteForm = false;
    // A window that hands an address to its caller: Enter or a double click
    // on an entry puts its address into the host value "PickedListEntry"
    // (DialogResult 1) and closes instead of opening it.
    bool pickMode = false;
    // Blank group lines (the file's closing empty line) are not listed.
    bool dropBlankGroups = false;
    // A kept or fitted place narrower than the bar of buttons needs is
    // widened to it (inside the work area), so no button lies over another.
    bool widenToBar = false;
    QString saveTitle = QStringLiteral("Save web list to disk");
    // The ending a name typed without one is saved with (none: as typed).
    QString saveSuffix;
    // The titles of "&Open list" and of a browser slot's program choice.
    QString openTitle = QStringLiteral("Load list of websites");
    QString browserTitle = QStringLiteral("Specify custom browser");
    // "&Info about list" names the list's own folder (not the current one).
    bool infoOfListFolder = false;
    // "&Info about list" puts the count of entries after the file's name;
    // a window whose information has a row of its own for it names the file alone.
    bool infoCountAfterName = true;
    // The date in "&Info about list".
    QString infoDateFormat = QStringLiteral("dddd, d mmmm yyyy");
    // "&Open list" proposes the list's file.
    bool openProposesList = false;
    QString listFilter = QStringLiteral("List files (*.lst)|*.lst|All files (*.*)|*.*");
    // The names the suite's list picker offers for "&Open list" and "Sa&ve
    // list" (empty: those of every list file).
    QString listPattern;
    // The bar's buttons at the smallest button size (twips); each larger
    // step adds 80 to the width and 40 to the height.
    int buttonWidthTwips = 340, buttonHeightTwips = 360;
    // A fixed border at this size in twips (empty: sizeable).
    QSize fixedTwips;
    // The program's box for a list that could not be written (the suite's
    // save-failure box when empty).
    std::function<void(const QString &path, const QString &error)> saveFailed;
  };
  explicit frmWebList(Options options, QWidget *parent = nullptr);
  static void showModal(Options options, QWidget *parent = nullptr);
  // Beside the program's texts, not modal: one such window, brought to the
  // front when it is open already.
  static frmWebList *showBeside(Options options, QWidget *parent = nullptr);
  static frmWebList *openBeside();

  QMenu *mnuMisc = nullptr;  // the suite's form only
  int ListChanged = 0;
  int OpenSelectedOnly = 0;

  QMenuBar *SmartMenuXP1;
  QPushButton *cmdCloseWindow, *cmdOpenList, *cmdSaveList, *cmdInfo, *cmdAddItem, *cmdDuplicate, *cmdDelete,
      *cmdAddToGroup = nullptr, *cmdArrowUp, *cmdArrowDown, *cmdGroupWin = nullptr, *cmdLoadItem,
      *cmdEditItem = nullptr;
  QTreeWidget *ListView1;
  QGroupBox *Frame2, *Frame1, *frameGroup = nullptr;
  QRadioButton *Option1, *Option2, *Option3;
  QLineEdit *prgText1, *prgText2, *prgText3;
  QPushButton *imgSet_1, *imgSet_2, *imgSet_3, *cmdLoad, *cmdCancel;
  class QCheckBox *chkUseInternalBrowser = nullptr;
  QLabel *Label1, *Label2;
  QLineEdit *txtName, *txtSite;
  QPushButton *cmdAccept, *cmdReject;
  QListWidget *lstGroup = nullptr;
  QPushButton *btnEmptyList = nullptr, *btnCloseGroup = nullptr;

  // The list as shown (deleted rows included).
  WebList currentList() const;
  int entryCount() const;
  int selectedEntry() const;
  void selectEntry(int index);
  bool groupFrameShown() const;

  // The commands.
  bool ReadWebListFile(const QString &path);
  void ShowListCaption();
  // Pick mode: the selected entry's address handed back; false for a
  // separator, a deleted or an empty entry.
  bool PickSelectedEntry();
  // True when a browser was started.
  bool LoadChecked();
  void StoreBrowserChoice();
  void EditItem();
  void AcceptEdit();
  void RejectEdit();
  void AddItem();
  void Duplicate();
  void DeleteItems();
  void InsertSeparator();
  void MoveEntry(int delta);
  void AddToGroup();
  void ShowGroupFrame(int line);
  void EmptyGroupList();
  void CloseGroupFrame();
  void OpenWebListFile();
  bool SaveWebListFile();
  void ShowListInfo();
  void ChooseBrowserProgram(int slot);
  // "&Specify custom browser": whether hyperlinks go to the browser of the
  // selected option.
  void SpecifyCustomBrowser();
  // "Your &browser": the hyperlink browser without an address.
  void RunYourBrowser();
  // Lays out the bar's buttons by the button-size setting.
  void ResizeButtons();
  // The six texts of "&Info about list".
  QStringList listInfoTexts() const;

 protected:
  void done(int r) override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  QString suiteListPattern() const;
  void showList(const WebList &list);
  void addEntryRow(const WebListEntry &entry);
  QTreeWidgetItem *entryAt(int index) const;
  void setEntryText(int index, const QString &name, const QString &address);
  // Asks to save a changed list, as long as it stays changed; false for
  // Cancel.
  bool settleChanges(const QString &question);
  bool editKey(QObject *box, int key, int shift);
  // The suite's form's keys in the list; true when used.
  bool listKey(int key, int shift);
  void showGroupHint();
  void fitColumns();
  Options options_;
  QStringList keptGroups_;  // the reduced form's group lines
  bool closing_ = false;
  // A list file read with lines the list shown does not keep (comments,
  // entries named "---"): writing over that file asks first.
  void noteComments(const QString &path, const WebList &list);
  bool isCommentedFile(const QString &path) const;
  bool commentsMayGo(const QString &path);
  QString commentedFile_;
  int linesNotKept_ = 0;
  // The file the list shown was read from or last saved to.
  QString readFile_;
};

// A program's settings lines of the window (0: none); bindWebListLines
// binds the roles of weblistrole to them.
// Programs list the lines in this order; a line added later goes last, so
// that a list written before it keeps its meaning.
struct WebListLines {
  int file = 0, browser1 = 0, browser2 = 0, browser3 = 0, choice = 0;
  int hyperlinkOn = 0, hyperlinkBrowser = 0;
  int left = 0, top = 0, width = 0, height = 0;
  int internalBrowser = 0;
};
void bindWebListLines(Host &host, const WebListLines &lines);

// The options of the suite's form of the window.
frmWebList::Options standardWebListOptions();
// The website list as a program's host shows it: modally over `parent`.
// The list open beside the texts closes first (with its save question), so
// that two windows never edit one list; kept open, no second one shows.
void ShowWebsiteListWindow(QWidget *parent);
// The suite's form beside the texts, not modal.
void ShowWebsiteListWindowBeside(QWidget *parent);

}  // namespace vh
