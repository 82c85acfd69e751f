#include "web_browser/tab_window.h"

#include "common/viewer_dialogs/capture_window.h"
#include "web_browser/roamer_chooser.h"

#include <QAuthenticator>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTabWidget>
#include <QWebEngineCertificateError>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>

#include "common/core/control_helpers.h"
#include "common/format_dialogs/calendar_window.h"
#include "common/platform/system/message_box.h"
#include "common/web_view/page_error_codes.h"
#include "common/web_view/page_request_filter.h"
#include "common/web_view/page_print_dialog.h"
#include "common/web_view/page_view.h"
#include "web_browser/login_dialog.h"
#include "web_browser/roamer_settings.h"
#include "web_browser/roamer_window.h"
#include "web_browser/status_codes.h"
#include "web_browser/text_editor.h"

namespace vh::roamer {

frmMDIChild::frmMDIChild(frmMDIParent &frame, int slot, const QString &address, QWidget *parent)
    : QWidget(parent), frame_(frame), slot_(slot) {
  setObjectName(QStringLiteral("frmMDIChild"));
  setProperty("Tag", QString::number(slot));
  AddressOfWindow = address;
  vbWB1 = new PageView(this);
  vbWB1->setObjectName(QStringLiteral("vbWB1"));
  vbWB1->installEventFilter(this);
  vbWB1->setPage(new QWebEnginePage(frame.profile(), vbWB1));
  vbWB1->page()->setUrlRequestInterceptor(frame.tabRequestFilter());
  for (QWidget *inner : vbWB1->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) inner->installEventFilter(this);
  frameLog = new QGroupBox(QStringLiteral(" Log window "), this);
  frameLog->setObjectName(QStringLiteral("frameLog"));
  QFont logFont(QStringLiteral("Segoe UI"));
  logFont.setPointSizeF(8.25);
  frameLog->setFont(logFont);
  txtLog = new QPlainTextEdit(frameLog);
  txtLog->setObjectName(QStringLiteral("txtLog"));
  txtLog->setFrameShape(QFrame::NoFrame);
  txtLog->setReadOnly(true);
  txtLog->setLineWrapMode(QPlainTextEdit::NoWrap);
  frameLog->setVisible(frame.settings.number(line::ShowLogWindow) == 1);
  frameLog->resize(frameLog->width(), kLogFrameHeight / 15);

  QWebEnginePage *page = vbWB1->page();
  connect(page, &QWebEnginePage::loadStarted, this, [this] { frame_.setStatusText(QStringLiteral(" Loading page ...")); });
  connect(page, &QWebEnginePage::loadFinished, this, [this](bool) {
    frame_.setStatusText(QStringLiteral(" Done."));
    AddToLog(QStringLiteral("vbWB1_DocumentComplete --- ") + vbWB1->url().toString());
  });
  connect(page, &QWebEnginePage::linkHovered, this, [this](const QString &link) {
    if (!link.isEmpty()) frame_.setStatusText(link);
  });
  connect(page, &QWebEnginePage::titleChanged, this, [this](const QString &title) {
    if (!title.isEmpty()) frame_.setTabCaption(this, title);
    frame_.updateCaption();
    if (frame_.activeTab() == this) frame_.txtAddress->setEditText(currentAddress());
  });
  connect(page, &QWebEnginePage::urlChanged, this, [this] {
    if (frame_.activeTab() == this) frame_.txtAddress->setEditText(currentAddress());
  });
  connect(page, &QWebEnginePage::loadingChanged, this, &frmMDIChild::onLoadingChanged);
  connect(page, &QWebEnginePage::newWindowRequested, this, &frmMDIChild::onNewWindow);
  connect(page, &QWebEnginePage::certificateError, this, &frmMDIChild::onCertificateError);
  // A site or a proxy that asks for a sign-in gets what the user types.
  connect(page, &QWebEnginePage::authenticationRequired, this,
          [this](const QUrl &, QAuthenticator *authenticator) { AnswerAuthentication(authenticator, window()); });
  connect(page, &QWebEnginePage::proxyAuthenticationRequired, this,
          [this](const QUrl &, QAuthenticator *authenticator, const QString &) {
            AnswerAuthentication(authenticator, window());
          });
  connect(page, &QWebEnginePage::windowCloseRequested, this, [] {});  // a page never closes its tab
  connect(vbWB1, &PageView::contextMenuAsked, this, &frmMDIChild::contextMenuAt);
  navigate(address);
}

QString frmMDIChild::currentAddress() const {
  const QUrl url = vbWB1->url();
  return url.isEmpty() ? AddressOfWindow : (url.isLocalFile() ? url.toLocalFile() : url.toString());
}

QString frmMDIChild::pageTitle() const { return vbWB1->title(); }

void frmMDIChild::navigate(const QString &address) { vbWB1->setUrl(urlOfAddress(address)); }

void frmMDIChild::AddToLog(const QString &line) {
  txtLog->moveCursor(QTextCursor::End);
  txtLog->insertPlainText(line + kCrLf);
  txtLog->moveCursor(QTextCursor::End);
}

bool isIgnoredNavigateStatus(int code) {
  return code == 0 || code == 100 || code == 200 || code == 202 || code == 302 || code == 408;
}

void frmMDIChild::onLoadingChanged(const QWebEngineLoadingInfo &info) {
  // The address being opened, not the one the view still shows.
  if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
    AddToLog(QStringLiteral("vbWB1_BeforeNavigate2 --- ") + info.url().toString());
  if (info.status() != QWebEngineLoadingInfo::LoadFailedStatus) return;
  const int code = navigateErrorCode(info);
  if (isIgnoredNavigateStatus(code)) return;
  AddToLog(QStringLiteral("vbWB1_NavigateError: ") + info.url().toString() + kCrLf + QStringLiteral("StatusCode: ") +
           StatusCodeText(code));
}

void frmMDIChild::onNewWindow(QWebEngineNewWindowRequest &request) {
  AddToLog(QStringLiteral("New Winodw2 ---"));
  const QString address = request.requestedUrl().toString();
  const int policy = int(frame_.settings.number(line::PopupPolicy));
  if (policy == 0) return;  // not opened: the page gets no window
  if (policy == 2 && msgBox(QStringLiteral("Load this item into a new window?") + kCrLf + kCrLf + address,
                            mb::YesNo | mb::Question) != mb::Yes)
    return;
  frame_.txtAddress->setEditText(address);
  frame_.OpenAddressAsNewWindow(address);
}

void frmMDIChild::onCertificateError(const QWebEngineCertificateError &error) {
  QWebEngineCertificateError answer = error;
  answer.defer();
  const int code = certificateErrorCode(int(error.type()));
  if (msgBox(QStringLiteral("Security Problem:") + kCrLf + StatusCodeText(code) + kCrLf + QStringLiteral("Proceed?"),
             mb::YesNo | mb::Critical) == mb::Yes)
    answer.acceptCertificate();
  else
    answer.rejectCertificate();
}

void frmMDIChild::contextMenuAt(const QPoint &pos) {
  const QWebEngineContextMenuRequest *request = vbWB1->lastContextMenuRequest();
  if (!request) return;
  bool pageMenu = true;
  if (request->mediaType() == QWebEngineContextMenuRequest::MediaTypeImage) {
    AddToLog(QStringLiteral("OnContextMenu_IMAGE>> ") + request->mediaUrl().toString());
    if (request->linkUrl().isValid())
      AddToLog(QStringLiteral("OnContextMenu_IMAGE_ANCHOR>> ") + request->linkUrl().toString());
  } else if (request->linkUrl().isValid()) {
    AddToLog(QStringLiteral("OnContextMenu_ANCHOR>> ") + request->linkUrl().toString());
  } else if (!request->selectedText().isEmpty()) {
    AddToLog(QStringLiteral("OnContextMenu_TEXTSELECT"));
  } else if (request->isContentEditable()) {
    AddToLog(QStringLiteral("OnContextMenu_CONTROL"));
    pageMenu = false;
  } else {
    AddToLog(QStringLiteral("OnContextMenu_Unknown_Default"));
    pageMenu = false;
  }
  if (!pageMenu) return;
  QMenu *menu = vbWB1->createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(vbWB1->mapToGlobal(pos));
}

void frmMDIChild::applyZoom() { vbWB1->setZoomFactor(zoomFactorOfStep(frame_.zoomStep())); }

void frmMDIChild::mnuView_ZoomIn_Clack() {
  frame_.setZoomStep(std::min(frame_.zoomStep() + 1, kZoomSteps - 1));
  applyZoom();
}

void frmMDIChild::mnuView_ZoomOut_Clack() {
  frame_.setZoomStep(std::max(frame_.zoomStep() - 1, 0));
  applyZoom();
}

void frmMDIChild::mnuFile_Print_Clack() {
  auto *printer = new QPrinter(QPrinter::HighResolution);
  PagePrintDialog dialog(printer, this);
  if (!dialog.run()) {
    delete printer;
    return;
  }
  // The page prints in the background; the printer lives until it is done.
  connect(vbWB1, &QWebEngineView::printFinished, this, [printer](bool) { delete printer; }, Qt::SingleShotConnection);
  vbWB1->print(printer);
}

// The page the tab was opened with, fetched anew beside the one shown, which
// stays as it is.  A page that does not answer in time gives nothing rather
// than holding the program.
std::optional<QString> frmMDIChild::openingPageHtml() {
  return fetchedPageBodyHtml(frame_.profile(), frame_.tabRequestFilter(), urlOfAddress(AddressOfWindow));
}

void frmMDIChild::mnuEdit_ViewSource_Clack() {
  const std::optional<QString> html = openingPageHtml();
  if (html) ShowTextEditorWithText(*html, false, window());
}

// The page's contents with their formatting, as the HTML reads.
void frmMDIChild::mnuEdit_CopyToRTF_Clack() {
  const std::optional<QString> html = openingPageHtml();
  if (html) ShowTextEditorWithText(*html, true, window());
}
// The tab itself is the source: its page and log as they stand.
void frmMDIChild::mnuView_ScreenCapture_Clack() { CaptureWindow(this, window()); }

void CaptureWindow(QWidget *target, QWidget *parent) {
  CaptureForm form;
  form.placeRole = QStringLiteral("CaptureScreen");
  form.qualityRole = QStringLiteral("JpegQuality");
  form.settleMs = frmMDIChild::kCaptureSettleMs;
  form.pickSavePath = [](const QString &proposed) { return chooseCaptureFile(proposed); };
  form.jpegWhateverEnding = true;
  frmCaptureScreen::showModal(target, form, parent);
}

void frmMDIChild::mnuEdit_Calendar_Clack() { frmMonthCalendar::showModal(this); }

void frmMDIChild::mnuView_WindowSize_Clack() {
  frame_.MDITabs1->setCurrentWidget(this);
  updateGeometry();
}

void frmMDIChild::reload() { vbWB1->reload(); }
void frmMDIChild::stop() { vbWB1->stop(); }
void frmMDIChild::goBack() { vbWB1->back(); }
void frmMDIChild::goForward() { vbWB1->forward(); }

bool frmMDIChild::mayClose() {
  if (frame_.IsRedundantCopy) return true;
  if (frame_.settings.number(line::ConfirmWindowClose) != 1) return true;
  return msgBox(QStringLiteral("Close the current window ?") + kCrLf + kCrLf + frame_.txtAddress->currentText(),
                mb::YesNo | mb::Question) == mb::Yes;
}

void frmMDIChild::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  if (isMinimized()) return;
  // In twips: the page 60 from the left and 80 from the top; the log frame,
  // when shown, 120 in from either side and 120 above the bottom.
  const auto px = [](int twips) { return twips / 15; };
  const int w = width(), h = height();
  int pageHeight = h - px(80) - px(60);
  if (!frameLog->isHidden()) {
    const int logHeight = frameLog->height();
    frameLog->setGeometry(px(120), h - px(120) - logHeight, std::max(w - px(240), 0), logHeight);
    // The box 240 twips narrower than its frame, below the frame's caption.
    const int captionHeight = frameLog->fontMetrics().height() + 4;
    txtLog->setGeometry(px(120), captionHeight, std::max(frameLog->width() - px(240), 0),
                        std::max(logHeight - captionHeight - px(120), 0));
    pageHeight = h - px(80) - logHeight - px(240);
  }
  vbWB1->setGeometry(px(60), px(80), std::max(w - px(120), 0), std::max(pageHeight, 0));
}

