#pragma once
// The "File information" window (frmTxtInfo) of the file pickers: the six
// texts the caller puts into the host value "FileInfoTexts" (name, date
// and time of the file, size, folder, the time and the date now) beside
// the labels "Name", "Archived", "Size", "Folder", "Time" and "Date".
// "E&xplorer" opens the folder in the desktop's file manager, "&More info"
// shows the file's kind, rights and times, "&Ok" (Esc or Enter on it)
// closes.  The window's width is kept in the setting of role
// "FileInfo.Width" (twips).

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QLineEdit;
class QPushButton;

namespace vh {

// What "&More info" says about a file.
QString fileFactsText(const QString &path);

class FileInformationWindow : public QDialog, public ModalDriver<FileInformationWindow> {
 public:
  explicit FileInformationWindow(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QLineEdit *txtName, *txtArchived, *txtSize, *txtFolder, *txtTime, *txtDate;
  QPushButton *cmdExplorer, *cmdMoreInfo, *cmdOk;

  void MoreInfo();

 protected:
  void done(int r) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
};

}  // namespace vh
