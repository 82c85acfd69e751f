#pragma once
// frmCollectRefs: the probable bibliographical references of the active
// text in a list beside it (the window does not block), on a copy of the
// text taken when it opens; frmCollectMore asks for the start string and
// the end marker of its Find.

#include <QDialog>
#include <QPointer>

#include "common/platform/system/modal_driver.h"
#include "text_tool/analysis/reference_collect.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vh {
class TextControl;
}

namespace vh::workbench {

class Workbench;

class frmCollectMore : public QDialog, public ModalDriver<frmCollectMore> {
 public:
  frmCollectMore(Workbench &wb, QWidget *parent = nullptr);
  void run() { runModal(*this); }
  QLineEdit *txtCollectMoreBegin;
  QListWidget *lstChars;
  QPushButton *cmdProceed, *cmdCancel;

 private:
  Workbench &wb_;
};

class frmCollectRefs : public QDialog {
 public:
  frmCollectRefs(Workbench &wb, TextControl *text, QWidget *parent = nullptr);
  // The window open now, if any.
  static frmCollectRefs *current();

  QGroupBox *Frame1;
  QListWidget *txtReferences;
  TextControl *rtfText;
  QLineEdit *txtContextSize;
  QCheckBox *chkAlwaysTakeContext;
  QPushButton *cmdCollect, *cmdMore, *cmdRemove, *cmdSelectAll, *cmdRearrange, *cmdLocate, *cmdClip, *cmdExit;
  int ListState = 0;  // 0 collected or found, 1 rearranged
  int ContextSize = 32;

  void cmdCollect_Click();
  void cmdMore_Click();
  void cmdRemove_Click();
  void cmdSelectAll_Click();
  void cmdRearrange_Click();
  void cmdLocate_Click();
  void cmdClip_Click();
  const QList<ReferenceItem> &items() const { return items_; }

 private:
  void showItems();
  Workbench &wb_;
  QList<ReferenceItem> items_;
};

}  // namespace vh::workbench
