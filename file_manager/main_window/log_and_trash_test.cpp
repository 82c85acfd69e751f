#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "common/core/recycle_bin.h"
#include "common/testing/environment_override.h"
#include "file_manager/main_window/access_log_window.h"
#include "file_manager/main_window/recycle_bin_window.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

QByteArray bytesOf(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class AccessLogWindowTest : public ShelverFixture {
 protected:
  QByteArray settingsWithLog(int onlyUpdate, int storeEach) {
    ShelverSettings s;
    s.set(line::LogOnlyUpdate, onlyUpdate);
    s.set(line::AccessLogFile, path("access.log"));
    s.set(line::LogLoadedFiles, storeEach);
    return s.serialize();
  }
};

TEST_F(AccessLogWindowTest, AnOpenedFileIsLoggedOnceShownInTheLogWindowAndWrittenAtTheEnd) {
  writeFile("access.log", "a line of another program\r\n\r\n" + (root + "/Jan1.txt | 2024.01.01 10.00\r\n").toUtf8());
  start({root}, settingsWithLog(1, 1));
  ASSERT_EQ(window->accessLog.count, 2);
  window->selectNames({"Jan1.txt"});
  run("&View file    ( SpaceBar )");
  window->selectNames({"Jan1.txt"});
  run("&View file    ( SpaceBar )");
  ASSERT_EQ(window->accessLog.entries.size(), 2) << window->accessLog.entries.join("|").toStdString();
  EXPECT_TRUE(window->accessLog.entries[1].startsWith(root + "/Jan1.txt | "));
  EXPECT_NE(window->accessLog.entries[1], root + "/Jan1.txt | 2024.01.01 10.00");

  int shown = 0;
  frmViewLogFile::setRunner([&](frmViewLogFile &w) {
    ++shown;
    EXPECT_EQ(w.windowTitle(), "Log file:  " + path("access.log"));
    ASSERT_EQ(w.AllFiles->topLevelItemCount(), 2);
    EXPECT_TRUE(w.chkOnlyUpdateFileInLogList->isChecked());
    EXPECT_EQ(w.txtLogFileName->text(), path("access.log"));
    // Sorted by name: "a line ..." before "Jan1.txt".
    w.AllFiles->setCurrentItem(w.AllFiles->topLevelItem(1));
    viewed.clear();
    w.cmdViewFile->click();
    EXPECT_EQ(viewed, QStringList{root + "/Jan1.txt"});
    w.cmdClose->click();
  });
  // The menu entry, its key and the tool-bar button are one command.
  QTest::keyClick(window.get(), Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  frmViewLogFile::setRunner({});
  EXPECT_EQ(shown, 1) << messages().join("|").toStdString();

  window->close();
  const QByteArray written = bytesOf(path("access.log"));
  EXPECT_TRUE(written.startsWith(QByteArray(QByteArray("a line of another program\r\n") + (root + "/Jan1.txt | ").toUtf8())))
      << written.toStdString();
  EXPECT_EQ(written.count("\r\n"), 2);
}

// A file handed on whole (a shortcut to the desktop, a program) is logged as
// well as one the program shows: the log takes every file opened.
TEST_F(AccessLogWindowTest, AShortcutOrAProgramOpenedFromTheListIsLoggedToo) {
  writeFile("access.log", "");
  writeFile("texts/site.url", "[InternetShortcut]\r\nURL=http://example.org/\r\n");
  writeFile("texts/tool.exe", "#!/bin/sh\n");
  start({root}, settingsWithLog(1, 1));
  window->selectNames({"site.url"});
  run("&View file    ( SpaceBar )");
  EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(root + "/site.url")});
  // The program question answered Cancel: the file was still chosen.
  prompts().queueAnswer(mb::Cancel);
  window->selectNames({"tool.exe"});
  run("&View file    ( SpaceBar )");
  ASSERT_EQ(window->accessLog.entries.size(), 2) << window->accessLog.entries.join("|").toStdString();
  EXPECT_TRUE(window->accessLog.entries[0].startsWith(root + "/site.url | "));
  EXPECT_TRUE(window->accessLog.entries[1].startsWith(root + "/tool.exe | "));
  // A file shown in the program's own window is logged once.
  window->selectNames({"Jan1.txt"});
  run("&View file    ( SpaceBar )");
  EXPECT_EQ(window->accessLog.entries.size(), 3);
}

