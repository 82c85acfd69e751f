#include "word_processor/file_choosers/scribe_picker.h"

#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/core/find_string_in_list.h"
#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/name_dialogs.h"
#include "common/core/recycle_bin.h"
#include "common/core/rename_window.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/shared_file_windows.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/testing/environment_override.h"
#include "common/testing/program_folder_fixture.h"
#include "common/testing/prompt_recorder.h"

namespace vh::scribe {
namespace {

class ScribePickerTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    Host::install(&host_);
  }
  void TearDown() override {
    frmGetFileFromTree::setRunner({});
    frmDupFile::setRunner({});
    Host::install(nullptr);
    ProgramFolderTest::TearDown();
  }
  // The picker's menu item by its caption.
  static QAction *item(frmGetFileFromTree &p, const QString &caption) {
    for (QAction *a : p.findChildren<QAction *>())
      if (a->text() == caption) return a;
    return nullptr;
  }
  Host host_;
};

TEST_F(ScribePickerTest, FolderDeleteRefusals) {
  writeFile("full/a.rtf", "x");
  QDir(folder()).mkdir("empty");
  EXPECT_EQ(folderDeleteRefusal("/"), "Can't delete the root folder!");
  EXPECT_EQ(folderDeleteRefusal(path("full")), "Folder not empty!");
  EXPECT_EQ(folderDeleteRefusal(path("empty")), "");
  // The root of a second drive is a root as well, even when it is empty.
  setDriveTableOverride(fakeDrives("CD"));
  EXPECT_EQ(folderDeleteRefusal(path("d")), "Can't delete the root folder!");
  EXPECT_EQ(folderDeleteRefusal(path("d") + "/"), "Can't delete the root folder!");
}

TEST_F(ScribePickerTest, SaveModeReturnsTheTypedNameInTheShownFolder) {
  writeFile("texts/a.rtf", "x");
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    EXPECT_TRUE(p.saveMode());
    EXPECT_EQ(p.windowTitle(), "Save list   |   SAVING FILE");
    p.txtFileName->setText("new.lst");
    p.Accept();
  });
  const QString chosen = PickFileFromTree(nullptr, "Save list", "*.lst", path("texts/old.lst"), true);
  EXPECT_EQ(chosen, path("texts/new.lst"));
  EXPECT_EQ(host_.DialogResult, 0);
}

TEST_F(ScribePickerTest, DuplicateFromTheMenuCopiesTheCurrentFile) {
  writeFile("texts/a.rtf", "alpha");
  frmDupFile::setRunner([](frmDupFile &d) {
    d.Text2->setText("a2.rtf");
    d.AcceptName();
  });
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ASSERT_TRUE(p.selectName("a.rtf"));
    QAction *dup = item(p, "&Duplicate file");
    ASSERT_NE(dup, nullptr);
    EXPECT_EQ(dup->shortcut(), QKeySequence("Ctrl+Ins"));
    dup->trigger();
    EXPECT_TRUE(p.listedNames().contains("a2.rtf"));
    p.Cancel();
  });
  EXPECT_EQ(PickFileFromTree(nullptr, "", "*.*", path("texts/a.rtf"), false), "");
  EXPECT_EQ(readFile("texts/a2.rtf"), "alpha");
}

TEST_F(ScribePickerTest, DuplicateFromTheMenuCopiesThePresentNameAsEditedAndRefusesACaseTwin) {
  writeFile("texts/a.rtf", "alpha");
  writeFile("texts/b.rtf", "beta");
  frmDupFile::setRunner([this](frmDupFile &d) {
    EXPECT_EQ(d.windowTitle(), "Enter name for file duplicate");
    EXPECT_EQ(d.minimumWidth(), twipsToPixels(8565));
    EXPECT_EQ(d.maximumHeight(), twipsToPixels(3300));
    d.Text2->setText("A.RTF");
    EXPECT_FALSE(d.AcceptName());
    d.Text1->setText("b.rtf");
    d.Text2->setText("b2.rtf");
    QTest::keyClick(d.Text2, Qt::Key_Return);
  });
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ASSERT_TRUE(p.selectName("a.rtf"));
    item(p, "&Duplicate file")->trigger();
    EXPECT_TRUE(p.listedNames().contains("b2.rtf"));
    EXPECT_FALSE(p.listedNames().contains("A.RTF"));
    p.Cancel();
  });
  PickFileFromTree(nullptr, "", "*.*", path("texts/a.rtf"), false);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("A file with this name already exists"));
  EXPECT_EQ(readFile("texts/b2.rtf"), "beta");
}

