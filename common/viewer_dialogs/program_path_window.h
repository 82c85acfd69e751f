#pragma once
// "Set your browser" and "Set your program": the path of a program of the
// user's own, whether it is there, a button to choose it and one that
// starts it.  The caller hands in the path it keeps (a setting) and reads
// it back afterwards.

#include <QDialog>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vh {

struct ProgramPathKind {
  QString caption;        // "Set your browser"
  QString browseTitle;    // "Get custom browser"
  QString closeCaption;   // "&Cancel" or "&Close"
  // Shown when "&Ok" finds no program at the path.
  std::function<void(const QString &path)> reportMissing;
};
ProgramPathKind browserPathKind(std::function<void(const QString &)> reportMissing);
ProgramPathKind ownProgramPathKind(std::function<void(const QString &)> reportMissing);

class frmProgramPath : public QDialog, public ModalDriver<frmProgramPath> {
 public:
  frmProgramPath(ProgramPathKind kind, QString &path, QWidget *parent = nullptr);
  static void showModal(ProgramPathKind kind, QString &path, QWidget *parent = nullptr);

  // "YES" when the path names a file that is there.
  void ShowPresence();
  void Browse();
  // Starts the program without argument, or reports it missing; closes.
  void RunProgram();

  QLineEdit *prgText1 = nullptr;
  QLabel *lblFilePresent = nullptr;
  QPushButton *cmdBrowse = nullptr, *cmdOk = nullptr, *cmdCancel = nullptr;

 private:
  ProgramPathKind kind_;
  QString &path_;
};

}  // namespace vh
