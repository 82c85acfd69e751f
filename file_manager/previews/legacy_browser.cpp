#include "file_manager/previews/legacy_browser.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QLocale>
#include <QDateTime>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineSettings>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_keys.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/page_address.h"
#include "common/viewer_dialogs/bookmarks_window.h"
#include "common/viewer_dialogs/page_history_window.h"
#include "common/web_view/page_request_filter.h"
#include "common/web_view/page_view.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

namespace {
constexpr int kWidthLine = 599, kHeightLine = 600, kTopLine = 601, kLeftLine = 602;
constexpr int kBookmarkLine = 607, kBookmarkLine2 = 608, kStartIndexLine = 609, kHistoryLine = 616;
// The window is never smaller than this (twips).
constexpr int kBrowserMinWidth = 8600, kBrowserMinHeight = 4000;
const QString kCrLf = QStringLiteral("\r\n");
}  // namespace

QUrl legacyBrowserAddress(const QString &typed) {
  // Only a file that is there is shown here: one that names nothing is
  // refused with the others.
  const QUrl url = pageAddressOf(typed);
  return url.isLocalFile() && !QFileInfo(url.toLocalFile()).isFile() ? QUrl() : url;
}

frmBrowserLegacy::frmBrowserLegacy(frmFileManager &main, const QString &startAddress, QWidget *parent)
    : QDialog(parent ? parent : &main), StartAddress(startAddress), main_(main) {
  setObjectName(QStringLiteral("frmBrowserLegacy"));
  setWindowTitle(QStringLiteral("Internet Legacy Browser"));
  setSizeGripEnabled(true);
  menuBar = objectNamed(new QMenuBar(this), "menuBar");
  Picture1 = objectNamed(new QWidget(this), "Picture1");
  txtAddress = objectNamed(new QComboBox(Picture1), "txtAddress");
  txtAddress->setEditable(true);
  txtAddress->setInsertPolicy(QComboBox::NoInsert);
  WebBrowser1 = objectNamed(new PageView(this), "WebBrowser1");
  // A link of a page to a scheme the engine does not know (ssh:, mailto:,
  // an application's own) would be handed to the desktop, which starts
  // whatever program claims it: this window shows pages and starts nothing.
  WebBrowser1->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
  // A page's picture or frame that names a pipe or a device on disk would
  // keep the engine's reader waiting for good.
  auto *requests = new PageRequestFilter(this);
  requests->setVideoPermission(1);
  WebBrowser1->page()->setUrlRequestInterceptor(requests);
  StatusBar1 = objectNamed(new QStatusBar(this), "StatusBar1");
  panel1 = objectNamed(new QLabel(StatusBar1), "panel1");
  StatusBar1->addWidget(panel1, 1);
  panel1->installEventFilter(this);
  panel2 = objectNamed(new QLabel(StatusBar1), "panel2");
  panel3 = objectNamed(new QLabel(StatusBar1), "panel3");
  const auto pictured = [this](QLabel *panel, QStyle::StandardPixmap picture) {
    auto *icon = new QLabel(StatusBar1);
    icon->setPixmap(style()->standardIcon(picture).pixmap(16, 16));
    StatusBar1->addPermanentWidget(icon);
    StatusBar1->addPermanentWidget(panel);
    panel->installEventFilter(this);
  };
  pictured(panel2, QStyle::SP_BrowserReload);
  pictured(panel3, QStyle::SP_FileDialogDetailedView);
  const auto tick = [this] {
    const QDateTime now = QDateTime::currentDateTime();
    panel2->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
    panel3->setText(QLocale().toString(now.date(), QLocale::ShortFormat));
  };
  tick();
  auto *clock = new QTimer(this);
  connect(clock, &QTimer::timeout, this, tick);
  clock->start(30000);

  struct Row {
    QPushButton **button;
    const char *name, *menu, *caption, *tip;
    QKeySequence key;
    std::function<void()> run;
    QStyle::StandardPixmap picture = QStyle::SP_ArrowRight;
  };
  using K = QKeySequence;
  const Row rows[] = {
      {&cmdGetFile, "cmdGetFile", "&File", "&Open a website", "Open a website from disk", K(Qt::CTRL | Qt::Key_O),
       [this] { OpenWebsite(); }, QStyle::SP_DialogOpenButton},
      {&cmdLoad, "cmdLoad", "&File", "&Goto address", "Go to the address", K(Qt::Key_F12), [this] { GotoAddress(); }, QStyle::SP_ArrowRight},
      {&cmdWebsite, "cmdWebsite", "&File", "List of &websites", "List of websites", K(Qt::CTRL | Qt::Key_L),
       [this] { OpenFromList(false); }, QStyle::SP_FileDialogListView},
      {&cmdAddToList, "cmdAddToList", "&File", "&Add this site to list", "Add this site to the list",
       K(Qt::CTRL | Qt::Key_A), [this] { AddToList(false); }, QStyle::SP_FileDialogNewFolder},
      {&cmdHistory, "cmdHistory", "&File", "&History", "History", K(Qt::Key_F5), [this] { OpenFromList(true); }, QStyle::SP_FileDialogDetailedView},
      {&cmdAddToHistory, "cmdAddToHistory", "&File", "A&dd to history", "Add to history", K(Qt::CTRL | Qt::Key_F5),
       [this] { AddToList(true); }, QStyle::SP_FileDialogInfoView},
      {&cmdExit, "cmdExit", "&File", "E&xit", "Exit", K(Qt::CTRL | Qt::Key_Q), [this] { done(QDialog::Accepted); }, QStyle::SP_DialogCloseButton},
      {&cmdHome, "cmdHome", "&View", "&Goto outset", "Go to the start address", K(Qt::CTRL | Qt::Key_G),
       [this] { GotoOutset(); }, QStyle::SP_DirHomeIcon},
      {&cmdRefresh, "cmdRefresh", "&View", "&Reload page", "Reload page", K(Qt::CTRL | Qt::Key_R),
       [this] { WebBrowser1->reload(); }, QStyle::SP_BrowserReload},
      {&cmdStop, "cmdStop", "&View", "&Cancel load", "Cancel load", K(Qt::CTRL | Qt::Key_K), [this] { WebBrowser1->stop(); }, QStyle::SP_BrowserStop},
      {&cmdBack, "cmdBack", "&View", "&Back a page", "Back a page", {}, [this] { WebBrowser1->back(); }, QStyle::SP_ArrowBack},
      {&cmdforward, "cmdforward", "&View", "&Forward a page", "Forward a page", {}, [this] { WebBrowser1->forward(); }, QStyle::SP_ArrowForward},
      {&cmdExpand, "cmdExpand", "&View", "&Centre on screen", "Centre on screen", K(Qt::CTRL | Qt::SHIFT | Qt::Key_F2),
       [this] { CentreOnScreen(); }, QStyle::SP_TitleBarNormalButton},
      {&cmdCapture, "cmdCapture", "&View", "&Capture screen", "Capture screen", K(Qt::Key_F8), [] { TellOptionNotAvailable(); }, QStyle::SP_ComputerIcon},
  };
  auto *bar = new QHBoxLayout(Picture1);
  bar->setContentsMargins(0, 0, 0, 0);
  bar->addWidget(txtAddress, 1);
  QMenu *menu = nullptr;
  for (const Row &row : rows) {
    const QString menuCaption = QString::fromLatin1(row.menu);
    if (!menu || menu->title() != menuCaption) menu = menuBar->addMenu(menuCaption);
    QAction *a = menu->addAction(QString::fromLatin1(row.caption));
    a->setObjectName(QString::fromLatin1(row.caption));
    if (!row.key.isEmpty()) {
      a->setShortcut(row.key);
      a->setShortcutContext(Qt::WindowShortcut);
    }
    addAction(a);
    connect(a, &QAction::triggered, this, row.run);
    // Picture buttons, so that the address box keeps the room.
    auto *b = objectNamed(new QPushButton(Picture1), row.name);
    b->setIcon(style()->standardIcon(row.picture));
    b->setToolTip(QString::fromLatin1(row.tip));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    *row.button = b;
  }
  // The buttons after the address box: the page's own first, the lists after.
  for (QPushButton *b : {cmdLoad, cmdBack, cmdforward, cmdRefresh, cmdStop, cmdHome, cmdWebsite, cmdHistory, cmdExit})
    bar->addWidget(b);
  for (QPushButton *b : {cmdGetFile, cmdAddToList, cmdAddToHistory, cmdExpand, cmdCapture}) b->hide();
  cmdStop->installEventFilter(this);
  // The box keeps the focus for its edit line and hands typed keys to it
  // past any filter on the line: Enter is caught at the box too.
  txtAddress->installEventFilter(this);
  txtAddress->lineEdit()->installEventFilter(this);
  // The window opens with the focus in the address box, whose own editing
  // keys (Ctrl+A, Ctrl+K) would otherwise take the menu's keys.
  keepMenuKeysFirst(this);

  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addWidget(Picture1);
  layout->addWidget(WebBrowser1, 1);
  layout->addWidget(StatusBar1);

  connect(WebBrowser1, &QWebEngineView::urlChanged, this, [this](const QUrl &url) {
    if (url.isEmpty()) return;
    shown_ = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
    panel1->setText(shown_);
  });

  // Placement: a left or top beyond the work area opens at 400 twips.
  const ShelverSettings &s = main_.settings;
  const QRect work = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
  int left = int(s.number(kLeftLine)), top = int(s.number(kTopLine));
  if (left > pixelsToTwips(work.width())) left = 400;
  if (top > pixelsToTwips(work.height())) top = 400;
  const int width = std::max(int(s.number(kWidthLine)), kBrowserMinWidth), height = std::max(int(s.number(kHeightLine)), kBrowserMinHeight);
  setMinimumSize(twipsToPixels(kBrowserMinWidth), twipsToPixels(kBrowserMinHeight));
  resize(twipsToPixels(width), twipsToPixels(height));
  move(work.topLeft() + QPoint(twipsToPixels(left), twipsToPixels(top)));
  // No size kept yet (a first start): the smallest size would leave a page
  // hardly readable, so the window opens as "&Centre on screen" makes it.
  if (s.number(kWidthLine) == 0 && s.number(kHeightLine) == 0) CentreOnScreen();
  FitFormIntoWorkArea(&main_, this);
  if (!StartAddress.isEmpty()) {
    txtAddress->setEditText(StartAddress);
    navigate(StartAddress);
  }
}

