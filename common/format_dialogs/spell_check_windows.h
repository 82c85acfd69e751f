#pragma once
// The spell check's windows: frmStartSpellCheck, "Parameters for spell
// checking" (the dictionary and the range; the word processor's form adds
// "Start from cursor position" to the range), frmSpellCheck, which shows each word the
// dictionary does not know in the text and offers its suggestions,
// replace, ignore and the user list, and frmSpellCheckStats, the numbers
// of the check.

#include <QDialog>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

#include "common/platform/system/modal_driver.h"
#include "common/platform/documents/spell_check_session.h"
#include "common/platform/system/spell_checker.h"
#include "common/platform/widgets/text_control_positions.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class QProgressDialog;

namespace vh {

class TextControl;

// Whose windows: the word processor's, or the form the other editors share
// (the HTML editor, the file manager's text window, the text tool).
enum class SpellCheckForm { WordProcessor, HtmlEditor, Shared = HtmlEditor };

struct SpellCheckParameters {
  bool onlySelection = false;  // else the entire text
  bool american = false;       // else British English
  bool fromCursor = false;     // the word processor's form only
  bool caretAtStart = false;   // the caret box shows its tick but cannot change
};

class frmStartSpellCheck : public QDialog, public ModalDriver<frmStartSpellCheck> {
 public:
  frmStartSpellCheck(const SpellCheckParameters &start, SpellCheckForm form, QWidget *parent = nullptr);
  // True when the check is to run, with the choices in `parameters`.
  static bool ask(SpellCheckParameters &parameters, SpellCheckForm form, QWidget *parent = nullptr);

  QRadioButton *optOnlySelection = nullptr, *optEntireText = nullptr;
  QCheckBox *chkStartFromCursor = nullptr;  // none in the HTML editor's form
  QRadioButton *optAmerican = nullptr, *optBritish = nullptr;
  QPushButton *cmdStart = nullptr, *cmdCancel = nullptr;
  void cmdStart_Click();
  bool accepted = false;
  SpellCheckParameters parameters;
};

class frmSpellCheck : public QDialog, public ModalDriver<frmSpellCheck> {
 public:
  // Checks `text`, which stands at `offset` in the control; the words are
  // found in the control's text as it stands at each step.
  frmSpellCheck(TextControl &control, const QString &text, int offset, SpellChecker &checker,
                QWidget *parent = nullptr);
  ~frmSpellCheck() override;
  static void showModal(frmSpellCheck &window);

  QLabel *lblWord = nullptr;
  QLineEdit *txtReplacement = nullptr;
  QListWidget *lstSuggestions = nullptr;
  QPushButton *cmdReplace = nullptr, *cmdIgnore = nullptr, *cmdIgnoreAll = nullptr, *cmdAddToList = nullptr,
              *cmdClose = nullptr;
  void Replace();
  void Ignore();
  void IgnoreAll();
  void AddToList();
  // The next unknown word from the current place, selected in the text;
  // false (and the window closes) when there is none.
  bool FindNext();

  QString currentWord() const;
  int words() const { return words_; }
  // How a found word is brought into view (the control's own scrolling
  // when none is given).
  std::function<void(TextControl &, int position)> scrollTo;
  int misspellings = 0, replacements = 0;
  // Whether the user stopped a long search (Esc or "&Stop" in its progress
  // window); the check then ends as after "&Close".
  bool stopped() const { return stopped_; }
  // Tests only: sees the progress window of a long search after each step.
  static void setProgressObserver(std::function<void(QProgressDialog &)> observer);

 private:
  bool keepSearching(qsizetype at);
  // The control's text read again, after an edit.
  void readText();
  // A place in text_ as the control counts it: a character outside the
  // Basic Multilingual Plane is two units of the string and one position
  // of the control.
  int controlPosition(qsizetype index) const;
  // The session's word selected in the control; its start there.
  int selectWord();
  std::unique_ptr<QProgressDialog> progress_;
  bool stopped_ = false;
  TextControl &control_;
  // The control's text as it stands now, read again after each edit.
  QString text_;
  // Its string indices as the control's positions.
  StringPositions indices_{QStringView()};
  SpellChecker &checker_;
  SpellCheckSession session_;
  int words_ = 0;
  // How the text showed its selection without the focus before the check.
  bool selectionWasShown_ = false;
};

// The numbers of a check.
struct SpellCheckStatistics {
  QString caption;  // of the text's window
  int characters = 0, words = 0, misspellings = 0, replacements = 0;
};

class frmSpellCheckStats : public QDialog, public ModalDriver<frmSpellCheckStats> {
 public:
  frmSpellCheckStats(const SpellCheckStatistics &statistics, SpellCheckForm form, QWidget *parent = nullptr);
  static void showModal(const SpellCheckStatistics &statistics, SpellCheckForm form, QWidget *parent = nullptr);

  // The shared form names the file and its folder apart and shows each
  // number beside its caption ("Name", "Folder", "Characters", ...).
  QLabel *lblCaption = nullptr, *lblFolder = nullptr, *lblCharacters = nullptr, *lblWords = nullptr,
         *lblMisspellings = nullptr, *lblReplacements = nullptr;
  QPushButton *cmdOK = nullptr;
  QPushButton *cmdClip = nullptr;  // "&Copy to clipboard", the shared form only
  // The report "&Copy to clipboard" puts there.
  QString clipboardText() const;
  void cmdClip_Click();
};

// A count as the statistics show it: thousands grouped by commas, 0 as "0".
QString spellCount(qint64 count);

// The spell check of the editors that share its windows: the start dialog
// (the selection proposed when the control has one), the chosen dictionary
// (`americanEnglish` 1 or 0, kept by the caller; a missing dictionary gets
// a message naming its package and nothing is checked), the check window
// over the selection or the whole text, and the statistics under
// `caption`.  False when the start dialog was cancelled or no dictionary
// could be opened.  `dictionaryFolder` empty: the system's dictionaries.
bool RunSpellCheck(TextControl &control, const QString &caption, int &americanEnglish, QWidget *parent = nullptr,
                   const QString &dictionaryFolder = QString());
// Gives the secondary text window its "Spell chec&ker" command over the
// shared spell check, the dictionary choice kept as "SpellAmericanEnglish".
void installTextWindowSpellCheck();

}  // namespace vh
