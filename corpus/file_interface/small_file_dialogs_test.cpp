#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <memory>

#include "common/core/directory_lister.h"
#include "common/core/find_string_in_list.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/name_dialogs.h"
#include "common/core/rename_window.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/copy_overwrite_prompt.h"
#include "common/file_dialogs/file_date_window.h"
#include "common/file_dialogs/lister_program_window.h"
#include "common/file_dialogs/name_entry_windows.h"
#include "common/file_dialogs/templates_window.h"
#include "common/file_dialogs/unicode_names_window.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/test_write_limit.h"
#include "common/testing/program_folder_fixture.h"
#include "common/file_dialogs/stamp_format_chooser.h"
#include "corpus/file_interface/composite_files.h"
#include "corpus/file_interface/file_interface.h"
#include "corpus/file_interface/test_file_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {
namespace {

class SmallFileDialogsTest : public FileWindowFixture {
 protected:
  void SetUp() override {
    FileWindowFixture::SetUp();
    writeFile("data/alpha.txt", "a");
    writeFile("data/beta.txt", "bb");
    data = QDir::cleanPath(path("data"));
    openWindow(data);
  }
  void TearDown() override {
    frmCopyMove::setRunner({});
    frmRenFile::setRunner({});
    frmDupFile::setRunner({});
    frmNewDir::setRunner({});
    frmRenDir::setRunner({});
    frmDirectoryInfo::setRunner({});
    frmFileDate::setRunner({});
    frmSetType::setRunner({});
    frmCustomTemplate::setRunner({});
    frmListerProgram::setRunner({});
    frmEnterFileName::setRunner({});
    frmUnicodeFiles::setRunner({});
    frmRenFile::setPreparer({});
    frmDupFile::setPreparer({});
    frmAskCopyMove::setPreparer({});
    frmDirectoryInfo::setPreparer({});
    frmFileDate::setPreparer({});
    frmSetType::setPreparer({});
    frmEnterFileName::setPreparer({});
    frmUnicodeFiles::setPreparer({});
    frmCopyMove::setPreparer({});
    frmRenDir::setPreparer({});
    frmNewDir::setPreparer({});
    frmCustomTemplate::setPreparer({});
    frmListerProgram::setPreparer({});
    frmFindStingInList::setPreparer({});
    setFileDialogHook({});
    FileWindowFixture::TearDown();
  }
  void popup(const QString &caption) {
    ClickOptions::setRunner([caption](QMenu &menu) -> QAction * {
      for (QAction *a : menu.actions())
        if (a->text() == caption) return a;
      return nullptr;
    });
    Q_EMIT w->ListView1->customContextMenuRequested({1, 1});
    ClickOptions::setRunner({});
  }
  QString data;
};

TEST_F(SmallFileDialogsTest, CopyAndMoveReachTheirWindowFromMenusKeysAndPopup) {
  QList<std::pair<int, QStringList>> opened;
  frmCopyMove::setRunner([&](frmCopyMove &c) {
    Host &h = Host::current();
    opened.append({h.value("CopyMoveMode").toInt(), h.value("MarkedFileNames").toStringList()});
    EXPECT_EQ(h.value("CopyMoveSourceFolder").toString(), data);
    // The program's window explores the tree's folder in place of the
    // favourites.
    ASSERT_NE(c.cmdExplorer, nullptr);
    EXPECT_TRUE(c.cmdFavLocs->isHidden());
    EXPECT_EQ(c.cmdDelDir->text(), "&Delete folder");
    // Explorer shows the folder the files come from, whatever the tree
    // has chosen as the target.
    QDir(data).mkdir("elsewhere");
    c.SetTreePath(QDir(data).filePath("elsewhere"));
    QList<QUrl> shown;
    setUrlOpener([&](const QUrl &url) {
      shown << url;
      return true;
    });
    c.cmdExplorer->click();
    setUrlOpener({});
    EXPECT_EQ(shown, QList<QUrl>{QUrl::fromLocalFile(data)});
  });
  // A ticked entry and a selected one are both handed over.  A move reads
  // the folder again, so each command marks them anew.
  const auto mark = [this] {
    w->listModel->setChecked(0, true);
    w->selectNames({"beta.txt"});
    w->ListView1->setFocus();
  };
  mark();
  item("&Edit", "&Copy file(s)    ( Ctrl-C )")->trigger();
  mark();
  item("&Edit", "Mo&ve file(s)    ( Ctrl-X )")->trigger();
  const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_C, Qt::ControlModifier},
                                                            {Qt::Key_F10, Qt::NoModifier},
                                                            {Qt::Key_X, Qt::ControlModifier},
                                                            {Qt::Key_F10, Qt::ShiftModifier}};
  for (const auto &[key, mods] : keys) {
    mark();
    QTest::keyClick(w->ListView1, key, mods);
  }
  mark();
  popup("Copy file(s)");
  mark();
  popup("Move file(s)");
  ASSERT_EQ(opened.size(), 8);
  const int modes[] = {1, 2, 1, 1, 2, 2, 1, 2};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(opened[i].first, modes[i]) << i;
    EXPECT_EQ(opened[i].second, (QStringList{"alpha.txt", "beta.txt"})) << i;
  }
}

