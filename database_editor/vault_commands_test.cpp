// What a new user of VH_Vault meets through the program's own menus, tool
// buttons and command line: commands that need a table are greyed while
// none is open, the others work without one; a missing command-line file,
// a table that cannot be written and a missing file manager are said; the
// grid shows its columns and the current record, the structure beside it.

#include <QAction>
#include <QHeaderView>
#include <QProcess>
#include <QMenuBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <gtest/gtest.h>

#include "common/core/launcher.h"
#include "common/platform/system/units.h"
#include "database_editor/test_vault.h"
#include "database_editor/vault_dialogs.h"

namespace vh::vault::test {
namespace {

QAction *toolButton(VaultFrame &frame, const char *name) { return frame.Picture1->findChild<QAction *>(name); }

TEST_F(VaultTest, CommandsThatNeedATableAreGreyedUntilOneIsOpen) {
  start();
  // Greyed: the table's own commands, in the menus and on the tool bar.
  for (const char *name : {"MnuFile_Info", "mnuFile_ShowStructure", "mnuNavigate_TopOfDb", "mnuEdit_Export",
                           "mnuSearch_Locate", "mnuDisplay_StoreWidths", "mnuWindow_Cascade"}) {
    ASSERT_TRUE(frame->action(name)) << name;
    EXPECT_FALSE(frame->action(name)->isEnabled()) << name;
  }
  for (const char *name : {"btnFileInfo", "btnDbStructure", "btnExport", "btnReplace"}) {
    ASSERT_TRUE(toolButton(*frame, name)) << name;
    EXPECT_FALSE(toolButton(*frame, name)->isEnabled()) << name;
  }
  // Working without a table: About, the lister, the loaded list, the clock.
  int abouts = 0;
  frmAboutDlg::setRunner([&](frmAboutDlg &) { ++abouts; });
  ASSERT_TRUE(trigger("mnuMisc_About"));
  frmAboutDlg::setRunner(nullptr);
  EXPECT_EQ(abouts, 1);
  int listers = 0;
  setOwnFileDialogRunner([&] { ++listers; });
  ASSERT_TRUE(trigger("MnuFile_DirList"));
  EXPECT_EQ(listers, 1);
  toolButton(*frame, "btnDirList")->trigger();
  EXPECT_EQ(listers, 2);
  ASSERT_TRUE(trigger("mnuFile_AreLoaded"));
  EXPECT_EQ(loadLists, 1);
  for (const char *name : {"mnuMisc_About", "MnuFile_DirList", "mnuFile_AreLoaded", "mnuMisc_Clock", "mnuDockstrip",
                           "mnuFile_Open", "mnuMisc_Explorer"})
    EXPECT_TRUE(frame->action(name)->isEnabled()) << name;

  // A table opens: the commands come alive; it closes: greyed again.
  ASSERT_TRUE(frame->OpenTable(sample()));
  EXPECT_TRUE(frame->action("MnuFile_Info")->isEnabled());
  EXPECT_TRUE(toolButton(*frame, "btnDbStructure")->isEnabled());
  ASSERT_TRUE(trigger("mnuFile_ShowStructure"));
  EXPECT_FALSE(active()->FrameStructure->isHidden());
  frame->mdiArea->closeAllSubWindows();
  QCoreApplication::processEvents();
  EXPECT_FALSE(frame->action("MnuFile_Info")->isEnabled());
  EXPECT_FALSE(toolButton(*frame, "btnDbStructure")->isEnabled());
}

// A tool-bar button that runs a menu item is greyed just when its item is:
// an open one whose item is greyed would do nothing at a click and say
// nothing.
TEST_F(VaultTest, AToolBarButtonIsGreyedWhenTheMenuItemItRunsIs) {
  const std::pair<const char *, const char *> pairs[] = {
      {"btnDbStructure", "mnuFile_ShowStructure"}, {"btnFullScreen", "mnuDisplay_View"},
      {"btnCardEdit", "mnuEdit_AsCard"},           {"btnIndexCard", "mnuDisplay_RecInfo"},
      {"btnFieldsToView", "mnuWindow_FieldsToView"}, {"btnFilterRecs", "mnuCopy_Filter"},
      {"btnExport", "mnuEdit_Export"},             {"btnDelimitedText", "mnuCopy_DelimitedText"},
      {"btnTempDb", "mnuCopy_Storage"},            {"btnSecondDb", "mnuCopy_ShowClone"},
      {"btnLocate", "mnuSearch_Locate"},           {"btnLocateNext", "mnuSearch_Next"},
      {"btnReplace", "mnuSearch_Replace"},
  };
  start();
  for (bool withTable : {false, true}) {
    if (withTable) {
      ASSERT_TRUE(frame->OpenTable(sample()));
    }
    for (const auto &[button, item] : pairs) {
      ASSERT_TRUE(toolButton(*frame, button)) << button;
      ASSERT_TRUE(frame->action(item)) << item;
      EXPECT_EQ(toolButton(*frame, button)->isEnabled(), frame->action(item)->isEnabled())
          << button << (withTable ? " with a table" : " without a table");
    }
  }
}

TEST_F(VaultTest, TheDockstripWidthIsGreyedWhileTheDockstripIsHidden) {
  startWith({{line::SideBarShown, "0"}, {line::SideBarWidthStep, "2"}});
  frame->show();
  QAction *width = frame->action("mnuDockstripWidth");
  ASSERT_TRUE(width);
  EXPECT_FALSE(width->isEnabled());
  ASSERT_TRUE(trigger("mnuDockstrip"));
  ASSERT_TRUE(frame->iGridListBar->isVisible());
  EXPECT_TRUE(width->isEnabled());
  const int before = frame->iGridListBar->width();
  ASSERT_TRUE(trigger("mnuDockstripWidth"));
  EXPECT_EQ(frame->settings.number(line::SideBarWidthStep), 3);
  EXPECT_GT(frame->iGridListBar->width(), before);
  ASSERT_TRUE(trigger("mnuDockstrip"));
  EXPECT_FALSE(width->isEnabled());
}

TEST_F(VaultTest, SideBarRowsThatNeedATableAreGreyedAndDoNothing) {
  start();
  const long grey = frame->iGridListBar->CellForeColor(2, 1);
  EXPECT_NE(grey, frame->iGridListBar->CellForeColor(1, 1));  // "File info" against "Load db."
  frame->RunDockstripCommand(3);  // "Db. structure"
  EXPECT_TRUE(prompts().messages.isEmpty());
  // "Dir. lister" needs no table.
  int listers = 0;
  setOwnFileDialogRunner([&] { ++listers; });
  frame->RunDockstripCommand(5);
  EXPECT_EQ(listers, 1);
  ASSERT_TRUE(frame->OpenTable(sample()));
  EXPECT_EQ(frame->iGridListBar->CellForeColor(2, 1), frame->iGridListBar->CellForeColor(1, 1));
  frame->RunDockstripCommand(3);
  EXPECT_FALSE(active()->FrameStructure->isHidden());
}

TEST_F(VaultTest, ATableNamedOnTheCommandLineThatIsMissingIsNamed) {
  start({path("Sample/Gone.dbf")});
  EXPECT_EQ(openWindows(), 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(path("Sample/Gone.dbf"))) << prompts().messages[0].text.toStdString();
}

TEST_F(VaultTest, ATableThatCannotBeWrittenOpensReadOnlyAndSaysSo) {
  // The system refuses the table for writing, as it does a file on a
  // read-only medium, whoever runs the program.
  openTablesAsOnAReadOnlyMedium();
  QFile before(sample());
  ASSERT_TRUE(before.open(QIODevice::ReadOnly));
  const QByteArray bytes = before.readAll();
  before.close();
  start({sample()});
  TableWindow::setTableOpener(nullptr);
  ASSERT_EQ(openWindows(), 1);
  TableWindow *t = active();
  EXPECT_TRUE(t->ReadOnly);
  EXPECT_TRUE(t->windowTitle().endsWith("(read-only)"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This database cannot be written:"));
  EXPECT_TRUE(prompts().messages[0].text.contains("Read-only file system"));
  EXPECT_TRUE(prompts().messages[0].text.contains("opened read-only"));
  // The records are there, but the grid takes no change.
  EXPECT_EQ(t->source()->rowCount(), 9);
  EXPECT_FALSE(t->grdDataGrid->AllowUpdate());
  moveTo(t, 1, 0);
  edit(t, 1, 0, "Changed");
  moveTo(t, 2, 0);
  frame->mdiArea->closeAllSubWindows();
  // The closed window lets go of its table once it is gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QFile after(sample());
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll(), bytes);
  // The same table, writable, is found open by its path.
  ASSERT_TRUE(frame->OpenTable(sample()));
  EXPECT_FALSE(active()->ReadOnly);
  prompts().clear();
  EXPECT_EQ(frame->OpenTable(sample()), nullptr);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.contains("This database is already open !"));
}

TEST_F(VaultTest, ExplorerCommandsSayWhereNoFileManagerCanShowTheFolder) {
  QStringList opened;
  setUrlOpener([&](const QUrl &url) {
    opened << url.toLocalFile();
    return false;
  });
  start({sample()});
  ASSERT_TRUE(trigger("mnuMisc_Explorer"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("No file manager could be started for this folder:"));
  prompts().clear();
  frame->RunDockstripCommand(10);  // "Explorer": the table's folder
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QDir::toNativeSeparators(path("Sample"))));
  setUrlOpener(nullptr);
}

TEST_F(VaultTest, ColumnsFitTheirContentsAndShareTheWidth) {
  startWith({{line::CellWidthStep, "-1"}});
  frame->resize(1400, 900);
  frame->show();
  ASSERT_TRUE(frame->OpenTable(sample()));
  QCoreApplication::processEvents();
  TableWindow *t = active();
  Grid *g = t->grdDataGrid;
  const int room = g->view()->viewport()->width();
  int total = 0;
  for (int c = 0; c < t->FieldCount; ++c) {
    // Every column shows its title whole.
    const QString title = t->source()->fieldName(c);
    EXPECT_GE(g->ColumnWidth(c), g->view()->horizontalHeader()->fontMetrics().horizontalAdvance(title)) << c;
    total += g->ColumnWidth(c);
  }
  // The sample's six columns need less than the window: they share it.
  EXPECT_GE(total, room - t->FieldCount);
  EXPECT_LE(total, room);
  EXPECT_NE(g->ColumnWidth(0), g->ColumnWidth(2));
  // A width step chosen in the settings still gives every column its width.
  frame->settings.set(line::CellWidthStep, 0);
  ASSERT_TRUE(frame->OpenTable(copyOfSample("Stepped")));
  EXPECT_EQ(active()->grdDataGrid->ColumnWidth(3), twipsToPixels(1040));
  frame->hide();
}

TEST_F(VaultTest, TheCurrentRecordIsShownAndTheStructureHasItsOwnPlace) {
  start();
  frame->resize(1280, 720);
  frame->show();
  ASSERT_TRUE(frame->OpenTable(sample()));
  QCoreApplication::processEvents();
  TableWindow *t = active();
  QAbstractItemModel *m = t->grdDataGrid->view()->model();
  EXPECT_EQ(m->headerData(0, Qt::Vertical).toString(), QStringLiteral("\u25B6"));
  ASSERT_TRUE(trigger("mnuNavigate_EndOfDb"));
  EXPECT_EQ(m->headerData(8, Qt::Vertical).toString(), QStringLiteral("\u25B6"));
  EXPECT_TRUE(m->data(m->index(8, 3), Qt::BackgroundRole).isValid());
  EXPECT_TRUE(m->headerData(0, Qt::Vertical).toString().isEmpty());
  EXPECT_FALSE(m->data(m->index(0, 3), Qt::BackgroundRole).isValid());

  ASSERT_TRUE(trigger("mnuFile_ShowStructure"));
  QCoreApplication::processEvents();
  const QRect grid = t->grdDataGrid->geometry(), structure = t->FrameStructure->geometry();
  EXPECT_FALSE(grid.intersects(structure));
  EXPECT_TRUE(t->rect().contains(structure));
  // Its buttons are whole inside it.
  for (QWidget *b : {static_cast<QWidget *>(t->cmdSaveToDisk), static_cast<QWidget *>(t->cmdHideStructure),
                     static_cast<QWidget *>(t->cmdCancelSelect)})
    EXPECT_TRUE(t->FrameStructure->rect().contains(b->geometry())) << b->objectName().toStdString();
  // The columns share the narrower room while the structure is shown.
  int beside = 0;
  for (int c = 0; c < t->FieldCount; ++c) beside += t->grdDataGrid->ColumnWidth(c);
  EXPECT_LE(beside, t->grdDataGrid->view()->viewport()->width());
  t->cmdHideStructure->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(t->grdDataGrid->width(), t->width());
  // The structure list's titles are whole.
  for (int c = 0; c < 4; ++c)
    EXPECT_GE(t->ListView1->columnWidth(c),
              t->ListView1->header()->fontMetrics().horizontalAdvance(t->ListView1->headerItem()->text(c)))
        << c;
  frame->hide();
}

TEST_F(VaultTest, TheFrameFitsTheSmallerScreens) {
  start({sample()});
  for (const QSize screen : {QSize(1600, 1000), QSize(1280, 720)}) {
    const QSize least = frame->minimumSizeHint();
    EXPECT_LE(least.width(), screen.width());
    EXPECT_LE(least.height(), screen.height() - 40);  // room for a panel
  }
  // Every tool button shows at 1280 pixels.
  frame->resize(1280, 680);
  frame->show();
  QCoreApplication::processEvents();
  for (QAction *a : frame->Picture1->actions()) {
    QWidget *b = frame->Picture1->widgetForAction(a);
    ASSERT_TRUE(b) << a->objectName().toStdString();
    EXPECT_TRUE(b->isVisible()) << a->objectName().toStdString();
  }
  frame->hide();
}

}  // namespace
}  // namespace vh::vault::test

