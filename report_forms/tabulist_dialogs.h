#pragma once
// The report-form program's small windows: frmSetYourProg ("Set your
// program", "&Your program"), frmAboutDlg ("&About this
// program") and frmFileInfo ("File information" on the current report
// form, "&Report form info").  Both are modal, centred on the screen, and
// close on "&Ok" or Esc.

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

#include <optional>

#include "common/core/launcher.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vh::tabulist {

class frmAboutDlg : public QDialog, public ModalDriver<frmAboutDlg> {
 public:
  explicit frmAboutDlg(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  QList<QLabel *> lblLines;  // the three lines on what the program does, then the release line
  QPushButton *cmdOk;
};

// The six lines on a report form: its path, then "Archived   ",
// "File size   ", "Folder   ", "Time   " and "Date   ".  A form not yet
// saved (its path holds "Untitled") reads "Archived   (not yet saved!)"
// and "File size   0".
QStringList reportFormInfoLines(const QString &path, const QDateTime &now);

class frmFileInfo : public QDialog, public ModalDriver<frmFileInfo> {
 public:
  explicit frmFileInfo(const QStringList &lines, QWidget *parent = nullptr);
  // ShowReportFormInfo: the window on the form at `path`.
  static void showModal(const QString &path, QWidget *parent = nullptr);
  QList<QLabel *> lblInfo;
  QPushButton *cmdOk;
};

// What "&Load" starts for the program path and its arguments: the whole
// path when it names a file; otherwise the path up to its first blank, the
// words after that blank and then the arguments going to the program as
// its arguments (no shell reads them).  Nothing when no such file exists.
std::optional<ProgramStart> yourProgramStart(const QString &path, const QString &arguments);

class frmSetYourProg : public QDialog, public ModalDriver<frmSetYourProg> {
 public:
  // Every edit of a box is kept at once in `path` and `arguments`.
  frmSetYourProg(QString &path, QString &arguments, QWidget *parent = nullptr);
  static void showModal(QString &path, QString &arguments, QWidget *parent = nullptr);
  QLineEdit *prgText1, *cmdText1;
  QPushButton *cmdLoad, *cmdExit, *cmdBrowse;
  void Browse();
  void Load();

 private:
  QString &path_;
  QString &arguments_;
};

}  // namespace vh::tabulist
