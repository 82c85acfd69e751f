#pragma once
// frmTxtDb in the text tool: one text-database table of up to 16 columns
// in a grid, in the text tool's own layout of the table file.  The
// document window opens it modally; "&Copy to text" (F5) hands the whole
// table back as plain text, which replaces the selection of the active
// text.
//
// A file the window cannot take whole is never written back: a table of
// more than 16 columns leaves the table and the path as they were, a
// dBASE or Access file is refused, and a save writes the file whole or
// not at all (the altered mark stays when it fails).

#include <QDialog>
#include <QString>
#include <QStringList>

#include "common/platform/system/modal_driver.h"
#include "common/table_files/table_file.h"

class QAction;
class QGroupBox;
class QLabel;

namespace vh {
class Grid;
}

namespace vh::workbench {

class Workbench;

// The mark "&Delete current row" puts into every cell of a row; such rows
// are not saved.
inline const QString kTxtDbDeletedCell = QStringLiteral("- - -");

// "&Copy to text": every row's cells joined without separator, each row
// ended by CR LF.
QString textDatabaseCopyText(const TextToolTable &table);
// A file this window must not read by its line rules: a dBASE or Access
// table.
bool isForeignDatabaseFile(const QString &path);

class frmDesignTable : public QDialog, public ModalDriver<frmDesignTable> {
 public:
  explicit frmDesignTable(QWidget *parent = nullptr);
  // The non-empty titles in row order after "&MakeTable"; none when
  // cancelled.
  static QStringList ask(QWidget *parent);
  QStringList titles;  // 16 slots
  QStringList made;
  class QTreeWidget *lstColumns;
  class QLineEdit *txtColumnName;
  void AssignLabel();
  void DeleteEntry();
  void MakeTable();
};

class frmTxtDb : public QDialog, public ModalDriver<frmTxtDb> {
 public:
  frmTxtDb(Workbench &wb, QWidget *parent = nullptr);
  // The document window's command: the table, then the copied text (""
  // unless "&Copy to text" closed the window).
  static QString showModal(Workbench &wb, QWidget *parent);

  Grid *TxtDbGrid;
  QGroupBox *Frame3;
  QLabel *lblInfo;
  TextToolTable table;
  QString TxtDbTablePath;
  bool altered = false;
  QString TxtDbCopyText;
  QString lastFind;

  // Mode 1 asks for the file; 0 reads TxtDbTablePath.
  void OpenTable(int mode);
  // False (with its message) when the file was not taken; the table and
  // the path are then as they were.
  bool ReadTable(const QString &path);
  // True when the file was written whole.
  bool WriteTable(const QString &path);
  bool Save();
  void NewTable();
  void EditCell();
  void Find();
  void DeleteCurrentRow();
  void CopyToText();
  void ShowInfo();
  void RefreshColumnWidths();
  void ChooseColour();
  void ChooseFont();
  bool runCommand(const QString &name);

 protected:
  void closeEvent(QCloseEvent *event) override;
  // Esc and the like close as the close box does, with its question.
  void done(int result) override;
  void keyPressEvent(QKeyEvent *event) override;

 private:
  // An altered table is asked about before it is given up: Yes saves, No
  // drops the changes; false (Cancel, or a save not made) keeps it.
  bool mayGiveUpTable();
  // The altered question and the kept settings; false keeps the window.
  bool finishClosing();
  bool closingNow_ = false;
  // A file read with text outside its cells, or in two encodings or kinds
  // of line end: never written over.
  QString lossyPath_;
  // What of that file a save over it would lose, for the refusal.
  QString lossyReason_;
  void BuildGridColumns();
  void editCellAt(int row, int column, int findStart);
  void keepSettings();
  Workbench &wb_;
  bool filling_ = false;
};

}  // namespace vh::workbench