void frmBrowserLegacy::showModal(frmFileManager &main, const QString &startAddress, QWidget *parent) {
  frmBrowserLegacy w(main, startAddress, parent);
  runModal(w);
}

QAction *frmBrowserLegacy::action(const QString &caption) const {
  for (QAction *a : actions())
    if (a->objectName() == caption) return a;
  return nullptr;
}

QString frmBrowserLegacy::currentAddress() const { return shown_; }

bool frmBrowserLegacy::navigate(const QString &typed) {
  const QUrl url = legacyBrowserAddress(typed);
  if (url.isEmpty()) {
    msgBox(refusedPageAddressText(typed), mb::OkOnly | mb::Exclamation);
    return false;
  }
  shown_ = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
  panel1->setText(shown_);
  WebBrowser1->setUrl(url);
  WebBrowser1->show();
  return true;
}

void frmBrowserLegacy::GotoAddress() {
  const QString typed = txtAddress->currentText();
  if (typed.trimmed().isEmpty()) return;
  navigate(typed);
}

void frmBrowserLegacy::GotoOutset() {
  if (StartAddress.isEmpty()) return;
  txtAddress->setEditText(StartAddress);
  GotoAddress();
}

void frmBrowserLegacy::OpenWebsite() {
  const QString kept = QDir::currentPath();
  const QString picked = pickShelverFile(main_, QStringLiteral("Load an internet file from disk"),
                                         QStringLiteral("*.htm;*.html;*.xhtml"), QString(), false);
  QDir::setCurrent(kept);
  if (picked.isEmpty() || !QFileInfo(picked).isFile()) return;
  txtAddress->setEditText(picked);
  navigate(picked);
}

