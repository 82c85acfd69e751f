#pragma once
// frm_Folio_Lens: a PDF shown page by page (Qt Pdf renders it, in the PDF
// module loaded with the first document opened: common/core/pdf_pages.h), with
// navigation, zoom, rotation, a find window, saving under another name and
// a rich-text note beside it kept in a file of its own.  What differs
// between the programs that show it (their settings lines, their file
// picker, the text the PDF was made from) comes from the FolioLensHost the
// program installs.

#include <QDialog>
#include <memory>

#include "common/core/pdf_pages.h"
#include "common/platform/system/modal_driver.h"

class QAction;
class QLabel;
class QPushButton;
class QScrollArea;

namespace vh {
class TextControl;
class frm_Folio_Lens;

// The settings the window keeps, each a line of the program's settings.
enum class FolioSetting {
  Top, Left, Width, Height,                                  // the window's place (twips)
  FindText, FindMatchCase, FindWholeWord, FindTop, FindLeft,  // the find window
  FindCollect,                                               // "&Auto collect finds"
  NoteShown, NoteFile, NoteZoom, NoteAutoSave, NoteCustomName, NoteSettingsWidth,
  BrowserProgram,
  Zoom,  // the zoom the window had when it last closed
  PageLayout,  // 0 single page, 1 continuous, 2 single facing, 3 continuous facing
  SidePanel,   // 1: the page list beside the PDF shown
  SplitterX,   // the split bar's place, pixels from the window's left
  F1TopicalNotes,  // 1: F1 opens the topical notes rather than the help
};

// What the program that shows a PDF gives the window.
class FolioLensHost {
 public:
  virtual ~FolioLensHost() = default;
  // A line of the program's settings as text ("" where it keeps none).
  virtual QString setting(FolioSetting which) const = 0;
  virtual void setSetting(FolioSetting which, const QString &value) = 0;
  // The program's file question: the chosen path, "" when cancelled.
  virtual QString pickFile(QWidget *owner, const QString &title, const QString &pattern, const QString &proposed,
                           bool save) = 0;
  // The file the note is appended to ("Get file to append data to").
  virtual QString pickAppendTarget(QWidget *owner) {
    return pickFile(owner, QStringLiteral("Get file to append data to"), QStringLiteral("*.*"), QString(), false);
  }
  // The browse button of the note settings ("Get PDF text note file").
  virtual QString pickNoteFile(QWidget *owner, const QString &current) {
    return pickFile(owner, QStringLiteral("Get PDF text note file"), QStringLiteral("*.*"), current, false);
  }
  // The note file named after the PDF: its path up to the last "." and
  // "_(PDF_Notes).rtf".
  virtual QString derivedNoteFile(const QString &pdfPath) const;
  // The folder the explorer commands of the window open.
  virtual QString folderOfText() const = 0;
  virtual void runSmallExplorer(const QString &folder) = 0;
  // "&Goto page in text": only a program that made the PDF from a text.
  virtual bool hasSourceText() const { return false; }
  virtual void gotoPageInText(int /*page*/, int /*pages*/) {}
  // The note's default font (Ctrl+Shift+Q and the like).
  virtual void applyDefaultNoteFont(TextControl &note) = 0;
  // The program's own boxes: an option it does not have, a file that could
  // not be written, the information window on a file.
  virtual void optionNotAvailable();
  // "Show &help": the program's help window at the PDF window's topic.
  virtual void showHelp() { optionNotAvailable(); }
  // "&Edit text": a new text in the program's own editor; a program
  // without one says the option is not available.
  virtual void editNewText() { optionNotAvailable(); }
  virtual void reportFileError(const QString &path, const QString &reason);
  virtual void showFileInfo(const QString &path, const QString &todayFormat, QWidget *owner);
  // Each PDF has its own note, named after it, unless the note settings
  // fix one name for all; false keeps the note file of the settings
  // across PDFs as long as it is there.
  virtual bool derivesNoteFromPdf() const { return true; }
  // Every save of the note ends with the note file's information window.
  virtual bool noteInfoAfterSave() const { return false; }
  // The line set between the note and a file it is appended to.
  virtual QString appendSeparator() const { return QString(); }
  // Typed quotes become typographic ones.
  virtual bool smartQuotes() const { return false; }
  // The caption of the menu command that copies PDF text into the note.
  virtual QString copyToNoteCaption() const { return QStringLiteral("&Copy to note"); }
  // The PDF shown, noted as the window closes (the program's recent files).
  virtual void recordShownFile(const QString & /*path*/) {}
  // The file manager's form of the window: its own captions and keys, the
  // page layouts, the side panel and the split bar kept.
  virtual bool fileManagerForm() const { return false; }
  // What the program's help window finds in its help text when the window
  // opens it ("" none).
  virtual QString helpSearchText() const { return QString(); }
};

// The question after a PDF that needs a password would not open, and the
// box when the password typed did not open it either (the password itself
// is never repeated).
QString pdfNeedsPasswordQuestion(const QString &path);
QString pdfPasswordFailedText(const QString &path);
// The program's host, installed once at its start; the window needs one.
void setFolioLensHost(FolioLensHost *host);
FolioLensHost &folioLensHost();
// The file-name rule of the derived note ("report.pdf" -> "report_(PDF_Notes).rtf").
QString derivedPdfNoteFile(const QString &pdfPath);

// The zoom value: 1 the whole page, 2 the page's width, 3 to 6,400 that
// many percent.
inline constexpr int kZoomFitPage = 1, kZoomFitWidth = 2, kZoomLargest = 6400;
int zoomedIn(int zoom);
int zoomedOut(int zoom);
int rotatedClockwise(int rotation);
int rotatedAntiClockwise(int rotation);
// "&Save as..." keeps a name ending ".pdf" in any case, else appends it.
QString pdfSaveName(const QString &chosen);

// The PDF a find window searches: a new search goes to the first
// occurrence, the next to the one after; false when there is none (the
// view then stays where it is).
class PdfFindTarget {
 public:
  virtual ~PdfFindTarget() = default;
  virtual bool startSearch(const QString &text, bool matchCase, bool wholeWord) = 0;
  virtual bool findNext() = 0;
  virtual int currentPage() const = 0;  // 0-based
  virtual void goToPage(int index) = 0;
};
// The 0-based pages of every occurrence of `text` in `document`, one entry
// an occurrence, in reading order.
QList<int> pdfOccurrencePages(PdfDocument &document, const QString &text, bool matchCase, bool wholeWord);

// frmPDF_FindStr "Find string in file": finds a string in the PDF of the
// window that opened it, one occurrence a press (or every one left with
// "&Auto collect finds"), each listed as "003 | Page no.: 5" to go back to.
class frmPDFFindString : public QDialog, public ModalDriver<frmPDFFindString> {
 public:
  explicit frmPDFFindString(frm_Folio_Lens &lens);
  // Over another window's PDF: `pdfPath` names it, `owner` opened it.
  frmPDFFindString(PdfFindTarget &target, const QString &pdfPath, QWidget *owner);
  void run() { runModal(*this); }

