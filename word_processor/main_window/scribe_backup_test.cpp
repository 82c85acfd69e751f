#include <QDate>
#include <QAction>
#include <QMenuBar>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <unistd.h>

#include "common/core/launcher.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "word_processor/core/file_dialogs.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/file_save.h"
#include "common/file_dialogs/backup_folders_window.h"
#include "word_processor/lists_and_settings/backup_parameters.h"
#include "word_processor/lists_and_settings/pdf_preview.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

QString allMessages(const QList<MessageRequest> &messages) {
  QString all;
  for (const MessageRequest &m : messages) all += m.text + QStringLiteral("\n---\n");
  return all;
}

QTreeWidgetItem *rowNamed(QTreeWidget *list, const QString &name) {
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    if (list->topLevelItem(i)->text(0) == name) return list->topLevelItem(i);
  return nullptr;
}

class ScribeBackupTest : public ScribeTest {
 protected:
  void SetUp() override {
    ScribeTest::SetUp();
    savedDataHome_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", trashHome_.path().toUtf8());
  }
  void TearDown() override {
    frmBackup::setRunner({});
    frmBackupDirs::setRunner({});
    frmGetFileFromTree::setRunner({});
    frm_Folio_Lens::setRunner({});
    frmPDFFindString::setRunner({});
    qputenv("XDG_DATA_HOME", savedDataHome_);
    ScribeTest::TearDown();
  }
  QTemporaryDir trashHome_;
  QByteArray savedDataHome_;
};

// --- The backup parameters window -------------------------------------

TEST(BackupParametersText, SizesKeepTheirLeadingZerosAndRootsGetNoDoubledSeparator) {
  EXPECT_EQ(backupSizeText(1234), QStringLiteral("00,001,234"));
  EXPECT_EQ(backupSizeText(0), QStringLiteral("00,000,000"));
  EXPECT_EQ(backupSizeText(123456789), QStringLiteral("123,456,789"));
  EXPECT_EQ(backupRowPath(QStringLiteral("/"), QStringLiteral("a.rtf")), QStringLiteral("/a.rtf"));
  EXPECT_EQ(backupRowPath(QStringLiteral("/b"), QStringLiteral("a.rtf")), QStringLiteral("/b/a.rtf"));
}

