// VH_Workbench's backup folders: the suite's "Directories for file
// backups; " window from the settings window's "Bac&kup directory for
// files", over the list file of settings line 453.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/core/file_helpers.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/backup_folders_window.h"
#include "common/file_dialogs/file_pick.h"
#include "text_tool/document/parameters_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchBackupFoldersTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmParameters::setRunner(nullptr);
    frmBackupDirs::setRunner({});
    setFileDialogHook({});
    setTextWindowPicker({});
    WorkbenchTest::TearDown();
  }
  // The settings window's item, run on the window the program shows.
  void openFromSettings(std::function<void(frmBackupDirs &)> act) {
    frmBackupDirs::setRunner(std::move(act));
    frmParameters::setRunner([](frmParameters &w) {
      for (QAction *menu : w.menuBar->actions())
        if (menu->menu())
          for (QAction *a : menu->menu()->actions())
            if (a->text() == QStringLiteral("Bac&kup directory for files")) a->trigger();
    });
    ASSERT_TRUE(trigger("mnuMisc_UserSettings"));
  }
};

TEST_F(WorkbenchBackupFoldersTest, RowsAreTrimmedAndAnUnchangedListIsNotWrittenAgain) {
  QByteArray many = "/texts | /backups/texts\r\n";
  for (int i = 0; i < 80; ++i) many += "/f" + QByteArray::number(i) + "|/b" + QByteArray::number(i) + "\r\n";
  const QString list = writeFile("dirs.bkp", many);
  start();
  frame->GLOBAL.settings.set(line::BackupFoldersList, list);
  int shown = 0;
  openFromSettings([&](frmBackupDirs &w) {
    ++shown;
    EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("Directories for file backups; ")));
    // Every line of the list, not only 72.
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 81);
    EXPECT_EQ(w.Label2->text(), QStringLiteral("81"));
    EXPECT_EQ(w.ListView1->topLevelItem(0)->text(0), QStringLiteral("/texts"));
    EXPECT_EQ(w.ListView1->topLevelItem(0)->text(1), QStringLiteral("/backups/texts"));
    w.close();
  });
  EXPECT_EQ(shown, 1);
  // Closed unchanged: the file is as it was, blanks and all.
  EXPECT_EQ(readFile(list), many);
}

TEST_F(WorkbenchBackupFoldersTest, SourceAndTargetAreWrittenWholeOnClosingAndBecomeTheLookup) {
  const QString list = writeFile("dirs.bkp", "/a|/b\r\n");
  start();
  frame->GLOBAL.settings.set(line::BackupFoldersList, list);
  QStringList titles;
  QStringList answers = {path("src"), path("dst")};
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    titles << r.title;
    if (answers.isEmpty()) return std::nullopt;
    return answers.takeFirst();
  });
  openFromSettings([](frmBackupDirs &w) {
    w.Source();
    w.Target();
    EXPECT_EQ(w.Label2->text(), QStringLiteral("2"));
    EXPECT_TRUE(w.changed());
    w.close();
  });
  EXPECT_EQ(titles, (QStringList{"Select source folder", "Select target folder"}));
  EXPECT_EQ(readFile(list), ("/a|/b\r\n" + path("src") + "|" + path("dst") + "\r\n").toUtf8());
  EXPECT_EQ(frame->GLOBAL.BackupFolderFor(path("src")), path("dst"));
}

TEST_F(WorkbenchBackupFoldersTest, ATargetThatIsTheSourceFolderItselfIsRefused) {
  const QString list = writeFile("dirs.bkp", "/a|/b\r\n");
  QDir().mkpath(path("texts"));
  QFile::link(path("texts"), path("link"));
  start();
  frame->GLOBAL.settings.set(line::BackupFoldersList, list);
  // The folder itself, then the same folder through a link, then another.
  QStringList answers = {path("texts"), path("texts"), path("link"), path("dst")};
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> {
    if (answers.isEmpty()) return std::nullopt;
    return answers.takeFirst();
  });
  openFromSettings([&](frmBackupDirs &w) {
    w.Source();
    QTreeWidgetItem *row = w.ListView1->currentItem();
    ASSERT_NE(row, nullptr);
    for (int i = 0; i < 2; ++i) {
      w.Target();
      EXPECT_EQ(row->text(1), QString()) << i;
    }
    EXPECT_EQ(prompts().messages.size(), 2u);
    for (const MessageRequest &m : prompts().messages)
      EXPECT_TRUE(m.text.startsWith(QStringLiteral("The target folder is the source folder itself:")));
    w.Target();
    EXPECT_EQ(row->text(1), path("dst"));
    w.close();
  });
  EXPECT_EQ(readFile(list), ("/a|/b\r\n" + path("texts") + "|" + path("dst") + "\r\n").toUtf8());
}

