#include "file_manager/main_window/composite_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/core/recycle_bin.h"
#include "common/testing/environment_override.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

class CompositeTest : public ShelverFixture {
 protected:
  void SetUp() override {
    ShelverFixture::SetUp();
    env.set("XDG_DATA_HOME", path("data").toUtf8());
    setTrashFolders({path("data/Trash")});
  }
  void TearDown() override {
    setTrashFolders({});
    ShelverFixture::TearDown();
  }
  void makeFiles() override {
    writeFile("texts/a.txt", "AAA one");
    writeFile("texts/b.txt", "BBB two");
    writeFile("texts/c.rtf", "{\\rtf1 C}");
  }
  QByteArray bytes(const QString &name) const {
    QFile f(root + "/" + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  test::EnvironmentOverride env;
};

const QByteArray kJoined = "\xA7" "1 File: a.txt \xA7\r\nAAA one\r\n\x0C\xA7" "1 File: b.txt \xA7\r\nBBB two\r\n";

TEST_F(CompositeTest, JoiningWithHeadersFromTheEditMenuWritesTheCompositeAndOffersOnlyTheJoinedSources) {
  start({root});
  window->selectNames({"a.txt", "b.txt"});
  int shown = 0;
  frmJoinFiles::setRunner([&](frmJoinFiles &j) {
    ++shown;
    EXPECT_EQ(j.windowTitle(), "Create composite file");
    EXPECT_EQ(j.Label1->text(), "Join 2 files;  Enter file name for output:");
    EXPECT_EQ(j.txtJoinedFile->text(), "_Composite_File.txt");
    j.txtJoinedFile->setText("x.txt");
    j.chkAddFileInfo->setChecked(true);
    prompts().queueAnswer(mb::No);  // keep the sources
    j.cmdJoin->click();
    // A second Join writes the same file, not a doubled one.
    prompts().queueAnswer(mb::Yes);  // overwrite x.txt
    prompts().queueAnswer(mb::Yes);  // delete the sources
    j.cmdJoin->click();
  });
  run("Build co&mposite file");
  frmJoinFiles::setRunner({});
  ASSERT_EQ(shown, 1);
  EXPECT_EQ(bytes("x.txt"), kJoined);
  const QStringList m = messages();
  ASSERT_EQ(m.size(), 3) << m.join("|").toStdString();
  EXPECT_EQ(m[0], "Delete the [ 2 ] source files just joined together?\t\r\n");
  EXPECT_EQ(m[1], "This file already exists. Overwrite it ?\r\n\r\nx.txt");
  // The sources went into the trash, not away for good.
  EXPECT_FALSE(QFileInfo::exists(root + "/a.txt"));
  EXPECT_TRUE(QFileInfo::exists(path("data/Trash/files/a.txt")));
  EXPECT_TRUE(QFileInfo::exists(root + "/c.rtf"));
  EXPECT_EQ(window->settings.text(line::CompositeName), "x");
  EXPECT_TRUE(names().contains("x.txt"));
}

TEST_F(CompositeTest, WithoutHeadersTheTextsStandWithFormFeedsAndTheOutputNameIsNotJoined) {
  writeFile("texts/x.txt", "old");
  start({root});
  window->selectNames({"a.txt", "b.txt", "x.txt"});
  frmJoinFiles::setRunner([&](frmJoinFiles &j) {
    j.txtJoinedFile->setText("x.txt");
    prompts().queueAnswer(mb::Yes);  // overwrite
    prompts().queueAnswer(mb::No);
    j.cmdJoin->click();
    j.cmdExit->click();
  });
  run("Build co&mposite file");
  frmJoinFiles::setRunner({});
  EXPECT_EQ(bytes("x.txt"), QByteArray("AAA one\r\n\x0C" "BBB two\r\n"));
  EXPECT_EQ(messages().value(1), "Delete the [ 2 ] source files just joined together?\t\r\n");
}

TEST_F(CompositeTest, AFailedWriteOffersNoSourceForTheTrash) {
  QDir().mkpath(root + "/out.txt");  // a folder where the composite goes
  start({root});
  window->selectNames({"a.txt", "b.txt"});
  frmJoinFiles::setRunner([&](frmJoinFiles &j) {
    j.txtJoinedFile->setText("out.txt");
    prompts().queueAnswer(mb::Yes);  // overwrite
    j.cmdJoin->click();
    // A name with a folder is refused.
    j.txtJoinedFile->setText("../elsewhere.txt");
    j.cmdJoin->click();
  });
  run("Build co&mposite file");
  frmJoinFiles::setRunner({});
  const QStringList m = messages();
  ASSERT_EQ(m.size(), 3) << m.join("|").toStdString();
  EXPECT_FALSE(m[1].contains("source files just joined"));
  EXPECT_TRUE(m[2].startsWith("Enter a file name without a folder:"));
  EXPECT_TRUE(QFileInfo::exists(root + "/a.txt"));
  EXPECT_FALSE(QFileInfo::exists(root + "/../elsewhere.txt"));
}

// An output name that is a link to a part being joined would put the
// composite where that part was (and then offer the part for the trash);
// a link that leads nowhere is asked about like a file.
TEST_F(CompositeTest, AnOutputThatIsALinkToAPartIsRefusedAndADanglingLinkIsAskedAbout) {
  ASSERT_TRUE(QFile::link(root + "/a.txt", root + "/link.txt"));
  ASSERT_TRUE(QFile::link(root + "/gone.txt", root + "/dangling.txt"));
  start({root});
  window->selectNames({"a.txt", "b.txt"});
  frmJoinFiles::setRunner([&](frmJoinFiles &j) {
    j.txtJoinedFile->setText("link.txt");
    j.cmdJoin->click();
    j.txtJoinedFile->setText("dangling.txt");
    prompts().queueAnswer(mb::No);  // not over the link
    j.cmdJoin->click();
    j.cmdExit->click();
  });
  run("Build co&mposite file");
  frmJoinFiles::setRunner({});
  const QStringList m = messages();
  ASSERT_EQ(m.size(), 2) << m.join("|").toStdString();
  EXPECT_TRUE(m[0].startsWith("The composite file cannot be written over this file")) << m[0].toStdString();
  EXPECT_TRUE(m[0].contains(root + "/a.txt")) << m[0].toStdString();
  EXPECT_EQ(m[1], "This file already exists. Overwrite it ?\r\n\r\ndangling.txt");
  EXPECT_EQ(bytes("a.txt"), "AAA one");
  EXPECT_FALSE(QFileInfo::exists(root + "/gone.txt"));
}

TEST_F(CompositeTest, AFileThatIsNoTextIsNeitherJoinedNorOfferedForTheTrash) {
  writeFile("texts/pic.png", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
  start({root});
  window->selectNames({"a.txt", "b.txt", "pic.png"});
  frmJoinFiles::setRunner([&](frmJoinFiles &j) {
    j.txtJoinedFile->setText("x.txt");
    j.chkAddFileInfo->setChecked(true);
    prompts().queueAnswer(mb::Ok);   // the file left out
    prompts().queueAnswer(mb::Yes);  // delete the sources
    j.cmdJoin->click();
  });
  run("Build co&mposite file");
  frmJoinFiles::setRunner({});
  EXPECT_EQ(bytes("x.txt"), kJoined);
  const QStringList m = messages();
  ASSERT_EQ(m.size(), 2) << m.join("|").toStdString();
  EXPECT_EQ(m[0], "These files could not be read and are not part of the composite file:\r\n\r\npic.png: not a text file");
  EXPECT_EQ(m[1], "Delete the [ 2 ] source files just joined together?\t\r\n");
  EXPECT_FALSE(QFileInfo::exists(root + "/a.txt"));
  EXPECT_TRUE(QFileInfo::exists(root + "/pic.png"));
  EXPECT_EQ(bytes("pic.png").size(), 16);
}

TEST_F(CompositeTest, OneSelectedFileIsToldToSelectTwo) {
  start({root});
  window->selectNames({"a.txt"});
  run("Build co&mposite file");
  EXPECT_EQ(messages(), QStringList{"To build a composite file (one which consists of several input files),\r\n"
                                    "you must select at least two files from the directory listing."});
}

TEST_F(CompositeTest, DeconstructingWritesEachPartWithItsHeaderAsksBeforeOverwritingAndRefusesFolders) {
  writeFile("texts/all.txt", QByteArray(kJoined) + "\x0C\xA7" "1 File: ../evil.txt \xA7\r\nEVIL\r\n\x0C\xA7" "1 File: new.txt \xA7\r\nNEW\r\n");
  start({root});
  window->selectNames({"all.txt"});
  prompts().queueAnswer(mb::Yes);  // deconstruct
  prompts().queueAnswer(mb::No);   // a.txt exists: keep it
  prompts().queueAnswer(mb::Yes);  // b.txt exists: overwrite
  run("&Deconstruct composite file");
  const QStringList m = messages();
  ASSERT_EQ(m.size(), 4) << m.join("|").toStdString();
  EXPECT_EQ(m[0], "Deconstruct this composite file to its component files ?\r\n\r\nall.txt\r\n");
  EXPECT_EQ(m[1], "This file already exists. Overwrite it ?\r\n\r\na.txt\r\n");
  EXPECT_TRUE(m[3].startsWith("2 files extracted from this composite file: \r\n\r\nall.txt\r\n")) << m[3].toStdString();
  EXPECT_TRUE(m[3].contains("not a plain file name:\r\n../evil.txt"));
  EXPECT_EQ(bytes("a.txt"), QByteArray("AAA one"));
  EXPECT_EQ(bytes("b.txt"), QByteArray("\xA7" "1 File: b.txt \xA7\r\nBBB two\r\n\x0C"));
  EXPECT_EQ(bytes("new.txt"), QByteArray("\xA7" "1 File: new.txt \xA7\r\nNEW\r\n"));
  EXPECT_FALSE(QFileInfo::exists(root + "/../evil.txt"));
  EXPECT_TRUE(names().contains("new.txt"));
}

// A part named like the composite itself would take its place, and every
// part not yet written would be lost with it, Yes to the question or not.
TEST_F(CompositeTest, APartNamedLikeTheCompositeIsNotWrittenOverIt) {
  const QByteArray composite = QByteArray(kJoined) + "\x0C\xA7" "1 File: all.txt \xA7\r\nSELF\r\n";
  writeFile("texts/all.txt", composite);
  start({root});
  window->selectNames({"all.txt"});
  prompts().queueAnswer(mb::Yes);  // deconstruct
  prompts().queueAnswer(mb::Yes);  // a.txt exists: overwrite
  prompts().queueAnswer(mb::Yes);  // b.txt exists: overwrite
  prompts().queueAnswer(mb::Yes);  // anything further
  run("&Deconstruct composite file");
  EXPECT_EQ(bytes("all.txt"), composite);
  const QStringList m = messages();
  ASSERT_FALSE(m.isEmpty());
  EXPECT_TRUE(m.last().contains("the composite file's own:\r\nall.txt")) << m.last().toStdString();
}

TEST_F(CompositeTest, AFileWithoutMarkersGivesNoParts) {
  writeFile("texts/plain.txt", "\xA7" "1 File: half a header");
  start({root});
  window->selectNames({"plain.txt"});
  prompts().queueAnswer(mb::Yes);
  run("&Deconstruct composite file");
  EXPECT_TRUE(messages().value(1).startsWith("0 files extracted from this composite file: "));
  window->ScreenMode = 2;
  prompts().messages.clear();
  run("&Deconstruct composite file");
  EXPECT_EQ(messages(), QStringList{"Option only available when a list of files is visible."});
}

TEST(CompositeTables, SourceKindsAndDefaultExtensions) {
  EXPECT_EQ(compositeSourceFormat("a.RTF"), 5);
  EXPECT_EQ(compositeSourceFormat("a.docx"), 13);
  EXPECT_EQ(compositeSourceFormat("a.xhtml"), 4);
  EXPECT_EQ(compositeSourceFormat("a.xlsx"), 15);
  EXPECT_EQ(compositeSourceFormat("a.csv"), 1);
  EXPECT_EQ(compositeDefaultExtension("x.XHTML"), ".html");
  EXPECT_EQ(compositeDefaultExtension("x.Doc"), ".doc");
  EXPECT_EQ(compositeDefaultExtension("x.pdf"), ".txt");
}

}  // namespace
}  // namespace vh::shelver
