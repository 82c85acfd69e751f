#include "corpus/frame/corpus_host.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>

#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/testing/program_folder_fixture.h"
#include "corpus/frame/corpus_font_dialog.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/settings_window.h"
#include "corpus/frame/main_window_commands.h"

namespace vh::corpus {
namespace {

class CorpusHostTest : public vh::test::ProgramFolderTest {
 protected:
  void TearDown() override {
    Host::install(nullptr);
    ProgramFolderTest::TearDown();
  }
};

TEST_F(CorpusHostTest, SharedWindowsMeetTheCorpusProgram) {
  CorpusMainWindow w;
  CorpusHost host(w);
  Host::install(&host);
  Host &h = Host::current();
  EXPECT_EQ(h.mainWindow(), &w);
  EXPECT_EQ(h.settingsStore(), &w.settings.lines());

  // An option the program lacks, and the hooks of windows it does not
  // carry, are told in the corpus program's own words.
  const std::function<void()> unavailable[] = {
      [&] { h.showOptionUnavailable(); },
      [&] { h.showTextWindow(); },
      [&] { h.showFindString(); },
  };
  for (const auto &ask : unavailable) {
    prompts().clear();
    ask();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "This option is not available in the Varnholt suite.");
    EXPECT_EQ(prompts().messages[0].icon, mb::Information);
    EXPECT_EQ(prompts().messages[0].buttons, mb::OkOnly);
  }
}

// A search window docked beside a main window that fills the work area
// finds no room on either side: the program says so in an information box
// and the window stays where it was.
TEST_F(CorpusHostTest, NoRoomToDockBesideTheMainWindowIsAnInformationBox) {
  CorpusMainWindow w;
  CorpusHost host(w);
  Host::install(&host);
  const auto area = workAreaOf(&w);
  ASSERT_TRUE(area);
  applyPlacement(&w, *area);
  QWidget form;
  form.setGeometry(20, 30, 200, 100);
  const QRect before = form.geometry();
  using Dock = void (*)(QWidget *, QWidget *, int);
  const Dock docks[] = {&DockFormLeftOfMain, &DockFormRightOfMain};
  for (const Dock dock : docks) {
    prompts().clear();
    dock(&w, &form, 1);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text,
              "Not enough space to move window as requested.\r\n\r\nMinimum required: 5,000 pixels.");
    EXPECT_EQ(prompts().messages[0].icon, mb::Information);
    EXPECT_EQ(prompts().messages[0].buttons, mb::OkOnly);
    EXPECT_EQ(form.geometry(), before);
  }
}

TEST_F(CorpusHostTest, TheWebsiteListCommandShowsTheListOfTheSettings) {
  CorpusMainWindow w;
  CorpusHost host(w);
  Host::install(&host);
  writeFile("sites.lst", "News\r\nhttps://news.example\r\n1\r\n***\r\n");
  w.settings.set(69, path("sites.lst"));
  w.settings.set(505, 600);
  QString caption;
  int left = 0;
  frmWebList::setRunner([&](frmWebList &l) {
    caption = l.windowTitle();
    left = placementOf(&l).left;
    l.close();
  });
  EXPECT_TRUE(CorpusCommands::shared().run(QStringLiteral("WebsiteList")));  // Alt+W
  frmWebList::setRunner(nullptr);
  EXPECT_EQ(caption, "Website list :  " + path("sites.lst") + "  ( 1 entries )");
  EXPECT_NEAR(left, 600, 20);
}

// In the website list, "&Specify custom browser" takes the browser of the
// chosen option for the run (the program keeps no line for it), and Alt+B
// in the list starts that browser without an address.
TEST_F(CorpusHostTest, TheWebsiteListsAltBStartsTheBrowserChosenThere) {
  CorpusMainWindow w;
  CorpusHost host(w);
  Host::install(&host);
  const QString browser = writeFile("bin/browser", "x");
  w.settings.set(509, browser);
  w.settings.set(511, 2);
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  frmWebList::setRunner([&](frmWebList &l) {
    l.show();
    prompts().queueAnswer(mb::Yes);
    for (QAction *top : l.SmartMenuXP1->actions())
      if (top->menu())
        for (QAction *a : top->menu()->actions())
          if (a->text() == QStringLiteral("&Specify custom browser")) a->trigger();
    QTest::keyClick(l.ListView1, Qt::Key_B, Qt::AltModifier);
    l.close();
  });
  w.menuAction(QStringLiteral("List of &websites    ( Alt-W )"))->trigger();
  frmWebList::setRunner(nullptr);
  setProgramStarter({});
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, browser);
  EXPECT_TRUE(started[0].arguments.isEmpty());
  EXPECT_EQ(w.settings.text(509), browser);
}

