// The marker-point list from VH_Scribe's own key: the points of the active
// text listed, ticked, and the files they name put into the text; the
// graphics settings from the list's menu; and the footnote manager's
// editing keys and menus on its two boxes.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <sys/stat.h>

#include "common/core/tree_file_picker.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/text_viewer_window.h"
#include "word_processor/annotations/annotation_tools.h"
#include "word_processor/annotations/footnote_manager.h"
#include "word_processor/annotations/marker_points_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_load.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using vh::test::PromptRecorder;

class ScribeMarkerPointsTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    if (frmComments::current()) delete frmComments::current();
    text_viewer::frmShowText::setRunner({});
    frmGraphicsSettings::setRunner({});
    frmFootnoteManage::setRunner({});
    frmASCIIBox::setRunner({});
    frmGetFileFromTree::setRunner({});
    setOfficeProgramLookup(nullptr);
    annotationValues() = AnnotationValues();
    ScribeTest::TearDown();
  }
  template <class W>
  static void trigger(W &w, const char *name) {
    QAction *a = w.template findChild<QAction *>(QLatin1String(name));
    ASSERT_TRUE(a) << name;
    a->trigger();
  }
  TextControl *text() const { return active()->TXTextControl1; }
  // The list as the user opens it: Ctrl+Alt+G in the text.
  frmComments *openList() {
    main->show();
    QTest::keyClick(text()->editor(), Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
    return frmComments::current();
  }
  void useMarkers() {
    G().settings.set(markerline::CommentMarkerString, QStringLiteral("##"));
    G().settings.set(markerline::JokerString, QStringLiteral("@@"));
    G().settings.set(markerline::CtrlGTarget, 2);
    G().settings.set(markerline::GraphicsFolder, folder());
  }
};

TEST_F(ScribeMarkerPointsTest, TickedFilesGoIntoTheTextInPlaceOfTheirLines) {
  writeFile(QStringLiteral("a.rtf"), "{\\rtf1\\ansi Alpha contents of a longer file\\par}");
  writeFile(QStringLiteral("notes.txt"), "plain");
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(Qt::blue);
  image.save(path(QStringLiteral("pic.png")));
  start(writeFile(QStringLiteral("doc.txt"),
                  "Intro\r\n##a.rtf\r\nMiddle\r\n##notes.txt\r\n##pic.png\r\n##gone.rtf\r\nEnd @@joke\r\n"));
  useMarkers();
  frmComments *list = openList();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->windowTitle(), QStringLiteral("Comments in text  [ 4 ]"));
  EXPECT_EQ(list->ListView1->topLevelItem(0)->text(0), QStringLiteral("a.rtf"));

  // Without check boxes the commands that need them say so.
  PromptRecorder::current().clear();
  trigger(*list, "mnuInsertFiles");
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_EQ(PromptRecorder::current().messages[0].text, QStringLiteral("Command only possible when checkboxes are visible."));

  trigger(*list, "mnuCheckBoxes");
  trigger(*list, "mnuMarkAll");
  QString report;
  text_viewer::frmShowText::setRunner([&report](text_viewer::frmShowText &) { report = QStringLiteral("shown"); });
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::No);   // remove the names
  PromptRecorder::current().queueAnswer(mb::Yes);  // go on past the missing file
  trigger(*list, "mnuInsertFiles");
  const auto &messages = PromptRecorder::current().messages;
  ASSERT_GE(messages.size(), 3u);
  EXPECT_TRUE(messages[1].text.startsWith(QStringLiteral("Cannot locate this file: ")));
  EXPECT_EQ(messages.back().text, QStringLiteral("2 files inserted at marker points in text."));
  EXPECT_EQ(report, QStringLiteral("shown"));

  const QString now = text()->text();
  EXPECT_FALSE(now.contains(QStringLiteral("##a.rtf")));
  EXPECT_FALSE(now.contains(QStringLiteral("##pic.png")));
  EXPECT_TRUE(now.contains(QStringLiteral("##notes.txt")));  // a type that cannot go in keeps its line
  EXPECT_TRUE(now.contains(QStringLiteral("##gone.rtf")));
  const int alpha = int(now.indexOf(QStringLiteral("Alpha contents"))), middle = int(now.indexOf(QStringLiteral("Middle")));
  EXPECT_GT(alpha, 0);
  EXPECT_LT(alpha, middle);
  EXPECT_LT(now.indexOf(QStringLiteral("##notes.txt")), now.indexOf(QStringLiteral("##gone.rtf")));
  EXPECT_EQ(SlotOf(active())->Altered, -1);
  // The list is made again from the text as it now is.
  EXPECT_EQ(list->windowTitle(), QStringLiteral("Comments in text  [ 2 ]"));

  trigger(*list, "mnuToggle");
  EXPECT_EQ(list->windowTitle(), QStringLiteral("Joker strings in text  [ 1 ]"));
  EXPECT_EQ(list->ListView1->topLevelItem(0)->text(0), QStringLiteral("joke"));
}

