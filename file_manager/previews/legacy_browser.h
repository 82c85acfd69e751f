#pragma once
// frmBrowserLegacy, "Internet Legacy Browser": the small browser of the
// file manager, shown modally in place of the user's browser when settings
// line 617 asks for it.  It opens the start address, goes to typed
// addresses (web addresses and existing local files only), back, forward,
// reload and stop, and keeps the bookmark list (lines 607/608,
// "VH_OwnFiles_WebSites.lst") and the history list (line 616,
// "VH_OwnFiles_History.lst") in the shared page-list windows; each list is
// written whole when it changed.  Its place: lines 599 to 602.  A page
// starts no program (a link of an unknown scheme stays unfollowed) and
// reads no pipe or device.

#include <QDialog>
#include <QList>
#include <QUrl>

#include "common/platform/system/modal_driver.h"
#include "common/viewer_dialogs/bookmark_list.h"
#include "common/viewer_dialogs/bookmarks_window.h"
#include "common/viewer_dialogs/history_list.h"

class QComboBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QStatusBar;
class QWidget;

namespace vh {
class PageView;
}

namespace vh::shelver {

class frmFileManager;

// The address the view is sent to for what the user typed or chose: an
// existing local file as its file address, an http or https address as it
// stands, a bare name as an http address; anything else (javascript:,
// data:, a file that is not there ...) is no address to show (empty).
QUrl legacyBrowserAddress(const QString &typed);

class frmBrowserLegacy : public QDialog, public ModalDriver<frmBrowserLegacy> {
 public:
  frmBrowserLegacy(frmFileManager &main, const QString &startAddress, QWidget *parent = nullptr);
  static void showModal(frmFileManager &main, const QString &startAddress, QWidget *parent = nullptr);

  QMenuBar *menuBar;
  QWidget *Picture1;
  QComboBox *txtAddress;
  QPushButton *cmdGetFile, *cmdLoad, *cmdWebsite, *cmdAddToList, *cmdHistory, *cmdAddToHistory, *cmdExit, *cmdHome,
      *cmdRefresh, *cmdStop, *cmdBack, *cmdforward, *cmdExpand, *cmdCapture;
  PageView *WebBrowser1;
  QStatusBar *StatusBar1;
  QLabel *panel1;
  // The time and the date, each beside its picture.
  QLabel *panel2 = nullptr, *panel3 = nullptr;

  QString StartAddress;
  // The address shown (what the box went to last, or where the page is now).
  QString currentAddress() const;
  QAction *action(const QString &caption) const;

  void OpenWebsite();
  void GotoAddress();
  // From the bookmark list (`history` false) or the history list.
  void OpenFromList(bool history);
  void AddToList(bool history);
  void GotoOutset();
  void CentreOnScreen();

  // The lists' files, as the settings name them (the default beside the
  // program when unset).
  QString bookmarkFile() const;
  QString historyFile() const;
  // The program's file chooser for the list windows' "&Open list" and "&Save list".
  frmBookmarks::FileManagerForm::pickFile_t listPicker() const;
  // The entry both list windows select at the start (line 609, from 1).
  int startIndex() const;

 protected:
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // Reads a list; false after a message when the file is there but cannot
  // be read (the list window then does not open, so nothing writes over it).
  bool readBookmarks(QString &path, QList<BookmarkEntry> &list);
  bool readHistory(QString &path, QList<HistoryEntry> &list);
  bool navigate(const QString &typed);
  frmFileManager &main_;
  QString shown_;
};

}  // namespace vh::shelver
