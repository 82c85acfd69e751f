#pragma once
// The HTML editor's find aids on the source box of the active document:
// the find window frmFindForm (find, confirmed replace run, Replace All,
// the history of search strings, the reduced find bar) with the run that
// carries a find through every open document, and the go-to-line window
// frmGotoLine.  The engine under them (find_engine.h) works on the text
// alone.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace vh {
class TextControl;
}

namespace vh::pagewright {

class Pagewright;

// The program-wide find state; it lasts for the program's run (the last
// find and replacement strings are also settings lines 13 and 14).
struct FindState {
  int SearchAllTexts = 0;
  int SearchUpward = 0;
  int FindWindowReduced = 0;
  int FindWindowTop = -1, FindWindowLeft = -1;  // pixels; -1: not kept yet
  QString SearchHistory;                        // entries, each followed by CR
  int StopKey = -1;
  int FindCancelled = 0;
  int FindCount = 0;
  int ReplacementCount = 0;  // exchanges made by the current run
  QString FindSeedText;
  int FindPass = 1;
  int LastFindResult = 0;
  int FoundInSlot = -1;
  int LastFoundSlot = -1;  // the run's last find, -1 when none yet
  int PlacementIndex = 0;  // the window's, kept between showings
};
FindState &findState();

namespace findmode {
inline constexpr int Find = 1, Replace = 2;
}

class frmFindForm : public QDialog, public ModalDriver<frmFindForm> {
 public:
  frmFindForm(Pagewright &g, int mode, QWidget *parent = nullptr);
  ~frmFindForm() override;
  // Loads the window in its mode and shows it modally.
  static void showModal(Pagewright &g, int mode);

  QLineEdit *txtFind, *txtReplace;
  QLabel *lblFind, *lblReplace, *lblQuestion;
  QPushButton *cmdFindNext, *cmdReplace, *cmdReplaceAll, *cmdCancel, *cmdGotoTop, *cmdGotoOutset, *cmdWordList,
      *cmdMinimize, *cmdReposition, *cmdSpecial, *cmdCopyToFind, *cmdCopyToReplace, *cmdClearHist, *cmdYes, *cmdNo,
      *cmdFontSizeAttr;
  QCheckBox *chkCase, *chkAllTexts;
  QListWidget *UserHistory;
  QLineEdit *txtFontName, *txtFontSize, *txtFontAttr;
  QToolButton *Image1, *Image2;

  // The window's one-step find from the caret ("&Find Next").
  void FindNext();
  // The confirmed replace run ("&Replace"): instance by instance, each
  // exchanged on "&Yes", kept on "&No".
  void RunReplace();
  void ReplaceAll();
  void Answer(int answer);  // 6 Yes, 7 No, 2 Cancel
  void Cancel();
  // "&Special": a line end, page break or tab into the find line or the
  // replacement line, as chosen.
  void AddSpecialCharacter();
  // "Word &list": an entry of the held word list into the find line (Yes)
  // or the replacement line (No).
  void WordList();
  void GotoTop();
  void GotoOutset();
  void ToggleReduced();
  // The reduced bar (the find line, "&Find Next" and "&Restore") or the full window.
  void LayOutReduced(bool reduced);
  void Reposition();
  void PlaceWindow();
  void ClearHistory();
  void CopyHistoryTo(QLineEdit *line);
  void ChooseDirection(bool upward);
  void ReportRun(const QString &text);
  void KeepSearchHistory();

  bool running() const { return replaceMode_ == 1; }
  int replacementCount() const { return replacementCount_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;

 private:
  TextControl *target() const;
  int slotNumber() const;
  // The next instance of the run from `resume_` on, shown and asked
  // about; the run's report when there is none more.
  void nextInstance();
  void exchange();
  void endRun(bool report);
  void lockForRun(bool locked);
  // `text` is the box's text, which the caller already holds.
  void selectInstance(TextControl *box, const QString &text, int at, int length);
  bool refuseEmptyFind();

  Pagewright &g_;
  int mode_;
  int replaceMode_ = 0;
  int replacementCount_ = 0;
  int outset_ = 0;
  // The run's place: where the next search begins (downward) or ends
  // (upward), text indices; the instance waiting for its answer.
  int resume_ = 0;
  int instance_ = -1;
  QString runFind_, runReplace_;
  bool kept_ = false;
};

class mdiDocForm;
// The editor a find works on: the text pad in its view, else the source
// box (the web page view has no editor of its own).
TextControl *shownEditorOf(mdiDocForm *doc, const Pagewright &g);

// Finds or replaces through the open documents (mode 1 find, 2 replace).
void FindReplaceInDocuments(Pagewright &g, int mode);
// The report that nothing (more) was found, with the run's count.
void ReportNoFurtherFind(Pagewright &g);
// Every instance of `find` in the box exchanged for `replace` in one undo
// step, left to right, none inside an inserted text; their number.
qsizetype ReplaceInstances(TextControl &box, const QString &find, const QString &replace, Qt::CaseSensitivity cs);
// Moves the caret `count` lines on (direction 1 forward, else back) from
// `position` and back to it, so that the text around it is in view.
void ScrollPositionIntoView(TextControl &box, int count, int direction, int position);

// "Relocate cursor in current text": the caret to the start of a line.
class frmGotoLine : public QDialog, public ModalDriver<frmGotoLine> {
 public:
  frmGotoLine(Pagewright &g, QWidget *parent = nullptr);
  // 1 when the caret was put on a line, else 0.
  static int showModal(Pagewright &g);

  QLineEdit *LineNumber;
  QPushButton *cmdGoto, *cmdCancel;
  void Goto();
  int result = 0;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  Pagewright &g_;
};

}  // namespace vh::pagewright