TEST_F(ScribeBackupTest, BackupIntervalListsTheFolderKeepsTheIntervalAndEditOpensTheCopy) {
  start();
  QDir().mkpath(path(QStringLiteral("bk")));
  writeFile(QStringLiteral("bk/_VH_Scribe_BackUp_1.TXT"), QByteArray(1234, 'x'));
  writeFile(QStringLiteral("bk/notes.txt"), "kept notes");
  G().settings.set(line::BackupFolder, path(QStringLiteral("bk")));
  G().settings.set(line::BackupInterval, 3);
  int shown = 0;
  frmBackup::setRunner([&](frmBackup &w) {
    ++shown;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Backup parameters"));
    EXPECT_EQ(w.cmbInterval->count(), 31);
    EXPECT_EQ(w.cmbInterval->currentIndex(), 3);
    EXPECT_EQ(w.lblDirectory->text(), QStringLiteral("YES"));
    EXPECT_EQ(w.lblItems->text(), QStringLiteral("2"));
    QTreeWidgetItem *copy = rowNamed(w.ListView1, QStringLiteral("_VH_Scribe_BackUp_1.TXT"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(2), QStringLiteral("00,001,234"));
    w.cmbInterval->setCurrentIndex(12);
    w.ListView1->setCurrentItem(rowNamed(w.ListView1, QStringLiteral("notes.txt")));
    w.EditCurrentFile();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Backup")));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(G().settings.number(line::BackupInterval), 12);
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(QFileInfo(active()->caption()).fileName(), QStringLiteral("notes.txt"));
  EXPECT_EQ(active()->TXTextControl1->text(), QStringLiteral("kept notes"));
}

// "Folder" asks in the tree picker, which opens in the backup folder
// itself: Proceed at once keeps that folder, not its parent.
TEST_F(ScribeBackupTest, TheFolderButtonsPickerOpensInTheBackupFolder) {
  start();
  writeFile(QStringLiteral("bk/inner/notes.txt"), "x");
  G().settings.set(line::BackupFolder, path(QStringLiteral("bk")));
  QString opened;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    opened = p.currentFolder();
    p.Accept();
  });
  frmBackup::setRunner([](frmBackup &w) {
    auto *folderButton = w.findChild<QPushButton *>(QStringLiteral("cmdFolder"));
    ASSERT_NE(folderButton, nullptr);
    folderButton->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Backup")));
  EXPECT_EQ(opened, path(QStringLiteral("bk")));
  EXPECT_EQ(G().settings.text(line::BackupFolder), path(QStringLiteral("bk")));
}

// A timed copy opened from "Backup interval" to recover a text is the
// user's text from then on: its own timed backup does not write the
// unsaved changes into it, closing its window and leaving the program do
// not delete it, and another text's copy does not replace it.
TEST_F(ScribeBackupTest, ACopyOpenedToRecoverATextIsNeitherWrittenOverNorDeleted) {
  start();
  G().settings.set(line::BackupFolder, folder());
  G().settings.set(line::DeleteBackupsAtExit, 1);
  const QString copy = writeFile(QStringLiteral("_VH_Scribe_BackUp_1.TXT"), "recovered");
  frmBackup::setRunner([](frmBackup &w) {
    w.ListView1->setCurrentItem(rowNamed(w.ListView1, QStringLiteral("_VH_Scribe_BackUp_1.TXT")));
    w.EditCurrentFile();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Backup")));
  ASSERT_NE(active(), nullptr);
  ASSERT_EQ(active()->caption(), copy);
  ASSERT_EQ(active()->Tag, 1);
  active()->TXTextControl1->setSelStart(0);
  active()->TXTextControl1->setSelText(QStringLiteral("unsaved "));
  BackupAlteredTexts();
  EXPECT_EQ(readFile(QStringLiteral("_VH_Scribe_BackUp_1.TXT")), QByteArray("recovered"));
  // Saved by the user, then its window closed: the file stays.
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Save")));
  ASSERT_TRUE(readFile(QStringLiteral("_VH_Scribe_BackUp_1.TXT")).startsWith("unsaved recovered"));
  active()->close();
  ASSERT_EQ(openWindows(), 0);
  EXPECT_TRUE(QFileInfo::exists(copy));
  // Another text in slot 1 whose copy would take that name: the copy is
  // not written and the box says why; the exit deletes nothing of it.
  LoadTextFiles(writeFile(QStringLiteral("other.txt"), "other"));
  ASSERT_EQ(active()->Tag, 1);
  active()->TXTextControl1->setSelText(QStringLiteral("more "));
  prompts().clear();
  BackupAlteredTexts();
  EXPECT_TRUE(readFile(QStringLiteral("_VH_Scribe_BackUp_1.TXT")).startsWith("unsaved recovered"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("one of your texts"))) << prompts().messages[0].text.toStdString();
  // A copy that never was a text still goes at the exit.
  const QString plain = writeFile(QStringLiteral("_VH_Scribe_BackUp_2.TXT"), "old copy");
  answerSaveQuestion(closedecision::NoSave);
  EXPECT_TRUE(main->close());
  EXPECT_TRUE(readFile(QStringLiteral("_VH_Scribe_BackUp_1.TXT")).startsWith("unsaved recovered"));
  EXPECT_FALSE(QFileInfo::exists(plain));
}

// Shown, the list's columns share its width (72, 13 and 10 of a hundred)
// and no button's caption is cut.
TEST_F(ScribeBackupTest, TheListsColumnsShareItsWidthAndTheButtonsShowTheirCaptions) {
  start();
  G().settings.set(line::BackupFolder, folder());
  writeFile(QStringLiteral("a_rather_long_name_of_a_backup_copy.rtf"), "x");
  bool shown = false;
  frmBackup::setRunner([&](frmBackup &w) {
    shown = true;
    w.show();
    w.resize(w.minimumWidth(), w.minimumHeight());
    QApplication::processEvents();
    const int width = w.ListView1->viewport()->width();
    EXPECT_NEAR(w.ListView1->columnWidth(0), width * 72 / 100, 2);
    EXPECT_NEAR(w.ListView1->columnWidth(1), width * 13 / 100, 2);
    for (QPushButton *b : w.findChildren<QPushButton *>())
      EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();
    w.close();
  });
  main->runCommand(QStringLiteral("mnuFile_Backup"));
  EXPECT_TRUE(shown);
}

TEST_F(ScribeBackupTest, TypingAFolderFollowsItAndAMissingOneShowsNoInRed) {
  start();
  frmBackup::setRunner([&](frmBackup &w) {
    w.Text1->setText(path(QStringLiteral("nowhere")));
    Q_EMIT w.Text1->textEdited(w.Text1->text());
    EXPECT_EQ(w.lblDirectory->text(), QStringLiteral("NO"));
    EXPECT_TRUE(w.lblDirectory->styleSheet().contains(QStringLiteral("red")));
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 0);
    w.chkAutoDelete->setChecked(false);
    w.close();
  });
  main->runCommand(QStringLiteral("mnuFile_Backup"));
  EXPECT_EQ(G().settings.text(line::BackupFolder), path(QStringLiteral("nowhere")));
  EXPECT_EQ(G().settings.number(line::DeleteBackupsAtExit), 0);
  EXPECT_EQ(openWindows(), 0);  // closing loads nothing
}

// Typed key by key, as the user types it: a folder that lists files on
// the way must not take the keys that follow, where Space would view a file
// and Enter open one.
TEST_F(ScribeBackupTest, AFolderTypedKeyByKeyStaysInTheFolderBox) {
  start();
  QDir(folder()).mkdir(QStringLiteral("sub"));
  writeFile(QStringLiteral("sub/_VH_Scribe_BackUp_1.TXT"), "copy");
  G().settings.set(line::BackupFolder, folder());
  QString typed, shown;
  int rows = -1;
  frmBackup::setRunner([&](frmBackup &w) {
    w.show();
    w.Text1->setFocus();
    w.Text1->end(false);
    for (const QChar c : QStringLiteral("/sub")) QTest::keyClick(w.focusWidget(), c.toLatin1());
    typed = w.Text1->text();
    shown = w.lblDirectory->text();
    rows = w.ListView1->topLevelItemCount();
    w.close();
  });
  main->runCommand(QStringLiteral("mnuFile_Backup"));
  EXPECT_EQ(typed, folder() + QStringLiteral("/sub"));
  EXPECT_EQ(shown, QStringLiteral("YES"));
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(G().settings.text(line::BackupFolder), folder() + QStringLiteral("/sub"));
}

// Ctrl+Shift+F1 in the backup folders list starts the Small Explorer on
// the folder of the text in front.
TEST_F(ScribeBackupTest, CtrlShiftF1InTheBackupFoldersListExploresTheFolderOfTheText) {
  QDir(folder()).mkdir(QStringLiteral("texts"));
  start(writeFile(QStringLiteral("texts/a.txt"), "text"));
  ASSERT_TRUE(active());
  writeFile(QStringLiteral("SmallExplorer"), "a program");
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  bool reached = false;
  frmBackupDirs::setRunner([&](frmBackupDirs &dirs) {
    reached = true;
    QTest::keyClick(dirs.ListView1, Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
    dirs.close();
  });
  frmBackup::setRunner([](frmBackup &w) {
    w.findChild<QPushButton *>(QStringLiteral("cmdBackupDirs"))->click();
    w.close();
  });
  main->runCommand(QStringLiteral("mnuFile_Backup"));
  setProgramStarter({});
  ASSERT_TRUE(reached);
  ASSERT_EQ(started.size(), 1) << allMessages(prompts().messages).toStdString();
  EXPECT_TRUE(started[0].program.endsWith(QStringLiteral("SmallExplorer")));
  EXPECT_TRUE(started[0].arguments.join(QLatin1Char(' ')).contains(path(QStringLiteral("texts"))))
      << started[0].arguments.join(QLatin1Char(' ')).toStdString();
}

TEST_F(ScribeBackupTest, DeleteAsksWithTheCountTrashesTheTickedAndKeepsTheRowOfAFailure) {
  start();
  QDir().mkpath(path(QStringLiteral("bk")));
  writeFile(QStringLiteral("bk/a.txt"), "a");
  writeFile(QStringLiteral("bk/b.txt"), "b");
  writeFile(QStringLiteral("bk/c.txt"), "c");
  G().settings.set(line::BackupFolder, path(QStringLiteral("bk")));
  frmBackup::setRunner([&](frmBackup &w) {
    prompts().clear();
    w.DeleteFiles();  // nothing ticked: nothing asked
    EXPECT_TRUE(prompts().messages.isEmpty());
    for (const char *name : {"a.txt", "b.txt", "c.txt"}) rowNamed(w.ListView1, QLatin1String(name))->setCheckState(0, Qt::Checked);
    QFile::remove(path(QStringLiteral("bk/b.txt")));  // gone before the move
    prompts().queueAnswer(mb::Yes);
    w.DeleteFiles();
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Send [ 3 ] file(s) to Recycle Bin?"));
    EXPECT_GE(prompts().messages.size(), 2);  // the failure is said
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 1);
    EXPECT_NE(rowNamed(w.ListView1, QStringLiteral("b.txt")), nullptr);
    w.close();
  });
  main->runCommand(QStringLiteral("mnuFile_Backup"));
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("bk/a.txt"))));
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("bk/c.txt"))));
}

