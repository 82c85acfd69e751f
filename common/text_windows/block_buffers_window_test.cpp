#include "common/text_windows/block_buffers_window.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTextEdit>

#include "common/file_dialogs/file_pick.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/program_folder_fixture.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/testing/document_pictures.h"

namespace vh {
namespace {

class BlockBuffersTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    blockBuffers() = {};
    setSaveNoticePause(0);
    setBlockBufferDocument([this] { return &document; });
  }
  void TearDown() override {
    if (frmBlockBuffs *w = frmBlockBuffs::loaded()) w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setBlockBufferDocument({});
    setTextWindowPicker({});
    setSaveNoticePause(500);
    blockBuffers() = {};
    ProgramFolderTest::TearDown();
  }
  void store(const QString &word) {
    document.setText(word);
    document.selectAll();
    StoreInBlockBuffer(document);
  }
  TextControl document;
};

TEST_F(BlockBuffersTest, StoresFillTheBuffersInTurnAndClearStartsAgain) {
  document.setText("x");
  document.setSelStart(0);
  StoreInBlockBuffer(document);  // nothing selected: nothing stored
  EXPECT_EQ(blockBuffers().next, 0);
  EXPECT_EQ(frmBlockBuffs::loaded(), nullptr);
  store("one");
  frmBlockBuffs *w = frmBlockBuffs::loaded();
  ASSERT_NE(w, nullptr) << "the first store opens the window";
  store("two");
  store("three");
  store("four");
  EXPECT_EQ(blockBuffers().next, 0);
  EXPECT_TRUE(w->cmdTextBox[2]->text().contains("three"));
  store("five");
  EXPECT_TRUE(w->cmdTextBox[0]->text().contains("five"));
  // "Block &2" with nothing selected in the box copies the whole box.
  document.setText("");
  w->CopyBufferToDocument(2);
  EXPECT_EQ(document.text(), "two");
  // Clear answered No changes nothing; Yes empties all and starts at 1.
  prompts().queueAnswer(mb::No);
  w->ClearBuffers();
  EXPECT_FALSE(w->cmdTextBox[1]->text().isEmpty());
  prompts().queueAnswer(mb::Yes);
  w->ClearBuffers();
  EXPECT_TRUE(w->cmdTextBox[1]->text().isEmpty());
  EXPECT_EQ(blockBuffers().next, 0);
  w->close();
}

TEST_F(BlockBuffersTest, F12EnlargesABoxCtrlShiftIOnlyTurnsItalicAndAFailedSaveIsSaid) {
  frmBlockBuffs *w = frmBlockBuffs::showModeless();
  QApplication::processEvents();
  TextControl &box3 = *w->cmdTextBox[2];
  box3.setText("abc");
  QTest::keyClick(box3.editor(), Qt::Key_F12);
  EXPECT_TRUE(w->expanded);
  EXPECT_TRUE(w->cmdTextBox[0]->isHidden());
  QTest::keyClick(w->cmdTextBox[2]->editor(), Qt::Key_F12);
  EXPECT_FALSE(w->expanded);
  EXPECT_FALSE(w->cmdTextBox[0]->isHidden());
  box3.selectAll();
  QTest::keyClick(box3.editor(), Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(box3.fontItalic(), 1);
  EXPECT_EQ(box3.text(), "abc") << "no undo follows the toggle";
  // A folder that is a file: the save is refused and said.
  writeFile("plain", "x");
  setTextWindowPicker([this](const TextWindowPick &p) -> std::optional<QString> {
    EXPECT_EQ(p.title, "Save file to disk");
    return path("plain/buffer.rtf");
  });
  EXPECT_FALSE(w->SaveBufferAs(3));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("The buffer was not saved to this file:"));
  setTextWindowPicker([this](const TextWindowPick &) -> std::optional<QString> { return path("buffer.htm"); });
  EXPECT_TRUE(w->SaveBufferAs(3));
  EXPECT_TRUE(readFile("buffer.htm").contains("<html") || readFile("buffer.htm").contains("<!DOCTYPE"));
  // Closing keeps the boxes in the buffers.
  w->close();
  EXPECT_FALSE(blockBuffers().text[2].isEmpty());
}

