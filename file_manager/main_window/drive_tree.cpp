#include "file_manager/main_window/drive_tree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

#include "common/core/control_helpers.h"
#include "common/platform/system/drives.h"

namespace vh::shelver {

QString firstDriveRoot() {
  const QList<Drive> drives = driveTable();
  return drives.isEmpty() ? QStringLiteral("/") : QDir::cleanPath(drives.first().root);
}

DriveTree::DriveTree(QWidget *parent) : FolderTree(parent) { setObjectName(QStringLiteral("treeAllDrives")); }

bool DriveTree::expandBranch(QTreeWidgetItem *node, int levels, const std::function<bool()> &stopped) {
  if (!node) return true;
  QSet<QString> entered;
  QList<QTreeWidgetItem *> level{node};
  entered.insert(QFileInfo(keyOf(node)).canonicalFilePath());
  for (int depth = 0; depth < levels && !level.isEmpty(); ++depth) {
    QList<QTreeWidgetItem *> next;
    for (QTreeWidgetItem *item : level) {
      item->setExpanded(true);  // reads the node's folders once
      for (int c = 0; c < item->childCount(); ++c) {
        QTreeWidgetItem *child = item->child(c);
        if (isPlaceholder(child)) continue;
        const QFileInfo info(keyOf(child));
        if (info.isSymLink()) continue;
        const QString canonical = info.canonicalFilePath();
        if (canonical.isEmpty() || entered.contains(canonical)) continue;
        entered.insert(canonical);
        next.append(child);
      }
      QCoreApplication::processEvents();
      if (stopped && stopped()) return false;
    }
    level = next;
  }
  return true;
}

int folderCommandOfKey(int key, Qt::KeyboardModifiers modifiers) {
  const Qt::KeyboardModifiers m = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (key == Qt::Key_F8 && m == Qt::ShiftModifier) return 1;
  if ((key == Qt::Key_F2 && m == Qt::NoModifier) || (key == Qt::Key_F8 && m == Qt::ControlModifier)) return 2;
  if ((key == Qt::Key_C && m == Qt::ControlModifier) || (key == Qt::Key_F11 && m == Qt::NoModifier)) return 3;
  if ((key == Qt::Key_X && m == Qt::ControlModifier) || (key == Qt::Key_F11 && m == Qt::ShiftModifier)) return 4;
  if (key == Qt::Key_Delete) return 5;
  return 0;
}

void DriveTree::keyPressEvent(QKeyEvent *event) {
  const int key = event->key();
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  if (key == Qt::Key_Escape && busy_) {
    Q_EMIT escapePressed();
    return;
  }
  if (ctrl && (key == Qt::Key_Right || key == Qt::Key_Left)) {
    Q_EMIT branchRequested(key == Qt::Key_Right);
    return;
  }
  if (const int command = folderCommandOfKey(key, event->modifiers()); command != 0) {
    Q_EMIT folderCommand(command);
    return;
  }
  if (key == Qt::Key_Backspace) {
    Q_EMIT parentRequested();
    return;
  }
  if (key == Qt::Key_Space) {
    if (currentItem() && !isPlaceholder(currentItem())) Q_EMIT folderChosen(currentKey());
    return;
  }
  FolderTree::keyPressEvent(event);
}

void DriveTree::keyReleaseEvent(QKeyEvent *event) {
  const int key = event->key();
  const bool walking = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
                       key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End;
  if (walking && !(listOnRelease_ && listOnRelease_())) {
    // The folder is shown in the path box; it is listed on Enter or Space.
    QTreeWidget::keyReleaseEvent(event);
    if (!event->isAutoRepeat() && currentItem()) Q_EMIT walkedTo(currentKey());
    return;
  }
  FolderTree::keyReleaseEvent(event);
}

}  // namespace vh::shelver

#include "moc_drive_tree.cpp"
