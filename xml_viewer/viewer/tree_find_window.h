#pragma once
// frmFindTextInTree, "Find string in tree": the next element, in document
// order after the selected one, whose name holds a string (case aside).
// Every element of the table is searched, however large the file, and no
// tree item is made for the elements passed over.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vh::xml {

class ElementTreeModel;
class ElementTreeView;
class NodeTable;

// The first node after `after` (-1: from the first node) whose name holds
// the text, ignoring case; -1 when none does.
int findNodeAfter(const NodeTable &table, int after, const QString &text);

class frmFindTextInTree : public QDialog, public ModalDriver<frmFindTextInTree> {
 public:
  frmFindTextInTree(ElementTreeView *tree, ElementTreeModel *model, const QString &lastString, QWidget *parent = nullptr);
  static void showModal(frmFindTextInTree &window);

  QLabel *Label1;
  QLineEdit *txtStrToFind;
  QPushButton *cmdGotoTop, *cmdSearch, *cmdClose;

  void Search();
  void GotoTop();
  // The text when the window closed: the next start proposes it.
  QString TreeFindString;

 protected:
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void selectNode(int node);
  ElementTreeView *tree_;
  ElementTreeModel *model_;
};

}  // namespace vh::xml
