#include "find_text/seeker_routines.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "common/core/dispatcher.h"
#include "common/core/launcher.h"
#include "common/platform/system/suite_module.h"
#include "common/sound_window/sound_window.h"
#include "common/sound_window/test_sound_backend.h"
#include "common/testing/program_folder_fixture.h"
#include "find_text/seeker_settings.h"
#include "find_text/show_text_window.h"

namespace vh::seeker {
namespace {

class SeekerRoutinesTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    setProgramStarter([this](const ProgramStart &s) {
      started << s.program + QLatin1Char('|') + s.arguments.join(QLatin1Char('|'));
      return true;
    });
    setTextWindowRunner([this](const QString &p, qint64 position, qint64 length) {
      shown << p + QLatin1Char('@') + QString::number(position) + QLatin1Char('+') + QString::number(length);
    });
    setOfficeSuiteLookup([] { return QStringLiteral("/usr/bin/soffice"); });
  }
  void TearDown() override {
    setProgramStarter({});
    setTextWindowRunner({});
    setOfficeSuiteLookup({});
    ProgramFolderTest::TearDown();
  }
  QStringList started, shown;
  SeekerSettings settings;
};

TEST_F(SeekerRoutinesTest, AllFilesTemplateIsConfirmedWithNoAsTheDefault) {
  EXPECT_TRUE(ConfirmAllFilesTemplate("*.txt"));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_FALSE(ConfirmAllFilesTemplate("  *.*  "));  // the default answer: No
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "The file template is set to \"All Files\" ( *.* )\t\r\n\r\nPlease confirm that this is what you intend.\r\n");
  EXPECT_EQ(prompts().messages[0].defaultButton, 2);
  prompts().queueAnswer(mb::Yes);
  EXPECT_TRUE(ConfirmAllFilesTemplate("*.*"));
}

TEST_F(SeekerRoutinesTest, SoundsPlayInTheSoundWindowAndAMissingOneIsNamed) {
  test::FakeSoundBackend::install();
  const QString sound = writeFile("tune.wav", QByteArray("RIFF") + QByteArray(40, '\0'));
  EXPECT_FALSE(ViewFileByType(sound, 0, "x", settings));
  frmToneCue *player = nullptr;
  for (QWidget *w : QApplication::topLevelWidgets()) {
    if (auto *p = qobject_cast<frmToneCue *>(w); p && p->isVisible()) player = p;
  }
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->SoundFile, sound);
  EXPECT_EQ(player->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(test::FakeSoundBackend::last()->plays, 1);
  EXPECT_TRUE(started.isEmpty());
  player->close();
  ViewFileByType(path("gone.mp3"), 0, "x", settings);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "The following sound file cannot be accessed :\r\n\r\ngone.mp3");
  setSoundBackendFactory(nullptr);
  QApplication::processEvents();
}

TEST_F(SeekerRoutinesTest, ASoundWhosePlayerModuleCannotBeLoadedIsRefusedWithTheReasonAndTheProgramGoesOn) {
  setSoundBackendFactory(nullptr);
  const QString sound = writeFile("tune.wav", QByteArray("RIFF") + QByteArray(40, '\0'));
  // A module path below a regular file: no module can be there.
  const QString module = sound + "/vh_sound_output.so";
  setSuiteModuleForTests("vh_sound_output", module);
  EXPECT_FALSE(ViewFileByType(sound, 0, "x", settings));
  frmToneCue *player = nullptr;
  for (QWidget *w : QApplication::topLevelWidgets()) {
    if (auto *p = qobject_cast<frmToneCue *>(w); p && p->isVisible()) player = p;
  }
  ASSERT_NE(player, nullptr);
  for (int i = 0; i < 20 && prompts().messages.isEmpty(); ++i) QApplication::processEvents();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "This sound file cannot be played:\r\n\r\n" + sound +
                                            "\r\n\r\nThe sound player cannot be loaded: The module "
                                            "vh_sound_output.so is missing: " + module);
  player->close();
  setSuiteModuleForTests("vh_sound_output", QString());
  // Other files still open in their windows.
  EXPECT_TRUE(ViewFileByType(path("notes.txt"), 0, "x", settings));
  EXPECT_EQ(shown, QStringList({path("notes.txt") + "@0+0"}));
  QApplication::processEvents();
}

