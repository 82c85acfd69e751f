#pragma once
// frmBrowser, "Internet browser": the small browser window of a program
// that shows its help pages and any page or local HTML file the user
// types or loads.  The program keeps its place and home address; a page
// that cannot be shown is said in the status bar, and a mail address goes
// to the desktop's mail program.  The page is Qt WebEngine's view from the
// module vh_browser_page (browser_page_module.h), loaded when the first
// window opens; where it cannot be loaded, the window is not opened and a
// message names the module's file and the reason.

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QComboBox;
class QStatusBar;
class QToolButton;
class QMenuBar;
class QUrl;

namespace vh {

struct BrowserState {
  QString homeAddress;  // the home button's address, and the last one shown
  // The program places the window as it opens and keeps its place as it
  // closes.
  std::function<void(QWidget &window)> place, keepPlace;
  // A local HTML file to load ("&Load"); empty when none was chosen.
  std::function<QString()> chooseFile;
  // The form of the find-text program and the database editor: "&Open"
  // loads a file and "&Load" goes to
  // the address, a button shows or hides the status bar (hidden at first),
  // which tells " Loading page ..." and " Done.", and the home address is
  // the one the window opened with.
  bool finderForm = false;
  // Whether the status bar shows; kept for the run by the caller's state.
  bool statusBarShown = false;
  // A program's own tool tips over the form's: a button's object name and
  // its tip.
  QList<QPair<QString, QString>> buttonTips;
  // A file loaded from disk becomes the home button's address.
  bool loadedFileIsHome = false;
  // The smallest size of the window in twips, when the program has one.
  int smallestWidthTwips = 0, smallestHeightTwips = 0;
};

// The address the view is sent to for what was typed (pageAddressOf of
// common/platform/system/page_address.h); empty for an address that is
// refused or blank.
QString browserAddressOf(const QString &typed);

class frmBrowser : public QDialog, public ModalDriver<frmBrowser> {
 public:
  // page: the page to open (empty: none, the home address is shown);
  // anchor: when not 0 the page opens at "#P_" and the number.
  frmBrowser(BrowserState &state, const QString &page, int anchor, QWidget *parent = nullptr);
  // Says why, and opens no window, when the page module cannot be loaded.
  static void showModal(BrowserState &state, const QString &page, int anchor = 0, QWidget *parent = nullptr);

  QMenuBar *menuBar;
  QComboBox *txtAddress;
  QToolButton *cmdCentreOnScreen, *btnExitBrowser, *btnLoadFile, *btnHome, *btnBack, *btnForward, *btnRefresh,
      *btnStop, *btnGo;
  QToolButton *btnStatusBar = nullptr;  // the finder form's status-bar switch
  // Qt WebEngine's view (its "url" and "title" properties, its
  // loadFinished signal); a label with the reason when the page module
  // could not be loaded.
  QWidget *WebBrowser1;
  QStatusBar *StatusBar1;

  void GoToAddress();
  void Home();
  void LoadLocalFile();
  void CentreOnScreen();
  void ToggleStatusBar();

 protected:
  void closeEvent(QCloseEvent *event) override;

 private:
  void navigate(const QString &address);
  void showLoading(int status, const QUrl &url, const QString &error);
  void setUpFinderForm();
  BrowserState &state_;
  bool loaded_ = false;
};

}  // namespace vh
