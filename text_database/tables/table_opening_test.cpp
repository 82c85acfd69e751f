#include "text_database/tables/table_opening.h"

#include <QAction>
#include <QPushButton>
#include <QTextEdit>
#include <QUrl>
#include <QMenuBar>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/launcher.h"
#include "common/viewer_dialogs/recent_files.h"
#include "common/viewer_dialogs/recent_files_window.h"
#include "text_database/tables/test_cabinet.h"

namespace vh::cabinet {
namespace {

using test::CabinetTest;

QByteArray recentLines(int count, const QString &folder) {
  QByteArray out;
  for (int i = 1; i <= count; ++i)
    out += (folder + "/t" + QString::number(i) + ".tbx | 0*2024.05.01   14:03\r\n").toUtf8();
  return out;
}

TEST_F(CabinetTest, TheRecentListIsReadUpToSeventyTwoEntries) {
  writeFile("VH_Cabinet.rec", recentLines(100, folder()));
  start();
  const QStringList table = recentFileTable();
  EXPECT_TRUE(table[1].startsWith(folder() + "/t1.tbx | "));
  EXPECT_TRUE(table[72].startsWith(folder() + "/t72.tbx | "));
  for (int i = 73; i < table.size(); ++i) EXPECT_TRUE(table[i].isEmpty());
  // A new table goes first and the oldest drops out; the list stays 72.
  frame->openTextDatabases(sample(), 1);
  ASSERT_TRUE(frame->close());
  const QList<QByteArray> lines = readFile("VH_Cabinet.rec").split('\n');
  ASSERT_EQ(lines.size(), 73);  // 72 lines and the empty rest after the last
  EXPECT_TRUE(lines[0].startsWith(QByteArray(sample().toUtf8() + " | 0*")));
  EXPECT_TRUE(lines[71].startsWith(QString(folder() + "/t71.tbx | ").toUtf8()));
}

TEST_F(CabinetTest, ARecentEntryIsRenewedOnlyForTheSamePath) {
  QDir(folder()).mkpath("x/a");
  QDir(folder()).mkpath("a");
  const QString deep = copyOfSample("x/a/b.tbx");
  const QString shallow = copyOfSample("a/b.tbx");
  writeFile("VH_Cabinet.rec", (deep + " | 0*2020.01.01   10:00\r\n").toUtf8());
  start({shallow});
  QStringList table = recentFileTable();
  // /a/b.tbx is part of /x/a/b.tbx but not the same path: a new entry.
  EXPECT_TRUE(table[1].startsWith(shallow + " | 0*"));
  EXPECT_EQ(table[2], deep + " | 0*2020.01.01   10:00");
  frame->openTextDatabases(deep, 1);
  table = recentFileTable();
  EXPECT_TRUE(table[2].startsWith(deep + " | 0*"));  // renewed in place
  EXPECT_NE(table[2], deep + " | 0*2020.01.01   10:00");
  EXPECT_TRUE(table[3].isEmpty());
}

TEST_F(CabinetTest, ATableWhoseNameHoldsALineBreakLeavesTheRecentListWritable) {
  // The list keeps one entry a line: such a name cannot stand in it, and
  // must not keep the tables opened with it from being listed.
  const QString broken = copyOfSample("two\nlines.tbx");
  const QString plain = copyOfSample("plain.tbx");
  ASSERT_TRUE(QFileInfo(broken).isFile());
  start({broken});
  frame->openTextDatabases(plain, 1);
  ASSERT_EQ(openWindows(), 2);
  ASSERT_TRUE(frame->close());
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join("|").toStdString();
  const QByteArray rec = readFile("VH_Cabinet.rec");
  EXPECT_EQ(rec.count("\r\n"), 1);
  EXPECT_TRUE(rec.startsWith(QByteArray(plain.toUtf8() + " | 0*")));
}

TEST_F(CabinetTest, TheRecentFilesWindowAtTheFirstActivation) {
  writeFile("VH_Cabinet.rec", (sample() + " | 0*2024.05.01   14:03\r\n").toUtf8());
  int shown = 0;
  frmFileList::setRunner([&shown](frmFileList &w) {
    ++shown;
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.ListView1->topLevelItem(0)->setSelected(true);
    w.LoadItem();
  });
  startWith({{line::RecentAtStart, "1"}});
  frame->show();
  QApplication::setActiveWindow(frame.get());
  QCoreApplication::processEvents();
  frame->FirstActivation();  // whether or not the platform activated it
  EXPECT_EQ(shown, 1);
  ASSERT_EQ(openWindows(), 1);
  EXPECT_EQ(active()->TxtDbFile, sample());
  EXPECT_EQ(QDir::currentPath(), path("Sample"));  // the last table's folder
  frame->FirstActivation();
  EXPECT_EQ(shown, 1);  // once only
  frmFileList::setRunner(nullptr);
}

TEST_F(CabinetTest, ANamedFileThatDoesNotExistOpensNothingAndSuppressesTheRecentList) {
  int shown = 0;
  frmFileList::setRunner([&shown](frmFileList &) { ++shown; });
  startWith({{line::RecentAtStart, "1"}}, {path("missing.tbx")});
  frame->FirstActivation();
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(openWindows(), 0);
  // The missing table is named.
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(path("missing.tbx")));
  frmFileList::setRunner(nullptr);
}

TEST_F(CabinetTest, RecentFilesThatAreMissingAreNamedAndSkipped) {
  const QString a = copyOfSample("a.tbx"), c = copyOfSample("c.tbx");
  QStringList table(kRecentTableSlots);
  table[1] = a + " | 0*2024.05.01   14:03";
  table[2] = path("gone.tbx") + " | 0*2024.05.01   14:03";
  table[3] = c + " | 0*2024.05.01   14:03";
  start();
  setRecentFileTable(table);
  NewTableWindow(*frame);  // an untouched new table is replaced
  const QStringList chosen{a, path("gone.tbx"), c};
  frmFileList::setRunner([chosen](frmFileList &) {
    Host::current().setValue("FilesToLoad", chosen);
    Host::current().DialogResult = 1;
  });
  frame->OpenRecentFiles();
  frmFileList::setRunner(nullptr);
  EXPECT_EQ(openWindows(), 2);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:\r\n\r\n" +
                                                    path("gone.tbx")));
  EXPECT_EQ(qobject_cast<TableWindow *>(frame->tableWindowInSlot(1))->TxtDbFile, a);
}

