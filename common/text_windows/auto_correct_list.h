#pragma once
// The auto-correct list: pairs of a wrong form and its correction, kept in
// a list file of lines (empty lines and lines beginning with ";" skipped,
// the rest alternating wrong form and correction; written as the form, the
// correction and an empty line for each pair), and frmAutoCorr, "Auto
// corrections (these are sensitive to case)", where the user edits, loads
// and saves it.  An entry a list file would not read back as it was (an
// empty side, a wrong form beginning with ";", a line break) is refused.

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/core/window_placement.h"
#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vh {

using AutoCorrectPairs = QList<QPair<QString, QString>>;

// The lines of a list file's bytes, each decoded alone; CR LF, a lone CR
// or a lone LF end a line.
QStringList listFileLines(const QByteArray &bytes);

// The pairs of a list file's bytes (CR LF, a lone LF or CR end a line).
// `oddLine`, when given, tells whether a last line was left without a
// correction.
AutoCorrectPairs parseAutoCorrectList(const QByteArray &bytes, bool *oddLine = nullptr);
// The file's bytes: each pair as the form, CR LF, the correction, CR LF,
// CR LF; Windows-1252 where it holds the text, else UTF-8 by line.
QByteArray autoCorrectListBytes(const AutoCorrectPairs &pairs);
// What a list file holds besides its pairs: its comment lines, in order,
// and a last word left without a correction.  Saving the list over that
// file puts them back (the comments first, the word last), so a save
// loses nothing the grid does not show.
struct AutoCorrectListRest {
  QStringList comments;
  QString unpaired;
};
AutoCorrectListRest autoCorrectListRest(const QByteArray &bytes);
QByteArray autoCorrectListBytes(const AutoCorrectPairs &pairs, const AutoCorrectListRest &rest);
// Why a text cannot stand as a wrong form (correction false) or a
// correction, or "" when it can.
QString autoCorrectEntryProblem(const QString &text, bool correction);

inline constexpr int kAutoCorrectEntryLimit = 24;

// The tables the editors correct with while the user types, from the rows
// of the list (entry, correction) in list order: a row marked "---" or
// with an empty side leaves an empty pair at its index, so that slot k of
// both tables stays row k's; the tables end at the last row kept.
struct AutoCorrectTables {
  QStringList wrong, corrections;
};
AutoCorrectTables RebuildAutoCorrectTable(const AutoCorrectPairs &rows);

// What the window works on: the caller's settings and the tables it types
// with; the window leaves them changed when it closes.
struct AutoCorrectListState {
  QString path;
  bool on = false;
  QString punctuation;
  AutoCorrectPairs pairs;
  // Asks for a list file (title, start path, save?); "" when cancelled.
  // None: the suite's list-file chooser.
  std::function<QString(const QString &, const QString &, bool)> chooseFile;
  // The longest entry or correction; the patterns of the list-file
  // questions (empty: the text tool's).
  int entryLimit = kAutoCorrectEntryLimit;
  QString listPattern;
  // The file of known list files (one path a line): when set, the window
  // has the drop-down of those files, "Delete item from &list of files",
  // the caption "File:  " and the current file, "Sym&bol", "Process with
  // &editor" and "&Small Explorer" (on `activeFolder`).
  QString knownFilesList;
  QString activeFolder;
  // The word processor's form: the captions "&New item", "&Delete item in
  // grid", "=>  &Entry cell" and "=>  &Correction cell", a menu bar with
  // "&Get list", "&Save list" and "E&xit", a note put into an empty list
  // making its row first, and the window staying open after a save.
  bool wordProcessorForm = false;
  // The window's place and the entry column's width (pixels), taken when
  // set (width above 0) and given back when the window closes.
  TwipsRect place;
  int entryColumnWidth = 0;
};

class frmAutoCorr : public QDialog, public ModalDriver<frmAutoCorr> {
 public:
  frmAutoCorr(AutoCorrectListState &state, QWidget *parent = nullptr);
  static void showModal(AutoCorrectListState &state, QWidget *parent = nullptr);

  QTreeWidget *ListView1;
  QCheckBox *chkAutoCorrect;
  QLineEdit *txtPunctuation, *txtNote;
  QPushButton *cmdNewEntry, *cmdDeleteEntry, *cmdPutCorrection, *cmdPutEntry, *cmdGetList, *cmdSaveList, *cmdExit;
  // With a file of known files only.
  QComboBox *cboFileList = nullptr;
  QPushButton *cmdDeleteFromFileList = nullptr, *cmdSymbol = nullptr, *cmdEditor = nullptr, *cmdSmallExplorer = nullptr;
  bool altered = false;

  void ReadAutoCorrFileList();
  // Mode 0 adds the current file when it is not listed yet and only then
  // writes; mode 1 always writes.
  void WriteAutoCorrFileList(int mode);
  void ChooseListedFile(const QString &name);
  void DeleteFromFileList();
  void ShowFileCaption();

  void NewEntry();
  void DeleteEntry();
  // txtNote into the selected row's entry (column 0) or correction (1).
  void PutIn(int column);
  void GetList();
  // Writes the list whole; the window closes after a save (not in the
  // word processor's form).
  void SaveList();
  // The rows as pairs, leaving out deleted and incomplete ones.
  AutoCorrectPairs rows() const;

 protected:
  void done(int result) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  // Fills the list from the file; `say` names a file that cannot be read,
  // which leaves the list as it was and gives false.
  bool readList(bool say);
  AutoCorrectListState &state_;
  // The file the grid was read from and what of it the grid does not show.
  QString readPath_;
  AutoCorrectListRest rest_;
  bool loading_ = false;
  bool keptColumnShown_ = false;  // the kept entry column width, once
};

}  // namespace vh
