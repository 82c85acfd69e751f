#pragma once
// The sorting of a selection: the chooser of what is sorted (paragraphs
// with their formatting or plain lines, the order, the letter case), the
// shared "Sorted list" for lines, and the paragraph window, which lists
// the paragraphs in a sortable grid and shows them, in the grid's order,
// as formatted text that goes back over the selection.

#include <QDialog>
#include <QStringList>
#include <QTextDocumentFragment>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh {
class TextControl;
class TextButtonBar;
class TextRuler;
class TextStatusBar;
}

namespace vh::scribe {

namespace sortline {
inline constexpr int ParagraphsChosen = 482, SortDescending = 488, ListFontName = 489, ListFontSize = 490,
                     NumberParagraphs = 561, CaseSensitive = 1020;
inline constexpr int PlaceTop = 303, PlaceLeft = 304, PlaceWidth = 893, PlaceHeight = 305;
}  // namespace sortline

// What the chooser answers: 0 cancelled, 1 paragraphs, 2 lines.
class frmWhichSort : public QDialog, public ModalDriver<frmWhichSort> {
 public:
  explicit frmWhichSort(QWidget *parent = nullptr);
  static int ask(QWidget *parent);

  QRadioButton *optParagraphs, *optLines, *optAscending, *optDescending;
  QCheckBox *chkCaseSensLineSort;
  QPushButton *cmdOK, *cmdCancel;
  int dialogResult = 0;

 protected:
  void done(int result) override;
  void closeEvent(QCloseEvent *event) override;
};

// One paragraph of the paragraph window; " - - -" marks a deleted one.
struct SortParagraph {
  QString text;  // the first 80 characters, "..." after a longer one
  int start = 0, end = 0;
};
inline const QString kDeletedParagraph = QStringLiteral(" - - -");
// The paragraphs of [from, to) of the document, those blank after
// trimming left out.
QList<SortParagraph> paragraphsOf(const QTextDocument &document, int from, int to);

class frmSortParagraph : public QDialog, public ModalDriver<frmSortParagraph> {
 public:
  frmSortParagraph(TextControl &document, QWidget *parent = nullptr);

  QTreeWidget *ListView1;
  TextControl *TXTextControl1;
  // The text pane's bars, shown with it.
  TextButtonBar *TXButtonBar1;
  TextRuler *TXRuler1;
  TextStatusBar *TXStatusBar1;
  QCheckBox *chkAddNumberingToParagraphs;
  QPushButton *cmdTextOrGrid, *cmdDelete, *cmdCopyToClip, *cmdCopyClipExit, *cmdCancel;
  // 99: `result` goes over the document's selection; 0: nothing.
  int ParagraphSortResult = 0;
  QTextDocumentFragment result;

  void FillParagraphList();
  void BuildSortedText();
  void cmdTextOrGrid_Click();
  void MarkEntriesDeleted();
  void SelectAllEntries();
  void cmdCopyToClip_Click();
  void cmdCopyClipExit_Click();
  void cmdCancel_Click();
  void ListView1_ColumnClick();
  void FitColumns();
  void ToggleBold();
  void ToggleItalic();
  void ToggleUnderline();
  void ToggleStrikethrough();
  bool textShown() const;
  void run() { runModal(*this); }

 protected:
  void done(int result) override;
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void copyPaneToClipboard();
  TextControl &doc_;
  int viewSwitch_ = 0;
  bool descending_ = false;
  int remembered_[2] = {0, 0};
  bool closing_ = false;
};

// The document window's sort command over `text`'s selection; true when
// the text changed.
bool SortSelection(TextControl &text, QWidget *parent);

}  // namespace vh::scribe
