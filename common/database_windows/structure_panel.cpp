#include "common/database_windows/structure_panel.h"

#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/database_windows/table_structure.h"
#include "common/database_windows/table_viewer.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"

namespace vh {

QFrame *tablePanelFrame(const char *name, QWidget *parent, int widthTwips, int heightTwips) {
  auto *f = objectNamed(new QFrame(parent), name);
  f->setFrameShape(QFrame::Panel);
  f->setFrameShadow(QFrame::Raised);
  f->setAutoFillBackground(true);
  f->resize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
  f->hide();
  return f;
}

QPushButton *tablePanelButton(const char *name, const QString &caption, QWidget *parent) {
  auto *b = objectNamed(new QPushButton(caption, parent), name);
  b->setAutoDefault(false);
  return b;
}

StructurePanel::StructurePanel(const QString &hideCaption, QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("FrameStructure"));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  resize(twipsToPixels(5400), twipsToPixels(6400));
  hide();
  ListView1 = objectNamed(new QTreeWidget(this), "ListView1");
  ListView1->setRootIsDecorated(false);
  ListView1->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Type"), QStringLiteral("Length"),
                              QStringLiteral("Decimals")});
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Report view with grid lines and whole rows.
  ListView1->setStyleSheet(QStringLiteral(
      "QTreeView::item { border-right: 1px solid #d0d0d0; border-bottom: 1px solid #d0d0d0; }"));
  lblCaption = objectNamed(new QLabel(this), "lblCaption");
  QFont bold = lblCaption->font();
  bold.setBold(true);
  lblCaption->setFont(bold);
  lblFieldToView = objectNamed(new QLabel(this), "lblFieldToView");
  cmdHide = tablePanelButton("cmdHideStructure", hideCaption, this);
  auto *structure = new QVBoxLayout(this);
  structure->addWidget(lblCaption);
  structure->addWidget(lblFieldToView);
  structure->addWidget(ListView1, 1);
  structure->addWidget(cmdHide, 0, Qt::AlignRight);
}

void StructurePanel::fill(const TableHeader &header) {
  ListView1->clear();
  layout()->activate();
  const int width = std::max(ListView1->width(), twipsToPixels(5000));
  ListView1->setColumnWidth(0, width / 24 * 8);
  ListView1->setColumnWidth(1, width / 8);
  ListView1->setColumnWidth(2, width / 8);
  ListView1->setColumnWidth(3, width / 15 * 2);
  // Never narrower than a title needs.
  for (int c = 0; c < 4; ++c)
    ListView1->setColumnWidth(c, std::max(ListView1->columnWidth(c), ListView1->header()->sectionSizeHint(c)));
  for (const HeaderField &f : header.fields)
    new QTreeWidgetItem(ListView1, {f.name, f.type, QString::number(f.length),
                                    f.decimals > 0 ? QString::number(f.decimals) : QStringLiteral("0")});
}

void StructurePanel::changeEvent(QEvent *event) {
  if (event->type() == QEvent::WindowTitleChange) lblCaption->setText(windowTitle());
  QFrame::changeEvent(event);
}

int StructurePanel::fieldCount() const { return ListView1->topLevelItemCount(); }

void StructurePanel::applyFieldsForView(Grid &grid, int windowWidthTwips, int fitPixels) {
  QList<int> kept;
  QList<int> keptColumns;
  for (int k = 0; k < ListView1->topLevelItemCount(); ++k) {
    QTreeWidgetItem *row = ListView1->topLevelItem(k);
    const bool selected = row->isSelected();
    grid.setColumnVisible(k, selected);
    if (selected) {
      kept.push_back(row->text(2).toInt());
      keptColumns.push_back(k);
    }
  }
  // Nothing kept: nothing to arrange.
  if (kept.isEmpty() ||
      msgBox(QStringLiteral("Arrange fields on line proportionately to their lengths ?"), mb::YesNo | mb::Question) !=
          mb::Yes)
    return;
  const QList<int> widths = proportionalWidths(kept, windowWidthTwips);
  QList<int> pixels;
  qint64 total = 0;
  for (int w : widths) total += pixels.emplace_back(twipsToPixels(w));
  // Each column takes a unit more than its length, so together they can
  // run past the window: a caller that gives the room narrows them to fit.
  for (qsizetype i = 0; i < pixels.size(); ++i)
    grid.setColumnWidth(keptColumns[i],
                        total > fitPixels && fitPixels > 0 ? int(pixels[i] * fitPixels / total) : pixels[i]);
}

}  // namespace vh
