#include "common/core/command_availability.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vh {
namespace {

struct Window {
  QMainWindow main;
  QMenu *file = nullptr;
  QMenu *zoom = nullptr;
  QAction *print = nullptr;
  QAction *zoomIn = nullptr;
  QAction *about = nullptr;
  QPushButton *button = nullptr;
  CommandAvailability *commands = nullptr;
  bool documentOpen = false;
  int printed = 0;

  Window() {
    file = main.menuBar()->addMenu(QStringLiteral("&File"));
    print = file->addAction(QStringLiteral("&Print"));
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    QObject::connect(print, &QAction::triggered, [this] { ++printed; });
    zoom = file->addMenu(QStringLiteral("&Zoom"));
    zoomIn = zoom->addAction(QStringLiteral("Zoom &in"));
    about = file->addAction(QStringLiteral("&About"));
    button = new QPushButton(QStringLiteral("Print"), &main);
    main.setCentralWidget(button);
    commands = new CommandAvailability(&main);
    commands->require([this] { return documentOpen; }, {print, zoomIn});
    commands->requireForWidgets([this] { return documentOpen; }, {button});
    commands->watch(main.menuBar());
    main.resize(400, 300);
    main.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
    main.activateWindow();
    button->setFocus();
  }
};

TEST(CommandAvailability, CommandsThatNeedADocumentAreGreyedUntilOneIsOpen) {
  Window w;
  EXPECT_FALSE(w.print->isEnabled());
  EXPECT_FALSE(w.zoomIn->isEnabled());
  EXPECT_FALSE(w.button->isEnabled());
  EXPECT_TRUE(w.about->isEnabled());
  w.documentOpen = true;
  // Opening a menu, or its sub-menu, brings its commands up to date.
  Q_EMIT w.zoom->aboutToShow();
  EXPECT_TRUE(w.print->isEnabled());
  EXPECT_TRUE(w.zoomIn->isEnabled());
  EXPECT_TRUE(w.button->isEnabled());
  w.documentOpen = false;
  w.commands->refresh();
  EXPECT_FALSE(w.print->isEnabled());
}

TEST(CommandAvailability, AShortcutAnswersAsSoonAsItsConditionHoldsWithoutAMenuOpening) {
  Window w;
  QTest::keyClick(w.main.windowHandle(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(w.printed, 0);
  w.documentOpen = true;
  QTest::keyClick(w.main.windowHandle(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(w.printed, 1);
  w.documentOpen = false;
  QTest::keyClick(w.main.windowHandle(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(w.printed, 1);
}

}  // namespace
}  // namespace vh
