#include "common/file_dialogs/folder_tree.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>

namespace vh {

QString driveNodeText(const Drive &drive) {
  QString text = QString(drive.letter).toUpper() + QLatin1Char(':');
  if (!drive.label.isEmpty()) text += QStringLiteral("[ ") + drive.label + QStringLiteral(" ]");
  return text + QStringLiteral("  ") + drive.root;
}

static QDir::Filters folderFilter(bool withHidden) {
  QDir::Filters f = QDir::Dirs | QDir::NoDotAndDotDot;
  if (withHidden) f |= QDir::Hidden;
  return f;
}

QStringList readSubfolders(const QString &folder, bool withHidden) {
  QStringList names = QDir(folder).entryList(folderFilter(withHidden), QDir::Name | QDir::IgnoreCase);
  return names;
}

bool hasSubfolders(const QString &folder, bool withHidden) {
  QDirIterator it(folder, folderFilter(withHidden));
  return it.hasNext();
}

static QIcon driveIcon(DriveType type) {
  QStyle *s = QApplication::style();
  switch (type) {
    case DriveType::Removable: return s->standardIcon(QStyle::SP_DriveFDIcon);
    case DriveType::Fixed:
    case DriveType::Unknown: return s->standardIcon(QStyle::SP_DriveHDIcon);
    default: return s->standardIcon(QStyle::SP_DriveNetIcon);
  }
}

FolderTree::FolderTree(QWidget *parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  // Long folder names are read whole, with a scroll bar, not cut short.
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  setUniformRowHeights(true);
  connect(this, &QTreeWidget::itemExpanded, this, &FolderTree::expandNode);
  connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
    refills_ = true;
    choose(item);
  });
  connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
    if (item && !isPlaceholder(item)) Q_EMIT folderShown(keyOf(item));
  });
}

QString FolderTree::keyOf(const QTreeWidgetItem *item) {
  return item ? item->data(0, KeyRole).toString() : QString();
}

bool FolderTree::isPlaceholder(const QTreeWidgetItem *item) { return item && keyOf(item).isEmpty() && item->text(0).isEmpty(); }

void FolderTree::addPlaceholder(QTreeWidgetItem *item) { item->addChild(new QTreeWidgetItem); }

void FolderTree::FillDriveTree() {
  clear();
  for (const Drive &d : driveTable()) {
    auto *node = new QTreeWidgetItem(this);
    node->setText(0, driveNodeText(d));
    node->setData(0, KeyRole, QDir::cleanPath(d.root));
    node->setIcon(0, driveIcon(d.type));
    addPlaceholder(node);
  }
}

void FolderTree::expandNode(QTreeWidgetItem *item) {
  if (!item || item->childCount() == 0 || !isPlaceholder(item->child(0))) return;
  delete item->takeChild(0);
  const QString parentKey = keyOf(item);
  QStyle *s = QApplication::style();
  const QIcon folderIcon = s->standardIcon(QStyle::SP_DirIcon);
  for (const QString &name : readSubfolders(parentKey, showHidden_)) {
    const QString path = parentKey.endsWith(QLatin1Char('/')) ? QString(parentKey + name) : QString(parentKey + QLatin1Char('/') + name);
    auto *child = new QTreeWidgetItem(item);
    child->setText(0, name);
    child->setData(0, KeyRole, path);
    child->setIcon(0, folderIcon);
    if (hasSubfolders(path, showHidden_)) addPlaceholder(child);
  }
}

QTreeWidgetItem *FolderTree::itemForKey(const QString &key) const {
  for (int i = 0; i < topLevelItemCount(); ++i) {
    QList<QTreeWidgetItem *> pending{topLevelItem(i)};
    while (!pending.isEmpty()) {
      QTreeWidgetItem *item = pending.takeLast();
      if (keyOf(item) == key) return item;
      for (int c = 0; c < item->childCount(); ++c) pending.append(item->child(c));
    }
  }
  return nullptr;
}

bool FolderTree::SetTreePath(const QString &path) {
  const QString target = QDir::cleanPath(path);
  Drive drive;
  const std::optional<QString> below = pathBelowDrive(target, &drive);
  if (!below) return false;
  QTreeWidgetItem *node = itemForKey(QDir::cleanPath(drive.root));
  if (!node) return false;
  const QStringList parts = below->split(QLatin1Char('/'), Qt::SkipEmptyParts);
  for (const QString &part : parts) {
    expandNode(node);
    node->setExpanded(true);
    QTreeWidgetItem *next = nullptr;
    for (int c = 0; c < node->childCount() && !next; ++c)
      if (node->child(c)->text(0) == part) next = node->child(c);
    if (!next) {
      // The path leaves the tree here; the tree stays as far as it got.
      setCurrentItem(node);
      return false;
    }
    node = next;
  }
  const bool refills = refills_;
  refills_ = false;
  setCurrentItem(node);
  if (!isDriveRoot(target)) node->setIcon(0, QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon));
  refills_ = refills;
  scrollToItem(node);
  return true;
}

void FolderTree::choose(QTreeWidgetItem *item) {
  if (!item || isPlaceholder(item)) return;
  if (refills_) Q_EMIT folderChosen(keyOf(item));
}

void FolderTree::keyPressEvent(QKeyEvent *event) {
  const int key = event->key();
  refills_ = !(key == Qt::Key_Up || key == Qt::Key_Down);
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    choose(currentItem());
    event->accept();
    return;
  }
  const QTreeWidgetItem *before = currentItem();
  QTreeWidget::keyPressEvent(event);
  // Only the two arrow keys walk without listing: any other key that
  // selects another folder (Left to the parent, Right to the first child,
  // a letter) lists it at once.
  if (refills_ && currentItem() != before) choose(currentItem());
}

void FolderTree::keyReleaseEvent(QKeyEvent *event) {
  QTreeWidget::keyReleaseEvent(event);
  if (event->isAutoRepeat()) return;
  const int key = event->key();
  if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
      key == Qt::Key_Home || key == Qt::Key_End) {
    refills_ = true;
    choose(currentItem());
  }
}

}  // namespace vh

#include "moc_folder_tree.cpp"
