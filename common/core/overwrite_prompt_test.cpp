#include "common/core/overwrite_prompt.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/core/host.h"
#include "common/core/pdf_pages.h"
#include "common/core/test_host_settings.h"
#include "common/core/window_placement.h"
#include "common/platform/system/suite_module.h"
#include "common/platform/system/test_write_limit.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/testing/layout_check.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class OverwritePromptTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    added_ = std::make_unique<TextControl>();
    added_->setText(QStringLiteral("Added"));
    setOverwriteAppendSource([this] { return added_.get(); });
  }
  void TearDown() override {
    setOverwriteAppendSource({});
    added_.reset();
    ProgramFolderTest::TearDown();
  }
  // The text being saved, which "&Append" adds.
  std::unique_ptr<TextControl> added_;
  // A rich-text file as the suite writes it.
  QString suiteRichText(const QString &name, const QString &text) {
    TextControl source;
    source.setText(text);
    EXPECT_TRUE(source.save(path(name), textformat::Rtf));
    return path(name);
  }
};

TEST_F(OverwritePromptTest, AppendPutsTheTextBeforeTheDiskVersionAndSavesIt) {
  const QString file = suiteRichText(QStringLiteral("disk.rtf"), QStringLiteral("Kept"));
  frmAskOverwrite prompt(file);
  ASSERT_TRUE(prompt.diskVersionLoaded());
  EXPECT_TRUE(prompt.cmdAppend->isEnabled());
  prompts().queueAnswer(mb::Yes);
  prompt.Append();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages.first().text,
            QStringLiteral("Append main level text to beginning of\r\nversion in this window and save to disk ?\r\n\r\n"
                           "(NO = append to end of text)"));
  EXPECT_EQ(Host::current().DialogResult, 7);
  TextControl back;
  ASSERT_TRUE(back.load(file, textformat::Rtf));
  EXPECT_TRUE(back.text().startsWith(QStringLiteral("Added")));
  EXPECT_TRUE(back.text().contains(QStringLiteral("Kept")));
}

// A buffer or a secondary text window saving over a file adds its own
// text, not the program's active document that the source names.
// A pipe chosen as the save name cannot be written over: the one message
// says why and the chooser stays open, where the question used to follow
// a first box saying the disk version could not be opened.
TEST_F(OverwritePromptTest, APipeIsRefusedWithItsReasonAndNothingIsAsked) {
  const QString pipe = path(QStringLiteral("pipe.txt"));
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  int shown = 0;
  frmAskOverwrite::setRunner([&shown](frmAskOverwrite &) {
    ++shown;
    Host::current().DialogResult = 6;
  });
  const int answer = frmAskOverwrite::ask(pipe);
  frmAskOverwrite::setRunner({});
  EXPECT_EQ(answer, 7);
  EXPECT_EQ(shown, 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages.first().text.contains(QStringLiteral("It is a device or a pipe, not a file.")));
}

TEST_F(OverwritePromptTest, AppendAddsTheTextBeingSavedBeforeTheProgramsDocument) {
  const QString file = suiteRichText(QStringLiteral("disk.rtf"), QStringLiteral("Kept"));
  TextControl buffer;
  buffer.setText(QStringLiteral("Buffer"));
  const TextBeingSaved saving(&buffer);
  frmAskOverwrite prompt(file);
  ASSERT_TRUE(prompt.cmdAppend->isEnabled());
  prompts().queueAnswer(mb::Yes);
  prompt.Append();
  TextControl back;
  ASSERT_TRUE(back.load(file, textformat::Rtf));
  EXPECT_TRUE(back.text().startsWith(QStringLiteral("Buffer"))) << back.text().toStdString();
  EXPECT_FALSE(back.text().contains(QStringLiteral("Added"))) << back.text().toStdString();
}

