#pragma once
// The dataset maker's viewers: the text window frm_RTF_ASC (a file, or a
// text the program hands in), the image window frmViewImage, and the one
// routine that shows a file in the window its ending asks for (the sound
// window and the browser included).  Each takes what it shows from the
// program's values (ViewFileName, TextWindowMode, TextWindowText,
// BrowserAddress, SoundFileName) and is modal.

#include "common/format_dialogs/all_fonts_table.h"
#include <QDialog>
#include <QList>
#include <QString>
#include <optional>

#include "common/core/host.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/system/modal_driver.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QCheckBox;
class QListWidget;
class QSlider;
class QTextEdit;
class QToolBar;

class QStatusBar;

namespace vh {
class ImageView;
class PageView;
class TextControl;
}

namespace vh::grower {

// Whether the text window can write a file of this name: the formats it
// saves itself, and the word-processor formats while LibreOffice is there.
bool TextWindowCanWrite(const QString &path);

class frm_RTF_ASC : public QDialog, public ModalDriver<frm_RTF_ASC> {
 public:
  explicit frm_RTF_ASC(QWidget *parent = nullptr);
  ~frm_RTF_ASC() override;
  static void showModal(QWidget *parent = nullptr);

  TextControl *ThisTextCtrl;
  QLabel *lblLeftMargin;
  QWidget *staStatusBar1;
  QLabel *staDrive;
  // "CAPS", "NUM", "INS", "time" and "date", after "drive".
  QList<QLabel *> staPanels;
  QFrame *Frame1;
  QTextEdit *rtfClipboard;
  QLineEdit *txtSeparator;
  QPushButton *cmdAppend, *cmdCancelAppend;
  QMenuBar *menuBar;
  QToolBar *picToolbar;
  QAction *mnuExit, *mnuSymbols, *mnuMoreSymbols, *mnuFonts, *mnuPage, *mnuParagraph, *mnuClip, *mnuView, *mnuSave,
      *mnuFind;

  // "&Save": the save dialog, then the save.
  bool SaveWithDialog();
  // Ctrl+S and Ctrl+F12: to the file shown, or through the dialog when
  // there is none, it did not load, or its format cannot be written.
  bool SaveToViewFile();
  void ViewClipboard();
  void AppendToText();
  void Clip();
  void ToggleControlChars();
  void ToggleViewMode();
  // Ctrl+Shift+Home: italic, underline, bold, strike-through and raised
  // or lowered text taken off the selection.
  void ClearSelectionAttributes();
  bool loadFailed() const { return loadFailed_; }

 protected:
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void done(int result) override;
  void keyPressEvent(QKeyEvent *event) override;

 private:
  bool loadFile();
  bool saveTo(const QString &path);
  void placeMargin();
  bool richClipboardFile() const;
  bool firstActivation_ = true;
  bool loadFailed_ = false;
  QString failedFile_;
  // What a save over failedFile_ would lose, when it was shown at all.
  QString readLoss_;
};

class frmViewImage : public QDialog, public ModalDriver<frmViewImage> {
 public:
  // Zoom factors stay between these; each step adds or takes 0.1.
  static constexpr double kZoomStep = 0.1, kSmallestZoom = 0.01, kLargestZoom = 8.0;

  explicit frmViewImage(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  ImageView *ImageKit1;
  QSlider *ZoomSlider;
  QMenuBar *menuBar;
  QAction *mnuInfo, *mnuToClipboard, *mnuExit, *mnuToggleStretch, *mnuActualSize, *mnuZoomIn, *mnuZoomOut,
      *mnuFitWidth, *mnuFitHeight;

  void LoadImageFile();
  void ResetZoom();
  void ZoomIn();
  void ZoomOut();
  void SliderMoved(int value);
  void FitImageToWindow();
  void ActualSize();
  void CopyImageToClipboard();
  void ShowImageInfo();
  bool stretched() const { return stretched_; }

 protected:
  void done(int result) override;

 private:
  bool stretched_ = false;
  int lastSlider_ = 256;
};

// The text window's font choice: a font name, size and one attribute for
// its selection, from the suite's quick font window in this program's form
// ("Set font name and size"); the choices are remembered for the run.
struct QuickFontPick {
  QString name;   // empty: keep the font
  int size = 0;   // 0: keep the size
  int style = 0;  // attribute's position, 0 none to 7 "Strikthru"
  bool onlyAttribute = false;
};
// The choice when applied; nothing after "&Cancel" or Esc.
std::optional<QuickFontPick> chooseQuickFont(QWidget *parent = nullptr);

// The attributes of a choice applied to the selection of a text.
void ApplyQuickFont(TextControl &text, const QuickFontPick &choice);

// The table of every font's characters (common/format_dialogs), this
// program's window.
using allfonts::frmASCIIBox;
using allfonts::InsertInFont;

// frmElements: one symbol or shape inserted at the text's selection in
// the size chosen beside it; the positions are remembered for the run.
class frmElements : public QDialog, public ModalDriver<frmElements> {
 public:
  frmElements(TextControl &target, QWidget *parent = nullptr);
  static void showModal(TextControl &target, QWidget *parent = nullptr);

  QListWidget *lstSymbols, *lstSymbolSize, *lstShapes, *lstShapeSize;
  QPushButton *cmdInsertSymbol, *cmdInsertShape, *cmdCancel;
  void InsertSymbol();
  void InsertShape();

 private:
  void insert(QListWidget *list, QListWidget *sizes, const QString &font);
  TextControl &target_;
};

// frmBrowser, "Internet browser": a page or an HTML file at BrowserAddress.
class frmBrowser : public QDialog, public ModalDriver<frmBrowser> {
 public:
  explicit frmBrowser(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  PageView *WebBrowser1;
  QLineEdit *txtAddress;
  QLabel *StatusBar1;
  QMenuBar *menuBar;
  QAction *mnuExit, *mnuHome, *mnuBack, *mnuForward, *mnuRefresh, *mnuStop, *mnuLoad;

  // "Load page/file at address on right": the address box's page.
  void LoadAddress();
  void Home();

 protected:
  void done(int result) override;
};

// The item file shown by its ending: the browser (HTML), the image window,
// the sound window or the text window.  `path` is the full path.
void ShowFileByEnding(const QString &path, QWidget *parent = nullptr);

// The program's host: the shared windows' text window (the open-with
// window's "&Internal viewer") is this program's own.
class GrowerHost : public Host {
 public:
  // The suite's shared windows are installed.
  GrowerHost();
  void showTextWindow() override;
};

}  // namespace vh::grower
