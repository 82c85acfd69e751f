#pragma once
// The HTML editor's tool windows: each gathers a few inputs, builds its
// HTML (html_tools.h) and puts it into the source box of the document that
// is active at that moment, or hands its values back to the command that
// opened it.

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <array>

#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/system/modal_driver.h"
#include "html_editor/document/html_tools.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QSlider;
class QTreeWidget;
class QAction;
class QFrame;
class QColor;

namespace vh {
class TextControl;
}

namespace vh::pagewright {

class Pagewright;
class mdiDocForm;

// The values the tool windows hand back or keep for the run.
struct ToolState {
  QString ChosenHtmlColour;
  QString PickedListEntry;
  QString AnchorListText, AnchorListInsertText, AnchorListFile;
  int AnchorListIndex = 0;
  int TagListIndex = 1, CodeListIndex = 0;
  QString CurrentListFile;
  struct {
    QString Align, BackColour, TextColour, FontSize;
  } BannerSettings;
  QString ChosenInsertFile;
  int NameIndex = 0, SizeIndex = 0, AttributeIndex = 0, OnlyAttribute = 0;
  long LastUsedColour = 0;
  int PictureFileIndex = 0;
};
ToolState &toolState();
void resetToolState();

// What every tool window of the program does alike.
namespace tools {
// The active document window, or nothing when none is open.
mdiDocForm *activeDoc(Pagewright &g);
// The width a window needs to show its whole caption in its title bar.
int captionWidth(const QWidget *w);
// The user's control font first, then the middle of the work area.
void centre(QWidget *w);
QPushButton *button(QWidget *parent, const char *name, const QString &caption);
QLineEdit *edit(QWidget *parent, const char *name, const QString &text = QString());
QComboBox *choices(QWidget *parent, const char *name, const QStringList &items, const QString &chosen);
void swatch(QWidget *w, const QColor &colour);
void colourFromPicker(QWidget *owner, QLineEdit *box);
// The quick help's topic over the window asking for it.
void showQuickHelp(int topic, QWidget *owner);
// The kept place and size, in twips as the settings file holds them.
void keepGeometry(Pagewright &g, const QWidget *w, int top, int left, int height, int width);
// A kept place fitted into the work area; never kept: the usual share of it.
void placeFromSettings(Pagewright &g, QWidget *w, int top, int left, int height, int width);
}  // namespace tools

// The edits made while it lives are one step to undo, never joined to the
// typing before them (Qt takes an insertion next to typed text into the
// typing's step).
class SourceEditStep {
 public:
  explicit SourceEditStep(TextControl *box);
  ~SourceEditStep();
  SourceEditStep(const SourceEditStep &) = delete;
  SourceEditStep &operator=(const SourceEditStep &) = delete;

 private:
  QTextCursor cursor_;
};

// The active document's source box: the text in place of the selection,
// or wrapped round it (nothing when the document is gone), each one step
// to undo.
void ReplaceSourceSelection(Pagewright &g, const QString &text);
void WrapSourceSelection(Pagewright &g, const QString &open, const QString &close);

// --- The quick font window (this program's form) ---------------------------------------

// The suite's quick font window in this program's form ("Set font name and
// size"): a fixed font list, attributes by the view, the colour with the last
// one used, "&Only this attribute" and three option boxes.  An applied choice
// goes to `FontChoice` (Chosen 1); the lists' positions stay in toolState().
void ShowQuickFontWindow(Pagewright &g, QWidget *parent = nullptr);
// --- Colours --------------------------------------------------------------------------

class frmRGBHex : public QDialog, public ModalDriver<frmRGBHex> {
 public:
  explicit frmRGBHex(QWidget *parent = nullptr);
  // The accepted colour ("#RRGGBB"), or "" for a cancel.
  static QString pick(QWidget *parent = nullptr);

  QSlider *RedVal, *GreenVal, *BlueVal;
  QLineEdit *RedText, *GreenText, *BlueText;
  QLabel *RedCol, *GreenCol, *BlueCol;
  QFrame *Picture1;
  QList<QPushButton *> swatches;
  QPushButton *cmdCopy, *cmdCancel;

  void SetSlidersFromColour(int red, int green, int blue);
  void UpdateSample();
  void cmdCopy_Click();
  QString Result;
};

class frmSyntaxColours : public QDialog, public ModalDriver<frmSyntaxColours> {
 public:
  frmSyntaxColours(Pagewright &g, QWidget *parent = nullptr);
  // True when accepted.
  static bool showModal(Pagewright &g, QWidget *parent = nullptr);