// --- The backup folders window and its list ----------------------------

TEST(BackupFolderListFile, ReadsEntriesWithABarUpTo72AndCountsWhatItLeftOut) {
  struct Case {
    QByteArray bytes;
    int entries, withoutBar, beyond;
  } cases[] = {
      {"/a|/b\r\n/c|\r\n", 2, 0, 0},
      {"no bar here\r\n/a|/b\r\n\r\n", 1, 1, 0},
      {"", 0, 0, 0},
      {"|\r\n", 1, 0, 0},
  };
  for (const Case &c : cases) {
    const BackupFolderList list = parseBackupFolderList(c.bytes);
    EXPECT_EQ(list.entries.size(), c.entries) << c.bytes.constData();
    EXPECT_EQ(list.withoutBar, c.withoutBar) << c.bytes.constData();
    EXPECT_EQ(list.beyondLimit, c.beyond) << c.bytes.constData();
  }
  QByteArray eighty;
  for (int i = 0; i < 80; ++i) eighty += "/s" + QByteArray::number(i) + "|/t\r\n";
  const BackupFolderList list = parseBackupFolderList(eighty);
  EXPECT_EQ(list.entries.size(), 72);
  EXPECT_EQ(list.beyondLimit, 8);
  EXPECT_EQ(list.entries.last(), QStringLiteral("/s71|/t"));
  const BackupFolderRow row = backupFolderRow(QStringLiteral(" /a|b | /t "));
  EXPECT_EQ(row.source, QStringLiteral("/a|b"));
  EXPECT_EQ(row.target, QStringLiteral("/t"));
  EXPECT_EQ(backupFolderListBytes({{QStringLiteral("/s"), QString()}}), QByteArray("/s|\r\n"));
}

TEST_F(ScribeBackupTest, ClosingWithNoListFileAndNoRowsWritesNothingAndSaysNothing) {
  start();
  frmBackupDirs::setRunner([](frmBackupDirs &w) { w.close(); });
  frmBackup::setRunner([](frmBackup &w) {
    w.CustomBackupDirs();
    w.close();
  });
  prompts().clear();
  main->runCommand(QStringLiteral("mnuFile_Backup"));
  EXPECT_TRUE(prompts().messages.isEmpty()) << allMessages(prompts().messages).toStdString();
  EXPECT_TRUE(G().settings.text(line::BackupFoldersFile).isEmpty());
}

TEST_F(ScribeBackupTest, SourceAndTargetRowsAreAskedANameOnClosingAndReadBackAsTheLookupTable) {
  start();
  QDir().mkpath(path(QStringLiteral("src")));
  QDir().mkpath(path(QStringLiteral("dst")));
  QStringList answers = {path(QStringLiteral("src")), path(QStringLiteral("dst"))};
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    if (!answers.isEmpty()) {
      p.SetTreePath(answers.takeFirst());
    } else {
      EXPECT_EQ(p.windowTitle(), QStringLiteral("Save list to disk   |   SAVING FILE"));
      p.SetTreePath(folder());
      p.txtFileName->setText(QStringLiteral("dirs.bkp"));
    }
    p.Accept();
  });
  frmBackupDirs::setRunner([](frmBackupDirs &w) {
    w.Source();
    w.Target();
    ASSERT_EQ(w.rows().size(), 1);
    EXPECT_EQ(w.Label2->text(), QStringLiteral("1"));
    w.close();
  });
  prompts().clear();
  frmBackupDirs::showModal(main.get());
  EXPECT_TRUE(prompts().messages.isEmpty()) << allMessages(prompts().messages).toStdString();
  EXPECT_EQ(G().settings.text(line::BackupFoldersFile), path(QStringLiteral("dirs.bkp")));
  EXPECT_EQ(readFile(QStringLiteral("dirs.bkp")), (path(QStringLiteral("src")) + "|" + path(QStringLiteral("dst")) + "\r\n").toUtf8());
  EXPECT_EQ(BackupFolderFor(path(QStringLiteral("src"))), path(QStringLiteral("dst")));
  // A source written in other letters is another folder.
  G().settings.set(line::BackupFolder, QStringLiteral("/general"));
  EXPECT_EQ(BackupFolderFor(path(QStringLiteral("SRC"))), QStringLiteral("/general"));
}

