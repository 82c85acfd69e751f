// The word list from the table window's commands: it opens empty the
// first time, takes the cell's text, types items into cells record by
// record, and writes its file whole.

#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "common/database_windows/word_list.h"
#include "database_editor/test_vault.h"

namespace vh::vault::test {
namespace {

TEST(WordListFile, CommentsSkippedAndBlankLinesAsDashes) {
  EXPECT_EQ(readWordListFile("; a comment\r\nyes\r\n\r\nno\r\n"), (QStringList{"yes", "-", "no"}));
}

class WordListTest : public VaultTest {
 protected:
  // A table of answers in a shown window, on its first cell.
  TableWindow *answerTable(const QString &first, const QString &second) {
    wordListState() = WordListState();
    startWith({{line::SideBarShown, "1"}});
    const QString p = path("Sample/Answers.dbf");
    EXPECT_TRUE(dbase::writeCharacterTable(p, {"Q1", "Q2"}, {12, 12}, {{first, ""}, {second, ""}, {"", ""}}));
    TableWindow *t = frame->OpenTable(p);
    frame->show();
    if (t) moveTo(t, 0, 0);
    return t;
  }
};

TEST_F(WordListTest, TheWordListTypesItemsIntoCellsRecordByRecord) {
  TableWindow *t = answerTable("maybe", "");
  ASSERT_TRUE(t);
  ASSERT_TRUE(trigger("mnuEdit_ClipList"));
  auto *w = frame->findChild<frmClipList *>();
  ASSERT_NE(w, nullptr);
  // No file was ever chosen: no message naming an empty path.
  EXPECT_TRUE(prompts().messages.isEmpty());
  ASSERT_EQ(w->lstClipList->count(), 1);
  EXPECT_EQ(w->lstClipList->item(0)->text(), QStringLiteral("maybe"));
  moveTo(t, 1, 0);
  QTest::keyClick(w->lstClipList, Qt::Key_2);
  EXPECT_EQ(t->source()->text(1, 0), QStringLiteral("not ticked"));
  EXPECT_EQ(t->grdDataGrid->Bookmark(), 2);
  w->lstClipList->setCurrentRow(0);
  w->cmdCopyFromList->click();
  EXPECT_EQ(t->source()->text(2, 0), QStringLiteral("maybe"));
  QTest::keyClick(w->lstClipList, Qt::Key_Space);
  EXPECT_EQ(t->source()->text(2, 0), QString());

  // Saved by default beside the program, whole.
  answers = {std::nullopt};
  w->cmdSaveClipList->click();
  ASSERT_FALSE(dialogs.isEmpty());
  EXPECT_EQ(dialogs.back().fileName, path("ClipList.lst"));
  answers = {path("Sample/words.lst")};
  w->cmdSaveClipList->click();
  QFile f(path("Sample/words.lst"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("maybe\r\n"));
  const QString caption = w->windowTitle();
  EXPECT_TRUE(caption.contains(QStringLiteral("words.lst"))) << caption.toStdString();
  // A list that cannot be written is named, though line 77 hides file
  // errors, and the caption keeps the file the list is in.
  frame->settings.set(line::ShowFileErrors, 0);
  prompts().clear();
  writeFile("blocked", "x");
  answers = {path("blocked/other.lst")};
  w->cmdSaveClipList->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot save this file :")));
  EXPECT_EQ(w->windowTitle(), caption);
  w->close();
  // Its place is kept in the settings for the next opening.
  EXPECT_GT(frame->settings.number(line::WordListWidth), 2000);
}

TEST_F(WordListTest, TheWordListsArrowsMoveTheRecordAndSelectTheCellsText) {
  TableWindow *t = answerTable("maybe", "perhaps");
  ASSERT_TRUE(t);
  ASSERT_TRUE(trigger("MnuEdit_OpenClip"));
  auto *w = frame->findChild<frmClipList *>();
  ASSERT_NE(w, nullptr);
  QTest::keyClick(w->lstClipList, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(t->grdDataGrid->Bookmark(), 1);
  auto *editor = t->grdDataGrid->view()->viewport()->findChild<QLineEdit *>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->selectedText(), QStringLiteral("perhaps"));
  // An item typed next replaces the text and nothing of the old is kept.
  QTest::keyClick(w->lstClipList, Qt::Key_Y);
  EXPECT_EQ(t->source()->text(1, 0), QStringLiteral("yes"));
  EXPECT_EQ(t->grdDataGrid->Bookmark(), 2);
  QTest::keyClick(w->lstClipList, Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(t->grdDataGrid->Bookmark(), 1);
  w->close();
}

TEST_F(WordListTest, EscOnAButtonKeepsTheListAndThePlaceForTheNextOpening) {
  TableWindow *t = answerTable("maybe", "");
  ASSERT_TRUE(t);
  ASSERT_TRUE(trigger("mnuEdit_ClipList"));
  QPointer<frmClipList> w = static_cast<frmClipList *>(frame->findChild<QWidget *>(QStringLiteral("frmClipList")));
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->lstClipList->count(), 1);
  frame->settings.set(line::WordListWidth, 0);
  w->cmdGetClipList->setFocus();
  QTest::keyClick(w->cmdGetClipList, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull() || !w->isVisible());
  EXPECT_GT(frame->settings.number(line::WordListWidth), 2000);
  ASSERT_TRUE(trigger("MnuEdit_OpenClip"));
  auto *again = static_cast<frmClipList *>(frame->findChild<QWidget *>(QStringLiteral("frmClipList")));
  ASSERT_NE(again, nullptr);
  ASSERT_EQ(again->lstClipList->count(), 1);
  EXPECT_EQ(again->lstClipList->item(0)->text(), QStringLiteral("maybe"));
  again->close();
}

TEST_F(WordListTest, ASavedListReadsBackWithItsUmlautsAndCyrillic) {
  TableWindow *t = answerTable("Müller", "");
  ASSERT_TRUE(t);
  ASSERT_TRUE(trigger("mnuEdit_ClipList"));
  auto *w = frame->findChild<frmClipList *>();
  ASSERT_NE(w, nullptr);
  w->lstClipList->addItem(QStringLiteral("Привет"));
  w->lstClipList->addItem(QStringLiteral("café"));
  answers = {path("Sample/words.lst")};
  w->cmdSaveClipList->click();
  // Each line in the list form: Windows-1252 where it fits, else UTF-8.
  EXPECT_EQ(readFile("Sample/words.lst"),
            QByteArray("M\xfcller\r\n") + QStringLiteral("Привет").toUtf8() + QByteArray("\r\ncaf\xe9\r\n"));
  w->lstClipList->clear();
  prompts().clear();
  answers = {path("Sample/words.lst")};
  w->cmdGetClipList->click();
  EXPECT_TRUE(prompts().messages.isEmpty());
  ASSERT_EQ(w->lstClipList->count(), 3);
  EXPECT_EQ(w->lstClipList->item(0)->text(), QStringLiteral("Müller"));
  EXPECT_EQ(w->lstClipList->item(1)->text(), QStringLiteral("Привет"));
  EXPECT_EQ(w->lstClipList->item(2)->text(), QStringLiteral("café"));
  // An item that holds a line break (a memo's text) is refused, not
  // split into two items, and the file stays as it was.
  const QByteArray before = readFile("Sample/words.lst");
  w->lstClipList->addItem(QStringLiteral("first\r\nsecond"));
  prompts().clear();
  answers = {path("Sample/words.lst")};
  w->cmdSaveClipList->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot save this file :")));
  EXPECT_EQ(readFile("Sample/words.lst"), before);
  // So is one the reader would skip as a comment.
  delete w->lstClipList->takeItem(3);
  w->lstClipList->addItem(QStringLiteral("; not a comment"));
  prompts().clear();
  answers = {path("Sample/words.lst")};
  w->cmdSaveClipList->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("; not a comment")));
  EXPECT_EQ(readFile("Sample/words.lst"), before);
  w->close();
}

TEST_F(WordListTest, APipeADeviceOrAPictureChosenAsAListChangesNothing) {
  TableWindow *t = answerTable("maybe", "");
  ASSERT_TRUE(t);
  ASSERT_TRUE(trigger("mnuEdit_ClipList"));
  auto *w = frame->findChild<frmClipList *>();
  ASSERT_NE(w, nullptr);
  const QString pipe = path("Sample/pipe.lst");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  // Should the window open the pipe, a writer lets it go on after a while
  // with one line, so the test ends and shows what was read.
  std::atomic<bool> done{false};
  std::thread writer([&] {
    for (int i = 0; i < 300 && !done; ++i) {
      const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) {
        (void)!::write(fd, "from the pipe\r\n", 15);
        ::close(fd);
        return;
      }
      ::usleep(10000);
    }
  });
  const QString picture = writeFile("Sample/picture.lst", QByteArray("GIF89a\0\0\1\0", 10));
  for (const QString &chosen : {pipe, QStringLiteral("/dev/zero"), picture}) {
    prompts().clear();
    answers = {chosen};
    w->cmdGetClipList->click();
    ASSERT_EQ(prompts().messages.size(), 1) << chosen.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot open this file:\r\n\r\n") + chosen));
    ASSERT_EQ(w->lstClipList->count(), 1) << chosen.toStdString();
    EXPECT_EQ(w->lstClipList->item(0)->text(), QStringLiteral("maybe"));
  }
  done = true;
  writer.join();
  // The picture, now the list's file, is not written over by a save.
  prompts().clear();
  answers = {picture};
  w->cmdSaveClipList->click();
  EXPECT_EQ(readFile("Sample/picture.lst"), QByteArray("GIF89a\0\0\1\0", 10));
  EXPECT_EQ(prompts().messages.size(), 1);
  w->close();
}

