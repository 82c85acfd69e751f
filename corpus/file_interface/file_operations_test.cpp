#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QTest>
#include <QTreeView>
#include <memory>

#include "common/core/directory_lister.h"
#include "common/core/find_string_in_list.h"
#include "common/core/host.h"
#include "common/testing/environment_override.h"
#include "common/testing/program_folder_fixture.h"
#include "corpus/file_interface/composite_files.h"
#include "corpus/file_interface/file_interface.h"

namespace vh::corpus {
namespace {

TEST(CompositeParts, NamesAndContentsBetweenTheHeaders) {
  const QString text = compositeHeaderLine("a.txt").chopped(2) + "\nfirst part\nline two\n" +
                       compositeHeaderLine(" b.txt ").chopped(2) + "\nsecond";
  const QList<CompositePart> parts = compositeParts(text);
  ASSERT_EQ(parts.size(), 2);
  EXPECT_EQ(parts[0].name, "a.txt");
  EXPECT_EQ(text.mid(parts[0].start, parts[0].end - parts[0].start), "first part\nline two");
  EXPECT_EQ(parts[1].name, "b.txt");
  EXPECT_EQ(text.mid(parts[1].start, parts[1].end - parts[1].start), "second");
  EXPECT_TRUE(compositeParts("no headers at all").isEmpty());
  // A header without its closing mark ends the parts.
  EXPECT_TRUE(compositeParts(QString("\u00A71 File: a.txt")).isEmpty());
}

TEST(CompositeParts, OnlyPlainFileNamesAreWritten) {
  for (const char *ok : {"a.txt", "name with blanks.rtf", "..hidden"}) EXPECT_TRUE(isPlainPartName(ok)) << ok;
  for (const char *bad : {"", ".", "..", "../x.txt", "/etc/passwd", "sub/x.txt", "C:x.txt", "a\\b.txt"})
    EXPECT_FALSE(isPlainPartName(bad)) << bad;
}

class FileOperationsTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    settings = std::make_unique<CorpusSettings>();
    for (const char *name : {"data/alpha.txt", "data/beta.txt", "data/gamma.txt"}) writeFile(name, "x");
    state.FileDialogStartFolder = QDir::cleanPath(path("data"));
    state.FileDialogMode = 8;
    w = std::make_unique<frmMyGetFile>(state, *settings);
    w->show();
    w->goToFolder(QDir::cleanPath(path("data")));
  }
  void TearDown() override {
    w.reset();
    frmFindStingInList::setRunner({});
    ProgramFolderTest::TearDown();
  }
  // "joined.txt" holding the text, split from the Edit menu after Yes.
  void splitComposite(const QString &text) {
    writeFile("data/joined.txt", text.toLatin1());
    w->RefreshFileList();
    w->ListView1->setCurrentIndex(w->listModel->index(int(w->listedNames().indexOf("joined.txt")), 0));
    prompts().queueAnswer(mb::Yes);
    w->mnuEdit_Deconstruct->trigger();
  }
  std::unique_ptr<CorpusSettings> settings;
  FileDialogState state;
  std::unique_ptr<frmMyGetFile> w;
};

TEST_F(FileOperationsTest, DeleteKeyMovesTickedAndSelectedFilesToTheTrash) {
  settings->set(179, 1);  // ConfirmDelete
  w->listModel->setChecked(int(w->listedNames().indexOf("alpha.txt")), true);
  w->selectNames({"gamma.txt"});
  prompts().queueAnswer(mb::Yes);
  w->ListView1->setFocus();
  QTest::keyClick(w->ListView1, Qt::Key_Delete);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Delete [ 2 ] files ?")) << prompts().messages[0].text.toStdString();
  EXPECT_FALSE(QFileInfo::exists(path("data/alpha.txt")));
  EXPECT_FALSE(QFileInfo::exists(path("data/gamma.txt")));
  EXPECT_EQ(w->listedNames(), QStringList{"beta.txt"});
}

