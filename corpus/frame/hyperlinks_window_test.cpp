#include "corpus/frame/hyperlinks_window.h"

#include <QAction>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/drives.h"
#include "corpus/frame/internal_editor.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/viewer_dialogs/open_with.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/open_with_file.h"
#include "corpus/frame/settings_window.h"
#include "corpus/frame/test_corpus_main_window.h"

namespace vh::corpus {
namespace {

const QString kNotAvailable = QStringLiteral("This option is not available in the Varnholt suite.");

TEST(HyperlinkFile, PairsSkipCommentsAndEmptyLinesAndKeepALastSourceWithoutAddress) {
  const QByteArray file =
      "; links\r\nFigure 1\r\nfig1.jpg\r\n\r\nHome page\r\nhttp://www.example.org/\r\n#not a comment here\r\n";
  const QList<HyperlinkItem> items = parseHyperlinks(file, ";");
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0].source, "Figure 1");
  EXPECT_EQ(items[0].address, "fig1.jpg");
  EXPECT_EQ(items[1].source, "Home page");
  EXPECT_EQ(items[1].address, "http://www.example.org/");
  EXPECT_EQ(items[2].source, "#not a comment here");
  EXPECT_EQ(items[2].address, "");
  // The dataset's own comment indicator decides what a comment is.
  const QList<HyperlinkItem> hashed = parseHyperlinks("# note\r\n; source\r\naddress\r\n", "#");
  ASSERT_EQ(hashed.size(), 1);
  EXPECT_EQ(hashed[0].source, "; source");
  EXPECT_TRUE(parseHyperlinks("", ";").isEmpty());
}

TEST(HyperlinkFile, FileNameAndTargets) {
  EXPECT_EQ(hyperlinkFileOf("/corpus/letters/a.txt"), "/corpus/letters/a.hpl");
  EXPECT_EQ(hyperlinkFileOf("/corpus/b.rtf"), "/corpus/b.hpl");
  EXPECT_EQ(hyperlinkTarget("/corpus/a.hpl", "docs\\a.docx"), "/corpus/docs/a.docx");
  EXPECT_EQ(hyperlinkTarget("/corpus/a.hpl", "fig1.jpg"), "/corpus/fig1.jpg");
  // Web addresses and paths from the root are not joined to the folder.
  EXPECT_EQ(hyperlinkTarget("/corpus/a.hpl", "https://example.org/x"), "https://example.org/x");
  EXPECT_EQ(hyperlinkTarget("/corpus/a.hpl", "/data/pics/fig.png"), "/data/pics/fig.png");
  // A link without an address names the folder itself.
  EXPECT_EQ(hyperlinkTarget("/corpus/a.hpl", ""), "/corpus/");
}

TEST(HyperlinkFile, FirstFittingRuleOpensTheTarget) {
  struct Case {
    QString address;
    bool htmlAsText;
    LinkOpening expected;
  } cases[] = {
      {"http://www.example.org/page.jpg", false, LinkOpening::WebPage},
      // A web address by its scheme, the secure one too, whatever it ends in.
      {"https://www.example.org/", false, LinkOpening::WebPage},
      {"HTTPS://example.org/notes.txt", false, LinkOpening::WebPage},
      {"ftp://example.org/a.doc", false, LinkOpening::WebPage},
      {"www.example.org", false, LinkOpening::WebPage},
      {"mailto:someone@example.org", false, LinkOpening::WebPage},
      {"docs/http-notes.txt", false, LinkOpening::Editor},
      {"pics/fig.JPEG", false, LinkOpening::Image},
      {"a.DOCX", false, LinkOpening::Word},
      {"a.doc", false, LinkOpening::Word},
      {"talk.pptx", false, LinkOpening::PowerPoint},
      {"db.accdb", false, LinkOpening::Access},
      {"db.MDB", false, LinkOpening::Access},
      {"sheet.xls", false, LinkOpening::Excel},
      {"news.pub", false, LinkOpening::Publisher},
      {"horn.mp3", false, LinkOpening::Sound},
      {"page.htm", false, LinkOpening::Html},
      {"page.htm", true, LinkOpening::Editor},
      {"notes.txt", false, LinkOpening::Editor},
  };
  for (const Case &c : cases)
    EXPECT_EQ(linkOpeningOf(c.address, hyperlinkTarget("/corpus/a.hpl", c.address), c.htmlAsText), c.expected)
        << c.address.toStdString();
}

