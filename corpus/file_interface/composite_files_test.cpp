#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>
#include <unistd.h>

#include "common/core/directory_lister.h"
#include "common/platform/documents/text_document_io.h"
#include "common/testing/program_folder_fixture.h"
#include "common/testing/prompt_recorder.h"
#include "corpus/file_interface/composite_files.h"
#include "corpus/file_interface/file_interface.h"
#include "corpus/frame/test_corpus_main_window.h"

namespace vh::corpus {
namespace {

TEST(CompositeFiles, ProposedExtensionFollowsTheFirstMarkedFile) {
  struct Case {
    const char *name;
    bool htmlAsText;
    const char *extension;
  };
  const Case cases[] = {{"x.XHTML", false, ".html"}, {"x.htm", false, ".html"}, {"x.htm", true, ".txt"},
                        {"x.DOC", false, ".doc"},    {"x.docx", false, ".docx"}, {"x.Rtf", false, ".rtf"},
                        {"x.txt", false, ".txt"},    {"noext", false, ".txt"}};
  for (const Case &c : cases) EXPECT_EQ(compositeExtensionFor(c.name, c.htmlAsText), c.extension) << c.name;
  EXPECT_EQ(compositeHeaderLine("a.txt"), QString::fromUtf8("\u00A71 File: a.txt \u00A7\r\n"));
}

class CompositeFilesTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    writeFile("data/a.txt", "AAA one\r\n");
    writeFile("data/b.txt", "BBB two");
    writeFile("data/c.rtf", "{\\rtf1\\ansi {\\b Bold} plain\\par}");
    writeFile("data/d.rtf", "{\\rtf1\\ansi second\\par}");
    data = QDir::cleanPath(path("data"));
    state.FileDialogStartFolder = data;
  }
  void TearDown() override {
    frmJoinFiles::setRunner({});
    ProgramFolderTest::TearDown();
  }
  std::unique_ptr<frmMyGetFile> openLister() {
    state.FileDialogMode = 99;
    auto w = std::make_unique<frmMyGetFile>(state, settings);
    w->show();
    w->txtSearchSpec->setEditText("*.*");
    Q_EMIT w->txtSearchSpec->lineEdit()->returnPressed();
    return w;
  }
  QByteArray read(const QString &name) {
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  CorpusSettings settings;
  FileDialogState state;
  QString data;
};

TEST_F(CompositeFilesTest, TheButtonJoinsTheSelectedTextsEachAfterItsHeader) {
  auto w = openLister();
  int shown = 0;
  frmJoinFiles::setRunner([&](frmJoinFiles &j) {
    ++shown;
    EXPECT_EQ(j.windowTitle(), "Create composite file");
    EXPECT_EQ(j.Label1->text(), "Join 2 files;  Enter file name for output:");
    EXPECT_EQ(j.txtJoinedFile->text(), "Composite.txt");
    j.cmdJoin->click();
    EXPECT_FALSE(j.lblFinished->isHidden());
    EXPECT_EQ(j.lblRunningCount->text(), "2");
  });
  w->selectNames({"b.txt", "a.txt"});
  w->cmdCompositeFile->click();
  EXPECT_EQ(shown, 1);
  // List order, not the order of choosing; the section sign as one byte.
  EXPECT_EQ(read("data/Composite.txt"), QByteArray("\xA7" "1 File: a.txt \xA7\r\nAAA one\r\n\r\n"
                                                   "\xA7" "1 File: b.txt \xA7\r\nBBB two"));
  // The folder was read again.
  EXPECT_TRUE(w->listedNames().contains("Composite.txt"));
}

TEST_F(CompositeFilesTest, FewerThanTwoFilesAreRefusedAndAnExistingOutputIsAskedFor) {
  auto w = openLister();
  int shown = 0;
  frmJoinFiles::setRunner([&](frmJoinFiles &) { ++shown; });
  w->selectNames({"a.txt"});
  prompts().clear();
  w->cmdCompositeFile->click();
  EXPECT_EQ(shown, 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, compositeNeedsTwoFilesMessage());

  // The output named like a marked file: asked, and No leaves it alone; Yes
  // joins the others without that file joined into itself.
  frmJoinFiles::setRunner([&](frmJoinFiles &j) {
    j.txtJoinedFile->setText("a.txt");
    prompts().clear();
    prompts().queueAnswer(mb::No);
    j.cmdJoin->click();
    EXPECT_EQ(prompts().messages.value(0).text, "This file already exists. Overwrite it?\r\n\r\na.txt");
    EXPECT_TRUE(j.lblFinished->isHidden());
    prompts().queueAnswer(mb::Yes);
    j.cmdJoin->click();
  });
  w->selectNames({"a.txt", "b.txt"});
  w->cmdCompositeFile->click();
  EXPECT_EQ(read("data/a.txt"), QByteArray("\xA7" "1 File: b.txt \xA7\r\nBBB two"));
}

TEST_F(CompositeFilesTest, AFailedSaveIsNotFinishedAndACaseVariantIsJoined) {
  writeFile("data/A.TXT", "upper");
  QDir(path("data")).mkdir("out.txt");  // a folder where the output goes
  auto w = openLister();
  bool finished = true;
  int said = 0;
  frmJoinFiles::setRunner([&](frmJoinFiles &j) {
    j.txtJoinedFile->setText("out.txt");
    prompts().clear();
    prompts().queueAnswer(mb::Yes);  // overwrite
    j.cmdJoin->click();
    said = int(prompts().messages.size());
    finished = !j.lblFinished->isHidden();
    // "a.txt" is another file than "A.TXT" and is joined into it.
    j.txtJoinedFile->setText("a.txt");
    prompts().queueAnswer(mb::Yes);
    j.cmdJoin->click();
  });
  w->selectNames({"A.TXT", "b.txt"});
  w->cmdCompositeFile->click();
  EXPECT_EQ(said, 2);
  EXPECT_FALSE(finished);
  EXPECT_EQ(read("data/a.txt"), QByteArray("\xA7" "1 File: A.TXT \xA7\r\nupper\r\n"
                                           "\xA7" "1 File: b.txt \xA7\r\nBBB two"));
}

TEST_F(CompositeFilesTest, RichTextKeepsItsFormatting) {
  auto w = openLister();
  frmJoinFiles::setRunner([&](frmJoinFiles &j) {
    EXPECT_EQ(j.txtJoinedFile->text(), "Composite.rtf");
    j.cmdJoin->click();
  });
  w->selectNames({"c.rtf", "d.rtf"});
  w->cmdCompositeFile->click();
  QTextDocument joined;
  ASSERT_TRUE(loadTextDocument(path("data/Composite.rtf"), textformat::Rtf, &joined).ok);
  const QString text = documentPlainText(joined);
  EXPECT_TRUE(text.startsWith(compositeHeaderLine("c.rtf") + "Bold plain")) << text.toStdString();
  EXPECT_TRUE(text.contains(compositeHeaderLine("d.rtf") + "second")) << text.toStdString();
  QTextCursor bold = joined.find("Bold");
  ASSERT_FALSE(bold.isNull());
  EXPECT_EQ(bold.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(CompositeFilesTest, ASecondJoiningWritesTheFilesOnceAgainNotTwice) {
  auto w = openLister();
  frmJoinFiles::setRunner([&](frmJoinFiles &j) {
    j.cmdJoin->click();
    prompts().queueAnswer(mb::Yes);  // the first result is overwritten
    j.cmdJoin->click();
    EXPECT_EQ(j.lblRunningCount->text(), "2");
  });
  w->selectNames({"a.txt", "b.txt"});
  w->cmdCompositeFile->click();
  EXPECT_EQ(read("data/Composite.txt"), QByteArray("\xA7" "1 File: a.txt \xA7\r\nAAA one\r\n\r\n"
                                                   "\xA7" "1 File: b.txt \xA7\r\nBBB two"));
}

TEST_F(CompositeFilesTest, AFileThatCannotBeReadIsLeftOutAndNamed) {
  writeFile("data/e.txt", "EEE");
  auto w = openLister();
  // Listed as a file, a folder by the time it is joined.
  ASSERT_TRUE(QFile::remove(path("data/b.txt")));
  ASSERT_TRUE(QDir(data).mkdir("b.txt"));
  frmJoinFiles::setRunner([&](frmJoinFiles &j) {
    prompts().clear();
    j.cmdJoin->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(
        "These files could not be read and are not part of the composite file:\r\n\r\nb.txt: "))
        << prompts().messages[0].text.toStdString();
    EXPECT_EQ(j.lblRunningCount->text(), "2");
  });
  w->selectNames({"a.txt", "b.txt", "e.txt"});
  w->cmdCompositeFile->click();
  EXPECT_EQ(read("data/Composite.txt"), QByteArray("\xA7" "1 File: a.txt \xA7\r\nAAA one\r\n\r\n"
                                                   "\xA7" "1 File: e.txt \xA7\r\nEEE"));
}

// A text with a header line of its own would be cut there by the split and
// its tail written under the inner name: it stays out of the composite, is
// named, and the composite splits back into exactly the files it holds.
TEST_F(CompositeFilesTest, AFileHoldingAHeaderLineIsLeftOutAndNamed) {
  writeFile("data/e.txt", "before\r\n\xA7" "1 File: a.txt \xA7\r\nafter");
  auto w = openLister();
  frmJoinFiles::setRunner([&](frmJoinFiles &j) {
    prompts().clear();
    j.cmdJoin->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("These files hold a composite header line"));
    EXPECT_TRUE(prompts().messages[0].text.endsWith("\r\n\r\ne.txt")) << prompts().messages[0].text.toStdString();
    EXPECT_EQ(j.lblRunningCount->text(), "2");
    EXPECT_FALSE(j.lblFinished->isHidden());
  });
  w->selectNames({"a.txt", "b.txt", "e.txt"});
  w->cmdCompositeFile->click();
  const QByteArray composite = read("data/Composite.txt");
  EXPECT_EQ(composite, QByteArray("\xA7" "1 File: a.txt \xA7\r\nAAA one\r\n\r\n"
                                  "\xA7" "1 File: b.txt \xA7\r\nBBB two"));
  QStringList names;
  for (const CompositePart &part : compositeParts(QString::fromLatin1(composite))) names << part.name;
  EXPECT_EQ(names, QStringList({"a.txt", "b.txt"}));
  // The file itself is untouched.
  EXPECT_EQ(read("data/e.txt"), QByteArray("before\r\n\xA7" "1 File: a.txt \xA7\r\nafter"));
}

// A name with a folder part is refused, not cut to its last part.
TEST_F(CompositeFilesTest, AnOutputNameWithAFolderIsRefused) {
  auto w = openLister();
  frmJoinFiles::setRunner([&](frmJoinFiles &j) {
    for (const char *bad : {"../out.txt", "/tmp/out.txt", "sub/out.txt", ".."}) {
      prompts().clear();
      j.txtJoinedFile->setText(bad);
      j.cmdJoin->click();
      ASSERT_EQ(prompts().messages.size(), 1) << bad;
      EXPECT_TRUE(prompts().messages[0].text.startsWith("Enter a file name without a folder:")) << bad;
      EXPECT_TRUE(j.lblFinished->isHidden()) << bad;
    }
  });
  w->selectNames({"a.txt", "b.txt"});
  w->cmdCompositeFile->click();
  EXPECT_FALSE(QFileInfo::exists(path("out.txt")));
  EXPECT_FALSE(QFileInfo::exists(path("data/out.txt")));
}

// Joined and split again, every text comes back as it was: with its own
// last line break or none, with blank lines at its end, empty.
TEST_F(CompositeFilesTest, ASplitGivesEveryJoinedTextBackWithItsOwnLineEnds) {
  const QList<std::pair<QString, QByteArray>> texts = {
      {"a.txt", "AAA one\r\n"}, {"b.txt", "BBB two"}, {"e.txt", "e1\r\n\r\n"}, {"f.txt", ""}, {"g.txt", "last"}};
  for (const auto &[name, bytes] : texts) writeFile("data/" + name, bytes);
  auto w = openLister();
  frmJoinFiles::setRunner([](frmJoinFiles &j) { j.cmdJoin->click(); });
  w->selectNames({"a.txt", "b.txt", "e.txt", "f.txt", "g.txt"});
  w->cmdCompositeFile->click();
  ASSERT_TRUE(QFileInfo::exists(path("data/Composite.txt")));
  for (const auto &[name, bytes] : texts) QFile::remove(path("data/" + name));
  w->RefreshFileList();
  w->ListView1->setCurrentIndex(w->listModel->index(int(w->listedNames().indexOf("Composite.txt")), 0));
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w->mnuEdit_Deconstruct->trigger();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("[ 5 ] files extracted")) << prompts().messages.last().text.toStdString();
  for (const auto &[name, bytes] : texts) EXPECT_EQ(read("data/" + name), bytes) << name.toStdString();
}

