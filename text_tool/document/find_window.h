#pragma once
// frmFindForm, the text tool's find and replace window: finds a string in
// the active text or, walking the open texts in turn, in all of them
// (modeless, driven by "&Find Next"); replaces its instances after a
// question each or all at once (modal, one run), optionally giving each
// replaced instance a font, size and attribute.  Its history is the one
// the locate window keeps.

#include <QDialog>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringView>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace vh {
class TextControl;
}

namespace vh::workbench {

class DocumentWindow;
class Workbench;

// The codes of the special-character picker in a find or replace string:
// "^p" CR LF, "^c" CR, "^l" LF, "^t" TAB, "^vt" vertical tab, matched case
// for case left to right; everything else is kept.
QString ExpandCaretCodes(const QString &text);
// Selects the find at `at` in the box with four lines of the text beyond it
// (after it going forwards, before it going backwards) in view.
void scrollFindIntoView(TextControl &box, qsizetype at, qsizetype length, const QString &text, bool forwards = true);
// The 0-based offset of an instance of `what` in `text`, or -1: forward the
// first at or after `from`, backwards the last that ends at or before it.
qsizetype findInstance(QStringView text, const QString &what, qsizetype from, bool backwards, bool ignoreCase);
// The summary after a search: the string, how often it was found and how
// many texts were searched.
QString searchSummaryText(const QString &findString, int finds, int textsSearched);

// What lives between openings of the window, for the program's run.
struct FindWindowState {
  int outsetStart = 0, outsetLength = 0;
  QString defaultSearchText;
  int startSlot = 0, returnSlot = 0;
  int finds = 0, textsSearched = 1;
  bool backwards = false;
  bool stop = false;
  // The format the replaced instances take: none when empty, 0 and 0.
  QString fontName;
  int fontSize = 0;
  int fontAttribute = 0;
};
FindWindowState &findWindowState();

// The summary box of a search, from the state's counts.
void ShowSearchSummary(Workbench &wb);

// Ctrl+F (mode 1): the find window beside the text; Ctrl+R (mode 2): the
// replace window, modal.  Nothing without a text.
void StartFindOrReplace(Workbench &wb, int mode);

class frmFindForm : public QDialog, public ModalDriver<frmFindForm> {
 public:
  frmFindForm(Workbench &wb, bool replaceMode, QWidget *parent);
  ~frmFindForm() override;
  // The find window shown, if any.
  static frmFindForm *findWindow();

  QLineEdit *txtFind, *txtReplace, *txtFontName, *txtFontSize, *txtFontAttr;
  QLabel *lblAskUser, *lblReplace;
  QPushButton *cmdFontSizeAttr, *cmdYes, *cmdNo, *cmdCancel, *cmdGotoTop, *cmdGotoOutset, *cmdWordList,
      *cmdReplaceAll, *cmdClearHist, *cmdCopyToFind, *cmdCopyToReplace, *cmdReposition, *cmdSpecial, *cmdFindNext,
      *cmdReplace;
  QCheckBox *chkCase, *chkAllTexts;
  QToolButton *Image1, *Image2;
  QListWidget *UserHistory;

  void FindNext();
  void ReplaceWithConfirmation();
  void ReplaceAll();
  // One search, or in a replace run the whole run, in the document from
  // the 0-based position `from` (moved on as the run goes): true when the
  // last search found an instance or the run was stopped.
  bool FindString(const QString &find, const QString &replace, qsizetype &from, DocumentWindow *doc);
  void Cancel();
  void AddToSearchHistory();
  void PlaceWindow();
  void ShowFontAttribute();
  void ChooseReplacementFormat();
  void GotoTop();
  void GotoOutset();
  void InsertSpecial();
  void ClearHistory();
  void CopyHistoryTo(QLineEdit *box);
  void TakeHistoryEntry();
  void WordListToBoxes();
  void InsertFromWordList(QLineEdit *box);
  void SetBackwards(bool backwards);
  // Ctrl+F while the window is open: the search starts anew in the text
  // it was asked from, with that text's selection as for a new window.
  void StartAgain();
  // Whether a replace run waits for its Yes or No.
  bool asking() const { return waiting_; }

 protected:
  void closeEvent(QCloseEvent *event) override;
  void reject() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  friend void StartFindOrReplace(Workbench &wb, int mode);
  static void runReplace(frmFindForm &window) { runModal(window); }
  // The strings of both boxes, codes expanded, kept as the last find and
  // replace strings; false after saying that the find string is empty.
  bool takeStrings(QString &find, QString &replace);
  // The text searched is the starting one, and the find box takes its
  // selection or the last find string.
  void takeStartingText();
  void setRunning(bool running);
  void ReportReplacements(const QString &text);
  void applyReplacementFormat(TextControl &box);
  QString replacementText(const QString &replace) const;
  void finishReplaceRun(DocumentWindow *doc);
  // What closing does once: the history, the summary after a walk over
  // all texts, and the window's place kept.
  void closingSteps();
  // A find must be seen selected while the focus stays in this window:
  // each text searched shows its selection until the window closes.
  void showSelectionIn(TextControl &box);
  QList<QPair<QPointer<TextControl>, bool>> shownSelections_;

  Workbench &wb_;
  bool replaceMode_;
  int slotSearched_ = 0;
  bool replaceRun_ = false;
  int answer_ = -1;
  bool waiting_ = false;
  bool replaceAll_ = false;
  int replacedCount_ = 0;
  int allCount_ = -1;
  int breakKey_ = -1;
  bool firstFindDone_ = false;
  bool lastFound_ = false;
  bool closed_ = false;
  // The selection of the text being left during a walk over all texts.
  int leftStart_ = 0, leftLength_ = 0;
};

}  // namespace vh::workbench
