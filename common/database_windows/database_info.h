#pragma once
// frmDBInfo, the information on a table that both database programs show
// (VH_Vault's "Info on database", the table viewer's "Info on database").

#include <QDialog>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QPushButton;

namespace vh {

// frmDBInfo: the facts of the active table, one per line.
class frmDBInfo : public QDialog, public ModalDriver<frmDBInfo> {
 public:
  frmDBInfo(const QStringList &lines, QWidget *parent = nullptr);
  static void showModal(const QStringList &lines, QWidget *parent = nullptr);
  QLabel *lblInfo;
  QPushButton *Command1;

 protected:
  void keyPressEvent(QKeyEvent *event) override;
};

// The lines VH_Vault's frmDBInfo shows for a table file: its path, the
// name the folder lists it under, the counts, date, size, folder, time and
// date.
QStringList databaseInfoLines(const QString &tablePath, quint32 recordCount, int fieldCount);
// The lines of the table viewer's information: name, date, size, the
// counts as plain numbers, folder, time and date.
QStringList viewerInfoLines(const QString &tablePath, quint32 recordCount, int fieldCount);

}  // namespace vh