TEST_F(AccessLogWindowTest, WithoutTheOnlyUpdateTickNothingIsLoggedAndTheLogWindowTicksIt) {
  writeFile("access.log", "");
  start({root}, settingsWithLog(0, 1));
  window->selectNames({"Jan2.txt"});
  run("&View file    ( SpaceBar )");
  EXPECT_TRUE(window->accessLog.entries.isEmpty());
  frmViewLogFile::setRunner([&](frmViewLogFile &w) {
    w.chkOnlyUpdateFileInLogList->click();
    w.cmdClose->click();
  });
  run("View lo&g file");
  frmViewLogFile::setRunner({});
  EXPECT_EQ(window->settings.number(line::LogOnlyUpdate), 1);
  window->selectNames({"Jan2.txt"});
  run("&View file    ( SpaceBar )");
  EXPECT_EQ(window->accessLog.entries.size(), 1);
}

TEST_F(AccessLogWindowTest, ALogThatWasNeverReadIsNotWrittenOverAtTheEnd) {
  // A folder where the log file should be: it cannot be read, and must not
  // be replaced by an empty log.
  QDir().mkpath(path("access.log"));
  start({root}, settingsWithLog(1, 1));
  EXPECT_EQ(window->accessLog.count, -1);
  window->selectNames({"Jan1.txt"});
  run("&View file    ( SpaceBar )");
  EXPECT_TRUE(window->accessLog.entries.isEmpty());
  window->close();
  EXPECT_TRUE(QFileInfo(path("access.log")).isDir());
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

// A log an editor saved as UTF-16 with lone CRs lists its files in the
// window the menu opens, and the program's end writes them back so that
// they read as the same files.
TEST_F(AccessLogWindowTest, AUnicodeLogWithLoneCrsListsItsFilesAndIsWrittenBackReadable) {
  const QString names = root + QString::fromUtf8("/M\u00fcller.txt | 2024.01.01 10.00\r") + root +
                        QString::fromUtf8("/\u0422\u0435\u043a\u0441\u0442.txt | 2024.01.02 11.00\r");
  QByteArray bytes("\xff\xfe");
  for (const QChar c : names) bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
  writeFile("access.log", bytes);
  start({root}, settingsWithLog(1, 1));
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  QStringList shown;
  frmViewLogFile::setRunner([&](frmViewLogFile &w) {
    for (int i = 0; i < w.AllFiles->topLevelItemCount(); ++i)
      shown << w.AllFiles->topLevelItem(i)->text(frmViewLogFile::Path) + w.AllFiles->topLevelItem(i)->text(frmViewLogFile::Name);
    w.cmdClose->click();
  });
  run("View lo&g file");
  frmViewLogFile::setRunner({});
  EXPECT_EQ(shown, (QStringList{root + QString::fromUtf8("/M\u00fcller.txt"),
                                root + QString::fromUtf8("/\u0422\u0435\u043a\u0441\u0442.txt")}));
  window->close();
  AccessLog back;
  QString setting = path("access.log");
  ASSERT_TRUE(ReadAccessLog(back, setting, false));
  EXPECT_EQ(back.entries, (QStringList{root + QString::fromUtf8("/M\u00fcller.txt | 2024.01.01 10.00"),
                                       root + QString::fromUtf8("/\u0422\u0435\u043a\u0441\u0442.txt | 2024.01.02 11.00")}));
}

// A log cut short inside a UTF-16 character is not read, so the files
// opened are not recorded and the end leaves it as it lies.
TEST_F(AccessLogWindowTest, ALogCutShortIsLeftAsItLiesAtTheEnd) {
  const QString names = root + QString::fromUtf8("/M\u00fcller.txt | 2024.01.01 10.00\r\n");
  QByteArray bytes("\xff\xfe");
  for (const QChar c : names) bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
  bytes.chop(1);
  writeFile("access.log", bytes);
  start({root}, settingsWithLog(1, 1));
  EXPECT_EQ(window->accessLog.count, -1);
  window->selectNames({"Jan1.txt"});
  run("&View file    ( SpaceBar )");
  window->close();
  EXPECT_EQ(bytesOf(path("access.log")), bytes);
}

class RecycleBinTest : public ShelverFixture {
 protected:
  void SetUp() override {
    ShelverFixture::SetUp();
    trash = path("data/Trash");
    env.set("XDG_DATA_HOME", path("data").toUtf8());
    setTrashFolders({trash});
    QDir().mkpath(trash + "/files");
    QDir().mkpath(trash + "/info");
  }
  void TearDown() override {
    setTrashFolders({});
    ShelverFixture::TearDown();
  }
  void trashed(const QString &name, const QByteArray &content, const QByteArray &info) {
    writeFile("data/Trash/files/" + name, content);
    if (!info.isNull()) writeFile("data/Trash/info/" + name + ".trashinfo", info);
  }
  static QByteArray info(const QByteArray &path, const QByteArray &date) {
    return "[Trash Info]\nPath=" + path + "\nDeletionDate=" + date + "\n";
  }
  QStringList column(const frmRecycleBin &w, int c) const {
    QStringList texts;
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i) texts << w.ListView1->topLevelItem(i)->text(c);
    return texts;
  }
  test::EnvironmentOverride env;
  QString trash;
};

