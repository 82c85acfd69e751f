#pragma once
// frmSetsOfFiles, "Sets of files": named groups of files opened together in
// one step, each with the same program or with the program for its type,
// kept as the rows of a grid in a ".sof" file.  The rows are
// sets_of_files'; the window shows them and runs the commands.

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "file_manager/lists/sets_of_files.h"

class QMenu;
class QTableWidget;
class QToolBar;

namespace vh::shelver {

class frmFileManager;

namespace sets_line {
inline constexpr int Path = 425, Top = 426, Left = 427, Height = 428, Width = 429, AutoSave = 433;
inline constexpr int Column1Width = 434;
}  // namespace sets_line

class frmSetsOfFiles : public QDialog {
  Q_OBJECT
 public:
  explicit frmSetsOfFiles(frmFileManager &main, QWidget *parent = nullptr);
  // The one modeless window of the main window, brought to the front when open.
  static frmSetsOfFiles *showFrom(frmFileManager &main);

  const QList<FileSet> &rows() const { return rows_; }
  int currentRow() const;
  void setCurrentRow(int row);
  QString SetsOfFilesPath;
  int SetsOfFilesAutoSave = 0;

  void SetUpGrid(int newGrid);
  bool ReadSetsOfFilesFile();
  // False when nothing was written (the reason was shown).
  bool WriteSetsOfFilesFile();

  void OpenGrid();
  // The file in place of the grid, after the question whether to empty it.
  void OpenSetsFile(const QString &path);
  void SaveGrid();
  void SaveGridAs();
  void SaveAsPlainList();
  void SetAutoSave();
  void Info();
  void LoadSetOfFiles();
  void EnterTitle();
  void AddFileName();
  void CopyToClipboard();
  void CopyFromClipboard();
  void GetProgram();
  void ChooseFromList();
  void AddRow();
  void DeleteRow();
  void EmptyRow();
  void ClearGrid();
  void FontForGrid();
  void SetButtonColour();
  void ApplyButtonColours();
  void AddPathsToCurrentRow(const QString &text);

  // Where "C&hoose from list" asks for a program name: nothing when the
  // choice is given up, which leaves the cell as it was.
  std::function<std::optional<QString>()> chooseProgram;

  QTableWidget *gridSetsOfFiles;
  QToolBar *toolStrip;

 protected:
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildCommands();
  void refresh();
  void showCaption();
  QString pickFile(const QString &title, const QString &pattern, const QString &start, bool save);
  frmFileManager &main_;
  QList<FileSet> rows_;
  // The grid was read from SetsOfFilesPath or written there (false for a
  // new grid under the default name).
  bool gridFromItsFile_ = false;
  // The rows as that file holds them: a grid left as it was is not written
  // again on closing, so the file stays as it is, byte for byte.
  QList<FileSet> rowsAsInFile_;
};

// Opens one path of a set: by its type with no program, with the program
// when it names a file, else by the program's name (the office programs,
// or the suite's program of that name).
void OpenFileOfSet(const QString &path, const QString &program);

}  // namespace vh::shelver
