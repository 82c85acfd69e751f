#include "word_processor/core/launch_by_type.h"

#include <QFile>
#include <gtest/gtest.h>

#include "common/platform/system/message_box.h"
#include "common/testing/program_folder_fixture.h"
#include "common/testing/prompt_recorder.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {
namespace {

using vh::test::PromptRecorder;

class LaunchByTypeTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ResetGlobal(folder());
    PromptRecorder::current().clear();
  }
  void TearDown() override {
    setPdfViewer({});
    ProgramFolderTest::TearDown();
  }
  static QList<MessageRequest> &messages() { return PromptRecorder::current().messages; }
};

// A program file is started by its own path, never through a shell: a
// name that would mean more to a shell is just a file that is not there,
// and the failed start is said.
TEST_F(LaunchByTypeTest, AProgramFileThatCannotStartIsSaidAndNoShellRunsIt) {
  const QString marker = path(QStringLiteral("ran"));
  const QString name = path(QStringLiteral("x; touch ")) + marker + QStringLiteral(" ;.EXE");
  ViewFileByType(name);
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].text.contains(QStringLiteral("could not be started"))) << messages()[0].text.toStdString();
  EXPECT_FALSE(QFile::exists(marker));
}

TEST_F(LaunchByTypeTest, EachKindGoesWhereItsExtensionSays) {
  ViewFileByType(path(QStringLiteral("film.MP4")));
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages()[0].text, QStringLiteral("View mode not possible (file not a text). "));
  // A Word file asks first; No starts nothing.
  messages().clear();
  PromptRecorder::current().queueAnswer(mb::No);
  ViewFileByType(path(QStringLiteral("letter.docx")));
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].text.startsWith(QStringLiteral("File has the extension .DOC(X).")));
  // A PDF goes to the program's own PDF window.
  QString shown;
  setPdfViewer([&shown](const QString &p) { shown = p; });
  ViewFileByType(path(QStringLiteral("a.pdf")));
  EXPECT_EQ(shown, path(QStringLiteral("a.pdf")));
  // Images have no viewer in this suite.
  messages().clear();
  ViewFileByType(path(QStringLiteral("a.png")));
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages()[0].text, QStringLiteral("This option is not available in the Varnholt suite."));
}

}  // namespace
}  // namespace vh::scribe
