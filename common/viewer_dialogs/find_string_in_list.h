#pragma once
// frmFindStingInList, "Find string in list": asks for the text a list is
// searched for.  It opens with the host value "ListSearchText" and
// DialogResult 0; "&Search" (or Enter) stores the box's text there and
// sets DialogResult 1; "&Close" (or Esc) changes neither.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QLineEdit;
class QPushButton;

namespace vh {

class frmFindStingInList : public QDialog, public ModalDriver<frmFindStingInList> {
 public:
  explicit frmFindStingInList(QWidget *parent = nullptr);
  // A program that searches a list of files titles the window its own way.
  static void showModal(QWidget *parent = nullptr, const QString &title = QString());

  QLineEdit *txtStrToFind;
  QPushButton *cmdSearch, *cmdClose;
  void Search();
};

}  // namespace vh
