#pragma once
// frmFindString: the quick find window.  It finds the string of its find
// box in the active text, down or up, with or without case, or as a whole
// word; keeps the strings searched in a history (shown in a grid and kept
// in a rich-text file, one entry a paragraph); and jumps to the program's
// markers through its go-to list.

#include <QDialog>
#include <QStringList>
#include <optional>

#include "common/platform/documents/text_document_io.h"

#include "common/platform/system/modal_driver.h"
#include "common/text_windows/whole_word_find.h"
#include "word_processor/editing_aids/find_engine.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTextDocument;

namespace vh {
class Grid;
class TextControl;
}  // namespace vh

namespace vh::scribe {

inline constexpr const char *kFindStringsFileName = "VH_FindStrings.rtf";

// The history after searching `s`: moved to the end when listed, else
// added there; an empty string changes nothing.
QStringList recordSearch(QStringList history, const QString &s);
// The entries of a history file's plain text: cut at each line feed (a CR
// before it goes with it); empty pieces in the middle stay, an empty last
// piece does not.
QStringList historyFromText(const QString &text);
// The largest history file read (bytes): a bigger one is not a list of
// searched strings.
inline constexpr qint64 kLargestHistoryFile = 4 * 1024 * 1024;
// A history file that holds more than paragraphs of text (pictures,
// tables, objects, fields, notes, shapes): its strings can be shown, but
// writing the list back would lose the rest.
bool historyFileIsForeign(const QByteArray &bytes);
// A history read in more than one character or paragraph format: some
// formatted document, which the list written back would lose.
bool historyIsFormatted(const QTextDocument &document);
// A rich-text history file whose groups do not all close: it ends before
// its end, and the strings read from it may be only the first of them.
bool historyFileIsCutShort(const QByteArray &bytes);
// "No (further) find for :" ... "Goto top and search again?"
QString restartQuestion(const QString &s);
// The caret offset where section `section` (from 1) of the text begins, -1
// when the text has fewer sections.
int sectionStart(const TextControl &t, int section);

// What lives between openings.
struct FindStringState {
  int Up = 0;
  int CaseSensitive = 0;
  int WholeWord = 0;
  QString WordDelimiters = QStringLiteral(".,;:!?\"'()[]{}");
  QString HistoryFile;  // empty: VH_FindStrings.rtf in the program folder
  int GotoIndex = 0;
  int OptionsShown = 0;
  int HistoryShown = 1;
  QString Suggested;  // the text's selection when the window was asked for
  int OutsetOffset = 0;
  int FirstFindOffset = 0;
};
FindStringState &findStringState();

class frmFindString : public QDialog, public ModalDriver<frmFindString> {
 public:
  explicit frmFindString(QWidget *parent = nullptr);
  // DoStringFind: the window over the active text.
  static void showModal(QWidget *parent = nullptr);

  QLineEdit *txtFindString, *txtWordDelimiters;
  QRadioButton *optDown, *optUp;
  QCheckBox *chkCase, *chkWholeWord;
  Grid *igFindStrings;
  QListWidget *List1;
  QFrame *Frame1, *Frame2;
  QGroupBox *Frame3;  // the history grid, captioned by its file and its count

  void mnuFind_Click();
  void GotoKind();
  // "Section": to the start of the section whose number stands in the
  // find box, else of the section at the caret.
  void GotoSection();
  // The history from `path` into the grid; false (after the reason was
  // said) when the file is missing, too large or unreadable: the grid and
  // the file are then left as they were.
  bool LoadHistory(const QString &path);
  void LoadHistory() { LoadHistory(historyPath()); }
  // The grid written whole to the history file; false after a failure was
  // said.
  bool SaveHistory();
  // How the history file was read: the window writes it back on closing
  // only when the list changed and the file was read as a list or is not
  // there yet.
  enum class HistoryRead { Missing, Loaded, Foreign, Refused };
  HistoryRead historyRead() const { return historyRead_; }
  bool historyChanged() const { return historyChanged_; }
  void TakeHistoryRow();
  void DeleteHistoryRow();
  void mnuUnicode_Click();
  void mnuChars_Click();
  void mnuTop_Click();
  void mnuOutset_Click();
  void mnuOptions_Click();
  void mnuOpen_Click();
  void mnuSave_Click();
  void mnuInfo_Click();
  // Moves to the main window's top right corner and opens the searched
  // text's own find dialog.
  void mnuInbuiltFind_Click();
  void mnuSelectText_Click();
  void PrepareWholeWordSearch();
  QStringList history() const;
  QString historyPath() const;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;
  void closeEvent(QCloseEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  TextControl *target() const;
  void ShowHistoryCaption();
  void showHistoryRows(const QStringList &rows);
  void keepState();
  HistoryRead historyRead_ = HistoryRead::Missing;
  // The encoding a plain-text history was read in, which it is written back in.
  std::optional<TextEncoding> historyEncoding_;
  bool historyChanged_ = false;
  int firstFind_ = 0;
  bool kept_ = false;
  WholeWordFind whole_;
  SearchText text_;
};

}  // namespace vh::scribe