TEST_F(SeekerRoutinesTest, FilesOpenWithTheProgramOrWindowOfTheirType) {
  const QString viewer = writeFile("pdfview", "");
  settings.set(line::PdfViewer, viewer);
  ViewFileByType("/d/a.PDF", 0, "x", settings);
  ViewFileByType("/d/b.docx", 0, "x", settings);
  ViewFileByType("/d/c.xls", 0, "x", settings);
  EXPECT_EQ(started, QStringList({viewer + "|/d/a.PDF", "/usr/bin/soffice|--writer|/d/b.docx",
                                  "/usr/bin/soffice|--calc|/d/c.xls"}));
  // An Access database only after its question.
  prompts().queueAnswer(mb::No);
  ViewFileByType("/d/e.mdb", 0, "x", settings);
  EXPECT_EQ(started.size(), 3);
  EXPECT_TRUE(prompts().messages.last().text.startsWith("File has the extension .MDB / .ACCDB."));

  // Text: the text window at the find.
  ViewFileByType("/d/notes.txt", 12, "needle", settings);
  EXPECT_EQ(shown, QStringList({"/d/notes.txt@12+6"}));
  prompts().clear();
  // HTML as its source: the plain-text window (position -1 to the runner).
  ViewFileByType("/d/page.htm", 3, "x", settings);
  EXPECT_EQ(shown, QStringList({"/d/notes.txt@12+6", "/d/page.htm@-1+1"}));
  EXPECT_TRUE(prompts().messages.isEmpty());
  // A PDF viewer that is not set: said, nothing started.
  settings.set(line::PdfViewer, QString());
  ViewFileByType("/d/a.pdf", 0, "x", settings);
  EXPECT_TRUE(prompts().messages.last().text.startsWith("Cannot locate the following program/file:"));
  EXPECT_EQ(started.size(), 3);
  // A viewer named without a folder is the one on PATH, never a namesake
  // in the current folder.
  const QString kept = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder()));
  for (const char *named : {"pdfview", "./pdfview"}) {
    SCOPED_TRACE(named);
    prompts().clear();
    settings.set(line::PdfViewer, QString::fromLatin1(named));
    ViewFileByType("/d/a.pdf", 0, "x", settings);
    EXPECT_EQ(started.size(), 3);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, cannotLocateText(QString::fromLatin1(named)));
  }
  QDir::setCurrent(kept);
}

TEST_F(SeekerRoutinesTest, TheUsersEditorElseTheTextTool) {
  const QString editor = writeFile("myeditor", "");
  settings.set(line::TextEditor, editor);
  EditWithUserEditor("/d/a b.txt", settings);
  EXPECT_EQ(started, QStringList({editor + "|/d/a b.txt"}));
  started.clear();
  settings.set(line::TextEditor, path("gone"));
  writeFile("VH_Workbench/VH_Workbench", "");
  EditWithUserEditor("/d/a.txt", settings);
  ASSERT_EQ(started.size(), 1);
  EXPECT_TRUE(started[0].endsWith("VH_Workbench/VH_Workbench|/d/a.txt")) << qPrintable(started[0]);
  // Without a file ("&Load text editor"), the text tool alone.
  started.clear();
  settings.set(line::TextEditor, QString());
  EditWithUserEditor(QString(), settings);
  ASSERT_EQ(started.size(), 1);
  EXPECT_TRUE(started[0].endsWith("VH_Workbench/VH_Workbench|")) << qPrintable(started[0]);
}

