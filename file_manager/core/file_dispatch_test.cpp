#include "file_manager/core/file_dispatch.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

#include "common/platform/system/drives.h"
#include "common/core/dispatcher.h"
#include "common/core/launcher.h"
#include "common/sound_window/sound_window.h"
#include "common/sound_window/test_sound_backend.h"
#include "common/testing/environment_override.h"
#include "common/testing/program_folder_fixture.h"
#include "common/format_dialogs/text_editor_window.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/text_windows_host.h"
#include "file_manager/core/program_location_window.h"
#include "file_manager/core/shelver_settings.h"

namespace vh::shelver {
namespace {

class FileDispatchTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    Host::install(&host_);
    DispatchContext context;
    context.settings = &settings_;
    context.ops = &ops_;
    context.selectInMainList = [this](const QString &name) { selected_.append(name); };
    setDispatchContext(context);
    setProgramStarter([this](const ProgramStart &s) {
      started_.append(s);
      return startsSucceed_;
    });
    setUrlOpener([this](const QUrl &url) {
      opened_.append(url);
      return true;
    });
    setOfficeSuiteLookup([this] { return office_; });
    frm_RTF_HTM::setRunner([this](frm_RTF_HTM &) { textWindowFiles_.append(host_.value("TextWindowFile").toString()); });
    text_editor::frm_RTF_ASC::setOpenedHook([this](text_editor::frm_RTF_ASC &w) {
      editorFiles_.append(w.FilePath);
      w.close();
    });
    settings_.set(line::ExtProgList, path("EXT_PROG.LST"));
  }
  void TearDown() override {
    setProgramStarter({});
    setUrlOpener({});
    setOfficeSuiteLookup({});
    setElevator({});
    frm_RTF_HTM::setRunner({});
    text_editor::frm_RTF_ASC::setOpenedHook({});
    setDispatchContext({});
    Host::install(nullptr);
    ProgramFolderTest::TearDown();
  }
  // Opens a file of the program folder as the main list's open command does.
  void open(const QString &name, int callerCode = 1) {
    ops_.FileOpName = name;
    ops_.FileOpFolder = folder();
    LoadFileByType(callerCode, 0, 2);
  }
  QString makeProgram(const QString &name) { return writeFile(name, "#!/bin/sh\n"); }

  TextWindowsHost host_;
  ShelverSettings settings_;
  FileOps ops_;
  QStringList selected_;
  QList<ProgramStart> started_;
  QList<QUrl> opened_;
  QStringList textWindowFiles_, editorFiles_;
  QString office_ = "/usr/bin/soffice";
  bool startsSucceed_ = true;
};

TEST(ExtensionMatch, WholeExtensionIgnoringCaseAndDot) {
  struct Case {
    const char *entry, *extension;
    bool matches;
  } cases[] = {
      {"TXT", "txt", true}, {"TXT", "TXT", true}, {".txt", "TXT", true}, {"*.TXT", "txt", true},
      {"DOCX", "ocx", false}, {"OCX", "docx", false}, {"DOC", "docx", false}, {"", "", false}, {"TXT", "", false},
  };
  for (const Case &c : cases) EXPECT_EQ(extensionMatches(c.entry, c.extension), c.matches) << c.entry << " " << c.extension;
}

TEST(ExtensionList, PairsAfterCommentsAndEmptyLines) {
  const QList<ExtensionProgram> list =
      parseExtensionPrograms("; programs\r\n\r\nTXT\r\n/usr/bin/gedit\r\n\r\nPDF\r\n/usr/bin/evince\r\nLOG\n");
  ASSERT_EQ(list.size(), 3);
  EXPECT_EQ(list[0].extension, "TXT");
  EXPECT_EQ(list[0].program, "/usr/bin/gedit");
  EXPECT_EQ(list[1].program, "/usr/bin/evince");
  EXPECT_EQ(list[2].extension, "LOG");
  EXPECT_TRUE(list[2].program.isEmpty());
}