TEST_F(ScribePickerTest, DeleteFolderAsksAndGoesToTheParent) {
  QDir(folder()).mkpath("texts/empty");
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.SetTreePath(path("texts/empty"));
    prompts().queueAnswer(mb::Yes);
    item(p, "&Delete folder")->trigger();
    EXPECT_EQ(p.currentFolder(), path("texts"));
    p.Cancel();
  });
  PickFileFromTree(nullptr, "", "*.*", path("texts/empty/x"), false);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].title, "Please confirm");
  EXPECT_FALSE(QFileInfo::exists(path("texts/empty")));
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

class OpenWithHost : public Host {
 public:
  void showOpenWithDialog() override {
    DialogResult = 1;
    setValue("OpenWithCommand", "/opt/viewer");
  }
};

TEST_F(ScribePickerTest, ViewFileSendsTheFileWhereItsEndingSays) {
  const QString clip = writeFile("files/clip.mp4", "x");
  writeFile("files/page.html", "<p>x</p>");
  auto &prompts = vh::test::PromptRecorder::current();
  prompts.clear();
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ASSERT_TRUE(p.selectName("clip.mp4"));
    p.cmdViewFile->click();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, "View mode not possible (file not a text). ");
    // A page asks whether the browser should have it; Cancel opens nothing.
    ASSERT_TRUE(p.selectName("page.html"));
    prompts.queueAnswer(mb::Cancel);
    item(p, "&View file")->trigger();
    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_TRUE(prompts.messages[1].text.startsWith("Load this file with internet browser ?\r\n\r\n"));
    EXPECT_TRUE(Host::current().value(QStringLiteral("TextWindowFile")).toString().isEmpty());
    p.Cancel();
  });
  PickFileFromTree(nullptr, "", "*.*", clip, false);
}

TEST_F(ScribePickerTest, ViewWithUserProgramPassesTheFileAsOneArgument) {
  OpenWithHost h;
  Host::install(&h);
  const QString file = writeFile("my texts/a b;rm.rtf", "x");
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started.append(s);
    return true;
  });
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ASSERT_TRUE(p.selectName("a b;rm.rtf"));
    item(p, "View &with user program")->trigger();
    p.Cancel();
  });
  PickFileFromTree(nullptr, "", "*.*", file, false);
  setProgramStarter({});
  Host::install(&host_);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, "/opt/viewer");
  EXPECT_EQ(started[0].arguments, QStringList{file});
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

// Saving, the name box holds the name to save under: a folder chosen in the
// tree lists its files but leaves the name typed; a pick in the list takes one.
TEST_F(ScribePickerTest, SavingAFolderChosenInTheTreeKeepsTheNameTyped) {
  writeFile("texts/a.lst", "a");
  writeFile("other/kept.lst", "kept");
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.show();
    QApplication::processEvents();
    EXPECT_EQ(p.txtFileName->text(), "x.lst");
    p.txtFileName->setText("new.lst");
    p.TreeView1->SetTreePath(path("other"));
    QTreeWidgetItem *node = p.TreeView1->currentItem();
    ASSERT_NE(node, nullptr);
    // A click on the folder's node, whatever part of the tree is in view.
    Q_EMIT p.TreeView1->itemClicked(node, 0);
    ASSERT_EQ(p.currentFolder(), path("other"));
    EXPECT_EQ(p.listedNames(), QStringList{"kept.lst"});
    EXPECT_EQ(p.txtFullPath->text(), path("other"));
    EXPECT_EQ(p.txtFileName->text(), "new.lst");
    // The pattern listing anew keeps it as well.
    p.txtSearchSpec->setCurrentText("*.*");
    EXPECT_EQ(p.txtFileName->text(), "new.lst");
    p.Accept();
  });
  EXPECT_EQ(PickFileFromTree(nullptr, "Save list", "*.lst", path("texts/x.lst"), true), path("other/new.lst"));
  EXPECT_EQ(readFile("other/kept.lst"), "kept");
}