// The file window's name window keeps its width and font size on the
// program's own lines.
TEST_F(CorpusHostTest, TheFileNameWindowKeepsItsPlaceOnTheProgramsLines) {
  CorpusMainWindow w;
  CorpusHost host(w);
  Host::install(&host);
  w.settings.set(393, 9000);
  w.settings.set(394, 14);
  EXPECT_EQ(Host::current().setting(QStringLiteral("FileNameEntry.Width")).toInt(), 9000);
  EXPECT_EQ(Host::current().setting(QStringLiteral("FileNameEntry.FontSize")).toInt(), 14);
  Host::current().setSetting(QStringLiteral("FileNameEntry.FontSize"), 16);
  EXPECT_EQ(w.settings.number(394), 16);
}


// The suite's field windows read the program's lines: their places, the
// user's browser and its choice, the deletion question; the field editor's
// colour and font commands reach the program's own dialogs.
TEST_F(CorpusHostTest, TheFieldWindowsReadAndWriteTheProgramsLines) {
  CorpusMainWindow w;
  CorpusHost host(w);
  Host::install(&host);
  Host &h = Host::current();
  struct Line {
    const char *role;
    int line;
  } lines[] = {{"FieldList.Width", 443},  {"FieldList.Left", 446},   {"FieldContents.Top", 447},
               {"FieldContents.Width", 449}, {"FieldEditor.Width", 457}, {"FieldEditor.Left", 460},
               {"BrowserProgram", 421},   {"UseBrowserProgram", 450}, {"ConfirmDelete", 179},
               {"MenuFont.Size", 380}};
  for (const Line &l : lines) {
    h.keepValue(QString::fromLatin1(l.role), 7);
    EXPECT_EQ(w.settings.number(l.line), 7) << l.role;
  }
  EXPECT_EQ(h.value(QStringLiteral("FieldKindsSwapped")).toInt(), 1);

  // The colours dialog answers the field editor only; black or a cancel
  // leave the colour; its first colour is the secondary background's.
  prompts().clear();
  h.showTextColoursDialog();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "This option is not available in the Varnholt suite.");
  h.setValue(QStringLiteral("FieldEditorOpen"), 1);
  w.settings.set(166, qint64(colourValue(QColor(1, 2, 3))));
  QColor offered;
  struct Case {
    std::optional<QColor> answer;
    int result;
  } cases[] = {{std::nullopt, -1}, {QColor(Qt::black), -1}, {QColor(0, 0, 255), 1}};
  for (const Case &c : cases) {
    setColourDialogRunner([&](const QColor &initial, QWidget *) {
      offered = initial;
      return c.answer;
    });
    h.showTextColoursDialog();
    EXPECT_EQ(h.DialogResult, c.result);
    EXPECT_EQ(offered, QColor(1, 2, 3));
  }
  setColourDialogRunner({});
  EXPECT_EQ(h.value(QStringLiteral("TextForeColour")).toLongLong(), colourValue(QColor(0, 0, 255)));
  h.setValue(QStringLiteral("FieldEditorOpen"), 0);

  // The font commands: the program's font dialog on the font handed in.
  QFont asked;
  setFontDialogRunner([&](const QFont &initial, QWidget *) {
    asked = initial;
    return std::optional<QFont>(QFont(QStringLiteral("Serif"), 15));
  });
  h.setValue(QStringLiteral("QuickFontName"), QStringLiteral("Sans"));
  h.setValue(QStringLiteral("QuickFontSize"), 11);
  h.showQuickFontDialog();
  EXPECT_EQ(asked.family(), "Sans");
  EXPECT_EQ(h.value(QStringLiteral("QuickFontApplied")).toInt(), 1);
  EXPECT_EQ(h.value(QStringLiteral("QuickFontSize")).toDouble(), 15);
  setFontDialogRunner([](const QFont &, QWidget *) { return std::optional<QFont>(); });
  h.showQuickFontDialog();
  EXPECT_EQ(h.value(QStringLiteral("QuickFontApplied")).toInt(), 0);
  setFontDialogRunner({});
}

}  // namespace
}  // namespace vh::corpus
