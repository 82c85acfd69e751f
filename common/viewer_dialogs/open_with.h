#pragma once
// The open-with window frmOpenFileWith: the user's programs from the list
// file "OpenFilePrograms.lst" in the program folder (pairs of lines: the
// program's file name, then its folder; ";" and empty lines left out),
// with the program that suits the file's type selected when it opens.
//
// The caller sets the host value "OpenWithFile" and DialogResult 0 (and
// "OpenWithListPath" for a list kept elsewhere; a program that keeps the
// window's height binds the role "OpenWith.Height"); after
// "&Load file" DialogResult is 1 and "OpenWithCommand" the program to start
// with the file as its one argument.

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QAction;
class QLabel;
class QTreeWidget;

namespace vh {

inline const QString kOpenWithListName = QStringLiteral("OpenFilePrograms.lst");

struct OpenWithProgram {
  QString name;
  QString folder;
};
QList<OpenWithProgram> parseOpenWithPrograms(const QByteArray &bytes);
QList<OpenWithProgram> readOpenWithPrograms(const QString &listPath);

// The row to select for the file: the last row whose name is the program
// the file's type asks for (its ending after the last ".", in small
// letters; a name without "." is its own type), or `current` when none.
// A program written without ".exe" counts as the same program.
int preselectProgramForType(const QString &file, const QList<OpenWithProgram> &programs, int current);

// The program to start: its folder + name, else the program folder + name,
// else the name found on the search path; "" when none exists.
QString resolveOpenWithProgram(const OpenWithProgram &program);

class frmOpenFileWith : public QDialog, public ModalDriver<frmOpenFileWith> {
 public:
  explicit frmOpenFileWith(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QTreeWidget *ListView1;
  QLabel *lblFiletoLoad, *lblDirectory;
  QAction *mnuLoadFile, *mnuInternalViewer, *mnuDelete, *mnuExit;

  void LoadFile();
  void InternalViewer();
  // "&Delete item" (Del in the list): the selected programs become "---"
  // after a question; such rows are left out when the changed list is
  // written back as the window closes.
  void DeleteItems();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int r) override;

 private:
  QList<OpenWithProgram> programs_;
  QString listPath_;
  bool listChanged_ = false;
  bool viewerOpen_ = false;
};

}  // namespace vh