// Choosing a file to open, the name box only shows the entry taken: it
// cannot be typed into, and the focus cycle passes it by.
TEST_F(ScribePickerTest, TheNameBoxTakesANameOnlyWhenSaving) {
  writeFile("texts/a.rtf", "x");
  for (const bool save : {false, true}) {
    frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
      p.show();
      QApplication::processEvents();
      EXPECT_EQ(p.txtFileName->isEnabled(), save);
      p.ListView1->setFocus();
      QTest::keyClick(p.ListView1, Qt::Key_X, Qt::AltModifier);
      QTest::keyClick(p.ListView1, Qt::Key_X, Qt::AltModifier);
      EXPECT_EQ(QApplication::focusWidget() == p.txtFileName, save);
      p.Cancel();
    });
    PickFileFromTree(nullptr, "", "*.*", path("texts/a.rtf"), save);
  }
}

// Saving, a folder is no name to save under, and a link whose file is gone
// is a name in use: the one is refused, the other asked about.
TEST_F(ScribePickerTest, SavingAFolderIsRefusedAndADanglingLinkIsAskedAbout) {
  QDir(folder()).mkpath("out/sub");
  ASSERT_TRUE(QFile::link(path("out/nowhere.lst"), path("out/gone.lst")));
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    prompts().clear();
    p.txtFileName->setText("sub");
    p.Accept();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("A folder of this name exists:"));
    EXPECT_NE(p.result(), QDialog::Accepted);
    prompts().clear();
    prompts().queueAnswer(mb::No);
    p.txtFileName->setText("gone.lst");
    p.Accept();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("Overwrite disk version of this file ?"));
    EXPECT_NE(p.result(), QDialog::Accepted);
    p.Cancel();
  });
  EXPECT_EQ(PickFileFromTree(nullptr, "Save list", "*.lst", path("out/x.lst"), true), "");
  EXPECT_FALSE(QFileInfo::exists(path("out/nowhere.lst")));
}

// A typed name with a folder in it that is no full path lies in the folder
// shown, not in whatever folder the program stands in.
TEST_F(ScribePickerTest, ATypedRelativePathIsTakenInTheFolderShown) {
  writeFile("texts/a.lst", "a");
  QDir(folder()).mkpath("texts/sub");
  QDir(folder()).mkpath("elsewhere");
  struct Case {
    const char *typed, *expected;
  } cases[] = {{"sub/new.lst", "texts/sub/new.lst"}, {"../up.lst", "up.lst"}};
  for (const Case &c : cases) {
    frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
      QDir::setCurrent(path("elsewhere"));
      p.txtFileName->setText(QString::fromLatin1(c.typed));
      p.Accept();
    });
    EXPECT_EQ(PickFileFromTree(nullptr, "Save list", "*.lst", path("texts/x.lst"), true), path(c.expected)) << c.typed;
  }
  // A full path stands as typed.
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.txtFileName->setText(path("elsewhere/full.lst"));
    p.Accept();
  });
  EXPECT_EQ(PickFileFromTree(nullptr, "Save list", "*.lst", path("texts/x.lst"), true), path("elsewhere/full.lst"));
}

TEST_F(ScribePickerTest, FolderModeReturnsTheFolderWhateverFileIsSelected) {
  writeFile("texts/a.rtf", "x");
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ASSERT_TRUE(p.selectName("a.rtf"));
    p.Accept();
  });
  EXPECT_EQ(PickFolderFromTree(nullptr, "Choose a folder", path("texts/a.rtf")), path("texts"));
  EXPECT_EQ(host_.value("PickerFolderMode").toInt(), 0);
  // Open mode again afterwards: the file itself.
  EXPECT_EQ(PickFileFromTree(nullptr, "", "*.*", path("texts/a.rtf"), false), path("texts/a.rtf"));
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