// A save over the file a text was read from is one over it by every name
// the file has: its own, a link to it, a hard link, a second mount.
TEST_F(OverwritePromptTest, ASaveOverTheLoadedFileIsSeenByEveryNameOfIt) {
  const QString loaded = writeFile(QStringLiteral("text.rtf"), "{\\rtf1 x}");
  const QString other = writeFile(QStringLiteral("other.rtf"), "{\\rtf1 y}");
  ASSERT_TRUE(QFile::link(loaded, path(QStringLiteral("link.rtf"))));
  ASSERT_EQ(::link(QFile::encodeName(loaded).constData(), QFile::encodeName(path(QStringLiteral("hard.rtf"))).constData()), 0);
  const struct {
    QString target;
    bool over;
  } cases[] = {
      {loaded, true},
      {path(QStringLiteral("sub/../text.rtf")), true},
      {path(QStringLiteral("link.rtf")), true},
      {path(QStringLiteral("hard.rtf")), true},
      {other, false},
      {path(QStringLiteral("new.rtf")), false},
  };
  for (const auto &c : cases) EXPECT_EQ(WritesOverLoadedFile(c.target, loaded), c.over) << qPrintable(c.target);
}

TEST_F(OverwritePromptTest, AnAppendWhoseSaveFailsIsToldAndTheWindowStays) {
  const QString file = suiteRichText(QStringLiteral("disk.rtf"), QStringLiteral("Kept"));
  frmAskOverwrite prompt(file);
  ASSERT_TRUE(prompt.cmdAppend->isEnabled());
  // A folder where the file stood: the save cannot go through.
  ASSERT_TRUE(QFile::remove(file));
  ASSERT_TRUE(QDir().mkdir(file));
  Host::current().DialogResult = 0;
  prompts().clear();
  prompts().queueAnswer(mb::No);
  prompt.Append();
  QStringList texts;
  for (const auto &m : prompts().messages) texts << m.text;
  ASSERT_EQ(texts.size(), 2);
  EXPECT_TRUE(texts.first().startsWith(QStringLiteral("Append main level text"))) << texts.join('|').toStdString();
  EXPECT_TRUE(texts.last().contains(QStringLiteral("could not be written"))) << texts.join('|').toStdString();
  EXPECT_EQ(Host::current().DialogResult, 0) << "no answer given";
  EXPECT_TRUE(prompt.TXTextControl1->text().contains(QStringLiteral("Added")));
  EXPECT_TRUE(QFileInfo(file).isDir());
}

TEST_F(OverwritePromptTest, ADiskVersionThatCouldNotBeReadIsNeverAppendedTo) {
  const QByteArray broken("{\\rtf1\\ansi Half a text {\\b that ends", 37);
  const QString file = writeFile(QStringLiteral("cut.rtf"), broken);
  frmAskOverwrite prompt(file);
  EXPECT_FALSE(prompt.diskVersionLoaded());
  EXPECT_FALSE(prompt.cmdAppend->isEnabled());
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.first().text.startsWith(QStringLiteral("Couldn't open this file: ")));
  prompt.Append();  // even when reached some other way
  EXPECT_EQ(readFile(QStringLiteral("cut.rtf")), broken);
}


TEST_F(OverwritePromptTest, APdfIsShownAsItsPagesReadOnlyAndOffersNoAppend) {
  TextControl source;
  source.setText(QStringLiteral("A report of one page"));
  ASSERT_TRUE(source.save(path(QStringLiteral("report.pdf")), textformat::Pdf));
  const QByteArray before = readFile(QStringLiteral("report.pdf"));
  frmAskOverwrite prompt(path(QStringLiteral("report.pdf")));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_FALSE(prompt.PDFViewer1->isHidden());
  EXPECT_TRUE(prompt.TXTextControl1->isHidden());
  EXPECT_TRUE(prompt.cmdAppend->isHidden());
  EXPECT_TRUE(prompt.cndPutInClip->isHidden());
  EXPECT_FALSE(prompt.diskVersionWritable());
  QAction *append = prompt.findChild<QAction *>(QStringLiteral("mnuAppend"));
  ASSERT_TRUE(append);
  EXPECT_FALSE(append->isVisible());
  prompt.Append();  // even when reached some other way
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(readFile(QStringLiteral("report.pdf")), before);
}