// Each load from "&Recent files" opens the rows chosen that time only: a
// table loaded from the list before is not opened again with them.
TEST_F(CabinetTest, ASecondLoadFromTheRecentListOpensOnlyTheTableChosenThen) {
  const QString a = copyOfSample("a.tbx"), c = copyOfSample("c.tbx");
  writeFile("VH_Cabinet.rec", (a + " | 0*2024.05.01   14:03\r\n" + c + " | 0*2024.05.02   09:30\r\n").toUtf8());
  start();
  QAction *recent = frame->findChild<QAction *>("mnuFile_Recent");
  ASSERT_TRUE(recent);
  QString wanted;
  int shown = 0;
  frmFileList::setRunner([&](frmFileList &w) {
    ++shown;
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i) {
      QTreeWidgetItem *row = w.ListView1->topLevelItem(i);
      row->setSelected(row->text(0) == wanted);
      if (row->text(0) == wanted) w.ListView1->setCurrentItem(row);
    }
    w.LoadItem();
  });
  wanted = "a.tbx";
  recent->trigger();
  QCoreApplication::processEvents();
  ASSERT_EQ(openWindows(), 1);
  // Closed again, so that a table opened a second time would show.
  QAction *closeTable = frame->findChild<QAction *>("mnuFile_Close");
  ASSERT_TRUE(closeTable);
  closeTable->trigger();
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  ASSERT_EQ(openWindows(), 0);
  wanted = "c.tbx";
  recent->trigger();
  QCoreApplication::processEvents();
  frmFileList::setRunner(nullptr);
  EXPECT_EQ(shown, 2);
  ASSERT_EQ(openWindows(), 1);
  EXPECT_EQ(active()->TxtDbFile, c);
  EXPECT_EQ(Host::current().value("FilesToLoad").toStringList(), QStringList{c});
  EXPECT_EQ(loadLists, 0);
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join("|").toStdString();
}

TEST_F(CabinetTest, AnUntitledTableIsClosedOnlyWhenItIsTheOnlyOne) {
  start();
  TableWindow *t = NewTableWindow(*frame);
  frame->state.DocumentSlots[0].Altered = -1;  // marked by the field editor
  CloseUntouchedUntitledTable(*frame);
  QCoreApplication::processEvents();
  EXPECT_EQ(openWindows(), 1);
  frame->state.DocumentSlots[0].Altered = 0;
  t->TableAltered = 1;  // changed in its own window: its question is asked
  prompts().queueAnswer(mb::Cancel);
  CloseUntouchedUntitledTable(*frame);
  QCoreApplication::processEvents();
  EXPECT_EQ(openWindows(), 1);
  EXPECT_EQ(prompts().messages.size(), 1);
  t->TableAltered = 0;
  NewTableWindow(*frame);
  CloseUntouchedUntitledTable(*frame);  // two windows: nothing closes
  QCoreApplication::processEvents();
  EXPECT_EQ(openWindows(), 2);
}