TEST(HyperlinksWindow, TheTwoColumnsShareTheListsWidth) {
  QTemporaryDir dir;
  QFile file(dir.filePath("a.hpl"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Section one\r\nhttp://www.example.org/a/long/address.html\r\n");
  file.close();
  frmHyperlinksForText h(file.fileName(), ";", false, {});
  h.show();
  for (int width : {640, 900}) {
    h.resize(width, 400);
    QApplication::processEvents();
    const int list = h.ListView1->viewport()->width();
    EXPECT_NEAR(h.ListView1->columnWidth(0), list * 14.5 / 32, 2) << width;
    EXPECT_NEAR(h.ListView1->columnWidth(1), list * 15 / 32, 2) << width;
  }
}

class HyperlinksWindowTest : public CorpusMainWindowTest {
 protected:
  void TearDown() override {
    frmHyperlinksForText::setRunner({});
    frm_RTF_HTM::setRunner({});
    frmOpenFileWith::setRunner({});
    frmSettings::setRunner({});
    setProgramStarter({});
    CorpusCommands::shared().clearProvided();
    CorpusMainWindowTest::TearDown();
  }
  // The sample corpus with the harbour letter (node 3) on show.
  void start(CorpusMainWindow &w) {
    startOnSample(w);
    installHyperlinksWiring(w);
    showAndActivate(w);
    w.clickNode(3);
    ASSERT_TRUE(w.NodeFilePath.endsWith("harbour_letter.txt"));
    // What the start said (no settings file here) is not the concern.
    prompts().clear();
  }
  QString messageText(int i) const { return prompts().messages.value(i).text; }
};

TEST_F(HyperlinksWindowTest, MenuListsTheLinksBesideTheShownTextAndLoadOpensEachTarget) {
  writeFile("Sample/letters/harbour_letter.hpl", "; links of the letter\r\nThe harbour\r\n..\\media\\harbour.png\r\n"
                                                 "Old letter\r\nold.doc\r\nSlides\r\ntalk.ppt\r\nHome page\r\n"
                                                 "http://www.example.org/\r\nNotes\r\nnotes.txt\r\n");
  writeFile("Sample/letters/notes.txt", "Notes of the letter.");
  CorpusMainWindow w;
  start(w);
  QStringList sources, addresses, edited;
  QString caption;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &e) { edited << e.EditorFileName; });
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  int shown = 0;
  frmHyperlinksForText::setRunner([&](frmHyperlinksForText &h) {
    ++shown;
    caption = h.windowTitle();
    for (int r = 0; r < h.ListView1->rowCount(); ++r) {
      sources << h.ListView1->item(r, 0)->text();
      addresses << h.ListView1->item(r, 1)->text();
    }
    EXPECT_EQ(h.ListView1->currentRow(), 0);
    h.cmdLoad->click();  // the picture goes to the image viewer
    h.ListView1->selectRow(1);
    prompts().queueAnswer(mb::No);  // not the office word processor: the editor
    h.cmdLoad->click();
    h.ListView1->selectRow(2);
    prompts().queueAnswer(mb::No);  // nothing at all for a presentation
    h.cmdLoad->click();
    h.ListView1->selectRow(3);
    h.cmdLoad->click();
    // Enter in the list does what "&Load" does.
    h.ListView1->selectRow(4);
    QTest::keyClick(h.ListView1, Qt::Key_Return);
  });
  w.menuAction("&Hyperlinks for current text")->trigger();
  ASSERT_EQ(shown, 1);
  const QString folder = path("Sample/letters/");
  EXPECT_EQ(caption, QDir::toNativeSeparators(folder + "harbour_letter.hpl"));
  EXPECT_EQ(sources, QStringList({"The harbour", "Old letter", "Slides", "Home page", "Notes"}));
  EXPECT_EQ(addresses[0], "..\\media\\harbour.png");
  EXPECT_EQ(viewed, QStringList{folder + "../media/harbour.png"});
  EXPECT_EQ(w.ImageFileToShow, folder + "../media/harbour.png");
  EXPECT_EQ(edited, QStringList({folder + "old.doc", folder + "notes.txt"}));
  EXPECT_TRUE(started.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 4);
  EXPECT_EQ(messageText(0), "This file has the extension .DOC(X) and is probably a Word file.\r\n\r\n"
                            "Do you wish to load it with Microsoft Word ?\r\n\r\n"
                            "(otherwise the internal file viewer will be used)\r\n");
  // The editor reports a target that is not there.
  EXPECT_TRUE(messageText(1).startsWith("Cannot locate the following program/file:\r\n\r\n" + folder + "old.doc"));
  EXPECT_EQ(messageText(2), "This file has the extension .PPT(X) and is probably a Powerpoint file.\r\n\r\n"
                            "Do you wish to load it with Microsoft Powerpoint ?\r\n\r\n");
  // The web page needs the internal browser, which the program lacks.
  EXPECT_EQ(messageText(3), kNotAvailable);
}

