#pragma once
// frmBackup, "Backup parameters" of the word processor: the interval,
// folder and deletion of the timed backup copies, the RTF option of the
// "_(backup)" copies, and the files of the backup folder, which the user
// views, opens as a document, opens with another program or sends to the
// trash.

#include <QDialog>
#include <initializer_list>

#include "common/file_dialogs/backup_folders_window.h"
#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh::scribe {

// A file's size as the list shows it: "00,001,234".
QString backupSizeText(qint64 bytes);
// The folder joined with a name, without a doubled separator at a root.
QString backupRowPath(const QString &folder, const QString &name);
// The list helpers of the backup lists are the backup folders window's.
using vh::fitListColumns;
using vh::sortListByColumn;

class frmBackup : public QDialog, public ModalDriver<frmBackup> {
 public:
  explicit frmBackup(QWidget *parent = nullptr);
  // The window's answer: 1 with the file to open as a document in
  // `fileToLoad` ("&Edit current file"), else 0.
  static int showModal(QWidget *parent = nullptr, QString *fileToLoad = nullptr);

  QComboBox *cmbInterval;
  QLineEdit *Text1;
  QLabel *lblItems, *lblDirectory;
  QCheckBox *chkAutoDelete, *chkAlwaysRTFBackup;
  QTreeWidget *ListView1;
  QMenu *mnuPopupMenu;
  int DialogResult = 0;
  QString LastFileToLoad;

  // The list takes the focus, except while the folder is typed: the keys
  // after a folder that lists files belong to the folder box still.
  void FillBackupList(bool focusList = true);
  void ShowFolderState(bool focusList = true);
  void FolderForBackups();
  void CustomBackupDirs();
  void ViewCurrentFile();
  void EditCurrentFile();
  void OpenFileWith();
  void DeleteFiles();
  void SortByColumn(int column);
  QString selectedPath() const;

 protected:
  // Every way of closing (Esc included, and a window never shown) does
  // the closing steps once.
  void closeEvent(QCloseEvent *event) override;
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  QString rowPath(const QTreeWidgetItem *item) const;
  void finishClosing();
  bool closed_ = false;
};

}  // namespace vh::scribe