// A modal showing in store mode: "Block &2" .. "&4" insert nothing,
// "Block &1" does; in choose mode "Block &n" picks buffer n and closes;
// a window open beside the main window gives its boxes back first.
TEST_F(BlockBuffersTest, StoreModeInsertsOnlyTheFirstAndChooseModePicksOne) {
  for (const char *w : {"a", "b", "c"}) store(QString::fromLatin1(w));
  frmBlockBuffs *beside = frmBlockBuffs::showModeless();
  ASSERT_NE(beside, nullptr);
  beside->cmdTextBox[3]->setText(QStringLiteral("typed"));
  document.setText(QString());
  auto item = [](frmBlockBuffs &w, const QString &caption) {
    for (QAction *a : w.menuBar->actions())
      if (a->text() == caption) a->trigger();
  };
  QString seen;
  frmBlockBuffs::setRunner([&](frmBlockBuffs &w) {
    seen = w.cmdTextBox[3]->text();
    item(w, QStringLiteral("Block &2"));
    item(w, QStringLiteral("Block &4"));
    item(w, QStringLiteral("Block &1"));
  });
  EXPECT_EQ(frmBlockBuffs::showModal(nullptr, BlockBuffersMode::Store), 0);
  EXPECT_EQ(seen, QStringLiteral("typed"));
  EXPECT_EQ(document.text(), QStringLiteral("a"));
  EXPECT_EQ(frmBlockBuffs::loaded(), nullptr);
  frmBlockBuffs::setRunner([&](frmBlockBuffs &w) { item(w, QStringLiteral("Block &3")); });
  EXPECT_EQ(frmBlockBuffs::showModal(nullptr, BlockBuffersMode::Choose), 3);
  EXPECT_EQ(document.text(), QStringLiteral("a"));
  frmBlockBuffs::setRunner([&](frmBlockBuffs &w) { w.close(); });
  EXPECT_EQ(frmBlockBuffs::showModal(nullptr, BlockBuffersMode::Choose), 0);
  frmBlockBuffs::setRunner({});
  EXPECT_TRUE(blockBuffers().text[3].contains("typed"));
}

// What a store puts in comes back whole through the window's closing and
// opening again and "Block &1": the text beyond the basic plane, the
// picture, the field and the bold; a buffer saved as rich text is the
// file whole.
TEST_F(BlockBuffersTest, AStoredTextComesBackWithItsPictureFieldEmojiAndBold) {
  QImage picture(8, 6, QImage::Format_RGB32);
  picture.fill(Qt::red);
  document.setText(QStringLiteral("Grüße 😀 𝄞 Привет "));
  test::insertPicture(document.editor()->document(), picture, QStringLiteral("p1"));
  document.setSelStart(document.textLength());
  ASSERT_NE(document.fieldInsert(QStringLiteral("FIELD")), 0);
  document.selectAll();
  document.setFontBold(1);
  const QString before = document.text();
  StoreInBlockBuffer(document);
  frmBlockBuffs *w = frmBlockBuffs::loaded();
  ASSERT_NE(w, nullptr);
  w->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  w = frmBlockBuffs::showModeless();
  ASSERT_NE(w, nullptr);
  document.setText(QString());
  w->CopyBufferToDocument(1);
  EXPECT_EQ(document.text(), before);
  const QList<QImage> pictures = test::picturesIn(*document.editor()->document());
  ASSERT_EQ(pictures.size(), 1);
  EXPECT_EQ(pictures[0].size(), picture.size());
  document.setSelStart(0);
  EXPECT_NE(document.fieldNext(0), 0);
  document.setSelStart(3);
  document.setSelLength(1);
  EXPECT_EQ(document.fontBold(), 1);
  setTextWindowPicker([this](const TextWindowPick &) -> std::optional<QString> { return path("buffer.rtf"); });
  ASSERT_TRUE(w->SaveBufferAs(1));
  TextControl reread;
  ASSERT_TRUE(reread.load(path("buffer.rtf"), textformat::Rtf));
  EXPECT_EQ(reread.text(), before);
  EXPECT_EQ(test::picturesIn(*reread.editor()->document()).size(), 1);
}

}  // namespace
}  // namespace vh
