// Delimited text: the two layouts, the records that would not read back,
// the delimiter that must be there, and the file written from the menu.

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include "common/database_windows/export_dialogs.h"
#include "common/format_dialogs/tree_help_window.h"
#include "common/platform/system/suite_paths.h"
#include "database_editor/delimited_text.h"
#include "database_editor/test_vault.h"

namespace vh::vault::test {
namespace {

TEST(DelimitedLine, SeparatorAndTabLayouts) {
  DelimitedLayout sep;
  EXPECT_EQ(delimitedLine({"Smith", "42", "Dublin"}, {false, true, false}, sep), QStringLiteral("|Smith|,42,|Dublin|"));
  EXPECT_EQ(delimitedLine({"Smith", "42"}, {false, true}, sep), QStringLiteral("|Smith|,42"));
  EXPECT_EQ(delimitedLine({"a", "", "b"}, {false, false, false}, sep), QStringLiteral("|a|,||,|b|"));
  DelimitedLayout tab;
  tab.tab = true;
  EXPECT_EQ(delimitedLine({"Smith", "42", "Dublin"}, {false, true, false}, tab), QStringLiteral("Smith\t42\tDublin\t"));
}

TEST(DelimitedLine, ValuesThatWouldNotReadBack) {
  DelimitedLayout sep;
  EXPECT_TRUE(breaksDelimitedLayout(QStringLiteral("a|b"), sep));
  EXPECT_TRUE(breaksDelimitedLayout(QStringLiteral("a,b"), sep));
  EXPECT_TRUE(breaksDelimitedLayout(QStringLiteral("a\r\nb"), sep));
  EXPECT_FALSE(breaksDelimitedLayout(QStringLiteral("a\tb"), sep));
  DelimitedLayout tab;
  tab.tab = true;
  EXPECT_TRUE(breaksDelimitedLayout(QStringLiteral("a\tb"), tab));
  EXPECT_FALSE(breaksDelimitedLayout(QStringLiteral("a|b"), tab));
  EXPECT_TRUE(breaksDelimitedLayout(QStringLiteral("a,b"), tab));  // the reader splits on commas
}

class DelimitedExportTest : public VaultTest {
 protected:
  void TearDown() override {
    frmDelimDb::setRunner(nullptr);
    VaultTest::TearDown();
  }
  QString table() {
    const QString p = path("Sample/People.dbf");
    EXPECT_TRUE(dbase::writeCharacterTable(p, {QStringLiteral("NAME"), QStringLiteral("CITY")}, {10, 10},
                                           {{"Smith", "Dublin"}, {"Jones, A", "Cork"}, {"Brown", "Galway"}}));
    return p;
  }
};

TEST_F(DelimitedExportTest, TheMenuCommandWritesTheTableBesideIt) {
  start();
  ASSERT_TRUE(frame->OpenTable(table()));
  frmDelimDb::setRunner([](frmDelimDb &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Convert database to delimited text"));
    w.optFile->setChecked(true);
    w.cmdProceed->click();
  });
  prompts().queueAnswer(mb::Yes);  // write though record 2 holds a comma
  ASSERT_TRUE(trigger("mnuCopy_DelimitedText"));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.back().text.contains(QStringLiteral("Records: 2"))) << prompts().messages.back().text.toStdString();
  QFile f(path("Sample/People.dtx"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("|Smith|,|Dublin|\r\n|Jones, A|,|Cork|\r\n|Brown|,|Galway|\r\n"));
}

TEST_F(DelimitedExportTest, TheTypedNameNeverWritesOverTheTableAndAnExistingFileIsAskedAbout) {
  startWith({{line::ShowFileErrors, "0"}});
  const QString p = table();
  const QByteArray tableBytes = [&] {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  ASSERT_TRUE(frame->OpenTable(p));
  const QString dtx = path("Sample/People.dtx");
  ASSERT_TRUE(writeWholeFile(dtx, "old"));
  frmDelimDb::setRunner([&](frmDelimDb &w) {
    w.optFile->setChecked(true);
    w.txtDelimitedFile->setText(p);  // the open table itself
    w.cmdProceed->click();
  });
  auto bytesOf = [](const QString &f) {
    QFile file(f);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  // Records with a comma: Yes; the existing file: No.
  prompts().queueAnswer(mb::Yes);
  prompts().queueAnswer(mb::No);
  ASSERT_TRUE(trigger("mnuCopy_DelimitedText"));
  EXPECT_TRUE(messageTexts().back().contains(QStringLiteral("already exists"))) << messageTexts().back().toStdString();
  EXPECT_TRUE(messageTexts().back().contains(dtx));
  EXPECT_EQ(bytesOf(dtx), QByteArray("old"));
  EXPECT_EQ(bytesOf(p), tableBytes);
  prompts().queueAnswer(mb::Yes);
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(trigger("mnuCopy_DelimitedText"));
  EXPECT_TRUE(bytesOf(dtx).startsWith("|Smith|"));
  EXPECT_EQ(bytesOf(p), tableBytes);

  // A file that cannot be written is named though line 77 hides file errors.
  ASSERT_TRUE(QFile::remove(dtx));
  ASSERT_TRUE(QDir().mkpath(dtx));
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(trigger("mnuCopy_DelimitedText"));
  ASSERT_FALSE(messageTexts().isEmpty());
  EXPECT_TRUE(messageTexts().back().startsWith(QStringLiteral("Cannot save this file :"))) << messageTexts().back().toStdString();
  EXPECT_EQ(bytesOf(p), tableBytes);
}

TEST_F(DelimitedExportTest, RecordsThatWouldNotReadBackAreNamedAndNoKeepsTheFileAway) {
  start();
  ASSERT_TRUE(frame->OpenTable(table()));
  frmDelimDb::setRunner([](frmDelimDb &w) {
    w.optFile->setChecked(true);
    w.cmdProceed->click();
  });
  prompts().queueAnswer(mb::No);
  ASSERT_TRUE(trigger("mnuCopy_DelimitedText"));
  EXPECT_FALSE(QFileInfo::exists(path("Sample/People.dtx")));
}

TEST_F(DelimitedExportTest, AnEmptyDelimiterIsRefused) {
  start();
  ASSERT_TRUE(frame->OpenTable(table()));
  bool stayed = false;
  frmDelimDb::setRunner([&](frmDelimDb &w) {
    w.txtDelimiterCharacter->clear();
    w.cmdProceed->click();
    stayed = delimitedChoices().DialogResult != 1;
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuCopy_DelimitedText"));
  EXPECT_TRUE(stayed);
  EXPECT_FALSE(QFileInfo::exists(path("Sample/People.dtx")));
}

TEST_F(DelimitedExportTest, AllLoadedTablesAreWrittenFromTheActiveOneOnAndItEndsCurrent) {
  start();
  QStringList paths;
  for (const char *name : {"One", "Two", "Three"}) {
    const QString p = path(QStringLiteral("Sample/%1.dbf").arg(QLatin1String(name)));
    ASSERT_TRUE(dbase::writeCharacterTable(p, {QStringLiteral("NAME")}, {8}, {{QLatin1String(name)}}));
    ASSERT_TRUE(frame->OpenTable(p));
    paths << p;
  }
  TableWindow *second = frame->tableInSlot(2);
  ASSERT_TRUE(second);
  frame->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(second->parentWidget()));
  ASSERT_EQ(active(), second);
  QStringList made;
  const QMetaObject::Connection watch =
      QObject::connect(frame->mdiArea, &QMdiArea::subWindowActivated, frame.get(), [&](QMdiSubWindow *w) {
        if (auto *t = w ? qobject_cast<TableWindow *>(w->widget()) : nullptr) made << t->TableFileName;
      });
  frmDelimDb::setRunner([](frmDelimDb &w) {
    w.optFile->setChecked(true);
    w.chkAllLoaded->setChecked(true);
    w.cmdProceed->click();
  });
  prompts().queueAnswer(mb::Yes);  // all loaded databases
  ASSERT_TRUE(trigger("mnuCopy_DelimitedText"));
  QObject::disconnect(watch);
  EXPECT_EQ(made, (QStringList{"Three.dbf", "One.dbf", "Two.dbf"}));
  EXPECT_EQ(active(), second);
  for (const char *name : {"One", "Two", "Three"}) {
    QFile f(path(QStringLiteral("Sample/%1.dtx").arg(QLatin1String(name))));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    EXPECT_EQ(f.readAll(), "|" + QByteArray(name) + "|\r\n");
  }
}

TEST_F(DelimitedExportTest, AnEmptiedFileBoxWritesNothing) {
  start();
  ASSERT_TRUE(frame->OpenTable(table()));
  frmDelimDb::setRunner([](frmDelimDb &w) {
    w.optFile->setChecked(true);
    w.txtDelimitedFile->clear();
    w.cmdProceed->click();
  });
  ASSERT_TRUE(trigger("mnuCopy_DelimitedText"));
  EXPECT_TRUE(QDir(path("Sample")).entryList({QStringLiteral("*.dtx")}, QDir::Files).isEmpty());
}

TEST_F(DelimitedExportTest, AllTablesCannotGoToTheClipboard) {
  start();
  ASSERT_TRUE(frame->OpenTable(table()));
  int results = -1;
  frmDelimDb::setRunner([&](frmDelimDb &w) {
    w.optClipboard->setChecked(true);
    w.chkAllLoaded->setChecked(true);
    w.cmdProceed->click();
    results = delimitedChoices().DialogResult;
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuCopy_DelimitedText"));
  EXPECT_EQ(results, 0);
  EXPECT_EQ(messageTexts().back(), QStringLiteral("If you convert all databases, the target cannot be the clipboard"));
}

}  // namespace
}  // namespace vh::vault::test

namespace vh::vault::test {
namespace {

TEST_F(VaultTest, TheExportSettingsAreKeptAndANoughtSizeIsIgnored) {
  startWith({{line::ExportFontSize, "11"}});
  ASSERT_TRUE(frame->OpenTable(sample()));
  int settingsShown = 0;
  frmCommandLine::setRunner([&](frmCommandLine &w) {
    ++settingsShown;
    EXPECT_EQ(w.txtRecordFontSize->text(), QStringLiteral("11"));
    w.txtRecordFontSize->setText(QStringLiteral("0"));
    w.chkHangingIndent->setChecked(true);
    w.cmdOk->click();
  });
  frmExpType::setRunner([](frmExpType &w) {
    w.cmdSettings->click();
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuEdit_Export"));
  frmExpType::setRunner(nullptr);
  frmCommandLine::setRunner(nullptr);
  EXPECT_EQ(settingsShown, 1);
  EXPECT_EQ(frame->settings.number(line::ExportFontSize), 11);
  EXPECT_EQ(frame->settings.number(line::ExportHangingIndent), 1);
}

// "&Help" of the export dialog is the program's help, which names its
// file when the file is missing.
TEST_F(VaultTest, TheExportDialogsHelpIsTheProgramsHelp) {
  startWith({});
  ASSERT_TRUE(frame->OpenTable(sample()));
  frmExpType::setRunner([](frmExpType &w) {
    w.cmdHelp->click();
    w.cmdCancel->click();
  });
  prompts().clear();
  ASSERT_TRUE(trigger("mnuEdit_Export"));
  frmExpType::setRunner(nullptr);
  ASSERT_EQ(messageTexts().size(), 1);
  EXPECT_TRUE(messageTexts()[0].contains("VH_Vault_Help.rtf")) << messageTexts()[0].toStdString();
}

}  // namespace
}  // namespace vh::vault::test

namespace vh::vault::test {
namespace {

// The export settings' "&Help" shows the program's help text.
TEST_F(VaultTest, TheExportSettingsHelpShowsTheProgramsHelpText) {
  start();
  ASSERT_TRUE(frame->OpenTable(sample()));
  const QString help = QDir(programFolder()).filePath(QStringLiteral("VH_Vault_Help.rtf"));
  QFile f(help);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("{\\rtf1\\ansi \\u167?Export\\par Records to text.}");
  f.close();
  QStringList shown;
  frmTreeHelp::setRunner([&shown](frmTreeHelp &w) { shown << w.helpFile; });
  frmCommandLine::setRunner([](frmCommandLine &w) {
    w.cmdHelp->click();
    w.cmdOk->click();
  });
  frmExpType::setRunner([](frmExpType &w) {
    w.cmdSettings->click();
    w.cmdCancel->click();
  });
  prompts().clear();
  ASSERT_TRUE(trigger("mnuEdit_Export"));
  frmExpType::setRunner(nullptr);
  frmCommandLine::setRunner(nullptr);
  frmTreeHelp::setRunner({});
  EXPECT_EQ(shown, QStringList{help});
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// A table of three text columns, its second value of the first record blank.
class ClipboardCopyTest : public VaultTest {
 protected:
  TableWindow *openThree() {
    start();
    const QString p = path("Sample/Three.dbf");
    if (!dbase::writeCharacterTable(p, {"A", "B", "C"}, {5, 5, 5}, {{"a1", "", "c1"}, {"a2", "b2", "c2"}}))
      return nullptr;
    return frame->OpenTable(p);
  }
};

TEST_F(ClipboardCopyTest, SelectedRowsAndColumnsGoToTheClipboardWithTheTypedDelimiter) {
  TableWindow *t = openThree();
  ASSERT_TRUE(t);
  ASSERT_TRUE(trigger("mnuCopy_ClipSelRows"));
  EXPECT_EQ(messageTexts().back(), QStringLiteral("You must select at least one row before using this option.\r\n"));
  t->grdDataGrid->SelBookmarksAdd(QList<qint64>{0});
  prompts().queueInput(QStringLiteral(";"));
  ASSERT_TRUE(trigger("mnuCopy_ClipSelRows"));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("a1;;c1\r\n"));

  t->grdDataGrid->view()->selectColumn(1);
  t->grdDataGrid->view()->selectionModel()->select(t->grdDataGrid->view()->model()->index(0, 2),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Columns);
  prompts().queueInput(QStringLiteral("9"));
  ASSERT_TRUE(trigger("MnuCopy_Column"));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("c1\r\nb2\tc2\r\n"));
}

// The delimiter box answered with nothing joins the cells without one;
// cancelled, it copies nothing.
TEST_F(ClipboardCopyTest, AnEmptyDelimiterJoinsTheCellsAndACancelledOneCopiesNothing) {
  TableWindow *t = openThree();
  ASSERT_TRUE(t);
  t->grdDataGrid->SelBookmarksAdd(QList<qint64>{1});
  QApplication::clipboard()->setText(QStringLiteral("kept"));
  prompts().queueInput(std::nullopt);
  ASSERT_TRUE(trigger("mnuCopy_ClipSelRows"));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
  prompts().queueInput(QString());
  ASSERT_TRUE(trigger("mnuCopy_ClipSelRows"));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("a2b2c2\r\n"));
  t->grdDataGrid->view()->selectColumn(0);
  t->grdDataGrid->view()->selectionModel()->select(t->grdDataGrid->view()->model()->index(0, 1),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Columns);
  prompts().queueInput(QString());
  ASSERT_TRUE(trigger("MnuCopy_Column"));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("a1\r\na2b2\r\n"));
}

}  // namespace
}  // namespace vh::vault::test