TEST_F(OverwritePromptTest, APdfWhoseViewerCannotBeLoadedIsNamedWithTheReasonAndLeftAlone) {
  TextControl source;
  source.setText(QStringLiteral("A report of one page"));
  ASSERT_TRUE(source.save(path(QStringLiteral("report.pdf")), textformat::Pdf));
  const QByteArray before = readFile(QStringLiteral("report.pdf"));
  // A module path below a regular file: no module can be there.
  const QString module = path(QStringLiteral("report.pdf")) + QStringLiteral("/vh_pdf_document.so");
  const QString name = QString::fromLatin1(pdf_document_module::kModule);
  setSuiteModuleForTests(name, module);
  {
    frmAskOverwrite prompt(path(QStringLiteral("report.pdf")));
    setSuiteModuleForTests(name, QString());
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Couldn't open this file: \r\n\r\n") +
                                              QDir::toNativeSeparators(path(QStringLiteral("report.pdf"))) +
                                              QStringLiteral("\r\n\r\nThe PDF viewer cannot be loaded: "
                                                             "The module vh_pdf_document.so is missing: ") +
                                              module);
    EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
    EXPECT_TRUE(prompt.cmdAppend->isHidden());
    EXPECT_FALSE(prompt.diskVersionWritable());
    prompt.Append();
    EXPECT_EQ(prompts().messages.size(), 1);
  }
  EXPECT_EQ(readFile(QStringLiteral("report.pdf")), before);
  // With the module back the same file shows.
  prompts().clear();
  frmAskOverwrite again(path(QStringLiteral("report.pdf")));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(OverwritePromptTest, AFileThatCannotBeWrittenBackAsReadIsShownReadOnlyWithoutAppend) {
  const struct {
    const char *name;
    QByteArray bytes;
  } cases[] = {
      {"page.html", "<html><head><script>var kept = 1;</script></head><body><p>Kept</p></body></html>"},
      {"binary.rtf", QByteArray("PK\x03\x04\0\0\x14\0garbage\0\xff", 17)},
      {"lines.txt", "first line\r\nsecond line\n"},  // mixed line ends come back as CR LF alone
      // Another program's rich text: a style sheet and a picture group the
      // control does not keep.
      {"styled.rtf",
       "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
       "{\\stylesheet{\\s0 Normal;}{\\s1\\b\\fs32 heading 1;}}"
       "{\\s1\\b\\fs32 A heading\\par}\\pard\\plain {\\cf1 Red text}\\par}"},
      {"picture.rtf",
       "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}Text before"
       "{\\*\\shppict{\\pict\\emfblip\\picw10\\pich10 0100000058000000}}"
       "{\\nonshppict{\\pict\\wmetafile8\\picw10\\pich10 010009000003}}\\par}"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    prompts().clear();
    const QString file = writeFile(QString::fromLatin1(c.name), c.bytes);
    frmAskOverwrite prompt(file);
    EXPECT_FALSE(prompt.diskVersionWritable());
    EXPECT_FALSE(prompt.cmdAppend->isEnabled());
    EXPECT_TRUE(prompt.TXTextControl1->editor()->isReadOnly());
    prompts().queueAnswer(mb::Yes);
    prompt.Append();
    EXPECT_EQ(readFile(QString::fromLatin1(c.name)), c.bytes);
  }
}

TEST_F(OverwritePromptTest, AScratchCopyThatCannotBeWrittenShowsTheVersionReadOnlyWithoutABoxAboutIt) {
  QByteArray lines;
  for (int i = 0; i < 200; ++i) lines += "/srv/corpus/letter " + QByteArray::number(i) + ".txt\r\n";
  const QString file = writeFile(QStringLiteral("letters.lst"), lines);
  prompts().clear();
  {
    // Reading goes on; every write past 512 bytes fails, the check's copy too.
    test::WriteLimit limit(512);
    ASSERT_TRUE(limit.active());
    frmAskOverwrite prompt(file);
    EXPECT_TRUE(prompt.diskVersionLoaded());
    EXPECT_FALSE(prompt.diskVersionWritable());
    EXPECT_TRUE(prompt.TXTextControl1->editor()->isReadOnly());
    EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  }
  EXPECT_EQ(readFile(QStringLiteral("letters.lst")), lines);
}

TEST_F(OverwritePromptTest, TextThatComesBackWholeCanBeAppendedTo) {
  const QString files[] = {writeFile(QStringLiteral("notes.txt"), "first line\r\nsecond line"),
                           writeFile(QStringLiteral("unix.txt"), "first line\nsecond line\n"),
                           suiteRichText(QStringLiteral("suite.rtf"), QStringLiteral("first line\r\nsecond line"))};
  for (const QString &file : files) {
    SCOPED_TRACE(file.toStdString());
    frmAskOverwrite prompt(file);
    EXPECT_TRUE(prompt.diskVersionWritable());
    EXPECT_TRUE(prompt.cmdAppend->isEnabled());
    EXPECT_FALSE(prompt.TXTextControl1->editor()->isReadOnly());
  }
}

// The disk version is read by the same table of endings by which the
// programs save: a name ending in RTF without a dot is rich text.
TEST_F(OverwritePromptTest, TheDiskVersionIsReadInTheFormatItWasSavedIn) {
  const QString file = suiteRichText(QStringLiteral("LETTERRTF"), QStringLiteral("Kept words"));
  frmAskOverwrite prompt(file);
  ASSERT_TRUE(prompt.diskVersionLoaded());
  EXPECT_EQ(prompt.TXTextControl1->text(), QStringLiteral("Kept words"));
  EXPECT_TRUE(prompt.diskVersionWritable());
}

TEST_F(OverwritePromptTest, TheDiskVersionsEditorTakesItsKeys) {
  const QString file = suiteRichText(QStringLiteral("disk.rtf"), QStringLiteral("Kept Words"));
  frmAskOverwrite prompt(file);
  ASSERT_TRUE(prompt.diskVersionLoaded());
  TextControl &tx = *prompt.TXTextControl1;
  QWidget *editor = tx.editor();
  tx.setSelStart(0);
  QTest::keyClick(editor, Qt::Key_Tab);
  EXPECT_TRUE(tx.text().startsWith(QStringLiteral("\tKept")));
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(tx.selLength(), tx.textLength());
  QTest::keyClick(editor, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(tx.fontBold(), 1);
  QTest::keyClick(editor, Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(tx.fontStrikethru(), 1);
  QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(tx.fontBold(), 0);
  EXPECT_EQ(tx.fontStrikethru(), 0);
  tx.setSelStart(1);
  tx.setSelLength(4);
  QTest::keyClick(editor, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(tx.selText(), QStringLiteral("kept"));
  EXPECT_EQ(tx.smallCaps(), 1);
  QTest::keyClick(editor, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(tx.smallCaps(), 0);
  const bool shown = tx.controlChars();
  QTest::keyClick(editor, Qt::Key_F3, Qt::ControlModifier);
  EXPECT_NE(tx.controlChars(), shown);
  const int view = tx.viewMode();
  QTest::keyClick(editor, Qt::Key_F3, Qt::AltModifier);
  EXPECT_NE(tx.viewMode(), view);
  int fontDialogs = 0;
  FontDialog::setRunner([&fontDialogs](FontDialog &) { ++fontDialogs; });
  QTest::keyClick(editor, Qt::Key_1, Qt::ControlModifier);
  FontDialog::setRunner({});
  EXPECT_EQ(fontDialogs, 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// The small explorer, noted with the folder it was asked for.
class ExplorerHost : public test::RecordingHost {
 public:
  void runSmallExplorer(const QString &folder) override { calls << QStringLiteral("small explorer [") + folder + "]"; }
};

TEST_F(OverwritePromptTest, TheMenuStandsInItsOrderAndEachButtonRunsItsItem) {
  ExplorerHost host;
  Host::install(&host);
  const QString file = writeFile(QStringLiteral("disk.txt"), "Kept\r\n");
  {
    frmAskOverwrite prompt(file);
    QMenuBar *bar = prompt.findChild<QMenuBar *>();
    ASSERT_TRUE(bar);
    QStringList names, captions;
    for (QAction *a : bar->actions()) {
      names << a->objectName();
      captions << a->text();
    }
    EXPECT_EQ(names, (QStringList{"mnuCentreOnScreen", "mnuTimer", "mnuScanner", "mnuExplorer", "mnuPutInClip",
                                  "mnuCancel", "mnuNo", "mnuYes", "mnuAppend"}));
    EXPECT_EQ(captions, (QStringList{"Centre &window", "&Timer", "&Small Explorer", "E&xplorer", "To clip&board",
                                     "&Cancel", "Overwrite: &NO", "Overwrite: &YES", "&Append"}));
    prompt.cmdTimer->click();
    prompt.cmdScanner->click();
    EXPECT_EQ(host.calls, (QStringList{"clock", "small explorer []"}));
    QApplication::clipboard()->clear();
    prompt.TXTextControl1->setSelStart(1);
    prompt.TXTextControl1->setSelLength(2);
    prompt.cndPutInClip->click();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("Kept")));
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages.first().text.contains(QStringLiteral("Ctrl-V")));
    EXPECT_EQ(prompt.TXTextControl1->selLength(), 0);
  }
  Host::install(nullptr);
}

TEST_F(OverwritePromptTest, TheWindowIsNeverSmallerThanItsLeastSize) {
  test::ScopedSettingsHost settings({QStringLiteral("OverwritePrompt.Top"), QStringLiteral("OverwritePrompt.Left"),
                                     QStringLiteral("OverwritePrompt.Width"), QStringLiteral("OverwritePrompt.Height")});
  Host::current().setSetting(QStringLiteral("OverwritePrompt.Width"), 1500);
  Host::current().setSetting(QStringLiteral("OverwritePrompt.Height"), 1500);
  const QString file = writeFile(QStringLiteral("disk.rtf"), "{\\rtf1\\ansi Kept\\par}");
  frmAskOverwrite prompt(file);
  EXPECT_GE(prompt.minimumWidth(), twipsToPixels(kOverwritePromptLeastWidth));
  EXPECT_GE(prompt.minimumHeight(), twipsToPixels(kOverwritePromptLeastHeight));
  EXPECT_GE(prompt.width(), twipsToPixels(kOverwritePromptLeastWidth));
  EXPECT_GE(prompt.height(), twipsToPixels(kOverwritePromptLeastHeight));
}

TEST_F(OverwritePromptTest, CentringTakesNinetyFivePerCentOfTheAskingWindow) {
  QWidget owner;
  applyPlacement(&owner, TwipsRect{0, 0, 12000, 9000});
  const QString file = writeFile(QStringLiteral("disk.rtf"), "{\\rtf1\\ansi Kept\\par}");
  frmAskOverwrite prompt(file, &owner);
  prompt.cmdCentreOnScreen->click();
  const TwipsRect place = placementOf(&prompt);
  EXPECT_NEAR(place.width, 11400, 30);
  EXPECT_NEAR(place.height, 8550, 30);
  EXPECT_NEAR(place.left, 300, 30);
  EXPECT_NEAR(place.top, 225, 30);
}

TEST_F(OverwritePromptTest, ItShowsItsControlsWholeOnBothScreens) {
  const QString file = writeFile(QStringLiteral("disk.rtf"), "{\\rtf1\\ansi Kept\\par}");
  for (const QSize size : {test::kLargeScreenWindow, test::kSmallScreenWindow}) {
    frmAskOverwrite prompt(file);
    EXPECT_EQ(test::layoutProblemsAt(&prompt, size), QStringList()) << size.width();
  }
}

}  // namespace
}  // namespace vh
