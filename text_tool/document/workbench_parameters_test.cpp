// The settings window (F3): options stored at once and kept to the next
// start, the right margin within the text's width, the return password as
// a record, and the conversion of quotes; Alt+Q in a text.

#include <QApplication>
#include <QAbstractButton>
#include <QDir>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include "common/core/launcher.h"
#include "common/core/control_helpers.h"
#include "common/core/tree_file_picker.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/format_dialogs/tree_help_window.h"
#include "common/platform/system/password_hash.h"
#include "common/text_windows/clipboard_viewer.h"
#include "text_tool/document/small_settings_windows.h"
#include "common/platform/system/units.h"
#include "text_tool/document/parameters_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchParametersTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmParameters::setRunner(nullptr);
    frmConvertQuotes::setRunner(nullptr);
    frmCtrl_G::setRunner({});
    frmCtrlRet::setRunner({});
    frmViewAndPaste::setRunner({});
    frmTreeHelp::setRunner(nullptr);
    frmSetYourProg::setRunner(nullptr);
    setProgramStarter(nullptr);
    frmGetFileFromTree::setRunner(nullptr);
    frmQuickNameSize::setRunner({});
    setColourDialog(nullptr);
    WorkbenchTest::TearDown();
  }
  TextControl *box() const { return active()->rtfRichTextBox1; }
  const WorkbenchSettings &settings() const { return frame->GLOBAL.settings; }
  // "Handling quotes" of the settings window, proceeding with the choice
  // the window is left with (plain to smart) or smart to plain.
  void convertQuotesFromSettings(bool smartToPlain = false) {
    frmConvertQuotes::setRunner([smartToPlain](frmConvertQuotes &w) {
      if (smartToPlain) w.optSmartToPlain->setChecked(true);
      w.cmdProceed->click();
    });
    frmParameters::setRunner([](frmParameters &w) {
      w.cmdConvert->click();
      w.cmdClose->click();
    });
    ASSERT_TRUE(trigger("mnuMisc_UserSettings"));
  }
};

QAction *menuItem(frmParameters &w, const QString &caption) {
  for (QAction *menu : w.menuBar->actions())
    for (QAction *a : menu->menu()->actions())
      if (a->text() == caption) return a;
  return nullptr;
}

TEST_F(WorkbenchParametersTest, TheMenuItemsReachTheProgramsWindows) {
  writeFile("VH_Workbench_Help.rtf", "{\\rtf1\\ansi \\u167?Opening texts\\par Help opens a text.\\par}");
  start();
  openEach({writeFile("a.txt", "words")});
  ASSERT_NE(active(), nullptr);
  QStringList opened, started;
  frmCtrl_G::setRunner([&](frmCtrl_G &w) {
    opened << QStringLiteral("Ctrl-G");
    w.reject();
  });
  frmCtrlRet::setRunner([&](frmCtrlRet &w) {
    opened << QStringLiteral("Return strings");
    w.reject();
  });
  frmViewAndPaste::setRunner([&](frmViewAndPaste &w) {
    opened << QStringLiteral("clipboard");
    w.close();
  });
  frmTreeHelp::setRunner([&](frmTreeHelp &h) {
    opened << QStringLiteral("help");
    h.close();
  });
  frmSetYourProg::setRunner([&](frmSetYourProg &w) {
    opened << w.windowTitle();
    w.reject();
  });
  setProgramStarter([&started](const ProgramStart &s) {
    started << s.program;
    return true;
  });
  QStringList missing;
  frmParameters::setRunner([&](frmParameters &w) {
    for (const char *caption : {"Action for Ctrl-&G", "Key com&binations", "&Windows clipboard", "Help &text",
                                "&Email manager", "&Web interface    ( Ctrl-Alt-F5 )", "&Small Explorer"}) {
      QAction *a = menuItem(w, QString::fromUtf8(caption));
      if (!a) {
        missing << QString::fromUtf8(caption);
        continue;
      }
      if (QString::fromUtf8(caption).startsWith(QStringLiteral("&Web"))) prompts().queueInput(std::nullopt);
      a->trigger();
    }
    w.cmdClose->click();
  });
  prompts().clear();
  ASSERT_TRUE(trigger("mnuMisc_UserSettings"));
  EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(opened, (QStringList{"Ctrl-G", "Return strings", "clipboard", "help", "Your email program"}));
  // The web interface asks for its address; the small explorer is started
  // (or, not installed here, looked for).
  ASSERT_EQ(prompts().inputs.size(), 1);
  EXPECT_EQ(prompts().inputs[0].prompt, QStringLiteral("Enter URL for webmail interface."));
  const QString said = started.join(QLatin1Char('\n')) + messageTexts().join(QLatin1Char('\n'));
  EXPECT_TRUE(said.contains(QStringLiteral("SmallExplorer"))) << said.toStdString();
  EXPECT_FALSE(said.contains(QStringLiteral("not available"))) << said.toStdString();
}

