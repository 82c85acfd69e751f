#pragma once
// The image processor's small windows: "Visual effects" and "Set hue for
// image" work on the processor's picture in place; "More effects" and the
// rotate window work on a copy and hand their result back in memory (the
// user's clipboard is touched only on the user's command); the print
// window prints a copy; the information and load-from-address windows.

#include <QDialog>
#include <QImage>
#include <QMenu>
#include <QPrinter>
#include <QPrintDialog>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace vh {
class ImageView;
}

namespace vh::shelver {

class frmImageProcessor;
class ShelverSettings;

// "Image deposited in clipboard." and how to paste it.
void TellImageInClipboard(QWidget *parent);

// "Visual effects": one-click effects on the processor's picture; "&Undo"
// returns to the picture as it was when the window opened.
class frmImageEffects : public QDialog, public ModalDriver<frmImageEffects> {
 public:
  frmImageEffects(frmImageProcessor &processor, QWidget *parent = nullptr);
  static void showModal(frmImageProcessor &processor);

  QPushButton *cmdHue, *cmdBlur, *cmdTwirl, *cmdSaturate, *cmdMosaic, *cmdBlackAndWhite, *cmdInvert, *cmdDiffuse,
      *cmdMonochrome, *cmdEmboss, *cmdUndo, *cmdExit;
  QComboBox *cboMosaic;

 protected:
  void done(int result) override;

 private:
  void apply(const std::function<QImage(const QImage &)> &effect);
  frmImageProcessor &processor_;
};

// "Set hue for image": three bars 0 to 255 tint the picture the window
// found, so moving a bar back takes its tint back.  The values are kept
// for the program's run.
class frmImageRGBHex : public QDialog, public ModalDriver<frmImageRGBHex> {
 public:
  frmImageRGBHex(ImageView &viewer, QWidget *parent = nullptr);
  static void showModal(ImageView &viewer, QWidget *beside);

  QScrollBar *RedVal, *GreenVal, *BlueVal;
  QLineEdit *RedText, *GreenText, *BlueText;
  QLabel *RedCol, *GreenCol, *BlueCol;
  QPushButton *cmdOk;
  void ApplyHue();

 protected:
  void done(int result) override;

 private:
  ImageView &viewer_;
  QImage base_;
};

// "More effects": 23 operations at four strengths on a working copy, one
// step of undo and a restart; "&Accept" gives the result.
class frmImageMoreEffects : public QDialog, public ModalDriver<frmImageMoreEffects> {
 public:
  frmImageMoreEffects(ShelverSettings &settings, const QImage &picture, QSize viewerSize,
                      std::function<QString()> askSecondImage, QWidget *parent = nullptr);
  // The accepted picture, nothing when rejected.
  static std::optional<QImage> run(ShelverSettings &settings, const QImage &picture, QSize viewerSize,
                                   std::function<QString()> askSecondImage, QWidget *parent);

  QListWidget *lstOperation;
  QRadioButton *optStrength[4];
  ImageView *picTemp;
  QMenuBar *menuBar;
  QAction *mnuReject, *mnuStretch, *mnuUndo, *mnuStartAgain, *mnuAccept;
  void ApplyOperation();
  void UndoLastStep();
  void StartAgain();
  void Accept();
  QImage working() const { return working_; }
  std::optional<QImage> accepted() const { return accepted_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;

 private:
  void showWorking(const QImage &image);
  ShelverSettings &settings_;
  QImage original_, backup_, working_;
  QSize viewerSize_;
  std::function<QString()> askSecondImage_;
  std::optional<QImage> accepted_;
};

// "Rotate  [ n ]  files": which of the four operations a batch runs; 0
// when cancelled or none is checked.
class frmRotateInfo : public QDialog, public ModalDriver<frmRotateInfo> {
 public:
  frmRotateInfo(int files, QWidget *parent = nullptr);
  static int ask(int files, QWidget *parent);
  QRadioButton *Option1, *Option2, *Option3, *Option4;
  QPushButton *cmdProceed, *cmdCancel;
  int code() const { return code_; }

 private:
  int code_ = 0;
};

// The picture turned or flipped by a batch code (90 clockwise, 91
// anti-clockwise, 92 flipped horizontally, 93 vertically).
QImage rotatedByCode(const QImage &image, int code);
// A batch: each file read, turned or flipped and written whole over
// itself; a file that cannot be read or written is named in a box and the
// batch goes on; from five files on a window shows how far the batch has
// got and Esc stops it between two files.  The number of files written.
int rotateFiles(const QStringList &files, int code, int jpegQuality, QWidget *parent);

// The rotate window with the processor's picture: turn and flip, then
// accept with or without saving, or cancel.  The result code is -1
// cancel, 0 accept without saving, 99 accept and save; the picture is
// the turned one.
class frmImageRotate : public QDialog, public ModalDriver<frmImageRotate> {
 public:
  frmImageRotate(const QImage &picture, QWidget *parent = nullptr);
  struct Result {
    int code = -1;
    QImage picture;
  };
  static Result run(const QImage &picture, QWidget *parent);

  ImageView *ImageViewer1;
  QRadioButton *opt90cw, *opt90acw;
  QPushButton *cmdRotateNinety, *cmdFlipHoriz, *cmdFlipVertical, *cmdCentre, *cmdClipboard, *cmdAcceptNoSave, *cmdAccept,
      *cmdCancel;
  int result() const { return result_; }

  // "&Rotate 90°" turns this way: 0 clockwise, 2 anti-clockwise, -1 after
  // a batch flip (anti-clockwise); kept for the program's run.
  static int &direction();

