#include "word_processor/core/launch_by_type.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/core/launcher.h"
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
    setProgramStarter({});
    setRunningCopyActivator({});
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

// What the launcher would start, without starting it.
struct StartLog {
  QList<ProgramStart> starts;
  StartLog() {
    setProgramStarter([this](const ProgramStart &s) {
      starts.push_back(s);
      return true;
    });
    setRunningCopyActivator([](const QString &) { return false; });
  }
};

// A web page whose name has blanks at either end, or "#" and "%" in it,
// goes to the browser as the very file chosen, not as a namesake without
// the blanks.
TEST_F(LaunchByTypeTest, AWebPageGoesToTheBrowserAsTheFileChosen) {
  const QString browser = writeFile(QStringLiteral("browser"), "#!/bin/sh\n");
  QFile::setPermissions(browser, QFile::permissions(browser) | QFile::ExeOwner);
  G().settings.set(line::BrowserProgram, browser);
  const QStringList names{QStringLiteral(" page .html"), QStringLiteral("a#b%20c.htm"), QStringLiteral("-page.html"),
                          QStringLiteral("Страница ä.html")};
  for (const QString &name : names) {
    writeFile(name, "<p>x</p>");
    writeFile(name.trimmed(), "<p>other</p>");
    StartLog log;
    PromptRecorder::current().queueAnswer(mb::Yes);
    ViewFileByType(path(name));
    ASSERT_EQ(log.starts.size(), 1) << name.toStdString();
    EXPECT_EQ(log.starts[0].program, browser);
    EXPECT_EQ(log.starts[0].arguments, QStringList{path(name)}) << name.toStdString();
  }
}

// A browser setting that names no file from the root is never looked for
// in the current folder: a namesake there is not the user's browser.
TEST_F(LaunchByTypeTest, ABrowserIsNeverTakenFromTheCurrentFolder) {
  QDir().mkpath(path(QStringLiteral("bin")));
  const QString planted = writeFile(QStringLiteral("bin/browser"), "#!/bin/sh\n");
  QFile::setPermissions(planted, QFile::permissions(planted) | QFile::ExeOwner);
  QDir::setCurrent(folder());
  G().settings.set(line::BrowserProgram, QStringLiteral("bin/browser"));
  writeFile(QStringLiteral("page.html"), "<p>x</p>");
  StartLog log;
  PromptRecorder::current().queueAnswer(mb::Yes);
  ViewFileByType(path(QStringLiteral("page.html")));
  EXPECT_TRUE(log.starts.isEmpty()) << log.starts.value(0).program.toStdString();
  StartLog quick;
  RunBrowser(QString());
  EXPECT_TRUE(quick.starts.isEmpty()) << quick.starts.value(0).program.toStdString();
}

}  // namespace
}  // namespace vh::scribe