TEST_F(ScribePickerTest, PdfPatternGivesTypedNamesThePdfEnding) {
  writeFile("out/keep.txt", "x");
  struct Case {
    const char *pattern, *typed, *expected;
  } cases[] = {
      {"*.pdf", "report", "out/report.pdf"},
      {"*.pdf", "Report.PDF", "out/Report.PDF"},
      {"*.pdf", "notes.txt", "out/notes.txt.pdf"},
      {"*.*", "report", "out/report"},
      {"*.pdf;*.txt", "report", "out/report"},
  };
  for (const Case &c : cases) {
    frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
      p.txtFileName->setText(c.typed);
      p.Accept();
    });
    EXPECT_EQ(PickFileFromTree(nullptr, "Save as PDF", c.pattern, path("out/x"), true), path(c.expected))
        << c.pattern << " " << c.typed;
  }
}

TEST_F(ScribePickerTest, NameBoxKeysChangeTheEndingAndThePattern) {
  writeFile("texts/a.rtf", "x");
  struct Case {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char *name2, *pattern;
  } cases[] = {
      {"x.docx", Qt::Key_F3, Qt::NoModifier, "x.txt", "*.txt"},
      {"x.TXT", Qt::Key_F3, Qt::NoModifier, "x.rtf", "*.rtf"},
      {"x.rtf", Qt::Key_F3, Qt::NoModifier, "x.docx", "*.docx"},
      {"x", Qt::Key_F3, Qt::NoModifier, "x.txt", "*.txt"},
      {"x.pdf", Qt::Key_F3, Qt::NoModifier, "x.pdf", "*.lst"},
      {"annual report.txt", Qt::Key_F3, Qt::ControlModifier, "Annual_Report.docx", "*.docx"},
  };
  for (const Case &c : cases) {
    frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
      p.txtFileName->setText(c.name);
      QTest::keyClick(p.txtFileName, c.key, c.mods);
      EXPECT_EQ(p.txtFileName->text(), c.name2) << c.name;
      EXPECT_EQ(p.txtSearchSpec->currentText(), c.pattern) << c.name;
      p.Cancel();
    });
    PickFileFromTree(nullptr, "Save list", "*.lst", path("texts/old.lst"), true);
  }
}

TEST_F(ScribePickerTest, ListKeysOfTheWordProcessor) {
  writeFile("texts/alpha.rtf", "x");
  writeFile("texts/beta.rtf", "x");
  auto &prompts = vh::test::PromptRecorder::current();
  frmFindStingInList::setRunner([](frmFindStingInList &f) {
    f.txtStrToFind->setText("BET");
    f.Search();
  });
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ASSERT_TRUE(p.selectName("alpha.rtf"));
    // Ins reads the folder again.
    writeFile("texts/gamma.rtf", "x");
    EXPECT_FALSE(p.listedNames().contains("gamma.rtf"));
    QTest::keyClick(p.ListView1, Qt::Key_Insert);
    EXPECT_TRUE(p.listedNames().contains("gamma.rtf"));
    // Alt+S finds through "Find string in list".
    ASSERT_TRUE(p.selectName("alpha.rtf"));
    QTest::keyClick(p.ListView1, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(p.currentName(), "beta.rtf");
    // Programs outside the suite and windows the program lacks say so.
    prompts.clear();
    QTest::keyClick(p.ListView1, Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(p.TreeView1, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(p.ListView1, Qt::Key_F10, Qt::AltModifier);
    EXPECT_EQ(prompts.messages.size(), 3);
    // Plain Q is no command.
    QTest::keyClick(p.ListView1, Qt::Key_Q);
    EXPECT_EQ(prompts.messages.size(), 3);
    p.Cancel();
  });
  PickFileFromTree(nullptr, "", "*.rtf", path("texts/alpha.rtf"), false);
  frmFindStingInList::setRunner({});
}

TEST_F(ScribePickerTest, MenuKeysOfTheWordProcessor) {
  writeFile("texts/a.rtf", "x");
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    struct Case {
      const char *caption, *keys;
    } cases[] = {{"&Proceed", "F12"},
                 {"&Refresh", "Ctrl+F9"},
                 {"E&xit", "Ctrl+Q"},
                 {"&File info", "Ctrl+I"},
                 {"&Explorer", "Ctrl+Shift+F9"},
                 {"&View file", ""},
                 {"View &with user program", "Alt+Backspace"},
                 {"&Copy file(s)    ( Ctrl-C )", ""},
                 {"&Move file(s)    ( Ctrl-X )", ""},
                 {"Re&name file", ""},
                 {"&Duplicate file", "Ctrl+Ins"},
                 {"&Delete file(s)", "Shift+Del"},
                 {"&New folder", "F8"},
                 {"&Delete folder", "Shift+F8"},
                 {"&Rename folder", "Ctrl+F8"},
                 {"Directory &info", "F9"},
                 {"&Favourite locations", "Ctrl+Shift+F12"},
                 {"&Centre on screen", "Ctrl+Shift+F2"}};
    for (const Case &c : cases) {
      QAction *a = item(p, c.caption);
      ASSERT_NE(a, nullptr) << c.caption;
      EXPECT_EQ(a->shortcut(), QKeySequence(c.keys)) << c.caption;
    }
    // The word processor's text and list files.
    EXPECT_EQ(p.txtSearchSpec->itemText(4), "*.lst;*.cfl;*.txt;*.asc");
    ASSERT_TRUE(p.selectName("a.rtf"));
    item(p, "&Proceed")->trigger();
  });
  EXPECT_EQ(PickFileFromTree(nullptr, "", "*.*", path("texts/a.rtf"), false), path("texts/a.rtf"));
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