// A second name of a file being joined (a link, a hard link) is refused
// before the question, which names only the link: the file stays itself.
TEST_F(CompositeFilesTest, AnOutputThatIsAJoinedFileUnderAnotherNameIsRefused) {
  ASSERT_TRUE(QFile::link(path("data/a.txt"), path("data/link.txt")));
  ASSERT_EQ(::link(QFile::encodeName(path("data/b.txt")).constData(),
                   QFile::encodeName(path("data/hard.txt")).constData()),
            0);
  auto w = openLister();
  frmJoinFiles::setRunner([&](frmJoinFiles &j) {
    for (const char *other : {"link.txt", "hard.txt"}) {
      prompts().clear();
      prompts().queueAnswer(mb::Yes);
      j.txtJoinedFile->setText(other);
      j.cmdJoin->click();
      ASSERT_EQ(prompts().messages.size(), 1) << other;
      EXPECT_TRUE(prompts().messages[0].text.startsWith(
          "The composite file cannot be written over this file, which it would replace:"))
          << prompts().messages[0].text.toStdString();
      EXPECT_TRUE(j.lblFinished->isHidden()) << other;
    }
    prompts().clear();
  });
  w->selectNames({"a.txt", "b.txt"});
  w->cmdCompositeFile->click();
  EXPECT_EQ(read("data/a.txt"), QByteArray("AAA one\r\n"));
  EXPECT_EQ(read("data/b.txt"), QByteArray("BBB two"));
}

