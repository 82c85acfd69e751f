#pragma once
// frmImageProcessor: one picture at a time, stepping through the pictures
// of its folder; opened (without waiting) by the file-type dispatcher for
// a picture unless "Always use external graphics program" is on.  It lays
// the picture out at its own size (or fitted when it is larger than the
// room), fits it to the window, its width or its height, zooms in steps,
// turns it (the two turn buttons write the file whole at once), brightens,
// darkens and changes its gamma (undone with Ctrl+Z), and cycles the
// frame colour and three window placements.
//
// Settings lines: 375-378 the place (twips), 147 the frame colour mode,
// 501 the button colour, 646 "Always fit to window".

#include <QDialog>
#include <QImage>
#include <QStringList>

#include "common/platform/documents/image_file.h"

class QComboBox;
class QMenuBar;
class QPushButton;
class QRubberBand;
class QSlider;

namespace vh {
class ImageView;
}

namespace vh::shelver {

class frmFileManager;
class ShelverSettings;

// The pictures of a file's folder, in the order a file list shows them,
// and the file's place among them (0 when its name is not there).
struct ImageFolderList {
  QString folder;
  QStringList names;
  int position = 0;
};
QString imageListPattern();
ImageFolderList imageFolderListOf(const QString &file);
// "path     [ 3 of 12 ]", or the path alone with plain caption.
QString imageCaption(const QString &path, int position, int count, bool plain);
// The picture turned and written whole to its file, at the JPEG quality
// for a JPEG; false with the reason when the file is as it was (also for
// a file of several pictures, of which only the one shown would remain,
// or one in printing inks, which would come back in screen colours).  A
// JPEG carries the header segments given (JpegHeaderParts::segments).
// Those refusals guard the file the picture was read from: with
// overItsOwnFile false (another file the user chose to replace) the
// picture is written as the name's format holds it, its see-through
// pixels in a JPEG or BMP as they show over `shownOver`.
bool saveTurnedImage(const QImage &image, const QString &path, int jpegQuality, QString *error,
                     const QByteArray &exif = QByteArray(), bool overItsOwnFile = true,
                     const QColor &shownOver = Qt::white);
// Each channel through the gamma curve (0.9 lightens, 1.1 darkens).
QImage gammaAdjusted(const QImage &image, double gamma);

// The part of the picture under a rectangle of the viewer's window: the
// picture drawn at `drawn` size, centred when smaller than the window,
// else scrolled by `scroll`; clipped to the picture, empty when outside.
QRect selectionInPicture(const QRect &onScreen, QSize window, QSize drawn, QPoint scroll, QSize picture);

// The user's image editor (settings line 833) on a file; the cannot-locate
// box when it is not set or not there.
void LoadWithImageEditor(frmFileManager &main, const QString &file);

class frmImageProcessor : public QDialog {
 public:
  enum class Layout { Natural, Fitted, FitWidth, FitHeight, Zoomed };

  frmImageProcessor(frmFileManager &main, const QString &file, bool plainCaption, QWidget *parent = nullptr);
  // Without waiting, as the dispatcher opens it; the window deletes itself
  // when closed.
  static frmImageProcessor *showModeless(frmFileManager &main, const QString &file, bool plainCaption);
  static frmImageProcessor *current();

  ImageView *ImageViewer1 = nullptr;
  QMenuBar *menuBar = nullptr;
  QComboBox *lstJPEGQuality = nullptr;
  QSlider *ZoomSlider = nullptr;
  QPushButton *cmdExit, *cmdNext, *cmdPrevious, *cmdFirst, *cmdLast, *cmdFitToWindow, *btnFitToWidth, *btnFitToHeight,
      *cmdZoomIn, *cmdZoomOut, *cmdRotateRight, *cmdRotateLeft, *cmdAlwaysFitToWindow, *cmdCentreOnScreen,
      *cmdBackColor, *cmdBrighten, *cmdDarken, *cmdPanning, *cmdExplorer;
  QPushButton *cmdOpen, *cmdInfo, *cmdSave, *cmdSaveAs, *cmdPrintImage, *cmdDelete, *cmdImageEditor, *cmdEditImage,
      *cmdCopyToFile, *cmdCopyToClipboard, *cmdRotate, *cmdEffects, *cmdMoreEffects, *cmdSelectRectangle, *cmdCrop,
      *cmdCroptoClipboard;
  QRubberBand *selection = nullptr;