TEST_F(WorkbenchBackupFoldersTest, OpenAndSaveAskWithTheTreePickerForBkpFiles) {
  const QString first = writeFile("first.bkp", "/a|/b\r\n");
  const QString other = writeFile("other.bkp", "/c|/d\r\n");
  start();
  frame->GLOBAL.settings.set(line::BackupFoldersList, first);
  struct Asked {
    QString title, pattern, proposed;
    int save;
  };
  QList<Asked> asked;
  QStringList answers = {other, path("saved.bkp")};
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
    Host &h = Host::current();
    asked.append({h.value(QStringLiteral("PickerTitle")).toString(), h.value(QStringLiteral("PickerPattern")).toString(),
                  h.value(QStringLiteral("PickerPath")).toString(), h.value(QStringLiteral("PickerSaveMode")).toInt()});
    h.setValue(QStringLiteral("PickerPath"), answers.takeFirst());
    h.DialogResult = 1;
  });
  openFromSettings([&](frmBackupDirs &w) {
    for (QAction *a : w.findChildren<QAction *>())
      if (a->text() == QStringLiteral("&Open")) a->trigger();
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(w.ListView1->topLevelItem(0)->text(0), QStringLiteral("/c"));
    for (QAction *a : w.findChildren<QAction *>())
      if (a->text() == QStringLiteral("&Save")) a->trigger();
    w.close();
  });
  frmGetFileFromTree::setRunner({});
  ASSERT_EQ(asked.size(), 2);
  EXPECT_EQ(asked[0].title, QStringLiteral("Get list from disk"));
  EXPECT_EQ(asked[0].pattern, QStringLiteral("*.bkp"));
  EXPECT_EQ(asked[0].save, 0);
  EXPECT_EQ(asked[1].title, QStringLiteral("Save list to disk"));
  EXPECT_EQ(asked[1].pattern, QStringLiteral("*.bkp"));
  EXPECT_EQ(asked[1].save, 1);
  EXPECT_EQ(frame->GLOBAL.settings.text(line::BackupFoldersList), path("saved.bkp"));
  EXPECT_EQ(readFile(path("saved.bkp")), QByteArray("/c|/d\r\n"));
}

TEST_F(WorkbenchBackupFoldersTest, ASaveThatFailsKeepsTheListFileItHad) {
  const QString first = writeFile("first.bkp", "/a|/b\r\n");
  writeFile("plain.txt", "a text, not a folder");
  start();
  frame->GLOBAL.settings.set(line::BackupFoldersList, first);
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
    Host::current().setValue(QStringLiteral("PickerPath"), path("plain.txt/dirs.bkp"));
    Host::current().DialogResult = 1;
  });
  QStringList answers = {path("src"), path("dst")};
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> {
    if (answers.isEmpty()) return std::nullopt;
    return answers.takeFirst();
  });
  openFromSettings([&](frmBackupDirs &w) {
    w.Source();
    w.Target();
    for (QAction *a : w.findChildren<QAction *>())
      if (a->text() == QStringLiteral("&Save")) a->trigger();
    ASSERT_EQ(prompts().messages.size(), 1u);
    EXPECT_TRUE(prompts().messages[0].text.contains(QDir::toNativeSeparators(path("plain.txt/dirs.bkp"))));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Directories for file backups; ") + QDir::toNativeSeparators(first));
    w.close();
  });
  frmGetFileFromTree::setRunner({});
  EXPECT_EQ(frame->GLOBAL.settings.text(line::BackupFoldersList), first);
  // Closing wrote the rows into the list the program still names.
  EXPECT_EQ(readFile(first), ("/a|/b\r\n" + path("src") + "|" + path("dst") + "\r\n").toUtf8());
  EXPECT_EQ(prompts().messages.size(), 1u);
}

