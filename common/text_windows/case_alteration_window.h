#pragma once
// frmCaseAlteration ("Alter case of selected text"): the case of the words
// of a copy of the selection altered (initials to upper case, initials to
// lower case, text to lower case), optionally asking each time, and the
// copy put back over the selection.  Both forms walk the copy letter by
// letter from its caret; the word processor's may keep to italicised text
// and changes only the letters A to Z.

#include <QDialog>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTextCursor;
class QTextDocument;

namespace vh {

class TextControl;

// CaseMode: 0 initials to upper case, 1 initials to lower case, 2 the
// whole text to lower case.
enum CaseModeValue { CaseInitialsUpper = 0, CaseInitialsLower = 1, CaseTextLower = 2 };
enum class CaseAnswer { Yes, No, Cancel };
struct CaseOptions {
  int mode = CaseInitialsUpper;
  bool onlyItalics = false;
  bool skipShortWords = false;  // articles, prepositions and conjunctions stay in lower case
  // The word processor's letters: only A to Z and a to z change, its own
  // longer list of small words, and an en or em dash ends a word too.
  bool asciiLettersOnly = false;
};

// One pass over `text` from `from` (a position) to its end: a letter starts
// a word when it is the text's first character or follows a blank, tab or
// line end.  Mode 1 lowers a capital that starts a word; mode 2 lowers
// every other capital, and one that starts a word only when asked and
// answered Yes; mode 0 raises the initial of each word (up to a blank,
// tab, line end, ".", ":", "," or ";"), of the small words too unless
// `skipShortWords`.  Every letter is changed by its own case.  `italic`
// (needed with onlyItalics) tells whether the letter at a position is
// italic; `ask` (empty: no questions) sees the letter at `at`, Cancel ends
// the run; `change` is called for every letter that changes, at once.
// The letters changed.
int caseLetterChanges(const QString &text, qsizetype from, const CaseOptions &options,
                      const std::function<bool(qsizetype at)> &italic,
                      const std::function<CaseAnswer(const QString &question, qsizetype at)> &ask,
                      const std::function<void(qsizetype at, QChar letter)> &change);

// The same run over a document from `from`, each changed letter keeping its
// format.  The letters changed.
int AlterCaseByLetters(QTextDocument &doc, int from, const CaseOptions &options,
                       const std::function<CaseAnswer(const QString &question, int at)> &ask);
// The small words mode 0 may skip (exact case); `wordProcessor` the longer
// list of the word processor.
bool isCaseSmallWord(const QString &word, bool wordProcessor = false);

struct CaseWindowForm {
  // The text tool's form: every letter, accented ones too, no italics
  // option, the confirmation cleared at each opening.
  bool byLetters = false;
  // The mode setting.
  std::function<int()> mode;
  std::function<void(int)> keepMode;
  // The active text was changed by "&Copy back".
  std::function<void()> markAltered;
};

class frmCaseAlteration : public QDialog, public ModalDriver<frmCaseAlteration> {
 public:
  frmCaseAlteration(TextControl *target, const CaseWindowForm &form, QWidget *parent = nullptr);
  static void showModal(TextControl *target, const CaseWindowForm &form, QWidget *parent = nullptr);

  QGroupBox *Frame1, *Frame2;
  // The working copy (RichTextBox1 of the text tool's form).
  TextControl *TXTextControl1;
  TextControl *RichTextBox1;
  QRadioButton *optInitialsToUppercase, *optInitialsToLowercase, *optTextToLowercase;
  QCheckBox *chkOnlyApplyToItalics, *chkUserConfirm;
  QPushButton *cmdProceed, *cmdCopyBack, *cmdExit;
  bool ConfirmEach = true, OnlyItalics = true;

  void SetModeCaption(int mode);
  int ReadModeOption() const;
  void cmdProceed_Click();
  void cmdCopyBack_Click();

 protected:
  void done(int r) override;
  void showEvent(QShowEvent *event) override;

 private:
  void proceedByLetters();
  // "&Copy back" over a selection of table cells; false when the copy no
  // longer fits them (said), and nothing changed.
  bool copyBackIntoCells(QTextCursor &over);
  TextControl *target_;
  CaseWindowForm form_;
};

}  // namespace vh
