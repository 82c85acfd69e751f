#pragma once
// frmImageAlterSize ("Alter si&ze of image files"): resized copies of the
// checked pictures of the main window's folder, by a percentage of each
// picture, a standard size or typed values, in the chosen type and JPEG
// quality, into the chosen folder, with an optional addition to the names.
// Each file is written whole (a temporary file of its own renamed over the
// target); Esc stops the run between files.
//
// Settings lines: 287 the addition, 288 "Use addition on saving", 371 the
// extension and 372 the percentage (list positions), 373 the JPEG quality
// (a percentage, the same setting as 506),
// 374 the size mode (1 percent, 2 fixed size, 3 manual value), 419 "No
// change".

#include <QDialog>
#include <QSize>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace vh::shelver {

class ShelverSettings;

// The output file's name: with the addition (when used and not blank)
// before the last "."; its ending replaced by `extension` unless `keep`.
QString resizeOutputName(const QString &sourceName, const QString &addition, bool useAddition, bool keep,
                         const QString &extension);
// The size a picture of `size` becomes at `percent` (rounded, a side at
// least one pixel; 100 keeps).
QSize percentSize(QSize size, int percent);
// Whether a picture of `size` fits the pictures' memory allowance
// (kImageAllocationLimitMb), and the words for one that does not.
bool resizeFitsMemory(QSize size);
QString resizeTooLargeText(QSize size);
// The width box's value for a typed height (and the other way round),
// keeping the reference's shape; 0 for a reference without a size.
int otherSide(int typed, QSize reference, bool typedIsHeight);

// One file of a run: read at no more than the size needed, resized and
// written whole to `target` in the format its ending names (JPEG at
// `quality`).  False with the reason when nothing was written;
// `unreadable` tells a source that could not be read, and `sizeRefused` a
// new size of no pixels or of more than the memory allowance (refused
// before anything is decoded), from a target that could not be written.
bool resizeImageFile(const QString &source, const QString &target, int percent, QSize fixed, int quality,
                     QString *error, bool *unreadable = nullptr, bool *sizeRefused = nullptr);

class frmImageAlterSize : public QDialog, public ModalDriver<frmImageAlterSize> {
 public:
  struct Services {
    std::function<QString(const QString &start)> pickFolder;  // "" when cancelled
    std::function<void(const QString &file)> viewImage;
    // The image window's inner size, shown in the caption.
    QSize imageWindowSize;
  };
  // "Screen Height h,  Screen Width w   (pixels)".
  static QString captionFor(QSize imageWindow);
  frmImageAlterSize(ShelverSettings &settings, const QString &folder, Services services, QWidget *parent = nullptr);
  // 1 when at least one file was written.
  static int showModal(ShelverSettings &settings, const QString &folder, Services services, QWidget *parent);

  QTreeWidget *lstImageFiles;
  // The thumbnails of the listed pictures, decoded small a few at a time
  // after the list is shown; a click selects the file's entry, a double
  // click shows it.
  QListWidget *ImageKitThumb1;
  QLineEdit *txtFileDetails, *txtCurrentFolder, *txtWidth, *txtHeight, *txtAdditionToFileName;
  QListWidget *lstExtensions, *lstJPEGQuality, *lstPercentageSize, *lstImageSizes;
  QCheckBox *chkNoChangeOfExtension, *chkUseAdditionToFileName;
  QRadioButton *optSizeType1, *optSizeType2, *optSizeType3;
  QPushButton *cmdSave, *cmdSelectAll, *cmdDeselectAll, *cmdFolderForSave, *cmdViewImage, *cmdCancel;
  QMenuBar *menuBar;
  QAction *mnuViewImage, *mnuSelectAll, *mnuDeselectAll, *mnuExit;

  void FillImageList();
  // True when every thumbnail has been decoded.
  bool thumbnailsDone() const;
  void CheckAll(bool on);
  // "&Save images with altered sizes": the question, then the run.
  void SaveImages();
  // The run over the checked files; the number written.
  int RunResize();
  int written() const { return writtenTotal_; }
  QString outputFolder() const { return outputFolder_; }
  void setOutputFolder(const QString &folder);

 protected:
  void done(int result) override;
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void setColumnWidths();
  void fillThumbnails(int from, int generation);
  int thumbnailGeneration_ = 0;
  void percentageClicked();
  void standardSizeClicked();
  void heightTyped();
  void widthTyped();
  // The fixed or typed size; nullopt (and said) when a box holds 0 or no
  // whole number.
  std::optional<QSize> typedSize();
  ShelverSettings &settings_;
  QString folder_, outputFolder_;
  Services services_;
  QSize reference_;
  bool guard_ = false;
  bool stop_ = false;
  bool running_ = false;
  int writtenTotal_ = 0;
};

void installImageResizeCommand(class frmFileManager &main);

}  // namespace vh::shelver
