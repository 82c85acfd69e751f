#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>
#include <gtest/gtest.h>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"
#include "common/viewer_dialogs/program_path_window.h"
#include "xml_viewer/companion_windows/test_tagscope.h"
#include "xml_viewer/viewer/settings_window.h"
#include "xml_viewer/viewer/tagscope_settings.h"

namespace vh::xml::test {
namespace {

class XmlSettingsWindow : public TagscopeTest {
 protected:
  void SetUp() override {
    TagscopeTest::SetUp();
    w().startUp({});
    prompts().messages.clear();
    setFontDialog([this](QWidget *, const QFont &initial) {
      ++fontDialogs;
      presetFont = initial;
      return font;
    });
    setColourDialog([this](QWidget *, const QColor &initial, bool) {
      presetColour = initial;
      return colour;
    });
    setProgramStarter([this](const ProgramStart &s) {
      started << s.program;
      return true;
    });
  }
  void TearDown() override {
    frmSettings::setRunner({});
    frmProgramPath::setRunner({});
    setFontDialog(nullptr);
    setColourDialog(nullptr);
    setProgramStarter({});
    TagscopeTest::TearDown();
  }
  // "Se&ttings" (F3) with the settings window acted on.
  void inSettings(std::function<void(frmSettings &)> act) {
    int shown = 0;
    frmSettings::setRunner([&](frmSettings &s) {
      ++shown;
      act(s);
    });
    trigger("mnuSettings");
    EXPECT_EQ(shown, 1);
  }
  static QFont chosenFont(const char *family, double points, bool bold) {
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
  }
  std::optional<QFont> font;
  std::optional<QColor> colour;
  QFont presetFont;
  QColor presetColour;
  int fontDialogs = 0;
  QStringList started;
};

TEST_F(XmlSettingsWindow, F3ShowsTheTwelveButtonsOfTheFontsAndColoursFrame) {
  inSettings([](frmSettings &s) {
    EXPECT_EQ(s.windowTitle(), u"Settings");
    const std::pair<QPushButton *, const char *> buttons[] = {
        {s.cmdTreeFont, "Font for tree display"},       {s.cmdTextFont, "Font for text display"},
        {s.cmdXMLFont, "Font for XML display"},         {s.cmdTreeBackColour, "Colour for tree"},
        {s.cmdTextBackColour, "Colour for text display"}, {s.cmdXMLColour, "Colour for XML display"},
        {s.cmdMenuFont, "Font for menu"},               {s.cmdDockstripFont, "Font for Dockstrip"},
        {s.cmdDirListerFont, "Font for directory lister"}, {s.cmdCustomProg, "Custom program"},
        {s.cmdYourBrowser, "Your browser"},             {s.cmdAccept, "&Close"}};
    for (const auto &[b, caption] : buttons) EXPECT_EQ(b->text(), QString::fromLatin1(caption));
    EXPECT_TRUE(s.cmdAccept->isDefault());
    s.cmdAccept->click();
    EXPECT_EQ(s.result(), QDialog::Accepted);
  });
}

TEST_F(XmlSettingsWindow, TheSidePanelsSettingsRowOpensTheWindow) {
  int shown = 0;
  frmSettings::setRunner([&](frmSettings &) { ++shown; });
  w().RunSidePanelCommand(13);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(XmlSettingsWindow, AChosenFontIsStoredInWholePointsAndAppliedAtOnce) {
  struct Case {
    const char *button;
    int nameLine;
    double points;
    int stored;
  };
  const Case cases[] = {{"cmdTreeFont", line::TreeFontName, 10.5, 10},
                        {"cmdTextFont", line::TextFontName, 11.5, 12},
                        {"cmdXMLFont", line::XmlFontName, 13, 13},
                        {"cmdDockstripFont", line::SidePanelFontName, 9.75, 10},
                        {"cmdMenuFont", line::MenuFontName, 12.5, 12},
                        {"cmdDirListerFont", line::ListerFontName, 8, 8}};
  for (const Case &c : cases) {
    font = chosenFont("DejaVu Serif", c.points, true);
    inSettings([&](frmSettings &s) { s.findChild<QPushButton *>(QString::fromLatin1(c.button))->click(); });
    EXPECT_EQ(w().settings.text(c.nameLine), u"DejaVu Serif") << c.button;
    EXPECT_EQ(w().settings.number(c.nameLine + 1), c.stored) << c.button;
    EXPECT_EQ(w().settings.number(c.nameLine + 2), -1) << c.button;
  }
  EXPECT_EQ(w().tvTreeView->font().family(), u"DejaVu Serif");
  EXPECT_EQ(w().tvTreeView->font().pointSize(), 10);
  EXPECT_TRUE(w().tvTreeView->font().bold());
  EXPECT_EQ(w().txtRTF->font().pointSize(), 12);
  EXPECT_EQ(w().XML_contents->editor()->document()->defaultFont().pointSize(), 13);
  EXPECT_EQ(w().iGrid1->font().pointSize(), 10);
  EXPECT_EQ(w().menuBar()->font().pointSize(), 12);
  EXPECT_EQ(w().menuBar()->font().family(), u"DejaVu Serif");
}

TEST_F(XmlSettingsWindow, TheXmlFontLeavesTheTextItsUndoAndTheChangedFlag) {
  writeData(QStringLiteral("a.xml"), "<a><b>x</b></a>");
  chooseInData(QStringLiteral("a.xml"));
  trigger("mnuFile_Open");
  ASSERT_EQ(w().XML_contents->text(), u"<a><b>x</b></a>");
  const bool undo = w().XML_contents->editor()->document()->isUndoAvailable();
  font = chosenFont("DejaVu Sans Mono", 14, false);
  inSettings([](frmSettings &s) { s.cmdXMLFont->click(); });
  EXPECT_EQ(w().XML_contents->text(), u"<a><b>x</b></a>");
  EXPECT_EQ(w().XML_contents->editor()->document()->isUndoAvailable(), undo);
  EXPECT_FALSE(w().XML_contents->dataChanged());
  EXPECT_FALSE(w().TextAltered);
  EXPECT_EQ(w().settings.number(line::XmlFontBold), 0);
}

TEST_F(XmlSettingsWindow, ACancelledFontDialogChangesNothingAndAnEmptyFileGivesNoPreset) {
  w().settings.setValue(line::TreeFontName, QString());
  w().settings.setValue(line::TreeFontSize, 0);
  const QFont before = w().tvTreeView->font();
  font.reset();
  inSettings([&](frmSettings &s) {
    const QFont designed = s.cmdTextFont->font();
    EXPECT_EQ(s.cmdTreeFont->font(), designed) << "no font in the file: the designed one";
    s.cmdTreeFont->click();
  });
  EXPECT_EQ(fontDialogs, 1);
  EXPECT_EQ(presetFont.family(), w().font().family()) << "the dialog opens without a name of the file";
  EXPECT_EQ(w().settings.text(line::TreeFontName), u"");
  EXPECT_EQ(w().settings.number(line::TreeFontSize), 0);
  EXPECT_EQ(w().tvTreeView->font(), before);
}

TEST_F(XmlSettingsWindow, FontButtonsShowTheFontsOfTheirLines) {
  w().settings.setValue(line::XmlFontName, QStringLiteral("DejaVu Serif"));
  w().settings.setValue(line::XmlFontSize, 15);
  w().settings.setValue(line::XmlFontBold, -1);
  font = chosenFont("DejaVu Sans", 9, false);
  inSettings([&](frmSettings &s) {
    EXPECT_EQ(s.cmdXMLFont->font().family(), u"DejaVu Serif");
    EXPECT_EQ(s.cmdXMLFont->font().pointSize(), 15);
    EXPECT_TRUE(s.cmdXMLFont->font().bold());
    s.cmdXMLFont->click();
  });
  EXPECT_EQ(presetFont.family(), u"DejaVu Serif") << "the dialog is preset from the lines";
  EXPECT_EQ(presetFont.pointSize(), 15);
  EXPECT_TRUE(presetFont.bold());
}

TEST_F(XmlSettingsWindow, AChosenColourIsStoredPaintedAndAppliedButBlackAndCancelKeepTheOld) {
  struct Case {
    const char *button;
    int colourLine;
  };
  const Case cases[] = {{"cmdTreeBackColour", line::TreeBackColour},
                        {"cmdTextBackColour", line::TextBackColour},
                        {"cmdXMLColour", line::XmlBackColour}};
  for (const Case &c : cases) {
    w().settings.setValue(c.colourLine, 0x102030);
    for (const std::optional<QColor> &refused : {std::optional<QColor>(QColor(Qt::black)), std::optional<QColor>()}) {
      colour = refused;
      inSettings([&](frmSettings &s) { s.findChild<QPushButton *>(QString::fromLatin1(c.button))->click(); });
      EXPECT_EQ(w().settings.number(c.colourLine), 0x102030) << c.button;
    }
    EXPECT_EQ(presetColour, colourFromValue(0x102030)) << c.button;
    colour = QColor(0x11, 0x22, 0x33);
    QPushButton *painted = nullptr;
    inSettings([&](frmSettings &s) {
      painted = s.findChild<QPushButton *>(QString::fromLatin1(c.button));
      painted->click();
      EXPECT_EQ(painted->palette().color(QPalette::Button), QColor(0x11, 0x22, 0x33)) << c.button;
    });
    EXPECT_EQ(colourFromValue(long(w().settings.number(c.colourLine))), QColor(0x11, 0x22, 0x33)) << c.button;
  }
  EXPECT_EQ(w().tvTreeView->palette().color(QPalette::Base), QColor(0x11, 0x22, 0x33));
  EXPECT_EQ(w().txtRTF->palette().color(QPalette::Base), QColor(0x11, 0x22, 0x33));
  EXPECT_EQ(w().XML_contents->editor()->palette().color(QPalette::Base), QColor(0x11, 0x22, 0x33));
}

TEST_F(XmlSettingsWindow, YourBrowserSaysNoForAMissingBrowserAndStartsOnlyTheStoredOne) {
  w().settings.setValue(line::BrowserPath, path(QStringLiteral("gone/browser")));
  QString presence;
  frmProgramPath::setRunner([&](frmProgramPath &p) {
    EXPECT_EQ(p.windowTitle(), u"Set your browser");
    presence = p.lblFilePresent->text();
    p.cmdOk->click();
  });
  inSettings([](frmSettings &s) { s.cmdYourBrowser->click(); });
  EXPECT_EQ(presence, u"NO");
  EXPECT_TRUE(started.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QLatin1String("Cannot load the following file:")));
  EXPECT_TRUE(prompts().messages[0].text.contains(QLatin1String("Custom browser")));

  const QString browser = writeFile(QStringLiteral("browser"), "#!/bin/sh\n");
  w().settings.setValue(line::BrowserPath, browser);
  prompts().messages.clear();
  frmProgramPath::setRunner([&](frmProgramPath &p) {
    presence = p.lblFilePresent->text();
    p.prgText1->setText(path(QStringLiteral("typed")));
    p.cmdOk->click();
  });
  inSettings([](frmSettings &s) { s.cmdYourBrowser->click(); });
  EXPECT_EQ(presence, u"YES");
  EXPECT_EQ(started, QStringList{browser}) << "the stored browser, not the typed path";
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(w().settings.text(line::BrowserPath), browser);
}

TEST_F(XmlSettingsWindow, EnterInTheProgramWindowsIsOkNotBrowse) {
  w().settings.setValue(line::BrowserPath, path(QStringLiteral("gone/browser")));
  w().settings.setValue(line::YourProgramPath, path(QStringLiteral("gone/program")));
  int fileDialogs = 0;
  setFileDialogHook([&](const FileDialogRequest &) {
    ++fileDialogs;
    return std::optional<QString>();
  });
  int closed = 0;
  frmProgramPath::setRunner([&](frmProgramPath &p) {
    p.show();
    QTest::keyClick(p.prgText1, Qt::Key_Return);
    closed += p.isVisible() ? 0 : 1;
    p.hide();
  });
  inSettings([](frmSettings &s) { s.cmdYourBrowser->click(); });
  inSettings([](frmSettings &s) { s.cmdCustomProg->click(); });
  setFileDialogHook({});
  EXPECT_EQ(fileDialogs, 0) << "Enter opened the file dialog of \"&Browse\"";
  EXPECT_EQ(closed, 2);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QLatin1String("Cannot load the following file:")));
  EXPECT_TRUE(prompts().messages[1].text.startsWith(QLatin1String("Cannot locate the following program/file:")));
}