TEST_F(FileDispatchTest, ExtensionProgramGetsThePathAsOneArgument) {
  const QString editor = makeProgram("editor");
  writeFile("EXT_PROG.LST", ("OCX\r\n" + editor + "\r\n\r\nTXT\r\n" + editor + "\r\n").toUtf8());
  EXPECT_EQ(OpenWithExtensionProgram(path("x.docx")), 0) << "OCX is not the end of DOCX's extension";
  EXPECT_TRUE(started_.isEmpty());
  EXPECT_EQ(OpenWithExtensionProgram(path("my notes.TXT")), 1);
  ASSERT_EQ(started_.size(), 1);
  EXPECT_EQ(started_[0].program, editor);
  EXPECT_EQ(started_[0].arguments, QStringList{path("my notes.TXT")});
}

TEST_F(FileDispatchTest, ExtensionProgramNotOnDiskIsToldAndTheNextEntryTried) {
  const QString editor = makeProgram("editor");
  writeFile("EXT_PROG.LST", ("TXT\r\n/nowhere/edit\r\nTXT\r\n" + editor + "\r\n").toUtf8());
  EXPECT_EQ(OpenWithExtensionProgram(path("a.txt")), 1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "The following program is not on your disk !\r\n\r\n/nowhere/edit\r\n");
  ASSERT_EQ(started_.size(), 1);
  EXPECT_EQ(started_[0].program, editor);
}

// A program of the list that is not where its line says is looked for in
// the program folder (a bare name), then under the same folders on every
// fixed drive, then in each fixed drive's "Drive_" copy of drive C; a
// removable drive is never searched.
TEST_F(FileDispatchTest, AnExtensionProgramIsLookedForOnTheFixedDrives) {
  QDir().mkpath(path("c"));
  QDir().mkpath(path("d"));
  QDir().mkpath(path("e"));
  setDriveTableOverride({{QChar('C'), folder(), DriveType::Fixed},
                         {QChar('D'), path("d"), DriveType::Removable},
                         {QChar('E'), path("e"), DriveType::Fixed}});
  const QString bare = makeProgram("bare_edit");
  const QString onE = makeProgram("e/Tools/edit");
  makeProgram("d/Tools/removable_edit");
  const QString copyOfC = makeProgram("e/Drive_C/Tools/copied_edit");
  const struct {
    const char *line;
    QString started;
  } cases[] = {{"bare_edit", bare},
               {"C:\\Tools\\edit", onE},
               {"C:\\Tools\\copied_edit", copyOfC},
               {"C:\\Tools\\removable_edit", QString()}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    started_.clear();
    prompts().messages.clear();
    writeFile("EXT_PROG.LST", (QByteArray("TXT\r\n") + c.line + "\r\n"));
    EXPECT_EQ(OpenWithExtensionProgram(path("a.txt")), c.started.isEmpty() ? 0 : 1);
    if (c.started.isEmpty()) {
      EXPECT_TRUE(started_.isEmpty());
      ASSERT_EQ(prompts().messages.size(), 1);
      EXPECT_TRUE(prompts().messages[0].text.startsWith("The following program is not on your disk !"));
    } else {
      ASSERT_EQ(started_.size(), 1);
      EXPECT_EQ(started_[0].program, c.started);
    }
  }
  clearDriveTableOverride();
}

TEST_F(FileDispatchTest, ARefusedStartIsReported) {
  const QString editor = makeProgram("editor");
  writeFile("EXT_PROG.LST", ("TXT\r\n" + editor + "\r\n").toUtf8());
  startsSucceed_ = false;
  EXPECT_EQ(OpenWithExtensionProgram(path("a.txt")), 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  // The program is there: it is not reported missing.
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The program could not be started:\r\n\r\n" + editor))
      << qPrintable(prompts().messages[0].text);
  // The same for a program the dispatcher starts itself.
  const QString tool = makeProgram("tool.com");
  prompts().clear();
  open("tool.com");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The program could not be started:\r\n\r\n" + tool))
      << qPrintable(prompts().messages[0].text);
}

TEST_F(FileDispatchTest, BackupNameAnsweredNoOpensNothing) {
  writeFile("report_(backup).txt", "x");
  prompts().queueAnswer(mb::No);
  open("report_(backup).txt");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Name of file contains \"_(backup)\"\r\n\r\nContinue loading it?");
  EXPECT_TRUE(ops_.FileOpName.isEmpty());
  EXPECT_TRUE(textWindowFiles_.isEmpty());
}