TEST_F(SmallFileDialogsTest, ACopyRunWritesIntoTheChosenFolder) {
  QDir(data).mkdir("target");
  writeFile("data/target/old.txt", "o");
  frmCopyMove::setRunner([&](frmCopyMove &c) {
    // A folder that holds files is not deleted, in the window's own words.
    c.txtFullPath->setText(QDir(data).filePath("target"));
    prompts().clear();
    c.cmdDelDir->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "You can only delete an empty directory.");
    prompts().queueAnswer(mb::No);  // the closing question about the file manager
    c.cmdOk->click();
  });
  w->selectNames({"beta.txt"});
  item("&Edit", "&Copy file(s)    ( Ctrl-C )")->trigger();
  EXPECT_EQ(readFile("data/target/beta.txt"), "bb");
  EXPECT_EQ(readFile("data/beta.txt"), "bb");
}

// A copy over an existing target that cannot be written whole leaves the
// old target as it was.
TEST_F(SmallFileDialogsTest, ACopyCutShortKeepsTheOldTarget) {
  writeFile("data/big.txt", QByteArray(200000, 'n'));
  writeFile("data/target/big.txt", "the old target");
  w->RefreshFileList();
  frmAskCopyMove::setRunner([](frmAskCopyMove &a) { a.cmdYes->click(); });
  frmCopyMove::setRunner([&](frmCopyMove &c) {
    c.txtFullPath->setText(QDir(data).filePath("target"));
    prompts().queueAnswer(mb::No);
    test::WriteLimit limit(4096);
    ASSERT_TRUE(limit.active());
    c.cmdOk->click();
  });
  w->selectNames({"big.txt"});
  item("&Edit", "&Copy file(s)    ( Ctrl-C )")->trigger();
  frmAskCopyMove::setRunner({});
  EXPECT_EQ(readFile("data/target/big.txt"), "the old target");
  EXPECT_EQ(QDir(QDir(data).filePath("target")).entryList(QDir::Files | QDir::Hidden), QStringList{"big.txt"});
}

