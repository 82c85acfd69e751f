#pragma once
// frmFindForm: the extended find window, in find-only or find-and-replace
// mode: its options, the history of find and replace strings, the special
// codes ("^p" and its kin), its place beside the main window, its keys and
// its reports; it drives the search engine (find_engine.h) for Find next,
// Replace, Replace All and Convert.

#include <QDialog>
#include <QStringList>
#include <array>

#include "common/platform/system/modal_driver.h"
#include "common/text_windows/find_form_rules.h"
#include "common/text_windows/held_word_list.h"
#include "word_processor/editing_aids/find_engine.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace vh {
class TextControl;
}

namespace vh::scribe {

using vh::kFindHistoryLimit;
using vh::keepInHistory;
using vh::fontAttributeName;
using vh::findWindowPlace;
using vh::replacementAttribute;

// "^pb" form feed, "^p" CR LF, "^c" CR, "^l" LF, "^t" TAB, "^vt" vertical
// tab; exact and lower case only, read left to right.
QString ExpandSpecialCodes(const QString &text);
// The report after a search through all texts.
QString findsInAllTextsReport(const QString &findString, int finds, int texts);

// What lives between openings of the window.
struct FindState {
  QString SearchHistoryText;  // each entry ended by CR
  int FindUpward = 0;
  int FindCancelled = 0;
  int FollowUpCommand = 0;  // 99 replace sections, 101 replace with font
  // The word list the boxes pick from, kept for the run.
  HeldWordListState WordList;
  // The search through one or all texts: finds and texts searched since
  // the window opened, the text where the first Find next began and the
  // one searched now (slots of the document table), and that text's
  // selection at the first Find next.
  int FindCount = 0;
  int TextsSearched = 1;
  int StartSlot = 0, CurrentSlot = 0;
  bool EndedWithFind = false;
  int OutsetStart = 0, OutsetLength = 0;
  QString OutsetText;
  // The operation of "Find section", and the colours of the replacement.
  int SectionOperation = 0;
  long TextColour = 0, BackColour = -1;
  // A replacing run took place in the last opening.
  bool Replaced = false;
};
FindState &findState();
// The held word list of the find windows (kept for the run); the word the
// user picked, "" when none.
QString PickWordFromList(QWidget *owner);
// The word list's file questions, over `owner`: its list files ("*.lst",
// "*.cfl", "*.txt", "*.asc") through the program's tree chooser.
HeldWordListHooks WordListFileHooks(QWidget *owner);

class frmFindForm : public QDialog, public ModalDriver<frmFindForm> {
 public:
  // `replaceMode` 1 find and replace, 0 find only; `preset` the text's
  // selection when it was 1 to 127 characters.
  frmFindForm(int replaceMode, const QString &preset, QWidget *parent = nullptr);
  static void showModal(int replaceMode, const QString &preset, QWidget *parent = nullptr);

  QLineEdit *txtFind, *txtReplace, *txtFindSectionEnd, *txtFontName, *txtFontSize, *txtFontAttr;
  QPushButton *cmdFindNext, *cmdReplace, *cmdReplaceAll, *cmdCancel, *cmdWordList, *cmdGotoTop, *cmdGotoOutset,
      *cmdFlip, *cmdCopyToFind, *cmdCopyToReplace, *cmdClearHist, *cmdSpecial, *cmdFontSizeAttr;
  QCheckBox *chkCase, *chkAllTexts, *chkFindSection, *chkReplaceFindsWithBlock, *chkUseFontForReplace;
  QToolButton *Image1, *Image2;
  QListWidget *UserHistory;
  QLabel *lblColour, *lblReplace;
  // The text block finds are replaced by; the sections a run collects.
  TextControl *replaceTextCtrl, *rtfTempText;
  // Live counts of a run: unattended replacements, confirmed ones.
  QWidget *fraReplaced;
  QLabel *lblWasReplaced, *lblConfirmedReplace;
  int FindReplaceMode = 0;
  FindEngine Engine;

  // "Find string": the next find in this text or, with "all texts", in the
  // next open text.
  void FindNext();
  // Replace from the caret to the end, a question per find (or the section
  // dialog per section); reports and closes.
  void Replace();
  // The same without questions, after one confirmation.
  void ReplaceAll();
  // Symbols of the conversion font within obliques and brackets to Unicode.
  void Convert();
  // Stops a run, or closes the window when none runs.
  void Cancel();
  // The report after Replace and Replace All.
  void ReportFindReplace(const QString &text);

  QStringList history() const;
  void KeepFindState();
  void PositionWindow();
  void StepWindowPlace();
  void ToggleCase();
  void ToggleAllTexts();
  void Flip();
  void ClearHistory();
  void CopyHistoryTo(QLineEdit *box);
  void TakeHistoryEntry();
  void GotoTop();
  void GotoOutset();
  void OpenStrings();
  void SetDirection(bool upward);
  // A word of the word list in place of the box's selection.
  void PickFromWordList(QLineEdit *box);
  // Ctrl+I, Shift+F6: a character of the character table in place of the
  // box's selection.
  void PickCharacterInto(QLineEdit *box);
  // "Fon&t": the replacement font, size, attribute and text colour from the
  // quick font window, kept in the settings file.
  void ChooseReplacementFont();
  // "W&ord list": the chosen word into the Find or the Replace box, as the
  // user answers.
  void WordListToBoxes();
  // "S&pecial": a special code or marker into the box the user names.
  void InsertSpecialCode();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  // Every way of closing (Esc included, and a window never shown) does
  // the closing steps once.
  void closeEvent(QCloseEvent *event) override;
  void done(int result) override;
  void showEvent(QShowEvent *event) override;
  // Esc anywhere in the window is "&Cancel".
  void keyPressEvent(QKeyEvent *event) override;

 private:
  QLineEdit *lastBox_;
  bool firstActivation_ = true;
  bool firstFind_ = true;
  bool allInstances_ = false;
  void prepareEngine();
  void showReplacementColours();
  void setRunning(bool running);
  bool runReplace(TextControl &t);
  void finishClosing();
  bool closed_ = false;
  QString preset_;
};

}  // namespace vh::scribe
