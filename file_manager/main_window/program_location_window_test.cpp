// The one-path program-locations window, as "Internet &browser" opens it
// while no browser is set.

#include "file_manager/core/program_location_window.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/platform/system/drives.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

class ProgramLocationTest : public ShelverFixture {
 protected:
  void TearDown() override {
    frmOneProgramLocation::setRunner({});
    ShelverFixture::TearDown();
  }
  QString program(const QString &name) {
    writeFile("bin/" + name, "#!/bin/sh\n");
    QFile(path("bin/" + name)).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path("bin/" + name);
  }
};

TEST(ProgramLocationSlots, EachModeHasItsCaptionAndLine) {
  EXPECT_EQ(QString(programLocationSlot(2).caption), "Set your internet browser");
  EXPECT_EQ(programLocationSlot(2).line, 356);
  EXPECT_EQ(programLocationSlot(16).line, 833);
  EXPECT_EQ(programLocationSlot(11).line, 523);
  EXPECT_EQ(programLocationSlot(3).line, 0);
}

TEST_F(ProgramLocationTest, NoBrowserSetAsksWhereItIsCancelStartsNothing) {
  start({root});
  window->settings.set(line::BrowserProgram, QString());
  int shown = 0;
  frmOneProgramLocation::setRunner([&](frmOneProgramLocation &w) {
    ++shown;
    EXPECT_EQ(w.windowTitle(), "Set your internet browser");
    EXPECT_TRUE(w.cmdToggle86->isEnabled());
    EXPECT_EQ(w.lblFileExsts->text(), "NO");
    w.cmdCancel->click();
  });
  run("Internet &browser    ( Alt-B )");
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(started.isEmpty());
  EXPECT_EQ(window->settings.text(line::BrowserProgram), "");
}

TEST_F(ProgramLocationTest, AcceptKeepsThePathAndTheBrowserStarts) {
  start({root});
  window->settings.set(line::BrowserProgram, QString());
  const QString browser = program("mybrowser");
  frmOneProgramLocation::setRunner([&](frmOneProgramLocation &w) {
    // A missing file is kept only after the question, answered No first.
    w.prgText1->setText(path("bin/gone"));
    prompts().queueAnswer(mb::No);
    w.cmdAccept->click();
    EXPECT_EQ(window->settings.text(line::BrowserProgram), "");
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "Choose \"Accept\" although file does NOT exist?");
    w.prgText1->setText(browser);
    EXPECT_EQ(w.lblFileExsts->text(), "YES");
    w.cmdAccept->click();
  });
  run("Internet &browser    ( Alt-B )");
  EXPECT_EQ(window->settings.text(line::BrowserProgram), browser);
  ASSERT_EQ(started.size(), 1);
  EXPECT_TRUE(started[0].startsWith("mybrowser")) << started[0].toStdString();
}

