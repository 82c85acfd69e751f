#include <QAction>
#include <QFile>
#include <gtest/gtest.h>

#include "common/core/launcher.h"
#include "common/platform/widgets/grid.h"
#include "xml_viewer/companion_windows/test_tagscope.h"
#include "xml_viewer/viewer/tagscope_global.h"
#include "xml_viewer/viewer/tagscope_settings.h"

namespace vh::xml::test {
namespace {

class XmlLauncher : public TagscopeTest {
 protected:
  void SetUp() override {
    TagscopeTest::SetUp();
    setProgramStarter([this](const ProgramStart &s) {
      started << s;
      return startSucceeds;
    });
    setRunningCopyActivator([this](const QString &name) {
      asked << name;
      return runningCopy;
    });
    w().startUp({});
    prompts().messages.clear();
  }
  void TearDown() override {
    setProgramStarter({});
    setRunningCopyActivator({});
    TagscopeTest::TearDown();
  }
  QString program(const QString &name) {
    const QString p = writeFile(name, "#!/bin/sh\n");
    QFile::setPermissions(p, QFile::permissions(p) | QFileDevice::ExeOwner);
    return p;
  }
  QList<ProgramStart> started;
  QStringList asked;
  bool startSucceeds = true, runningCopy = false;
};

TEST(QuotedArguments, OneEnclosingPairAndSwitchesOfTheirOwn) {
  struct Case {
    const char *argument, *path;
    QStringList switches;
  };
  const Case cases[] = {
      {"\"/own files/a.htm\" -new", "/own files/a.htm", {QStringLiteral("-new")}},
      {"\"/own files/a.htm\"", "/own files/a.htm", {}},
      {"/plain/a.htm", "/plain/a.htm", {}},
      {"/a \"b\".htm", "/a \"b\".htm", {}},  // a quote inside a name stays
      {"\"/x.htm\" -a  -b", "/x.htm", {QStringLiteral("-a"), QStringLiteral("-b")}},
  };
  for (const Case &c : cases) {
    const QuotedArgument q = splitQuotedArgument(QString::fromUtf8(c.argument));
    EXPECT_EQ(q.path, QString::fromUtf8(c.path)) << c.argument;
    EXPECT_EQ(q.switches, c.switches) << c.argument;
  }
}

TEST_F(XmlLauncher, ABrowserMovedIntoTheProgramFolderIsStartedThereAndKept) {
  const QString browser = program(QStringLiteral("browser"));
  w().settings.setValue(line::BrowserPath, path(QStringLiteral("gone/browser")));
  w().RunSidePanelCommand(11);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(QFileInfo(started[0].program).canonicalFilePath(), QFileInfo(browser).canonicalFilePath());
  EXPECT_EQ(QFileInfo(w().settings.text(line::BrowserPath)).canonicalFilePath(), QFileInfo(browser).canonicalFilePath());
}

TEST_F(XmlLauncher, SwitchesAfterAQuotedPathAreArgumentsOfTheirOwn) {
  QString p = program(QStringLiteral("viewer"));
  const QString file = writeData(QStringLiteral("a b.htm"), "x");
  ASSERT_TRUE(RunTagscopeProgram(p, QStringLiteral("\"") + file + QStringLiteral("\" -new")));
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].arguments, (QStringList{file, QStringLiteral("-new")}));
}

TEST_F(XmlLauncher, ARunningCopyIsAskedAndARefusedStartIsTold) {
  program(QStringLiteral("VH_Seeker"));
  runningCopy = true;
  w().RunSidePanelCommand(7);
  EXPECT_EQ(asked, QStringList{QStringLiteral("VH_Seeker")});
  EXPECT_TRUE(started.isEmpty());
  runningCopy = false;
  startSucceeds = false;
  w().RunSidePanelCommand(7);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The program could not be started:")));
}

TEST_F(XmlLauncher, AMissingProgramNamesTheLastPlaceTried) {
  w().RunSidePanelCommand(8);  // VH_Hunter, found nowhere
  EXPECT_TRUE(started.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot locate the following program/file:")));
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("VH_Hunter")));
}

TEST_F(XmlLauncher, AMissingBrowserIsNamedInTheBriefWarningTitledWithTheCurrentFolder) {
  const QString gone = path(QStringLiteral("gone/browser"));
  w().settings.setValue(line::BrowserPath, gone);
  w().RunSidePanelCommand(11);
  EXPECT_TRUE(started.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  const MessageRequest &m = prompts().messages[0];
  EXPECT_EQ(m.text, QStringLiteral("Cannot locate the following program/file:\r\n\r\n") +
                        QDir::toNativeSeparators(path(QStringLiteral("browser"))) + QStringLiteral("\r\n"));
  EXPECT_EQ(m.icon, mb::Exclamation);
  EXPECT_EQ(m.title, QDir::toNativeSeparators(QDir::currentPath()));
}

TEST_F(XmlLauncher, NoBrowserNamedStartsNothingAndSaysNothing) {
  w().settings.setValue(line::BrowserPath, QString());
  w().RunSidePanelCommand(11);
  EXPECT_TRUE(started.isEmpty());
  EXPECT_TRUE(asked.isEmpty());
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_TRUE(w().settings.text(line::BrowserPath).isEmpty());
}

}  // namespace
}  // namespace vh::xml::test
