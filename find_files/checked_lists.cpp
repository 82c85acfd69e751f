#include "find_files/checked_lists.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QPushButton>
#include <QKeyEvent>
#include <QListWidget>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/core/recycle_bin.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "find_files/hunter_main_window.h"
#include "find_files/list_windows.h"

namespace vh::hunter {

namespace {

// Esc closes a list window the way its close box does.  QDialog's own Esc
// closes it without a close event: the window went while its check was
// still running, and without keeping its place and choices.
class EscapeCloses : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto *k = static_cast<QKeyEvent *>(event);
    if (k->key() != Qt::Key_Escape || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    static_cast<QWidget *>(watched)->close();
    return true;
  }
};

}  // namespace

int tickedEntries(const QListWidget *list) {
  int n = 0;
  for (int i = 0; i < list->count(); ++i) n += list->item(i)->checkState() == Qt::Checked;
  return n;
}

QString selectedFilesCaption(int count) {
  return QStringLiteral(" [ Selected files:  ") + QString::number(count) + QLatin1String(" ] ");
}

bool agreeToTrash(int ticked) {
  if (ticked == 0) {
    msgBox(QStringLiteral("No files have been checked."), mb::OkOnly | mb::Exclamation);
    return false;
  }
  return msgBox(QStringLiteral("Send ") + QString::number(ticked) + QLatin1String(" files to the Recycle Bin ?\r\n"),
                mb::YesNo | mb::Question | mb::DefaultButton2) == mb::Yes;
}

void trashTickedEntries(QListWidget *list, bool confirm, const std::function<QString(int row)> &pathOf,
                        const std::function<void(int row)> &trashed, const bool &stop) {
  QList<int> ticked;
  for (int i = list->count() - 1; i >= 0; --i)
    if (list->item(i)->checkState() == Qt::Checked) ticked << i;
  // Many files take a while: the run shows how far it has got, and Esc
  // ends it between two files (the window's own stop button serves the
  // check only).
  bool ended = false;
  runTrashSteps(int(ticked.size()), kTrashProgressFrom, list->window(), [&](int n) {
    if (ended) return;
    const int i = ticked[n];
    QListWidgetItem *item = list->item(i);
    if (!item || item->checkState() != Qt::Checked) return;
    if (confirm) {
      const int answer =
          msgBox(QStringLiteral("Send this file to Recycle Bin ?\r\n\r\n") + item->text(),
                 mb::YesNoCancel | mb::Question | mb::DefaultButton2);
      if (answer == mb::Cancel) {
        ended = true;
        return;
      }
      if (answer == mb::No) return;
    }
    const QString path = pathOf(i);
    if (path.isEmpty()) return;
    if (namesFolder(path)) {
      msgBox(recycleBinFailureText(path, QStringLiteral("It is not a file but a folder.")), mb::OkOnly | mb::Exclamation);
      return;
    }
    QApplication::processEvents();
    // Only a file that went to the trash is marked; one the trash refused
    // keeps its entry.
    if (DeleteToRecycleBin(path, 0, 1)) {
      item->setText(QString::fromLatin1(kTrashedEntry));
      if (trashed) trashed(i);
    }
    if (stop) ended = true;
  });
}

bool tickedListKey(frmHunter &main, QWidget *window, QEvent *event, const std::function<void()> &fileInfo,
                   const std::function<void()> &find) {
  if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
  const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
  if (k.shift != shift::Ctrl || !QByteArrayView(find ? "FDXYI" : "DXYI").contains(char(k.key))) return false;
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return false;
  }
  switch (k.key) {
    case 'F': find(); break;
    case 'D': ToggleDesktop(); break;
    case 'X': ExploreFolder(main.txtTreeDirectory->text(), window); break;
    case 'Y': ShowRecycleBin(window); break;
    default: fileInfo(); break;
  }
  return true;
}

QVBoxLayout *buildListWindow(QDialog *window, const char *name, const QString &title, QMenuBar **menuBar) {
  window->setObjectName(QLatin1String(name));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(title);
  window->installEventFilter(new EscapeCloses(window));
  auto *outer = new QVBoxLayout(window);
  *menuBar = objectNamed(new QMenuBar(window), "menuBar");
  outer->setMenuBar(*menuBar);
  return outer;
}

QWidget *raiseOpenWindow(QObject *main, const char *name) {
  QWidget *open = main->findChild<QWidget *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
  if (!open) return nullptr;
  open->raise();
  open->activateWindow();
  return open;
}

QPushButton *addBarButton(QWidget *parent, QBoxLayout *bar, const char *name, const char *text, const char *tip) {
  auto *b = objectNamed(new QPushButton(QString::fromLatin1(text), parent), name);
  if (*tip) b->setToolTip(QString::fromLatin1(tip));
  b->setAutoDefault(false);
  bar->addWidget(b);
  return b;
}

QAction *menuBarCommand(QWidget *owner, QMenuBar *bar, const char *name, const QString &caption,
                        std::function<void()> run) {
  QAction *a = bar->addAction(caption);
  a->setObjectName(QLatin1String(name));
  QObject::connect(a, &QAction::triggered, owner, std::move(run));
  return a;
}

void giveMenuBarItsKeys(QWidget *window, const QMenuBar *bar) {
  QList<QKeySequence> taken;
  for (const QAction *a : bar->actions())
    if (const QKeySequence key = QKeySequence::mnemonic(a->text()); !key.isEmpty()) taken << key;
  for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
    if (!b->shortcut().isEmpty() && taken.contains(b->shortcut())) b->setShortcut(QKeySequence());
}

void restorePlace(QWidget *window, const HunterSettings &s, int left, int top, int height, int width, QWidget *main) {
  restoreWindowPlacement(
      window, TwipsRect{int(s.number(left)), int(s.number(top)), int(s.number(width)), int(s.number(height))}, main);
}

void keepPlace(const QWidget *window, HunterSettings &s, int left, int top, int height, int width) {
  const TwipsRect p = placementOf(window);
  s.set(left, p.left);
  s.set(top, p.top);
  s.set(height, p.height);
  s.set(width, p.width);
}

}  // namespace vh::hunter
