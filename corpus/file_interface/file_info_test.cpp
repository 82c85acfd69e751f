#include <QPushButton>
#include <QFile>
#include "corpus/frame/internal_editor.h"
#include "common/core/host.h"
#include <QToolButton>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include "common/datasets/dataset.h"
#include "corpus/file_interface/file_info_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/file_interface/file_interface.h"
#include "corpus/frame/help_tips_window.h"
#include "corpus/frame/test_corpus_main_window.h"
#include "corpus/frame/text_viewer.h"

#include "corpus/frame/hyperlinks_window.h"

namespace vh::corpus {
namespace {

TEST(WordCount, WordsLinesAndSentences) {
  struct Case {
    const char *text;
    qint64 words, lines, sentences;
  };
  const Case cases[] = {
      {"word", 1, 0, 0},
      {"Stop...", 1, 0, 1},  // three delimiters after a word count once
      {"One two.\nThree!\n", 3, 2, 2},
      {"a;b,c", 3, 0, 0},  // the settings' word delimiters
      {"  \t ", 0, 0, 0},
  };
  for (const Case &c : cases) {
    const WordCounts n = countWords(QString::fromLatin1(c.text), ";,", ".!?");
    EXPECT_EQ(n.words, c.words) << c.text;
    EXPECT_EQ(n.lines, c.lines) << c.text;
    EXPECT_EQ(n.sentences, c.sentences) << c.text;
  }
}

TEST(FileInfo, DateStylesAndUnsavedFiles) {
  EXPECT_EQ(fileInfoDate("", 0, 0), "(not yet saved!)");
  EXPECT_EQ(fileInfoDate("/no/such/file", 1, 1), "(not yet saved!)");
  QTemporaryDir dir;
  QFile f(dir.filePath("x.txt"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  const QDateTime when(QDate(2024, 3, 5), QTime(14, 7));
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
  f.close();
  EXPECT_EQ(fileInfoDate(f.fileName(), 1, 1), "05.03.2024  14:07");
  EXPECT_EQ(fileInfoDate(f.fileName(), 0, 0), "03/05/2024  02:07 PM");
}

class FileInfoWiringTest : public CorpusMainWindowTest {
 protected:
  void SetUp() override {
    CorpusMainWindowTest::SetUp();
    installFileInfoWiring(window);
    frmFileInfo::setRunner([this](frmFileInfo &w) {
      shownNames << w.Text1->text();
      clip = w.clipText();
    });
  }
  void TearDown() override {
    frmFileInfo::setRunner({});
    CorpusCommands::shared().clearProvided();
    CorpusMainWindowTest::TearDown();
  }
  CorpusMainWindow window;
  QStringList shownNames;
  QString clip;
};

TEST_F(FileInfoWiringTest, WordCountReadsTheShownTextAndInformationFromTheMenu) {
  // Rich-text codes are no words.
  writeFile("t.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Two words.\\par Three more words.}");
  window.NodeFilePath = path("t.rtf");
  QString shown;
  window.showTextInViewer = [&shown](const ShowTextRequest &r, QWidget *) { shown = r.body; };
  window.menuAction("W&ord count for current file")->trigger();
  EXPECT_TRUE(shown.contains("Word total:  5\r\n")) << shown.toStdString();
  EXPECT_TRUE(shown.contains("Sentences:  2\r\n")) << shown.toStdString();

  // A text that cannot be read: the cannot-open box, no result.
  shown.clear();
  window.NodeFilePath = path("missing.txt");
  prompts().clear();
  window.menuAction("W&ord count for current file")->trigger();
  EXPECT_TRUE(shown.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("missing.txt"));
  EXPECT_FALSE(prompts().messages[0].text.contains("Cannot save"));

  window.NodeFilePath = path("t.rtf");
  window.menuAction("&Information on current file")->trigger();
  ASSERT_EQ(shownNames, QStringList{"t.rtf"});
  EXPECT_TRUE(clip.startsWith("\r\nFile: t.rtf\r\nFolder: ")) << clip.toStdString();

  // The toolbar's "Info on current set" shows the file shown last again;
  // the menu's Ctrl+I always the dataset.
  window.NodeFilePath = path("other.txt");
  window.toolButton("btnCorpusInfo")->click();
  EXPECT_EQ(shownNames.last(), "t.rtf");
}

// "File size" is the size of the file, rich-text codes and all, not the
// length of the words shown.
TEST_F(FileInfoWiringTest, WordCountReportsTheSizeOfTheFile) {
  const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Two words.\\par Three more words.}";
  writeFile("t.rtf", rtf);
  window.NodeFilePath = path("t.rtf");
  QString shown;
  window.showTextInViewer = [&shown](const ShowTextRequest &r, QWidget *) { shown = r.body; };
  window.menuAction("W&ord count for current file")->trigger();
  EXPECT_TRUE(shown.contains("File size:  " + QString::number(rtf.size()) + "\r\n")) << shown.toStdString();
}

// A count of nothing reads "0", as every count the program shows does,
// rather than leaving its line blank.
TEST_F(FileInfoWiringTest, CountsOfNothingReadZero) {
  writeFile("empty.txt", "");
  writeFile("one.txt", "word");
  QString shown;
  window.showTextInViewer = [&shown](const ShowTextRequest &r, QWidget *) { shown = r.body; };
  window.NodeFilePath = path("empty.txt");
  window.menuAction("W&ord count for current file")->trigger();
  for (const char *line : {"File size:  0\r\n", "Word total:  0\r\n", "Line total:  0\r\n", "Sentences:  0\r\n"})
    EXPECT_TRUE(shown.contains(QLatin1String(line))) << line << shown.toStdString();
  window.NodeFilePath = path("one.txt");
  window.menuAction("W&ord count for current file")->trigger();
  for (const char *line : {"Word total:  1\r\n", "Line total:  0\r\n", "Sentences:  0\r\n"})
    EXPECT_TRUE(shown.contains(QLatin1String(line))) << line << shown.toStdString();

  ASSERT_EQ(window.NodeCount, 0);
  window.menuAction("&Information on current set")->trigger();
  EXPECT_TRUE(clip.contains("No. Of Files: 0\r\n")) << clip.toStdString();
}

TEST_F(FileInfoWiringTest, AssociatedTextOpensTheRichTextBesideTheFileOrSaysTheBrowserIsMissing) {
  writeFile("t.txt", "text");
  writeFile("t_info.rtf", "{\\rtf1 about t}");
  QStringList opened;
  frm_RTF_HTM::setRunner([&opened](frm_RTF_HTM &e) { opened << e.EditorFileName; });
  window.FileDisplayMode = 0;
  window.NodeFilePath = path("t.txt");
  prompts().clear();
  window.runCommand(QStringLiteral("AssociatedText"));
  EXPECT_EQ(opened, QStringList{path("t_info.rtf")});
  // An HTML file beside it wins, and needs the browser.
  writeFile("t_info.html", "<p>about</p>");
  window.runCommand(QStringLiteral("AssociatedText"));
  EXPECT_EQ(opened.size(), 1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "This option is not available in the Varnholt suite.");
  // With the browser window in the program the page opens there.
  QStringList pages;
  pageShower() = [&pages](const QString &page, int) { pages << page; };
  window.runCommand(QStringLiteral("AssociatedText"));
  pageShower() = {};
  EXPECT_EQ(pages, QStringList{path("t_info.html")});
  // Only the tree display has such a file.
  window.FileDisplayMode = 1;
  QFile::remove(path("t_info.html"));
  window.runCommand(QStringLiteral("AssociatedText"));
  EXPECT_EQ(opened.size(), 1);
  frm_RTF_HTM::setRunner({});
}

// A corpus written where names ignore case may hold the text beside a file
// with its ending in capitals: F6 finds it all the same.
TEST_F(FileInfoWiringTest, AssociatedTextNamedInOtherCaseIsFound) {
  writeFile("LETTER.TXT", "text");
  writeFile("LETTER_INFO.RTF", "{\\rtf1 about the letter}");
  QStringList opened, pages;
  frm_RTF_HTM::setRunner([&opened](frm_RTF_HTM &e) { opened << e.EditorFileName; });
  pageShower() = [&pages](const QString &page, int) { pages << page; };
  window.FileDisplayMode = 0;
  window.NodeFilePath = path("LETTER.TXT");
  window.menuAction("Load &associated text for current file")->trigger();
  writeFile("LETTER_INFO.HTM", "<p>not the page</p>");
  writeFile("LETTER_Info.Html", "<p>about</p>");
  window.menuAction("Load &associated text for current file")->trigger();
  pageShower() = {};
  frm_RTF_HTM::setRunner({});
  EXPECT_EQ(opened, QStringList{path("LETTER_INFO.RTF")});
  EXPECT_EQ(pages, QStringList{path("LETTER_Info.Html")});
}

// The help tips' "Quick make" opens the file interface with its quick-make
// hint, which is gone once the interface has closed.
TEST_F(CorpusMainWindowTest, TheHelpTipsQuickMakeOpensTheFileInterfaceWithItsHint) {
  QFile::copy(QStringLiteral(VH_PROJECT_DIR "/corpus/VH_QuickHelp.rtf"), path("VH_QuickHelp.rtf"));
  CorpusMainWindow w;
  startOnSample(w);
  installQuickMakeCommand(w);
  int hint = -1;
  setFileInterfaceDriver([&](frmMyGetFile &f) {
    hint = w.fileDialog.QuickMakeHint;
    f.reject();
  });
  helpTips = [&](frmQuickHelp &t) {
    ASSERT_TRUE(t.button("Quick make"));
    t.button("Quick make")->click();
  };
  prompts().clear();
  w.menuAction("Help &tips")->trigger();
  setFileInterfaceDriver({});
  CorpusCommands::shared().clearProvided();
  EXPECT_EQ(hint, 1);
  EXPECT_EQ(w.fileDialog.QuickMakeHint, 0);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith("You may now use the Quick Make function"));
}

}  // namespace
}  // namespace vh::corpus