 private:
  int result_ = -1;
};

// The print dialog the print window shows ("Printer dialog box").
class ImagePrintDialog : public QPrintDialog, public ModalDriver<ImagePrintDialog> {
 public:
  using QPrintDialog::QPrintDialog;
  // True when the user chose to print.
  bool ask();
};

// Where the picture lands on the page: the printable area less the
// margins, placed by the alignments (0 left/top, 1 centre, 2 right/bottom),
// stretched to fill it or scaled down to fit keeping its shape.
QRectF imagePrintRect(const QSizeF &picture, const QRectF &page, double marginX, double marginY, int horizontal,
                      int vertical, bool stretch);

class frmImagePrint : public QDialog, public ModalDriver<frmImagePrint> {
 public:
  frmImagePrint(ShelverSettings &settings, const QImage &picture, const QString &file,
                std::function<QString(const QString &)> pickImage, QWidget *parent = nullptr);
  static void showModal(ShelverSettings &settings, const QImage &picture, const QString &file,
                        std::function<QString(const QString &)> pickImage, QWidget *parent);

  ImageView *ImageViewer1;
  QCheckBox *chkoutline, *chkstretch, *chkshowprintdialog;
  QLineEdit *txtMarginx, *txtMarginy;
  QComboBox *cbovertalign, *cbohoralign;
  QMenuBar *menuBar;
  QAction *mnuExit, *mnuSelectImage, *mnuPrintImage;
  // The printer the picture goes to (the system's default one).
  QPrinter printer;
  // True when printed; a cancelled printer dialog says nothing.  A print
  // to a file is written whole or not at all, never over the picture.
  bool PrintImage();
  void SelectImage();

 protected:
  void done(int result) override;

 private:
  ShelverSettings &settings_;
  QString file_;
  // The image processor's picture, which "&Select image" does not change.
  QString shownFile_;
  std::function<QString(const QString &)> pickImage_;
};

// The options menu "&Options" of a right click with a modifier: the
// entry chosen, 1 to 16, or 0.
class frmImageClickOptions : public QMenu, public ModalDriver<frmImageClickOptions> {
 public:
  explicit frmImageClickOptions(QWidget *parent = nullptr);
  static int choose(const QPoint &at, QWidget *parent);
  int choice() const { return choice_; }

 private:
  int choice_ = 0;
};

// "Temporary image &area": a picture pasted from the clipboard, to look at
// or save to a file of its own.
class frmImageStorage : public QDialog, public ModalDriver<frmImageStorage> {
 public:
  frmImageStorage(std::function<QString()> pickTarget, QWidget *parent = nullptr);
  static void showModal(std::function<QString()> pickTarget, QWidget *parent);
  ImageView *ImageViewer1;
  QMenuBar *menuBar;
  QAction *mnuPaste, *mnuSave, *mnuExit;
  void Paste();
  // True when written (the window then closes); a cancelled choice keeps it.
  bool SaveToDisk();

 private:
  std::function<QString()> pickTarget_;
};

// "Program to edit images with": the program of "Custom &edit file"
// (settings line 167), chosen with "&Browse" and started on the file with
// "&Ok".
class frmImageEditor : public QDialog, public ModalDriver<frmImageEditor> {
 public:
  frmImageEditor(ShelverSettings &settings, const QString &file, std::function<QString()> pickProgram,
                 QWidget *parent = nullptr);
  static void showModal(ShelverSettings &settings, const QString &file, std::function<QString()> pickProgram,
                        QWidget *parent);
  QLineEdit *prgText1, *fileText1;
  QPushButton *cmdBrowse, *cmdOk;
  void Browse();
  void Ok();

 private:
  ShelverSettings &settings_;
  QString file_;
  std::function<QString()> pickProgram_;
};

// The 13 lines of "&Info on image".
QStringList imageInfoLines(const QString &file, QSize size, const QString &folder);
// "###,###,###": grouped digits, nothing for 0.
QString groupedNumber(qint64 value);

class frmImageInfo : public QDialog, public ModalDriver<frmImageInfo> {
 public:
  frmImageInfo(const QStringList &lines, QWidget *parent = nullptr);
  static void showModal(const QStringList &lines, QWidget *parent);
  QPlainTextEdit *Text1;
  QPushButton *cmdOk;
};

// "Load from &URL": an address, or the clipboard's picture.  Result 1
// load the address, 2 take the clipboard's picture, 0 nothing.
class frmImageURL : public QDialog, public ModalDriver<frmImageURL> {
 public:
  frmImageURL(QWidget *parent = nullptr);
  struct Answer {
    int result = 0;
    QString url;
  };
  static Answer ask(QWidget *parent);
  QLineEdit *txtURL;
  ImageView *ImageViewer1;
  QPushButton *cmdLoad, *cmdFromClipboard, *cmdExit;
  Answer answer() const { return answer_; }

 private:
  Answer answer_;
};

// The reason an address is not fetched ("" when it is an http or https
// address with a host).
QString refusedImageAddress(const QString &address);
// Fetches a picture from an http or https address: at most `maxBytes`
// (told by the server or counted while it comes), ended after `timeoutMs`
// or on Esc or when `stopWith` (the window that asked) goes, and measured
// before it is decoded.  nullopt with the reason.
inline constexpr qint64 kMaxImageDownload = 64LL * 1024 * 1024;
std::optional<QImage> fetchImage(const QString &address, QString *error, qint64 maxBytes = kMaxImageDownload,
                                 int timeoutMs = 30000, const QObject *stopWith = nullptr);
// A picture held in memory, measured before it is decoded.
std::optional<QImage> decodeImageBytes(const QByteArray &bytes, QString *error);

}  // namespace vh::shelver
