#pragma once
// frmTxtDbInfo: a table file's name, folder, rows, columns, size and date,
// shown by "&File info" and, when the settings ask for it, after a save.
// "&Put in clipboard" copies the facts; "Ca&ncel", shown only during the
// save that closing a changed table started, sets DialogResult 99 so that
// the window stays open.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QPushButton;

namespace vh::cabinet {

struct TableFileFacts {
  QString fileName, filePath;
  int rows = 0, columns = 0;
  QString sizeText;  // "###,###,###" + " bytes"
  QString dateText;  // the file's last change as the system shows it
};
// The facts of a table file and the grid that shows it.
TableFileFacts tableFileFacts(const QString &path, int rows, int columns);
// What "&Put in clipboard" puts there.
QString tableFileFactsText(const TableFileFacts &facts);

class frmTxtDbInfo : public QDialog, public ModalDriver<frmTxtDbInfo> {
 public:
  frmTxtDbInfo(const TableFileFacts &facts, bool afterSave, bool offerCancel, QWidget *parent = nullptr);
  static void showModal(const TableFileFacts &facts, bool afterSave, bool offerCancel, QWidget *parent = nullptr);

  QLabel *lblFileName, *lblFilePath, *lblRows, *lblCols, *lblFileSize, *lblArchived;
  QPushButton *cmdClip, *cmdClose, *cmdCancel;

 private:
  TableFileFacts facts_;
};

}  // namespace vh::cabinet