// A file the trash refuses stays where it is and is named; the others go.
// The home folder is the test's own, on the file system of the files, so
// the home trash is the one taken; it is made unreachable by placing it
// below a plain file.
TEST_F(FileOperationsTest, FilesTheTrashRefusesStayAndAreNamed) {
  writeFile("blocker", "a plain file where the trash's folder would be");
  vh::test::EnvironmentOverride environment;
  environment.set("HOME", folder().toLocal8Bit());
  environment.set("XDG_DATA_HOME", path("blocker/share").toLocal8Bit());
  settings->set(179, 0);  // no question
  w->selectNames({"alpha.txt"});
  w->ListView1->setFocus();
  QTest::keyClick(w->ListView1, Qt::Key_Delete);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "These files could not be moved to the trash:\r\n\r\nalpha.txt");
  EXPECT_TRUE(QFileInfo::exists(path("data/alpha.txt")));
  EXPECT_EQ(w->listedNames(), (QStringList{"alpha.txt", "beta.txt", "gamma.txt"}));
}

TEST_F(FileOperationsTest, FindInListFromCtrlFSelectsFromTheCurrentEntry) {
  QString text = "ta.t";
  frmFindStingInList::setRunner([&text](frmFindStingInList &d) {
    Host::current().setValue(QStringLiteral("ListSearchText"), text);
    Host::current().DialogResult = 1;
    d.accept();
  });
  w->ListView1->setCurrentIndex(w->listModel->index(0, 0));
  w->mnuFileFindFile->trigger();
  EXPECT_EQ(w->listModel->row(w->ListView1->currentIndex().row()).name, "beta.txt");
  EXPECT_TRUE(prompts().messages.isEmpty());
  text = "zzz";
  w->mnuFileFindFile->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No find for this string: \"zzz\"");
}

TEST_F(FileOperationsTest, SelectAllTicksAndRemoveTicksAsks) {
  w->MenuEdit_MarkAll->trigger();
  for (int r = 0; r < w->listModel->rowCount(); ++r) EXPECT_TRUE(w->listModel->isChecked(r));
  prompts().queueAnswer(mb::Yes);
  w->mnuView_RemoveChecking->trigger();
  EXPECT_EQ(prompts().messages[0].text, "Remove [ 3 ] ticks from check boxes?");
  for (int r = 0; r < w->listModel->rowCount(); ++r) EXPECT_FALSE(w->listModel->isChecked(r));
}

TEST_F(FileOperationsTest, SplittingACompositeWritesOnlyPlainNamesInTheFolder) {
  splitComposite(compositeHeaderLine("one.txt") + "first\r\n" + compositeHeaderLine("../escaped.txt") + "bad\r\n" +
                 compositeHeaderLine("two.txt") + "second");
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[1].text.startsWith("[ 2 ] files extracted from this composite file: \r\n\r\njoined.txt"));
  EXPECT_TRUE(prompts().messages[1].text.contains("../escaped.txt"));
  EXPECT_EQ(readFile("data/one.txt"), "first");
  EXPECT_EQ(readFile("data/two.txt"), "second");
  EXPECT_FALSE(QFileInfo::exists(path("escaped.txt")));
  EXPECT_TRUE(w->listedNames().contains("one.txt"));
}

// A name met twice in one composite is written once, from its first
// part, and an empty name is named as refused.
TEST_F(FileOperationsTest, SplittingACompositeWritesARepeatedNameOnce) {
  splitComposite(compositeHeaderLine("one.txt") + "first\r\n" + compositeHeaderLine("") + "nameless\r\n" +
                 compositeHeaderLine("one.txt") + "again");
  ASSERT_EQ(prompts().messages.size(), 2);
  const QString report = prompts().messages[1].text;
  EXPECT_TRUE(report.startsWith("[ 1 ] files extracted")) << report.toStdString();
  EXPECT_TRUE(report.contains("(no name)")) << report.toStdString();
  EXPECT_TRUE(report.contains("Not written, a part of this name came before:\r\none.txt")) << report.toStdString();
  EXPECT_EQ(readFile("data/one.txt"), "first");
}