QString frmBrowserLegacy::bookmarkFile() const {
  // Line 608 counts where the two differ.
  QString path = main_.settings.text(kBookmarkLine2);
  if (path.trimmed().isEmpty()) path = main_.settings.text(kBookmarkLine);
  return path;
}

int frmBrowserLegacy::startIndex() const { return int(main_.settings.number(kStartIndexLine)); }

QString frmBrowserLegacy::historyFile() const { return main_.settings.text(kHistoryLine); }

frmBookmarks::FileManagerForm::pickFile_t frmBrowserLegacy::listPicker() const {
  // The lists are chosen as the program chooses every file: its tree picker
  // (or the system's dialog while the picker is open), the current folder
  // kept.
  frmFileManager *m = &main_;
  return [m](const QString &title, const QString &pattern, const QString &proposed, bool save) {
    return pickShelverFile(*m, title, pattern, proposed, save);
  };
}

namespace {
// Reads a page list a line a field: a missing file is named once and the default path
// taken (the list starts empty); one that is there but cannot be read is
// said, and false keeps its window shut.
bool readPageList(QString &path, const QString &defaultName, QStringList &fields) {
  fields.clear();
  const PageListRead read = path.trimmed().isEmpty() ? PageListRead{} : readPageListLines(path);
  if (read.status == PageListRead::Ok) {
    fields = read.fields;
    return true;
  }
  if (read.status == PageListRead::Missing) {
    ShowCannotLocate(QDir::toNativeSeparators(path));
    path = QDir(programFolder()).filePath(defaultName);
    // The default list itself may be there already.
    const PageListRead again = readPageListLines(path);
    if (again.status == PageListRead::Ok) fields = again.fields;
    return again.status != PageListRead::Unreadable;
  }
  msgBox(QStringLiteral("This list cannot be read:") + kCrLf + kCrLf + QDir::toNativeSeparators(path) + kCrLf + kCrLf +
             read.error + kCrLf + kCrLf + QStringLiteral("It is left as it is."),
         mb::OkOnly | mb::Exclamation);
  return false;
}
}  // namespace

