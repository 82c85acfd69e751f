// Ctrl+Shift+A appends the text to a file the user chooses: a pipe or a
// device chosen is refused before any question, and a rich-text file whose
// reader had to leave an object out is not written back without it.

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchAppendTargetsTest : public WorkbenchTest {
 protected:
  void appendByKey(const QString &target) {
    answers.push_back(DialogAnswer{{target}});
    QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
  }
};

TEST_F(WorkbenchAppendTargetsTest, APipeOrADeviceIsRefusedBeforeAnyQuestion) {
  const QString pipe = path(QStringLiteral("pipe.txt"));
  ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  start();
  openEach({writeFile("a.txt", "new part")});
  for (const QString &target : {pipe, QStringLiteral("/dev/zero")}) {
    prompts().clear();
    prompts().queueAnswer(mb::No);
    prompts().queueAnswer(mb::No);
    appendByKey(target);
    ASSERT_EQ(prompts().messages.size(), 1) << target.toStdString();
    EXPECT_EQ(prompts().messages[0].text,
              QStringLiteral("Cannot read the following file whole, so nothing was appended to it:\r\n\r\n") + target +
                  QStringLiteral("\r\n\r\nIt is a device or a pipe, not a file."));
  }
  EXPECT_EQ(openTexts(), 1);
}

TEST_F(WorkbenchAppendTargetsTest, ARichTextFileWithAnObjectItsReaderLeavesOutIsNotWritten) {
  const QByteArray kept("{\\rtf1\\ansi before {\\object\\objemb{\\*\\objdata 0102}{\\result shown}} after\\par}");
  const QString target = writeFile("obj.rtf", kept);
  start();
  openEach({writeFile("a.txt", "new part")});
  prompts().queueAnswer(mb::No);
  prompts().queueAnswer(mb::No);
  appendByKey(target);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(
      QStringLiteral("Cannot read the following file whole, so nothing was appended to it:")));
  EXPECT_EQ(readFile("obj.rtf"), kept);
}

}  // namespace
}  // namespace vh::workbench::test
