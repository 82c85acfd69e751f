#include "web_browser/sandbox_window.h"

#include <QApplication>
#include <QAuthenticator>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/web_view/page_print_dialog.h"
#include "common/web_view/page_view.h"
#include "web_browser/address_box.h"
#include "web_browser/drop_down_editor.h"
#include "web_browser/login_dialog.h"
#include "web_browser/magnifier_window.h"
#include "web_browser/roamer_settings.h"
#include "web_browser/roamer_window.h"
#include "web_browser/tab_slots.h"
#include "web_browser/tab_window.h"
#include "web_browser/text_editor.h"
#include "web_browser/tool_pictures.h"

namespace vh::roamer {
namespace {

struct SandboxButton {
  const char *name;
  const char *tip;
};

// In the order of the window's tool bar; the tool tip is a button's only text.
constexpr SandboxButton kSandboxButtons[] = {
    {"cmdOpenWBs", "Select a browser window"},
    {"cmdLoadAsNew", "Start a new page"},
    {"cmdLoad", "Load page at this address"},
    {"cmdBack", "Move back a page"},
    {"cmdForward", "Move forward a page"},
    {"cmdMagnifier", "Use magnifier"},
    {"cmdFind", "Find string in text of page"},
    {"cmdSelectAll", "Select all text"},
    {"cmdClip", "Copy text to Windows clipboard"},
    {"cmdViewSource", "View source of page"},
    {"cmdPageSetup", "Page setup"},
    {"cmdPrintPreview", "Print preview"},
    {"cmdPrint", "Print page"},
    {"cmdEdit", "Edit contents of page"},
    {"cmdCopyToRTF", "Copy page to RTF text"},
    {"cmdDropDown", "Edit drop down list"},
    {"cmdCapture", "Capture screen"},
    {"cmdBookmarks", "Open list of bookmarks"},
    {"cmdHistory", "Open history list"},
    {"cmdWebList", "Open list of websites"},
    {"cmdClose", "Close current window"},
    {"cmdStop", "Stop loading of page"},
    {"cmdExit", "Exit this level"},
};

// A print preview waits for the page's own printing; a page that never
// finishes gives an empty preview rather than holding the program.
constexpr int kPreviewLimitMs = 30000;

}  // namespace

frmSandBox::frmSandBox(frmMDIParent &frame, const QString &startAddress)
    : QWidget(&frame, Qt::Window), frame_(frame) {
  setObjectName(QStringLiteral("frmSandBox"));
  setAttribute(Qt::WA_DeleteOnClose);
  SandboxStartAddress = startAddress;
  IsLoading = 1;
  buildWindow();
  const PositionalSettings &s = frame_.settings;
  restoreWindowPlacement(this,
                         TwipsRect{int(s.number(line::SandboxLeft)), int(s.number(line::SandboxTop)),
                                   int(s.number(line::SandboxWidth)), int(s.number(line::SandboxHeight))},
                         &frame_);
  hCurWB = addPage(QStringLiteral("about:blank"));
  vbWB1->setCurrentWidget(currentPage());
  showPageCount();
  listComments_ = readAddressListFile(listPath(), *txtAddress);
}

frmSandBox::~frmSandBox() {
  // The pages go before the window, while the profile they use is there.
  for (PageView *view : std::as_const(pages_)) delete view;
}

void frmSandBox::buildWindow() {
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(twipsToPixels(60), twipsToPixels(60), twipsToPixels(60), 0);
  column->setSpacing(twipsToPixels(60));
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto *frameColumn = new QVBoxLayout(Frame1);
  auto *buttonRow = new QHBoxLayout;
  buttonRow->setSpacing(2);
  auto *addressRow = new QHBoxLayout;
  txtAddress = new QComboBox(Frame1);
  txtAddress->setObjectName(QStringLiteral("txtAddress"));
  txtAddress->setEditable(true);
  txtAddress->setInsertPolicy(QComboBox::NoInsert);
  txtAddress->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // The box keeps the focus for its edit line and hands typed keys to it
  // past any filter on the line: Enter is caught at the box.
  txtAddress->installEventFilter(this);
  txtAddress->lineEdit()->installEventFilter(this);
  addressRow->addWidget(txtAddress, 1);
  const QColor ink = contrastingInk(palette().color(QPalette::Button));
  for (const SandboxButton &b : kSandboxButtons) {
    auto *button = new QPushButton(Frame1);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setToolTip(QString::fromLatin1(b.tip));
    button->setAccessibleName(QString::fromLatin1(b.tip));
    button->setIcon(signPicture(buttonSign(button->objectName()), ink));
    button->setIconSize(QSize(twipsToPixels(330), twipsToPixels(330)));
    button->setFixedSize(twipsToPixels(480), twipsToPixels(480));
    button->setFocusPolicy(Qt::TabFocus);
    toolButtons.append(button);
    // Stop and Exit stand at the address box's end.
    (qstrcmp(b.name, "cmdStop") == 0 || qstrcmp(b.name, "cmdExit") == 0 ? addressRow : buttonRow)->addWidget(button);
  }
  buttonRow->addStretch();
  frameColumn->addLayout(buttonRow);
  frameColumn->addLayout(addressRow);
  column->addWidget(Frame1);
  vbWB1 = new QStackedWidget(this);
  vbWB1->setObjectName(QStringLiteral("vbWB1"));
  column->addWidget(vbWB1, 1);
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  statusPanel = new QLabel(StatusBar1);
  statusPanel->setObjectName(QStringLiteral("Panel1"));
  StatusBar1->addWidget(statusPanel, 12);
  StatusBar1->addWidget(new QLabel(StatusBar1), 4);
  column->addWidget(StatusBar1);
  mnuWBTabs = new QMenu(QStringLiteral("WBTabs"), this);
  mnuWBTabs->setObjectName(QStringLiteral("mnuWBTabs"));
  // A window that opens where it is never saved takes a size its bar fits in.
  setMinimumSize(twipsToPixels(9000), twipsToPixels(6000));

  auto on = [this](const char *name, auto handler) {
    connect(toolButton(QString::fromLatin1(name)), &QPushButton::clicked, this, handler);
  };
  // Commands on a page that has gone do nothing.
  auto onPage = [this, on](const char *name, auto command) {
    on(name, [this, command] {
      if (PageView *view = currentPage()) command(view);
    });
  };
  on("cmdOpenWBs", [this] {
    const QPushButton *b = toolButton(QStringLiteral("cmdOpenWBs"));
    mnuWBTabs->popup(b->mapToGlobal(QPoint(0, b->height())));
  });
  on("cmdLoadAsNew", [this] { LoadAddress(1); });
  on("cmdLoad", [this] { LoadAddress(0); });
  onPage("cmdStop", [](PageView *v) { v->stop(); });
  on("cmdExit", [this] { close(); });
  onPage("cmdBack", [](PageView *v) { v->back(); });
  onPage("cmdForward", [](PageView *v) { v->forward(); });
  on("cmdMagnifier", [this] {
    if (!magnifier_) magnifier_ = new frmMagnifier(frame_.settings, this);
    magnifier_->showOver(this);
  });
  onPage("cmdFind", [this](PageView *v) { frame_.FindInPage(v->page(), this); });
  onPage("cmdSelectAll", [](PageView *v) { v->page()->triggerAction(QWebEnginePage::SelectAll); });
  onPage("cmdClip", [](PageView *v) { v->page()->triggerAction(QWebEnginePage::Copy); });
  // The source and the text are this window's own page's, as the page reads.
  onPage("cmdViewSource", [this](PageView *v) {
    if (const std::optional<QString> html = pageBodyHtml(v->page())) ShowTextEditorWithText(*html, false, this);
  });
  onPage("cmdCopyToRTF", [this](PageView *v) {
    if (const std::optional<QString> html = pageBodyHtml(v->page())) ShowTextEditorWithText(*html, true, this);
  });
  on("cmdPageSetup", [this] {
    PageSetupDialog dialog(&printer_, this);
    dialog.run();
  });
  on("cmdPrintPreview", [this] { printPreview(); });
  onPage("cmdPrint", [this](PageView *v) {
    PagePrintDialog dialog(&printer_, this);
    if (dialog.run()) v->print(&printer_);
  });
  on("cmdEdit", [this] { ShowTextEditor(this); });
  on("cmdDropDown", [this] { frmDropDown::showModal(*txtAddress, this); });
  on("cmdCapture", [this] {
    QCoreApplication::processEvents();
    CaptureWindow(this, this);
  });
  on("cmdBookmarks", [this] { chooseFromList(&frmMDIParent::ChooseFromBookmarks); });
  on("cmdHistory", [this] { chooseFromList(&frmMDIParent::ChooseFromHistory); });
  on("cmdWebList", [this] { chooseFromList(&frmMDIParent::ChooseFromWebList); });
  on("cmdClose", [this] { CloseCurrentPage(); });
}

QPushButton *frmSandBox::toolButton(const QString &name) const {
  for (QPushButton *b : toolButtons)
    if (b->objectName() == name) return b;
  return nullptr;
}

frmMagnifier *frmSandBox::magnifier() const { return magnifier_.data(); }

PageView *frmSandBox::page(int id) const { return pages_.value(id); }

QList<QAction *> frmSandBox::pageEntries() const { return mnuWBTabs->actions(); }

QAction *frmSandBox::entryOf(int id) const {
  for (QAction *a : mnuWBTabs->actions())
    if (a->data().toInt() == id) return a;
  return nullptr;
}

QString frmSandBox::locationOf(const PageView *view) {
  if (!view) return QString();
  const QUrl url = view->url();
  return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

QString frmSandBox::listPath() const {
  return QDir(QFileInfo(frame_.settingsPath()).absolutePath()).filePath(QStringLiteral("VH_Roamer_DropDownList-2.lst"));
}

int frmSandBox::createPage() {
  const int id = nextId_++;
  auto *view = new PageView(vbWB1);
  view->setObjectName(QStringLiteral("page%1").arg(id));
  view->setPage(new QWebEnginePage(frame_.profile(), view));
  pages_.insert(id, view);
  vbWB1->addWidget(view);
  QWebEnginePage *p = view->page();
  connect(p, &QWebEnginePage::loadStarted, this, [this] { statusPanel->setText(QStringLiteral(" Loading page ...")); });
  connect(p, &QWebEnginePage::loadFinished, this, [this](bool) { statusPanel->setText(QStringLiteral(" Done.")); });
  connect(p, &QWebEnginePage::titleChanged, this, [this, id](const QString &title) {
    // A page behind the shown one does not take the caption.
    if (id != hCurWB) return;
    setWindowTitle(title);
    txtAddress->setEditText(locationOf(currentPage()));
  });
  connect(p, &QWebEnginePage::newWindowRequested, this, &frmSandBox::onNewWindow);
  // A page that closes itself hides the window; its pages stay.
  connect(p, &QWebEnginePage::windowCloseRequested, this, &QWidget::hide);
  connect(p, &QWebEnginePage::authenticationRequired, this,
          [this](const QUrl &, QAuthenticator *authenticator) { AnswerAuthentication(authenticator, this); });
  connect(p, &QWebEnginePage::proxyAuthenticationRequired, this,
          [this](const QUrl &, QAuthenticator *authenticator, const QString &) {
            AnswerAuthentication(authenticator, this);
          });
  return id;
}

int frmSandBox::addPage(const QString &caption) {
  const int id = createPage();
  QAction *entry = mnuWBTabs->addAction(caption);
  entry->setObjectName(QStringLiteral("mnuWB"));
  entry->setData(id);
  connect(entry, &QAction::triggered, this, [this, entry] { SwitchToPage(entry->data().toInt()); });
  return id;
}

void frmSandBox::showPageCount() {
  Frame1->setTitle(QStringLiteral("  Pages loaded: ") + QString::number(mnuWBTabs->actions().size()) +
                   QStringLiteral("  "));
}

void frmSandBox::navigateCurrent(const QString &address) {
  PageView *view = currentPage();
  if (!view) return;
  vbWB1->setCurrentWidget(view);
  view->setUrl(urlOfAddress(address));
}

void frmSandBox::LoadAddress(int mode) {
  const QString typed = txtAddress->currentText();
  if (typed.isEmpty()) return;
  // A bare name is a web address; an existing file opens as itself.
  const QString address = goAddress(typed);
  if (address != typed) txtAddress->setEditText(address);
  if (PageView *view = currentPage()) view->stop();
  if (mode == 1) {
    hCurWB = addPage(address);
  } else if (QAction *entry = entryOf(hCurWB)) {
    entry->setText(address);
  }
  // The page loads on its own; nothing waits for it.
  navigateCurrent(address);
  showPageCount();
  addAddressToBox(*txtAddress, address);
}

void frmSandBox::LoadChosenAddress(const QStringList &addresses) {
  // The list windows hand back nothing unless they were left with OK.
  if (addresses.isEmpty()) return;
  const QString first = addresses.first();
  if (first.isEmpty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  txtAddress->setEditText(first);
  LoadAddress(1);
  QApplication::restoreOverrideCursor();
}

void frmSandBox::chooseFromList(QStringList (frmMDIParent::*choose)(QWidget *)) {
  const QStringList chosen = (frame_.*choose)(this);
  LoadChosenAddress(chosen);
}

void frmSandBox::SwitchToPage(int id) {
  PageView *view = id > 0 ? page(id) : nullptr;
  if (!view) return;
  hCurWB = id;
  setWindowTitle(view->url().isEmpty() ? QStringLiteral("Unable to retreive document title") : view->title());
  vbWB1->setCurrentWidget(view);
  txtAddress->setEditText(locationOf(view));
}

void frmSandBox::CloseCurrentPage() {
  QList<QAction *> entries = mnuWBTabs->actions();
  if (entries.size() <= 1) {
    msgBox(QStringLiteral("You cannot close the only open window"), mb::OkOnly | mb::Critical, QString(), this);
    return;
  }
  if (frame_.settings.number(line::ConfirmWindowClose) == 1 &&
      msgBox(QStringLiteral("Close the current window ?") + kCrLf + kCrLf + txtAddress->currentText(),
             mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return;
  QAction *entry = entryOf(hCurWB);
  const int at = entry ? int(entries.indexOf(entry)) : -1;
  if (entry) {
    mnuWBTabs->removeAction(entry);
    entry->deleteLater();
  }
  if (PageView *view = pages_.take(hCurWB)) {
    vbWB1->removeWidget(view);
    view->deleteLater();
  }
  showPageCount();
  // The page opened before the closed one; after the first, the next one.
  entries = mnuWBTabs->actions();
  if (entries.isEmpty()) return;
  const int next = std::clamp(at - 1, 0, int(entries.size()) - 1);
  hCurWB = entries.at(next)->data().toInt();
  if (PageView *view = currentPage()) {
    vbWB1->setCurrentWidget(view);
    txtAddress->setEditText(locationOf(view));
    setWindowTitle(view->title());
  }
}

void frmSandBox::onNewWindow(QWebEngineNewWindowRequest &request) {
  const QString address = request.requestedUrl().toString();
  const int policy = int(frame_.settings.number(line::PopupPolicy));
  // Each request is decided anew; a page left without a window gets none.
  if (policy == 0) return;
  if (policy == 2 && msgBox(QStringLiteral("Load this item into a new window?") + kCrLf + kCrLf + address,
                            mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return;
  txtAddress->setEditText(address);
  if (PageView *view = currentPage()) view->stop();
  hCurWB = addPage(address);
  vbWB1->setCurrentWidget(currentPage());
  // The page that asked keeps its hold on the new one (window.opener).
  request.openIn(currentPage()->page());
  showPageCount();
}

void frmSandBox::printPreview() {
  QPointer<PageView> view = currentPage();
  if (!view) return;
  PagePreviewDialog preview(&printer_, this);
  connect(&preview, &QPrintPreviewDialog::paintRequested, this, [view](QPrinter *printer) {
    if (!view) return;
    QEventLoop loop;
    bool finished = false;
    connect(view, &QWebEngineView::printFinished, &loop, [&](bool) {
      finished = true;
      loop.quit();
    });
    connect(view, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer::singleShot(kPreviewLimitMs, &loop, &QEventLoop::quit);
    view->print(printer);
    if (!finished) loop.exec(QEventLoop::ExcludeUserInputEvents);
  });
  preview.run();
}

void frmSandBox::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  if (activated_) return;
  activated_ = true;
  QTimer::singleShot(0, this, &frmSandBox::firstActivation);
}

void frmSandBox::firstActivation() {
  if (IsLoading == 1 && !SandboxStartAddress.isEmpty()) {
    navigateCurrent(SandboxStartAddress);
    if (QAction *first = entryOf(hCurWB)) first->setText(SandboxStartAddress);
    showPageCount();
    addAddressToBox(*txtAddress, SandboxStartAddress);
    txtAddress->setEditText(SandboxStartAddress);
  }
  IsLoading = 0;
}

void frmSandBox::changeEvent(QEvent *event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  // The main window's box names the page in front of the user.
  if (PageView *view = currentPage()) frame_.txtAddress->setEditText(locationOf(view));
  QApplication::restoreOverrideCursor();
}

bool frmSandBox::eventFilter(QObject *watched, QEvent *event) {
  if ((watched == txtAddress || watched == txtAddress->lineEdit()) && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
      LoadAddress(0);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void frmSandBox::closeEvent(QCloseEvent *event) {
  // Whole or not at all: a list that cannot be written is said and the old
  // file stays.
  writeAddressListFile(listPath(), listComments_, *txtAddress);
  const TwipsRect place = placementOf(this);
  frame_.settings.setValue(line::SandboxLeft, place.left);
  frame_.settings.setValue(line::SandboxTop, place.top);
  frame_.settings.setValue(line::SandboxWidth, place.width);
  frame_.settings.setValue(line::SandboxHeight, place.height);
  event->accept();
}

}  // namespace vh::roamer
