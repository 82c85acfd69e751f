#pragma once
// frmDocStruct: the table-of-contents entries of the active text as a tree
// beside the document, one node per heading nested by level.  It works on
// a copy of the text taken when it opens and on every refresh; choosing a
// node goes to its heading in the text.

#include <QDialog>
#include <QIcon>

#include "text_tool/document/structure_tree.h"

class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh {
class TextControl;
}

namespace vh::workbench {

class Workbench;

class frmDocStruct : public QDialog {
  Q_OBJECT
 public:
  frmDocStruct(Workbench &wb, QWidget *parent);
  // Opens the window for the active text (an open one comes to the front
  // and is built anew); nothing without a text.
  static frmDocStruct *showForActiveText(Workbench &wb);
  static frmDocStruct *current();

  QTreeWidget *treeEntries = nullptr;
  QPushButton *cmdCentreOnScreen, *cmdRefresh, *cmdSort, *cmdViewClipboard, *cmdArrowRight, *cmdArrowLeft, *cmdSave,
      *cmdFont, *cmdGoto, *cmdNodes, *cmdCancel;
  QMenu *mnuFile = nullptr, *mnuDisplay = nullptr, *mnuAction = nullptr;

  // Takes the text copy and the caret from the active text and builds.
  void takeActiveText();
  void BuildStructureTree();
  void ExpandToLevel();
  int DeepestLevel() const;
  void OpenUpOneLevel();
  void CloseUpOneLevel();
  void GoToSelectedHeading();
  void GoToHeadingAndClose();
  void ReturnToOutset();
  void CopyTreeToClipboard();
  // Selects the next node holding the asked string, case ignored.
  void FindStringInTree();
  // The tree font from the settings; the font dialog sets them.
  void ApplyTreeFont();
  void ChooseTreeFont();
  // Headings in alphabetical order, or back in the text's.
  void ToggleSorting();
  // The counts of nodes and layers, on the clipboard and in its window.
  void InformationOnTree();
  // The selection's highlight across the whole row, or on the text alone.
  void ToggleFullRow();
  // The next kind of node picture: arrows, folders, books.
  void NextNodeIcon();
  void SaveTree();
  void CycleTreeMarkers();
  void ResizeBesideMain(int mode);

  int displayLevel() const { return displayLevel_; }
  const QList<StructureNode> &nodes() const { return nodes_; }
  QTreeWidgetItem *nodeItem(int index) const { return items_.value(index); }
  int chosenPosition() const { return chosen_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void hideEvent(QHideEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  TextControl *target() const;
  int selectedIndex() const;
  void keepPlace();
  QIcon nodeIcon() const;

  Workbench &wb_;
  QString copy_;
  int caret_ = 0;
  int outset_ = 0;
  int chosen_ = -1;
  int displayLevel_ = 1;
  bool sorted_ = false;
  bool fullRow_ = false;
  QString heading_;
  QString clicked_;
  QList<StructureNode> nodes_;
  QList<QTreeWidgetItem *> items_;
};

}  // namespace vh::workbench