TEST_F(FileDispatchTest, OfficeFilesGoToLibreOfficeWithTheirApplicationSwitch) {
  struct Case {
    const char *name, *switchName;
  } cases[] = {{"sheet one.xlsx", "--calc"}, {"talk.PPT", "--impress"}, {"a.pub", "--draw"}, {"b.accdb", "--base"}};
  for (const Case &c : cases) {
    started_.clear();
    writeFile(c.name, "x");
    open(c.name);
    ASSERT_EQ(started_.size(), 1) << c.name;
    EXPECT_EQ(started_[0].program, office_);
    EXPECT_EQ(started_[0].arguments, (QStringList{c.switchName, path(c.name)}));
  }
  EXPECT_EQ(selected_.size(), 4) << "each file is selected again in the main list";
}

TEST_F(FileDispatchTest, MissingOfficeShowsTheCannotLocateBoxWithTheProgramsTitle) {
  office_.clear();
  writeFile("a.xls", "x");
  open("a.xls");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].title, "Microsoft Excel");
  EXPECT_TRUE(started_.isEmpty());
}

TEST_F(FileDispatchTest, QuotesAroundANameAreTheCallersOnlyWhereNoFileBearsThem) {
  writeFile("\"report\"", "named with its quotes");
  writeFile("plain", "named without");
  writeFile("a b.txt", "x");
  const struct {
    QString handed, opened;
  } cases[] = {
      {"\"report\"", path("\"report\"")},
      {"\"plain\"", path("plain")},
      {"\"" + path("a b.txt") + "\"", path("a b.txt")},
      {path("\"report\""), path("\"report\"")},
  };
  for (const auto &c : cases) {
    editorFiles_.clear();
    open(c.handed);
    EXPECT_EQ(editorFiles_, QStringList{c.opened}) << c.handed.toStdString();
    EXPECT_EQ(ops_.FileOpArgument, c.opened) << c.handed.toStdString();
  }
}

TEST_F(FileDispatchTest, TextAndUnknownFilesOpenInTheTextEditorWindow) {
  writeFile("notes.txt", "hello");
  writeFile("data.xyz", "x");
  writeFile("a.tiff", "x");
  open("notes.txt");
  open("data.xyz");
  open("a.tiff");
  EXPECT_EQ(editorFiles_, (QStringList{path("notes.txt"), path("data.xyz"), path("a.tiff")}));
  EXPECT_TRUE(textWindowFiles_.isEmpty()) << "rich text alone goes to the secondary text window";
  EXPECT_TRUE(started_.isEmpty());
}

TEST_F(FileDispatchTest, SoundsOpenInTheSoundWindowBesideTheList) {
  writeFile("tone.wav", QByteArray("RIFF") + QByteArray(40, '\0'));
  test::FakeSoundBackend::install();
  open("tone.wav");
  setSoundBackendFactory(nullptr);
  frmToneCue *player = nullptr;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *p = qobject_cast<frmToneCue *>(w)) player = p;
  ASSERT_TRUE(player) << "shown without blocking the list";
  EXPECT_EQ(player->SoundFile, path("tone.wav"));
  ASSERT_NE(test::FakeSoundBackend::last(), nullptr);
  EXPECT_EQ(test::FakeSoundBackend::last()->plays, 1);
  player->close();
  // The user's own audio program comes first.
  const QString audio = makeProgram("player");
  settings_.set(line::AudioProgram, audio);
  open("tone.wav");
  ASSERT_EQ(started_.size(), 1);
  EXPECT_EQ(started_[0].program, audio);
  EXPECT_EQ(started_[0].arguments, QStringList{path("tone.wav")});
}