// Rows added to a list and then "&Open" of another list: the rows go to
// the first list's file, as closing would write them, before the other
// list is shown.
TEST_F(ScribeBackupTest, OpeningAnotherListKeepsTheRowsAddedToTheFirstInItsFile) {
  start();
  QDir().mkpath(path(QStringLiteral("src")));
  const QString first = writeFile(QStringLiteral("first.bkp"), "/texts|/copies\r\n");
  writeFile(QStringLiteral("second.bkp"), "/other|/place\r\n");
  G().settings.set(line::BackupFoldersFile, first);
  QStringList answers = {QStringLiteral("folder"), QStringLiteral("second.bkp")};
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    const QString answer = answers.isEmpty() ? QString() : answers.takeFirst();
    if (answer == QLatin1String("folder")) {
      p.SetTreePath(path(QStringLiteral("src")));
    } else {
      p.SetTreePath(folder());
      p.txtFileName->setText(answer);
    }
    p.Accept();
  });
  QStringList shown;
  frmBackupDirs::setRunner([&](frmBackupDirs &w) {
    ASSERT_EQ(w.rows().size(), 1);
    w.findChild<QPushButton *>(QStringLiteral("cmdSource"))->click();
    ASSERT_EQ(w.rows().size(), 2);
    w.findChild<QPushButton *>(QStringLiteral("cmdOpen"))->click();
    for (const BackupFolderRow &r : w.rows()) shown << r.source;
    w.close();
  });
  prompts().clear();
  frmBackupDirs::showModal(main.get());
  EXPECT_EQ(shown, QStringList{QStringLiteral("/other")});
  EXPECT_EQ(readFile(QStringLiteral("first.bkp")), ("/texts|/copies\r\n" + path(QStringLiteral("src")) + "|\r\n").toUtf8());
  EXPECT_EQ(G().settings.text(line::BackupFoldersFile), path(QStringLiteral("second.bkp")));
}

// "&Open" of the backup folders window asks for a backup list by the
// program's own title and shows the rows of the list chosen.
TEST_F(ScribeBackupTest, OpenAsksForABackupListByItsTitleAndShowsItsRows) {
  start();
  const QString list = writeFile(QStringLiteral("mine.bkp"), "/texts|/copies\r\n");
  QString asked;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    asked = p.windowTitle();
    p.SetTreePath(folder());
    p.txtFileName->setText(QStringLiteral("mine.bkp"));
    p.Accept();
  });
  QStringList shown;
  frmBackupDirs::setRunner([&](frmBackupDirs &w) {
    QAction *open = w.findChild<QAction *>(QStringLiteral("mnuOpen"));
    ASSERT_TRUE(open);
    open->trigger();
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i)
      shown << w.ListView1->topLevelItem(i)->text(0) + QLatin1Char('|') + w.ListView1->topLevelItem(i)->text(1);
    w.close();
  });
  frmBackup::setRunner([](frmBackup &w) {
    w.CustomBackupDirs();
    w.close();
  });
  main->runCommand(QStringLiteral("mnuFile_Backup"));
  EXPECT_TRUE(asked.startsWith(QStringLiteral("Get backup list from disk"))) << asked.toStdString();
  EXPECT_EQ(shown, QStringList{QStringLiteral("/texts|/copies")});
  EXPECT_EQ(G().settings.text(line::BackupFoldersFile), list);
}

TEST_F(ScribeBackupTest, AListOfEightyRowsShowsSeventyTwoSaysSoAndRefusesAnotherSource) {
  start();
  QByteArray eighty;
  for (int i = 0; i < 80; ++i) eighty += "/s" + QByteArray::number(i) + "|/t\r\n";
  G().settings.set(line::BackupFoldersFile, writeFile(QStringLiteral("many.bkp"), eighty));
  int pickerShown = 0;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) { ++pickerShown, p.Cancel(); });
  prompts().clear();
  frmBackupDirs::setRunner([&](frmBackupDirs &w) {
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 72);
    EXPECT_TRUE(allMessages(prompts().messages).contains(QStringLiteral("8 more are not shown; they stay in the file.")));
    prompts().clear();
    w.Source();
    EXPECT_EQ(pickerShown, 0);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("The list holds 72 folders at most."));
    w.close();
  });
  frmBackupDirs::showModal(main.get());
  // Closing a list that was not changed writes nothing: the file keeps
  // all its 80 lines.
  EXPECT_EQ(readFile(QStringLiteral("many.bkp")).count("\r\n"), 80);
}