// A file named on the text's last line, with no line break after it, is
// listed with its whole name and goes into the text in place of its line.
TEST_F(ScribeMarkerPointsTest, AFileNamedOnTheLastLineIsListedWhole) {
  writeFile(QStringLiteral("last.rtf"), "{\\rtf1\\ansi Last\\par}");
  start(writeFile(QStringLiteral("doc.txt"), "Intro\r\n##last.rtf"));
  useMarkers();
  frmComments *list = openList();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->ListView1->topLevelItemCount(), 1);
  EXPECT_EQ(list->ListView1->topLevelItem(0)->text(0), QStringLiteral("last.rtf"));
  trigger(*list, "mnuCheckBoxes");
  trigger(*list, "mnuMarkAll");
  text_viewer::frmShowText::setRunner([](text_viewer::frmShowText &) {});
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::No);  // remove the names
  trigger(*list, "mnuInsertFiles");
  ASSERT_FALSE(PromptRecorder::current().messages.isEmpty());
  EXPECT_EQ(PromptRecorder::current().messages.back().text, QStringLiteral("1 files inserted at marker points in text."));
  EXPECT_TRUE(text()->text().contains(QStringLiteral("Last")));
  EXPECT_FALSE(text()->text().contains(QStringLiteral("##last")));
}

TEST_F(ScribeMarkerPointsTest, AWordFileWithoutTheOfficeProgramStaysNamedAndTheTextUnchanged) {
  writeFile(QStringLiteral("letter.docx"), "PK\x03\x04 no office here");
  start(writeFile(QStringLiteral("doc.txt"), "Top\r\n##letter.docx\r\nEnd\r\n"));
  useMarkers();
  setOfficeProgramLookup([] { return QString(); });
  text_viewer::frmShowText::setRunner([](text_viewer::frmShowText &) {});
  frmComments *list = openList();
  ASSERT_TRUE(list);
  trigger(*list, "mnuCheckBoxes");
  trigger(*list, "mnuMarkAll");
  const QString before = text()->text();
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::No);
  trigger(*list, "mnuInsertFiles");
  EXPECT_EQ(PromptRecorder::current().messages.back().text, QStringLiteral("0 files inserted at marker points in text."));
  EXPECT_EQ(text()->text(), before);
}

TEST_F(ScribeMarkerPointsTest, AListFileIsLoadedWholeOrNotAtAll) {
  start(writeFile(QStringLiteral("t.txt"), "##one\r\nEnd\r\n"));
  useMarkers();
  frmComments *list = openList();
  ASSERT_TRUE(list);
  QString chosen;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.SetTreePath(folder());
    p.txtFileName->setText(chosen);
    p.Accept();
  });
  // A list file beyond what the window loads: nothing of it is taken.
  chosen = QStringLiteral("huge.lst");
  {
    QFile huge(folder() + QStringLiteral("/huge.lst"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write("two\r\n0\r\n");
    ASSERT_TRUE(huge.resize(kLargestMarkerFile + 1));
  }
  prompts().clear();
  prompts().queueAnswer(mb::No);  // keep the listed item
  trigger(*list, "mnuLoadList");
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("The list file is too large to load")));
  EXPECT_EQ(list->items().size(), 1);
  // A list of ordinary size is added to the list.
  writeFile(QStringLiteral("small.lst"), "; saved\r\ntwo\r\n0\r\n");
  chosen = QStringLiteral("small.lst");
  prompts().queueAnswer(mb::No);
  trigger(*list, "mnuLoadList");
  ASSERT_EQ(list->items().size(), 2);
  EXPECT_EQ(list->items()[1].text, QStringLiteral("two"));
  list->close();
}

