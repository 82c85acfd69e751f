#include "common/core/folder_tree.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QScopeGuard>
#include <QScrollBar>
#include <QPolygonF>
#include <QStyle>

#include "common/core/shell_info.h"

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#include "common/core/folder_entries.h"
#include "common/platform/system/drives.h"

namespace vh {

QString driveNodeText(const Drive &drive) {
  QString text = QString(drive.letter).toUpper() + QLatin1Char(':');
  if (!drive.label.isEmpty()) text += QStringLiteral("[ ") + drive.label + QStringLiteral(" ]");
  return text + QStringLiteral("  ") + drive.root;
}

#ifndef Q_OS_UNIX
// Where no descriptor-relative listing is to be had.
static QDir::Filters folderFilter(bool withHidden) {
  QDir::Filters f = QDir::Dirs | QDir::NoDotAndDotDot;
  if (withHidden) f |= QDir::Hidden;
  return f;
}
#endif

#ifdef Q_OS_UNIX
namespace {

bool isDotOrHidden(const char *n, bool withHidden) {
  if (n[0] != '.') return false;
  return n[1] == 0 || (n[1] == '.' && n[2] == 0) || !withHidden;
}

// Read as the directory listing itself tells the entries' kinds: a tree
// of thousands of folders asks this of each, and only links and entries
// of unknown kind need a look at what they are.
bool holdsSubfolder(int fd, std::vector<char> &buffer, bool withHidden) {
  bool found = false;
  forEachFolderEntry(fd, buffer, [&](const char *n, unsigned char type) {
    if (isDotOrHidden(n, withHidden)) return true;
    if (type == DT_DIR) {
      found = true;
    } else if (type == DT_LNK || type == DT_UNKNOWN) {
      struct stat st;
      found = fstatat(fd, n, &st, 0) == 0 && S_ISDIR(st.st_mode);
    }
    return !found;
  });
  return found;
}

}  // namespace
#endif

QList<SubfolderEntry> listSubfolders(const QString &folder, bool withHidden, bool askGrandchildren) {
  QList<SubfolderEntry> found;
#ifdef Q_OS_UNIX
  // One reading of the folder by its descriptor, and each subfolder opened
  // relative to it: the path of every one of thousands of subfolders is
  // not looked up again from the root, nor each one's status read where
  // the listing already says it is a folder.
  const QByteArray nativeFolder = QFile::encodeName(folder);
  const int fd = ::open(nativeFolder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return found;
  std::vector<char> buffer(32768), subBuffer;
  forEachFolderEntry(fd, buffer, [&](const char *n, unsigned char type) {
    if (isDotOrHidden(n, withHidden)) return;
    SubfolderEntry entry;
    if (type == DT_LNK || type == DT_UNKNOWN) {
      struct stat st;
      if (fstatat(fd, n, &st, AT_SYMLINK_NOFOLLOW) != 0) return;
      entry.link = S_ISLNK(st.st_mode);
      if (entry.link && fstatat(fd, n, &st, 0) != 0) return;  // a link to nothing is no folder
      if (!S_ISDIR(st.st_mode)) return;
    } else if (type != DT_DIR) {
      return;
    }
    entry.name = QFile::decodeName(n);
    // A name the system's encoding cannot hold decodes to another name,
    // which addresses no folder: left out, as QDir leaves it out.
    if (entry.name.contains(QChar::ReplacementCharacter) && QFile::encodeName(entry.name) != n) return;
    // A subfolder whose whole path is longer than the system opens shows
    // nothing when opened, so it gets no button to open it with.
    const bool reachable = nativeFolder.size() + 1 + qsizetype(std::strlen(n)) < PATH_MAX;
    if (askGrandchildren && reachable) {
      if (const int sub = openat(fd, n, O_RDONLY | O_DIRECTORY | O_CLOEXEC); sub >= 0) {
        if (subBuffer.empty()) subBuffer.resize(32768);
        entry.hasSubfolders = holdsSubfolder(sub, subBuffer, withHidden);
        ::close(sub);
      }
    }
    found.append(std::move(entry));
  });
  ::close(fd);
#else
  const QFileInfoList infos = QDir(folder).entryInfoList(folderFilter(withHidden), QDir::Unsorted);
  for (const QFileInfo &info : infos) {
    SubfolderEntry entry;
    entry.name = info.fileName();
    entry.link = info.isSymLink();
    if (askGrandchildren) entry.hasSubfolders = hasSubfolders(info.filePath(), withHidden);
    found.append(std::move(entry));
  }
#endif
  // QDir's name order with case ignored (its names lowered, then
  // compared); names that differ only in case, which QDir leaves in no set
  // order, as written.
  std::vector<std::pair<QString, qsizetype>> keys;
  keys.reserve(size_t(found.size()));
  for (qsizetype i = 0; i < found.size(); ++i) keys.emplace_back(found.at(i).name.toLower(), i);
  std::sort(keys.begin(), keys.end(), [&](const auto &a, const auto &b) {
    const int c = a.first.compare(b.first);
    return c != 0 ? c < 0 : found.at(a.second).name < found.at(b.second).name;
  });
  QList<SubfolderEntry> sorted;
  sorted.reserve(found.size());
  for (const auto &key : keys) sorted.append(std::move(found[key.second]));
  return sorted;
}

QStringList readSubfolders(const QString &folder, bool withHidden) {
  QStringList names;
  for (SubfolderEntry &entry : listSubfolders(folder, withHidden, false)) names.append(std::move(entry.name));
  return names;
}

bool hasSubfolders(const QString &folder, bool withHidden) {
#ifdef Q_OS_UNIX
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  std::vector<char> buffer(32768);
  const bool found = holdsSubfolder(fd, buffer, withHidden);
  ::close(fd);
  return found;
#else
  QDirIterator it(folder, folderFilter(withHidden));
  return it.hasNext();
#endif
}

static int drivePicture(DriveType type) {
  switch (type) {
    case DriveType::Removable: return FolderTree::RemovableDrive;
    case DriveType::Fixed:
    case DriveType::Unknown: return FolderTree::FixedDrive;
    default: return FolderTree::OtherDrive;
  }
}

// The open folder with a small arrow in its lower right corner: the folder
// a path was shown at stands out from those merely opened.
static QIcon shownFolderIcon(const QIcon &open) {
  return IconDrawnOver(open, [](QPainter &painter, qreal s) {
    QPolygonF arrow;
    arrow << QPointF(9 * s, 9 * s) << QPointF(15.5 * s, 12.5 * s) << QPointF(9 * s, 16 * s);
    painter.setPen(QPen(Qt::white, s));
    painter.setBrush(QColor(0x1a, 0x7f, 0x37));
    painter.drawPolygon(arrow);
  });
}

QIcon FolderTree::picture(int number) {
  QStyle *s = QApplication::style();
  switch (number) {
    case RemovableDrive: return s->standardIcon(QStyle::SP_DriveFDIcon);
    case FixedDrive: return s->standardIcon(QStyle::SP_DriveHDIcon);
    case OtherDrive: return s->standardIcon(QStyle::SP_DriveNetIcon);
    case Folder: return s->standardIcon(QStyle::SP_DirIcon);
    case OpenFolder: return s->standardIcon(QStyle::SP_DirOpenIcon);
    case ShownFolder: {
      static const QIcon shown = shownFolderIcon(s->standardIcon(QStyle::SP_DirOpenIcon));
      return shown;
    }
    default: return QIcon();
  }
}

int FolderTree::shownPicture(const QTreeWidgetItem *item, bool selected) {
  if (!item) return 0;
  const int selectedPicture = item->data(0, SelectedPictureRole).toInt();
  if (selected && selectedPicture > 0) return selectedPicture;
  const int expandedPicture = item->data(0, ExpandedPictureRole).toInt();
  if (item->isExpanded() && expandedPicture > 0) return expandedPicture;
  return item->data(0, PictureRole).toInt();
}

// The view draws a selected node in the icon's selected mode, so one icon
// carries both the node's own picture and its selected one.
//
// The style makes a standard icon anew at every call, decoding its
// pictures, and the tree asks at every node it shows or expands: each pair
// is made once a run, for the style in use.
void FolderTree::refreshIcon(QTreeWidgetItem *item) {
  static QHash<quint64, QIcon> made;
  static const QStyle *madeFor = nullptr;
  if (madeFor != QApplication::style()) {
    made.clear();
    madeFor = QApplication::style();
  }
  // A closed folder shows the desktop's icon of the folder itself.
  const QVariant shellRole = item->data(0, ShellIconRole);
  const int shell = shellRole.isValid() && shellRole.toInt() > 0 && shellRole.toInt() < systemImageList().size()
                        ? shellRole.toInt()
                        : 0;
  const int overlay = OverlayIndexOfMask(item->data(0, OverlayRole).toInt());
  const int normalPicture = shownPicture(item, false);
  const int selectedPicture = shownPicture(item, true);
  // One number for the four: a folder of thousands of nodes asks for each.
  const quint64 key = (quint64(quint16(normalPicture)) << 48) | (quint64(quint16(selectedPicture)) << 32) |
                      (quint64(quint8(overlay)) << 24) | quint64(quint32(shell) & 0xffffffu);
  QIcon &icon = made[key];
  if (icon.isNull()) {
    auto iconOf = [shell, overlay](int number) {
      return IconWithOverlay(number == Folder && shell > 0 ? systemImageList().at(shell) : picture(number), overlay);
    };
    const QIcon normal = iconOf(normalPicture);
    const QIcon selected = iconOf(selectedPicture);
    for (const int size : {16, 24, 32}) {
      icon.addPixmap(normal.pixmap(size, size), QIcon::Normal);
      icon.addPixmap(selected.pixmap(size, size), QIcon::Selected);
    }
  }
  item->setIcon(0, icon);
}

void FolderTree::setPictures(QTreeWidgetItem *item, int picture, int expanded, int selected) {
  item->setData(0, PictureRole, picture);
  item->setData(0, ExpandedPictureRole, expanded);
  item->setData(0, SelectedPictureRole, selected);
  refreshIcon(item);
}

void FolderTree::setSelectedPicture(QTreeWidgetItem *item, int selected) {
  if (!item || item->data(0, SelectedPictureRole).toInt() == selected) return;
  item->setData(0, SelectedPictureRole, selected);
  refreshIcon(item);
}

FolderTree::FolderTree(QWidget *parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  // Long folder names are read whole, with a scroll bar, not cut short.
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  setUniformRowHeights(true);
  connect(this, &QTreeWidget::itemExpanded, this, &FolderTree::nodeExpanded);
  connect(this, &QTreeWidget::itemCollapsed, this, &FolderTree::refreshIcon);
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
    setPictures(node, drivePicture(d.type), 0, 0);
    addPlaceholder(node);
  }
}

QTreeWidgetItem *FolderTree::LoadFolderRoot(const QString &path) {
  ClearTree();
  const QFileInfo info(path);
  if (path.isEmpty() || !info.isDir()) return nullptr;
  const QString key = QDir::cleanPath(info.absoluteFilePath());
  ShellFileInfo shell;
  GetShellFileInfo(key, shgfi::DisplayName | shgfi::SysIconIndex, shell);
  auto *node = new QTreeWidgetItem(this);
  node->setText(0, !shell.displayName.isEmpty() ? shell.displayName : info.fileName().isEmpty() ? key : info.fileName());
  node->setData(0, KeyRole, key);
  node->setData(0, ShellIconRole, shell.iconIndex);
  node->setData(0, OverlayRole, info.isSymLink() ? IndexToOverlayMask(kLinkOverlay) : 0);
  const bool hasChildren = hasSubfolders(key, showHidden_);
  setPictures(node, Folder, hasChildren ? OpenFolder : 0, 0);
  if (hasChildren) addPlaceholder(node);
  node->setExpanded(true);
  setCurrentItem(node);
  return node;
}

void FolderTree::expandNode(QTreeWidgetItem *item) {
  if (!item || item->childCount() == 0 || !isPlaceholder(item->child(0))) return;
  // A folder of thousands of subfolders takes a while to read: the pointer
  // says so until the nodes are in the tree.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
  delete item->takeChild(0);
  const QString parentKey = keyOf(item);
  // The nodes are made apart from the tree and handed to it at once: one
  // insertion for a folder of thousands of subfolders, not one each.
  QList<QTreeWidgetItem *> children;
  // A subfolder is a drive's root only where a drive is mounted: the drive
  // table is read once for the whole folder, and every other subfolder
  // shares the plain folder's name rule, picture and attributes, taken
  // from the listing itself rather than asked for again each.
  QSet<QString> driveRoots;
  // A subfolder's clean path is the folder's clean path, a slash and its
  // name: no drive mounted below the folder, no subfolder to look up.
  const QString folderClean = QDir::cleanPath(QDir(parentKey).absolutePath());
  const QString below = folderClean.endsWith(QLatin1Char('/')) ? folderClean : folderClean + QLatin1Char('/');
  for (const Drive &d : driveTable())
    if (d.root.startsWith(below)) driveRoots.insert(d.root);
  int folderIcon = -1;
  for (const SubfolderEntry &entry : listSubfolders(parentKey, showHidden_, true)) {
    const QString &name = entry.name;
    const QString path = AddTrailingBackslash(parentKey) + name;
    QString shown = name;
    int icon = folderIcon;
    if (!driveRoots.isEmpty() && driveRoots.contains(below + name)) {
      ShellFileInfo shell;
      GetShellFileInfo(path, shgfi::DisplayName | shgfi::SysIconIndex, shell);
      if (!shell.displayName.isEmpty()) shown = shell.displayName;
      icon = shell.iconIndex;
    } else if (icon < 0) {
      icon = folderIcon = GetSystemIconIndex(path, 0);
    }
    auto *child = new QTreeWidgetItem;
    child->setText(0, shown);
    child->setData(0, KeyRole, path);
    child->setData(0, ShellIconRole, icon);
    child->setData(0, OverlayRole, entry.link ? IndexToOverlayMask(kLinkOverlay) : 0);
    setPictures(child, Folder, entry.hasSubfolders ? OpenFolder : 0, 0);
    if (entry.hasSubfolders) addPlaceholder(child);
    children.append(child);
  }
  item->addChildren(children);
}

void FolderTree::nodeExpanded(QTreeWidgetItem *item) {
  expandNode(item);
  refreshIcon(item);
  // What the node holds comes into view, and the node itself above it.
  if (item->childCount() > 0) scrollToItem(item->child(item->childCount() - 1));
  scrollToItem(item);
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
    auto childNamed = [&part](QTreeWidgetItem *parent) -> QTreeWidgetItem * {
      for (int c = 0; c < parent->childCount(); ++c)
        if (parent->child(c)->text(0) == part) return parent->child(c);
      return nullptr;
    };
    QTreeWidgetItem *next = childNamed(node);
    if (!next && QFileInfo(AddTrailingBackslash(keyOf(node)) + part).isDir()) {
      // A folder made since the node was read: the node reads its folder
      // anew.  A current node below it goes first to the node itself, so
      // the tree does not pick some other folder as it goes.
      if (currentItem() && currentItem() != node) {
        for (const QTreeWidgetItem *up = currentItem()->parent(); up; up = up->parent())
          if (up == node) {
            setCurrentItem(node);
            break;
          }
      }
      qDeleteAll(node->takeChildren());
      addPlaceholder(node);
      expandNode(node);
      node->setExpanded(true);
      next = childNamed(node);
    }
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
  if (!isDriveRoot(target)) setSelectedPicture(node, ShownFolder);
  refills_ = refills;
  scrollToItem(node);
  // Scrolling into view is only vertical; a deep path indents its node past
  // a narrow tree's right edge, so the tree also scrolls sideways until the
  // node's own arrow and name stand at its left.
  executeDelayedItemsLayout();
  const int left = visualItemRect(node).left();
  if (left < 0 || left > viewport()->width() / 2)
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + left - indentation());
  return true;
}

void FolderTree::choose(QTreeWidgetItem *item) {
  if (!item || isPlaceholder(item) || !refills_) return;
  // A folder entered from the tree shows itself open while it is selected.
  if (item->parent() && chosenPicture_ > 0) setSelectedPicture(item, chosenPicture_);
  Q_EMIT folderChosen(keyOf(item));
}

void FolderTree::keyPressEvent(QKeyEvent *event) {
  const int key = event->key();
  refills_ = !(key == Qt::Key_Up || key == Qt::Key_Down);
  if (key == Qt::Key_Return || key == Qt::Key_Enter || (key == Qt::Key_Space && !arrowsList_)) {
    refills_ = true;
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
  if (event->isAutoRepeat() || !arrowsList_) return;
  const int key = event->key();
  if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
      key == Qt::Key_Home || key == Qt::Key_End) {
    refills_ = true;
    choose(currentItem());
  }
}

}  // namespace vh

#include "moc_folder_tree.cpp"