// A changed list is written back with the lines it could not show: the
// entries beyond the 72 and the lines without a "|" stay in the file.
TEST_F(ScribeBackupTest, AChangedListKeepsTheLinesBeyondSeventyTwoWhenItIsWrittenBack) {
  start();
  QByteArray eighty = "a note without a bar\r\n";
  for (int i = 0; i < 80; ++i) eighty += "/s" + QByteArray::number(i) + "|/t\r\n";
  G().settings.set(line::BackupFoldersFile, writeFile(QStringLiteral("many.bkp"), eighty));
  frmBackupDirs::setRunner([](frmBackupDirs &w) {
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 72);
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    QTest::keyClick(w.ListView1, Qt::Key_Delete);
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 71);
    w.close();
  });
  frmBackup::setRunner([](frmBackup &w) {
    w.CustomBackupDirs();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Backup")));
  const QByteArray written = readFile(QStringLiteral("many.bkp"));
  EXPECT_EQ(written.count("\r\n"), 80) << written.constData();
  EXPECT_FALSE(written.contains("/s0|"));
  EXPECT_TRUE(written.contains("/s71|/t\r\n/s72|/t\r\n"));
  EXPECT_TRUE(written.contains("/s79|/t\r\n"));
  EXPECT_TRUE(written.contains("a note without a bar\r\n"));
  // Read back, the first 72 entries fill the table: one of the kept lines
  // moves up into the room the deleted row left.
  EXPECT_EQ(BackupFolderFor(QStringLiteral("/s72")), QStringLiteral("/t"));
}

TEST_F(ScribeBackupTest, EmptyGridAnsweredNoKeepsTheRowsAndYesEmptiesThem) {
  start();
  G().settings.set(line::BackupFoldersFile, writeFile(QStringLiteral("d.bkp"), "/a|/b\r\n/c|/d\r\n"));
  frmBackupDirs::setRunner([&](frmBackupDirs &w) {
    prompts().queueAnswer(mb::No);
    w.EmptyGrid();
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Clear all entries in list?"));
    EXPECT_EQ(prompts().messages.last().defaultButton, 2);
    prompts().queueAnswer(mb::Yes);
    w.EmptyGrid();
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 0);
    EXPECT_EQ(w.Label2->text(), QStringLiteral("0"));
    w.close();
  });
  frmBackupDirs::showModal(main.get());
  EXPECT_EQ(readFile(QStringLiteral("d.bkp")), QByteArray());
  EXPECT_TRUE(G().BackupFolders.isEmpty());
}

// --- The timed backup --------------------------------------------------

TEST_F(ScribeBackupTest, NoCopyWhileAnotherProgramIsInFrontAndTheNextMinuteTriesAgain) {
  start();
  G().settings.set(line::BackupFolder, folder());
  LoadTextFiles(writeFile(QStringLiteral("a.txt"), "alpha"));
  active()->TXTextControl1->setSelText(QStringLiteral("New "));
  bool front = false;
  G().IsForeground = [&front] { return front; };
  G().MinuteCounter = 4;
  BackupAlteredTexts();
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("_VH_Scribe_BackUp_1.TXT"))));
  EXPECT_EQ(G().MinuteCounter, 4);
  EXPECT_TRUE(G().ChangedSinceBackup);
  front = true;
  BackupAlteredTexts();
  EXPECT_EQ(readFile(QStringLiteral("_VH_Scribe_BackUp_1.TXT")), QByteArray("New alpha"));
  EXPECT_EQ(G().MinuteCounter, 1);
}

TEST_F(ScribeBackupTest, ACopyIsWrittenWithTheSaveSwitchesOfItsFormat) {
  start();
  G().settings.set(line::BackupFolder, folder());
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_New")));  // a new text has had no load
  TextControl *text = active()->TXTextControl1;
  ASSERT_FALSE(text->saveSwitch(38).toBool());
  text->setSelText(QStringLiteral("Draft"));
  BackupAlteredTexts();
  EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("_VH_Scribe_BackUp_1.RTF"))));
  EXPECT_TRUE(text->saveSwitch(38).toBool());
  EXPECT_TRUE(text->saveSwitch(1).toBool());
}

TEST_F(ScribeBackupTest, AnIntervalOfFiveMakesTheFirstCopyOnTheFifthMinute) {
  start();
  G().settings.set(line::BackupFolder, folder());
  G().settings.set(line::BackupInterval, 5);
  LoadTextFiles(writeFile(QStringLiteral("a.txt"), "alpha"));
  active()->TXTextControl1->setSelText(QStringLiteral("New "));
  G().TextHasFocus = true;
  G().MinuteCounter = 1;
  int minute = 0;
  while (!QFileInfo::exists(path(QStringLiteral("_VH_Scribe_BackUp_1.TXT"))) && minute < 10) {
    ++minute;
    // One window's tick a minute.
    G().MinuteCounter < 5 ? void(++G().MinuteCounter) : BackupAlteredTexts();
  }
  EXPECT_EQ(minute, 5);
}

TEST_F(ScribeBackupTest, AMissingFolderAsksForOneAndTheTextsAfterThatAreCopiedIntoIt) {
  start();
  LoadTextFiles(writeFile(QStringLiteral("a.txt"), "alpha"));
  LoadTextFiles(writeFile(QStringLiteral("b.docx.txt"), "beta"));
  LoadTextFiles(writeFile(QStringLiteral("c.txt"), ""));
  for (DocumentWindowBase *w : {DocumentInSlot(1), DocumentInSlot(2)}) w->TXTextControl1->setSelText(QStringLiteral("New "));
  G().settings.set(line::BackupFolder, path(QStringLiteral("gone")));
  QDir().mkpath(path(QStringLiteral("chosen")));
  int asked = 0;
  frmBackup::setRunner([&](frmBackup &w) {
    ++asked;
    w.Text1->setText(path(QStringLiteral("chosen")));
    Q_EMIT w.Text1->textEdited(w.Text1->text());
    w.close();
  });
  prompts().clear();
  BackupAlteredTexts();
  EXPECT_EQ(asked, 1);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("The following backup directory does not exist: \r\n\r\n") +
                                            QDir::toNativeSeparators(path(QStringLiteral("gone"))) +
                                            QStringLiteral("\r\n\r\nYou can now specify an existing directory."));
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("chosen/_VH_Scribe_BackUp_1.TXT"))));
  EXPECT_EQ(readFile(QStringLiteral("chosen/_VH_Scribe_BackUp_2.TXT")), QByteArray("New beta"));
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("chosen/_VH_Scribe_BackUp_3.TXT"))));  // unaltered
}

