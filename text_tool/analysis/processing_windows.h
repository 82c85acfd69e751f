#pragma once
// Two tools of the active text: frmConvertText, "Convert placeholders to
// formatting" (placeholder_conversion.h), and frmCollate, "Text
// collation", which writes two open texts line by line into a new text
// (text_collation.h).

#include <QDialog>

#include "common/platform/system/modal_driver.h"
#include "text_tool/analysis/placeholder_conversion.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace vh::workbench {

class Workbench;

class frmConvertText : public QDialog, public ModalDriver<frmConvertText> {
 public:
  frmConvertText(Workbench &wb, QWidget *parent = nullptr);
  static void showModal(Workbench &wb, QWidget *parent = nullptr);

  QLineEdit *txtLeft, *txtRight, *txtFontName, *txtFontSize, *txtFontAttr;
  QPushButton *cmdFontAndSize, *cmdProceed, *cmdExit;
  // -1 cleared, 27 stop requested.
  int InterruptCode = -1;
  bool Running = false;
  PlaceholderFormat chosen;

  void cmdFontAndSize_Click();
  void cmdProceed_Click();
  void cmdExit_Click();

 protected:
  void reject() override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  Workbench &wb_;
};

class frmCollate : public QDialog, public ModalDriver<frmCollate> {
 public:
  frmCollate(Workbench &wb, QWidget *parent = nullptr);
  static void showModal(Workbench &wb, QWidget *parent = nullptr);

  QListWidget *List1, *List2;
  QLineEdit *Text1, *Text2;
  QCheckBox *chkCollationNumbers, *Check1, *chkHighlight;
  QLabel *lblInputLines, *lblOutputLines;
  QPushButton *cmdProceed, *cmdStop, *cmdExit;
  bool Running = false;
  bool StopRequested = false;
  // The slots chosen for text 1 and text 2 (0: none).
  int Slot1 = 0, Slot2 = 0;

  void FillLists();
  void List1_DblClick(QListWidgetItem *item);
  void List2_DblClick(QListWidgetItem *item);
  void cmdProceed_Click();

 protected:
  void reject() override;
  void closeEvent(QCloseEvent *event) override;

 private:
  Workbench &wb_;
};

}  // namespace vh::workbench