bool frmBrowserLegacy::readBookmarks(QString &path, QList<BookmarkEntry> &list) {
  QStringList fields;
  if (!readPageList(path, QStringLiteral("VH_OwnFiles_WebSites.lst"), fields)) return false;
  list = bookmarksInTurn(fields);
  return true;
}

bool frmBrowserLegacy::readHistory(QString &path, QList<HistoryEntry> &list) {
  QStringList fields;
  if (!readPageList(path, QStringLiteral("VH_OwnFiles_History.lst"), fields)) return false;
  // Every line a field in turn: an empty name or date stays in its place,
  // and a last entry without its date line is kept (the date empty).
  list = historyInTurn(fields);
  return true;
}

void frmBrowserLegacy::AddToList(bool history) {
  const QString address = currentAddress();
  if (!history) {
    QString path = bookmarkFile();
    QList<BookmarkEntry> list;
    if (!readBookmarks(path, list)) return;
    bool listed = false;
    for (const BookmarkEntry &e : list) listed = listed || e.Url == address;
    if (listed)
      msgBox(QStringLiteral("This website is already in the list:") + kCrLf + kCrLf + address, mb::OkOnly | mb::Information);
    else if (!address.isEmpty() && list.size() < kMaxBookmarkEntries)
      list.append({address, address});
    // The list is written at closing even when the address was listed.
    frmBookmarks::showModal(list, path, {!address.isEmpty(), startIndex(), listPicker()}, this);
    main_.settings.set(kBookmarkLine, path);
    main_.settings.set(kBookmarkLine2, path);
    return;
  }
  QString path = historyFile();
  QList<HistoryEntry> list;
  if (!readHistory(path, list)) return;
  if (historyHolds(list, address))
    msgBox(QStringLiteral("This website is already in the list:") + kCrLf + kCrLf + address, mb::OkOnly | mb::Information);
  // Only an entry added marks the history changed.
  const bool added = recordVisit(list, address, address, QDate::currentDate());
  web_lists::frmHistory::showModal(list, path, web_lists::HistoryEditForm{true, added, startIndex(), listPicker()}, this);
  main_.settings.set(kHistoryLine, path);
}

void frmBrowserLegacy::OpenFromList(bool history) {
  Host &h = Host::current();
  h.DialogResult = 0;
  h.setValue(QStringLiteral("ChosenAddresses"), QStringList());
  if (!history) {
    QString path = bookmarkFile();
    QList<BookmarkEntry> list;
    if (!readBookmarks(path, list)) return;
    frmBookmarks::showModal(list, path, {false, startIndex(), listPicker()}, this);
    main_.settings.set(kBookmarkLine, path);
    main_.settings.set(kBookmarkLine2, path);
  } else {
    QString path = historyFile();
    QList<HistoryEntry> list;
    if (!readHistory(path, list)) return;
    web_lists::frmHistory::showModal(list, path, web_lists::HistoryEditForm{true, false, startIndex(), listPicker()}, this);
    main_.settings.set(kHistoryLine, path);
  }
  const QStringList chosen = h.value(QStringLiteral("ChosenAddresses")).toStringList();
  if (h.DialogResult != 1 || chosen.isEmpty()) return;
  h.DialogResult = 0;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  txtAddress->setEditText(chosen.first());
  QCoreApplication::processEvents();
  GotoAddress();
  QApplication::restoreOverrideCursor();
}

void frmBrowserLegacy::CentreOnScreen() {
  if (isMaximized()) showNormal();
  const QWidget *main = &main_;
  const QRect m = main->frameGeometry();
  resize(m.width() * 95 / 100, m.height() * 95 / 100);
  move(m.left() + (m.width() - width()) / 2, m.top() + (m.height() - height()) / 2);
}

bool frmBrowserLegacy::eventFilter(QObject *watched, QEvent *event) {
  if ((watched == panel1 || watched == panel2 || watched == panel3) && event->type() == QEvent::MouseButtonRelease) {
    msgBox(panel1->text(), mb::OkOnly);
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (watched == cmdStop && key == Qt::Key_Escape) {
      WebBrowser1->stop();
      return true;
    }
    if ((watched == txtAddress || watched == txtAddress->lineEdit()) && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
      GotoAddress();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmBrowserLegacy::done(int result) {
  if (isMinimized()) showMaximized();
  // The place is kept from the work area's corner, as it is read.
  const QRect g = geometry();
  const QPoint corner = screen() ? screen()->availableGeometry().topLeft() : QPoint();
  ShelverSettings &s = main_.settings;
  s.set(kTopLine, pixelsToTwips(g.top() - corner.y()));
  s.set(kLeftLine, pixelsToTwips(g.left() - corner.x()));
  s.set(kWidthLine, pixelsToTwips(g.width()));
  s.set(kHeightLine, pixelsToTwips(g.height()));
  QDialog::done(result);
}

}  // namespace vh::shelver