TEST_F(ScribePickerTest, ThePlainListShowsTheNamesAndTheNameBoxFollowsKeysClicksAndThePattern) {
  writeFile("texts/b.rtf", "x");
  writeFile("texts/A.rtf", "x");
  writeFile("texts/c.txt", "x");
  QDir(folder()).mkpath("empty");
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.show();
    QApplication::processEvents();
    // Names only: no item a name.
    EXPECT_EQ(p.ListItems, nullptr);
    EXPECT_EQ(p.listedNames(), (QStringList{"A.rtf", "b.rtf", "c.txt"}));
    EXPECT_EQ(p.lblFileCount->text(), "3");
    EXPECT_EQ(p.currentRow(), 0);
    EXPECT_EQ(p.txtFileName->text(), "A.rtf");
    p.ListView1->setFocus();
    QTest::keyClick(p.ListView1, Qt::Key_Down);
    EXPECT_EQ(p.currentName(), "b.rtf");
    EXPECT_EQ(p.txtFileName->text(), "b.rtf");
    QTest::keyClick(p.ListView1, Qt::Key_End);
    EXPECT_EQ(p.txtFileName->text(), "c.txt");
    // The pattern lists anew from the first entry.
    p.txtSearchSpec->setCurrentText("*.rtf");
    EXPECT_EQ(p.listedNames(), (QStringList{"A.rtf", "b.rtf"}));
    EXPECT_EQ(p.lblFileCount->text(), "2");
    EXPECT_EQ(p.txtFileName->text(), "A.rtf");
    // A folder without files: nothing current, the name box empty.
    p.SetTreePath(path("empty"));
    EXPECT_TRUE(p.listedNames().isEmpty());
    EXPECT_EQ(p.currentRow(), -1);
    EXPECT_EQ(p.txtFileName->text(), "");
    EXPECT_FALSE(p.selectName("A.rtf"));
    p.SetTreePath(path("texts"));
    EXPECT_EQ(p.listedNames(), (QStringList{"A.rtf", "b.rtf"}));
    // A click takes the name, a double click chooses it.
    const QRect second = p.ListView1->visualRect(p.ListView1->model()->index(1, 0));
    ASSERT_TRUE(second.isValid());
    QTest::mouseClick(p.ListView1->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(p.txtFileName->text(), "b.rtf");
    QTest::mouseDClick(p.ListView1->viewport(), Qt::LeftButton, {}, second.center());
  });
  EXPECT_EQ(PickFileFromTree(nullptr, "", "*.*", path("texts/x"), false), path("texts/b.rtf"));
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

