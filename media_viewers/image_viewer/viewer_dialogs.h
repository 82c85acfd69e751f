#pragma once
// PixelGlance's small modal windows: the delete question, the image
// information, the settings window and "Set your program"; and how the
// main window opens the shared picker and the window-size window.

#include <QDialog>
#include <QList>

#include "common/core/tree_file_picker.h"
#include "common/platform/system/modal_driver.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vh::pixelglance {

class frmViewImage;

// frmAskDelete: "Delete this file from disk ?" for the main window's image.
class frmAskDelete : public QDialog, public ModalDriver<frmAskDelete> {
 public:
  explicit frmAskDelete(frmViewImage *main);
  static void showModal(frmViewImage *main);
  QLabel *lblFile, *lblPath;
  QPushButton *cmdYes, *cmdNo, *cmdInfo;
  // Where it opens, in twips on the screen.
  static QPoint placeTwips(bool barShown, const QRect &barTwips, int deleteButtonLeftTwips);

 private:
  frmViewImage *main_;
};

// frmImageInfo: the lines of ImageInfoLines in Cambria 12.
class frmImageInfo : public QDialog, public ModalDriver<frmImageInfo> {
 public:
  explicit frmImageInfo(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  QPlainTextEdit *txtInfo;
  QPushButton *cmdClose;
};

// frmSettings: brightness, darkness, automatic adjustment, stretch and fit
// on load; every change applies at once.
class frmSettings : public QDialog, public ModalDriver<frmSettings> {
 public:
  explicit frmSettings(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  QLineEdit *txtBrightness, *txtDarkness;
  QRadioButton *optBrighten, *optDarken, *optNoAdjust, *optFitHeight, *optFitWidth, *optNoFit;
  QCheckBox *chkAutoStretch;
  QPushButton *cmdClose;
};

// frmSetMyProg: "Set your program".
class frmSetMyProg : public QDialog, public ModalDriver<frmSetMyProg> {
 public:
  explicit frmSetMyProg(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  QLineEdit *txtProgram, *txtFile;
  QCheckBox *chkLoadFile;
  QPushButton *cmdGetProgram, *cmdGetFile, *cmdOk, *cmdCancel;
};

// The tree file picker as the viewer has it: a plain list, the viewer's
// templates and values, the file commands with the quick view and the
// file-information window.
QStringList imagePickerTemplates();
TreePickerOptions imagePickerOptions();
// The tree file picker with the viewer's values; the chosen path or "".
QString showImagePicker(QWidget *parent);

struct WindowSizeAnswer {
  int result = 0;  // 0 nothing, 1 placement, 2 percent
  int index = 0;
};
WindowSizeAnswer showImageViewerWindowSize(QWidget *parent, int placeChoice, int percentChoice);
QList<int> imageViewerPercents();

}  // namespace vh::pixelglance
