#pragma once
// frmNumberToC: the table-of-contents entries of the active text as a
// layered outline (1, 1.1, 1.1.1 ...), listed, written into the text or
// taken out of it again; a chosen entry is gone to in the text.

#include <QDialog>

#include "common/platform/system/modal_driver.h"
#include "common/text_windows/toc_numbering.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;

namespace vh {
class TextControl;
}

namespace vh::workbench {

class Workbench;

class frmNumberToC : public QDialog, public ModalDriver<frmNumberToC> {
  Q_OBJECT
 public:
  frmNumberToC(Workbench &wb, TextControl *text, QWidget *parent);
  static void showModal(Workbench &wb, TextControl *text, QWidget *parent);

  QLineEdit *txtSeedValue = nullptr;
  QRadioButton *chkRemoveNumbering = nullptr, *chkRedoNumbering = nullptr, *chkNeither = nullptr;
  QLabel *txtNoOfentries = nullptr;
  QListWidget *lstEntries = nullptr;
  QPushButton *cmdRefresh = nullptr, *cmdExit = nullptr, *cmdClip = nullptr;
  // The options of the right mouse button: level filters 1 to 4, all
  // levels, go to the entry.
  QMenu *mnuSelOptions = nullptr;

  void BuildNumberedList();
  void GoToEntry();
  void ApplyFilter(int filter);
  // The marker offsets of the listed rows.
  const QList<int> &locations() const { return locations_; }

 protected:
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  Workbench &wb_;
  TextControl *text_;
  QList<int> locations_;
};

}  // namespace vh::workbench
