#pragma once
// frmShowFieldContents: the contents of a field or a link taken from a
// text, shown in a box; a followed link is opened as the window comes up
// (a web address in the desktop's browser, a file in its program), and
// "&Open link" opens it again.  A file that does not exist is named in the
// suite's message, and nothing is started.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QLineEdit;
class QPushButton;

namespace vh {

// Opens a web address or a file; false, after the message, for a file that
// is not there, and false for an empty link.
bool OpenLink(const QString &link);

class frmShowFieldContents : public QDialog, public ModalDriver<frmShowFieldContents> {
 public:
  frmShowFieldContents(const QString &contents, QWidget *parent = nullptr);
  // `followed`: the link is opened before the window shows it.
  static void showModal(const QString &contents, bool followed, QWidget *parent = nullptr);

  QLineEdit *txtContents = nullptr;
  QPushButton *cmdOpen = nullptr, *cmdCopy = nullptr, *cmdClose = nullptr;
};

}  // namespace vh