class ScribePickerFileTest : public ScribePickerTest {
 protected:
  void SetUp() override {
    ScribePickerTest::SetUp();
    env_.set("XDG_DATA_HOME", path("home").toUtf8());
    setTrashFolders({path("home/Trash")});
    installSharedFileWindows(host_);
    writeFile("texts/a.rtf", "alpha");
    writeFile("texts/b.rtf", "beta");
    writeFile("texts/c.rtf", "gamma");
    QDir(folder()).mkpath("archive");
  }
  void TearDown() override {
    frmCopyMove::setRunner({});
    setTrashFolders({});
    ScribePickerTest::TearDown();
  }
  test::EnvironmentOverride env_;
  // Marks the named entries of the list, as Ctrl with a click does.
  static void mark(frmGetFileFromTree &p, const QStringList &names) {
    QItemSelectionModel *s = p.ListView1->selectionModel();
    s->clearSelection();
    for (const QString &n : names) {
      const int row = int(p.listedNames().indexOf(n));
      ASSERT_GE(row, 0) << n.toStdString();
      s->select(p.ListView1->model()->index(row, 0), QItemSelectionModel::Select);
    }
  }
  // The copy window sends its files to `target` and offers no Explorer.
  void copyWindowTargets(const QString &target, QStringList *names = nullptr) {
    frmCopyMove::setRunner([this, target, names](frmCopyMove &w) {
      if (names) *names = host_.value("MarkedFileNames").toStringList();
      w.txtFullPath->setText(target);
      prompts().queueAnswer(mb::No);
      w.cmdOk->click();
    });
  }
};

// Saving, deleting or duplicating a file of the list places an entry of the
// list again, which is no name the user picked: the name typed stays.
TEST_F(ScribePickerFileTest, SavingTheNameTypedOutlastsADeletionAndADuplicate) {
  frmDupFile::setRunner([](frmDupFile &w) {
    w.Text2->setText("b copy.rtf");
    w.cmdAccept->click();
  });
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.txtFileName->setText("new.rtf");
    mark(p, {"a.rtf"});
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(p.ListView1, Qt::Key_Delete);
    EXPECT_EQ(p.listedNames(), (QStringList{"b.rtf", "c.rtf"}));
    EXPECT_EQ(p.txtFileName->text(), "new.rtf");
    ASSERT_TRUE(p.selectName("b.rtf"));
    p.txtFileName->setText("new.rtf");
    item(p, "&Duplicate file")->trigger();
    EXPECT_EQ(p.listedNames(), (QStringList{"b copy.rtf", "b.rtf", "c.rtf"}));
    EXPECT_EQ(p.txtFileName->text(), "new.rtf");
    p.Accept();
  });
  EXPECT_EQ(PickFileFromTree(nullptr, "Save", "*.*", path("texts/x.rtf"), true), path("texts/new.rtf"));
  frmDupFile::setRunner({});
  EXPECT_EQ(readFile("texts/b copy.rtf"), "beta");
}

TEST_F(ScribePickerFileTest, DeleteAsksWithTheCountOfTheMarkedFilesAndSendsEachToTheTrash) {
  struct Case {
    QStringList marked;
    int answer;
    QStringList left;
  } cases[] = {
      {{"a.rtf", "c.rtf"}, mb::No, {"a.rtf", "b.rtf", "c.rtf"}},
      {{}, mb::Yes, {"a.rtf", "b.rtf", "c.rtf"}},
      {{"a.rtf", "c.rtf"}, mb::Yes, {"b.rtf"}},
  };
  for (const Case &c : cases) {
    frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
      mark(p, c.marked);
      prompts().clear();
      prompts().queueAnswer(c.answer);
      QTest::keyClick(p.ListView1, Qt::Key_Delete);
      ASSERT_EQ(prompts().messages.size(), 1);
      EXPECT_EQ(prompts().messages[0].text,
                QStringLiteral("Delete [ ") + QString::number(c.marked.size()) + QStringLiteral(" ] file(s) ?"));
      // No is the default answer.
      EXPECT_EQ(prompts().messages[0].defaultButton, 2);
      EXPECT_EQ(p.listedNames(), c.left);
      p.Cancel();
    });
    PickFileFromTree(nullptr, "", "*.*", path("texts/a.rtf"), false);
    EXPECT_EQ(QDir(path("texts")).entryList(QDir::Files), c.left);
  }
  // What went is in the trash, whole.
  EXPECT_EQ(readFile("home/Trash/files/a.rtf"), "alpha");
  EXPECT_EQ(readFile("home/Trash/files/c.rtf"), "gamma");
}

