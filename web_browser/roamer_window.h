#pragma once
// VH_Roamer's main window: the tabs, the tool bar, the address strip, the
// menus and the status bar; it reads the settings at start-up and writes
// them at exit.

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include "common/core/status_panel.h"
#include "common/platform/system/positional_settings.h"
#include "common/viewer_dialogs/bookmark_list.h"
#include "common/viewer_dialogs/history_list.h"
#include "web_browser/tab_slots.h"

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QWebEngineDownloadRequest;
class QWebEnginePage;
class QWebEngineProfile;
class QWidget;

namespace vh {
class CommandAvailability;
class PageRequestFilter;
}

namespace vh::web_lists {
class frmHistory;
}

namespace vh::roamer {

using web_lists::frmHistory;

class frmMDIChild;
class frmSandBox;
class frmSeeker;

inline constexpr const char *kProgramTitle = "VH_Roamer";

class frmMDIParent : public QMainWindow {
  Q_OBJECT
 public:
  // `programFolder` holds VH_Roamer.ini and the list files.
  explicit frmMDIParent(const QString &programFolder, QWidget *parent = nullptr);
  ~frmMDIParent() override;

  // Start-up: the address from the command line, the settings, the place.
  void MDIForm_Load(const QStringList &arguments);
  QString StartAddress;
  bool IsRedundantCopy = false;

  PositionalSettings settings;
  QString settingsPath() const;
  // The address box's list file beside the settings.
  QString addressListPath() const;
  TabTable TabList;
  QHash<int, QPointer<frmMDIChild>> TabWindows;

  QWebEngineProfile *profile() const { return profile_; }
  PageRequestFilter *requestFilter() const { return filter_; }
  // What a tab's pages pass after the profile's filter: the videos the
  // setting keeps out of the tabs.
  PageRequestFilter *tabRequestFilter() const { return tabFilter_; }

  QTabWidget *MDITabs1 = nullptr;
  QComboBox *txtAddress = nullptr;
  QPushButton *cmdGo = nullptr, *cmdStop = nullptr, *cmdStyleBack = nullptr, *cmdStyleForward = nullptr;
  QWidget *Picture1 = nullptr, *Picture2 = nullptr;
  StatusPanel *panelStatus = nullptr, *panelTime = nullptr, *panelDate = nullptr;
  QList<QPushButton *> toolButtons;
  QPushButton *toolButton(const QString &name) const;

  // The visited addresses and the bookmarks, read at start-up and written
  // at exit to the files of settings lines 46 and 45.
  QList<HistoryEntry> HistoryList;
  QList<BookmarkEntry> BookmarkList;
  QString HistoryFilePath, BookmarkFilePath;
  void ReadHistory();
  void ReadBookmarks();
  // Whole or not at all; a failure is said.  A list whose file could not
  // be read at start-up is not written over it.
  bool WriteHistory();
  bool WriteBookmarks();
  void AddToHistory(const QString &address);
  // The windows of the lists; chosen addresses open in new tabs.
  void ConsultHistory();
  void ListBookmarks();
  void BookmarkThisPage();
  void ShowWebsiteList();
  // The e-mail program of line 78: kept, started on "&Ok".
  void EmailProgram();
  void OpenChosenAddresses(const QStringList &addresses);
  // The list windows over `parent` (the frame when null); the addresses
  // chosen, none when the window was left without a choice.
  QStringList ChooseFromHistory(QWidget *parent = nullptr);
  QStringList ChooseFromBookmarks(QWidget *parent = nullptr);
  QStringList ChooseFromWebList(QWidget *parent = nullptr);
  // The favourite-site window, while it is open (also hidden).
  frmSandBox *sandbox() const;
  bool sandboxOpen() const { return !sandbox_.isNull(); }
  // The find window over `page`, kept with its text and options until the
  // program ends.
  void FindInPage(QWebEnginePage *page, QWidget *parent);

  // Page opening.
  frmMDIChild *OpenAddressInNewTab(const QString &address, bool recordVisit = true);
  frmMDIChild *OpenAddressAsNewWindow(const QString &address);
  void OpenHtmlFiles(const QString &path);
  void AddAddressToList(const QString &address);
  QStringList addressList() const;

  // Frame commands.
  void Go();
  void NewPage();
  void SwitchTabsForward();
  void SwitchTabsBack();
  void CloseActiveTab();
  void ShowLoadedPages();
  // `ask`: the tab's own question first (at exit every tab has been asked).
  bool closeTab(frmMDIChild *tab, bool ask = true);
  void GotoStartup();
  void GotoHomepage();
  void GotoFavourite();
  void LayoutButtons(int advance);
  void ProgramWindowSize();
  void StepTabStyle(bool forwards);
  void StatusPrompt();
  frmMDIChild *activeTab() const;
  // A tab's caption is the page's title as it stands; the strip would take
  // its "&" for a mnemonic mark, so it is given the caption escaped and
  // read back through here.
  void setTabCaption(frmMDIChild *tab, const QString &caption);
  QString tabCaption(const frmMDIChild *tab) const;
  int zoomStep() const;
  void setZoomStep(int step);

  void setStatusText(const QString &text);
  QString statusText() const;
  int buttonStep() const;
  // The size step the tool bar shows: the chosen one, or the largest whose
  // buttons all fit in the frame's width.
  int shownButtonStep() const;
  int tabStyle() const { return tabStyle_; }

  // Reads the settings file (a missing one is said; one of
  // kSettingsFileLimit bytes or more gives no setting), then the address
  // list.
  void ReadSettings();
  // Writes the settings file, then the address list; false with a message
  // when the settings cannot be written.
  bool WriteSettings();
  // The bars, the frame and its buttons in the user's button colour (-1:
  // the designed colours stay).
  void ApplyFrameColours();
  // After the settings window's "&Ok": what the tabs read from the frame.
  void SettingsChanged();

 protected:
  void closeEvent(QCloseEvent *event) override;
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dropEvent(QDropEvent *event) override;
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildMenus();
  void buildBars();
  void onDownload(QWebEngineDownloadRequest *download);
  frmMDIChild *tabOfPage(const QWebEnginePage *page) const;
  void layoutAddressStrip();
  void layoutButtonsAt(int step);
  // Every button's sign in the ink of its face.
  void refreshButtonPictures();
  void refreshButtonPicture(QPushButton *button);
  void firstActivation();
  void onTabClosing(frmMDIChild *tab);
  void showTab(frmMDIChild *tab);
  // Shown and focused: a switch to another tab.
  void bringTabForward(frmMDIChild *tab);
  void updateClock();
  void readAddressList();
  void writeAddressList();
  void defaultListPaths();
 public:
  void updateCaption();

  QString folder_;
  // The address list file's comment lines, written back ahead of the entries.
  QStringList addressListComments_;
  // The commands on the page shown, greyed while no page is open.
  QList<QAction *> pageCommands_;
  QList<QWidget *> pageButtons_;
  CommandAvailability *availability_ = nullptr;
  QWebEngineProfile *profile_ = nullptr;
  PageRequestFilter *filter_ = nullptr;
  PageRequestFilter *tabFilter_ = nullptr;
  void applyVideoPermission();
  bool firstActivation_ = true;
  int tabStyle_ = 0;
  int laidOutStep_ = -1;
  bool exiting_ = false;
  QPointer<frmSandBox> sandbox_;
  QPointer<frmSeeker> seeker_;
};

}  // namespace vh::roamer