TEST_F(WordListTest, AnItemTheFileDoesNotTakeIsNamedAndTheRecordStays) {
  TableWindow *t = answerTable("maybe", "");
  ASSERT_TRUE(t);
  ASSERT_TRUE(trigger("mnuEdit_ClipList"));
  auto *w = frame->findChild<frmClipList *>();
  ASSERT_NE(w, nullptr);
  moveTo(t, 1, 0);
  // Another program puts a file of its own in the table's place.
  const QString table = t->source()->table().path();
  ASSERT_TRUE(QFile::remove(table));
  writeFile("Sample/Answers.dbf", "someone else's file");
  prompts().clear();
  QTest::keyClick(w->lstClipList, Qt::Key_Y);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("could not be written")))
      << prompts().messages[0].text.toStdString();
  EXPECT_EQ(t->grdDataGrid->Bookmark(), 1);
  EXPECT_EQ(readFile("Sample/Answers.dbf"), QByteArray("someone else's file"));
  w->close();
}

TEST_F(WordListTest, SavingThroughALinkWhoseTargetIsGoneAsksFirst) {
  TableWindow *t = answerTable("maybe", "");
  ASSERT_TRUE(t);
  ASSERT_TRUE(trigger("mnuEdit_ClipList"));
  auto *w = frame->findChild<frmClipList *>();
  ASSERT_NE(w, nullptr);
  const QString target = path("elsewhere.lst");
  const QString link = path("Sample/link.lst");
  ASSERT_TRUE(QFile::link(target, link));
  prompts().clear();
  prompts().queueAnswer(mb::No);
  answers = {link};
  w->cmdSaveClipList->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(link)) << prompts().messages[0].text.toStdString();
  EXPECT_FALSE(QFileInfo::exists(target));
  // Yes writes the list where the link points.
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  answers = {link};
  w->cmdSaveClipList->click();
  EXPECT_EQ(readFile("elsewhere.lst"), QByteArray("maybe\r\n"));
  w->close();
}

}  // namespace
}  // namespace vh::vault::test