void frmMDIChild::keyPressEvent(QKeyEvent *event) {
  if (pageKey(*event)) return;
  QWidget::keyPressEvent(event);
}

bool frmMDIChild::pageKey(const QKeyEvent &key) {
  const bool keypad = key.modifiers() & Qt::KeypadModifier;
  if (keypad && key.key() == Qt::Key_Plus) {
    mnuView_ZoomIn_Clack();
    return true;
  }
  if (keypad && key.key() == Qt::Key_Minus) {
    mnuView_ZoomOut_Clack();
    return true;
  }
  if (key.key() == Qt::Key_Clear) {
    frame_.ShowLoadedPages();
    return true;
  }
  return false;  // the page's own (Ctrl+O is the frame's menu key)
}

bool frmMDIChild::eventFilter(QObject *watched, QEvent *event) {
  // The page takes its keys through the view's inner widget, which the view
  // makes when it first shows; the tab sees them before the page does.
  if (watched == vbWB1 && event->type() == QEvent::ChildAdded) {
    QObject *child = static_cast<QChildEvent *>(event)->child();
    if (child->isWidgetType()) child->installEventFilter(this);
  } else if (watched != vbWB1 && event->type() == QEvent::KeyPress) {
    if (pageKey(*static_cast<QKeyEvent *>(event))) return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace vh::roamer

#include "moc_tab_window.cpp"
