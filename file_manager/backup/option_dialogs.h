#pragma once
// The backup window's small option dialogs: the type of update (line 100),
// the date-filter presets (lines 574, 575) and the top folder of the
// target.  The exclusion list is the suite's exclusion window.

#include <QDialog>

#include "common/platform/system/modal_driver.h"
#include "file_manager/backup/backup_run.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeView;
class QFileSystemModel;

namespace vh::shelver {

class frmTypeOfUpdate : public QDialog, public ModalDriver<frmTypeOfUpdate> {
  Q_OBJECT
 public:
  frmTypeOfUpdate(ShelverSettings &settings, QWidget *parent = nullptr);
  // Shows the dialog; however it closes, line 100 takes the option chosen.
  static void ask(ShelverSettings &settings, QWidget *parent = nullptr);
  QRadioButton *Option1, *Option2, *Option3;
  QPushButton *cmdOk;

 protected:
  void done(int result) override;

 private:
  ShelverSettings &settings_;
};

class frmBackupFilter : public QDialog, public ModalDriver<frmBackupFilter> {
  Q_OBJECT
 public:
  frmBackupFilter(ShelverSettings &settings, QWidget *parent = nullptr);
  // The preset's date when accepted (line 575 then holds the preset).
  static std::optional<FilterDate> ask(ShelverSettings &settings, QWidget *parent = nullptr);
  QListWidget *List1;
  QCheckBox *chkAutoUseBackupFilter;
  QPushButton *cmdAccept, *cmdCancel;
  QLabel *lblToday;
  int DialogResult = 0;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void Accept();
  ShelverSettings &settings_;
};

class frmGetTargetPath : public QDialog, public ModalDriver<frmGetTargetPath> {
  Q_OBJECT
 public:
  // start: the root of the target drive, or an existing folder.
  frmGetTargetPath(const QString &start, const QString &explorePath, QWidget *parent = nullptr);
  // The folder chosen, "" when cancelled.
  static QString choose(const QString &start, const QString &explorePath, QWidget *parent = nullptr);
  QTreeView *dirList;
  QPushButton *cmdOk, *cmdCancel, *cmdExplorer;
  QString ChosenTargetFolder;

 private:
  QFileSystemModel *model_;
  QString start_;
};

}  // namespace vh::shelver