TEST_F(ScribeBackupTest, CopiesThatFailAreSaidOncePerPassAndTheLastGoodCopyStays) {
  start();
  G().settings.set(line::BackupFolder, folder());
  LoadTextFiles(writeFile(QStringLiteral("a.rtf"), "{\\rtf1\\ansi Alpha\\par}"));
  LoadTextFiles(writeFile(QStringLiteral("b.htm"), "<p>beta</p>"));
  LoadTextFiles(writeFile(QStringLiteral("c.lst"), "gamma"));
  for (int slot : {1, 2, 3}) DocumentInSlot(slot)->TXTextControl1->setSelText(QStringLiteral("New "));
  // The copies of slots 1 and 2 cannot be written where a folder stands.
  QDir().mkpath(path(QStringLiteral("_VH_Scribe_BackUp_1.RTF")));
  QDir().mkpath(path(QStringLiteral("_VH_Scribe_BackUp_2.HTML")));
  prompts().clear();
  BackupAlteredTexts();
  ASSERT_EQ(prompts().messages.size(), 1) << allMessages(prompts().messages).toStdString();
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("_VH_Scribe_BackUp_1.RTF")));
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("_VH_Scribe_BackUp_2.HTML")));
  EXPECT_EQ(readFile(QStringLiteral("_VH_Scribe_BackUp_3.TXT")), QByteArray("New gamma"));
  for (int slot : {1, 2, 3}) EXPECT_EQ(G().DocumentSlots[slot - 1].Altered, -1);
}

// The pass lets the window's messages run before each copy; a text closed
// by the user in that moment is passed over, and the texts after it are
// still copied.
TEST_F(ScribeBackupTest, ATextClosedWhileThePassRunsIsPassedOverAndTheOthersAreCopied) {
  start();
  G().settings.set(line::BackupFolder, folder());
  G().settings.set(line::DeleteBackupsAtExit, 0);
  LoadTextFiles(writeFile(QStringLiteral("a.txt"), "alpha"));
  LoadTextFiles(writeFile(QStringLiteral("b.txt"), "beta"));
  for (int slot : {1, 2}) DocumentInSlot(slot)->TXTextControl1->setSelText(QStringLiteral("New "));
  answerSaveQuestion(closedecision::NoSave);
  QPointer<QMdiSubWindow> second = static_cast<DocumentWindow *>(DocumentInSlot(1))->subWindow();
  ASSERT_TRUE(second);
  second->setAttribute(Qt::WA_DeleteOnClose);
  // Closed the moment the pass lets the messages run for the first text.
  QMetaObject::invokeMethod(second.data(), [second] {
    if (second) {
      second->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }, Qt::QueuedConnection);
  BackupAlteredTexts();
  EXPECT_FALSE(second);
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("_VH_Scribe_BackUp_1.TXT"))));
  EXPECT_EQ(readFile(QStringLiteral("_VH_Scribe_BackUp_2.TXT")), QByteArray("New beta"));
}

// A copy's name that leads to a text open in the program (a link, or a
// second name of the same file) is that text: the copy, written there,
// would put the unsaved words over the text on disk.
TEST_F(ScribeBackupTest, ACopyWhoseNameLeadsToAnOpenTextLeavesTheTextOnDiskAsItIs) {
  start();
  QDir(folder()).mkdir(QStringLiteral("copies"));
  G().settings.set(line::BackupFolder, path(QStringLiteral("copies")));
  const QString a = writeFile(QStringLiteral("a.txt"), "alpha");
  const QString b = writeFile(QStringLiteral("b.txt"), "beta");
  LoadTextFiles(a);
  LoadTextFiles(b);
  ASSERT_EQ(DocumentInSlot(1)->caption(), a);
  ASSERT_TRUE(QFile::link(a, path(QStringLiteral("copies/_VH_Scribe_BackUp_1.TXT"))));
  ASSERT_EQ(::link(QFile::encodeName(b).constData(), QFile::encodeName(path(QStringLiteral("copies/_VH_Scribe_BackUp_2.TXT"))).constData()), 0);
  for (int slot : {1, 2}) DocumentInSlot(slot)->TXTextControl1->setSelText(QStringLiteral("New "));
  prompts().clear();
  BackupAlteredTexts();
  EXPECT_EQ(readFile(QStringLiteral("a.txt")), QByteArray("alpha"));
  EXPECT_EQ(readFile(QStringLiteral("b.txt")), QByteArray("beta"));
  for (int slot : {1, 2}) EXPECT_EQ(G().DocumentSlots[slot - 1].Altered, -1);
  EXPECT_TRUE(allMessages(prompts().messages).contains(QStringLiteral("_VH_Scribe_BackUp_1.TXT")))
      << allMessages(prompts().messages).toStdString();
}

// --- The PDF preview ---------------------------------------------------

TEST(PdfPreviewSteps, ZoomStopsAtItsEndsRotationGoesRoundAndSaveNamesEndInPdf) {
  EXPECT_EQ(zoomedIn(kZoomLargest), kZoomLargest);
  EXPECT_EQ(zoomedIn(6399), 6400);
  EXPECT_EQ(zoomedOut(1), 1);
  EXPECT_EQ(zoomedOut(2), 1);
  int r = 0;
  for (int i = 0; i < 4; ++i) r = rotatedClockwise(r);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(rotatedAntiClockwise(0), 3);
  EXPECT_EQ(pdfSaveName(QStringLiteral("/t/copy")), QStringLiteral("/t/copy.pdf"));
  EXPECT_EQ(pdfSaveName(QStringLiteral("/t/copy.PDF")), QStringLiteral("/t/copy.PDF"));
}

