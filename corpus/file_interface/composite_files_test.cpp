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

#include "common/platform/documents/text_document_io.h"
#include "common/testing/program_folder_fixture.h"
#include "common/testing/prompt_recorder.h"
#include "corpus/file_interface/composite_files.h"
#include "corpus/file_interface/file_interface.h"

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
  EXPECT_EQ(read("data/Composite.txt"), QByteArray("\xA7" "1 File: a.txt \xA7\r\nAAA one\r\n"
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
  EXPECT_EQ(read("data/Composite.txt"), QByteArray("\xA7" "1 File: a.txt \xA7\r\nAAA one\r\n"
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
  EXPECT_EQ(read("data/Composite.txt"), QByteArray("\xA7" "1 File: a.txt \xA7\r\nAAA one\r\n"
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
  EXPECT_EQ(composite, QByteArray("\xA7" "1 File: a.txt \xA7\r\nAAA one\r\n"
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

}  // namespace
}  // namespace vh::corpus
