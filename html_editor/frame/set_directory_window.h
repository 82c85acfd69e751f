#pragma once
// frmSetDirectory, "Set current directory": a drive, its folders and the
// files of the folder shown; "&Ok" hands back the folder shown, "&Cancel"
// none.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace vh::pagewright {

class frmSetDirectory : public QDialog, public ModalDriver<frmSetDirectory> {
 public:
  explicit frmSetDirectory(QWidget *parent = nullptr);
  // The folder chosen ("" when cancelled: NewCurrentFolder); DialogResult
  // 1 after "&Ok", as the opener left it after "&Cancel".
  static QString choose(QWidget *parent = nullptr);

  QComboBox *Drive1;
  QListWidget *Dir1, *File1;
  QLabel *lblFolder;
  QPushButton *cmdOk, *cmdCancel;
  QString NewCurrentFolder;

  // The folder list on a folder (its parent first as ".."), the file list
  // on its files ("*.*").
  void ShowFolder(const QString &folder);
  QString shownFolder() const { return folder_; }

 private:
  QString folder_;
};

}  // namespace vh::pagewright
