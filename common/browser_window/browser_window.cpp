#include "common/browser_window/browser_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "common/browser_window/browser_page_module.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/page_address.h"
#include "common/platform/system/suite_module.h"
#include "common/platform/system/units.h"

namespace vh {

namespace {

browser_page::Make pageMaker(QString *why) {
  return suiteModuleFunctionAs<browser_page::Make>(QString::fromLatin1(browser_page::kModule), browser_page::kMake, why);
}

}  // namespace

QString browserAddressOf(const QString &typed) { return pageAddressOf(typed).toString(); }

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
  QString why;
  if (const browser_page::Make make = pageMaker(&why)) {
    WebBrowser1 = make(this, [this](browser_page::Loading status, const QUrl &url, const QString &error) {
      showLoading(int(status), url, error);
    });
  } else {
    auto *reason = new QLabel(QStringLiteral("The page viewer cannot be loaded: ") + why, this);
    reason->setWordWrap(true);
    reason->setAlignment(Qt::AlignCenter);
    WebBrowser1 = reason;
  }
  WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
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
  if (state_.smallestWidthTwips > 0 && state_.smallestHeightTwips > 0) {
    setMinimumSize(twipsToPixels(state_.smallestWidthTwips), twipsToPixels(state_.smallestHeightTwips));
    resize(std::max(width(), minimumWidth()), std::max(height(), minimumHeight()));
  }

  connect(btnExitBrowser, &QToolButton::clicked, this, &QWidget::close);
  connect(cmdCentreOnScreen, &QToolButton::clicked, this, &frmBrowser::CentreOnScreen);
  connect(btnLoadFile, &QToolButton::clicked, this, &frmBrowser::LoadLocalFile);
  connect(btnHome, &QToolButton::clicked, this, &frmBrowser::Home);
  // The view's own slots, by name: the window links no part of the engine.
  for (const auto &[button, slot] : {std::pair{btnBack, "back"}, std::pair{btnForward, "forward"},
                                     std::pair{btnRefresh, "reload"}, std::pair{btnStop, "stop"}})
    connect(button, &QToolButton::clicked, WebBrowser1, [this, slot = slot] { QMetaObject::invokeMethod(WebBrowser1, slot); });
  connect(btnGo, &QToolButton::clicked, this, &frmBrowser::GoToAddress);
  connect(txtAddress->lineEdit(), &QLineEdit::returnPressed, this, &frmBrowser::GoToAddress);
  if (state_.finderForm) setUpFinderForm();
  for (const auto &[name, tip] : state_.buttonTips)
    if (auto *button = findChild<QToolButton *>(name)) button->setToolTip(tip);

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
}

void frmBrowser::showLoading(int status, const QUrl &url, const QString &error) {
  using browser_page::Loading;
  const auto loading = Loading(status);
  if (loading == Loading::Failed) {
    StatusBar1->showMessage((state_.finderForm ? QStringLiteral(" ") : QString()) +
                            QStringLiteral("The page could not be shown: ") + url.toString() + QStringLiteral(" (") +
                            error + QLatin1Char(')'));
    return;
  }
  if (!state_.finderForm) {
    if (loading == Loading::Succeeded) StatusBar1->showMessage(url.toString());
    return;
  }
  // The finder form tells the loading state in place of the addresses the
  // other form shows; only a page that came whole is done.
  if (loading == Loading::Started) StatusBar1->showMessage(QStringLiteral(" Loading page ..."));
  if (loading == Loading::Succeeded) StatusBar1->showMessage(QStringLiteral(" Done."));
  if (loading == Loading::Stopped) StatusBar1->showMessage(QStringLiteral(" Loading stopped."));
}

void frmBrowser::ToggleStatusBar() {
  state_.statusBarShown = !state_.statusBarShown;
  StatusBar1->setVisible(state_.statusBarShown);
}

void frmBrowser::showModal(BrowserState &state, const QString &page, int anchor, QWidget *parent) {
  QString why;
  if (!pageMaker(&why)) {
    msgBox(QStringLiteral("The internet browser cannot be opened:\r\n\r\n") + why, mb::OkOnly | mb::Exclamation,
           QString(), parent);
    return;
  }
  frmBrowser window(state, page, anchor, parent);
  runModal(window);
}

void frmBrowser::navigate(const QString &address) {
  const QString url = browserAddressOf(address);
  if (url.isEmpty()) {
    if (!address.trimmed().isEmpty()) msgBox(refusedPageAddressText(address), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  WebBrowser1->setProperty("url", QUrl(url));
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
  if (state_.loadedFileIsHome) state_.homeAddress = file;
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