TEST_F(ProgramLocationTest, LoadNowStartsThePathAloneAndTheToggleMovesIt) {
  start({root});
  window->settings.set(line::BrowserProgram, QString());
  const QString exe = program("tool with blanks.exe");
  frmOneProgramLocation::setRunner([&](frmOneProgramLocation &w) {
    struct Case {
      QString path, message;
    };
    const QList<Case> cases = {
        {path("bin/Tool.EXE"), "Not a program file."},
        {path("bin/missing.exe"), "Program file does not exist."},
        {exe, ""},
    };
    for (const Case &c : cases) {
      SCOPED_TRACE(c.path.toStdString());
      prompts().messages.clear();
      w.prgText1->setText(c.path);
      w.cmdLoadNow->click();
      EXPECT_EQ(messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
    w.prgText1->setText("C:\\Program Files\\Mozilla\\firefox.exe");
    w.cmdToggle86->click();
    EXPECT_EQ(w.prgText1->text(), "C:\\Program Files (x86)\\Mozilla\\firefox.exe");
    w.cmdToggle86->click();
    EXPECT_EQ(w.prgText1->text(), "C:\\Program Files\\Mozilla\\firefox.exe");
    w.cmdCancel->click();
  });
  run("Internet &browser    ( Alt-B )");
  EXPECT_EQ(started, QStringList{"tool with blanks.exe "}) << "the program alone, its blanks part of its name";
}

// A path kept in Windows form names the file the drive table maps it to,
// as the starts read it; a path that begins at no root names none, whatever
// the folder the program is in holds.
TEST_F(ProgramLocationTest, ThePathNamesTheFileTheStartsWouldTake) {
  start({root});
  window->settings.set(line::BrowserProgram, QString());
  const QString exe = program("tool.exe");
  QString windowsForm = exe;
  windowsForm.replace(QLatin1Char('/'), QLatin1Char('\\'));
  windowsForm = "C:" + windowsForm;
  ASSERT_EQ(nativeFormPath(windowsForm), exe);
  QStringList programs;
  setProgramStarter([&programs](const ProgramStart &s) {
    programs << s.program;
    return true;
  });
  const QString kept = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(path("bin")));
  frmOneProgramLocation::setRunner([&](frmOneProgramLocation &w) {
    w.prgText1->setText(windowsForm);
    EXPECT_EQ(w.lblFileExsts->text(), "YES");
    prompts().messages.clear();
    w.cmdLoadNow->click();
    EXPECT_TRUE(prompts().messages.isEmpty()) << messages().join("|").toStdString();
    w.prgText1->setText("tool.exe");
    EXPECT_EQ(w.lblFileExsts->text(), "NO");
    w.cmdLoadNow->click();
    EXPECT_EQ(messages(), QStringList{"Program file does not exist."});
    w.cmdCancel->click();
  });
  run("Internet &browser    ( Alt-B )");
  QDir::setCurrent(kept);
  EXPECT_EQ(programs, QStringList{exe});
}

TEST_F(ProgramLocationTest, TheWebsiteModeHasNoBrowseAndNoFileLabel) {
  start({root});
  frmOneProgramLocation w(window->settings, 13);
  EXPECT_FALSE(w.cmdBrowse1->isEnabled());
  EXPECT_TRUE(w.lblFileExsts->isHidden());
  EXPECT_FALSE(w.cmdToggle86->isEnabled());
}

// The program's windows follow "Windows 10/11 style" (706) and leave the
// buttons to the user's colours when "Display buttons in colour" (705) is
// on; cmdAccept is one of the program's accept-type buttons.
TEST_F(ProgramLocationTest, TheWindowFromItsMenuTakesTheProgramsWindowStyle) {
  start({root});
  window->settings.set(line::BrowserProgram, QString());
  const QColor accept(237, 248, 243);
  struct Case {
    int buttonsInColour, windowsStyle;
    bool styled;
  };
  for (const Case c : {Case{0, 1, true}, Case{1, 1, false}, Case{0, 0, false}}) {
    SCOPED_TRACE(c.buttonsInColour * 10 + c.windowsStyle);
    window->settings.set(705, QString::number(c.buttonsInColour));
    window->settings.set(706, QString::number(c.windowsStyle));
    QColor acceptShown, cancelShown, windowShown;
    frmOneProgramLocation::setRunner([&](frmOneProgramLocation &w) {
      acceptShown = w.cmdAccept->palette().color(QPalette::Button);
      cancelShown = w.cmdCancel->palette().color(QPalette::Button);
      windowShown = w.palette().color(QPalette::Window);
      w.cmdCancel->click();
    });
    run("Internet &browser    ( Alt-B )");
    if (c.styled) {
      EXPECT_EQ(acceptShown, accept);
      EXPECT_EQ(cancelShown, QColor(Qt::white));
      EXPECT_EQ(windowShown, QColor(Qt::white));
    } else {
      EXPECT_NE(acceptShown, accept);
      EXPECT_NE(cancelShown, QColor(Qt::white));
      EXPECT_NE(windowShown, QColor(Qt::white));
    }
  }
}

}  // namespace
}  // namespace vh::shelver
