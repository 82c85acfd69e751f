#pragma once
// frm_Folio_Lens: a PDF shown page by page (Qt Pdf renders it), with
// navigation, zoom, rotation, a find window, saving under another name,
// and the way back to the same page of the text it was made from.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QAction;
class QLabel;
class QPdfDocument;
class QPushButton;
class QScrollArea;

namespace vh {
class TextControl;
}

namespace vh::scribe {

// The zoom value: 1 the whole page, 2 the page's width, 3 to 6,400 that
// many percent.
inline constexpr int kZoomFitPage = 1, kZoomFitWidth = 2, kZoomLargest = 6400;
int zoomedIn(int zoom);
int zoomedOut(int zoom);
int rotatedClockwise(int rotation);
int rotatedAntiClockwise(int rotation);
// "&Save as..." keeps a name ending ".pdf" in any case, else appends it.
QString pdfSaveName(const QString &chosen);

// "Find string in file", the find window of the PDF.
class frmPDFFindString : public QDialog, public ModalDriver<frmPDFFindString> {
 public:
  using QDialog::QDialog;
  void run() { runModal(*this); }
};

class frm_Folio_Lens : public QDialog, public ModalDriver<frm_Folio_Lens> {
 public:
  // `path` is the PDF, `startPage` the 1-based page to open at.
  frm_Folio_Lens(const QString &path, int startPage, QWidget *parent = nullptr);
  ~frm_Folio_Lens() override;
  static void showModal(frm_Folio_Lens &window);

  QString PdfPath;
  int PdfStartPage = 1;
  QScrollArea *PDFViewer1;
  QLabel *pagePicture;
  QLabel *lblPage;
  int zoom = kZoomFitPage;
  int rotation = 0;
  bool opened = false;

  int pageCount() const;
  int currentPage() const { return page_; }  // 0-based
  void goToPage(int index);
  void Navigate_FirstPage();
  void Navigate_LastPage();
  void Navigate_NextPage();
  void Navigate_PreviousPage();
  void Navigate_MoveUp();
  void Navigate_MoveDown();
  void Navigate_MoveLeft();
  void Navigate_MoveRight();
  void View_FitPage();
  void View_FitWidth();
  void View_ZoomIn();
  void View_ZoomOut();
  void Rotate_Clockwise();
  void Rotate_AntiClockwise();
  void SaveAs();
  void InfoOnFile();
  void GotoPageInText();
  void FindString();
  // The note beside the PDF, kept in its own file (settings 1210 to 1213).
  QWidget *frameTextNote = nullptr;
  TextControl *TextNote = nullptr;
  QPushButton *cmdSave = nullptr, *cmdLoadFile = nullptr, *cmdNew = nullptr, *cmdAppend = nullptr, *cmdInfo = nullptr,
              *cmdSettings = nullptr, *cmdFind = nullptr;
  QString selectedPdfText;  // the text of the PDF the pointer dragged over
  bool noteShown() const;
  void ToggleTextNote();
  void CopySelectionToNote();
  // The note written to its file; a failure is said and the note stays altered.
  bool SaveNote();
  // Asks for the file first; false when cancelled or not written.
  bool SaveNoteAs();
  void LoadFileIntoNote();
  void NewNote();
  // The note (or its selection) added to the start or end of another file,
  // only after that file was read.
  void AppendNote();
  void NoteInfo();
  void NoteSettings();
  // The note's own keys (virtual-key code, modifier sum); true when handled.
  bool NoteKey(int key, int shift);
  // A typed quote in the note; true when it was typed as a curly one.
  bool NoteQuote(const QString &typed);
  void ApplyDefaultNoteFont();
  void DoThisZoomIn();
  void DoThisZoomOut();
  // The note's colours through the colour window: text, background or both.
  void SetNoteColours();
  // The note control's find dialog without its replacing part.
  void FindInNote();
  QAction *mnuCopyToNote = nullptr;
  // The viewer's find: from the page after the last find (or from the
  // start with `fresh`), true when a page holds the text.
  bool find(const QString &text, bool matchCase, bool wholeWord, bool fresh);

 protected:
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  // Every way of closing (Esc included) does the closing steps once.
  void closeEvent(QCloseEvent *event) override;
  void done(int result) override;

 private:
  void openDocument();
  void render();
  void buildNotePane(QWidget *viewer, class QBoxLayout *layout);
  // False when nothing was loaded; the note then keeps its text.  A file
  // read only in part, or not at all, is kept in unreadNoteFile_ so that
  // no save of the note goes over it.
  bool loadNoteFile(const QString &path);
  QString unreadNoteFile_;
  bool noteFileUnread() const;
  // An altered note offered for saving before it goes; false: stop.
  bool offerNoteSave();
  double scale_ = 1.0;
  QPointF dragFrom_;
  QPdfDocument *document_;
  int page_ = 0;
  int findPage_ = -1;
  bool firstActivation_ = true;
  void finishClosing();
  bool closed_ = false;
};

// The note's file name and options (settings lines 1211, 1213, 1214).
class frmPDFTextNoteSettings : public QDialog, public ModalDriver<frmPDFTextNoteSettings> {
 public:
  explicit frmPDFTextNoteSettings(QWidget *parent = nullptr);
  static void showModal(QWidget *parent);
  class QLineEdit *txtPDFTextNoteFile;
  class QCheckBox *chkPDFTextNotesAutoSave, *chkPDFTextNotesUseCustomName;
  QPushButton *imgPDFTextNoteFile, *cmdClose;

 protected:
  void done(int result) override;
};

// Shows a PDF file in the window, modally or not.
void ShowPdfPreview(const QString &path, int startPage, QWidget *parent, bool modal);
// The preview of the active document: saved as PDF into the backup folder
// and shown at the caret's page.
void PreviewActiveDocumentAsPdf();
// The page (1-based) of a text position in a PDF of `pages` pages, and
// back: by the position's height in the laid-out text.
int pdfPageOfPosition(TextControl *control, int position, int pages);
int positionOfPdfPage(TextControl *control, int page, int pages);

}  // namespace vh::scribe
