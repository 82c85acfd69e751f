#pragma once
// Two small dialogs of the table grids (the text database program's table
// window and the word processor's table grid): the new name of the current
// column and the number of rows to add.  Each reports its outcome in its
// own members; the caller turns it into its dialog result.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vh {

// frmTxtDbColName " Alter name of current column ": Enter accepts, Escape
// rejects.
class frmTxtDbColName : public QDialog, public ModalDriver<frmTxtDbColName> {
 public:
  explicit frmTxtDbColName(const QString &oldName, QWidget *parent = nullptr);
  // 1 with the new name (and the caret position plus one) after "A&ccept",
  // 0 after "Re&ject" or closing.
  struct Result {
    int status = 0;
    QString name;
    int caret = 0;
  };
  static Result ask(const QString &oldName, QWidget *parent = nullptr);

  QLabel *lblOldName;
  QLineEdit *txtNewColumnName;
  QPushButton *cmdColAccept, *cmdColReject;
  void cmdColAccept_Click();
  void cmdColReject_Click();
  Result result;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

// frmTxtDbAddRows " Add rows to text database ": twelve counts, "  2"
// chosen when it opens.
class frmTxtDbAddRows : public QDialog, public ModalDriver<frmTxtDbAddRows> {
 public:
  explicit frmTxtDbAddRows(QWidget *parent = nullptr);
  // The chosen count after "&Proceed", 0 after "&Cancel" or closing.
  static int ask(QWidget *parent = nullptr);

  QListWidget *List1;
  QPushButton *cmdProceed, *cmdCancel;
  void cmdProceed_Click();
  int status = 0;
};

// The entries of the add-rows list: "  1" ... " 12".
QString addRowsEntry(int count);

}  // namespace vh
