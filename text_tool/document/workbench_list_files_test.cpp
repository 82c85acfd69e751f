// The auto-correct and auto-replace lists are the user's files: a pipe or
// a device named as the list never holds the window, a list saved as
// UTF-16 is read by its characters, and a list the window could not read
// is never written over by its save.

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/file_dialogs/list_file_chooser.h"
#include "common/text_windows/auto_correct_list.h"
#include "common/text_windows/auto_replace_list.h"
#include "common/text_windows/auto_replace_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchListFilesTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmAutoCorr::setRunner({});
    frmAutoReplace::setRunner({});
    setListFileChooser({});
    WorkbenchTest::TearDown();
  }
  QString makePipe(const QString &name) {
    const QString pipe = path(name);
    EXPECT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    return pipe;
  }
  static QByteArray bytesOf(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  bool said(const QString &beginning) const {
    for (const QString &m : messageTexts())
      if (m.startsWith(beginning)) return true;
    return false;
  }
};

// Typed teh and привет with the list of a UTF-16 editor: both corrected.
TEST_F(WorkbenchListFilesTest, AnAutoCorrectListSavedAsUtf16CorrectsWhatIsTyped) {
  const QString pairs = QStringLiteral("teh\r\nthe\r\n\r\nпривет\r\nПривет\r\n");
  const QString list = writeFile("ac16.lst", QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char *>(pairs.utf16()),
                                                                                   pairs.size() * 2));
  frame->GLOBAL.settings.set(line::AutoCorrectListFile, list);
  frame->GLOBAL.settings.set(line::AutoCorrectWhileTyping, 1);
  start();
  ASSERT_EQ(frame->GLOBAL.AutoCorrections.size(), 2);
  openEach({writeFile("a.txt", "")});
  type(QStringLiteral("so teh "));
  // Letters QTest cannot name by a key go in as what a keyboard of theirs sends.
  for (const QChar c : QStringLiteral("привет"))
    QTest::sendKeyEvent(QTest::Click, active()->rtfRichTextBox1->editor(), Qt::Key_A, QString(c), Qt::NoModifier);
  type(QStringLiteral(" "));
  EXPECT_EQ(active()->rtfRichTextBox1->text(), QStringLiteral("so the Привет "));
}

// Every form an editor saves a list in gives the same pairs: Windows-1252
// with CR LF, UTF-8 with its mark and LF, a lone CR.
TEST_F(WorkbenchListFilesTest, AnAutoCorrectListInAnyEncodingAndLineEndReadsAsTheSamePairs) {
  const QByteArray forms[] = {QByteArray("teh\r\nthe\r\n\r\nM\xfcller\r\nMueller\r\n"),
                              QByteArray("\xef\xbb\xbfteh\nthe\n\nM\xc3\xbcller\nMueller\n"),
                              QByteArray("teh\rthe\r\rM\xc3\xbcller\rMueller")};
  int n = 0;
  for (const QByteArray &form : forms) {
    SCOPED_TRACE(n);
    frame->GLOBAL.settings.set(line::AutoCorrectListFile, writeFile(QStringLiteral("ac%1.lst").arg(n++), form));
    frame->GLOBAL.settings.set(line::AutoCorrectWhileTyping, 1);
    frame->GLOBAL.ReadAutoCorrectList();
    ASSERT_EQ(frame->GLOBAL.AutoCorrections.size(), 2);
    EXPECT_EQ(frame->GLOBAL.AutoCorrections[0].first, QStringLiteral("teh"));
    EXPECT_EQ(frame->GLOBAL.AutoCorrections[1].first, QStringLiteral("Müller"));
  }
}