  QLineEdit *txtTextFont, *txtBackgroundColour;
  QPushButton *cmdGetFont, *Picture2, *cmdOk, *cmdCancel;
  void cmdGetFont_Click();
  void Picture2_Click();
  void reject() override;

 private:
  void showBackground(long colour);
  Pagewright &g_;
  QString fontAtOpening_;
  qint64 sizeAtOpening_ = 0, backAtOpening_ = 0;
};

// --- Tag and snippet lists --------------------------------------------------------------

// A list file's entries into a two-column list; false (after the message)
// when the file is missing or cannot be taken.
bool LoadPairList(const QString &path, QTreeWidget *list);
QList<ListPair> pairListOf(const QTreeWidget *list);

class frmTags : public QDialog, public ModalDriver<frmTags> {
 public:
  frmTags(Pagewright &g, QWidget *parent = nullptr);
  static void showModal(Pagewright &g, QWidget *parent = nullptr);
  QTreeWidget *ListView1;
  QPushButton *cmdGetChar, *cmdGetFile, *cmdSaveFile, *cmdAbandon;
  void LoadTagList();
  void cmdGetChar_Click();
  void cmdGetFile_Click();
  void cmdSaveFile_Click();

 protected:
  void done(int r) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  Pagewright &g_;
};

class frmHtmCode : public QDialog {
 public:
  frmHtmCode(Pagewright &g, QWidget *parent = nullptr);
  // Shown beside the document, made once.
  static frmHtmCode *showBeside(Pagewright &g, QWidget *parent);
  static frmHtmCode *current();
  QMenuBar *menuBar;
  QAction *mnuInsert, *mnuGetFile, *mnuClose;
  QTreeWidget *ListView1;
  void LoadCodeList();
  void mnuInsert_Click();
  void mnuGetFile_Click();
  void SetColumnHeaders();

 protected:
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void moveEvent(QMoveEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  Pagewright &g_;
};

// --- Links and anchors ------------------------------------------------------------------

class frmLink : public QDialog, public ModalDriver<frmLink> {
 public:
  frmLink(Pagewright &g, QWidget *parent = nullptr);
  static void showModal(Pagewright &g, QWidget *parent = nullptr);
  QLineEdit *address, *link;
  QPushButton *Picture1, *cmdOk, *cmdCancel;
  void cmdOk_Click();

 private:
  Pagewright &g_;
};

class frmEmail : public QDialog, public ModalDriver<frmEmail> {
 public:
  frmEmail(Pagewright &g, QWidget *parent = nullptr);
  static void showModal(Pagewright &g, QWidget *parent = nullptr);
  QLineEdit *email, *link;
  QPushButton *cmdLoad, *cmdOk, *cmdCancel;
  void cmdOk_Click();

 private:
  Pagewright &g_;
};

class frmAnchor : public QDialog, public ModalDriver<frmAnchor> {
 public:
  frmAnchor(Pagewright &g, QWidget *parent = nullptr);
  static void showModal(Pagewright &g, QWidget *parent = nullptr);
  QLineEdit *txtHref, *txtAnchorLabel, *txtTargetLabel;
  QPushButton *cmdOk, *cmdCancel, *cmdHelp;
  void cmdOk_Click();

 private:
  Pagewright &g_;
};

class frmMakeAnchorList : public QDialog, public ModalDriver<frmMakeAnchorList> {
 public:
  frmMakeAnchorList(Pagewright &g, QWidget *parent = nullptr);
  static void showModal(Pagewright &g, QWidget *parent = nullptr);
  QListWidget *lstMakeAnchorList;
  QLabel *Label2;
  QPushButton *cmdOk, *cmdSave, *cmdLoad, *cmdSelectAll, *cmdClip, *cmdClear, *cmdCancel;
  void ShowListFileAndCount();
  void RebuildAnchorListText();
  void cmdOk_Click();
  void cmdSave_Click();
  void cmdLoad_Click();
  void cmdSelectAll_Click();
  void cmdClip_Click();
  void cmdClear_Click();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  QStringList entries() const;
  Pagewright &g_;
};

// --- Pictures and script files ----------------------------------------------------------

// The drive box, folder list, pattern box and file list both file windows share.
class FileChooserPane;

class frmImage : public QDialog, public ModalDriver<frmImage> {
 public:
  frmImage(Pagewright &g, QWidget *parent = nullptr);
  static void showModal(Pagewright &g, QWidget *parent = nullptr);
  FileChooserPane *pane;
  QLineEdit *txtTargetFolder, *txtHeight;
  QCheckBox *chkDoCopy, *chkDeleteSource;
  QPushButton *cmdOk, *cmdView, *cmdHelp, *cmdCancel, *cmdSetTargetDir;
  void cmdOk_Click();
  void cmdSetTargetDir_Click();
  QString currentFolder() const;
  QString currentFile() const;