TEST_F(ScribeMarkerPointsTest, TheListFileKeepsEveryCharacterAndRefusesWhatIsNoList) {
  const QString emoji = QStringLiteral("\U0001F600 Bild.png"), cyrillic = QStringLiteral("\u041F\u0440\u0438.rtf");
  start(writeFile(QStringLiteral("t.txt"), QStringLiteral("\U0001F600##%1\r\n##%2\r\nEnd\r\n").arg(emoji, cyrillic).toUtf8()));
  useMarkers();
  G().settings.set(markerline::CheckBoxes, 1);
  frmComments *list = openList();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->items().size(), 2);
  for (int i = 0; i < list->ListView1->topLevelItemCount(); ++i)
    list->ListView1->topLevelItem(i)->setCheckState(0, Qt::Checked);
  QString chosen;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.SetTreePath(folder());
    p.txtFileName->setText(chosen);
    p.Accept();
  });
  // Never over the text the list was made from, which "*.txt" offers.
  const QByteArray before = readFile(QStringLiteral("t.txt"));
  chosen = QStringLiteral("t.txt");
  prompts().clear();
  prompts().queueAnswer(mb::Yes);  // the picker's question about writing over it
  trigger(*list, "mnuSaveList");
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("The following file has already been loaded")))
      << prompts().messages.last().text.toStdString();
  EXPECT_EQ(readFile(QStringLiteral("t.txt")), before);
  chosen = QStringLiteral("saved.lst");
  prompts().clear();
  prompts().queueAnswer(mb::Yes);  // should the picker ask before writing
  trigger(*list, "mnuSaveList");
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("2 items save to file: "))) << prompts().messages.last().text.toStdString();
  // Loaded back in place of the list, both names are whole.
  prompts().clear();
  prompts().queueAnswer(mb::Yes);  // clear the list first
  trigger(*list, "mnuLoadList");
  ASSERT_EQ(list->items().size(), 2);
  EXPECT_EQ(list->items()[0].text, emoji);
  EXPECT_EQ(list->items()[1].text, cyrillic);
  // A list an editor saved as UTF-16 is read by its characters.
  {
    QFile wide(folder() + QStringLiteral("/wide.lst"));
    ASSERT_TRUE(wide.open(QIODevice::WriteOnly));
    const QString body = QStringLiteral("Größe.rtf\r\n9\r\n");
    wide.write("\xff\xfe");
    wide.write(reinterpret_cast<const char *>(body.utf16()), body.size() * 2);
  }
  chosen = QStringLiteral("wide.lst");
  prompts().clear();
  prompts().queueAnswer(mb::No);  // keep what is listed
  trigger(*list, "mnuLoadList");
  ASSERT_EQ(list->items().size(), 3);
  EXPECT_EQ(list->items()[2].text, QStringLiteral("Größe.rtf"));
  EXPECT_EQ(list->items()[2].offset, 9);
  // A named pipe is refused with its reason, and the list stays as it was.
  const QByteArray pipe = QFile::encodeName(folder() + QStringLiteral("/pipe.lst"));
  ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
  chosen = QStringLiteral("pipe.lst");
  prompts().clear();
  prompts().queueAnswer(mb::No);
  trigger(*list, "mnuLoadList");
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("It is a device or a pipe, not a file.")))
      << prompts().messages.last().text.toStdString();
  EXPECT_EQ(list->items().size(), 3);
  list->close();
}

TEST_F(ScribeMarkerPointsTest, TheListActsOnlyOnTheTextItWasMadeFrom) {
  writeFile(QStringLiteral("a.rtf"), "{\\rtf1\\ansi Alpha\\par}");
  const QString first = writeFile(QStringLiteral("one.txt"), "##a.rtf\r\nEnd\r\n");
  const QString second = writeFile(QStringLiteral("two.txt"), "##a.rtf\r\nOther\r\n");
  start(first);
  useMarkers();
  frmComments *list = openList();
  ASSERT_TRUE(list);
  TextControl *listed = text();
  trigger(*list, "mnuCheckBoxes");
  trigger(*list, "mnuMarkAll");
  LoadTextFiles(second);
  ASSERT_NE(text(), listed);
  const QString otherBefore = text()->text();
  PromptRecorder::current().clear();
  trigger(*list, "mnuInsertFiles");
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_TRUE(PromptRecorder::current().messages[0].text.startsWith(QStringLiteral("The list was made from another text")));
  EXPECT_EQ(text()->text(), otherBefore);
  EXPECT_TRUE(listed->text().contains(QStringLiteral("##a.rtf")));
}

TEST_F(ScribeMarkerPointsTest, GraphicsSettingsKeepTheMarkerOnlyWhenAccepted) {
  start(writeFile(QStringLiteral("doc.txt"), "##x\r\n"));
  useMarkers();
  frmComments *list = openList();
  ASSERT_TRUE(list);
  for (const bool accept : {false, true}) {
    frmGraphicsSettings::setRunner([accept](frmGraphicsSettings &w) {
      w.txtGraphicsFileMarker->setText(QStringLiteral("%%"));
      QTest::mouseClick(accept ? w.cmdAccept : w.cmdCancel, Qt::LeftButton);
    });
    trigger(*list, "mnuGraphicsSettings");
    EXPECT_EQ(G().settings.text(markerline::GraphicsFileMarker), accept ? QStringLiteral("%%") : QString()) << accept;
  }
}

