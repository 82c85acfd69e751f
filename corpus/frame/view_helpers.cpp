#include "corpus/frame/view_helpers.h"

#include "common/platform/documents/image_file.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStandardPaths>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

#include "common/core/text_helpers.h"
#include "common/platform/system/vb_format.h"

namespace vh::corpus {

QString countText(qint64 n) {
  const QString s = formatNumber(double(n), QStringLiteral("###,###"));
  return s.isEmpty() ? QStringLiteral("0") : s;
}

namespace MListView {

qint64 SortPrepareMs = 0, SortMs = 0;

namespace {
QTreeWidgetItem *row(const QTreeWidget *list, int zeroBased) {
  return list && zeroBased >= 0 && zeroBased < list->topLevelItemCount() ? list->topLevelItem(zeroBased) : nullptr;
}

void rememberSort(QTreeWidget *list, int column, int order) {
  list->setSortingEnabled(false);
  list->header()->setSortIndicator(column, order == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
}

int sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

// Texts without regard to case are compared as the user's language orders
// them, so that "Äpfel" stands with "Apfel" and not after "Zebra".
int compareTexts(const QString &a, const QString &b, int kind, const QCollator &noCase) {
  switch (kind) {
    case kSortDates: return sign(dateValue(a) - dateValue(b));
    case kSortNumbers: return sign(numberValue(a) - numberValue(b));
    case kSortCodes: return sign(a.compare(b, Qt::CaseSensitive));
    default: return sign(noCase.compare(a, b));
  }
}

// Puts the rows back in the order of a stable sort by less.
template <typename Less>
void reorderRows(QTreeWidget *list, Less less) {
  QList<QTreeWidgetItem *> rows;
  while (list->topLevelItemCount() > 0) rows << list->takeTopLevelItem(0);
  std::stable_sort(rows.begin(), rows.end(), less);
  list->addTopLevelItems(rows);
}
}  // namespace

double dateValue(const QString &text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return 0;
  static const char *const formats[] = {"yyyy.MM.dd   hh:mm", "yyyy.MM.dd hh:mm", "yyyy.MM.dd", "dd.MM.yyyy hh:mm",
                                        "dd.MM.yyyy", "MM/dd/yyyy hh:mm", "MM/dd/yyyy", "yyyy-MM-dd hh:mm:ss",
                                        "yyyy-MM-dd"};
  for (const char *f : formats) {
    const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(f));
    if (d.isValid()) return double(d.toSecsSinceEpoch());
  }
  return 0;
}

double numberValue(const QString &text) {
  QString t = text.trimmed();
  t.remove(QLatin1Char(','));
  bool ok = false;
  const double v = t.toDouble(&ok);
  return ok ? v : 0;
}

bool EnsureItemVisible(QTreeWidget *list, int index) {
  QTreeWidgetItem *item = row(list, index);
  if (!item) return false;
  list->scrollToItem(item, QAbstractItemView::EnsureVisible);
  return true;
}

int GetTopIndex(QTreeWidget *list) {
  if (!list) return 0;
  QTreeWidgetItem *top = list->itemAt(0, 0);
  return top ? list->indexOfTopLevelItem(top) : 0;
}

bool IsItemChecked(QTreeWidget *list, int index) {
  QTreeWidgetItem *item = row(list, index - 1);
  if (!item) return false;
  const QVariant state = item->data(0, Qt::CheckStateRole);
  return !state.isValid() || state.toInt() != Qt::Unchecked;
}

void SetColumnWidth(QTreeWidget *list, int column, int width) {
  if (!list || column < 1 || column > list->columnCount()) return;
  if (width == kAutoSize || width == kAutoSizeUseHeader) {
    list->resizeColumnToContents(column - 1);
    if (width == kAutoSizeUseHeader) {
      const int header = list->header()->sectionSizeHint(column - 1);
      if (list->columnWidth(column - 1) < header) list->setColumnWidth(column - 1, header);
    }
    return;
  }
  if (width >= 0) list->setColumnWidth(column - 1, width);
}

void SetAllColumnWidths(QTreeWidget *list, int width) {
  if (!list) return;
  for (int c = 1; c <= list->columnCount(); ++c) SetColumnWidth(list, c, width);
}

int ExtendedStyle(const QTreeWidget *list) { return list ? list->property("ExtendedStyle").toInt() : 0; }

bool SetExtendedStyle(QTreeWidget *list, int style, bool on) {
  if (!list) return false;
  const int now = on ? (ExtendedStyle(list) | style) : (ExtendedStyle(list) & ~style);
  list->setProperty("ExtendedStyle", now);
  list->setSelectionBehavior((now & kFullRowSelect) ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
  if (style & kCheckBoxes) {
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
      QTreeWidgetItem *item = list->topLevelItem(i);
      if (on && !item->data(0, Qt::CheckStateRole).isValid())
        item->setCheckState(0, Qt::Unchecked);
      else if (!on)
        item->setData(0, Qt::CheckStateRole, QVariant());
    }
  }
  return true;
}

void SetHeaderButtons(QTreeWidget *list, int state) {
  if (!list || (state != 0 && state != 1)) return;
  list->header()->setSectionsClickable(state == 1);
}

QList<int> GetColumnOrder(const QTreeWidget *list) {
  QList<int> order;
  if (!list) return order;
  for (int visual = 0; visual < list->header()->count(); ++visual) order << list->header()->logicalIndex(visual);
  return order;
}

bool SetColumnOrder(QTreeWidget *list, const QList<int> &order) {
  if (!list || order.size() != list->header()->count()) return false;
  QList<int> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < sorted.size(); ++i)
    if (sorted[i] != i) return false;
  QHeaderView *h = list->header();
  for (int visual = 0; visual < order.size(); ++visual) h->moveSection(h->visualIndex(order[visual]), visual);
  list->viewport()->update();
  return true;
}

void SortByText(QTreeWidget *list, int column, int kind, int order) {
  if (!list) return;
  rememberSort(list, column, order);
  SortPrepareMs = 0;
  if (kind != kSortDates && kind != kSortNumbers) return;
  QElapsedTimer clock;
  clock.start();
  const QCollator noCase = listCollator();
  reorderRows(list, [&](QTreeWidgetItem *a, QTreeWidgetItem *b) {
    const int c = compareTexts(a->text(column), b->text(column), kind, noCase);
    return order == 1 ? c > 0 : c < 0;
  });
  SortMs = clock.elapsed();
}

void SortByPreparedValues(QTreeWidget *list, int column, int kind, int order) {
  if (!list) return;
  rememberSort(list, column, order);
  QElapsedTimer clock;
  clock.start();
  QHash<QTreeWidgetItem *, double> values;
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    QTreeWidgetItem *item = list->topLevelItem(i);
    const QString t = item->text(column);
    values.insert(item, t.isEmpty() ? 0 : (kind == kSortDates ? dateValue(t) : numberValue(t)));
  }
  SortPrepareMs = clock.restart();
  reorderRows(list, [&](QTreeWidgetItem *a, QTreeWidgetItem *b) {
    const int c = sign(values.value(a) - values.value(b));
    return order == 1 ? c > 0 : c < 0;
  });
  SortMs = clock.elapsed();
}

