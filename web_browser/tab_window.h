#pragma once
// One tab of VH_Roamer: a page view with an optional log below it.  The
// frame hands the page commands to the active tab.

#include <QWidget>
#include <optional>

class QGroupBox;
class QPlainTextEdit;
class QWebEngineCertificateError;
class QWebEngineDownloadRequest;
class QWebEngineLoadingInfo;
class QWebEngineNewWindowRequest;

namespace vh {
class PageView;
}

namespace vh::roamer {

class frmMDIParent;

class frmMDIChild : public QWidget {
  Q_OBJECT
 public:
  // The tab takes its slot and address when it is made; the page starts
  // loading at once.
  frmMDIChild(frmMDIParent &frame, int slot, const QString &address, QWidget *parent = nullptr);

  int slot() const { return slot_; }
  QString AddressOfWindow;
  PageView *vbWB1 = nullptr;
  QGroupBox *frameLog = nullptr;
  QPlainTextEdit *txtLog = nullptr;
  QString currentAddress() const;
  QString pageTitle() const;

  void mnuFile_Print_Clack();
  void mnuView_ZoomIn_Clack();
  void mnuView_ZoomOut_Clack();
  void mnuEdit_ViewSource_Clack();
  void mnuEdit_CopyToRTF_Clack();
  void mnuEdit_Calendar_Clack();
  void mnuView_WindowSize_Clack();
  void mnuView_ScreenCapture_Clack();
  void reload();
  void stop();
  void goBack();
  void goForward();
  void navigate(const QString &address);
  void AddToLog(const QString &line);

  // Asks, when the settings say so, whether the tab may close.
  bool mayClose();
  // The text a context menu of this kind logs and whether the page's own
  // menu shows.
  void contextMenuAt(const QPoint &pos);

  static constexpr int kZoomSteps = 5;
  // The log frame's height in twips.
  static constexpr int kLogFrameHeight = 2400;
  // The screen capture waits this long for menus to close before it takes
  // its picture.
  static constexpr int kCaptureSettleMs = 2000;

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void onLoadingChanged(const QWebEngineLoadingInfo &info);
  void onNewWindow(QWebEngineNewWindowRequest &request);
  void onCertificateError(const QWebEngineCertificateError &error);
  void applyZoom();
  // The body of the page at AddressOfWindow.
  std::optional<QString> openingPageHtml();
  // The tab's own keys; true when taken.
  bool pageKey(const QKeyEvent &key);

  frmMDIParent &frame_;
  int slot_;
};

// The screen capture window on `target` (a tab, the favourite-site window).
void CaptureWindow(QWidget *target, QWidget *parent);

// Which error codes of a navigation are only noted, not logged.
bool isIgnoredNavigateStatus(int code);

}  // namespace vh::roamer
