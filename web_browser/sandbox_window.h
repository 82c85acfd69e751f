#pragma once
// frmSandBox: the favourite website in a browser window of its own beside
// the tabs.  It holds several pages, one shown at a time and switched from
// its page list; its addresses have a list of their own
// ("VH_Roamer_DropDownList-2.lst") and its pages stay out of the history.

#include <QPointer>
#include <QPrinter>
#include <QWidget>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class QWebEngineNewWindowRequest;

namespace vh {
class PageView;
}

namespace vh::roamer {

class frmMDIParent;
class frmMagnifier;

class frmSandBox : public QWidget {
  Q_OBJECT
 public:
  // Loads `startAddress` into its first page when it is first shown.
  frmSandBox(frmMDIParent &frame, const QString &startAddress);
  ~frmSandBox() override;

  QString SandboxStartAddress;
  // The current page's identifier; every page command acts on it.
  int hCurWB = 0;
  // 1 until the window's first activation has run.
  int IsLoading = 1;

  QStackedWidget *vbWB1 = nullptr;
  QMenu *mnuWBTabs = nullptr;
  QGroupBox *Frame1 = nullptr;
  QComboBox *txtAddress = nullptr;
  QStatusBar *StatusBar1 = nullptr;
  QLabel *statusPanel = nullptr;
  QList<QPushButton *> toolButtons;
  frmMagnifier *magnifier() const;
  QPushButton *toolButton(const QString &name) const;

  PageView *page(int id) const;
  PageView *currentPage() const { return page(hCurWB); }
  // The page list in the order the pages were opened.
  QList<QAction *> pageEntries() const;
  // A page's address: a local file as its path.
  static QString locationOf(const PageView *view);
  // "VH_Roamer_DropDownList-2.lst" beside the settings.
  QString listPath() const;

  // mode 0: into the current page; 1: into a new page.
  void LoadAddress(int mode);
  // The first of the addresses a list window handed back, into a new page.
  void LoadChosenAddress(const QStringList &addresses);
  void SwitchToPage(int id);
  void CloseCurrentPage();

 protected:
  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildWindow();
  int createPage();
  // A new page with its entry in the page list; its identifier.
  int addPage(const QString &caption);
  void navigateCurrent(const QString &address);
  void showPageCount();
  void firstActivation();
  void onNewWindow(QWebEngineNewWindowRequest &request);
  void printPreview();
  QAction *entryOf(int id) const;
  void chooseFromList(QStringList (frmMDIParent::*choose)(QWidget *));

  frmMDIParent &frame_;
  QHash<int, PageView *> pages_;
  int nextId_ = 1;
  bool activated_ = false;
  // The list file's comment lines, written back ahead of the entries.
  QStringList listComments_;
  QPrinter printer_{QPrinter::HighResolution};
  QPointer<frmMagnifier> magnifier_;
};

}  // namespace vh::roamer