  class QLineEdit *txtFileName, *txtSeeker;
  QLabel *lblFileOrFolder, *lblFinds;
  class QCheckBox *chkMatchCase, *chkMatchWholeWord, *chkJustCollectFinds;
  class QListWidget *lstStringFinds;
  QPushButton *cmdFind, *cmdTop, *cmdGotoPage, *cmdEmpty, *cmdCopy, *cmdExit, *cmdScanner, *cmdExplorer;
  class QMenuBar *menuBar;
  bool newSearch = false;
  int finds = 0;

  void Find();
  void Top();
  void GotoPage();
  void EmptyList();
  void CopyList();

 protected:
  void done(int result) override;
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void sayNoFindHere(const QString &text);
  void showCount();
  void build(const QString &pdfPath);
  PdfFindTarget &lens_;
};
using frmPDF_FindStr = frmPDFFindString;

class frm_Folio_Lens : public QDialog, public ModalDriver<frm_Folio_Lens>, public PdfFindTarget {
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
  int currentPage() const override { return page_; }  // 0-based
  void goToPage(int index) override;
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
  // "Pre&vious zoom": the zoom kept when the window last closed.
  void View_PreviousZoom();
  // "Page &layout": 0 single page, 1 continuous page (the page and the
  // two after it), 2 single facing (two pages side by side), 3 continuous
  // facing; choosing the submenu's title switches 1 and 3.
  void SetPageLayout(int layout);
  void SwitchContinuousLayout();
  int pageLayout() const { return pageLayout_; }
  // "Si&de panel" (Ctrl+Shift+F12): the kept value flipped and the list of
  // pages shown or hidden by it.
  void ToggleSidePanel();
  // "&Help / Topical notes" (F1): the topical notes on what was selected in
  // the PDF where the program's setting says so, else the program's help.
  void HelpOrTopicalNotes();
  // "&Cumulative clipboard" (Ctrl+Y), nothing handed in.
  void CumulativeClipboard();
  // "&Windows clipboard": the clipboard view, retrieving into the note
  // while it is shown.
  void ViewWindowsClipboard();
  // "&Brief help" and the command chosen there.
  void BriefHelp();
  class QListWidget *lstSidePanel = nullptr;
  class QSplitter *splitPanes = nullptr;
  // "&Centre on screen": 9.5/10 of the main window, centred on it.
  void CentreOnMain();
  void Rotate_Clockwise();
  void Rotate_AntiClockwise();
  void SaveAs();
  void InfoOnFile();
  void GotoPageInText();
  void FindString();
  // The note beside the PDF, kept in its own file.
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
  // cmdSave: with no note file on disk yet, save as.
  void SaveNoteCommand();
  // "Page no.: " and the PDF's page, "Paragraph: ?", "Line: ?" at the caret.
  void EnterPageNumber();
  // Back to the note named after the PDF; the fixed-name option is cleared.
  void SwitchFileName();
  // The folder and name boxes of the note file.
  void showNoteFileName();
  class QLineEdit *txtFullPath = nullptr, *txtFileName = nullptr;
  QPushButton *cmdCopyText = nullptr, *cmdSaveAs = nullptr, *cmdEnterPageNumber = nullptr, *cmdSwitchFileName = nullptr;
  // The note's own keys (virtual-key code, modifier sum); true when handled.
  bool NoteKey(int key, int shift);
  // A typed quote in the note; true when it was typed as a curly one.
  bool NoteQuote(const QString &typed);
  void ApplyDefaultNoteFont();
  // The date window; the date text chosen there goes in at the note's caret.
  void InsertDateIntoNote();
  void DoThisZoomIn();
  void DoThisZoomOut();
  // The note's colours through the colour window: text, background or both.
  void SetNoteColours();
  // The note control's find dialog without its replacing part.
  void FindInNote();
  QAction *mnuCopyToNote = nullptr;
  // The search of the find window: a new one goes to the first
  // occurrence, the next to the one after; false when there is none (the
  // view then stays where it is).
  bool startSearch(const QString &text, bool matchCase, bool wholeWord) override;
  bool findNext() override;

