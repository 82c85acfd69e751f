#include "common/web_view/browser_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>

#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/web_view/page_view.h"

namespace vh {

namespace {

// Sends mail addresses to the desktop's mail program; every other link
// stays in the view.
class BrowserPage : public QWebEnginePage {
 public:
  using QWebEnginePage::QWebEnginePage;

 protected:
  bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override {
    if (url.scheme() == QLatin1String("mailto")) {
      QDesktopServices::openUrl(url);
      return false;
    }
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
  }
};

}  // namespace

QString browserAddressOf(const QString &typed) {
  const QString t = typed.trimmed();
  if (t.isEmpty()) return {};
  const QUrl url(t);
  if (!url.scheme().isEmpty() && url.scheme().size() > 1) return t;
  const QString file = t.section(QLatin1Char('#'), 0, 0);
  if (QFileInfo(file).isFile()) {
    QUrl local = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
    if (t.contains(QLatin1Char('#'))) local.setFragment(t.section(QLatin1Char('#'), 1));
    return local.toString();
  }
  return QStringLiteral("http://") + t;
}

frmBrowser::frmBrowser(BrowserState &state, const QString &page, int anchor, QWidget *parent)
    : QDialog(parent), state_(state) {
  setObjectName(QStringLiteral("frmBrowser"));
  setWindowTitle(QStringLiteral("Internet browser"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  menuBar = objectNamed(new QMenuBar(this), "mnuBar");
  menuBar->addAction(QStringLiteral("E&xit"), this, &QWidget::close)->setObjectName(QStringLiteral("mnuExit"));
  if (state_.finderForm) {
    // The find-text program's menu: "&Open" a file from disk, "&Load" the
    // address.
    menuBar->addAction(QStringLiteral("&Open"), this, &frmBrowser::LoadLocalFile)
        ->setObjectName(QStringLiteral("mnuOpen"));
    menuBar->addAction(QStringLiteral("&Load"), this, &frmBrowser::GoToAddress)->setObjectName(QStringLiteral("mnuLoad"));
  } else {
    menuBar->addAction(QStringLiteral("&Centre screen"), this, &frmBrowser::CentreOnScreen)
        ->setObjectName(QStringLiteral("mnuCentreScreen"));
    menuBar->addAction(QStringLiteral("&Open"), this, &frmBrowser::GoToAddress)->setObjectName(QStringLiteral("mnuOpen"));
    menuBar->addAction(QStringLiteral("&Load"), this, &frmBrowser::LoadLocalFile)
        ->setObjectName(QStringLiteral("mnuLoad"));
  }
  auto tool = [this](const char *name, const char *caption, const char *tip) {
    auto *b = objectNamed(new QToolButton(this), name);
    b->setText(QString::fromUtf8(caption));
    b->setToolTip(QString::fromUtf8(tip));
    return b;
  };
  cmdCentreOnScreen = tool("cmdCentreOnScreen", "Centre", "Centre the window");
  btnExitBrowser = tool("btnExitBrowser", "Exit", "Close the browser");
  btnLoadFile = tool("btnLoadFile", "Load", "Load a local file");
  btnHome = tool("btnHome", "Home", "Home page");
  btnBack = tool("btnBack", "Back", "Back");
  btnForward = tool("btnForward", "Forward", "Forward");
  btnRefresh = tool("btnRefresh", "Refresh", "Load the page again");
  btnStop = tool("btnStop", "Stop", "Stop loading");
  btnGo = tool("btnGo", "Go", "Go to the address");
  txtAddress = objectNamed(new QComboBox(this), "txtAddress");
  txtAddress->setEditable(true);
  txtAddress->setInsertPolicy(QComboBox::NoInsert);
  auto *bar = new QHBoxLayout;
  for (QToolButton *b : {cmdCentreOnScreen, btnExitBrowser, btnLoadFile, btnHome, btnBack, btnForward, btnRefresh,
                         btnStop})
    bar->addWidget(b);
  bar->addWidget(txtAddress, 1);
  bar->addWidget(btnGo);
  WebBrowser1 = objectNamed(new PageView(this), "WebBrowser1");
  WebBrowser1->setPage(new BrowserPage(WebBrowser1));
  StatusBar1 = objectNamed(new QStatusBar(this), "StatusBar1");
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addLayout(bar);
  layout->addWidget(WebBrowser1, 1);
  layout->addWidget(StatusBar1);
  setMinimumSize(twipsToPixels(8400) / 2, twipsToPixels(6000) / 2);
  resize(std::max(twipsToPixels(8400), 640), std::max(twipsToPixels(6000), 480));
  if (state_.place) state_.place(*this);
  resize(std::max(width(), twipsToPixels(8400)), std::max(height(), twipsToPixels(6000)));

  connect(btnExitBrowser, &QToolButton::clicked, this, &QWidget::close);
  connect(cmdCentreOnScreen, &QToolButton::clicked, this, &frmBrowser::CentreOnScreen);
  connect(btnLoadFile, &QToolButton::clicked, this, &frmBrowser::LoadLocalFile);
  connect(btnHome, &QToolButton::clicked, this, &frmBrowser::Home);
  connect(btnBack, &QToolButton::clicked, WebBrowser1, &QWebEngineView::back);
  connect(btnForward, &QToolButton::clicked, WebBrowser1, &QWebEngineView::forward);
  connect(btnRefresh, &QToolButton::clicked, WebBrowser1, &QWebEngineView::reload);
  connect(btnStop, &QToolButton::clicked, WebBrowser1, &QWebEngineView::stop);
  connect(btnGo, &QToolButton::clicked, this, &frmBrowser::GoToAddress);
  connect(txtAddress->lineEdit(), &QLineEdit::returnPressed, this, &frmBrowser::GoToAddress);
  connect(WebBrowser1->page(), &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) {
    if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
      StatusBar1->showMessage(QStringLiteral("The page could not be shown: ") + info.url().toString() +
                              QStringLiteral(" (") + info.errorString() + QLatin1Char(')'));
    else if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
      StatusBar1->showMessage(info.url().toString());
  });

  if (state_.finderForm) setUpFinderForm();

  if (!page.isEmpty()) {
    state_.homeAddress = page;
    txtAddress->setEditText(page);
    navigate(anchor != 0 ? page + QStringLiteral("#P_") + QString::number(anchor) : page);
  } else {
    txtAddress->setEditText(state_.homeAddress);
  }
  loaded_ = true;
}

void frmBrowser::setUpFinderForm() {
  cmdCentreOnScreen->hide();
  const struct {
    QToolButton *button;
    const char *tip;
  } tips[] = {{btnExitBrowser, "Exit Browser"},         {btnLoadFile, "Load file from disk"},
              {btnHome, "Goto home"},                   {btnBack, "Move back on step"},
              {btnForward, "Move forward one step"},    {btnRefresh, "Refresh current page"},
              {btnStop, "Stop loading current page"},   {btnGo, "Goto address in text line on right"}};
  for (const auto &t : tips) t.button->setToolTip(QString::fromLatin1(t.tip));
  btnStatusBar = objectNamed(new QToolButton(this), "imgStatusBar");
  btnStatusBar->setText(QStringLiteral("Status"));
  btnStatusBar->setToolTip(QStringLiteral("Toggle status bar"));
  if (auto *bar = qobject_cast<QHBoxLayout *>(layout()->itemAt(0)->layout())) {
    bar->insertWidget(bar->indexOf(btnStop), btnStatusBar);
    // The go button stands before the address line here.
    bar->removeWidget(btnGo);
    bar->insertWidget(bar->indexOf(txtAddress), btnGo);
  }
  QFont addressFont(QStringLiteral("Segoe UI"));
  addressFont.setPointSizeF(9.75);
  txtAddress->setFont(addressFont);
  connect(btnStatusBar, &QToolButton::clicked, this, &frmBrowser::ToggleStatusBar);
  StatusBar1->setVisible(state_.statusBarShown);
  QPalette pale = txtAddress->palette();
  pale.setColor(QPalette::Base, QColor(255, 255, 225));
  txtAddress->setPalette(pale);
  // The loading state in place of the addresses the other form shows.
  disconnect(WebBrowser1->page(), &QWebEnginePage::loadingChanged, this, nullptr);
  // Only a page that came whole is done; a failed or stopped load says so.
  connect(WebBrowser1->page(), &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) {
    switch (info.status()) {
      case QWebEngineLoadingInfo::LoadStartedStatus: StatusBar1->showMessage(QStringLiteral(" Loading page ...")); break;
      case QWebEngineLoadingInfo::LoadSucceededStatus: StatusBar1->showMessage(QStringLiteral(" Done.")); break;
      case QWebEngineLoadingInfo::LoadStoppedStatus: StatusBar1->showMessage(QStringLiteral(" Loading stopped.")); break;
      case QWebEngineLoadingInfo::LoadFailedStatus:
        StatusBar1->showMessage(QStringLiteral(" The page could not be shown: ") + info.url().toString() +
                                QStringLiteral(" (") + info.errorString() + QLatin1Char(')'));
        break;
    }
  });
}

void frmBrowser::ToggleStatusBar() {
  state_.statusBarShown = !state_.statusBarShown;
  StatusBar1->setVisible(state_.statusBarShown);
}

void frmBrowser::showModal(BrowserState &state, const QString &page, int anchor, QWidget *parent) {
  frmBrowser window(state, page, anchor, parent);
  runModal(window);
}

void frmBrowser::navigate(const QString &address) {
  const QString url = browserAddressOf(address);
  if (url.isEmpty()) return;
  WebBrowser1->setUrl(QUrl(url));
  WebBrowser1->show();
}

void frmBrowser::GoToAddress() { navigate(txtAddress->currentText()); }

void frmBrowser::Home() {
  txtAddress->setEditText(state_.homeAddress);
  GoToAddress();
}

void frmBrowser::LoadLocalFile() {
  if (!state_.chooseFile) return;
  const QString file = state_.chooseFile();
  if (file.isEmpty()) return;
  txtAddress->setEditText(file);
  navigate(file);
}

void frmBrowser::CentreOnScreen() {
  QWidget *main = parentWidget() ? parentWidget()->window() : nullptr;
  if (isMaximized()) showNormal();
  if (!main) return;
  setGeometry(centredShare(main->geometry(), 95));
}

void frmBrowser::closeEvent(QCloseEvent *event) {
  if (loaded_ && !state_.finderForm) state_.homeAddress = txtAddress->currentText();
  // A minimised window is restored before it goes, so that it is placed
  // afresh the next time.
  if (state_.finderForm && isMinimized()) showMaximized();
  if (state_.keepPlace) state_.keepPlace(*this);
  QDialog::closeEvent(event);
}

}  // namespace vh