 protected:
  void done(int r) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // The picture into the target folder as the options say; the message
  // when it could not be copied.
  void copyPicture(const QString &name);
  Pagewright &g_;
};

class frmJava : public QDialog, public ModalDriver<frmJava> {
 public:
  frmJava(Pagewright &g, QWidget *parent = nullptr);
  static void showModal(Pagewright &g, QWidget *parent = nullptr);
  FileChooserPane *pane;
  QPushButton *cmdOk, *cmdCancel;
  void cmdOk_Click();

 private:
  Pagewright &g_;
};

// --- Body, division, rule, banner -------------------------------------------------------

class frmBody : public QDialog, public ModalDriver<frmBody> {
 public:
  frmBody(Pagewright &g, QWidget *parent = nullptr);
  static void showModal(Pagewright &g, QWidget *parent = nullptr);
  QLineEdit *txtBGImage, *txtBgColor, *txtLinkColor, *txtActivLink, *txtTextColor, *txtVisLink;
  std::array<QPushButton *, 5> Picture2{};
  QPushButton *cmdOpen, *cmdOk, *cmdCancel;
  QCheckBox *chkFulLPathForImage;
  void cmdOk_Click();
  void cmdOpen_Click();

 private:
  Pagewright &g_;
};

class frmDiv : public QDialog, public ModalDriver<frmDiv> {
 public:
  frmDiv(Pagewright &g, QWidget *parent = nullptr);
  static void showModal(Pagewright &g, QWidget *parent = nullptr);
  QComboBox *CoAlign;
  QPushButton *cmdOk, *cmdCancel;
  void cmdOk_Click();

 private:
  Pagewright &g_;
};

class frmHR : public QDialog, public ModalDriver<frmHR> {
 public:
  frmHR(Pagewright &g, QWidget *parent = nullptr);
  static void showModal(Pagewright &g, QWidget *parent = nullptr);
  QComboBox *CoAlign;
  QLineEdit *txtW, *txtSize, *txtColor;
  QCheckBox *Che;
  QPushButton *Picture2, *cmdOk, *cmdCancel, *cmdHelp;
  void cmdOk_Click();

 private:
  Pagewright &g_;
};

class frmBanner : public QDialog, public ModalDriver<frmBanner> {
 public:
  explicit frmBanner(QWidget *parent = nullptr);
  // True when accepted; the values in BannerSettings.
  static bool showModal(QWidget *parent = nullptr);
  QLineEdit *txtBgColor, *txtTextColor, *txtFontSize;
  QComboBox *CoAlign;
  std::array<QPushButton *, 2> Picture2{};
  QPushButton *cmdOk, *cmdCancel, *cmdHelp;
  void cmdOk_Click();
};

// --- HTML tables ------------------------------------------------------------------------

class frmTables : public QDialog, public ModalDriver<frmTables> {
 public:
  frmTables(Pagewright &g, QWidget *parent = nullptr);
  // True when a table was inserted.
  static bool showModal(Pagewright &g, QWidget *parent = nullptr);
  std::array<QPushButton *, 144> pic_array{};
  QLabel *lblRows, *lblCols, *lblFontName, *lblFontSize, *lblRows2, *lblCols2;
  QComboBox *cboBorderStyle, *cboPaddingStyle;
  QFrame *Frame2;
  QLabel *Frame2Caption;
  QPushButton *cmdSetFont, *cmdMake, *cmdCancel;
  void pic_array_Click(int index);
  void CleanUp();
  void cmdSetFont_Click();
  void cmdMake_Click();
  int Rows = 0, Columns = 0;
  bool inserted = false;

 private:
  void markGrid(int rows, int columns);
  Pagewright &g_;
  bool useSelection_ = false;
  SelectionTable table_;
};

}  // namespace vh::pagewright
