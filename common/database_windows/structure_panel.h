#pragma once
// The structure panel of the database programs' table windows: one entry
// per field (name, type letter, length, decimals) read from the table's
// header, and its "Fields for view" form, in which the selected entries
// choose the grid's visible columns.

#include <QFrame>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace vh {

class Grid;
struct TableHeader;

// A hidden raised panel of a table window, of the size given in twips, and
// a button of one that Enter does not press.
QFrame *tablePanelFrame(const char *name, QWidget *parent, int widthTwips, int heightTwips);
QPushButton *tablePanelButton(const char *name, const QString &caption, QWidget *parent);

class StructurePanel : public QFrame {
 public:
  StructurePanel(const QString &hideCaption, QWidget *parent);
  // Fills the list from the header.
  void fill(const TableHeader &header);
  // The entry of each field as the list holds it, selected or not.
  int fieldCount() const;

  // Shows the columns of the selected entries (entry k is column k), hides
  // the others and, when any is kept, asks "Arrange fields on line
  // proportionately to their lengths ?": on Yes the kept columns share
  // windowWidthTwips by their lengths.
  // With fitPixels above 0 the kept columns are narrowed to fit that width.
  void applyFieldsForView(Grid &grid, int windowWidthTwips, int fitPixels = 0);

  QLabel *lblCaption;  // shows the panel's title, which a child frame has no bar for
  QTreeWidget *ListView1;
  QLabel *lblFieldToView;
  QPushButton *cmdHide;

 protected:
  void changeEvent(QEvent *event) override;
};

}  // namespace vh
