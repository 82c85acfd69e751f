#include "corpus/frame/settings_window.h"

#include <QAction>
#include <QFileInfo>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTreeWidget>

#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/viewer_dialogs/program_path_window.h"
#include "common/testing/prompt_recorder.h"
#include "corpus/frame/corpus_font_dialog.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/test_corpus_main_window.h"
#include "corpus/frame/window_keys.h"
#include "common/core/date_stamp_window.h"
#include "common/text_windows/clock_window.h"

namespace vh::corpus {
namespace {

class SettingsWindowTest : public CorpusMainWindowTest {
 protected:
  void TearDown() override {
    frmSettings::setRunner({});
    setColourDialogRunner({});
    setFontDialogRunner({});
    CorpusCommands::shared().clearProvided();
    CorpusMainWindowTest::TearDown();
  }
};

// F3: each box stores its setting at once, the password only when typed,
// and a colour of black or a cancel changes nothing but the tree's.
TEST_F(SettingsWindowTest, ControlsChangeTheirSettingsAtOnce) {
  CorpusMainWindow w;
  installSettingsWindow(w);
  w.settings.setReturnPassword("secret");
  std::optional<QColor> colour;
  setColourDialogRunner([&colour](const QColor &, QWidget *) { return colour; });
  int shown = 0;
  frmSettings::setRunner([&](frmSettings &s) {
    ++shown;
    ASSERT_EQ(s.checkBoxes.size(), 10);
    for (const SettingsCheckBox &b : settingsCheckBoxes()) {
      QCheckBox *box = s.checkBoxes.value(b.name);
      ASSERT_TRUE(box);
      EXPECT_EQ(box->isChecked(), w.settings.number(b.line) == 1) << b.name;
      box->click();
      EXPECT_EQ(w.settings.number(b.line) == 1, box->isChecked()) << b.name;
    }
    EXPECT_TRUE(s.txtReturnPassword->text().isEmpty());

    const qint64 textBack = w.settings.number(72);
    colour = QColor(0, 0, 0);
    s.cmdTextBackColour->click();
    colour.reset();
    s.cmdTextBackColour->click();
    EXPECT_EQ(w.settings.number(72), textBack);
    colour = QColor(255, 0, 0);
    s.cmdTextBackColour->click();
    EXPECT_EQ(w.settings.number(72), colourValue(255, 0, 0));
    colour = QColor(0, 0, 0);
    s.cmdTreeBackColour->click();
    EXPECT_EQ(w.settings.number(71), 0);  // the tree takes black

    prompts().queueAnswer(mb::Yes);
    s.cmdErrorMessages->click();
    EXPECT_TRUE(prompts().messages.last().text.endsWith("Current setting: NO"));
    EXPECT_EQ(w.settings.number(365), 1);
    s.cmdAccept->click();
  });
  w.menuAction("Settings")->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(w.settings.passwordMatches("secret"));

  frmSettings::setRunner([](frmSettings &s) {
    QTest::keyClicks(s.txtReturnPassword, "new");
    s.cmdAccept->click();
  });
  w.runCommand("Settings");
  EXPECT_TRUE(w.settings.passwordMatches("new"));
  EXPECT_FALSE(w.settings.passwordMatches("secret"));
}

// What F3 changes reaches the settings file at exit and is there again
// at the next start: the ten boxes, the tree colour and the password.
TEST_F(SettingsWindowTest, ChangesSurviveTheSettingsFileIntoTheNextStart) {
  CorpusMainWindow w;
  installSettingsWindow(w);
  setColourDialogRunner([](const QColor &, QWidget *) { return std::optional<QColor>(QColor(255, 255, 128)); });
  QMap<int, qint64> ticked;
  frmSettings::setRunner([&](frmSettings &s) {
    for (const SettingsCheckBox &b : settingsCheckBoxes()) {
      s.checkBoxes.value(b.name)->click();
      ticked.insert(b.line, w.settings.number(b.line));
    }
    s.cmdTreeBackColour->click();
    QTest::keyClicks(s.txtReturnPassword, QStringLiteral("geheim 7"));
    s.cmdAccept->click();
  });
  w.menuAction("Settings")->trigger();
  ASSERT_EQ(ticked.size(), 10);
  const QString file = path("Varnholt.INI");
  ASSERT_TRUE(w.settings.write(file));

  CorpusSettings next;
  ASSERT_TRUE(next.read(file, true));
  for (auto it = ticked.cbegin(); it != ticked.cend(); ++it) EXPECT_EQ(next.number(it.key()), it.value()) << it.key();
  EXPECT_EQ(next.number(71), colourValue(255, 255, 128));
  EXPECT_TRUE(next.passwordMatches(QStringLiteral("geheim 7")));
  QFile stored(file);
  ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
  EXPECT_FALSE(stored.readAll().contains("geheim"));
}

TEST_F(SettingsWindowTest, OwnBrowserAndProgramWindowsKeepTheirPaths) {
  CorpusMainWindow w;
  installSettingsWindow(w);
  w.settings.set(421, path("missing-browser"));
  QString shownPath;
  frmProgramPath::setRunner([&shownPath](frmProgramPath &p) {
    shownPath = p.prgText1->text();
    p.cmdOk->click();
  });
  w.menuAction("&Load your browser    ( Alt-B )")->trigger();
  EXPECT_EQ(shownPath, path("missing-browser"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("missing-browser"));
  w.menuAction("&Your program")->trigger();
  EXPECT_EQ(shownPath, "");
  frmProgramPath::setRunner({});
}

TEST_F(SettingsWindowTest, TreeFontWhileTheListIsShownIsOnlyStored) {
  CorpusMainWindow w;
  installSettingsWindow(w);
  startOnSample(w);
  w.toggleTreeListDisplay();
  ASSERT_NE(w.FileDisplayMode, 0);
  const QFont before = w.tree()->font();
  setFontDialogRunner([](const QFont &, QWidget *) { return std::optional<QFont>(QFont("Serif", 17)); });
  frmSettings::setRunner([](frmSettings &s) { s.cmdTreeFont->click(); });
  w.runCommand("Settings");
  EXPECT_EQ(w.settings.text(216), "Serif");
  EXPECT_EQ(w.settings.number(13), 17);
  EXPECT_EQ(w.tree()->font(), before);
}

// "Text font" sets the whole shown text in the chosen font, leaves the
// caret at the start and marks the font as the user's, so the next
// dataset's header keeps its hands off it.
TEST_F(SettingsWindowTest, TextFontRestylesTheWholeTextAndIsKeptAgainstDatasetHeaders) {
  CorpusMainWindow w;
  installSettingsWindow(w);
  startOnSample(w);
  w.textPane()->setText(QStringLiteral("some words of a text"));
  w.textPane()->setSelStart(5);
  w.textPane()->setSelLength(5);
  ASSERT_EQ(w.settings.number(line::TextFontChosen), 0);
  setFontDialogRunner([](const QFont &, QWidget *) {
    QFont f("Serif", 19);
    f.setBold(true);
    return std::optional<QFont>(f);
  });
  frmSettings::setRunner([](frmSettings &s) { s.cmdTextFont->click(); });
  w.runCommand("Settings");
  EXPECT_EQ(w.settings.number(line::TextFontChosen), 1);
  EXPECT_EQ(w.settings.text(line::TextFontName), "Serif");
  QTextCursor at(w.textPane()->document());
  at.setPosition(15);
  EXPECT_EQ(at.charFormat().fontPointSize(), 19);
  EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
  EXPECT_EQ(w.textPane()->selStart(), 0);
  EXPECT_EQ(w.textPane()->selLength(), 0);
}

// The style of the chosen text font is kept: the next start shows the text
// pane italic as chosen, and a later regular choice drops the italic again.
TEST_F(SettingsWindowTest, TextFontStyleIsKeptForTheNextStart) {
  for (const bool italic : {true, false}) {
    {
      CorpusMainWindow w;
      installSettingsWindow(w);
      startOnSample(w);
      setFontDialogRunner([italic](const QFont &, QWidget *) {
        QFont f("Serif", 13);
        f.setItalic(italic);
        return std::optional<QFont>(f);
      });
      frmSettings::setRunner([](frmSettings &s) { s.cmdTextFont->click(); });
      w.runCommand("Settings");
      w.confirmExit = [] { return true; };
      ASSERT_TRUE(w.close());
    }
    CorpusMainWindow again;
    again.startUp({});
    EXPECT_EQ(again.textPane()->editor()->font().italic(), italic);
    EXPECT_EQ(again.settings.number(line::TextFontStyle), italic ? 2 : 0);
  }
}

// A black tree chosen earlier is shown on its button at the next opening.
TEST_F(SettingsWindowTest, ABlackTreeColourIsShownOnItsButtonWhenTheWindowOpensAgain) {
  CorpusMainWindow w;
  installSettingsWindow(w);
  setColourDialogRunner([](const QColor &, QWidget *) { return std::optional<QColor>(QColor(0, 0, 0)); });
  frmSettings::setRunner([](frmSettings &s) { s.cmdTreeBackColour->click(); });
  w.runCommand("Settings");
  ASSERT_EQ(w.settings.number(line::TreeBackColour), 0);
  QColor shown;
  frmSettings::setRunner([&shown](frmSettings &s) { shown = s.cmdTreeBackColour->palette().color(QPalette::Button); });
  w.runCommand("Settings");
  EXPECT_EQ(shown, QColor(0, 0, 0));
}

// After "Text font", chosen or cancelled, the text pane has the focus.
TEST_F(SettingsWindowTest, TextFontGivesTheFocusBackToTheTextPane) {
  CorpusMainWindow w;
  installSettingsWindow(w);
  startOnSample(w);
  showAndActivate(w);
  w.tree()->setFocus();
  ASSERT_EQ(w.focusWidget(), w.tree());
  setFontDialogRunner([](const QFont &, QWidget *) { return std::optional<QFont>(); });
  frmSettings::setRunner([](frmSettings &s) { s.cmdTextFont->click(); });
  w.runCommand("Settings");
  EXPECT_EQ(w.focusWidget(), w.textPane()->editor());
}

// "Set your browser" and "Set your program" answer the keys of every window
// of the program (Ctrl+G storage area, Ctrl+E editor) and stay open.
TEST_F(SettingsWindowTest, OwnBrowserAndProgramWindowsAnswerTheSharedWindowKeys) {
  CorpusMainWindow w;
  installSettingsWindow(w);
  installProgramSmallWindows();
  QStringList ran;
  for (const char *id : {"StorageArea", "InternalEditor"})
    CorpusCommands::shared().provide(QString::fromLatin1(id), [&ran, id] { ran << id; });
  QStringList captionsStillOpen;
  frmProgramPath::setRunner([&](frmProgramPath &p) {
    p.show();
    QTest::keyClick(p.cmdBrowse, Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(p.cmdBrowse, Qt::Key_E, Qt::ControlModifier);
    if (p.isVisible()) captionsStillOpen << p.windowTitle();
    p.close();
  });
  w.menuAction("&Load your browser    ( Alt-B )")->trigger();
  w.menuAction("&Your program")->trigger();
  frmProgramPath::setRunner({});
  frmProgramPath::setPreparer({});
  frmShowTimer::setPreparer({});
  frmDateType::setPreparer({});
  EXPECT_EQ(ran, (QStringList{"StorageArea", "InternalEditor", "StorageArea", "InternalEditor"}));
  EXPECT_EQ(captionsStillOpen, (QStringList{"Set your browser", "Set your program"}));
}

// Each of the four returns and menu font buttons opens the chooser on its
// own font and changes that font alone; the grid's font survives a new
// returns list font, and the returns text keeps its weight.
TEST_F(SettingsWindowTest, ReturnsAndMenuFontButtonsEachSetTheirOwnFont) {
  CorpusMainWindow w;
  installSettingsWindow(w);
  w.settings.set(220, QStringLiteral("GridFace"));
  w.settings.set(221, 11);
  w.settings.set(368, QStringLiteral("ListFace"));
  w.settings.set(369, 12);
  w.settings.set(377, 0);
  w.settings.set(379, QStringLiteral("MenuFace"));
  w.settings.set(380, 13);
  w.settings.set(381, 1);
  w.settings.set(387, QStringLiteral("TextFace"));
  w.settings.set(388, 14);
  w.settings.set(389, 0);
  QStringList presets;
  setFontDialogRunner([&presets](const QFont &initial, QWidget *) {
    presets << initial.family() + QLatin1Char('/') + QString::number(initial.pointSize()) +
                   (initial.bold() ? QStringLiteral("/bold") : QString());
    QFont f(QStringLiteral("Chosen") + QString::number(presets.size()), 20 + int(presets.size()));
    f.setBold(true);
    return std::optional<QFont>(f);
  });
  frmSettings::setRunner([](frmSettings &s) {
    s.cmdMenuFont->click();
    s.cmdReturnsListFont->click();
    s.cmdReturnsTextFont->click();
    s.cmdGridFont->click();
    s.cmdAccept->click();
  });
  w.menuAction("Settings")->trigger();
  EXPECT_EQ(presets, (QStringList{"MenuFace/13/bold", "ListFace/12", "TextFace/14", "GridFace/11"}));
  EXPECT_EQ(w.settings.text(379), "Chosen1");
  EXPECT_EQ(w.settings.number(380), 21);
  EXPECT_EQ(w.settings.text(368), "Chosen2");
  EXPECT_EQ(w.settings.number(369), 22);
  EXPECT_EQ(w.settings.number(377), 1);
  EXPECT_EQ(w.settings.text(387), "Chosen3");
  EXPECT_EQ(w.settings.number(388), 23);
  EXPECT_EQ(w.settings.number(389), 0);
  EXPECT_EQ(w.settings.text(220), "Chosen4");
  EXPECT_EQ(w.settings.number(221), 24);
}

// Fonts and colours reach the search windows that are open: the returns
// list of the quick search, the returns text and grid of the advanced
// search.  The returns text colour shows on its button only while that
// text is on show.
TEST_F(SettingsWindowTest, FontsAndColoursReachTheOpenSearchWindows) {
  CorpusMainWindow w;
  installSettingsWindow(w);
  QWidget quick;
  quick.setObjectName(QStringLiteral("frmQuickFind"));
  auto *list = new QWidget(&quick);
  list->setObjectName(QStringLiteral("ListView1"));
  auto *quickText = new TextControl(&quick);
  quickText->setObjectName(QStringLiteral("tmpRTFbox"));
  QFont chosen(QStringLiteral("Serif"), 21);
  setFontDialogRunner([&chosen](const QFont &, QWidget *) { return std::optional<QFont>(chosen); });
  std::optional<QColor> colour = QColor(10, 20, 30);
  setColourDialogRunner([&colour](const QColor &, QWidget *) { return colour; });
  QColor retrieveButtonBefore, retrieveButtonAfter;
  frmSettings::setRunner([&](frmSettings &s) {
    retrieveButtonBefore = s.cmdRetrieveColour->palette().color(QPalette::Button);
    s.cmdRetrieveColour->click();
    retrieveButtonAfter = s.cmdRetrieveColour->palette().color(QPalette::Button);
    s.cmdReturnsListFont->click();
    s.cmdReturnsTextFont->click();
    s.cmdAccept->click();
  });
  quick.show();
  w.runCommand("Settings");
  EXPECT_EQ(w.settings.number(73), colourValue(10, 20, 30));
  EXPECT_EQ(retrieveButtonAfter, retrieveButtonBefore);
  EXPECT_EQ(list->font().family(), "Serif");
  EXPECT_EQ(list->font().pointSize(), 21);
  EXPECT_EQ(quickText->editor()->font().family(), "Serif");

  QWidget advanced;
  advanced.setObjectName(QStringLiteral("frmRetrieve"));
  auto *returnsText = new TextControl(&advanced);
  returnsText->setObjectName(QStringLiteral("TxtCtrlBox"));
  auto *grid = new Grid(&advanced);
  grid->setObjectName(QStringLiteral("ReturnsGrid"));
  advanced.show();
  chosen = QFont(QStringLiteral("Sans"), 15);
  colour = QColor(40, 50, 60);
  frmSettings::setRunner([&](frmSettings &s) {
    s.cmdRetrieveColour->click();
    retrieveButtonAfter = s.cmdRetrieveColour->palette().color(QPalette::Button);
    s.cmdReturnsTextFont->click();
    s.cmdGridFont->click();
    colour = QColor(70, 80, 90);
    s.cmdGridColour->click();
    s.cmdAccept->click();
  });
  w.runCommand("Settings");
  EXPECT_EQ(retrieveButtonAfter, QColor(40, 50, 60));
  EXPECT_EQ(returnsText->editor()->palette().color(QPalette::Base), QColor(40, 50, 60));
  EXPECT_EQ(returnsText->editor()->font().family(), "Sans");
  EXPECT_EQ(quickText->editor()->font().family(), "Serif");  // only the advanced search's text
  EXPECT_EQ(grid->font().family(), "Sans");
  EXPECT_EQ(grid->BackColor(), colourValue(70, 80, 90));
}

// The help button opens the context help at the settings window's part.
TEST_F(SettingsWindowTest, HelpButtonOpensTheContextHelpAtTheSettingsPart) {
  CorpusMainWindow w;
  installSettingsWindow(w);
  QStringList pages;
  pageShower() = [&pages](const QString &page, int anchor) {
    pages << QFileInfo(page).fileName() + QLatin1Char('#') + QString::number(anchor);
  };
  frmSettings::setRunner([](frmSettings &s) {
    s.imgQuickHelp->click();
    s.cmdAccept->click();
  });
  w.menuAction("Settings")->trigger();
  pageShower() = {};
  EXPECT_EQ(pages, QStringList{"ContextHelp.htm#10"});
}

// The help page the settings window opens has a part at the anchor it opens.
TEST_F(SettingsWindowTest, TheHelpPageHasThePartTheSettingsHelpOpensAt) {
  ASSERT_TRUE(QFile::copy(QStringLiteral(VH_PROJECT_DIR "/corpus/ContextHelp.htm"), path("ContextHelp.htm")));
  CorpusMainWindow w;
  installSettingsWindow(w);
  QString page;
  int anchor = 0;
  pageShower() = [&](const QString &p, int a) {
    page = p;
    anchor = a;
  };
  frmSettings::setRunner([](frmSettings &s) { s.imgQuickHelp->click(); });
  w.runCommand("Settings");
  pageShower() = {};
  QFile file(page);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
  const QByteArray part = "id=\"P_" + QByteArray::number(anchor) + '"';
  EXPECT_TRUE(file.readAll().contains(part));
}

// "&Ok" in "Set your program" with a program that is not there says so in
// the program's own words: the path and the advice to check it, nothing
// more, under the current folder as title.
TEST_F(SettingsWindowTest, AGoneOwnProgramIsSaidInTheProgramsCannotLocateWords) {
  CorpusMainWindow w;
  installSettingsWindow(w);
  const QString gone = path("gone-program");
  w.settings.set(53, gone);
  frmProgramPath::setRunner([](frmProgramPath &p) { p.cmdOk->click(); });
  prompts().messages.clear();
  w.menuAction("&Your program")->trigger();
  frmProgramPath::setRunner({});
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Cannot locate the following program/file:\r\n\r\n") + gone +
                                            "\r\n\r\nCheck the path before the name and see whether\r\n"
                                            "the program/file exists on your hard disk.");
  EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
  EXPECT_EQ(prompts().messages[0].title, QDir::toNativeSeparators(QDir::currentPath()));
}

}  // namespace
}  // namespace vh::corpus