// An output name that is a link leading nowhere is asked for like a file:
// No writes nothing, neither in the folder nor where the link points.
TEST_F(CompositeFilesTest, AnOutputThatIsADanglingLinkIsAskedFor) {
  ASSERT_TRUE(QDir(path("")).mkdir("elsewhere"));
  ASSERT_TRUE(QFile::link(path("elsewhere/new.txt"), path("data/dangling.txt")));
  auto w = openLister();
  frmJoinFiles::setRunner([&](frmJoinFiles &j) {
    j.txtJoinedFile->setText("dangling.txt");
    prompts().clear();
    prompts().queueAnswer(mb::No);
    j.cmdJoin->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "This file already exists. Overwrite it?\r\n\r\ndangling.txt");
    EXPECT_TRUE(j.lblFinished->isHidden());
  });
  w->selectNames({"a.txt", "b.txt"});
  w->cmdCompositeFile->click();
  EXPECT_FALSE(QFileInfo::exists(path("elsewhere/new.txt")));
  EXPECT_TRUE(QFileInfo(path("data/dangling.txt")).isSymLink());
}

// Only what can be read whole goes in: a rich text cut off and a UTF-16
// text with half a character are left out and named; a rich text whose
// object cannot be carried goes in with its text, and that is said.
TEST_F(CompositeFilesTest, AFileThatCannotBeReadWholeIsLeftOutOrSaid) {
  writeFile("data/cut.rtf", "{\\rtf1\\ansi {\\b cut");
  writeFile("data/half.txt", QByteArray("\xFF\xFE" "h\0i\0\x00\xD8", 8));
  writeFile("data/obj.rtf", "{\\rtf1\\ansi shown {\\object\\objemb{\\*\\objdata 0102}{\\result kept}}\\par}");
  auto w = openLister();
  QStringList said;
  frmJoinFiles::setRunner([&](frmJoinFiles &j) {
    j.txtJoinedFile->setText("Composite.rtf");
    prompts().clear();
    j.cmdJoin->click();
    for (const auto &m : prompts().messages) said << m.text;
    EXPECT_FALSE(j.lblFinished->isHidden());
  });
  w->selectNames({"a.txt", "cut.rtf", "half.txt", "obj.rtf"});
  w->cmdCompositeFile->click();
  ASSERT_EQ(said.size(), 2) << said.join("\n|\n").toStdString();
  EXPECT_TRUE(said[0].startsWith("These files could not be read and are not part of the composite file:"));
  EXPECT_TRUE(said[0].contains("\r\ncut.rtf: ")) << said[0].toStdString();
  EXPECT_TRUE(said[0].contains("\r\nhalf.txt: not all of its characters can be read")) << said[0].toStdString();
  EXPECT_TRUE(said[1].startsWith("These files hold pictures or objects")) << said[1].toStdString();
  EXPECT_TRUE(said[1].endsWith("\r\n\r\nobj.rtf")) << said[1].toStdString();
  QTextDocument composite;
  ASSERT_TRUE(loadTextDocument(path("data/Composite.rtf"), textformat::Rtf, &composite).ok);
  QStringList names;
  for (const CompositePart &part : compositeParts(composite.toPlainText())) names << part.name;
  EXPECT_EQ(names, QStringList({"a.txt", "obj.rtf"}));
}