// The commands that act on the chosen files say when there is nothing to
// act on, as Copy and Move do, rather than seem to do nothing.
TEST_F(FileOperationsTest, CommandsWithNothingToActOnSayNoItemsSelected) {
  auto menuItem = [this](const QString &caption) -> QAction * {
    for (QAction *a : w->findChildren<QAction *>())
      if (a->text() == caption) return a;
    return nullptr;
  };
  w->ListView1->selectionModel()->clear();
  w->ListView1->setCurrentIndex(QModelIndex());
  w->ListView1->setFocus();
  QTest::keyClick(w->ListView1, Qt::Key_Delete);
  w->mnuEdit_Deconstruct->trigger();
  ASSERT_EQ(prompts().messages.size(), 2);
  for (const auto &m : prompts().messages) EXPECT_EQ(m.text, "No items selected.");
  EXPECT_TRUE(QFileInfo::exists(path("data/alpha.txt")));

  QDir().mkpath(path("empty"));
  w->goToFolder(QDir::cleanPath(path("empty")));
  ASSERT_TRUE(w->listedNames().isEmpty());
  prompts().messages.clear();
  for (const char *caption : {"&Word list for file", "&Text statistics"}) {
    QAction *item = menuItem(caption);
    ASSERT_NE(item, nullptr) << caption;
    item->trigger();
  }
  ASSERT_EQ(prompts().messages.size(), 2);
  for (const auto &m : prompts().messages) EXPECT_EQ(m.text, "No items selected.");
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// Shift+F11 never writes a part over the composite itself, even when Yes
// is given to the overwrite question: the parts after it would go with it.
TEST_F(FileOperationsTest, APartNamedLikeTheCompositeIsNotWrittenOverIt) {
  const QString text = compositeHeaderLine("joined.txt").chopped(2) + "\nfirst\n" +
                       compositeHeaderLine("two.txt").chopped(2) + "\nsecond";
  prompts().queueAnswer(mb::Yes);  // overwrite, were it asked
  splitComposite(text);
  const QString report = prompts().messages.last().text;
  EXPECT_TRUE(report.startsWith("[ 1 ] files extracted")) << report.toStdString();
  EXPECT_TRUE(report.contains("Not written, the name is the composite file's own:\r\njoined.txt"))
      << report.toStdString();
  EXPECT_EQ(readFile("data/joined.txt"), text.toLatin1());
  EXPECT_EQ(readFile("data/two.txt"), "second");
}

// A composite that cannot be read whole (bytes that are no text, a rich
// text cut short) is said and split into nothing.
TEST_F(FileOperationsTest, ACompositeThatCannotBeReadWholeIsNotSplit) {
  struct Case {
    const char *name;
    QByteArray bytes;
    const char *reason;
  };
  const Case cases[] = {
      {"joined.txt", QByteArray("\xC2\xA7" "1 File: p.txt \xC2\xA7\r\nx\0\0y", 23), "It is not a text file."},
      {"joined.rtf", "{\\rtf1\\ansi \\'a71 File: p.txt \\'a7\\par cut short", "could be read"},
  };
  for (const Case &c : cases) {
    writeFile(QStringLiteral("data/") + c.name, c.bytes);
    w->RefreshFileList();
    w->ListView1->setCurrentIndex(w->listModel->index(int(w->listedNames().indexOf(c.name)), 0));
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    w->mnuEdit_Deconstruct->trigger();
    ASSERT_EQ(prompts().messages.size(), 2) << c.name;
    EXPECT_TRUE(prompts().messages[1].text.startsWith("Cannot load this file :")) << prompts().messages[1].text.toStdString();
    EXPECT_TRUE(prompts().messages[1].text.contains(c.reason)) << prompts().messages[1].text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("data/p.txt"))) << c.name;
  }
}

}  // namespace
}  // namespace vh::corpus