const QByteArray kFootnoteText = "{\\rtf1\\ansi Text with a note.\\par}";

TEST_F(ScribeMarkerPointsTest, TheNewFootnoteBoxKeysEditAsTheyShould) {
  start(writeFile(QStringLiteral("f.rtf"), kFootnoteText));
  G().settings.set(line::SuperscriptOffset, 60);
  frmFootnoteManage::setRunner([](frmFootnoteManage &w) {
    TextControl &box = *w.TXNewFootnote;
    QWidget *editor = box.editor();
    box.setText(QStringLiteral("abcd"));
    box.setSelStart(2);
    QTest::keyClick(editor, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(box.text(), QStringLiteral("acbd"));
    EXPECT_EQ(box.selStart(), 3);
    // A swap at either end changes nothing.
    for (int at : {0, 4}) {
      box.setSelStart(at);
      QTest::keyClick(editor, Qt::Key_S, Qt::AltModifier);
      EXPECT_EQ(box.text(), QStringLiteral("acbd")) << at;
    }
    box.setSelStart(4);
    QTest::keyClick(editor, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(box.text(), QStringLiteral("acbd\u201C\u201D"));
    EXPECT_EQ(box.selStart(), 5);
    box.setSelStart(0);
    box.setSelLength(2);
    QTest::keyClick(editor, Qt::Key_A, Qt::AltModifier);  // with a selection nothing goes in
    EXPECT_EQ(box.text(), QStringLiteral("acbd\u201C\u201D"));
    QTest::keyClick(editor, Qt::Key_8, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box.text(), QStringLiteral("acbd\u201C\u201D"));

    // Upper case keeps each character's format.
    box.setText(QStringLiteral("bold plain"));
    box.setSelStart(0);
    box.setSelLength(4);
    QTest::keyClick(editor, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    box.setSelStart(0);
    box.setSelLength(10);
    QTest::keyClick(editor, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(box.text(), QStringLiteral("BOLD PLAIN"));
    box.setSelStart(1);
    box.setSelLength(1);
    EXPECT_EQ(box.fontBold(), 1);
    box.setSelStart(6);
    box.setSelLength(1);
    EXPECT_EQ(box.fontBold(), 0);

    // A cancelled ASCII table leaves the selection in place.
    frmASCIIBox::setRunner([](frmASCIIBox &) {});
    box.setSelStart(0);
    box.setSelLength(4);
    QTest::keyClick(editor, Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(box.text(), QStringLiteral("BOLD PLAIN"));

    // The menu's clear formatting leaves the raise; the plain key does not.
    box.setSelStart(0);
    box.setSelLength(4);
    QTest::keyClick(editor, Qt::Key_Up, Qt::AltModifier);
    trigger(w, "mnuClearFormatting");
    box.setSelStart(1);
    box.setSelLength(1);
    EXPECT_EQ(box.fontBold(), 0);
    EXPECT_EQ(box.baseLine(), 60);
    box.setSelStart(0);
    box.setSelLength(4);
    QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    box.setSelStart(1);
    box.setSelLength(1);
    EXPECT_EQ(box.baseLine(), 0);

    // Select all in the all-footnotes box selects that box.
    w.TXAllFootnotes->setText(QStringLiteral("all notes"));
    w.TXAllFootnotes->setFocus();
    QApplication::processEvents();
    QTest::keyClick(w.TXAllFootnotes->editor(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w.TXAllFootnotes->selLength(), 9);
    w.close();
  });
  // Ctrl+Alt+F in the text opens the manager.
  main->show();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFootnotes")));
}

TEST_F(ScribeMarkerPointsTest, TheFootnoteMenusReachTheirCommands) {
  start(writeFile(QStringLiteral("f.rtf"), kFootnoteText));
  int asked = 0;
  frmASCIIBox::setRunner([&asked](frmASCIIBox &) { ++asked; });
  frmFootnoteManage::setRunner([](frmFootnoteManage &w) {
    w.TXNewFootnote->setText(QStringLiteral("x"));
    w.TXNewFootnote->selectAll();
    trigger(w, "mnuBold");
    EXPECT_EQ(w.TXNewFootnote->fontBold(), 1);
    trigger(w, "mnuStrikethru");
    EXPECT_EQ(w.TXNewFootnote->fontStrikethru(), 1);
    QTest::mouseClick(w.cmdASCII, Qt::LeftButton);
    trigger(w, "mnuAscii");
    PromptRecorder::current().clear();
    for (const char *name : {"mnuFind", "mnuCopy", "mnuTextEditor"}) EXPECT_TRUE(w.findChild<QAction *>(QLatin1String(name))) << name;
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFootnotes")));
  EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace vh::scribe