// A hyperlink file written where names ignore case, with Windows paths,
// still reaches its files: a name in another case is the file of that name
// in its folder, and a path from a drive's root is that drive's mount.
TEST_F(HyperlinksWindowTest, LinksReachTheirFilesWhateverTheCaseAndFromADriveRoot) {
  writeFile("Sample/letters/Notes.txt", "Notes of the letter.");
  writeFile("pics/Fig 1.png", "not read");
  setDriveTableOverride({Drive{.letter = QChar('C'), .root = "/"}, Drive{.letter = QChar('X'), .root = path("pics")}});
  writeFile("Sample/letters/harbour_letter.hpl", "The harbour\r\n..\\MEDIA\\Harbour.PNG\r\nNotes\r\nNOTES.TXT\r\n"
                                                 "Figure\r\nX:\\fig 1.PNG\r\n");
  CorpusMainWindow w;
  start(w);
  QStringList edited;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &e) { edited << e.EditorFileName; });
  frmHyperlinksForText::setRunner([&](frmHyperlinksForText &h) {
    for (int row = 0; row < h.ListView1->rowCount(); ++row) {
      h.ListView1->selectRow(row);
      h.cmdLoad->click();
    }
  });
  w.menuAction("&Hyperlinks for current text")->trigger();
  clearDriveTableOverride();
  const QString folder = path("Sample/letters/");
  EXPECT_EQ(viewed, QStringList({folder + "../media/harbour.png", path("pics/Fig 1.png")}));
  EXPECT_EQ(edited, QStringList{folder + "Notes.txt"});
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageText(0).toStdString();
}

// A hyperlink file whose name ends in capitals, as older systems wrote
// them, is the shown text's hyperlink file all the same.
TEST_F(HyperlinksWindowTest, AHyperlinkFileNamedInCapitalsIsFound) {
  writeFile("Sample/letters/harbour_letter.HPL", "Notes\r\nnotes.txt\r\n");
  CorpusMainWindow w;
  start(w);
  QString caption;
  int rows = 0;
  frmHyperlinksForText::setRunner([&](frmHyperlinksForText &h) {
    caption = h.windowTitle();
    rows = h.ListView1->rowCount();
  });
  w.menuAction("&Hyperlinks for current text")->trigger();
  EXPECT_EQ(caption, QDir::toNativeSeparators(path("Sample/letters/harbour_letter.HPL")));
  EXPECT_EQ(rows, 1);
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageText(0).toStdString();
}

TEST_F(HyperlinksWindowTest, WithoutAHyperlinkFileTheUserIsAskedAboutTheHelp) {
  CorpusMainWindow w;
  start(w);
  int shown = 0;
  frmHyperlinksForText::setRunner([&](frmHyperlinksForText &) { ++shown; });
  prompts().queueAnswer(mb::No);
  w.menuAction("&Hyperlinks for current text")->trigger();
  EXPECT_EQ(shown, 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(messageText(0), "No hyperlink file found for this text :\r\n\r\n" +
                                QDir::toNativeSeparators(path("Sample/letters/harbour_letter.hpl")) +
                                "\t\r\n\r\nView help now ?");
  EXPECT_EQ(prompts().messages[0].icon, mb::Question);
  prompts().queueAnswer(mb::Yes);
  w.menuAction("&Hyperlinks for current text")->trigger();
  ASSERT_EQ(prompts().messages.size(), 3);
  EXPECT_EQ(messageText(2), kNotAvailable);
}

TEST_F(HyperlinksWindowTest, OpenWithStartsTheChosenProgramOnTheNodeFileAndNotOnAHeading) {
  CorpusMainWindow w;
  installOpenWith(w);
  start(w);
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  QString offered;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &) {
    offered = Host::current().value("OpenWithFile").toString();
    Host::current().setValue("OpenWithCommand", "/opt/viewer");
    Host::current().DialogResult = 1;
  });
  w.clickNode(3);
  QTest::keyClick(w.tree(), Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_EQ(offered, path("Sample/letters/harbour_letter.txt"));
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, "/opt/viewer");
  EXPECT_EQ(started[0].arguments, QStringList{path("Sample/letters/harbour_letter.txt")});

  // A heading's file is the placeholder: nothing to open.
  w.clickNode(1);
  offered.clear();
  prompts().clear();
  w.menuAction("Open current file with...")->trigger();
  EXPECT_TRUE(offered.isEmpty());
  EXPECT_EQ(started.size(), 1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(messageText(0), "The file of the current node is DUMMY.RTF\r\n\r\nThis is merely a placeholder.");
}

TEST_F(HyperlinksWindowTest, SettingsThatSwitchTheReturnsDisplayReloadTheShownTextInTheTextFont) {
  CorpusMainWindow w;
  installSettingsWindow(w);
  start(w);
  w.textPane()->setText("edited away");
  // Closing the settings unchanged leaves the pane as it is.
  frmSettings::setRunner([](frmSettings &) {});
  QTest::keyClick(w.tree(), Qt::Key_F3);
  EXPECT_EQ(w.textPane()->text(), "edited away");
  frmSettings::setRunner([&](frmSettings &) {
    w.settings.set(54, 1);
    w.settings.set(line::TextFontSize, 17);
  });
  QTest::keyClick(w.tree(), Qt::Key_F3);
  EXPECT_NE(w.textPane()->text(), "edited away");
  EXPECT_TRUE(w.textPane()->text().contains("harbour", Qt::CaseInsensitive));
  EXPECT_EQ(w.textPane()->editor()->font().pointSize(), 17);
}

}  // namespace
}  // namespace vh::corpus