TEST_F(XmlSettingsWindow, CustomProgramSaysItCannotLocateAMissingProgram) {
  w().settings.setValue(line::YourProgramPath, path(QStringLiteral("no-such-program")));
  frmProgramPath::setRunner([&](frmProgramPath &p) {
    EXPECT_EQ(p.windowTitle(), u"Set your program");
    EXPECT_EQ(p.prgText1->text(), path(QStringLiteral("no-such-program")));
    EXPECT_EQ(p.cmdCancel->text(), u"&Close");
    p.cmdOk->click();
  });
  inSettings([](frmSettings &s) { s.cmdCustomProg->click(); });
  EXPECT_TRUE(started.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QLatin1String("Cannot locate the following program/file:")));
}

TEST_F(XmlSettingsWindow, TheTextWindowsYourProgramAndYourBrowserOpenTheirWindows) {
  const QString program = writeFile(QStringLiteral("own-program"), "#!/bin/sh\n");
  w().settings.setValue(line::YourProgramPath, program);
  w().settings.setValue(line::BrowserPath, path(QStringLiteral("gone")));
  QStringList titles, paths;
  frmProgramPath::setRunner([&](frmProgramPath &p) {
    titles << p.windowTitle();
    paths << p.prgText1->text();
    p.cmdOk->click();
  });
  frmShowText::setRunner([](frmShowText &t) {
    t.loadByMode();
    t.action(QStringLiteral("mnuYourProgram"))->trigger();  // F9
    t.action(QStringLiteral("mnuBrowser"))->trigger();      // Ctrl+B
  });
  trigger("mnuShowText");
  EXPECT_EQ(titles, (QStringList{QStringLiteral("Set your program"), QStringLiteral("Set your browser")}));
  EXPECT_EQ(paths, (QStringList{program, path(QStringLiteral("gone"))}));
  EXPECT_EQ(started, QStringList{program});
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QLatin1String("Custom browser")));
}

}  // namespace
}  // namespace vh::xml::test