 protected:
  void showEvent(QShowEvent *event) override;
  // A PDF left unopened (its password question answered No) is tried
  // again at the window's next activation.
  void changeEvent(QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  // Every way of closing (Esc included) does the closing steps once.
  void closeEvent(QCloseEvent *event) override;
  void done(int result) override;

 private:
  void openDocument();
  void render();
  void buildFileManagerMenus(class QMenuBar *bar);
  void fillSidePanel();
  int pageLayout_ = 0;
  void buildNotePane(QWidget *viewer, class QBoxLayout *layout);
  // False when nothing was loaded; the note then keeps its text.  A file
  // read only in part, or not at all, is kept in unreadNoteFile_ so that
  // no save of the note goes over it.
  bool loadNoteFile(const QString &path);
  QString unreadNoteFile_;
  bool noteFileUnread() const;
  // The file the note was read from or last written to.  A note file on
  // disk that is not that one ("New" over an earlier PDF_Notes.rtf, a name
  // typed in the settings) is someone else's: saved only through the file
  // question, never without one.
  QString ownNoteFile_;
  bool noteFileIsOthers() const;
  // "Save" writes over the note file: it is on disk and the note's own.
  bool noteSavesInPlace() const;
  // An altered note offered for saving before it goes; false: stop.
  bool offerNoteSave();
  double scale_ = 1.0;
  QPointF dragFrom_;
  std::unique_ptr<PdfDocument> document_;  // made with the first document opened
  int page_ = 0;
  QList<int> hitPages_;  // the page of each occurrence of the search, in order
  int hitAt_ = -1;
  bool firstActivation_ = true;
  bool retryArmed_ = false;
  void finishClosing();
  bool closed_ = false;
};

// The note's file name and options.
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

}  // namespace vh