TEST_F(SmallFileDialogsTest, RenameAndDuplicateActOnTheCurrentEntry) {
  w->selectNames({"alpha.txt"});
  w->ListView1->setCurrentIndex(w->listModel->index(0, 0));
  QString shownOld;
  frmRenFile::setRunner([&](frmRenFile &r) {
    shownOld = r.Text1->text();
    r.Text2->setText("beta.txt");
    r.cmdAccept->click();  // taken: said, the window stays
    r.Text2->setText("gamma.txt");
    r.cmdAccept->click();
  });
  prompts().clear();
  item("&Edit", "&Rename file")->trigger();
  EXPECT_EQ(shownOld, "alpha.txt");
  ASSERT_GE(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "A file with this name already exists in the current directory.\r\n\r\nbeta.txt\r\n");
  EXPECT_EQ(readFile("data/beta.txt"), "bb");
  EXPECT_EQ(readFile("data/gamma.txt"), "a");
  EXPECT_EQ(w->listedNames(), (QStringList{"beta.txt", "gamma.txt"}));

  w->ListView1->setCurrentIndex(w->listModel->index(0, 0));
  frmDupFile::setRunner([&](frmDupFile &d) {
    EXPECT_EQ(d.Text1->text(), "beta.txt");
    d.Text2->setText("beta copy.txt");
    d.cmdAccept->click();
  });
  item("&Edit", "D&uplicate file")->trigger();
  EXPECT_EQ(readFile("data/beta copy.txt"), "bb");
  EXPECT_TRUE(w->listedNames().contains("beta copy.txt"));

  // The pop-up's entries reach the same windows.
  int renames = 0, duplicates = 0;
  frmRenFile::setRunner([&](frmRenFile &) { ++renames; });
  frmDupFile::setRunner([&](frmDupFile &) { ++duplicates; });
  popup("Rename file");
  popup("Duplicate file");
  EXPECT_EQ(renames, 1);
  EXPECT_EQ(duplicates, 1);
}

// After F2 the renamed file is the current entry, so Ctrl+Ins duplicates
// the file the list shows marked.
TEST_F(SmallFileDialogsTest, TheRenamedFileBecomesTheCurrentEntry) {
  QApplication::setActiveWindow(w.get());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  w->ListView1->setFocus();
  w->ListView1->setCurrentIndex(w->listModel->index(0, 0));
  frmRenFile::setRunner([](frmRenFile &r) {
    r.Text2->setText("zeta.txt");
    r.cmdAccept->click();
  });
  QTest::keyClick(w->ListView1, Qt::Key_F2);
  ASSERT_EQ(w->listedNames(), (QStringList{"beta.txt", "zeta.txt"}));
  EXPECT_EQ(w->ListView1->currentIndex().row(), 1);
  EXPECT_EQ(w->txtInputLine->text(), "zeta.txt");
  QString duplicated;
  frmDupFile::setRunner([&](frmDupFile &d) { duplicated = d.Text1->text(); });
  QTest::keyClick(w->ListView1, Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(duplicated, "zeta.txt");
}

// After Ctrl+Ins the input line and the marked entry still name the file
// that was duplicated, whether the copy was made or not.
TEST_F(SmallFileDialogsTest, TheDuplicatedFileStaysTheCurrentEntryAndInputLine) {
  QApplication::setActiveWindow(w.get());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  for (const bool accept : {false, true}) {
    SCOPED_TRACE(accept ? "accept" : "cancel");
    w->ListView1->setFocus();
    w->selectNames({"beta.txt"});
    w->ListView1->setCurrentIndex(w->listModel->index(w->listedNames().indexOf("beta.txt"), 0));
    ASSERT_EQ(w->txtInputLine->text(), "beta.txt");
    frmDupFile::setRunner([accept](frmDupFile &d) {
      if (accept) {
        d.Text2->setText("aardvark.txt");
        d.cmdAccept->click();
      } else {
        d.cmdCancel->click();
      }
    });
    QTest::keyClick(w->ListView1, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(w->listedNames().contains("aardvark.txt"), accept);
    const int current = w->ListView1->currentIndex().row();
    ASSERT_GE(current, 0);
    EXPECT_EQ(w->listedNames().value(current), "beta.txt");
    EXPECT_EQ(w->txtInputLine->text(), "beta.txt");
  }
}

// The rename window opens with the caret in the new name; the old name
// cannot be edited in place of it.
TEST_F(SmallFileDialogsTest, TheRenameWindowTypesIntoTheNewName) {
  QApplication::setActiveWindow(w.get());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  w->ListView1->setFocus();
  w->ListView1->setCurrentIndex(w->listModel->index(0, 0));
  bool oldNameLocked = false;
  frmRenFile::setRunner([&](frmRenFile &r) {
    r.show();
    QApplication::setActiveWindow(&r);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&r));
    oldNameLocked = r.Text1->isReadOnly();
    QWidget *typed = QApplication::focusWidget();
    ASSERT_TRUE(typed);
    QTest::keyClick(typed, Qt::Key_Home);
    QTest::keyClicks(typed, "new ");
    QTest::keyClick(typed, Qt::Key_Return);
  });
  QTest::keyClick(w->ListView1, Qt::Key_F2);
  EXPECT_TRUE(oldNameLocked);
  EXPECT_EQ(w->listedNames(), (QStringList{"beta.txt", "new alpha.txt"}));
}