TEST_F(WorkbenchBackupFoldersTest, OpeningAnotherListFirstWritesTheRowsChangedHere) {
  const QString first = writeFile("first.bkp", "/a|/b\r\n");
  const QString other = writeFile("other.bkp", "/c|/d\r\n");
  start();
  frame->GLOBAL.settings.set(line::BackupFoldersList, first);
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
    Host::current().setValue(QStringLiteral("PickerPath"), other);
    Host::current().DialogResult = 1;
  });
  QStringList answers = {path("src")};
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> {
    if (answers.isEmpty()) return std::nullopt;
    return answers.takeFirst();
  });
  openFromSettings([&](frmBackupDirs &w) {
    w.Source();
    for (QAction *a : w.findChildren<QAction *>())
      if (a->text() == QStringLiteral("&Open")) a->trigger();
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(w.ListView1->topLevelItem(0)->text(0), QStringLiteral("/c"));
    w.close();
  });
  frmGetFileFromTree::setRunner({});
  EXPECT_EQ(readFile(first), ("/a|/b\r\n" + path("src") + "|\r\n").toUtf8());
  EXPECT_EQ(readFile(other), QByteArray("/c|/d\r\n"));
  EXPECT_EQ(frame->GLOBAL.settings.text(line::BackupFoldersList), other);
}

TEST_F(WorkbenchBackupFoldersTest, DeletingAFolderForgetsOnlyThatFolderNotThoseItsNameBegins) {
  const QString list = writeFile("dirs.bkp", "/texts|/b1\r\n/texts/old|/b2\r\n");
  start();
  frame->GLOBAL.settings.set(line::BackupFoldersList, list);
  openFromSettings([](frmBackupDirs &w) {
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.DeleteItem();
    EXPECT_EQ(w.Label2->text(), QStringLiteral("1"));
    EXPECT_EQ(w.ListView1->topLevelItem(0)->text(0), QStringLiteral("/texts/old"));
    w.close();
  });
  EXPECT_EQ(readFile(list), QByteArray("/texts/old|/b2\r\n"));
  EXPECT_EQ(frame->GLOBAL.BackupFolderFor(QStringLiteral("/texts/old")), QStringLiteral("/b2"));
}

TEST_F(WorkbenchBackupFoldersTest, AListThatCannotBeWrittenIsSaidAndRowsWithoutAListAreKeptUnasked) {
  const QString blocker = writeFile("blocker", "x");
  start();
  // A list file under a regular file: the write fails and is said.
  frame->GLOBAL.settings.set(line::BackupFoldersList, QString(blocker + QStringLiteral("/dirs.bkp")));
  QStringList answers = {path("src")};
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> {
    if (answers.isEmpty()) return std::nullopt;
    return answers.takeFirst();
  });
  prompts().clear();
  openFromSettings([](frmBackupDirs &w) {
    w.Source();
    w.close();
  });
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("dirs.bkp")));
  // No list named: closing asks nothing and says nothing.
  frame->GLOBAL.settings.set(line::BackupFoldersList, QString());
  answers = {path("src")};
  prompts().clear();
  openFromSettings([](frmBackupDirs &w) {
    w.Source();
    w.close();
  });
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_TRUE(frame->GLOBAL.settings.text(line::BackupFoldersList).isEmpty());
}

TEST_F(WorkbenchBackupFoldersTest, RowsKeptWithoutAListFilePairTheirFoldersInThisRun) {
  start();
  frame->GLOBAL.settings.set(line::BackupFoldersList, QString());
  QStringList answers = {path("src"), path("dst")};
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> {
    if (answers.isEmpty()) return std::nullopt;
    return answers.takeFirst();
  });
  openFromSettings([](frmBackupDirs &w) {
    w.Source();
    w.Target();
    w.close();
  });
  EXPECT_EQ(frame->GLOBAL.BackupFolderFor(path("src")), path("dst"));
  // A row deleted again pairs nothing any more.
  openFromSettings([](frmBackupDirs &w) {
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 1);
    w.DeleteItem();
    w.close();
  });
  EXPECT_EQ(frame->GLOBAL.BackupFolderFor(path("src")), frame->GLOBAL.settings.text(line::BackupFolder));
}

// A line without "|" shows no row and is said; a changed list written
// back keeps it, so that nothing of the file is lost.
TEST_F(WorkbenchBackupFoldersTest, LinesWithoutABarAreSaidAndStayInTheFileWhenTheListIsWritten) {
  const QString list = writeFile("dirs.bkp", "/a|/b\r\njust a note\r\n/c|/d\r\n");
  start();
  frame->GLOBAL.settings.set(line::BackupFoldersList, list);
  prompts().clear();
  openFromSettings([](frmBackupDirs &w) {
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 2);
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(1));
    w.DeleteItem();
    w.close();
  });
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("1 line(s) without \"|\"")));
  EXPECT_EQ(readFile(list), QByteArray("/a|/b\r\njust a note\r\n"));
  EXPECT_EQ(frame->GLOBAL.BackupFolderFor(QStringLiteral("/c")), frame->GLOBAL.settings.text(line::BackupFolder));
}

}  // namespace
}  // namespace vh::workbench::test
