#pragma once
// frmViewImage, PixelGlance's only main window: one image at a time in the
// image display, zoom, fit and stretch, the walk through the images of the
// folder in name order, the image list frame, the button bar and the menus;
// the commands that change or hand on the image file; the button colour,
// menu font and window placement.  Everything it opens is modal.

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include "common/platform/system/list_file.h"

class QAction;
class QFrame;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QSlider;
class QToolButton;

namespace vh {
class ImageView;
class CommandAvailability;
}

namespace vh::pixelglance {

// A folder's files that match a pattern, sorted by name ignoring case,
// hidden files left out (the hidden list box File1).
struct FolderFileList {
  QString folder;
  QString pattern;
  QStringList names;
  void read(const QString &folder, const QString &pattern);
  void reread() { read(folder, pattern); }
  int count() const { return int(names.size()); }
  // Exact comparison; -1 when absent.
  int indexOf(const QString &name) const { return int(names.indexOf(name)); }
  QString pathAt(int index) const;
};

// The folder part of a path (before its last "/"), and the name part.
QString folderOf(const QString &path);
QString nameOf(const QString &path);
// Joins a folder and a name with exactly one "/".
QString joinPath(const QString &folder, const QString &name);

class frmViewImage : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmViewImage(QWidget *parent = nullptr);
  ~frmViewImage() override;

  // The load handler: settings read, command line taken, image shown.
  void startUp(const QString &commandLine);

  // --- Loading, caption, navigation, opening ---
  void LoadCurrentImage();
  void ApplyBackground();
  void ShowCaption();
  void FindCurrentIndex();
  void GoFirst();
  void GoPrevious();
  void GoNext();
  void GoLast();
  void OpenWithPicker();
  void OpenImagePath(const QString &path);
  void OpenFromImageList();
  void ShowImageList();
  void HideImageList();
  void PreviewFromImageList();
  void ToggleButtonBar();
  void ShowSettings();
  void LayOut();

  // --- Zoom and fit ---
  void ZoomIn();
  void ZoomOut();
  void ApplyZoomSlider(int value);
  void ResetZoom();
  void FitImageToWindow();
  void ToggleStretch();       // double-click on the image
  void ToggleStretchMenu();   // "&Toggle stretch" (F12)
  void ActualSize();
  void FitToWidth();
  void FitToHeight();
  void CycleBackground();

  // --- Image operations ---
  void SaveImage(int askForName);
  void RotateLeft();
  void RotateRight();
  void Brighten();
  void Darken();
  void RestoreOriginal();
  void DeleteImage();
  void SetAsDesktopBack();
  void CopyImageToClipboard();
  void BuildImageInfo();
  void YourEditor();
  void ExplorerWindow();
  void GotoDesktop();

  // --- Appearance and placement ---
  void ApplyButtonColour();
  void SetButtonColour();
  void SetMenuFont();
  void ApplyMenuFont();
  void CentreOnScreen();
  void ProgramWindowSize();

  // Window values.
  int StretchOn = 0;
  int LastZoomValue = 256;
  bool LastOperationOk = false;
  QString CommandLineFile;
  QString ImageFolder;
  FolderFileList File1;

  // Controls, by the names the program knows them by.
  ImageView *ImageKit1;
  QWidget *picToolbar;
  QSlider *ZoomSlider;
  QFrame *frameDirList;
  QLineEdit *txtFilePath;
  QListWidget *filDirList;
  QPushButton *cmdPreview, *cmdHideFrame;
  QToolButton *imgNext, *imgPrevious;

  QToolButton *button(const QString &name) const;
  QAction *action(const QString &name) const;
  // The six top-level items shown while the button bar is hidden.
  QList<QAction *> barlessItems;

 protected:
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildToolbar();
  void buildMenus();
  void buildAvailability();
  vh::CommandAvailability *availability_ = nullptr;
  QList<QWidget *> availabilityButtons_;
  void buildImageListFrame();
  void displayKey(QKeyEvent *event);
  bool navigationButtonKey(QKeyEvent *event);
  void rotate(bool clockwise);
  // False when nothing was written; `refusal` says why when writing would
  // have lost part of the file the picture was read from.
  bool saveTo(const QString &target, QString *refusal);
  void loadPath(const QString &path);
  QString fillImageListFrame();
  // The size and time of the file shown, as it was read or last written
  // here; a save over a file that no longer has them would lose another
  // program's changes.
  struct ReadStamp {
    QString path;
    FileStamp stamp;
    void take(const QString &file);
    bool matches(const QString &file) const;
  } read_;
  QList<QToolButton *> buttons_;
  QList<QAction *> actions_;
};

}  // namespace vh::pixelglance