// The open dataset is never written over, even when the user says yes.
TEST_F(CorpusMainWindowTest, TheCompositeIsNeverWrittenOverTheOpenDataset) {
  const QByteArray dataset = QByteArray("$\r\n").repeated(11) + "Chapter\r\na.txt\r\n***\r\n";
  writeFile("Small.vhx", dataset);
  writeFile("a.txt", "AAA");
  writeFile("b.txt", "BBB");
  CorpusMainWindow w;
  w.startUp({path("Small.vhx")});
  ASSERT_FALSE(w.DatasetPath.isEmpty());
  QStringList said;
  frmJoinFiles::setRunner([&](frmJoinFiles &j) {
    j.txtJoinedFile->setText("Small.vhx");
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    j.cmdJoin->click();
    for (const auto &m : prompts().messages) said << m.text;
    EXPECT_TRUE(j.lblFinished->isHidden());
  });
  setFileInterfaceDriver([&](frmMyGetFile &f) {
    f.txtSearchSpec->setEditText("*.txt");
    Q_EMIT f.txtSearchSpec->lineEdit()->returnPressed();
    f.selectNames({"a.txt", "b.txt"});
    f.cmdCompositeFile->click();
    f.reject();
  });
  w.fileDialog.FileDialogMode = 99;
  w.fileDialog.FileDialogStartFolder = QDir::cleanPath(path(""));
  runFileInterface(w.fileDialog, w.settings, &w);
  setFileInterfaceDriver({});
  frmJoinFiles::setRunner({});
  ASSERT_EQ(said.size(), 1) << said.join("\n|\n").toStdString();
  EXPECT_TRUE(said[0].startsWith("The composite file cannot be written over this file")) << said[0].toStdString();
  QFile f(path("Small.vhx"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), dataset);
}

}  // namespace
}  // namespace vh::corpus
