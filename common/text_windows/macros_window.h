#pragma once
// frmMacros: 256 numbered text macros, kept in a macro file of 256 lines
// (line k the text of macro k, every line ended by CR LF, no header).
// The user edits the texts in the list and inserts one; the program's
// table takes the list's texts back only as the window closes, and the
// disk only through "&Save to disk".

#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vh {

inline constexpr int kTextMacroCount = 256;

// The macros a file's bytes give over the current ones: at most 256 lines
// in order, so a file of fewer lines changes only the first macros.  A
// line that is not UTF-8 is Windows-1252.
QStringList macrosFromBytes(const QByteArray &bytes, const QStringList &current, int count = kTextMacroCount);
// Whether the file has more lines than the `count` macros of a table: a
// save of the table over it would cut the others off.
bool macroFileLongerThanTable(const QByteArray &bytes, int count = kTextMacroCount);
// The 256 texts as the file holds them (missing ones empty).
QByteArray macroFileBytes(const QStringList &macros, int count = kTextMacroCount);
// Why a text cannot stand as a macro ("" when it can): a line break would
// shift every later macro when the file is read back.
QString macroTextProblem(const QString &text);
// Writes the file whole or not at all; false with the reason.
bool writeMacroFile(const QString &path, const QStringList &macros, QString *reason = nullptr,
                    int count = kTextMacroCount);

struct MacrosWindowOptions {
  // The program's table: macro i at index i - 1, 256 entries.
  QStringList *macros = nullptr;
  // The file the table came from: the caption, the name the save and
  // open dialogs propose.  "&New file" and "&Save to disk" change it.
  QString *macroFile = nullptr;
  // The program's form: the insert button reads "&Insert into field" and
  // "&New file" reads another macro file into the list.
  bool intoField = false;
  // Reads a chosen macro file over the list's texts (the program's reader,
  // which names a file it cannot take, and gives nullopt then); empty:
  // read here.
  std::function<std::optional<QStringList>(const QString &path, const QStringList &current)> readMacroFile;
  // A save that failed; empty: a box "Cannot save this file :".
  std::function<void(const QString &path, const QString &reason)> saveFailed;
  // The save button's caption; empty: "&Save to disk".
  QString saveCaption;
  // After a save the caption is the file's path alone, without "File: ".
  bool savedCaptionPathAlone = false;
  // "&New file" beside "&Insert into text" as well.
  bool newFileShown = false;
  // The window's kept place: restored as it opens, kept as it closes.
  std::function<void(QWidget *window)> restorePlace;
  std::function<void(const QWidget *window)> keepPlace;
  // Enter and "-" in the text line store the line and then go on to the
  // line as typed keys, so that a macro can hold a "-".
  bool storingKeysTyped = false;
  // How many macros the list and its file hold, and the number the first
  // row shows.
  int count = kTextMacroCount;
  int firstNumber = 1;
  // A line below the list (Label1); empty: none.
  QString hint;
  // A double-click on a row inserts it.
  bool doubleClickInserts = false;
  // The pattern of "&New file" and "&Save to disk" ("*.lst;*.txt"); empty:
  // the macro files' "*.mac".
  QString pattern;
  // The program's own file question (its tree file picker): the path
  // chosen, "" when cancelled; empty: the system's dialog.
  std::function<QString(const QString &title, const QString &pattern, const QString &proposed, bool save)> askFile;
  // A file read with "&New file" that holds more lines than the list is
  // named, with how many lines were left out.
  bool namesExtraLines = false;
};

// The message for a macro file of `lines` lines of which only the first
// `count` are taken.
QString macroFileTooLongText(const QString &path, qsizetype lines, int count);

class frmMacros : public QDialog, public ModalDriver<frmMacros> {
 public:
  frmMacros(MacrosWindowOptions options, QWidget *parent = nullptr);
  // The text of the macro chosen with the insert button or "-", empty when
  // none was; the table has the list's texts afterwards in any case.
  static QString showModal(const MacrosWindowOptions &options, QWidget *parent = nullptr);

  QTreeWidget *lvMacros;
  QLineEdit *txtMacro;
  QLabel *lblFill, *Label1 = nullptr;
  QPushButton *cmdInsert, *cmdPutIntoMacro, *cmdEdit, *cmdSaveFile, *cmdNewFile, *cmdCancel;

  void cmdInsert_Click();
  void cmdPutIntoMacro_Click();
  void cmdEdit_Click();
  void cmdSaveFile_Click();
  void cmdNewFile_Click();
  void StoreMacrosAndClose();
  // The texts the list holds now, in row order.
  QStringList listedMacros() const;
  QString chosenText() const { return chosen_; }
  // Esc and the close box, as the window's cancel.
  void reject() override;
  void done(int result) override;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void fillList(const QStringList &macros);
  // The program's question or the system's dialog; nullopt or "" when
  // cancelled.
  std::optional<QString> askForFile(const QString &title, bool save);
  int selectedRow() const;
  // Puts the edit line into the selected row; false after saying why not.
  bool writeEditLine();
  void showCaption();
  MacrosWindowOptions options_;
  QString chosen_;
  bool stored_ = false;
};

}  // namespace vh
