#pragma once
// The QuickView box beside a list of files (VH_Shelver's file list,
// VH_Hunter's "Files found"): the current file shown as editable text, as a
// picture, a page, a PDF document, or as a notice naming its kind; its text
// searched, saved under a new name, in the file manager's form handed to
// the storage area.  What the box decides (the view for a file, its width,
// its questions) is kept out of the widgets so tests reach it without a
// screen.

#include <QFrame>
#include <QString>

#include <memory>

#include "common/core/pdf_pages.h"
#include "common/core/tree_file_picker.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QUrl;
class QPushButton;
class QWebEngineView;
class QStackedWidget;

namespace vh {

class ImageView;
class TextButtonBar;
class TextControl;
class TextRuler;
class TextStatusBar;

// How the box shows a file.
struct QuickViewKind {
  enum View { Text, Image, Page, Pdf, Notice };
  View view = Notice;
  int format = 1;      // the text format code, for Text
  QString notice;      // for Notice: the kind's name
};
// Which files a box knows: the file-list window's box shows neither an
// ".XHTML" page nor a form file (".FRM", ".VBP") as text, but names them
// as of an unknown type; the other boxes show both.
enum class QuickViewKinds { All, FileList };
QuickViewKind quickViewKindOf(const QString &path, QuickViewKinds kinds = QuickViewKinds::All);

// What a page in the box may load: the files of this machine and data the
// page carries; nothing from a network.
bool quickViewAllowsUrl(const QUrl &url);
// The box's message for a PDF that stays closed.
QString pdfNotOpenedText(const QString &path, bool password);

// The width step after digit 1 (wider) or 2 (narrower): 1..48.
int nextQuickViewStep(int step, int digit);
// The digit (1 wider, 2 narrower) of a width key: 1 or 2 with Ctrl+Shift,
// Alt or more; else 0.
int quickViewWidthDigit(const QKeyEvent &k);
// The box's width in a window `inner` pixels wide: a step's 24th part of
// it, but never more than the room the tree and list leave at their least
// (`reserved`), so a step beyond 24 keeps both in the window.
int quickViewWidth(int inner, int step, int reserved);

// The question before an edited text is left.
QString textBoxChangeQuestion(const QString &path);
// The question before a text file over 2,000,000 bytes is loaded, and the
// notice when it is not.
inline constexpr qint64 kLargeQuickViewFile = 2000000;
QString largeTextQuestion(const QString &path, qint64 size);
QString largeTextNotice(qint64 size);
// The notice of a plain-text file that holds no text.
QString notATextNotice();

// The file manager's box (Find, Store, Clipboard, Save as), or the find-
// files program's pane (Save, Select all, Copy, Cut, Delete, Paste, Font,
// Find with its box), which also says so when a text cannot be loaded.
enum class QuickViewForm { FileManager, FindFiles };

class QuickViewBox : public QFrame {
  Q_OBJECT
 public:
  explicit QuickViewBox(QWidget *parent = nullptr, QuickViewForm form = QuickViewForm::FileManager);
  ~QuickViewBox() override;

  QuickViewForm form() const { return form_; }
  // The picker form "Save as" chooses the name in.
  TreePickerOptions savePicker;

  TextControl *TXTextControl1;
  // The text control with its button bar, ruler and status bar.
  QWidget *textPage;
  TextButtonBar *TXButtonBar1;
  TextRuler *TXRuler1;
  TextStatusBar *TXStatusBar1;
  // The strip left of the text: grey in page view, white in normal view.
  QWidget *lblleftMargin;
  // The frame's caption: the box's two keys, shown while the box is wide
  // enough to hold it whole (else it is the box's tooltip alone).
  QLabel *lblCaption;
  ImageView *ImageKit1;
  // Made when the first page or PDF is shown: most runs never need them
  // (the page view from a module loaded then, local_page_loader.h; the
  // PDF's document and view from the PDF module, pdf_pages.h).
  QWebEngineView *WebBrowser1 = nullptr;
  QWidget *pageWidget() const;
  QWidget *PDFViewer1 = nullptr;
  std::unique_ptr<PdfDocument> pdfDocument;
  QStackedWidget *views;
  QLineEdit *cmdTXFindString;
  QPushButton *cmdTXFind, *cmdTXCumClip, *cmdTXViewAndPaste, *cmdTXSaveAs;
  // The find-files form's further buttons (null in the other).
  QPushButton *cmdTXSelectAll = nullptr, *cmdTXCopy = nullptr, *cmdTXCut = nullptr, *cmdTXDelete = nullptr,
              *cmdTXPaste = nullptr, *cmdTXFont = nullptr;

  QuickViewKinds kinds = QuickViewKinds::All;
  QString boxFile;     // the file shown (or shown last)
  QString saveAsName;  // the name last chosen with Save As
  // Save As proposes that name (the file-list window's box proposes none).
  bool proposesLastName = true;
  int viewMode = 2;    // kept: 0 normal, else page view

  // Shows the file by its kind; a large text only after the question.
  void showFile(const QString &path);
  void showNotice(const QString &kind, const QString &path);
  void showNoText();
  // The file as text in that format, whatever its kind (the previews'
  // HTML as text).
  void showTextAs(const QString &path, int format) {
    boxFile = path;
    showText(path, format);
  }
  void clear();
  bool changed() const;
  // The text page holds the shown file's own text, not a notice naming its
  // kind or the empty page of a file that could not be read: an edit of
  // such a page saved under the file's name would write over the file.
  bool showsFileText() const { return !notFileText_; }
  void setChanged(bool on);
  bool showsText() const;

  // The edited text under a chosen name, written whole; false when nothing
  // was chosen or the save failed (the changed mark then stays).
  bool saveAs();
  // When the text was changed: the question; Yes saves (true only when
  // saved), No forgets the change.  False: the text is still unsaved.
  bool settleChange();
  // The same question before the box shows another file or hides: Yes runs
  // Save as and the caller's command ends there (true, whether or not a
  // name was chosen); No forgets the change (false, as for no change).
  bool savedAsBeforeMovingOn();
  void findText();
  void toStorageArea();
  void viewAndPaste();
  void toggleViewMode();
  // The text's own keys; true when the key was used.
  bool textKey(const QKeyEvent &k);

 Q_SIGNALS:
  void widthKey(int digit);
  // A find was made with this text (the opener keeps it as its find text).
  void searched(const QString &text);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void showText(const QString &path, int format);
  void applyViewMode();
  // Each bar of the text is shown only where the box gives it its width.
  void fitBars();
  void showPage(const QString &path);
  void showPdf(const QString &path);
  QuickViewForm form_ = QuickViewForm::FileManager;
  // The text page shows something other than the file's own text.
  bool notFileText_ = false;
  // The kind the box file's text was read as.
  int loadedFormat_ = 0;
};

}  // namespace vh