TEST_F(ScribeBackupTest, F6ShowsTheTextAsPdfAtTheCaretsPageAndGotoPageTakesTheTextBack) {
  start();
  G().settings.set(line::BackupFolder, folder());
  QByteArray text;
  for (int i = 1; i <= 400; ++i) text += "Line " + QByteArray::number(i) + " of a long text.\r\n";
  LoadTextFiles(writeFile(QStringLiteral("long.txt"), text));
  DocumentWindow *w = active();
  ASSERT_NE(w, nullptr);
  QTextCursor c = w->TXTextControl1->editor()->textCursor();
  c.movePosition(QTextCursor::End);
  w->TXTextControl1->editor()->setTextCursor(c);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_PDF_Preview")));
  frm_Folio_Lens *lens = main->findChild<frm_Folio_Lens *>();
  ASSERT_NE(lens, nullptr);
  EXPECT_TRUE(lens->opened);
  EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("_VH_Scribe_BackUp_1.pdf"))));
  ASSERT_GT(lens->pageCount(), 3);
  EXPECT_EQ(lens->currentPage(), lens->pageCount() - 1);
  EXPECT_EQ(G().DocumentSlots[w->Tag - 1].Altered, 0);  // a preview is no change
  // Back to the second page of the text.
  lens->Navigate_FirstPage();
  lens->Navigate_NextPage();
  lens->GotoPageInText();
  EXPECT_EQ(lens->PdfStartPage, 2);
  const int caret = w->TXTextControl1->editor()->textCursor().position();
  EXPECT_EQ(pdfPageOfPosition(w->TXTextControl1, caret, lens->pageCount()), 2);
  // The find window finds a line of the last page.
  frmPDFFindString::setRunner([](frmPDFFindString &box) {
    box.findChild<QLineEdit *>(QStringLiteral("txtSeeker"))->setText(QStringLiteral("Line 399"));
    Q_EMIT box.findChild<QLineEdit *>(QStringLiteral("txtSeeker"))->textEdited(QStringLiteral("Line 399"));
    box.findChild<QPushButton *>(QStringLiteral("cmdFind"))->click();
    EXPECT_EQ(box.findChild<QLabel *>(QStringLiteral("lblFinds"))->text(), QStringLiteral("1"));
  });
  prompts().clear();
  lens->FindString();
  EXPECT_TRUE(prompts().messages.isEmpty()) << allMessages(prompts().messages).toStdString();
  QPdfDocument pdf;
  ASSERT_EQ(pdf.load(path(QStringLiteral("_VH_Scribe_BackUp_1.pdf"))), QPdfDocument::Error::None);
  EXPECT_TRUE(pdf.getAllText(lens->currentPage()).text().contains(QStringLiteral("Line 399")));
  EXPECT_GT(lens->currentPage(), 2);
  lens->close();
}

TEST_F(ScribeBackupTest, ABrokenPdfIsSaidAndTheWindowStaysWithAnEmptyView) {
  start();
  const QString broken = writeFile(QStringLiteral("broken.pdf"), "%PDF-1.4 not really");
  prompts().clear();
  frm_Folio_Lens::setRunner([](frm_Folio_Lens &w) {
    w.show();
    EXPECT_FALSE(w.opened);
    EXPECT_EQ(w.pageCount(), 0);
    w.Navigate_LastPage();  // nothing to page through
    w.close();
  });
  ShowPdfPreview(broken, 1, main.get(), true);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Couldn't open this file: \r\n\r\n") + QDir::toNativeSeparators(broken));
}

TEST_F(ScribeBackupTest, ViewingAPdfCopyFromTheBackupWindowOpensThePreview) {
  start();
  G().settings.set(line::BackupFolder, folder());
  LoadTextFiles(writeFile(QStringLiteral("a.txt"), "alpha"));
  main->runCommand(QStringLiteral("mnuView_PDF_Preview"));
  for (frm_Folio_Lens *open : main->findChildren<frm_Folio_Lens *>()) open->close();
  QString shownPath;
  frm_Folio_Lens::setRunner([&](frm_Folio_Lens &w) {
    w.show();
    shownPath = w.PdfPath;
    EXPECT_TRUE(w.opened);
    w.close();
  });
  frmBackup::setRunner([&](frmBackup &w) {
    w.ListView1->setCurrentItem(rowNamed(w.ListView1, QStringLiteral("_VH_Scribe_BackUp_1.pdf")));
    w.ViewCurrentFile();
    w.close();
  });
  main->runCommand(QStringLiteral("mnuFile_Backup"));
  EXPECT_EQ(shownPath, path(QStringLiteral("_VH_Scribe_BackUp_1.pdf")));
}


void pressKey(QWidget *target, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, qtKey, modifiers);
  QCoreApplication::sendEvent(target, &press);
}

