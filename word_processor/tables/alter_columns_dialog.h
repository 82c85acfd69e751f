#pragma once
// frmAlterColumns: the current table's columns as a list to reorder,
// remove and add to, and the rearranged copy, contents included, built in
// the dialog's own text, from where "Clip ta&ble" puts it on the
// clipboard.  The source table stays as it is.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class QTreeWidget;

namespace vh {
class TextControl;
}

namespace vh::scribe {

inline const QString kNewColumnEntry = QStringLiteral(" * New Column *");

class frmAlterColumns : public QDialog, public ModalDriver<frmAlterColumns> {
 public:
  explicit frmAlterColumns(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QTreeWidget *ListView1;
  QLabel *lblRowTotal;
  TextControl *TXTextControl1;
  QPushButton *cmdAdd, *cmdDelete, *cmdMakeTable, *cmdClipTable, *cmdClose;
  QToolButton *Image1, *Image2;  // down, up
  QRadioButton *optZoom60, *optZoom80, *optZoom100;

  QStringList entries() const;
  void ListColumns();
  void AddRow();
  void DeleteRow();
  void MoveEntry(int step);
  // Builds the rearranged table after asking; false when not asked to.
  bool MakeTable();
  void ClipTable();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void showCount();
};

}  // namespace vh::scribe
