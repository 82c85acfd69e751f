#pragma once
// frmBackupDirs, "Directories for file backups; ": the table of source
// folders with their own target folder for the "_(backup)" copies of the
// save, and its list file (".bkp", one "source|target" a line, at most 72
// read back).

#include <QDialog>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QTreeWidget;

namespace vh::scribe {

inline constexpr int kBackupFolderRows = 72;

// What a .bkp list holds: the entries that have a "|", in file order, at
// most 72; how many lines had none and how many lay beyond the 72nd.
struct BackupFolderList {
  QStringList entries;
  int withoutBar = 0;
  int beyondLimit = 0;
};
BackupFolderList parseBackupFolderList(const QByteArray &bytes);
// One row of the window: the text before the entry's last "|" and after
// it, both trimmed.
struct BackupFolderRow {
  QString source, target;
};
BackupFolderRow backupFolderRow(const QString &entry);
QByteArray backupFolderListBytes(const QList<BackupFolderRow> &rows);

class frmBackupDirs : public QDialog, public ModalDriver<frmBackupDirs> {
 public:
  explicit frmBackupDirs(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QTreeWidget *ListView1;
  QLabel *Label2;
  QCheckBox *chkUseGeneralBackupDir;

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

 protected:
  // Every way of closing (Esc included, and a window never shown) does
  // the closing steps once.
  void closeEvent(QCloseEvent *event) override;
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  void addRow(const BackupFolderRow &row);
  void showCaption();
  void showCount();
  QString askFolder();
  void finishClosing();
  bool closed_ = false;
};

}  // namespace vh::scribe