// F11 joins the ticked entries as well as the selected ones.
TEST_F(SmallFileDialogsTest, TheCompositeFileJoinsTheTickedEntries) {
  writeFile("data/gamma.txt", "ccc");
  w->RefreshFileList();
  QApplication::setActiveWindow(w.get());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  w->ListView1->setFocus();
  w->selectNames({});
  w->listModel->setChecked(0, true);
  w->listModel->setChecked(2, true);
  QString asked;
  frmJoinFiles::setRunner([&](frmJoinFiles &j) {
    asked = j.Label1->text();
    j.txtJoinedFile->setText("joined.txt");
    j.cmdJoin->click();
  });
  prompts().clear();
  QTest::keyClick(w->ListView1, Qt::Key_F11);
  frmJoinFiles::setRunner({});
  EXPECT_EQ(asked, "Join 2 files;  Enter file name for output:");
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  EXPECT_EQ(readFile("data/joined.txt"), QByteArray("\xA7" "1 File: alpha.txt \xA7\r\na\r\n"
                                                    "\xA7" "1 File: gamma.txt \xA7\r\nccc"));
}

// An empty name, ".." or a name with "/" makes no folder and points
// nowhere; a good name makes it in the listed folder.
TEST_F(SmallFileDialogsTest, MakeFolderRefusesNamesThatAreNoFolderOfItsOwn) {
  QStringList refused;
  frmNewDir::setRunner([&](frmNewDir &d) {
    for (const char *bad : {"", "  ", "..", "a/b"}) {
      prompts().clear();
      d.Text2->setText(bad);
      EXPECT_FALSE(d.AcceptName()) << bad;
      refused << prompts().messages.value(0).text;
    }
    d.Text2->setText("New");
    d.cmdAccept->click();
  });
  item("F&olders", "&Make folder")->trigger();
  for (const QString &text : refused) EXPECT_FALSE(text.isEmpty());
  // An empty or blank name is asked for, not called forbidden.
  EXPECT_EQ(refused.value(0), "Enter a name for the new folder.");
  EXPECT_EQ(refused.value(1), "Enter a name for the new folder.");
  EXPECT_TRUE(QFileInfo(QDir(data).filePath("New")).isDir());
  EXPECT_FALSE(QFileInfo(QDir(data).filePath("a")).exists());
  EXPECT_EQ(w->listedFolder(), data);

  // A folder that is there already is the one meant: said, and taken.
  QString frame;
  frmNewDir::setRunner([&](frmNewDir &d) {
    frame = d.findChildren<QGroupBox *>().last()->title();
    prompts().clear();
    d.Text2->setText("New");
    EXPECT_TRUE(d.AcceptName());
  });
  item("F&olders", "&Make folder")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "This directory already exists and will be used.\r\n\r\nNew");
  EXPECT_EQ(Host::current().value("NewFolderPath").toString(), QDir(data).filePath("New"));
  EXPECT_EQ(frame, " Current Dir. :  " + QDir::toNativeSeparators(data) + " ");

  // A folder that cannot be made is said with the system's reason: here
  // the listed folder went away while the window was open.
  QDir(data).mkdir("going");
  w->goToFolder(QDir(data).filePath("going"));
  frmNewDir::setRunner([&](frmNewDir &d) {
    QDir(data).rmdir("going");
    prompts().clear();
    d.Text2->setText("Inner");
    EXPECT_FALSE(d.AcceptName());
  });
  item("F&olders", "&Make folder")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "Error creating directory:   Inner\n\r\nError:   No such file or directory\n\r\nIs this drive access protected ?");
}

