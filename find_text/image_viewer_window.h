#pragma once
// frmQuickImageViewer, "Image Viewer": one picture at a time, fitted into
// the window or at its own size, stepped through the pictures of its
// folder, zoomed, scrolled, copied to the clipboard or as a file, with a
// short information sheet (frmQuickImageInfo) and a picker of folder and
// picture (frmQuickImageList).
//
// The program-wide values of the viewer (the picture shown, its position
// in the list and the background state) last for the run in
// ImageViewerState.

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QSize>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QListWidget;
class QComboBox;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace vh::seeker {

inline constexpr char kImagePattern[] = "*.jpg;*.jpeg;*.bmp;*.gif;*.png;*.tif;*.ico";

struct ImageViewerState {
  QString currentFile;  // g_CurrentFile
  int index = 0;        // g_ImageIndex
  int backColour = 0;   // g_ImageBackColour: 0, 1 or 2
};
ImageViewerState &imageViewerState();

// The picture files of a folder that fit the pattern, in name order.
QStringList imageListOf(const QString &folder);

// Where the picture lands in the image area (pixels of the client area; the
// area begins `top` below the client's top and is `area` large).  A
// picture as large as the area is shrunk to it; a smaller one is grown to
// fill it when `enlarge`, else shown at its own size, centred.
QRect fitImageRect(const QSize &picture, const QSize &area, int top, bool enlarge);
// The picture is large when it reaches the area's height less the tool
// bar's overlap or its width.
bool isLargePicture(const QSize &picture, const QSize &area, int overlap);
// A zoom step: a tenth of the present size more or less, without limit.
QSize zoomedSize(const QSize &size, bool in);
// The thirteen lines of the information sheet.
QStringList imageInfoLines(const QString &file, const QSize &pixels, const QString &folder, const QDateTime &now);

// The picture area of the viewer: it draws the part of the picture that
// shows, at the size the area has, so that a picture zoomed far beyond the
// screen costs no more memory than one fitted into it.
class QuickImagePicture : public QLabel {
 public:
  using QLabel::QLabel;
  void setPicture(const QImage &picture);
  const QImage &picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  QImage picture_;
  QImage shrunk_;  // the picture at the size it is drawn, when that is smaller
};

class frmQuickImageViewer : public QDialog, public ModalDriver<frmQuickImageViewer> {
 public:
  explicit frmQuickImageViewer(QWidget *parent = nullptr);
  ~frmQuickImageViewer() override;
  // g_CurrentFile is shown; the list is the current folder's.
  static void showModal(QWidget *parent = nullptr);

  QMenuBar *menuBar = nullptr;
  QToolButton *cmdExit, *cmdOpen, *cmdFromList, *cmdInfo, *cmdCopyImage, *cmdStretch, *cmdActualSize, *cmdZoomOut,
      *cmdZoomIn, *cmdBackColour, *cmdCopy, *cmdFirst, *cmdPrevious, *cmdNext, *cmdLast;
  QuickImagePicture *Image1 = nullptr;
  QScrollBar *HScroll1 = nullptr, *VScroll1 = nullptr;

  void ShowCurrentImage();
  void FitImage(bool enlarge);
  void ToggleStretch();
  void AutoFitQuestion();
  void ActualSize();
  void ZoomImage(bool in);
  void ShowFirstImage();
  void ShowPreviousImage();
  void ShowNextImage();
  void ShowLastImage();
  void OpenImageFile();
  void GetFromList();
  void CopyFile();
  void CopyImageToClipboard();
  void ShowImageInfo();
  void BackColour();

  QString folder() const { return folder_; }
  QStringList list() const { return list_; }
  bool stretched() const { return stretch_; }
  bool actualSizeMode() const { return actualSizeMode_; }
  QSize pictureSize() const { return picture_.size(); }
  QSize areaSize() const;
  int areaTop() const;
  // The size the picture is drawn at, inside the image's border.
  QSize pictureAreaSize() const;

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;
  void showEvent(QShowEvent *event) override;

 private:
  bool shown_ = false;
  void pointListAt(const QString &folder);
  int positionOf(const QString &path) const;
  void showAtIndex();
  void applyBackColour();
  void setUpScrollBars(bool fromZoom);
  void scrolled(bool horizontal, int value);
  void place(const QRect &r);
  QString startFolder_;
  QString folder_;
  QStringList list_;
  QImage picture_;
  bool stretch_ = true;
  bool actualSizeMode_ = false;
  bool autoFit_ = false;
  int lastH_ = 0, lastV_ = 0;
};

class frmQuickImageList : public QDialog, public ModalDriver<frmQuickImageList> {
 public:
  // Lists the viewer's folder; the choice goes to `chosen` and the state's
  // index, and `folder` follows the folder list.
  frmQuickImageList(QString &folder, QWidget *parent = nullptr);
  static QString choose(QString &folder, QWidget *parent = nullptr);

  QComboBox *drvList = nullptr;
  QListWidget *dirList = nullptr, *List1 = nullptr;
  QLineEdit *Text1 = nullptr;
  QPushButton *cmdLoad = nullptr, *cmdCancel = nullptr;
  QString chosen;  // g_ImageFromList

  void FillImageList();
  void EnterFolder(const QString &folder);
  void Load();

 private:
  void fillFolders();
  QString &folder_;
};

class frmQuickImageInfo : public QDialog, public ModalDriver<frmQuickImageInfo> {
 public:
  frmQuickImageInfo(const QStringList &lines, QWidget *parent = nullptr);
  static void showModal(const QStringList &lines, QWidget *parent = nullptr);
  QPlainTextEdit *Text1 = nullptr;
  QPushButton *cmdClose = nullptr;
};

}  // namespace vh::seeker