TEST_F(CabinetTest, TheLoadedTablesListBringsTheChosenTableToTheFront) {
  const QString a = copyOfSample("a.tbx");
  start({a});
  frame->openTextDatabases(sample(), 1);
  frame->state.DocumentSlots[0].Altered = -1;
  QStringList listed;
  frmLoadList::setRunner([&listed](frmLoadList &w) {
    for (int i = 0; i < w.FileTree->topLevelItem(0)->childCount(); ++i)
      listed << w.FileTree->topLevelItem(0)->child(i)->text(0);
    Host::current().setValue("ChosenDocumentSlot", 1);
  });
  frame->ShowLoadedTables();
  ASSERT_EQ(listed.size(), 2);
  EXPECT_TRUE(listed[0].startsWith("[1]  a.tbx   * * *  [ disk size: ")) << listed[0].toStdString();
  EXPECT_EQ(active()->TxtDbFile, a);
}

}  // namespace
}  // namespace vh::cabinet

namespace vh::cabinet::test {
namespace {

// "&Show loaded files" (F8) lists the tables without a preview pane or a
// small explorer, keeps its centring button, and its "E&xplorer" opens the
// current folder, not the selected table's.
TEST_F(CabinetTest, TheLoadedTablesListIsTheTableProgramsForm) {
  QDir().mkpath(path("sub"));
  QFile::copy(sample(), path("sub/a.tbx"));
  startWith({{line::PathInCaption, "1"}}, {path("sub/a.tbx")});
  ASSERT_EQ(openWindows(), 1);
  QDir::setCurrent(path("Sample"));
  QList<QUrl> explored;
  setUrlOpener([&explored](const QUrl &url) {
    explored << url;
    return true;
  });
  bool previewShown = true, scannerShown = true, centreShown = false, pictured = false;
  QStringList items;
  frmLoadList::setRunner([&](frmLoadList &w) {
    previewShown = !w.RichTextBox1->isHidden();
    scannerShown = !w.cmdFileScanner->isHidden();
    centreShown = !w.cmdCentreOnScreen->isHidden();
    for (const QMenuBar *bar : w.findChildren<QMenuBar *>())
      for (const QAction *a : bar->actions()) items << a->text();
    // Folder pictures: the root's, and each table's.
    const QTreeWidgetItem *root = w.FileTree->topLevelItem(0);
    pictured = root && !root->icon(0).isNull() && root->childCount() == 1 && !root->child(0)->icon(0).isNull();
    w.cmdExplorer->click();
  });
  QAction *item = frame->findChild<QAction *>("mnuFile_AreLoaded");
  ASSERT_TRUE(item);
  item->trigger();
  frmLoadList::setRunner(nullptr);
  setUrlOpener(nullptr);
  EXPECT_FALSE(previewShown);
  EXPECT_FALSE(scannerShown);
  EXPECT_TRUE(centreShown);
  EXPECT_TRUE(pictured);
  EXPECT_FALSE(items.contains("&Small Explorer")) << items.join("|").toStdString();
  EXPECT_TRUE(items.contains("E&xplorer"));
  ASSERT_EQ(explored.size(), 1);
  EXPECT_EQ(QDir(explored[0].toLocalFile()).absolutePath(), QDir(path("Sample")).absolutePath());
}

TEST_F(CabinetTest, TheLoadedTablesListMarksATableWhoseCellIsStillBeingTypedInto) {
  start({copyOfSample("a.tbx")});
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  QAbstractItemView *view = active()->iGrid1->view();
  const QModelIndex cell = view->model()->index(1, 1);
  view->setCurrentIndex(cell);
  view->edit(cell);
  auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
  ASSERT_TRUE(editor);
  editor->setText("typed");
  QStringList listed;
  frmLoadList::setRunner([&](frmLoadList &w) {
    for (QTreeWidgetItemIterator it(w.FileTree); *it; ++it) listed << (*it)->text(0);
  });
  QAction *item = frame->findChild<QAction *>("mnuFile_AreLoaded");
  ASSERT_TRUE(item);
  item->trigger();
  frmLoadList::setRunner(nullptr);
  EXPECT_EQ(listed.filter("a.tbx").size(), 1) << listed.join("|").toStdString();
  EXPECT_EQ(listed.filter("* * *").size(), 1) << listed.join("|").toStdString();
  EXPECT_EQ(active()->TableAltered, 1);
}

// The list's "Centre window on screen" sizes it to 95 hundredths of the
// main window and centres it there.
TEST_F(CabinetTest, TheLoadedTablesListCentresAtNinetyFivePercentOfTheMainWindow) {
  start({sample()});
  frame->setGeometry(20, 30, 1000, 600);
  const TwipsRect main = placementOf(frame.get());
  TwipsRect centred;
  frmLoadList::setRunner([&](frmLoadList &w) {
    w.setGeometry(5, 5, 200, 150);
    w.cmdCentreOnScreen->click();
    centred = placementOf(&w);
  });
  frame->findChild<QAction *>("mnuFile_AreLoaded")->trigger();
  frmLoadList::setRunner(nullptr);
  EXPECT_NEAR(centred.width, main.width * 95 / 100, 15);
  EXPECT_NEAR(centred.height, main.height * 95 / 100, 15);
  EXPECT_NEAR(centred.left + centred.width / 2, main.left + main.width / 2, 15);
  EXPECT_NEAR(centred.top + centred.height / 2, main.top + main.height / 2, 15);
}

// "&Directory lister" and its tool button show the lister for browsing on
// every file; a table chosen there is not opened.
TEST_F(CabinetTest, TheDirectoryListerFromItsMenuItemAndButton) {
  start();
  QStringList patterns;
  chooser = [&](frmGetFileFromTree &w) {
    patterns << w.txtSearchSpec->currentText();
    EXPECT_EQ(w.txtSearchSpec->count(), 13);
    EXPECT_EQ(w.txtSearchSpec->itemText(1), "*.tbx");
    w.SetTreePath(path("Sample"));
    w.txtFileName->setText("Glossary.tbx");
    w.Accept();
  };
  frame->findChild<QAction *>("mnuFile_DirLister")->trigger();
  frame->findChild<QToolButton *>("cmdDirLister")->click();
  EXPECT_EQ(chooserTitles, (QStringList{"Directory lister", "Directory lister"}));
  EXPECT_EQ(patterns, (QStringList{"*.*", "*.*"}));
  EXPECT_EQ(openWindows(), 0);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(Host::current().value("PickerCaption").toString(), "");
}

// A PDF among the tables chosen to open goes to the PDF program of the
// settings; no empty table window opens for it.
TEST_F(CabinetTest, APdfChosenToOpenGoesToItsProgram) {
  copyOfSample("a.tbx");
  writeFile("report.pdf", "%PDF-1.4");
  const QString viewer = writeFile("viewer/pdfview", "#!/bin/sh\n");
  QFile::setPermissions(viewer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  startWith({{line::PdfProgram, viewer.toUtf8()}});
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  Host::current().keepValue("PickerFolder", folder());
  chooser = [](frmGetFileFromTree &w) {
    w.txtSearchSpec->setCurrentText("*.*");
    w.ReadFolderAnew();
    w.ListView1->clearSelection();
    for (const char *name : {"a.tbx", "report.pdf"}) {
      w.selectName(name);
      w.ListItems->currentItem()->setSelected(true);
    }
    w.Accept();
  };
  frame->findChild<QAction *>("mnuFile_Open")->trigger();
  setProgramStarter({});
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, viewer);
  EXPECT_EQ(started[0].arguments, QStringList{path("report.pdf")});
  EXPECT_EQ(openWindows(), 0);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// Rows chosen with Ctrl and the last one clicked off again: Enter loads the
// rows still selected, where the list closed and loaded none of them.
TEST_F(CabinetTest, EnterInTheRecentListLoadsTheSelectedRowsAlsoWhenTheCurrentOneWasClickedOff) {
  const QString a = copyOfSample("a.tbx"), c = copyOfSample("c.tbx");
  writeFile("VH_Cabinet.rec", (a + " | 0*2024.05.01   14:03\r\n" + c + " | 0*2024.05.02   09:30\r\n").toUtf8());
  start();
  QString chosenName;
  frmFileList::setRunner([&](frmFileList &w) {
    w.show();
    QTreeWidget *list = w.ListView1;
    const auto click = [list](const char *name, Qt::KeyboardModifiers keys) {
      for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0) == QLatin1String(name))
          QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, list->visualItemRect(list->topLevelItem(i)).center());
    };
    click("a.tbx", Qt::NoModifier);
    click("c.tbx", Qt::ControlModifier);
    click("c.tbx", Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_Return);
  });
  QAction *recent = frame->findChild<QAction *>("mnuFile_Recent");
  ASSERT_TRUE(recent);
  recent->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(openWindows(), 1);
  EXPECT_EQ(host->value(QStringLiteral("FilesToLoad")).toStringList(), QStringList{a});
  EXPECT_EQ(host->value(QStringLiteral("RecentChosenName")).toString(), QStringLiteral("a.tbx"));
}

}  // namespace
}  // namespace vh::cabinet::test