TEST_F(SmallFileDialogsTest, RenameFolderListsTheRenamedFolderAndRefusesATakenName) {
  QDir(data).mkdir("sub");
  QDir(data).mkdir("taken");
  writeFile("data/sub/inside.txt", "i");
  w->goToFolder(QDir(data).filePath("sub"));
  frmRenDir::setRunner([&](frmRenDir &d) {
    EXPECT_EQ(d.Text1->text(), QDir::toNativeSeparators(QDir(data).filePath("sub")));
    EXPECT_EQ(d.Text2->text(), "sub");
    prompts().clear();
    d.Text2->setText("taken");
    d.cmdAccept->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "A directory with this name already exists on the current drive.\r\n\r\n" +
                                              QDir::toNativeSeparators(QDir(data).filePath("taken")));
    d.Text2->setText("renamed");
    d.cmdAccept->click();
  });
  item("F&olders", "Re&name folder")->trigger();
  EXPECT_FALSE(QFileInfo::exists(QDir(data).filePath("sub")));
  EXPECT_EQ(readFile("data/renamed/inside.txt"), "i");
  EXPECT_EQ(w->listedFolder(), QDir(data).filePath("renamed"));
  EXPECT_EQ(w->listedNames(), QStringList{"inside.txt"});
}

TEST_F(SmallFileDialogsTest, InformationCountsTheListedFilesAndTheirSize) {
  QString title, frame, text;
  frmDirectoryInfo::setRunner([&](frmDirectoryInfo &d) {
    title = d.windowTitle();
    frame = d.findChild<QGroupBox *>()->title();
    text = d.Text1->toPlainText().remove(QLatin1Char('\r'));
  });
  item("&File", "&Information")->trigger();
  EXPECT_EQ(title, "Information on current directory");
  EXPECT_EQ(frame, " " + QDir::toNativeSeparators(data) + " ");
  EXPECT_TRUE(text.startsWith("No. of files      2\nTotal size         3\nFile template     ")) << text.toStdString();
  // Time and date follow the template; the drive's two lines come last.
  const QStringList lines = text.split('\n');
  ASSERT_EQ(lines.size(), 8) << text.toStdString();
  EXPECT_TRUE(lines[3].startsWith("Time       ")) << text.toStdString();
  EXPECT_TRUE(lines[4].startsWith("Date       ")) << text.toStdString();
  EXPECT_EQ(lines[5], "");
  EXPECT_TRUE(lines[6].startsWith("Total space     ")) << text.toStdString();
  EXPECT_TRUE(lines[7].startsWith("Free space      ")) << text.toStdString();
  // An empty folder counts "0", from the tool button too.
  QDir(data).mkdir("empty");
  w->goToFolder(QDir(data).filePath("empty"));
  w->btnDirInfo->trigger();
  EXPECT_TRUE(text.startsWith("No. of files      0\nTotal size         0\n")) << text.toStdString();
}

