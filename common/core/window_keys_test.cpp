#include "common/core/window_keys.h"

#include <QAction>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "common/core/control_helpers.h"

namespace vh {
namespace {

// A main window whose menu keys count in every window of the program, and
// a window beside it with a menu key, a list key and a box of the same keys.
struct Program {
  QMainWindow main;
  QDialog beside{&main};
  QListWidget *list = nullptr;
  QLineEdit *box = nullptr;
  QStringList ran;

  Program() {
    QMenu *menu = main.menuBar()->addMenu(QStringLiteral("&File"));
    for (const char *key : {"F12", "Ctrl+F", "Ctrl+R"})
      addMenuCommand(menu, key, QLatin1String(key), QLatin1String(key), [this, key] { ran << QStringLiteral("main ") + key; });
    auto *layout = new QVBoxLayout(&beside);
    list = new QListWidget(&beside);
    box = new QLineEdit(&beside);
    layout->addWidget(list);
    layout->addWidget(box);
    auto *own = new QAction(&beside);
    own->setShortcut(QKeySequence(QStringLiteral("F12")));
    own->setShortcutContext(Qt::WindowShortcut);
    beside.addAction(own);
    QObject::connect(own, &QAction::triggered, [this] { ran << QStringLiteral("own F12"); });
    main.show();
    beside.show();
    beside.activateWindow();
  }
};

TEST(WindowKeysFirst, TheWindowBesideTheMainWindowRunsItsOwnKeys) {
  struct Case {
    bool kept;
    QKeyCombination key;
    bool inList;
    QStringList ran;
  };
  const Case cases[] = {
      // The same menu key in both windows would be ambiguous to Qt, which
      // runs neither: the window in front runs its own.
      {false, Qt::Key_F12, true, {"own F12"}},
      {false, Qt::Key_F12, false, {"own F12"}},
      {true, Qt::Key_F12, true, {"own F12"}},
      {true, Qt::Key_F12, false, {"own F12"}},
      // A key the list takes itself.
      {false, QKeyCombination(Qt::ControlModifier, Qt::Key_F), true, {"main Ctrl+F"}},
      {true, QKeyCombination(Qt::ControlModifier, Qt::Key_F), true, {"list Ctrl+F"}},
      // Not the list's where the box has the focus: the main window's.
      {true, QKeyCombination(Qt::ControlModifier, Qt::Key_F), false, {"main Ctrl+F"}},
      // Keys the window does not take stay the main window's.
      {true, QKeyCombination(Qt::ControlModifier, Qt::Key_R), true, {"main Ctrl+R"}},
  };
  for (const Case &c : cases) {
    Program p;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p.beside));
    if (c.kept)
      keepWindowKeysFirst(&p.beside, [&p](QWidget *focus, QKeyCombination key) {
        if (focus != p.list || key != QKeyCombination(Qt::ControlModifier, Qt::Key_F)) return false;
        p.ran << QStringLiteral("list Ctrl+F");
        return true;
      });
    QWidget *target = c.inList ? static_cast<QWidget *>(p.list) : p.box;
    target->setFocus();
    QTest::keyClick(target, c.key.key(), c.key.keyboardModifiers());
    EXPECT_EQ(p.ran, c.ran) << c.kept << " " << QKeySequence(c.key).toString().toStdString() << " " << c.inList;
  }
}