// The listed folder is the current one: a program named without a folder
// is the one on PATH, never a namesake among the files of that folder.
TEST_F(FileDispatchTest, TheUsersAudioAndVideoProgramsAreNeverTheFoldersNamesakes) {
  writeFile("tone.wav", QByteArray("RIFF") + QByteArray(40, '\0'));
  writeFile("clip.mp4", "x");
  makeProgram("player");
  const QString kept = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder()));
  for (const char *named : {"player", "./player"}) {
    SCOPED_TRACE(named);
    started_.clear();
    prompts().clear();
    settings_.set(line::VideoProgram, QString::fromLatin1(named));
    open("clip.mp4");
    EXPECT_TRUE(started_.isEmpty());
    EXPECT_EQ(prompts().messages.size(), 1);
    settings_.set(line::AudioProgram, QString::fromLatin1(named));
    test::FakeSoundBackend::install();
    open("tone.wav");
    setSoundBackendFactory(nullptr);
    EXPECT_TRUE(started_.isEmpty());
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *player = qobject_cast<frmToneCue *>(w)) player->close();
  }
  QDir::setCurrent(kept);
}

// The sound, video, browser and e-mail programs the user names by their bare names are the
// ones on PATH, as every program the suite starts from a setting.
TEST_F(FileDispatchTest, ProgramsOfTheSettingsNamedBareAreFoundOnPath) {
  writeFile("tone.mp3", "ID3");
  writeFile("clip.MPEG", "x");
  QDir().mkpath(path("bin"));
  for (const char *name : {"bin/vh-c3-audio", "bin/vh-c3-video"}) {
    makeProgram(name);
    QFile::setPermissions(path(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  test::EnvironmentOverride env;
  env.set("PATH", (path("bin") + ":" + qEnvironmentVariable("PATH")).toUtf8());
  settings_.set(line::AudioProgram, "vh-c3-audio");
  settings_.set(line::VideoProgram, "vh-c3-video");
  open("tone.mp3");
  open("clip.MPEG");
  ASSERT_EQ(started_.size(), 2);
  EXPECT_EQ(started_[0].program, path("bin/vh-c3-audio"));
  EXPECT_EQ(started_[0].arguments, QStringList{path("tone.mp3")});
  EXPECT_EQ(started_[1].program, path("bin/vh-c3-video"));
  EXPECT_EQ(started_[1].arguments, QStringList{path("clip.MPEG")});
  EXPECT_TRUE(prompts().messages.isEmpty());
  // The browser and the e-mail program the same way.
  writeFile("page.htm", "<p>x</p>");
  writeFile("mail.IBX", "x");
  for (const char *name : {"bin/vh-c3-browser", "bin/vh-c3-mail"}) {
    makeProgram(name);
    QFile::setPermissions(path(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  settings_.set(line::BrowserProgram, "vh-c3-browser");
  settings_.set(line::EmailProgram, "vh-c3-mail");
  settings_.set(line::AskHtmlAsText, 0);
  settings_.set(line::EditHtmlOnClick, 0);
  int asked = 0;
  frmOneProgramLocation::setRunner([&](frmOneProgramLocation &) { ++asked; });
  started_.clear();
  open("page.htm");
  frmOneProgramLocation::setRunner({});
  EXPECT_EQ(asked, 0) << "the browser on PATH is not asked for again";
  open("mail.IBX");
  ASSERT_EQ(started_.size(), 2) << qPrintable(prompts().messages.value(0).text);
  EXPECT_EQ(started_[0].program, path("bin/vh-c3-browser"));
  EXPECT_EQ(started_[0].arguments, QStringList{path("page.htm")});
  EXPECT_EQ(started_[1].program, path("bin/vh-c3-mail"));
  EXPECT_EQ(started_[1].arguments, QStringList{path("mail.IBX")});
  EXPECT_TRUE(prompts().messages.isEmpty());
  // A video program that is nowhere: said, and nothing started.
  settings_.set(line::VideoProgram, "vh-c3-no-such-player");
  started_.clear();
  open("clip.MPEG");
  EXPECT_TRUE(started_.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("vh-c3-no-such-player")) << qPrintable(prompts().messages[0].text);
}

TEST_F(FileDispatchTest, ALogFileNotWrittenByTheFileManagerIsText) {
  writeFile("a.LOG", "x");
  prompts().queueAnswer(mb::No);
  open("a.LOG");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Was this log file created by the file manager?"));
  EXPECT_EQ(editorFiles_, QStringList{path("a.LOG")});
}

TEST_F(FileDispatchTest, ShortcutsGoToTheDesktop) {
  writeFile("site.url", "[InternetShortcut]\r\nURL=https://example.org\r\n");
  open("site.url");
  ASSERT_EQ(opened_.size(), 1);
  EXPECT_EQ(opened_[0], QUrl::fromLocalFile(path("site.url")));
}

TEST_F(FileDispatchTest, ProgramsAskForAdministrator) {
  const QString tool = makeProgram("tool.exe");
  QStringList elevated;
  setElevator([&](const QString &p) {
    elevated.append(p);
    return 0;
  });
  prompts().queueAnswer(mb::Cancel);
  open("tool.exe");
  EXPECT_TRUE(started_.isEmpty());
  EXPECT_TRUE(elevated.isEmpty());
  prompts().queueAnswer(mb::Yes);
  open("tool.exe");
  EXPECT_EQ(elevated, QStringList{tool});
  EXPECT_TRUE(started_.isEmpty());
  prompts().queueAnswer(mb::No);
  open("tool.exe");
  ASSERT_EQ(started_.size(), 1);
  EXPECT_EQ(started_[0].program, tool);
  EXPECT_TRUE(started_[0].arguments.isEmpty());
  EXPECT_EQ(prompts().messages[0].text,
            "Run this program as Administrator?\r\n\"No\" = normal execution.\r\n\r\n" + tool);
}

TEST_F(FileDispatchTest, ElevationMissingOrRefusedIsToldAndStartsNothing) {
  setElevator([](const QString &) { return -2; });
  EXPECT_FALSE(RunAsAdministrator("/bin/true"));
  setElevator([](const QString &) { return 126; });
  EXPECT_FALSE(RunAsAdministrator("/bin/true"));
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.contains("pkexec"));
  EXPECT_TRUE(prompts().messages[1].text.contains("refused"));
  EXPECT_TRUE(started_.isEmpty());
}

TEST_F(FileDispatchTest, HtmlAnsweredNoIsViewedAsPlainText) {
  settings_.set(line::AskHtmlAsText, 1);
  writeFile("page.html", "<p>x</p>");
  prompts().queueAnswer(mb::No);
  open("page.html");
  EXPECT_EQ(editorFiles_, QStringList{path("page.html")});
  prompts().queueAnswer(mb::Cancel);
  open("page.html");
  EXPECT_EQ(editorFiles_.size(), 1);
}

TEST_F(FileDispatchTest, WordFileAnsweredNoGoesToTheTextWindow) {
  settings_.set(line::AskWordForDoc, 1);
  writeFile("letter.docx", "x");
  prompts().queueAnswer(mb::No);
  open("letter.docx");
  EXPECT_EQ(textWindowFiles_, QStringList{path("letter.docx")});
  prompts().queueAnswer(mb::Yes);
  open("letter.docx");
  ASSERT_EQ(started_.size(), 1);
  EXPECT_EQ(started_[0].arguments, (QStringList{"--writer", path("letter.docx")}));
}

TEST_F(FileDispatchTest, DeleteListRefusesANameWithALineBreak) {
  EXPECT_EQ(deleteListText("/data", {"a.txt", "b c.txt"}).value(), "/data/a.txt\r\n/data/b c.txt\r\n");
  EXPECT_FALSE(deleteListText("/data", {"a.txt", "evil\n/etc/passwd"}).has_value());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_FALSE(RunDeleteProgramOnSelection("/data", {"x\rname"}));
  EXPECT_TRUE(started_.isEmpty());
}

}  // namespace
}  // namespace vh::shelver
