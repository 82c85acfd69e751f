#pragma once
// frmBackupResults: the log of a backup as text under an inch ruler, and on
// request the copied files as a table with check boxes, from which the
// user views, clips for the file deleter, deletes to the trash or mirror-
// copies them.  The retrospective view builds the table from the log's
// file lines.

#include <QDialog>
#include <QIcon>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;
class QTreeView;
class QMenuBar;
class QWidget;

namespace vh::shelver {

class frmFileManager;

struct ResultsTableRow {
  QString name, size, type, modified, home, target;
  bool exists = false;
  QString fullPath() const;
};

// The small picture of a file kind (the code of FileKindFromExtension),
// the same icon for every row of that kind.
QIcon fileKindIcon(int kindCode);

// The table's rows from source paths (same full path once) with their
// size and date texts (empty: read from the file) and targets.
QList<ResultsTableRow> resultsTableRows(const QStringList &sources, const QStringList &sizes, const QStringList &dates,
                                        const QStringList &targets, int sortColumn, bool dayFirst, bool twentyFourHour);

class frmBackupResults : public QDialog, public ModalDriver<frmBackupResults> {
  Q_OBJECT
 public:
  enum Column { Name, Size, Type, Modified, Home, Target };
  frmBackupResults(frmFileManager &main, const QString &logPath, bool retrospective, QWidget *parent = nullptr);
  void run() { runModal(*this); }

  QMenuBar *menu;
  QWidget *picRuler;
  QPlainTextEdit *Text1;
  QTreeView *ListView1;
  QStandardItemModel *model;
  QPushButton *cmdViewAsTable, *cmdShowFile, *cmdCustomLoad, *cmdToClip, *cmdDelete, *cmdMirrorCopy, *cmdIgnoredFiles,
      *cmdCopyTableFiles, *cmdFind, *cmdColour, *cmdExplorer, *cmdScanner, *cmdScan, *cmdDiskProbe, *cmdCentreOnScreen,
      *cmdOk;

  bool tableShown() const;
  void ViewAsTable();
  void FillResultsTable();
  void SortBy(int column);
  void CheckAllRows(int mode);
  void CheckSelected();
  void OpenRowFile();
  void ShowRowInfo();
  void OpenRowFileWith();
  void ClipAndDelete();
  void DirectDelete();
  void MirrorCopy();
  void CopyFiles();
  // Colour set 3 (line 513) on the window; -1 leaves it.
  void ApplyResultsWindowColour();
  void ChooseButtonColour();
  void CentreOnMain();
  void CentreOnScreen();
  // Beside the main window: left or right; keepWidth keeps the window's
  // width, else it fills the room (left) or reaches the work area's edge.
  void Dock(bool left, bool keepWidth);
  QStringList checkedPaths() const;
  // The checked rows' files; none tells "No files selected.".
  QStringList checkedFilesOrTell() const;
  int sortColumn() const { return sortColumn_; }

 protected:
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  bool tableOnly();
  void LoadLogText();
  void setRowChecked(int row, bool on);
  frmFileManager &main_;
  QString logPath_;
  bool retrospective_;
  int sortColumn_ = 0;
  bool descending_ = false;
  int sourceCount_ = 0;
  QString savedCaption_;
};

}  // namespace vh::shelver
