#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/text_windows/clock_window.h"

#include "common/core/about_box.h"
#include "common/platform/system/units.h"
#include "xml_viewer/companion_windows/test_tagscope.h"
#include "xml_viewer/viewer/desktop_windows.h"
#include "xml_viewer/viewer/task_list_window.h"

namespace vh::xml::test {
namespace {

DesktopWindow window(quint64 handle, const char *title) {
  DesktopWindow w;
  w.handle = handle;
  w.title = QString::fromUtf8(title);
  return w;
}

TEST(TaskEntries, OnlyTitledTaskWindowsOtherThanTheListItselfSortedByTitle) {
  DesktopWindow hidden = window(2, "Hidden"), child = window(3, "Child"), palette = window(4, "Palette"),
                ownedApp = window(5, "owned app"), tool = window(6, "Tool"), untitled = window(7, ""),
                own = window(8, "Task list"), dialog = window(11, "A dialog");
  hidden.visible = false;
  child.hasParent = true;
  palette.hasOwner = palette.toolWindow = true;
  ownedApp.hasOwner = ownedApp.appWindow = true;
  tool.toolWindow = true;
  dialog.hasOwner = true;
  const DesktopWindow longTitle = window(9, QByteArray(300, 'z').constData());
  const QList<DesktopWindow> windows = {window(1, "Editor"), hidden, child, palette, ownedApp, tool, untitled,
                                        own, longTitle, window(10, "editor"), dialog};
  const QList<TaskEntry> entries = taskEntries(windows, 8);
  QStringList titles;
  QList<quint64> handles;
  for (const TaskEntry &e : entries) {
    titles << e.title;
    handles << e.handle;
  }
  EXPECT_EQ(titles, (QStringList{QStringLiteral("Editor"), QStringLiteral("editor"), QStringLiteral("owned app"),
                                 QString(255, QLatin1Char('z'))}));
  EXPECT_EQ(handles, (QList<quint64>{1, 10, 5, 9}));
}

class XmlTaskList : public TagscopeTest {
 protected:
  void SetUp() override {
    TagscopeTest::SetUp();
    w().startUp({});
    prompts().messages.clear();
    setDesktopWindowSource([this] {
      ++enumerations;
      return std::optional<QList<DesktopWindow>>(desktop);
    });
    setWindowActivator([this](quint64 handle) {
      activated << handle;
      return true;
    });
  }
  void TearDown() override {
    frmAltTab::setRunner({});
    frmAbout::setRunner({});
    setDesktopWindowSource({});
    setWindowActivator({});
    TagscopeTest::TearDown();
  }
  // "&Loaded files" (F8) with the task list acted on.
  void inTaskList(std::function<void(frmAltTab &)> act) {
    frmAltTab::setRunner(std::move(act));
    trigger("mnuMisc_LoadedFiles");
  }
  QList<DesktopWindow> desktop = {window(41, "Notes"), window(42, "Mail"), window(43, "Notes")};
  QList<quint64> activated;
  int enumerations = 0;
};

TEST_F(XmlTaskList, F8ListsTheWindowsAndEachEntrySwitchesToItsOwnWindow) {
  for (const int row : {1, 2}) {
    activated.clear();
    inTaskList([&](frmAltTab &t) {
      ASSERT_EQ(t.lstTasks->count(), 3);
      EXPECT_EQ(t.lstTasks->item(0)->text(), u"Mail");
      EXPECT_EQ(t.lstTasks->currentRow(), 0) << "the first entry is chosen";
      EXPECT_EQ(t.cmdSwitch->text(), u"&Switch To");
      EXPECT_EQ(t.cmdSwitch->toolTip(), u"Switch to the Selected Task");
      EXPECT_EQ(t.cmdRefresh->toolTip(), u"Refresh the Task List");
      EXPECT_TRUE(t.cmdSwitch->isDefault());
      EXPECT_EQ(t.lstTasks->font().family(), u"Calibri");
      t.lstTasks->setCurrentRow(row);
      t.cmdSwitch->click();
      EXPECT_EQ(t.DialogResult, 99);
    });
    EXPECT_EQ(activated, QList<quint64>{row == 1 ? 41u : 43u});
  }
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(XmlTaskList, EnterSpaceAndADoubleClickSwitchCloseDoesNot) {
  inTaskList([](frmAltTab &t) {
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(t.lstTasks, &space);
  });
  inTaskList([](frmAltTab &t) {
    t.lstTasks->setCurrentRow(2);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(t.lstTasks, &enter);
  });
  inTaskList([](frmAltTab &t) { Q_EMIT t.lstTasks->itemDoubleClicked(t.lstTasks->item(1)); });
  EXPECT_EQ(activated, (QList<quint64>{42, 43, 41}));
  inTaskList([](frmAltTab &t) {
    t.cmdClose->click();
    EXPECT_NE(t.DialogResult, 99);
  });
  EXPECT_EQ(activated.size(), 3) << "closing chooses nothing";
}

TEST_F(XmlTaskList, RefreshReadsTheDesktopAnewAndAnEmptyListSwitchesNowhere) {
  inTaskList([&](frmAltTab &t) {
    desktop.clear();
    t.cmdRefresh->click();
    EXPECT_EQ(t.lstTasks->count(), 0);
    t.cmdSwitch->click();
    EXPECT_EQ(t.DialogResult, 0);
    EXPECT_EQ(t.result(), 0) << "an empty list does not close";
  });
  EXPECT_EQ(enumerations, 2);
  EXPECT_TRUE(activated.isEmpty());
}

TEST_F(XmlTaskList, TheListStandsAFifthDownTheMainWindowAndLeftOfItsRightEdge) {
  w().setGeometry(300, 100, 900, 600);
  QPoint place, expected;
  inTaskList([&](frmAltTab &t) {
    place = t.pos();
    const QRect main = w().frameGeometry();
    expected = QPoint(main.width() - t.width() - twipsToPixels(360), main.top() + main.height() / 5);
  });
  EXPECT_EQ(place, expected) << "the left edge counted from the screen's, not the main window's";
  EXPECT_LT(place.x(), w().frameGeometry().right());
}

TEST_F(XmlTaskList, WithoutX11TheProgramSaysTheDesktopGivesNoList) {
  setDesktopWindowSource({});
  setWindowActivator({});
  const QByteArray display = qgetenv("DISPLAY");
  qunsetenv("DISPLAY");
  int shown = 0;
  inTaskList([&](frmAltTab &) { ++shown; });
  EXPECT_FALSE(bringWindowToFront(41));
  if (!display.isEmpty()) qputenv("DISPLAY", display);
  EXPECT_EQ(shown, 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, u"The desktop does not give its list of windows.");
}

TEST_F(XmlTaskList, TheClockOfTheMainWindowAndOfTheChooserHasNoCaption) {
  QStringList captions;
  frmShowTimer::setRunner([&](frmShowTimer &clock) { captions << clock.windowTitle(); });
  trigger("mnuMisc_Clock");  // Shift+F11
  Host::current().showClock();  // the file chooser's "&Clock", F12
  frmShowTimer::setRunner({});
  EXPECT_EQ(captions, (QStringList{QString(), QString()}));
}

TEST_F(XmlTaskList, AboutShowsWhatTheProgramIsFor) {
  QString caption;
  QStringList lines;
  frmAbout::setRunner([&](frmAbout &a) {
    caption = a.windowTitle();
    for (QLabel *l : a.lineLabels) lines << l->text();
    EXPECT_EQ(a.cmdOk->text(), u"&Ok");
    a.cmdOk->click();
  });
  trigger("mnuMisc_About");
  EXPECT_TRUE(caption.startsWith(QLatin1String("Running under "))) << caption.toStdString();
  EXPECT_EQ(lines, (QStringList{QStringLiteral("This utility is a small program to illustrate how"),
                                QStringLiteral("XML files are structured and displayed")}));
}

}  // namespace
}  // namespace vh::xml::test
