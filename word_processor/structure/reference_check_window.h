#pragma once
// The reference check: frmCollectRefs holds a copy of the active text in
// its pane and four lists ("[1] Items in text", "[2] Items in references",
// "[3] Missing items", "[4] Superfluous items") that the scans of
// citation_scan.h fill; frmCollectParams is shown before a scan,
// frmEditReference confirms a find or edits a row, frmFindTextInRefs finds
// a string in a list or the pane.

#include <QDialog>
#include <QPointer>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"
#include "word_processor/structure/citation_scan.h"

class QButtonGroup;
class QGroupBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;
class QTextEdit;
class QTreeWidget;

namespace vh {
class TextControl;
}

namespace vh::scribe {

// The values the checker and its dialogs exchange.
struct ReferenceCheckState {
  int EditReferenceTarget = 0;
  int FindInRefsTarget = 0;
  int FindInRefsStart = 1;
  int FindInRefsLeft = 0;  // pixels from the checker's left
  QString LastRefsFindString;
};
ReferenceCheckState &RefsState();

// The suite's colour window; what it left chosen goes to the two setters
// as far as its apply choice allows.  False when nothing was chosen.
bool ChooseTextColours(const std::function<void(long)> &setFore, const std::function<void(long)> &setBack);


class frmCollectRefs;

class frmCollectParams : public QDialog, public ModalDriver<frmCollectParams> {
  Q_OBJECT
 public:
  frmCollectParams(int scanMode, QWidget *parent = nullptr);
  // 1 for "&Proceed", 0 otherwise.
  static int ask(int scanMode, QWidget *parent);
  QButtonGroup *optConfirmFinds;
  QCheckBox *chkHighlightRefsInText;
  QLabel *lblText, *lblSuperfluousRefs, *lblRefsInText;
  QPushButton *cmdProceed, *cmdCancel, *cmdSuperfluousColour, *cmdRefsColour;
  int result = 0;

 private:
  void showSamples();
  // The colour window for one of the two colour pairs (settings lines).
  void chooseColours(int foreLine, int backLine);
};

class frmEditReference : public QDialog, public ModalDriver<frmEditReference> {
  Q_OBJECT
 public:
  // For targets 1 to 4 the row edited is `row` of `list`.
  frmEditReference(QTreeWidget *list, QWidget *parent = nullptr);
  // 1 Accept, 0 Reject, -1 Cancel.
  static int ask(frmEditReference &w);
  // Puts `text` at the end of the context pane, red or black.
  void appendContext(const QString &text, bool red);
  QLabel *Label1;
  QTextEdit *TextSection;
  QLineEdit *Text1;
  QPushButton *cmdAccept, *cmdReject, *cmdCancel;
  int result = 0;

 protected:
  void done(int r) override;

 private:
  QTreeWidget *list_;
};

class frmFindTextInRefs : public QDialog, public ModalDriver<frmFindTextInRefs> {
  Q_OBJECT
 public:
  frmFindTextInRefs(frmCollectRefs *checker);
  static void showModal(frmCollectRefs *checker);
  QLineEdit *txtStrToFind;
  QPushButton *cmdSearch, *cmdClose, *cmdGotoTop;
  void cmdSearch_Click();

 protected:
  void keyPressEvent(QKeyEvent *event) override;

 private:
  frmCollectRefs *checker_;
  int start_ = 1;
};

class frmCollectRefs : public QDialog, public ModalDriver<frmCollectRefs> {
  Q_OBJECT
 public:
  frmCollectRefs(TextControl *document, const QString &caption, QWidget *parent = nullptr);
  // Shown without waiting, as the document window opens it; `modal` as
  // the reference manager opens it (nullptr returned then: it is gone).
  static frmCollectRefs *showFor(TextControl *document, const QString &caption, QWidget *parent, bool modal = false);

  QTreeWidget *list(int k) const { return lists_[k - 1]; }
  TextControl *rtfText;
  QTreeWidget *lvRefsInText, *lvReferenceItems, *lvMissingRefs, *lvSuperfluousRefs;
  QLabel *lblRefsInText, *lblReferences, *lblMissingRefs, *lblSuperfluousRefs;
  QPushButton *cmdCollectBodyRefs, *cmdCollectRefs, *cmdMissingRefs, *cmdAllChecksNow, *cmdStop, *cmdParams,
      *cmdFindItemInText, *cmdEditTextRefs, *cmdExit;
  QMenu *mnuFile, *mnuEdit, *mnuSearch, *mnuTimeRange;
  QMenu *mnuPanePopup;  // the pane's right-button menu