TEST_F(SmallFileDialogsTest, DateStyleAndStampOfTheMarkedFiles) {
  frmSetType::setRunner([](frmSetType &t) {
    t.lstDateType->setCurrentRow(1);
    t.lstTimeType->setCurrentRow(1);
    t.cmdOk->click();
  });
  QFile old(path("data/alpha.txt"));
  ASSERT_TRUE(old.open(QIODevice::ReadWrite));
  ASSERT_TRUE(old.setFileTime(QDateTime(QDate(2001, 2, 3), QTime(16, 5)), QFileDevice::FileModificationTime));
  old.close();
  w->RefreshFileList();
  const auto shownDate = [&] { return w->listModel->index(0, 3).data().toString(); };
  EXPECT_TRUE(shownDate().contains("02/03/2001")) << shownDate().toStdString();
  item("&Miscellaneous", "&Date/time")->trigger();
  EXPECT_EQ(settings->number(fiu::DateStyle), 1);
  EXPECT_EQ(settings->number(fiu::TimeStyle), 1);
  // The list shows the new style at once.
  EXPECT_TRUE(shownDate().contains("03.02.2001")) << shownDate().toStdString();
  EXPECT_TRUE(shownDate().contains("16:05")) << shownDate().toStdString();
  EXPECT_FALSE(shownDate().contains("PM")) << shownDate().toStdString();
  int asked = -1;
  frmFileDate::setRunner([&](frmFileDate &d) {
    asked = Host::current().value("FileStampCount").toInt();
    d.Proceed();
  });
  w->selectNames({"alpha.txt"});
  item("&Miscellaneous", "Date st&amp for files")->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(QFileInfo(path("data/alpha.txt")).lastModified().date(), QDate::currentDate());
  EXPECT_EQ(readFile("data/alpha.txt"), "a");
}

// The stored templates an editor saved again as UTF-16 are read by their
// characters and kept when one is added; a list whose bytes make no lines
// is said and never written over.
TEST_F(SmallFileDialogsTest, StoredTemplatesInUtf16AreKeptAndAListOfNoLinesIsNeverWrittenOver) {
  QByteArray wide("\xFF\xFE");
  for (QChar ch : QStringLiteral("*.txt\r\n*.\u0416\u0436\r\n")) {
    wide += char(ch.unicode() & 0xFF);
    wide += char(ch.unicode() >> 8);
  }
  const QString list = writeFile("VH-CustomTemplates.lst", wide);
  QStringList shown;
  frmCustomTemplate::setRunner([&shown](frmCustomTemplate &t) {
    for (int i = 0; i < t.lstTemplates->count(); ++i) shown << t.lstTemplates->item(i)->text();
    t.txtCustomTemplate->setText("a*.txt");
    t.cmdStoreTemplate->click();
    t.Proceed();
  });
  prompts().messages.clear();
  item("&File", "File te&mplate")->trigger();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(shown, (QStringList{"*.txt", QStringLiteral("*.\u0416\u0436")}));
  const ListFileContents back = readListFile(list);
  EXPECT_EQ(back.lines, (QStringList{"*.txt", QStringLiteral("*.\u0416\u0436"), "a*.txt"}));

  const QByteArray binary("*.txt\r\n\0\x01\x02\r\n", 10);
  writeFile("VH-CustomTemplates.lst", binary);
  prompts().messages.clear();
  item("&File", "File te&mplate")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot read this file :")) << prompts().messages[0].text.toStdString();
  EXPECT_EQ(readFile("VH-CustomTemplates.lst"), binary);
}

