#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "common/testing/program_folder_fixture.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/snap_editor.h"

namespace vh::corpus {
namespace {

class SnapEditTest : public test::ProgramFolderTest {
 protected:
  void TearDown() override {
    setFileDialogRunner({});
    test::ProgramFolderTest::TearDown();
  }
  FileDialogState dialog;
  CorpusSettings settings;
};

TEST_F(SnapEditTest, ATextKeepsItsEncodingAndCharactersTheCodePageLacks) {
  // UTF-8 in, UTF-8 out; a Windows-1252 list takes a Greek letter as UTF-8
  // rather than a question mark.
  writeFile("utf8.lst", "Zo\xc3\xab\r\nna\xc3\xafve\r\n");
  writeFile("ansi.lst", "caf\xe9\r\n");
  {
    frmSnapEdit editor(path("utf8.lst"), dialog, settings);
    EXPECT_EQ(editor.txtSnapEdit->toPlainText(), QString::fromUtf8("Zo\xc3\xab\nna\xc3\xafve\n"));
    editor.txtSnapEdit->appendPlainText("\xce\xa9");
    ASSERT_TRUE(editor.write());
  }
  EXPECT_EQ(readFile("utf8.lst"), "Zo\xc3\xab\r\nna\xc3\xafve\r\n\r\n\xce\xa9");
  {
    frmSnapEdit editor(path("ansi.lst"), dialog, settings);
    editor.write();
  }
  EXPECT_EQ(readFile("ansi.lst"), "caf\xe9\r\n");
  {
    frmSnapEdit editor(path("ansi.lst"), dialog, settings);
    editor.txtSnapEdit->setPlainText(QString::fromUtf8("caf\xc3\xa9 \xce\xa9"));
    editor.write();
  }
  EXPECT_EQ(readFile("ansi.lst"), "caf\xc3\xa9 \xce\xa9");
}

TEST_F(SnapEditTest, TooLargeOrBinaryFilesAreNamedAndNeverWrittenBack) {
  writeFile("big.lst", QByteArray(kSnapEditLimit + 1, 'a'));
  writeFile("bin.lst", QByteArray("ab\0cd", 5));
  for (const char *name : {"big.lst", "bin.lst"}) {
    const QByteArray before = readFile(name);
    frmSnapEdit editor(path(name), dialog, settings);
    EXPECT_TRUE(editor.txtSnapEdit->toPlainText().isEmpty()) << name;
    EXPECT_FALSE(editor.write()) << name;
    EXPECT_EQ(readFile(name), before) << name;
  }
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("File too large for snap edit (over 32KB)."));
  EXPECT_TRUE(prompts().messages[1].text.contains("bin.lst"));
}

TEST_F(SnapEditTest, LeavingAnAlteredTextAsksAndACancelledSaveStays) {
  writeFile("w.lst", "one\r\n");
  frmSnapEdit editor(path("w.lst"), dialog, settings);
  editor.show();
  editor.txtSnapEdit->appendPlainText("two");
  int dialogs = 0;
  setFileDialogRunner([&dialogs](const FileDialogAsk &) {
    ++dialogs;
    return QStringList{};
  });
  // Esc asks once; Cancel stays.
  prompts().queueAnswer(mb::Cancel);
  QTest::keyClick(editor.txtSnapEdit, Qt::Key_Escape);
  EXPECT_TRUE(editor.isVisible());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(dialogs, 0);
  QApplication::processEvents();
  // Yes and a save dialog cancelled: the window stays with its text.
  setFileDialogRunner([](const FileDialogAsk &) { return QStringList{}; });
  prompts().queueAnswer(mb::Yes);
  editor.cmdExit->click();
  EXPECT_TRUE(editor.isVisible());
  EXPECT_TRUE(editor.altered());
  QApplication::processEvents();
  // Yes and a name: saved and closed.
  setFileDialogRunner([this](const FileDialogAsk &) { return QStringList{path("w.lst")}; });
  prompts().queueAnswer(mb::Yes);
  editor.close();
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(readFile("w.lst"), "one\r\n\r\ntwo");
}

// "&Save text" under a name that cannot be written (a folder inside a
// file) says so and leaves the list where the last save put it, which is
// what the opener then reads.
TEST_F(SnapEditTest, AFailedSaveLeavesTheListWhereTheLastSavePutIt) {
  writeFile("w.lst", "one\r\n");
  QStringList answers = {path("saved.lst"), path("w.lst/inside.lst")};
  setFileDialogRunner([&answers](const FileDialogAsk &) { return QStringList{answers.takeFirst()}; });
  QString caption;
  frmSnapEdit::setRunner([this, &caption](frmSnapEdit &editor) {
    editor.txtSnapEdit->appendPlainText("two");
    editor.cmdSaveText->click();
    editor.txtSnapEdit->appendPlainText("three");
    editor.cmdSaveText->click();
    caption = editor.windowTitle();
    prompts().queueAnswer(mb::No);  // leave the last line unsaved
    editor.cmdExit->click();
  });
  prompts().clear();
  const std::optional<QString> list = frmSnapEdit::edit(path("w.lst"), dialog, settings);
  frmSnapEdit::setRunner({});
  ASSERT_TRUE(list);
  EXPECT_EQ(*list, path("saved.lst"));
  EXPECT_EQ(caption, path("saved.lst"));
  EXPECT_EQ(readFile("saved.lst"), "one\r\n\r\ntwo");
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.contains("inside.lst")) << prompts().messages[0].text.toStdString();
  EXPECT_TRUE(prompts().messages[1].text.contains(path("saved.lst"))) << prompts().messages[1].text.toStdString();
}

}  // namespace
}  // namespace vh::corpus