// A window beside the main window whose own menu was made of program-wide
// commands too (as the suite's menus are): its keys run its commands, the
// main window's run where it has none, and a box keeps its editing keys.
TEST(WindowKeysFirst, AWindowsOwnProgramWideMenuKeysRunItsCommands) {
  QMainWindow main;
  QDialog beside(&main);
  QStringList ran;
  QMenu *mainMenu = main.menuBar()->addMenu(QStringLiteral("&File"));
  for (const char *key : {"F5", "Ctrl+S", "Ctrl+A", "Ctrl+R"})
    addMenuCommand(mainMenu, key, QLatin1String(key), QLatin1String(key), [&ran, key] { ran << QStringLiteral("main ") + key; });
  auto *bar = new QMenuBar(&beside);
  QMenu *ownMenu = bar->addMenu(QStringLiteral("&List"));
  for (const char *key : {"F5", "Ctrl+S", "Ctrl+A"})
    addMenuCommand(ownMenu, key, QLatin1String(key), QLatin1String(key), [&ran, key] { ran << QStringLiteral("own ") + key; });
  auto *layout = new QVBoxLayout(&beside);
  layout->setMenuBar(bar);
  auto *box = new QLineEdit(QStringLiteral("text"), &beside);
  auto *list = new QListWidget(&beside);
  layout->addWidget(box);
  layout->addWidget(list);
  main.show();
  beside.show();
  beside.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&beside));
  const struct {
    QKeyCombination key;
    bool inBox;
    QStringList ran;
  } cases[] = {
      {Qt::Key_F5, false, {"own F5"}},
      {QKeyCombination(Qt::ControlModifier, Qt::Key_S), true, {"own Ctrl+S"}},
      // The box selects its text with Ctrl+A; in the list the menu's runs.
      {QKeyCombination(Qt::ControlModifier, Qt::Key_A), true, {}},
      {QKeyCombination(Qt::ControlModifier, Qt::Key_A), false, {"own Ctrl+A"}},
      {QKeyCombination(Qt::ControlModifier, Qt::Key_R), false, {"main Ctrl+R"}},
  };
  for (const auto &c : cases) {
    ran.clear();
    QWidget *target = c.inBox ? static_cast<QWidget *>(box) : list;
    target->setFocus();
    QTest::keyClick(target, c.key.key(), c.key.keyboardModifiers());
    EXPECT_EQ(ran, c.ran) << QKeySequence(c.key).toString().toStdString() << " " << c.inBox;
  }
  // A disabled command of the window leaves the key to the main window.
  for (QAction *a : ownMenu->actions()) a->setEnabled(a->text() != QLatin1String("F5"));
  ran.clear();
  list->setFocus();
  QTest::keyClick(list, Qt::Key_F5);
  EXPECT_EQ(ran, QStringList{"main F5"});
}

// A window opened from a modal dialog (its child, as the topical notes are
// from the file dialog) keeps its menu keys to itself: the dialog's name box
// still gets a key that both the notes and the main window carry.
TEST(WindowKeysFirst, AWindowOpenedFromADialogKeepsItsMenuKeysToItself) {
  QMainWindow main;
  QStringList ran;
  QMenu *mainMenu = main.menuBar()->addMenu(QStringLiteral("&Edit"));
  addMenuCommand(mainMenu, "mnuSetTabs", QStringLiteral("Set &tabs"), QStringLiteral("Ctrl+T"),
                 [&ran] { ran << QStringLiteral("main Ctrl+T"); });
  QDialog dialog(&main);
  dialog.setWindowModality(Qt::ApplicationModal);
  auto *box = new QLineEdit(&dialog);
  auto *layout = new QVBoxLayout(&dialog);
  layout->addWidget(box);
  int boxKeys = 0;
  struct BoxKeys : QObject {
    int &count;
    explicit BoxKeys(int &c) : count(c) {}
    bool eventFilter(QObject *, QEvent *e) override {
      if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_T) ++count;
      return false;
    }
  } boxFilter(boxKeys);
  box->installEventFilter(&boxFilter);
  QDialog notes(&dialog);
  auto *bar = new QMenuBar(&notes);
  QAction *table = bar->addMenu(QStringLiteral("&Edit"))->addAction(QStringLiteral("&Table"));
  table->setShortcut(QKeySequence(QStringLiteral("Ctrl+T")));
  table->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(table, &QAction::triggered, [&ran] { ran << QStringLiteral("notes Ctrl+T"); });
  main.show();
  dialog.show();
  notes.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  box->setFocus();
  QTest::keyClick(box, Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(ran, QStringList());
  EXPECT_EQ(boxKeys, 1);
  // In the notes window its own command runs.
  notes.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&notes));
  notes.setFocus();
  QTest::keyClick(&notes, Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(ran, QStringList{"notes Ctrl+T"});
}

}  // namespace
}  // namespace vh