namespace vh::vault::test {
namespace {

// The settings file an installation ships, laid into the program folder
// as the build lays it beside the program.
bool layShippedSettings(const QString &program, const QString &folder) {
  QProcess p;
  p.start(QStringLiteral(VH_BIN_DIR "/") + program + QStringLiteral("_default_settings"), {folder});
  return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

TEST_F(VaultTest, TheShippedSettingsStartCleanlyAndNameNoBuildFolder) {
  QFile::remove(path("VH_Vault.ini"));
  ASSERT_TRUE(layShippedSettings(QStringLiteral("VH_Vault"), folder()));
  const QByteArray shipped = readFile("VH_Vault.ini");
  ASSERT_FALSE(shipped.isEmpty());
  EXPECT_FALSE(shipped.contains(QFile::encodeName(folder())));
  for (const QByteArray &l : shipped.split('\n')) EXPECT_FALSE(l.startsWith('/')) << l.toStdString();
  start({sample()});
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join("|").toStdString();
  EXPECT_EQ(frame->settings.text(line::MacroFile), path("VH_Vault.mac"));
  EXPECT_EQ(frame->settings.text(line::ColumnWidthsFile), path("VH_Vault.clw"));
  // The grid's own widths, not a width step.
  EXPECT_NE(active()->grdDataGrid->ColumnWidth(0), twipsToPixels(1040));
  // A file that is there is the user's own.
  writeFile("VH_Vault.ini", "mine\r\n");
  ASSERT_TRUE(layShippedSettings(QStringLiteral("VH_Vault"), folder()));
  EXPECT_EQ(readFile("VH_Vault.ini"), "mine\r\n");
}

}  // namespace
}  // namespace vh::vault::test