  QString currentFile() const { return file_; }
  const ImageFolderList &list() const { return list_; }
  Layout layout() const { return layout_; }
  int frameColourMode() const { return frameMode_; }

  void ShowCurrentImage();
  void ShowFirstImage();
  void ShowPreviousImage();
  void ShowNextImage();
  void ShowLastImage();
  void ToggleFitToWindow();
  void FitToWidth();
  void FitToHeight();
  void ZoomStep(bool in);
  void ResetZoom();
  void AskAlwaysFit();
  void RotateAndSave(bool clockwise);
  void StepFrameColour();
  void ChangeLevels(int amount);
  void ChangeGamma(double gamma);
  void UndoLastChange();
  void CentreOnScreen();
  int jpegQuality() const;

  ShelverSettings &settings();
  // Ctrl+Z comes back to the picture as it is now.
  void keepUndoPoint();
  // A picture changed by another window (an effect, a turn).
  void takeChangedPicture(const QImage &picture);
  // Another picture in its place (from an address or the clipboard): it
  // takes none of the shown file's header along when saved.
  void takeOtherPicture(const QImage &picture);
  // "Save": the picture written whole over the file, a JPEG at the quality
  // of the box; false (and said) when the file is as it was.
  bool Save();
  void SaveAs();
  void OpenImage();
  void DeleteImage();
  void CopyToFile();
  void ImageToClipboard();
  void ShowInfo();
  void LoadFromURL();
  void PrintImage();
  void RotateImage();
  void VisualEffects();
  void MoreEffects();
  void LoadWithImageEditor();
  void CustomEditFile();
  // "&Selection rectangle": a rectangle drawn with the left button over
  // the picture; "Cr&op image" keeps what it holds, "Crop to clip&board"
  // puts that on the clipboard.
  void StartSelection();
  QRect selectedPart() const;
  void CropImage();
  void CropToClipboard();
  // The options menu of a right click with a modifier, by entry 1 to 16.
  void RunClickOption(int entry);
  bool imageDeleted() const { return imageDeleted_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void done(int result) override;

 private:
  void buildMenus();
  void showAt(int position);
  void applyLayout();
  void applyFrameColour();
  void applyButtonColour();
  void layOutToolbars();
  bool viewerKey(QKeyEvent *event);
  QString pickImageFile(const QString &title, const QString &start, bool save);
  // False (and said) when the caption names a file other than the one
  // whose picture is in view.
  bool showsNamedFile();
  bool saveTo(QString target);
  QByteArray writtenExif() const;
  // The viewer's picture now is the target's.
  void pictureWritten(const QString &target);
  void showClickOptions(const QPoint &at);
  frmFileManager &main_;
  QString file_;
  // The file whose picture the viewer holds (read from it or written to it).
  QString shownFile_;
  bool plainCaption_;
  ImageFolderList list_;
  Layout layout_ = Layout::Natural;
  bool fitToggle_ = false;
  int centreCycle_ = 0;
  int sliderValue_ = 36;
  int frameMode_ = 0;
  double zoom_ = 1.0;
  bool firstActivation_ = true;
  // The shown file's Exif block, descriptions, colour profile and
  // comments, read before anything is written over it, and whether the
  // picture in view has been turned since: a turned picture is written
  // upright, or its old orientation would turn it again.
  JpegHeaderParts header_;
  bool turned_ = false;
  QImage undo_;
  bool undoKept_ = false;
  bool undoTurned_ = false;
  JpegHeaderParts undoHeader_;
  bool imageDeleted_ = false;
  bool selecting_ = false;
  bool fetching_ = false;
  QPoint selectionStart_;
};

}  // namespace vh::shelver