TEST_F(ScribePickerFileTest, CtrlCCopiesTheMarkedFilesAndCtrlXMovesTheCurrentOneWhenNoneIsMarked) {
  QStringList handed;
  // A list another window handed over before has no say here.
  host_.setValue("MarkedFilePaths", QStringList{path("texts/b.rtf")});
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    mark(p, {"a.rtf", "c.rtf"});
    copyWindowTargets(path("archive"), &handed);
    QTest::keyClick(p.ListView1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(handed, (QStringList{"a.rtf", "c.rtf"}));
    ASSERT_TRUE(p.selectName("b.rtf"));
    p.ListView1->selectionModel()->clearSelection();
    QTest::keyClick(p.ListView1, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(handed, QStringList{"b.rtf"});
    EXPECT_EQ(p.listedNames(), (QStringList{"a.rtf", "c.rtf"}));
    p.Cancel();
  });
  PickFileFromTree(nullptr, "", "*.*", path("texts/a.rtf"), false);
  EXPECT_EQ(readFile("archive/a.rtf"), "alpha");
  EXPECT_EQ(readFile("archive/c.rtf"), "gamma");
  EXPECT_EQ(readFile("archive/b.rtf"), "beta");
  EXPECT_EQ(readFile("texts/a.rtf"), "alpha");
  EXPECT_FALSE(QFileInfo::exists(path("texts/b.rtf")));
}

TEST_F(ScribePickerFileTest, TheBarHoldsMoveCopyFavouritesAndCentreAndTheirButtonsRunThem) {
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    struct Case {
      const char *name, *tip;
    } cases[] = {{"cmdOk", "Proceed (load/save file)"},
                 {"cmdCancel", "Close window"},
                 {"cmdMove", "Move file(s)"},
                 {"cmdCopy", "Copy file(s)"},
                 {"cmdFavLocs", "Show window with favourite locations"},
                 {"cmdCentreOnScreen", "Centre window on screen"},
                 {"cmdViewFile", "View current file"},
                 {"cmdFileInfo", "File info"},
                 {"cmdExplorer", "Windows Explorer"},
                 {"cmdRebuild", "Refresh tree and list"},
                 {"cmdDelete", "Delete file(s)"},
                 {"cmdRename", "Rename current file"}};
    auto *bar = p.Picture1->layout();
    int at = 0;
    for (const Case &c : cases) {
      auto *b = p.findChild<QPushButton *>(QLatin1String(c.name));
      ASSERT_NE(b, nullptr) << c.name;
      EXPECT_EQ(b->toolTip(), c.tip) << c.name;
      EXPECT_EQ(bar->indexOf(b), at++) << c.name;
    }
    EXPECT_TRUE(p.cmdWindowSize->isHidden());
    ASSERT_TRUE(p.selectName("b.rtf"));
    copyWindowTargets(path("archive"));
    p.findChild<QPushButton *>("cmdCopy")->click();
    // The favourite chosen is listed; the tree key goes there as well.
    host_.setSharedWindow("FavouriteFolders", [this] { host_.TargetFolder = path("archive"); });
    p.findChild<QPushButton *>("cmdFavLocs")->click();
    EXPECT_EQ(p.currentFolder(), path("archive"));
    EXPECT_EQ(p.listedNames(), QStringList{"b.rtf"});
    p.SetTreePath(path("texts"));
    QTest::keyClick(p.TreeView1, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(p.currentFolder(), path("archive"));
    p.Cancel();
  });
  PickFileFromTree(nullptr, "", "*.*", path("texts/a.rtf"), false);
  EXPECT_EQ(readFile("archive/b.rtf"), "beta");
  EXPECT_EQ(readFile("texts/b.rtf"), "beta");
}