TEST_F(ScribeBackupTest, EscOnTheIntervalListStillKeepsTheIntervalAndTheListHasTheFocus) {
  start();
  G().settings.set(line::BackupFolder, path(QStringLiteral("empty")));
  QDir().mkpath(path(QStringLiteral("empty")));
  G().settings.set(1182, 0);
  frmBackup::setRunner([](frmBackup &w) {
    w.show();
    EXPECT_EQ(w.focusWidget(), w.ListView1);  // also with no rows
    w.cmbInterval->setFocus();
    w.cmbInterval->setCurrentIndex(7);
    pressKey(w.cmbInterval, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
  });
  main->runCommand(QStringLiteral("mnuFile_Backup"));
  EXPECT_EQ(G().settings.number(line::BackupInterval), 7);
  EXPECT_GT(G().settings.number(1182), 0);
}

TEST_F(ScribeBackupTest, EscOnTheBackupFoldersWindowStillWritesTheListAndItsMenusTakeTheMenuFont) {
  start();
  const QString list = writeFile(QStringLiteral("dirs.bkp"), "/a|/b\r\n/c|/d\r\n");
  G().settings.set(line::BackupFoldersFile, list);
  G().settings.set(line::MenuFontSize, 15);
  G().settings.set(line::MenuFontBold, 1);
  frmBackupDirs::setRunner([](frmBackupDirs &w) {
    w.show();
    EXPECT_EQ(w.focusWidget(), w.ListView1);
    auto *bar = w.findChild<QMenuBar *>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->font().pointSize(), 15);
    EXPECT_TRUE(bar->font().bold());
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    pressKey(w.ListView1, Qt::Key_Delete);
    w.chkUseGeneralBackupDir->setFocus();
    pressKey(w.chkUseGeneralBackupDir, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
  });
  frmBackup::setRunner([](frmBackup &w) {
    w.CustomBackupDirs();
    w.close();
  });
  main->runCommand(QStringLiteral("mnuFile_Backup"));
  EXPECT_EQ(readFile(QStringLiteral("dirs.bkp")), QByteArray("/c|/d\r\n"));
  EXPECT_EQ(G().BackupFolders, QStringList({"/c|/d"}));
}

TEST_F(ScribeBackupTest, ThePdfWindowKeepsItsPlaceOnEscAndItsFindWindowOpensWhereItWasClosed) {
  start();
  G().settings.set(line::BackupFolder, folder());
  LoadTextFiles(writeFile(QStringLiteral("a.txt"), "alpha beta"));
  for (int l : {984, 985, 986, 987, 1090, 1091}) G().settings.set(l, 0);
  main->runCommand(QStringLiteral("mnuView_PDF_Preview"));
  frm_Folio_Lens *lens = main->findChild<frm_Folio_Lens *>();
  ASSERT_NE(lens, nullptr);
  ASSERT_TRUE(lens->opened);
  QPoint closedAt;
  frmPDFFindString::setRunner([&](frmPDFFindString &box) {
    box.show();
    auto *seeker = box.findChild<QLineEdit *>(QStringLiteral("txtSeeker"));
    auto *finds = box.findChild<QLabel *>(QStringLiteral("lblFinds"));
    EXPECT_EQ(box.focusWidget(), seeker);
    seeker->setText(QStringLiteral("beta"));
    Q_EMIT seeker->textEdited(seeker->text());
    box.findChild<QPushButton *>(QStringLiteral("cmdFind"))->click();
    EXPECT_EQ(finds->text(), QStringLiteral("1"));
    Q_EMIT seeker->textEdited(seeker->text());  // a typed key starts anew
    EXPECT_EQ(finds->text(), QStringLiteral("0"));
    box.move(140, 90);
    closedAt = box.pos();
    box.close();
  });
  lens->FindString();
  EXPECT_EQ(G().settings.number(1091), pixelsToTwips(closedAt.x()));
  EXPECT_EQ(G().settings.number(1090), pixelsToTwips(closedAt.y()));
  frmPDFFindString::setRunner([&](frmPDFFindString &box) {
    EXPECT_EQ(box.pos(), closedAt);
    box.close();
  });
  lens->FindString();
  pressKey(lens->PDFViewer1, Qt::Key_Escape);
  EXPECT_GT(G().settings.number(986), 0);
  EXPECT_GT(G().settings.number(987), 0);
}

TEST_F(ScribeBackupTest, InfoOnFileShowsThePdfInTheFileInformationWindow) {
  start();
  G().settings.set(line::BackupFolder, folder());
  LoadTextFiles(writeFile(QStringLiteral("a.txt"), "one two three"));
  // A look at the text first leaves its word count behind.
  frmTxtInfo::setRunner([](frmTxtInfo &w) { w.close(); });
  ShowFileInfo(active()->caption(), active()->TXTextControl1);
  main->runCommand(QStringLiteral("mnuView_PDF_Preview"));
  frm_Folio_Lens *lens = main->findChild<frm_Folio_Lens *>();
  ASSERT_NE(lens, nullptr);
  int shown = 0;
  frmTxtInfo::setRunner([&](frmTxtInfo &w) {
    ++shown;
    EXPECT_EQ(w.Text1->text(), QStringLiteral("_VH_Scribe_BackUp_1.pdf"));
    EXPECT_EQ(w.Text2->text(), folder());
    EXPECT_EQ(w.Label3->text(), formatNumber(double(QFileInfo(lens->PdfPath).size()), QStringLiteral("###,###,###")));
    EXPECT_EQ(w.Label6->text(), formatDate(QDate::currentDate(), QStringLiteral("dddd, mmm d yyyy")));
    EXPECT_TRUE(w.lblSections->text().isEmpty());
    EXPECT_TRUE(w.lblPrevious->text().isEmpty());
    w.close();
  });
  prompts().clear();
  lens->findChild<QAction *>(QStringLiteral("mnuInfo"))->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
  frmTxtInfo::setRunner({});
  lens->close();
}

TEST_F(ScribeBackupTest, GotoPageInTextPutsTheCaretsLineAQuarterOfTheWindowFromTheTop) {
  start();
  G().settings.set(line::BackupFolder, folder());
  QByteArray text;
  for (int i = 1; i <= 600; ++i) text += "Line " + QByteArray::number(i) + "\r\n";
  LoadTextFiles(writeFile(QStringLiteral("long.txt"), text));
  DocumentWindow *w = active();
  ASSERT_NE(w, nullptr);
  w->subWindow()->show();
  main->show();
  main->runCommand(QStringLiteral("mnuView_PDF_Preview"));
  frm_Folio_Lens *lens = main->findChild<frm_Folio_Lens *>();
  ASSERT_NE(lens, nullptr);
  ASSERT_GT(lens->pageCount(), 4);
  lens->goToPage(3);
  lens->GotoPageInText();
  QTextEdit *editor = w->TXTextControl1->editor();
  const int quarter = editor->viewport()->height() / 4;
  EXPECT_NEAR(editor->cursorRect().top(), quarter, 2);
  lens->close();
}
}  // namespace
}  // namespace vh::scribe
