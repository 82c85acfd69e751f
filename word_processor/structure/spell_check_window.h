#pragma once
// The spell check of a text: frmStartSpellCheck, "Parameters for spell
// checking" (the range, "Start from cursor position" and the dictionary),
// then the check window, which shows each word the dictionary does not
// know in the text and offers its suggestions, replace, ignore and the
// user list.

#include <QDialog>
#include <QSet>

#include "common/platform/system/modal_driver.h"
#include "common/platform/system/spell_checker.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vh {
class TextControl;
}

namespace vh::scribe {

class frmStartSpellCheck : public QDialog, public ModalDriver<frmStartSpellCheck> {
 public:
  // `selection`: text is selected, so "Only selection" is preset.
  frmStartSpellCheck(bool selection, QWidget *parent = nullptr);
  // DialogStatus 1 on "&Start", 0 on cancel.
  static void showModal(bool selection, QWidget *parent = nullptr);

  QRadioButton *optOnlySelection = nullptr, *optEntireText = nullptr;
  QCheckBox *chkStartFromCursor = nullptr;
  QRadioButton *optAmerican = nullptr, *optBritish = nullptr;
  QPushButton *cmdStart = nullptr, *cmdCancel = nullptr;
  void cmdStart_Click();
};

// The range choice the parameters window leaves (1 only the selection).
int &spellRangeChoice();

class frmSpellCheck : public QDialog, public ModalDriver<frmSpellCheck> {
 public:
  // Checks `text`, which stands at `offset` in the control.
  frmSpellCheck(TextControl &control, const QString &text, int offset, SpellChecker &checker,
                QWidget *parent = nullptr);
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
  int misspellings = 0, replacements = 0;

 private:
  TextControl &control_;
  QString text_;
  int offset_;
  SpellChecker &checker_;
  QSet<QString> ignored_;
  int position_ = 0, length_ = 0, words_ = 0;
};

// The numbers of the last check, for the statistics window.
struct SpellCheckStatistics {
  QString caption;  // of the text's window
  int characters = 0, words = 0, misspellings = 0, replacements = 0;
};
SpellCheckStatistics &lastSpellCheck();

// frmSpellCheckStats: the numbers of the last check, shown modally.
class frmSpellCheckStats : public QDialog, public ModalDriver<frmSpellCheckStats> {
 public:
  explicit frmSpellCheckStats(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QLabel *lblCaption = nullptr, *lblCharacters = nullptr, *lblWords = nullptr, *lblMisspellings = nullptr,
         *lblReplacements = nullptr;
  QPushButton *cmdOK = nullptr;
};

// "&Spell checker": the parameters, then the check of the chosen range
// of the active text, then what it found; the text is marked altered when
// a word was replaced.
void RunSpellCheck(QWidget *parent);

}  // namespace vh::scribe