TEST_F(WorkbenchParametersTest, OptionsAreStoredAtOnceAndLastToTheNextStart) {
  start();
  int shown = 0;
  frmParameters::setRunner([&](frmParameters &w) {
    ++shown;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Settings"));
    w.checkBox(line::ConfirmExit)->setChecked(true);
    w.checkBox(line::DisplayButtonsInColour)->setChecked(true);
    w.checkBox(line::WindowsTenStyle)->setChecked(true);
    EXPECT_FALSE(w.checkBox(line::DisplayButtonsInColour)->isChecked());
    w.txtReturnPassword->setText(QStringLiteral(" secret "));
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger("mnuMisc_UserSettings"));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(settings().number(line::ConfirmExit), 1);
  EXPECT_EQ(settings().number(line::WindowsTenStyle), 1);
  EXPECT_EQ(settings().number(line::DisplayButtonsInColour), 0);
  EXPECT_TRUE(verifyPassword(QStringLiteral("secret"), settings().text(line::ReturnPassword), workbenchPasswordShape()));
  EXPECT_TRUE(settings().text(line::ReturnPassword).startsWith(QStringLiteral("pbkdf2-sha256$600000$")));

  // The next start reads them back; the mask keeps the password.
  restart();
  frmParameters::setRunner([&](frmParameters &w) {
    EXPECT_TRUE(w.checkBox(line::ConfirmExit)->isChecked());
    EXPECT_TRUE(w.checkBox(line::WindowsTenStyle)->isChecked());
    EXPECT_EQ(w.txtReturnPassword->text(), QStringLiteral("********"));
    w.cmdClose->click();
  });
  // The side bar's Settings row opens it too.
  frame->RunDockstripCommand(15);
  EXPECT_TRUE(verifyPassword(QStringLiteral("secret"), settings().text(line::ReturnPassword), workbenchPasswordShape()));
  frmParameters::setRunner([&](frmParameters &w) {
    w.txtReturnPassword->clear();
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger("mnuMisc_UserSettings"));
  EXPECT_EQ(settings().text(line::ReturnPassword), QString());
}

TEST_F(WorkbenchParametersTest, TheRightMarginStaysWithinTheTextsWidth) {
  start();
  openEach({writeFile("a.txt", "words ")});
  ASSERT_NE(active(), nullptr);
  frame->GLOBAL.settings.set(line::TextRightMargin, 600);
  const int width = pixelsToTwips(box()->width());
  frmParameters::setRunner([&](frmParameters &w) {
    w.cmdIncrease->click();
    w.cmdIncrease->click();
    EXPECT_EQ(w.txtTextRightMargin->text(), QStringLiteral("1200"));
    EXPECT_EQ(settings().number(line::TextRightMargin), 1200);
    for (int i = 0; i < 6; ++i) w.cmdDecrease->click();
    EXPECT_EQ(settings().number(line::TextRightMargin), 0);
    EXPECT_EQ(w.txtTextRightMargin->text(), QStringLiteral("0"));
    w.txtTextRightMargin->setText(QStringLiteral("99999"));
    QTest::keyClick(w.txtTextRightMargin, Qt::Key_End);
    QTest::keyClicks(w.txtTextRightMargin, QStringLiteral("9"));
    EXPECT_EQ(settings().number(line::TextRightMargin), width - 1440);
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger("mnuMisc_UserSettings"));
  EXPECT_EQ(clampRightMargin(-200, 9000), 0);
  EXPECT_EQ(clampRightMargin(500, 1000), 0);
}

TEST_F(WorkbenchParametersTest, QuotesAreConvertedFromTheCaretOrInTheSelection) {
  start();
  openEach({writeFile("a.txt", "say \"hi\" and 'bye'")});
  ASSERT_NE(active(), nullptr);
  box()->setSelStart(0);
  frmConvertQuotes::setRunner([](frmConvertQuotes &w) { w.cmdProceed->click(); });
  frmParameters::setRunner([](frmParameters &w) {
    w.cmdConvert->click();
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger("mnuMisc_UserSettings"));
  EXPECT_EQ(box()->text(), QStringLiteral("say \u201Chi\u201D and \u2018bye\u2019"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("4 replacements made."));
  EXPECT_EQ(frame->GLOBAL.DocSlots[1].Altered, -1);
  // Smart to plain over the selected word only.
  prompts().clear();
  box()->setSelStart(4);
  box()->setSelLength(4);
  frmConvertQuotes::setRunner([](frmConvertQuotes &w) {
    w.optSmartToPlain->setChecked(true);
    w.cmdProceed->click();
  });
  ASSERT_TRUE(trigger("mnuMisc_UserSettings"));
  EXPECT_EQ(box()->text(), QStringLiteral("say \"hi\" and \u2018bye\u2019"));
  EXPECT_EQ(box()->selStart(), 4);
  EXPECT_EQ(box()->selLength(), 4);
}

// A conversion asked for counts as a change of the text even when it
// finds nothing to replace: the count says 0 and the text is marked.
TEST_F(WorkbenchParametersTest, AConversionThatFindsNothingStillMarksTheText) {
  start();
  openEach({writeFile("a.txt", "no quotes here")});
  ASSERT_NE(active(), nullptr);
  ASSERT_EQ(frame->GLOBAL.DocSlots[1].Altered, 0);
  box()->setSelStart(0);
  convertQuotesFromSettings();
  EXPECT_EQ(box()->text(), QStringLiteral("no quotes here"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("0 replacements made."));
  EXPECT_EQ(frame->GLOBAL.DocSlots[1].Altered, -1);
}

TEST_F(WorkbenchParametersTest, QuotesAfterACharacterBeyondTheBasicPlaneAreTheOnesConverted) {
  // The smiley is one place in the text box but two units of its string.
  start();
  openEach({writeFile("a.txt", "\xF0\x9F\x98\x80 say \"hi\" it's\r\n\xF0\x9F\x98\x80 \"x\"")});
  ASSERT_NE(active(), nullptr);
  box()->setSelStart(0);
  convertQuotesFromSettings();
  EXPECT_EQ(box()->text(),
            QString::fromUtf8("\U0001F600 say \u201Chi\u201D it\u2019s\r\n\U0001F600 \u201Cx\u201D"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("5 replacements made."));
  // Over a selection that begins after a smiley: the word in quotes alone.
  prompts().clear();
  box()->setSelStart(6);
  box()->setSelLength(4);
  convertQuotesFromSettings(true);
  EXPECT_EQ(box()->text(), QString::fromUtf8("\U0001F600 say \"hi\" it\u2019s\r\n\U0001F600 \u201Cx\u201D"));
  EXPECT_EQ(box()->selStart(), 6);
  EXPECT_EQ(box()->selLength(), 4);
  // Alt+Q from the caret at the smiley of the second line.
  prompts().clear();
  box()->setSelStart(0);
  convertQuotesFromSettings(true);
  box()->setSelStart(17);
  QTest::keyClick(box()->editor(), Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(box()->text(), QString::fromUtf8("\U0001F600 say \"hi\" it's\r\n\U0001F600 \u201Cx\u201D"));
  EXPECT_EQ(box()->selStart(), 17);
}

TEST_F(WorkbenchParametersTest, AltQMakesStraightQuotesTypographicFromTheCaret) {
  start();
  openEach({writeFile("a.txt", "\"a\" then \"b\" it's")});
  ASSERT_NE(active(), nullptr);
  box()->setSelStart(4);
  QTest::keyClick(box()->editor(), Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("\"a\" then \u201Cb\u201D it\u2019s"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral(" 3 replacements made")));
  EXPECT_EQ(box()->selStart(), 4);
}

// The window takes the user's control font as it opens.
TEST_F(WorkbenchParametersTest, TheWindowTakesTheControlFont) {
  start();
  WorkbenchSettings &set = frame->GLOBAL.settings;
  set.set(line::UseControlFont, 1);
  set.set(line::ControlFontName, QStringLiteral("Liberation Serif"));
  set.set(line::ControlFontSize, 13);
  set.set(line::ControlFontBold, 1);
  QStringList plain;
  frmParameters::setRunner([&](frmParameters &w) {
    for (const QWidget *c : {static_cast<QWidget *>(w.checkBox(line::ConfirmExit)),
                             static_cast<QWidget *>(w.cmdClose), static_cast<QWidget *>(w.txtTextRightMargin)})
      if (c->font().family() != QLatin1String("Liberation Serif") || c->font().pointSize() != 13 || !c->font().bold())
        plain << c->objectName();
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger("mnuMisc_UserSettings"));
  EXPECT_TRUE(plain.isEmpty()) << plain.join(QLatin1Char(' ')).toStdString();
}

// The button bar runs the menus' commands; its Explorer button, which no
// menu has, opens the current folder.
TEST_F(WorkbenchParametersTest, TheButtonBarRunsTheCommandsAndExploresTheCurrentFolder) {
  start();
  QStringList opened;
  frmCtrlRet::setRunner([&](frmCtrlRet &w) {
    opened << QStringLiteral("Return strings");
    w.reject();
  });
  frmSetYourProg::setRunner([&](frmSetYourProg &w) {
    opened << w.windowTitle();
    w.reject();
  });
  QList<QUrl> explored;
  setUrlOpener([&](const QUrl &u) {
    explored << u;
    return true;
  });
  QStringList missing;
  int margin = 0;
  frmParameters::setRunner([&](frmParameters &w) {
    for (const char *name : {"cmdKeyCombine", "cmdEmail", "cmdWinExplorer", "cmdIncrease"}) {
      auto *b = w.findChild<QAbstractButton *>(QLatin1String(name));
      if (!b) {
        missing << QLatin1String(name);
        continue;
      }
      b->click();
    }
    margin = int(settings().number(line::TextRightMargin));
    w.cmdClose->click();
  });
  frame->GLOBAL.settings.set(line::TextRightMargin, 0);
  prompts().clear();
  ASSERT_TRUE(trigger("mnuMisc_UserSettings"));
  EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('|')).toStdString();
  setUrlOpener({});
  EXPECT_EQ(opened, (QStringList{"Return strings", "Your email program"}));
  EXPECT_EQ(explored, QList<QUrl>{QUrl::fromLocalFile(QDir::currentPath())});
  EXPECT_EQ(margin, 300);
}

// After "Handling quotes" was last closed on "Convert double to single
// quotes", Alt+Q makes the typographic doubles single as well; the choice
// is dropped once the window closes on another one.
TEST_F(WorkbenchParametersTest, AltQAfterTheDoubleToSingleChoiceMakesTheDoublesSingle) {
  start();
  openEach({writeFile("a.txt", "x \"a\" y")});
  ASSERT_NE(active(), nullptr);
  box()->setSelStart(0);
  const auto closeOn = [this](int option) {
    frmConvertQuotes::setRunner([option](frmConvertQuotes &w) {
      (option == 3 ? w.optDoubleToSingle : w.optSmartToPlain)->setChecked(true);
      w.cmdClose->click();
    });
    frmParameters::setRunner([](frmParameters &w) {
      w.cmdConvert->click();
      w.cmdClose->click();
    });
    ASSERT_TRUE(trigger("mnuMisc_UserSettings"));
  };
  closeOn(3);
  EXPECT_EQ(box()->text(), QStringLiteral("x \"a\" y")) << "closed without proceeding";
  prompts().clear();
  QTest::keyClick(box()->editor(), Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("x \u2018a\u2019 y"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral(" 2 replacements made")))
      << prompts().messages[0].text.toStdString();
  // Closed on another choice, Alt+Q leaves the doubles double.
  closeOn(2);
  box()->setSelStart(0);
  box()->setSelLength(box()->textLength());
  box()->setSelText(QStringLiteral("x \"b\" y"));
  box()->setSelStart(0);
  QTest::keyClick(box()->editor(), Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("x \u201Cb\u201D y"));
}

// The wallpaper, the video viewer and the custom browser are chosen with
// the file picker, each with its own title; a cancel changes nothing.
TEST_F(WorkbenchParametersTest, TheWallpaperVideoViewerAndBrowserAreChosenWithThePicker) {
  start();
  const QString picture = writeFile("pics/sky.png", "png");
  const QString player = writeFile("bin/player", "#!/bin/sh\n");
  const QString browser = writeFile("bin/browser", "#!/bin/sh\n");
  QStringList answers = {picture, player, browser, QString()};
  QStringList titles, patterns;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
    Host &h = Host::current();
    titles << h.value(QStringLiteral("PickerTitle")).toString();
    patterns << h.value(QStringLiteral("PickerPattern")).toString();
    const QString answer = answers.isEmpty() ? QString() : answers.takeFirst();
    h.setValue(QStringLiteral("PickerPath"), answer);
    h.DialogResult = answer.isEmpty() ? 0 : 1;
  });
  QString wallpaperShown, videoShown;
  frmParameters::setRunner([&](frmParameters &w) {
    for (const char *caption : {"Wall&paper file", "&Video player", "Default &browser", "&Video player"}) {
      QAction *a = menuItem(w, QString::fromUtf8(caption));
      ASSERT_NE(a, nullptr) << caption;
      a->trigger();
    }
    wallpaperShown = w.txtWallpaper->text();
    videoShown = w.txtVideoViewer->text();
    w.cmdClose->click();
  });
  prompts().clear();
  ASSERT_TRUE(trigger("mnuMisc_UserSettings"));
  EXPECT_EQ(titles, QStringList({"Select an image file as wallpaper", "Select viewer for video files",
                                 "Specify custom browser", "Select viewer for video files"}));
  EXPECT_EQ(patterns[0], QStringLiteral("*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.ico"));
  EXPECT_EQ(settings().text(line::WallpaperFile), picture);
  EXPECT_EQ(wallpaperShown, picture);
  EXPECT_EQ(settings().text(line::VideoViewer), player) << "the cancelled second choice kept it";
  EXPECT_EQ(videoShown, player);
  EXPECT_EQ(settings().text(line::BrowserProgram), browser);
  EXPECT_EQ(messageTexts(), QStringList{"Custom browser set to: \r\n\r\n" + browser});
}

// The Fonts menu: each font through the quick font dialog into its lines,
// the menus taking theirs at once; the button and pane colours through the
// colour dialog.
TEST_F(WorkbenchParametersTest, TheFontsMenuStoresTheFontsAndColours) {
  start();
  QStringList sizes = {"14", "11", "9", "13"};
  QString fontName;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &q) {
    // The first real font name (the list may begin with a separator row).
    QListWidgetItem *name = nullptr;
    for (int i = 0; i < q.lstName->count() && !name; ++i)
      if (!q.lstName->item(i)->text().startsWith(QLatin1Char('-'))) name = q.lstName->item(i);
    ASSERT_NE(name, nullptr);
    q.lstName->setCurrentItem(name);
    if (fontName.isEmpty()) fontName = name->text();
    q.lstSize->setCurrentItem(q.lstSize->findItems(sizes.takeFirst(), Qt::MatchExactly).value(0));
    q.cmdApply->click();
  });
  QList<QColor> colours = {QColor(0x10, 0x20, 0x30), QColor(0x40, 0x50, 0x60)};
  setColourDialog([&](QWidget *, const QColor &, bool) -> std::optional<QColor> { return colours.takeFirst(); });
  frmParameters::setRunner([&](frmParameters &w) {
    for (const char *caption :
         {"&Menu font", "&Dockstrip font", "&Control fonts", "&Font to use", "&Button colour", "&Colour for pane"}) {
      QAction *a = nullptr;
      for (QAction *menu : w.menuBar->actions())
        for (QAction *i : menu->menu()->actions()) {
          if (i->text() == QString::fromUtf8(caption)) a = i;
          if (i->menu())
            for (QAction *j : i->menu()->actions())
              if (j->text() == QString::fromUtf8(caption)) a = j;
        }
      ASSERT_NE(a, nullptr) << caption;
      a->trigger();
    }
    w.cmdClose->click();
  });
  prompts().clear();
  ASSERT_TRUE(trigger("mnuMisc_UserSettings"));
  EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(settings().text(line::MenuFontName), fontName);
  EXPECT_EQ(settings().number(line::MenuFontSize), 14);
  EXPECT_EQ(frame->menuBar()->font().pointSize(), 14);
  EXPECT_EQ(settings().number(line::SideBarFontSize), 11);
  EXPECT_EQ(settings().number(line::ControlFontSize), 9);
  EXPECT_EQ(settings().number(line::LoadedFilesFontSize), 13);
  EXPECT_EQ(settings().number(line::ButtonColour), 0x302010);
  EXPECT_EQ(settings().number(line::LoadedFilesColour), 0x605040);
}

// Black for the loaded-files pane, whose 0 is the pane's own colour, keeps
// the colour it has.
TEST_F(WorkbenchParametersTest, BlackForTheLoadedFilesPaneKeepsItsColour) {
  start();
  frame->GLOBAL.settings.set(line::LoadedFilesColour, 0x605040);
  setColourDialog([](QWidget *, const QColor &, bool) -> std::optional<QColor> { return QColor(Qt::black); });
  frmParameters::setRunner([&](frmParameters &w) {
    QAction *pane = nullptr;
    for (QAction *menu : w.menuBar->actions())
      for (QAction *i : menu->menu()->actions())
        if (i->menu())
          for (QAction *j : i->menu()->actions())
            if (j->text() == QStringLiteral("&Colour for pane")) pane = j;
    ASSERT_NE(pane, nullptr);
    pane->trigger();
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger("mnuMisc_UserSettings"));
  EXPECT_EQ(settings().number(line::LoadedFilesColour), 0x605040);
}

// "Show error messages from system" is kept while the program runs and is
// no line of the settings file.
TEST_F(WorkbenchParametersTest, TheSystemErrorsBoxIsKeptForTheRunOnly) {
  start();
  const QByteArray before = [&] {
    frame->GLOBAL.settings.write(path("before.ini"));
    QFile f(path("before.ini"));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }();
  QList<bool> shown;
  frmParameters::setRunner([&](frmParameters &w) {
    auto *box = w.findChild<QCheckBox *>(QStringLiteral("chkShowErrorMessage"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Show error messages from system"));
    shown << box->isChecked();
    box->setChecked(true);
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger("mnuMisc_UserSettings"));
  ASSERT_TRUE(trigger("mnuMisc_UserSettings"));
  EXPECT_EQ(shown, (QList<bool>{false, true}));
  frame->GLOBAL.settings.write(path("after.ini"));
  QFile after(path("after.ini"));
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll(), before);
}

// Enter (or Escape) on the margin buttons closes the window and leaves the
// margin as it was; the buttons' clicks still change it.
TEST_F(WorkbenchParametersTest, EnterOnTheMarginButtonsClosesTheWindow) {
  start();
  openEach({writeFile("a.txt", "words ")});
  ASSERT_NE(active(), nullptr);
  frame->GLOBAL.settings.set(line::TextRightMargin, 600);
  QStringList closedBy;
  frmParameters::setRunner([&](frmParameters &w) {
    w.show();
    QApplication::processEvents();
    for (QPushButton *b : {w.cmdIncrease, w.cmdDecrease}) {
      bool finished = false;
      const auto c = QObject::connect(&w, &QDialog::finished, [&finished] { finished = true; });
      b->setFocus();
      QTest::keyClick(b, Qt::Key_Return);
      QObject::disconnect(c);
      if (finished) closedBy << b->objectName();
      w.show();
      QApplication::processEvents();
    }
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger("mnuMisc_UserSettings"));
  EXPECT_EQ(closedBy, QStringList({"cmdIncrease", "cmdDecrease"}));
  EXPECT_EQ(settings().number(line::TextRightMargin), 600);
}

// "Convert quotes on loading RTF files": a rich text opens with typographic
// quotes, quietly and unaltered; a plain text keeps its straight ones.
TEST_F(WorkbenchParametersTest, RichTextsOpenWithTypographicQuotesWhenTheOptionIsTicked) {
  start();
  frmParameters::setRunner([&](frmParameters &w) {
    w.checkBox(line::ConvertQuotesOnRtfLoad)->setChecked(true);
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger("mnuMisc_UserSettings"));
  prompts().clear();
  openEach({writeFile("a.rtf", "{\\rtf1\\ansi \"yes\" and 'no'\\par}")});
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(box()->text().left(16), QString::fromUtf8("\u201Cyes\u201D and \u2018no\u2019"));
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join(QLatin1Char('|')).toStdString();
  EXPECT_FALSE(box()->dataChanged());
  EXPECT_EQ(frame->GLOBAL.DocSlots[active()->Tag].Altered, 0);
  openEach({writeFile("b.txt", "\"plain\"")});
  EXPECT_EQ(box()->text(), QStringLiteral("\"plain\""));
}

// Plain to smart around characters beyond the basic plane, umlauts, a tab
// and a quote that is the text's last character changes only the quotes,
// and one undo takes the whole conversion back.
TEST_F(WorkbenchParametersTest, QuotesConvertAroundWideCharactersAndOneUndoTakesThemBack) {
  start();
  openEach({writeFile("a.txt", QStringLiteral("\U0001F600 it's \"Grüße\"\r\n\tПривет 'x'\r\n\"").toUtf8())});
  ASSERT_NE(active(), nullptr);
  const QString before = box()->text();
  box()->setSelStart(0);
  frmConvertQuotes::setRunner([](frmConvertQuotes &w) { w.cmdProceed->click(); });
  frmParameters::setRunner([](frmParameters &w) {
    w.cmdConvert->click();
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger("mnuMisc_UserSettings"));
  EXPECT_EQ(box()->text(), QStringLiteral("\U0001F600 it\u2019s \u201CGrüße\u201D\r\n\t\u041f\u0440\u0438\u0432\u0435\u0442 \u2018x\u2019\r\n\u201C")) << box()->text().toStdString();
  box()->editor()->undo();
  EXPECT_EQ(box()->text(), before);
}
}  // namespace
}  // namespace vh::workbench::test