  void mnuCollectBodyRefs_Click();
  void mnuCollectRefs_Click();
  void CompareReferenceLists();
  void mnuAllChecks_Click();
  void mnuStrForAllcheck_Click();
  void EditRow(int k);
  void NewRow(int k);
  void DuplicateRow(int k);
  void SearchIn(int k);
  void FindGridItemInText();
  // Copies, deletion and list files.
  void ClipList(int k);
  void ClipAllLists();
  void cmdContinue_Click();
  void ClipMissingAndSuperfluous();
  void DeleteTicked(int k);
  void SaveList(int k);
  void LoadList(int k);
  void SaveTextBox();
  QString DocumentName, TextRefsPath, ReferencesPath;
  QGroupBox *frameCopyLists;
  QCheckBox *chkRefListsToCopy[4];
  QMenu *mnuClip, *mnuDelete;
  int DocumentHighlighted = 0;
  // The pane's commands (Text menu, its keys and right-button menu).
  void ToggleControlChars();
  void ToggleViewMode();
  void SymbolTable();
  void UnicodeTable();
  void PlainFormatting();
  void Fonts();
  void DoSuperScript();
  void DoSubScript();
  void SetColours();
  void WordList();
  void AlignText(int flag);  // 0 align, 1 paragraph
  void ViewAndPaste();
  void CentreTextInWindow();
  // The lists: double click (and Return), sorting, ticks, the size toggle.
  void ShowMatchingRows(int k);
  // A double-click on a row or Return in its list: the matching rows, and
  // the text scrolled to the row's stretch.
  void RowChosen(int k);
  void SortList(int k);
  void TickAll(int k, bool on);
  void ToggleListSize();
  void CentreWindowOnScreen();
  int WideTextRefList = 0;
  int PopupList = 0;
  QMenu *mnuListPopup = nullptr;
  int DividingPosition = 0;
  int FootnotesCopied = 0;
  int FocusedList = 1;
  // The mode of the last scan, which the parameters window names (1 body,
  // 2 reference section).
  int LastScanMode = 1;

 protected:
  void closeEvent(QCloseEvent *event) override;
  void reject() override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  // The item column as wide as its list less 120 twips.
  void LayoutLists();
  void CollectItemsNow(ScanMode mode);
  void CopyFootnotesToEndnotes();
  void ShowCount(int k);
  void addRow(int k, const ReferenceItem &item);
  QList<ReferenceItem> rowsOf(int k) const;
  void colourPane(qint64 start, qint64 length, long fore, long back, bool document);
  // Whether the document's text still is the pane's up to `upTo`, so that
  // the pane's offsets mean the same places in it.
  // Without `say` a text that differs is not mentioned.
  bool DocumentMatchesPane(qint64 upTo, bool say = true);
  bool DocumentChangedSaid = false;
  // The colours a stretch had before the check marked it, from the copy
  // of the text as it came in; only where the text is still that copy.
  void RestoreColours(const QList<std::pair<qint64, qint64>> &stretches, bool document);
  TextControl *original_ = nullptr;
  QString originalText_;
  QPointer<TextControl> document_;
  QTreeWidget *lists_[4];
  QWidget *columns_[4];
  Qt::SortOrder SortOrders[4] = {Qt::AscendingOrder, Qt::AscendingOrder, Qt::AscendingOrder, Qt::AscendingOrder};
  // A key of a list or of the pane: whether it is one (and, with `run`,
  // done).
  bool listKey(int k, QKeyEvent *e, bool run);
  bool paneKey(QKeyEvent *e, bool run);
  void ShowListMenu(int k, const QPoint &global);
  void BuildListMenu();
  QSplitter *split_ = nullptr;
  QLabel *counts_[4];
  bool DividingFound = false;
  int StopRequested = 0, AllChecksRunning = 0, Scanning = 0;
  int FirstActivation = 1;
};

}  // namespace vh::scribe