void SortByItemObjects(QTreeWidget *list, int column, int kind, int order) {
  if (!list) return;
  rememberSort(list, column, order);
  SortPrepareMs = 0;
  QElapsedTimer clock;
  clock.start();
  const QCollator noCase = listCollator();
  reorderRows(list, [&](QTreeWidgetItem *a, QTreeWidgetItem *b) {
    const int c = compareTexts(a->text(column), b->text(column), kind, noCase);
    return order == 1 ? c > 0 : c < 0;
  });
  SortMs = clock.elapsed();
}

}  // namespace MListView

namespace mTreeview {

QTreeWidgetItem *TreeViewGetRoot(const QTreeWidget *tree) {
  return tree && tree->topLevelItemCount() > 0 ? tree->topLevelItem(0) : nullptr;
}
QTreeWidgetItem *TreeViewGetSelection(const QTreeWidget *tree) { return tree ? tree->currentItem() : nullptr; }
QTreeWidgetItem *TreeViewGetChild(const QTreeWidgetItem *item) {
  return item && item->childCount() > 0 ? item->child(0) : nullptr;
}

namespace {
QTreeWidgetItem *sibling(const QTreeWidget *tree, const QTreeWidgetItem *item, int step) {
  if (!tree || !item) return nullptr;
  if (QTreeWidgetItem *parent = item->parent()) {
    const int i = parent->indexOfChild(const_cast<QTreeWidgetItem *>(item)) + step;
    return i >= 0 && i < parent->childCount() ? parent->child(i) : nullptr;
  }
  const int i = tree->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item)) + step;
  return i >= 0 && i < tree->topLevelItemCount() ? tree->topLevelItem(i) : nullptr;
}
}  // namespace

