#pragma once
// frmBackupDirs, "Directories for file backups; ": the table of source
// folders with their own target folder for the backup copies of a save,
// and its list file (".bkp", one "source|target" a line).  The window
// writes the list when it closes only when it was changed and has a name,
// and then whole, with every row.
//
// A program gives the window its form (setBackupFoldersForm): its table
// of entries, the setting role of the list file, and where it differs
// (the word processor's row limit, general-backup box and pickers).

#include <QDialog>
#include <QStringList>
#include <functional>
#include <initializer_list>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QTreeWidget;

namespace vh {

inline constexpr int kBackupFolderRows = 72;

// What a .bkp list holds: the entries that have a "|", in file order (at
// most `maxEntries`, 0 for all); how many lines had none and how many lay
// beyond the limit.
struct BackupFolderList {
  QStringList entries;
  int withoutBar = 0;
  // Those lines themselves, so that a list written back keeps them.
  QStringList linesWithoutBar;
  int beyondLimit = 0;
  // And those beyond the limit, kept the same way.
  QStringList linesBeyondLimit;
};
BackupFolderList parseBackupFolderList(const QByteArray &bytes, int maxEntries = kBackupFolderRows);
// One row of the window: the text before the entry's last "|" and after
// it, both trimmed.
struct BackupFolderRow {
  QString source, target;
};
BackupFolderRow backupFolderRow(const QString &entry);
QByteArray backupFolderListBytes(const QList<BackupFolderRow> &rows);
// The entries of `table` whose source folder is `source` itself (the
// text before the first "|", compared whole), emptied.
void forgetBackupSource(QStringList &table, const QString &source);

// A click on a column header of a list: that column sorts, the order
// turning between ascending and descending with each click.
void sortListByColumn(QTreeWidget *list, int column);
// The columns take these parts of the list's width, in per mille.
void fitListColumns(QTreeWidget *list, std::initializer_list<int> perMille);

struct BackupFoldersForm {
  // The program's table of "source|target" entries.
  std::function<QStringList &()> table;
  // Setting roles: the list file's path, the window's kept size (twips).
  QString listFileRole = QStringLiteral("BackupFolders.ListFile");
  QString widthRole, heightRole;
  // Rows the list keeps at most (0: every row of the file).
  int maxRows = 0;
  // The word processor's "Use general backup directory ..." box (its
  // setting role) and "&General backup"; none when empty.
  QString useGeneralRole;
  std::function<void(QWidget *)> generalBackup;
  // Asking for a folder and for a list file; empty: the suite's folder
  // browser and file question.
  std::function<QString(QWidget *, const QString &title, const QString &start)> pickFolder;
  std::function<QString(QWidget *, const QString &title, const QString &pattern, const QString &start, bool save)>
      pickFile;
  // The title of "&Open"'s question for a list file.
  QString openTitle = QStringLiteral("Get list from disk");
  // "&Info" for the list file.
  std::function<void(const QString &path)> showInfo;
  // A list that could not be written: the program's failed-save box
  // (empty: the window's own box naming the file and the reason).
  std::function<void(const QString &path, const QString &reason)> reportFailedSave;
  // A name asked for when rows stand in a list that has none (the word
  // processor); else such rows are kept for the run only.
  bool askNameOnClosing = false;
};
void setBackupFoldersForm(BackupFoldersForm form);
const BackupFoldersForm &backupFoldersForm();

class frmBackupDirs : public QDialog, public ModalDriver<frmBackupDirs> {
 public:
  explicit frmBackupDirs(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QTreeWidget *ListView1;
  QLabel *Label2;
  QCheckBox *chkUseGeneralBackupDir = nullptr;  // the word processor's form only

  void FillList();
  // False when the list could not be written (reported).
  bool SaveList();
  void Source();
  void Target();
  void Open();
  void Save();
  void DeleteItem();
  void EmptyGrid();
  void Explorer();
  void GeneralBackup();
  void Info();
  QList<BackupFolderRow> rows() const;
  bool changed() const { return changed_; }

 protected:
  // Every way of closing (Esc included, and a window never shown) does
  // the closing steps once.
  void closeEvent(QCloseEvent *event) override;
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  QStringList &table() const;
  QString listFile() const;
  void addRow(const BackupFolderRow &row);
  void showCaption();
  void showCount();
  QString askFolder(const QString &title);
  QString askFile(const QString &title, bool save);
  void finishClosing();
  // Lines of the list file that show no row (no "|"): written back after
  // the rows, never dropped.
  QStringList keptLines_;
  bool closed_ = false;
  bool changed_ = false;
};

}  // namespace vh
