#pragma once
// frmCopyTree: the dataset tree as indented text, to be copied to the
// clipboard.

#include <QDialog>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QPlainTextEdit;
class QPushButton;

namespace vh::corpus {

class NodeTable;

class frmCopyTree : public QDialog, public ModalDriver<frmCopyTree> {
  Q_OBJECT
 public:
  explicit frmCopyTree(const QString &treeText, QWidget *parent = nullptr);

  // Selects the whole text, copies it, tells how to paste it and closes.
  void CopyToClipboard();

  QPlainTextEdit *Text1 = nullptr;
  QPushButton *cmdCopy = nullptr, *cmdExit = nullptr;

  // Shows the window modally, or hands it to a test's driver.
  void run();

 protected:
  void resizeEvent(QResizeEvent *event) override;
};

// "Copy tree to text buffer": refused (silently, false) in list display and
// when the text pane was used last; otherwise the window over the tree's
// text.
bool showCopyTree(const NodeTable &table, int fileDisplayMode, int activePane, QWidget *owner = nullptr);

}  // namespace vh::corpus