// The folder searched may hold a file named like the user's program: a
// bare name is looked for on PATH alone, and a name not there is said.
TEST_F(SeekerRoutinesTest, ProgramsOfTheSettingsAreNeverTakenFromTheCurrentFolder) {
  writeFile("searched/pdfview", "#!/bin/sh\n");
  writeFile("searched/myeditor", "#!/bin/sh\n");
  writeFile("searched/mytool", "#!/bin/sh\n");
  writeFile("VH_Workbench/VH_Workbench", "");
  ASSERT_TRUE(QDir::setCurrent(path("searched")));
  settings.set(line::PdfViewer, "pdfview");
  ViewFileByType("/d/a.pdf", 0, "x", settings);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("pdfview")) << qPrintable(prompts().messages[0].text);
  settings.set(line::TextEditor, "myeditor");
  EditWithUserEditor("/d/a.txt", settings);
  ASSERT_EQ(started.size(), 1);
  EXPECT_TRUE(started[0].endsWith("VH_Workbench/VH_Workbench|/d/a.txt")) << qPrintable(started[0]);
  started.clear();
  prompts().clear();
  settings.set(line::MyProgram, "mytool --x");
  EXPECT_FALSE(RunMyProgram(settings));
  EXPECT_TRUE(started.isEmpty()) << qPrintable(started.join(' '));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("mytool")) << qPrintable(prompts().messages[0].text);
  // A bare name on PATH is found there.
  settings.set(line::MyProgram, "sh -c true");
  EXPECT_TRUE(RunMyProgram(settings));
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0], QStandardPaths::findExecutable("sh") + "|-c|true");
}

// "&Browse" keeps a program's path as it is: blanks in it, even at its end,
// name that program, and a program in double quotes takes its arguments.
TEST_F(SeekerRoutinesTest, YourProgramWithBlanksInItsPathStartsThatProgram) {
  const QString spaced = writeFile("My Programs/the tool", "");
  writeFile("My", "");  // what the line's first word names
  settings.set(line::MyProgram, spaced);
  EXPECT_TRUE(RunMyProgram(settings));
  settings.set(line::MyProgram, QString("\"" + spaced + "\" -n \"a b.txt\""));
  EXPECT_TRUE(RunMyProgram(settings));
  EXPECT_EQ(started, QStringList({spaced + "|", spaced + "|-n|a b.txt"}));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(SeekerRoutinesTest, SearchInformationText) {
  const QDateTime now(QDate(2024, 3, 5), QTime(9, 8, 7));
  SearchSummary s{false, "needle", "pin", 3, 0, 12, "/data"};
  EXPECT_EQ(searchInfoText(s, now),
            "\r\nSearch string   \t\"needle\"\r\nReplace string \t\"pin\"\r\n\r\n"
            "Files with search string  3     ( replacement total: 0 )\r\n\r\n"
            "Folders searched through    12\r\n\r\nStart folder  /data\r\n\r\n"
            "Time \t09:08:07\r\nDate \tTuesday, March 5 2024\r\n\r\n");
  s.collectOnly = true;
  const QString collected = searchInfoText(s, now);
  EXPECT_TRUE(collected.startsWith("\r\n(only file search)\r\n\r\n- - -\r\n\r\nMatching files   3\r\n\r\n"));
  EXPECT_FALSE(collected.contains("needle"));

  QString title, text;
  frmShowText::setRunner([&](frmShowText &w) {
    title = w.windowTitle();
    text = w.rtfText->toPlainText();
  });
  ShowSearchInfo(s);
  frmShowText::setRunner({});
  EXPECT_EQ(title, "Information on last search");
  EXPECT_TRUE(text.contains("Matching files"));
}

TEST_F(SeekerRoutinesTest, ButtonColourSparesTheButtonsThatKeepTheirOwn) {
  QWidget main;
  auto *start = new QPushButton(&main);
  start->setObjectName("cmdStart");
  auto *other = new QPushButton(&main);
  other->setObjectName("cmdFindFile");
  auto *label = new QLabel(&main);
  label->setObjectName("Label3");
  const QColor before = start->palette().color(QPalette::Button);
  ApplyButtonColour(&main, -1);
  EXPECT_EQ(other->palette().color(QPalette::Button), before);
  ApplyButtonColour(&main, 0x0000FF);  // red
  EXPECT_EQ(other->palette().color(QPalette::Button), QColor(255, 0, 0));
  EXPECT_EQ(start->palette().color(QPalette::Button), before);
  EXPECT_FALSE(label->autoFillBackground());
  EXPECT_EQ(recycleBinNoteText(3),
            "The deleted files  [ 3 ]  can be retrieved from the Windows Recycle Bin\r\nvia the Windows Explorer\r\n");
}

}  // namespace
}  // namespace vh::seeker