TEST_F(SmallFileDialogsTest, TemplateListerAndFileNameWindows) {
  frmCustomTemplate::setRunner([](frmCustomTemplate &t) {
    t.txtCustomTemplate->setText("b*.txt");
    t.Proceed();
  });
  item("&File", "File te&mplate")->trigger();
  EXPECT_EQ(w->txtSearchSpec->currentText(), "b*.txt");
  EXPECT_EQ(w->listedNames(), QStringList{"beta.txt"});

  // The extension is kept upper-cased; a cancelled choice keeps the program.
  settings->set(fiu::ListerProgram, "/usr/bin/less");
  std::optional<QString> answer;
  setFileDialogHook([&](const FileDialogRequest &r) {
    EXPECT_TRUE(r.executablesOnly);
    EXPECT_EQ(r.title, "Program for files in LOG");
    return answer;
  });
  frmListerProgram::setRunner([&](frmListerProgram &l) {
    EXPECT_EQ(l.windowTitle(), "Set program and extension");
    EXPECT_EQ(l.txtProgram->text(), "/usr/bin/less");
    l.txtExtension->clear();
    QTest::keyClicks(l.txtExtension, "log");
    l.cmdSetProgram->click();
    EXPECT_EQ(l.txtProgram->text(), "/usr/bin/less");
    answer = QStringLiteral("/bin/cat");
    l.cmdSetProgram->click();
    l.cmdOk->click();
  });
  item("&View", "&Set your viewer program")->trigger();
  EXPECT_EQ(settings->text(fiu::ListerExtension), "LOG");
  EXPECT_EQ(settings->text(fiu::ListerProgram), "/bin/cat");

  int named = 0;
  frmEnterFileName::setRunner([&](frmEnterFileName &e) {
    ++named;
    e.txtFileName->setText("new name.txt");
    e.Accept();
  });
  w->txtInputLine->setFocus();
  QTest::keyClick(w->txtInputLine, Qt::Key_F1);
  w->cmdEnterFileName->click();
  EXPECT_EQ(named, 2);
  EXPECT_EQ(w->txtInputLine->text(), "new name.txt");
}

// Ctrl+Alt+U lists the folder's names once; a file that cannot be read is
// said and nothing opens.
TEST_F(SmallFileDialogsTest, TheFileNameWindowFromF1ShowsTheProgramsFrameCaption) {
  QString caption;
  frmEnterFileName::setRunner([&](frmEnterFileName &e) {
    caption = e.Frame1->title();
    e.Reject();
  });
  w->txtInputLine->setFocus();
  QTest::keyClick(w->txtInputLine, Qt::Key_F1);
  EXPECT_EQ(caption, " Enter name of file to save    (F5 = increase font; Ctrl-F5 = descrease font) ");
}

TEST_F(SmallFileDialogsTest, UnicodeNamesWindowFromItsKey) {
  installProgramSmallWindows();
  writeFile(QString::fromUtf8("data/\u03B1\u03B2.txt"), "greek");
  ASSERT_TRUE(QFile::link(path("data/missing-target"), path(QString::fromUtf8("data/\u03C9-broken.txt"))));
  int shown = 0;
  QString count;
  frmUnicodeFiles::setRunner([&](frmUnicodeFiles &u) {
    ++shown;
    u.show();
    count = u.lblCount->text();
    EXPECT_EQ(u.btnHideNonUnicode->text(), "&Toggle view mode");
    EXPECT_EQ(u.unicodeNames().size(), 2);
    // Both grids carry their one column's title.
    for (QTreeView *grid : {u.igFiles, u.igFiles2}) {
      EXPECT_FALSE(grid->isHeaderHidden());
      EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "File name");
      EXPECT_EQ(grid->model()->columnCount(), 1);
    }
    // The Unicode-only grid is in front after the listing.
    ASSERT_FALSE(u.igFiles2->isHidden());
    for (int r = 0; r < u.igFiles2->model()->rowCount(); ++r) {
      const QModelIndex i = u.igFiles2->model()->index(r, 0);
      if (!i.data().toString().contains(QChar(0x03C9))) continue;
      u.igFiles2->setCurrentIndex(i);
    }
    prompts().clear();
    u.cmdView->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot load this file :")) << prompts().messages[0].text.toStdString();
    // Space and Enter view a file from the full grid, not from the other.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
      prompts().clear();
      QTest::keyClick(u.igFiles2, key);
      EXPECT_TRUE(prompts().messages.isEmpty()) << key;
    }
    u.ToggleDisplay();
    ASSERT_FALSE(u.igFiles->isHidden());
    for (int r = 0; r < u.igFiles->model()->rowCount(); ++r) {
      const QModelIndex i = u.igFiles->model()->index(r, 0);
      if (i.data().toString().contains(QChar(0x03C9))) u.igFiles->setCurrentIndex(i);
    }
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
      prompts().clear();
      QTest::keyClick(u.igFiles, key);
      ASSERT_EQ(prompts().messages.size(), 1) << key;
      EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot load this file :")) << key;
    }
    u.reject();
  });
  // Reading the folder with such names opens the window by itself; the key
  // opens it again.
  w->RefreshFileList();
  EXPECT_EQ(shown, 1);
  count.clear();
  w->ListView1->setFocus();
  QTest::keyClick(w->ListView1, Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(count, "4 / 2");
}

