#pragma once
// frmSortParagraph: the paragraphs of a selection (of the whole text when
// nothing is selected) in a grid sorted by their text without regard to
// case, and the same paragraphs, in the grid's order and with their
// formatting, as a text that can go back in place of exactly the range
// the window collected.  Rows can be deleted (they stay as " - - -") and
// the text numbered.  What a program keeps between openings, and the few
// ways its window differs, come in a ParagraphSortForm.

#include <QDialog>
#include <QList>
#include <QString>
#include <QTextDocumentFragment>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QMenuBar;
class QPushButton;
class QTextDocument;
class QTreeWidget;

namespace vh {

class TextControl;
class TextButtonBar;
class TextRuler;
class TextStatusBar;

// One paragraph of the window; " - - -" marks a deleted one.
struct SortParagraph {
  QString text;  // the first 80 characters, "..." after a longer one
  int start = 0, end = 0;
};
inline const QString kDeletedParagraph = QStringLiteral(" - - -");
// The paragraphs of [from, to) of the document, those of blanks alone
// left out; the last one is taken even without a line end.
QList<SortParagraph> paragraphsOf(const QTextDocument &document, int from, int to);

struct ParagraphSortForm {
  // The order and the numbering, kept by the program.
  std::function<bool()> descending;
  std::function<void(bool)> keepDescending;
  std::function<bool()> numbering;
  std::function<void(bool)> keepNumbering;
  std::function<int()> tabWidthTwips;  // the numbers' tab stops; 567 when none
  std::function<void(QWidget *)> place, keepPlace;
  std::function<void(QMenuBar *)> styleMenu;
  // Whether the pane's page view (Alt+F3) has the dark page background, as
  // the program's setting says; empty: the pane's own.
  std::function<bool()> darkPageView;
  // A paragraph that crosses the end of the selection is taken whole (and
  // goes back whole), not cut at the selection's end;
  bool wholeLastParagraph = false;
  // The text tool's form of the window:
  // the numbers are the rows' places in the grid (deleted rows leave gaps);
  bool numberByGridRow = false;
  // "C&lip and exit" in the grid puts the selected rows, each followed by
  // its start, on the clipboard and then shows pasteHint (without it Clip
  // in the grid does so for the rows not deleted, and stays open);
  bool listSelectedRowsWithStart = false;
  std::function<void()> pasteHint;
  // "Clip, exit and c&opy" in the grid does what "C&lip and exit" does;
  bool gridCopyClipExitCopiesList = false;
  // the delete question ends in a tab;
  bool deleteQuestionWithTab = false;
  // "&Delete entries" can be pressed in the grid only;
  bool deleteOnlyInGrid = false;
  // "C&lip and exit" from the text view is followed by the closing question;
  bool askAfterClipAndExit = false;
  // the caption's count is written with a leading blank.
  bool captionCountWithBlank = false;
};

class frmSortParagraph : public QDialog, public ModalDriver<frmSortParagraph> {
 public:
  frmSortParagraph(TextControl &document, ParagraphSortForm form, QWidget *parent = nullptr);

  QTreeWidget *ListView1;
  TextControl *TXTextControl1;
  // The text pane's bars, shown with it.
  TextButtonBar *TXButtonBar1;
  TextRuler *TXRuler1;
  TextStatusBar *TXStatusBar1;
  QCheckBox *chkAddNumberingToParagraphs;
  QPushButton *cmdTextOrGrid, *cmdDelete, *cmdCopyToClip, *cmdCopyClipExit, *cmdCancel;
  // 99: `result` goes over the range collected; 0: nothing.
  int ParagraphSortResult = 0;
  QTextDocumentFragment result;
  // The range of the document the window collected its paragraphs from.
  int collectedStart() const { return collected_[0]; }
  int collectedEnd() const { return collected_[1]; }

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
  bool numbering() const;
  TextControl &doc_;
  ParagraphSortForm form_;
  int viewSwitch_ = 0;
  bool descending_ = false;
  int collected_[2] = {0, 0};
  bool closing_ = false;
};

}  // namespace vh
