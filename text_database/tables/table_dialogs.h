#pragma once
// The table window's own small windows: the row height of all rows
// (frmSetRowHeight) and the fields and delimiter of a copy
// (frmDelimiterType).

#include <QDialog>
#include <QList>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vh::cabinet {

// The height typed or chosen, read by its leading number and rounded;
// 0 when it is no height a row can take (below 1 or no number at all).
int rowHeightFromText(const QString &text);

class frmSetRowHeight : public QDialog, public ModalDriver<frmSetRowHeight> {
 public:
  frmSetRowHeight(int current, QWidget *parent = nullptr);
  // The new height after "&Proceed", 0 after "&Cancel" or closing.
  static int ask(int current, QWidget *parent = nullptr);

  QComboBox *cboRowHeight;
  QPushButton *cmdProceed, *cmdCancel;
  void cmdProceed_Click();
  int height = 0;
};

// What the delimiter window shows and gives back.
struct CopyChoice {
  QStringList fields;         // the table's column titles
  int rowCount = 0;           // rows to be copied
  int target = 1;             // 1 text edit window, 2 clipboard
  QString delimiter;          // TAB, ",", ";", " " or ""
  bool breakFromFieldThree = false;
  QList<int> columnFlags;     // per column 1 copied, 0 left out (24 entries)
};

class frmDelimiterType : public QDialog, public ModalDriver<frmDelimiterType> {
 public:
  frmDelimiterType(CopyChoice &choice, QWidget *parent = nullptr);
  // 1 "&Proceed with copying" (the choice updated), 0 cancelled.
  static int ask(CopyChoice &choice, QWidget *parent = nullptr);

  QRadioButton *optDelimiter[5];
  QListWidget *lstColumns;
  QLabel *lblCheckedRows, *lblDestination;
  QCheckBox *chkBreakAfterFieldThree;
  QPushButton *cmdProceed, *cmdCancel;
  void cmdProceed_Click();
  int status = 0;

 private:
  CopyChoice &choice_;
};

}  // namespace vh::cabinet