QTreeWidgetItem *TreeViewGetNextSibling(const QTreeWidget *tree, const QTreeWidgetItem *item) {
  return sibling(tree, item, 1);
}
QTreeWidgetItem *TreeViewGetPrevSibling(const QTreeWidget *tree, const QTreeWidgetItem *item) {
  return sibling(tree, item, -1);
}
QTreeWidgetItem *TreeViewGetParent(const QTreeWidgetItem *item) { return item ? item->parent() : nullptr; }
QTreeWidgetItem *TreeViewGetNextVisible(const QTreeWidget *tree, const QTreeWidgetItem *item) {
  return tree && item ? tree->itemBelow(item) : nullptr;
}
QTreeWidgetItem *TreeViewGetPrevVisible(const QTreeWidget *tree, const QTreeWidgetItem *item) {
  return tree && item ? tree->itemAbove(item) : nullptr;
}
QTreeWidgetItem *TreeViewGetFirstVisible(const QTreeWidget *tree) { return tree ? tree->itemAt(0, 0) : nullptr; }

bool TreeViewSelect(QTreeWidget *tree, QTreeWidgetItem *item) {
  if (!tree || !item || item->treeWidget() != tree) return false;
  tree->setCurrentItem(item);
  return true;
}

bool TreeViewSelectSetFirstVisible(QTreeWidget *tree, QTreeWidgetItem *item) {
  if (!tree || !item || item->treeWidget() != tree) return false;
  tree->scrollToItem(item, QAbstractItemView::PositionAtTop);
  return true;
}

bool TreeViewExpand(QTreeWidget *tree, QTreeWidgetItem *item, int action) {
  if (!tree || !item || item->treeWidget() != tree) return false;
  switch (action) {
    case kCollapse: item->setExpanded(false); return true;
    case kExpand: item->setExpanded(true); return true;
    case kToggle: item->setExpanded(!item->isExpanded()); return true;
    default: return false;
  }
}

bool TreeViewEnsureVisible(QTreeWidget *tree, QTreeWidgetItem *item) {
  if (!tree || !item || item->treeWidget() != tree) return false;
  tree->scrollToItem(item);
  return true;
}

bool TreeViewDeleteItem(QTreeWidget *tree, QTreeWidgetItem *item) {
  if (!tree || !item || item->treeWidget() != tree) return false;
  delete item;
  return true;
}

bool TreeViewDeleteAllItems(QTreeWidget *tree) {
  if (!tree) return false;
  tree->clear();
  return true;
}

int TreeViewGetCount(const QTreeWidget *tree) {
  if (!tree) return 0;
  int n = 0;
  QList<QTreeWidgetItem *> pending;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) pending << tree->topLevelItem(i);
  while (!pending.isEmpty()) {
    QTreeWidgetItem *item = pending.takeLast();
    ++n;
    for (int i = 0; i < item->childCount(); ++i) pending << item->child(i);
  }
  return n;
}

int TreeViewGetVisibleCount(const QTreeWidget *tree) {
  if (!tree) return 0;
  QTreeWidgetItem *first = tree->topLevelItem(0);
  const int rowHeight = first ? tree->visualItemRect(first).height() : 0;
  return rowHeight > 0 ? tree->viewport()->height() / rowHeight : 0;
}