TEST_F(RecycleBinTest, TheToolBarButtonListsTheTrashFindsCopiesTickedItemsAndEmptiesItAfterTwoQuestions) {
  trashed("letter.txt", "12345", info("/home/u/Texts/letter.txt", "2024-03-01T10:20:30"));
  trashed("Notes", QByteArray(), info("/home/u/My%20Notes", "not a date"));
  trashed("big.pdf", QByteArray(2000, 'x'), info("/home/u/big.pdf", "2024-03-02T08:00:00"));
  trashed("stray.rtf", "abc", QByteArray());  // no info file
  writeFile("data/Trash/info/gone.txt.trashinfo", info("/home/u/gone.txt", "2024-01-01T00:00:00"));
  writeFile("data/Trash/info/nopath.doc.trashinfo", "[Trash Info]\nDeletionDate=2024-01-01T00:00:00\n");
  trashed("nopath.doc", "d", QByteArray());
  start({root});
  QApplication::clipboard()->setText("kept");
  int shown = 0;
  frmRecycleBin::setRunner([&](frmRecycleBin &w) {
    ++shown;
    EXPECT_EQ(w.windowTitle(), "Files in Recycle Bin");
    EXPECT_EQ(w.lblItemsInBin->text(), "5");
    const QStringList names = column(w, 0);
    EXPECT_EQ(names.size(), 5);
    const int letter = int(names.indexOf("letter.txt")), notes = int(names.indexOf("Notes"));
    ASSERT_GE(letter, 0);
    ASSERT_GE(notes, 0);
    EXPECT_EQ(column(w, 1)[letter], "/home/u/Texts");
    EXPECT_EQ(column(w, 1)[notes], "/home/u");
    EXPECT_EQ(column(w, 2)[letter], "5");
    EXPECT_EQ(column(w, 3)[letter], "01/03/2024 10:20");
    EXPECT_EQ(column(w, 3)[notes], "");
    EXPECT_EQ(column(w, 1)[names.indexOf("stray.rtf")], "");

    // Nothing ticked keeps the clipboard.
    w.cmdCopy->click();
    EXPECT_EQ(messages(), QStringList{"No items selected!"});
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
    prompts().messages.clear();
    w.ListView1->topLevelItem(letter)->setCheckState(0, Qt::Checked);
    w.cmdCopy->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "letter.txt -- /home/u/Texts -- 5 -- 01/03/2024 10:20\r\n");
    prompts().messages.clear();

    // Sizes sort by value, the first click ascending; each click after it,
    // on whichever column, turns the order round.
    // The headers are clicked with the mouse, as the user does.
    w.show();
    QApplication::processEvents();
    const auto clickHeader = [&w](int section) {
      QHeaderView *h = w.ListView1->header();
      QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                        QPoint(h->sectionViewportPosition(section) + 4, h->height() / 2));
      QApplication::processEvents();
    };
    clickHeader(2);
    EXPECT_EQ(column(w, 0).last(), "big.pdf");
    EXPECT_EQ(column(w, 2).first(), "0");
    clickHeader(2);
    EXPECT_EQ(column(w, 0).first(), "big.pdf");
    clickHeader(0);
    EXPECT_EQ(column(w, 0), QStringList({"big.pdf", "letter.txt", "nopath.doc", "Notes", "stray.rtf"}));
    clickHeader(0);
    EXPECT_EQ(column(w, 0), QStringList({"stray.rtf", "Notes", "nopath.doc", "letter.txt", "big.pdf"}));
    // "&Refresh" keeps the headers working.
    w.cmdShowContent->click();
    clickHeader(2);
    EXPECT_EQ(column(w, 2).first(), "0");

    // Find: from the item after the selected one, no wrap.
    w.ListView1->setCurrentItem(nullptr);
    w.txtFindString->setText("OT");
    QTest::keyClick(w.txtFindString, Qt::Key_Return);
    ASSERT_NE(w.ListView1->currentItem(), nullptr);
    EXPECT_EQ(w.ListView1->currentItem()->text(0), "Notes");

    // No to the second question empties nothing.
    prompts().queueAnswer(mb::Yes);
    prompts().queueAnswer(mb::No);
    w.cmdEmptyBin->click();
    ASSERT_EQ(prompts().messages.size(), 2);
    EXPECT_EQ(prompts().messages[0].text, "Size of Recycle Bin:  2,009 bytes\r\n\r\nEmpty it now?");
    EXPECT_EQ(prompts().messages[1].text, "Confirm emptying the Recycle Bin.");
    EXPECT_EQ(prompts().messages[1].defaultButton, 2);
    EXPECT_TRUE(QFileInfo::exists(trash + "/files/letter.txt"));
    prompts().messages.clear();
    prompts().queueAnswer(mb::Yes);
    prompts().queueAnswer(mb::Yes);
    w.cmdEmptyBin->click();
    EXPECT_EQ(w.lblItemsInBin->text(), "0");
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 0);
    w.txtFindString->setText("kept find");
    w.cmdExit->click();
  });
  window->toolButton("cmdRecycle")->click();
  QApplication::processEvents();
  frmRecycleBin::setRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(QDir(trash + "/files").isEmpty());
  // The orphan info file is left; no info of an emptied item stays.
  EXPECT_EQ(QDir(trash + "/info").entryList(QDir::Files), QStringList{"gone.txt.trashinfo"});
  EXPECT_EQ(window->settings.text(line::RecycleBinFind), "kept find");
  // The files the user had are untouched.
  EXPECT_TRUE(QFileInfo::exists(root + "/Jan1.txt"));
}