// The picker's rename refuses a name of blanks alone, as a failed rename
// with the window left open; the file keeps its name.
TEST_F(ScribePickerFileTest, RenameRefusesANameOfBlanksAlone) {
  QStringList said;
  frmRenFile::setRunner([&](frmRenFile &w) {
    w.Text2->setText("   ");
    w.cmdAccept->click();
    for (const auto &m : prompts().messages) said << m.text;
  });
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ASSERT_TRUE(p.selectName("a.rtf"));
    item(p, "Re&name file")->trigger();
    EXPECT_EQ(p.listedNames(), (QStringList{"a.rtf", "b.rtf", "c.rtf"}));
    p.Cancel();
  });
  PickFileFromTree(nullptr, "", "*.*", path("texts/a.rtf"), false);
  frmRenFile::setRunner({});
  ASSERT_EQ(said.size(), 1);
  EXPECT_TRUE(said[0].startsWith("File:   a.rtf")) << said[0].toStdString();
  EXPECT_EQ(readFile("texts/a.rtf"), "alpha");
  EXPECT_EQ(QDir(path("texts")).entryList(QDir::Files), (QStringList{"a.rtf", "b.rtf", "c.rtf"}));
}

// A name the encoding cannot give back shows the name of another file:
// the picker's rename renames neither of the two and says why.
TEST_F(ScribePickerFileTest, RenameOfANameTheEncodingCannotGiveBackRenamesNoOtherFile) {
  for (const QByteArray name : {QByteArray("bad\xff.rtf"), QByteArray("bad\xef\xbf\xbd.rtf")}) {
    const QByteArray where = QFile::encodeName(path("texts")) + "/" + name;
    FILE *f = std::fopen(where.constData(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("x", f);
    std::fclose(f);
  }
  const QString shown = QFile::decodeName(QByteArray("bad\xff.rtf"));
  QStringList said;
  frmRenFile::setRunner([&](frmRenFile &w) {
    w.Text2->setText("renamed.rtf");
    w.cmdAccept->click();
    for (const auto &m : prompts().messages) said << m.text;
  });
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ASSERT_TRUE(p.selectName(shown));
    item(p, "Re&name file")->trigger();
    p.Cancel();
  });
  PickFileFromTree(nullptr, "", "*.*", path("texts/a.rtf"), false);
  frmRenFile::setRunner({});
  ASSERT_EQ(said.size(), 1);
  EXPECT_TRUE(said[0].startsWith("This file name is not valid in the system's encoding")) << said[0].toStdString();
  EXPECT_FALSE(QFileInfo::exists(path("texts/renamed.rtf")));
  EXPECT_TRUE(QFileInfo::exists(QFile::decodeName(QFile::encodeName(path("texts")) + "/bad\xef\xbf\xbd.rtf")));
}

// The folder box can be typed into: the file commands still act on the
// names of the folder listed, never on files of that name in the folder typed.
TEST_F(ScribePickerFileTest, RenameAndMoveActOnTheListedFolderWhateverTheFolderBoxHolds) {
  writeFile("other/a.rtf", "other alpha");
  writeFile("other/b.rtf", "other beta");
  QStringList handed;
  frmRenFile::setRunner([](frmRenFile &w) {
    EXPECT_EQ(w.Text1->text(), "a.rtf");
    w.Text2->setText("renamed.rtf");
    w.cmdAccept->click();
  });
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ASSERT_TRUE(p.selectName("a.rtf"));
    p.txtFullPath->setText(path("other"));
    item(p, "Re&name file")->trigger();
    EXPECT_EQ(p.listedNames(), (QStringList{"b.rtf", "c.rtf", "renamed.rtf"}));
    ASSERT_TRUE(p.selectName("b.rtf"));
    p.ListView1->selectionModel()->clearSelection();
    p.txtFullPath->setText(path("other"));
    copyWindowTargets(path("archive"), &handed);
    item(p, "&Move file(s)    ( Ctrl-X )")->trigger();
    p.Cancel();
  });
  PickFileFromTree(nullptr, "", "*.*", path("texts/a.rtf"), false);
  frmRenFile::setRunner({});
  EXPECT_EQ(readFile("texts/renamed.rtf"), "alpha");
  EXPECT_EQ(readFile("other/a.rtf"), "other alpha");
  EXPECT_EQ(handed, QStringList{"b.rtf"});
  EXPECT_EQ(readFile("archive/b.rtf"), "beta");
  EXPECT_FALSE(QFileInfo::exists(path("texts/b.rtf")));
  EXPECT_EQ(readFile("other/b.rtf"), "other beta");
}

}  // namespace
}  // namespace vh::scribe
