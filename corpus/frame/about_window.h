#pragma once
// frmAboutDlg, "&About this program": what the program does, its version,
// its release notes (the context help's last part) and frmWhoAmI, the
// window on the suite's authors.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QPushButton;

namespace vh::corpus {

class CorpusMainWindow;

class frmAboutDlg : public QDialog, public ModalDriver<frmAboutDlg> {
 public:
  explicit frmAboutDlg(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  QPushButton *cmdAuthor, *cmdReleaseNotes, *cmdOK;
};

class frmWhoAmI : public QDialog, public ModalDriver<frmWhoAmI> {
 public:
  explicit frmWhoAmI(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  QLabel *lblHomePage, *lblEmail;
  QPushButton *cmdClose;
  void OpenHomePage();
  void WriteMail();
};

// The release notes' part of the context help.
inline constexpr int kReleaseNotesAnchor = 99;

// "About", and "Website" (the program's home page in its browser window).
void installAboutWiring(CorpusMainWindow &window);

}  // namespace vh::corpus