TEST_F(WorkbenchListFilesTest, AnAutoCorrectListThatIsAPipeOpensTheWindowAndSaysWhy) {
  const QString pipe = makePipe("ac.lst");
  frame->GLOBAL.settings.set(line::AutoCorrectListFile, pipe);
  start();
  openEach({writeFile("a.txt", "")});
  int rows = -1;
  frmAutoCorr::setRunner([&rows](frmAutoCorr &w) {
    rows = w.ListView1->topLevelItemCount();
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuFormat_AutoCorrect")));
  EXPECT_EQ(rows, 0);
  EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Can't open file: ") + pipe});
}

// A list holding a zero byte is no list: it is not shown, and a save of
// what the user put into the empty grid is refused over it.
TEST_F(WorkbenchListFilesTest, AnAutoCorrectListThatCouldNotBeReadIsNotSavedOver) {
  const QByteArray kept("teh\r\nthe\r\nbin\0ary\r\nx\r\n", 22);
  const QString list = writeFile("ac.lst", kept);
  frame->GLOBAL.settings.set(line::AutoCorrectListFile, list);
  start();
  openEach({writeFile("a.txt", "")});
  setListFileChooser([&list](QWidget *, const QString &, const QString &, const QString &, bool) { return list; });
  bool openAfterSave = false;
  frmAutoCorr::setRunner([&openAfterSave](frmAutoCorr &w) {
    w.show();
    w.cmdNewEntry->click();
    w.txtNote->setText(QStringLiteral("adn"));
    w.cmdPutEntry->click();
    w.txtNote->setText(QStringLiteral("and"));
    w.cmdPutCorrection->click();
    w.cmdSaveList->click();
    openAfterSave = w.isVisible();
    w.altered = false;
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuFormat_AutoCorrect")));
  EXPECT_TRUE(said(QStringLiteral("Can't open file: ") + list)) << messageTexts().join(u'|').toStdString();
  EXPECT_TRUE(said(QStringLiteral("Cannot save this file :\r\n\r\n") + list));
  EXPECT_TRUE(openAfterSave);
  EXPECT_EQ(bytesOf(list), kept);
}

// "&Get list" of a file that is no list: the list shown, its file and the
// corrections typed with stay as they were.
TEST_F(WorkbenchListFilesTest, GettingAnAutoCorrectListThatCannotBeReadKeepsTheOneShown) {
  const QString good = writeFile("good.lst", "teh\r\nthe\r\n");
  const QString bad = writeFile("bad.lst", QByteArray("adn\r\nand\0\r\n", 11));
  frame->GLOBAL.settings.set(line::AutoCorrectListFile, good);
  frame->GLOBAL.settings.set(line::AutoCorrectWhileTyping, 1);
  start();
  openEach({writeFile("a.txt", "")});
  setListFileChooser([&bad](QWidget *, const QString &, const QString &, const QString &, bool) { return bad; });
  int rows = -1;
  frmAutoCorr::setRunner([&rows](frmAutoCorr &w) {
    w.cmdGetList->click();
    rows = w.ListView1->topLevelItemCount();
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuFormat_AutoCorrect")));
  EXPECT_TRUE(said(QStringLiteral("Can't open file: ") + bad)) << messageTexts().join(u'|').toStdString();
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(frame->GLOBAL.settings.text(line::AutoCorrectListFile), good);
  type(QStringLiteral("so teh "));
  EXPECT_EQ(active()->rtfRichTextBox1->text(), QStringLiteral("so the "));
}

// Ctrl+Alt+R with a pipe as the list file: the window opens and says why.
TEST_F(WorkbenchListFilesTest, AnAutoReplaceListThatIsAPipeOpensTheWindowAndSaysWhy) {
  const QString pipe = makePipe("ar.lst");
  frame->GLOBAL.settings.set(line::AutoReplaceListFile, pipe);
  start();
  openEach({writeFile("a.txt", "abc")});
  int rows = -1;
  frmAutoReplace::setRunner([&rows](frmAutoReplace &w) {
    rows = w.LV_Normalise->topLevelItemCount();
    w.cmdExit->click();
  });
  prompts().queueAnswer(mb::Ok);
  prompts().queueAnswer(mb::No);  // "Return to outset position ?"
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(rows, 0);
  EXPECT_TRUE(messageTexts().contains(QStringLiteral("Can't open file: ") + pipe)) << messageTexts().join(u'|').toStdString();
}

// A list that could not be read, loaded over a good one: the good one stays
// shown under its name, and a save over the unreadable one is refused.
TEST_F(WorkbenchListFilesTest, AnAutoReplaceListThatCouldNotBeReadIsNotSavedOver) {
  const QString good = writeFile("good.lst", ";\r\nfoo\r\nbar\r\n");
  const QByteArray kept("a\r\nb\0\r\n", 7);
  const QString bad = writeFile("bad.lst", kept);
  frame->GLOBAL.settings.set(line::AutoReplaceListFile, good);
  start();
  openEach({writeFile("a.txt", "abc")});
  setListFileChooser([&bad](QWidget *, const QString &, const QString &, const QString &, bool) { return bad; });
  QString caption;
  int rows = -1;
  frmAutoReplace::setRunner([&](frmAutoReplace &w) {
    w.cmdLoad->click();
    caption = w.windowTitle();
    rows = w.LV_Normalise->topLevelItemCount();
    w.cmdSave->click();
    w.cmdExit->click();
  });
  prompts().queueAnswer(mb::Ok);  // can't open
  prompts().queueAnswer(mb::Ok);  // cannot save
  prompts().queueAnswer(mb::No);  // "Return to outset position ?"
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(caption, good + QStringLiteral(" (1 entries)"));
  EXPECT_TRUE(said(QStringLiteral("Can't open file: ") + bad)) << messageTexts().join(u'|').toStdString();
  EXPECT_TRUE(said(QStringLiteral("Cannot save this file :\r\n\r\n") + bad)) << messageTexts().join(u'|').toStdString();
  EXPECT_EQ(bytesOf(bad), kept);
  EXPECT_EQ(frame->GLOBAL.settings.text(line::AutoReplaceListFile), good);
}

// An entry being edited when a list that cannot be read is loaded: the list
// shown stays as it stood, still changed, so the entry put back replaces
// the one edited and leaving the window still asks about the change.
TEST_F(WorkbenchListFilesTest, AnAutoReplaceListThatCouldNotBeReadLeavesTheEditOfTheListShown) {
  const QString good = writeFile("good.lst", ";\r\nfoo\r\nbar\r\n");
  const QString bad = writeFile("bad.lst", QByteArray("a\r\nb\0\r\n", 7));
  frame->GLOBAL.settings.set(line::AutoReplaceListFile, good);
  start();
  openEach({writeFile("a.txt", "abc")});
  setListFileChooser([&bad](QWidget *, const QString &, const QString &, const QString &, bool) { return bad; });
  bool alteredAfterLoad = false;
  int rows = -1;
  QString replacement;
  frmAutoReplace::setRunner([&](frmAutoReplace &w) {
    w.LV_Normalise->setCurrentItem(w.LV_Normalise->topLevelItem(0));
    w.EditEntry();
    w.cmdLoad->click();
    alteredAfterLoad = w.altered;
    w.Text2->setText(QStringLiteral("baz"));
    w.cmdPutInList->click();
    rows = w.LV_Normalise->topLevelItemCount();
    replacement = w.LV_Normalise->topLevelItem(0)->text(1);
    w.cmdExit->click();
  });
  prompts().queueAnswer(mb::No);  // "List was changed. Save before continuing?"
  prompts().queueAnswer(mb::Ok);  // can't open
  prompts().queueAnswer(mb::No);  // "List was changed. Save before exiting?"
  prompts().queueAnswer(mb::No);  // "Return to outset position ?"
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(said(QStringLiteral("Can't open file: ") + bad)) << messageTexts().join(u'|').toStdString();
  EXPECT_TRUE(alteredAfterLoad);
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(replacement, QStringLiteral("baz"));
  EXPECT_TRUE(said(QStringLiteral("List was changed. Save before exiting?"))) << messageTexts().join(u'|').toStdString();
}

// A pair of Cyrillic letters, saved in a folder with a Cyrillic name: the
// list is written (as UTF-8 behind its mark), reads back the same and
// replaces in the text.
TEST_F(WorkbenchListFilesTest, AnAutoReplaceListWithCyrillicIsSavedAndReadBack) {
  ASSERT_TRUE(QDir(folder()).mkpath(QStringLiteral("Списки")));
  const QString list = path(QStringLiteral("Списки/пары.lst"));
  start();
  openEach({writeFile("a.txt", "Жук and Grüße")});
  active()->rtfRichTextBox1->setSelStart(0);
  setListFileChooser([&list](QWidget *, const QString &, const QString &, const QString &, bool) { return list; });
  frmAutoReplace::setRunner([](frmAutoReplace &w) {
    w.Text1->setText(QStringLiteral("Жук"));
    w.Text2->setText(QStringLiteral("Käfer"));
    w.cmdPutInList->click();
    w.cmdSave->click();
    w.LV_Normalise->clear();
    w.cmdLoad->click();  // read back from the file
    w.SelectAll();
    w.cmdOk->click();
    w.cmdExit->click();
  });
  prompts().queueAnswer(mb::Yes);  // "Auto replace 1 forms in this text ?"
  prompts().queueAnswer(mb::Ok);   // the count
  prompts().queueAnswer(mb::No);   // "Return to outset position ?"
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(active()->rtfRichTextBox1->text(), QStringLiteral("Käfer and Grüße")) << messageTexts().join(u'|').toStdString();
  EXPECT_TRUE(messageTexts().contains(QStringLiteral("1 strings replaced.")));
  EXPECT_EQ(readReplacementList(bytesOf(list)), (QList<ReplacementPair>{{QStringLiteral("Жук"), QStringLiteral("Käfer")}}));
}

}  // namespace
}  // namespace vh::workbench::test
