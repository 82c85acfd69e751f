// A file too large to hold as a text is refused before it is read, in the
// document windows and in the secondary text window, and the program goes
// on; the file stays as it is.

#include <QDir>
#include <QFile>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include "common/format_dialogs/text_editor_window.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/positional_settings.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

using text_editor::frm_RTF_ASC;

// A file one byte past the limit that takes no room on the disk.
QString sparseFile(const QString &path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  EXPECT_TRUE(file.resize(kLargestTextFileBytes + 1));
  return path;
}

TEST_F(WorkbenchTest, AFileTooLargeToHoldOpensNoWindowAndTheOthersStillOpen) {
  const QString large = sparseFile(path("large.txt"));
  const QString good = writeFile("good.txt", "fine\r\n");
  start();
  answers.push_back(DialogAnswer{{large, good}});
  prompts().queueAnswer(mb::Yes);  // "Load  >   2   <  text files?"
  ASSERT_TRUE(trigger("MenuFile_OpenFile"));
  EXPECT_EQ(openTexts(), 1);
  EXPECT_EQ(active()->Caption(), good);
  const QStringList texts = messageTexts();
  ASSERT_EQ(texts.size(), 2);
  EXPECT_TRUE(texts[1].startsWith(QStringLiteral("Cannot load the following file:\r\n\r\n") + large +
                                  QStringLiteral("\r\n\r\n") + tooLargeTextReason()))
      << texts[1].toStdString();
  EXPECT_EQ(QFileInfo(large).size(), kLargestTextFileBytes + 1);
}

TEST_F(WorkbenchTest, TheTextWindowRefusesAFileTooLargeToHold) {
  const QString large = sparseFile(path("large.txt"));
  start();
  int shown = 0;
  frm_RTF_ASC::setRunner([&](frm_RTF_ASC &w) {
    ++shown;
    EXPECT_EQ(w.ThisTextCtrl->textLength(), 0);
    EXPECT_FALSE(w.mayWriteOver());
    w.close();
  });
  // As the recent files and the file information show a file.
  Host::current().setValue(QStringLiteral("TextWindowFile"), large);
  Host::current().setValue(QStringLiteral("TextWindowMode"), 0);
  Host::current().showTextWindow();
  frm_RTF_ASC::setRunner({});
  EXPECT_EQ(shown, 1);
  const QStringList texts = messageTexts();
  ASSERT_EQ(texts.size(), 1);
  EXPECT_EQ(texts[0], QStringLiteral("Cannot read this file:\r\n\r\n") + large + QStringLiteral("\r\n\r\n") +
                          tooLargeTextReason());
}

// A pipe, a device or a folder shown in the text window: nothing is read
// (a pipe would hold the window until someone writes to it), the window
// says why it stays empty, and its Save never writes there.
TEST_F(WorkbenchTest, TheTextWindowSaysWhyAPipeADeviceOrAFolderStaysEmpty) {
  const QString pipe = path("pipe.txt");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  QDir().mkpath(path("folder.txt"));
  start();
  const struct {
    QString path, reason;
  } cases[] = {
      {pipe, notAFileReason()},
      {QStringLiteral("/dev/zero"), notAFileReason()},
      {path("folder.txt"), QStringLiteral("It is a folder, not a file.")},
  };
  for (const auto &c : cases) {
    prompts().clear();
    int shown = 0;
    frm_RTF_ASC::setRunner([&](frm_RTF_ASC &w) {
      ++shown;
      EXPECT_EQ(w.ThisTextCtrl->textLength(), 0);
      EXPECT_FALSE(w.mayWriteOver());
      w.close();
    });
    Host::current().setValue(QStringLiteral("TextWindowFile"), c.path);
    Host::current().setValue(QStringLiteral("TextWindowMode"), 0);
    Host::current().showTextWindow();
    frm_RTF_ASC::setRunner({});
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(messageTexts().size(), 1) << c.path.toStdString();
    EXPECT_EQ(messageTexts()[0], QStringLiteral("Cannot read this file:\r\n\r\n") + c.path + QStringLiteral("\r\n\r\n") + c.reason);
  }
}

}  // namespace
}  // namespace vh::workbench::test