TEST_F(RecycleBinTest, EmptyingDeletesOnlyTheItemsTheListShowsAsTheyWereListed) {
  trashed("old.txt", "12345", info("/home/u/old.txt", "2024-03-01T10:20:30"));
  trashed("report.txt", "abc", info("/home/u/report.txt", "2024-03-01T11:00:00"));
  start({root});
  int shown = 0;
  frmRecycleBin::setRunner([&](frmRecycleBin &w) {
    ++shown;
    ASSERT_EQ(w.lblItemsInBin->text(), "2");
    // Meanwhile another program puts a file into the trash, and the shown
    // report.txt is put back and a new report.txt thrown away.
    trashed("late.txt", "late", info("/home/u/late.txt", "2024-03-02T09:00:00"));
    ASSERT_TRUE(QFile::remove(trash + "/files/report.txt"));
    ASSERT_TRUE(QFile::remove(trash + "/info/report.txt.trashinfo"));
    trashed("report.txt", "the new one", info("/home/u/other/report.txt", "2024-03-02T09:30:00"));
    prompts().queueAnswer(mb::Yes);
    prompts().queueAnswer(mb::Yes);
    w.cmdEmptyBin->click();
    // The question counts what goes.
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_EQ(prompts().messages[0].text, "Size of Recycle Bin:  5 bytes\r\n\r\nEmpty it now?");
    // The list shows what is left, for the user to see before emptying again.
    EXPECT_EQ(w.lblItemsInBin->text(), "2");
    w.cmdExit->click();
  });
  window->toolButton("cmdRecycle")->click();
  QApplication::processEvents();
  frmRecycleBin::setRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(QFileInfo::exists(trash + "/files/old.txt"));
  EXPECT_FALSE(QFileInfo::exists(trash + "/info/old.txt.trashinfo"));
  EXPECT_EQ(bytesOf(trash + "/files/late.txt"), "late");
  EXPECT_EQ(bytesOf(trash + "/files/report.txt"), "the new one");
  EXPECT_TRUE(QFileInfo::exists(trash + "/info/report.txt.trashinfo"));
}

TEST_F(RecycleBinTest, CtrlRInTheListOpensTheWindowOnAnEmptyTrash) {
  start({root});
  int shown = 0;
  frmRecycleBin::setRunner([&](frmRecycleBin &w) {
    ++shown;
    EXPECT_EQ(w.lblItemsInBin->text(), "0");
    prompts().queueAnswer(mb::No);
    w.cmdEmptyBin->click();
    EXPECT_EQ(messages(), QStringList{"Size of Recycle Bin:  0 bytes\r\n\r\nEmpty it now?"});
    w.cmdExit->click();
  });
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_R, Qt::ControlModifier);
  QApplication::processEvents();
  frmRecycleBin::setRunner({});
  EXPECT_EQ(shown, 1);
}

TEST(RecycleBinTables, IconKeysAndTheSizeQuestion) {
  const QList<std::pair<const char *, const char *>> keys = {
      {"a.TXT", "text"}, {"b.docx", "word"}, {"c.html", "html"}, {"Folder", "folder"}, {"d.xyz", "unknown"},
      {"e.", ""},        {"f.tiff", "image"}, {"g.exe", "program"}, {"h.epub", "epub"}, {"i.mp3", "audio"}};
  for (const auto &[name, key] : keys) EXPECT_EQ(recycleBinIconKey(name), key) << name;
  EXPECT_EQ(recycleBinSizeText(3LL << 30), "Recycle Bin over 2GB in size.");
  EXPECT_EQ(recycleBinSizeText(13312), "Size of Recycle Bin:  13,312 bytes");
  EXPECT_EQ(cleanDateText(QString::fromUtf8("\u200e01/03/2024")), " 01/03/2024");
}

}  // namespace
}  // namespace vh::shelver