int TreeViewGetIndent(const QTreeWidget *tree) { return tree ? tree->indentation() : 0; }
void TreeViewSetIndent(QTreeWidget *tree, int indent) {
  if (tree && indent >= 0) tree->setIndentation(indent);
}

bool TreeViewSortChildren(QTreeWidget *tree, QTreeWidgetItem *item, bool recurse) {
  if (!tree || (item && item->treeWidget() != tree)) return false;
  // The labels in the user's language without regard to case, as a tree
  // sorts them; equal labels keep their order.  The children are taken out
  // and put back, so which of them were open is noted first: a branch comes
  // back closed otherwise.  No recursion: a tree at its deepest is sorted
  // with a list of the branches still to do.
  const QCollator noCase = listCollator();
  QTreeWidgetItem *const top = item ? item : tree->invisibleRootItem();
  QList<QTreeWidgetItem *> open;
  for (QList<QTreeWidgetItem *> pending{top}; !pending.isEmpty();) {
    QTreeWidgetItem *branch = pending.takeLast();
    if (branch != top && branch->isExpanded()) open << branch;
    for (int i = 0; i < branch->childCount(); ++i) pending << branch->child(i);
  }
  for (QList<QTreeWidgetItem *> pending{top}; !pending.isEmpty();) {
    QTreeWidgetItem *branch = pending.takeLast();
    QList<QTreeWidgetItem *> children = branch->takeChildren();
    std::stable_sort(children.begin(), children.end(), [&noCase](QTreeWidgetItem *a, QTreeWidgetItem *b) {
      return noCase.compare(a->text(0), b->text(0)) < 0;
    });
    branch->addChildren(children);
    if (recurse) pending << children;
  }
  for (QTreeWidgetItem *branch : open) branch->setExpanded(true);
  return true;
}

}  // namespace mTreeview

namespace MOD_LV {

bool SetListItemState(QTreeWidget *list, int index, int state, int mask) {
  if (!list) return false;
  const auto apply = [&](QTreeWidgetItem *item) {
    if (mask & kSelected) item->setSelected((state & kSelected) != 0);
    if ((mask & kFocused) && (state & kFocused)) list->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
  };
  if (index == -1) {
    for (int i = 0; i < list->topLevelItemCount(); ++i) apply(list->topLevelItem(i));
    return true;
  }
  if (index < 0 || index >= list->topLevelItemCount()) return false;
  apply(list->topLevelItem(index));
  return true;
}

bool SelectAllListItems(QTreeWidget *list) {
  if (list && list->selectionMode() != QAbstractItemView::ExtendedSelection &&
      list->selectionMode() != QAbstractItemView::MultiSelection)
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  return SetListItemState(list, -1, MOD_LV::kSelected, MOD_LV::kSelected);
}

}  // namespace MOD_LV

int LoWord(qint32 value) { return qint16(quint32(value) & 0xFFFF); }
int HiWord(qint32 value) { return qint16((quint32(value) >> 16) & 0xFFFF); }

bool IsDirectory(const QString &path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

QString GetSpecialFolderPath(int folderId) {
  QStandardPaths::StandardLocation where;
  switch (folderId) {
    case 0x00: where = QStandardPaths::DesktopLocation; break;
    case 0x05: where = QStandardPaths::DocumentsLocation; break;
    case 0x1A: where = QStandardPaths::GenericDataLocation; break;
    case 0x27: where = QStandardPaths::PicturesLocation; break;
    default: return QString();
  }
  return QStandardPaths::writableLocation(where);
}

void SetNumbersOnly(QLineEdit *box) {
  if (!box) return;
  box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
}

QRect fittedPictureRect(const QSize &picture, const QSize &box) { return fittedImageRect(picture, box); }

std::optional<QPixmap> LoadPictureScaled(const QString &path, int width, int height, const QColor &background,
                                         QString *error) {
  const std::optional<QImage> image = vh::LoadPictureScaled(path, width, height, background, error);
  if (!image) return std::nullopt;
  return QPixmap::fromImage(*image);
}

}  // namespace vh::corpus
