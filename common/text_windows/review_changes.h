#pragma once
// The tracked changes of one text, one at a time: frmReviewTrackedChanges
// ("Review changes") walks through them with accept and reject, and
// frmAskInsertDelete asks about the one change at the caret.  The walk
// over a text's changes (the first, the one at or after a position, all of
// them accepted or rejected) is here too, so that every window and program
// takes changes the same way.  Each program gives its own form: where the
// windows keep their place, whom a change without author is shown as, what
// marks its text altered.

#include <QDateTime>
#include <QDialog>
#include <QKeySequence>
#include <QList>
#include <QStringList>
#include <functional>

#include "common/core/window_placement.h"
#include "common/platform/system/modal_driver.h"

class QLabel;
class QPushButton;

namespace vh {

class TextControl;

// "INSERTION" (kind 1), "DELETION" (kind 2), "" for another.
QString trackChangeKindText(int kind);
// The change's author, else `fallback`, else "Unidentified".
QString trackChangeShownAuthor(const TextControl &text, int id, const QString &fallback);
// The time as the windows show it.
QString trackChangeTimeText(const QDateTime &time);
// The first change that starts at `position` or later; 0 for none.
int firstChangeFrom(const TextControl &text, int position);
// The change that holds `position` (its start up to its end), 0 for none.
// A change that starts there goes before one that ends there: typing over
// a selection leaves a deletion followed by an insertion, and the caret at
// the insertion's start means the insertion.
int changeHolding(const TextControl &text, int position);
// Selects change `id` in its text.
void selectTrackChange(TextControl &text, int id);

// What accepting or rejecting all does with a change the text will not
// take: go on with the changes after it, or stop there.
enum class RefusedChange { GoOnPast, Stop };
struct ResolvedChanges {
  int taken = 0;
  int refused = 0;  // the changes that stay
};
// Every change accepted (or rejected), the first remaining one each time;
// it always comes to an end, however many the text refuses.
ResolvedChanges resolveAllChanges(TextControl &text, bool accept, RefusedChange onRefusal);
// Says so when changes stayed ("" when none did).
QString refusedChangesText(const ResolvedChanges &done, bool accept, RefusedChange onRefusal);
void tellRefusedChanges(const ResolvedChanges &done, bool accept, RefusedChange onRefusal);

// A window's place, kept by its program.
struct KeptPlace {
  std::function<TwipsRect()> read;            // width or height 0: never kept
  std::function<void(const TwipsRect &)> write;
};

// Where the review differs by program.
struct ReviewChangesForm {
  KeptPlace place;
  QString fallbackAuthor;  // whom a change without author is shown as
  std::function<void()> markAltered;
  RefusedChange onRefusal = RefusedChange::GoOnPast;
};

class frmReviewTrackedChanges : public QDialog, public ModalDriver<frmReviewTrackedChanges> {
 public:
  frmReviewTrackedChanges(TextControl &document, ReviewChangesForm form, QWidget *parent = nullptr);
  static void showModal(TextControl &document, ReviewChangesForm form, QWidget *parent = nullptr);

  // The change after the current one, or the first again at the end.
  void GotoNextChange();
  void ShowChange(int id);
  void AcceptOrReject(bool accept);
  void ResolveAllChanges(bool accept);
  int currentChange() const { return current_; }

  QLabel *lblChangeType = nullptr, *lblReviewer = nullptr, *lblTimeStamp = nullptr;
  TextControl *txChange = nullptr;
  QPushButton *cmdNext = nullptr, *cmdAccept = nullptr, *cmdReject = nullptr, *cmdAcceptAll = nullptr,
              *cmdRejectAll = nullptr, *cmdClose = nullptr;

 private:
  void enableAnswers();
  TextControl &document_;
  ReviewChangesForm form_;
  int current_ = 0, next_ = 0;
};

// Where the question differs by program.
struct AskInsertDeleteForm {
  KeptPlace place;
  QStringList keyStrings;           // Ctrl+Shift+Enter, Alt+Enter, Alt+Shift+Enter
  bool pageViewBackground = false;  // page view shows the page background
};

// The question about one change; answers 1 accept, 0 reject, -1 leave it.
class frmAskInsertDelete : public QDialog, public ModalDriver<frmAskInsertDelete> {
 public:
  frmAskInsertDelete(const QString &kind, const QByteArray &rtf, const QString &author, const QString &time,
                     const AskInsertDeleteForm &form, QWidget *parent = nullptr);
  static int ask(const QString &kind, const QByteArray &rtf, const QString &author, const QString &time,
                 const AskInsertDeleteForm &form, QWidget *parent = nullptr);
  int answer() const { return answer_; }

  QLabel *lblType = nullptr, *lblUsers = nullptr, *lblTime = nullptr;
  TextControl *TXTextControl1 = nullptr;
  QPushButton *cmdYes = nullptr, *cmdNo = nullptr, *cmdCancel = nullptr;

 private:
  int answer_ = -1;
};

// The change's text as it reads without its marks: an insertion accepted,
// a deletion rejected, everything else in the text likewise.
void showChangeUnmarked(TextControl &box, const QByteArray &rtf, bool insertion);
// "Words: n   -   Characters: m     ( change type: KIND )"
QString changeCountLine(const QString &text, const QString &kind);

// The keys of a text box in the tracked-change windows: Tab types a tab,
// the key strings, the control's own find, replace, font, paragraph,
// page-setup, table and bullets dialogs, select all, control characters
// and the view mode.  Keys in `taken` are the window's own (its menu
// declares them): two window keys on one sequence would both go dead.
void installTrackedTextKeys(QWidget &window, TextControl &box, const QStringList &keyStrings,
                            bool pageViewBackground, const QList<QKeySequence> &taken = {});

}  // namespace vh
