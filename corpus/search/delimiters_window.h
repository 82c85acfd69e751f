#pragma once
// frmDelimiters: the characters that separate words and sentences, the
// punctuation, what concordances and clusters turn into blanks or
// underscores, and what the word list strips from every word.  Every box
// writes its setting as it changes, so closing the window in any way keeps
// what was typed.
//
// The key handling and the default file chooser that the corpus program's
// small dialogs share live here too.

#include "common/platform/system/object_names.h"
#include <QDialog>
#include <QKeyEvent>
#include <QString>
#include <functional>

#include "common/platform/system/keys.h"
#include "corpus/frame/corpus_settings.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vh::corpus {

class CorpusSettings;
struct SearchParameters;

// The program's common shortcuts (storage area, editor, sibling programs,
// file manager, lister, desktop, website list); true when the key was one.
using DialogKeyHandler = std::function<bool(const KeyCode &)>;

// Esc closes the dialog; any other key goes to the common handler.  True
// when the key was handled (it is then consumed).
bool handleDialogKey(QDialog &dialog, QKeyEvent *event, const DialogKeyHandler &common);

// Lets the dialog see every key before its controls do, so a text box
// cannot swallow one of the common shortcuts.
void previewDialogKeys(QDialog &dialog, DialogKeyHandler common);

// The file chooser a dialog falls back on when its caller gave none: the
// standard dialog in the numbered mode.  The path, or empty when cancelled.
QString chooseFileByDialog(int mode, const QString &proposal);

struct DelimitersWindowServices {
  // Rebuilds the matcher's character tables from the store.
  std::function<void(const SearchParameters &)> buildCharacterTables;
  // Marks the conversion tables of an open concordance or cluster window.
  std::function<void(const QString &toSpaces, const QString &toUnderscores)> buildPunctuationTables;
  DialogKeyHandler commonKeys;
};

class frmDelimiters : public QDialog {
  Q_OBJECT
 public:
  // The sentence and word delimiters and the punctuation belong to the
  // search parameters; they are written to the store and to their lines.
  frmDelimiters(SearchParameters &store, CorpusSettings &settings, DelimitersWindowServices services = {},
                QWidget *parent = nullptr);

  // "&Ok": rebuilds the tables from the settings and closes.
  void ok();

  QLineEdit *txtSentenceDelimiters, *txtWordDelimiters, *txtPunctuation;
  QLineEdit *txtThisPunctuationToSpaces, *txtThisPunctuationToUnderScores;
  QLineEdit *txtRawStripCharacters;
  QCheckBox *chkYesRawStrip;
  QPushButton *cmdOk;

 private:
  SearchParameters &store_;
  CorpusSettings &settings_;
  DelimitersWindowServices services_;

  void buildControls();
  void connectControls();
};

}  // namespace vh::corpus