// The window's menu bar and its buttons carry the same access keys; Alt and
// the key run the command instead of only moving the focus between them.
TEST_F(SmallFileDialogsTest, UnicodeNamesWindowCommandsAnswerTheirAccessKeys) {
  installProgramSmallWindows();
  writeFile(QString::fromUtf8("data/\u03B1\u03B2.txt"), "greek");
  int shown = 0;
  frmUnicodeFiles::setRunner([&](frmUnicodeFiles &u) {
    ++shown;
    u.show();
    QApplication::setActiveWindow(&u);
    ASSERT_FALSE(u.igFiles2->isHidden());
    QTest::keyClick(&u, Qt::Key_T, Qt::AltModifier);
    EXPECT_FALSE(u.igFiles->isHidden());
    EXPECT_TRUE(u.igFiles2->isHidden());
    QTest::keyClick(&u, Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(u.igFiles->isHidden());
    EXPECT_FALSE(u.igFiles2->isHidden());
    u.reject();
  });
  w->ListView1->setFocus();
  QTest::keyClick(w->ListView1, Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_GE(shown, 1);
}

// "Find file in list" of the file window answers the program's
// shared window keys, Ctrl+E included; Esc closes it with nothing searched.
TEST_F(SmallFileDialogsTest, FindFileInListAnswersTheSharedWindowKeys) {
  installProgramSmallWindows();
  QStringList ran;
  for (const char *id : {"StorageArea", "InternalEditor", "RunTextEditor", "WebsiteList"})
    CorpusCommands::shared().provide(QString::fromLatin1(id), [&ran, id] { ran << id; });
  int shown = 0;
  frmFindStingInList::setRunner([&](frmFindStingInList &f) {
    ++shown;
    f.show();
    QApplication::setActiveWindow(&f);
    f.txtStrToFind->setFocus();
    QTest::keyClick(f.txtStrToFind, Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(f.txtStrToFind, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(f.txtStrToFind, Qt::Key_J, Qt::ControlModifier);
    QTest::keyClick(f.txtStrToFind, Qt::Key_W, Qt::AltModifier);
    QTest::keyClick(f.txtStrToFind, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
  });
  w->mnuFileFindFile->trigger();
  frmFindStingInList::setRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(ran, (QStringList{"StorageArea", "InternalEditor", "RunTextEditor", "WebsiteList"}));
}

// The small windows answer the program's shared window keys: Ctrl+G the
// storage area everywhere, Ctrl+E the internal editor only where the
// program has it (the rename window, not the new-folder window).
TEST_F(SmallFileDialogsTest, SmallWindowsAnswerTheSharedWindowKeys) {
  installProgramSmallWindows();
  QStringList ran;
  for (const char *id : {"StorageArea", "InternalEditor"})
    CorpusCommands::shared().provide(QString::fromLatin1(id), [&ran, id] { ran << id; });
  const auto press = [](QDialog &d, QWidget *target) {
    d.show();
    QTest::keyClick(target, Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_E, Qt::ControlModifier);
  };
  frmRenFile::setRunner([&](frmRenFile &r) { press(r, r.Text2); });
  frmNewDir::setRunner([&](frmNewDir &d) { press(d, d.Text2); });
  w->ListView1->setCurrentIndex(w->listModel->index(0, 0));
  item("&Edit", "&Rename file")->trigger();
  EXPECT_EQ(ran, (QStringList{"StorageArea", "InternalEditor"}));
  ran.clear();
  item("F&olders", "&Make folder")->trigger();
  EXPECT_EQ(ran, QStringList{"StorageArea"});
}

}  // namespace
}  // namespace vh::corpus
