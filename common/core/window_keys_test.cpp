#include "common/core/window_keys.h"

#include <QAction>
#include <QDialog>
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
      // The same menu key in both windows is ambiguous: nothing runs.
      {false, Qt::Key_F12, true, {}},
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

}  // namespace
}  // namespace vh
