#include "file_manager/main_window/main_commands_window.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QMenuBar>
#include <QTest>
#include <QTreeWidget>

#include <sys/stat.h>

#include "common/core/control_helpers.h"
#include "common/format_dialogs/help_editor_window.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/system/units.h"
#include "file_manager/core/main_commands.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

QByteArray shippedList() {
  QFile f(QStringLiteral(VH_PROJECT_DIR "/file_manager/VH_Shelver_Commands.lst"));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class MainCommandsTest : public ShelverFixture {
 protected:
  void press() {
    window->dirListView->setFocus();
    QTest::keyClick(window->dirListView, Qt::Key_M, Qt::AltModifier);
    QApplication::processEvents();
  }
  int rowOf(const frmMainCommands &w, const QString &name) const {
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i)
      if (w.ListView1->topLevelItem(i)->text(0) == name) return i;
    return -1;
  }
};

TEST(MainCommandsList, CommentLinesAreSkippedAndAnIncompleteLastEntryIsNoHeading) {
  const QList<MainCommandEntry> e = parseMainCommands(
      "File menu\r\n\r\n\r\nFile information\r\n;a note between the lines\r\nCtrl-I\r\n1.3\r\nHalf\r\nCtrl-X\r\n");
  ASSERT_EQ(e.size(), 3);
  EXPECT_TRUE(e[0].heading);
  EXPECT_EQ(e[1].name, "File information");
  EXPECT_EQ(e[1].key, "Ctrl-I");
  EXPECT_EQ(e[1].code, "1.3");
  EXPECT_FALSE(e[1].heading);
  EXPECT_EQ(e[2].name, "Half");
  EXPECT_FALSE(e[2].whole);
  EXPECT_FALSE(e[2].heading);
  const QList<MainCommandEntry> lone = parseMainCommands("Alone\r\n");
  ASSERT_EQ(lone.size(), 1);
  EXPECT_FALSE(lone[0].heading);
}

// The list as an editor may save it: every form gives the same entries.
TEST(MainCommandsList, AnyLineEndsAndAUnicodeListGiveTheSameEntries) {
  const QString text = QString::fromUtf8("File menu\r\n\r\n\r\n;a note\r\nFile information\r\nCtrl-I\r\n1.3\r\n"
                                         "Gr\u00f6\u00dfe\r\nAlt-S\r\n\r\n");
  const QList<MainCommandEntry> meant = parseMainCommands(text.toUtf8());
  ASSERT_EQ(meant.size(), 3);
  EXPECT_EQ(meant[2].name, QString::fromUtf8("Gr\u00f6\u00dfe"));
  QByteArray wide("\xff\xfe");
  for (const QChar c : text) wide.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
  QByteArray utf8;
  ASSERT_TRUE(listBytesAsRead(wide, &utf8));
  const QByteArray forms[] = {QString(text).replace("\r\n", "\n").toUtf8(), QString(text).replace("\r\n", "\r").toUtf8(),
                              utf8};
  for (const QByteArray &bytes : forms) {
    const QList<MainCommandEntry> e = parseMainCommands(bytes);
    ASSERT_EQ(e.size(), meant.size()) << bytes.toStdString();
    for (qsizetype i = 0; i < e.size(); ++i) {
      EXPECT_EQ(e[i].name, meant[i].name);
      EXPECT_EQ(e[i].key, meant[i].key);
      EXPECT_EQ(e[i].code, meant[i].code);
      EXPECT_EQ(e[i].heading, meant[i].heading);
    }
  }
}

TEST(MainCommandsList, CodesNameTheirMenuItemsAndOthersNothing) {
  EXPECT_EQ(mainMenuCaptionForCode("1.3"), "File information");
  EXPECT_EQ(mainMenuCaptionForCode("2.7"), "Build co&mposite file");
  EXPECT_EQ(mainMenuCaptionForCode("3.24"), "View lo&g file");
  EXPECT_EQ(mainMenuCaptionForCode("6.18"), "Settings");
  for (const char *none : {"6.2", "7.1", "1.0", "1.15", "01.3", "1.3.1", "", "Ctrl-J"})
    EXPECT_EQ(mainMenuCaptionForCode(none), "") << none;
}

TEST_F(MainCommandsTest, EveryCodeOfTheShippedListNamesAMenuEntryOfTheWindow) {
  start({root});
  const QList<MainCommandEntry> entries = parseMainCommands(shippedList());
  ASSERT_GT(entries.size(), 100);
  const QStringList keys = mainCommandKeyCodes();
  for (const MainCommandEntry &e : entries) {
    EXPECT_TRUE(e.whole) << e.name.toStdString();
    if (e.heading) continue;
    if (e.code.isEmpty()) {
      EXPECT_TRUE(keys.contains(e.key)) << e.key.toStdString();
      continue;
    }
    const QString caption = mainMenuCaptionForCode(e.code);
    ASSERT_FALSE(caption.isEmpty()) << e.code.toStdString();
    EXPECT_NE(window->action(caption), nullptr) << caption.toStdString();
  }
}

TEST_F(MainCommandsTest, AnEntryOfTheShippedListWhoseMenuEntryHasAKeyShowsThatKey) {
  start({root});
  int keyed = 0;
  for (const MainCommandEntry &e : parseMainCommands(shippedList())) {
    if (e.code.isEmpty()) continue;
    const QString caption = mainMenuCaptionForCode(e.code);
    QAction *a = window->action(caption);
    ASSERT_NE(a, nullptr) << e.code.toStdString();
    if (a->shortcut().isEmpty()) {
      // The key the caption names, else the menu it stands in.
      EXPECT_TRUE(e.key.endsWith(" menu") || caption.contains("( " + e.key + " )"))
          << e.name.toStdString() << ": " << e.key.toStdString();
      continue;
    }
    ++keyed;
    QString key = e.key;
    key.replace('-', '+').replace("Insert", "Ins");
    EXPECT_EQ(QKeySequence::fromString(key), a->shortcut())
        << e.name.toStdString() << ": " << e.key.toStdString() << " / " << a->shortcut().toString().toStdString();
  }
  EXPECT_GT(keyed, 40);
}

TEST_F(MainCommandsTest, AltMListsTheCommandsAndRunsTheChosenCodeOrKey) {
  writeFile("VH_Shelver_Commands.lst", shippedList());
  writeFile("VH_Workbench/VH_Workbench", "");
  start({root});
  window->selectNames({"Jan1.txt"});
  int shown = 0;
  QString choose = "Directory information";
  frmMainCommands::setRunner([&](frmMainCommands &w) {
    ++shown;
    EXPECT_EQ(w.cboHeadings->itemText(0), "File menu");
    EXPECT_EQ(w.cboHeadings->count(), 7);
    EXPECT_EQ(w.iGridListBar->rowCount(), 9);
    // A heading chosen selects its entry.
    w.ChooseHeading("edit menu");
    EXPECT_EQ(w.ListView1->currentItem()->text(0), "Edit menu");
    const int row = rowOf(w, choose);
    ASSERT_GE(row, 0) << choose.toStdString();
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(row));
    w.cmdOk->click();
  });
  // The chosen code runs the File menu's "Directory information".
  prompts().messages.clear();
  window->ScreenMode = 2;  // so that the command answers with its warning
  press();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(messages(), QStringList{"Option only available when a list of files is visible."});
  window->ScreenMode = 0;
  // A key entry runs its key's command: Ctrl-J starts the text tool.
  choose = "Text tool without a file";
  started.clear();
  press();
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(started.size(), 1) << messages().join("|").toStdString();
  // Escape runs nothing.
  frmMainCommands::setRunner([&](frmMainCommands &w) {
    ++shown;
    QTest::keyClick(w.ListView1, Qt::Key_Escape);
  });
  started.clear();
  prompts().messages.clear();
  press();
  frmMainCommands::setRunner({});
  EXPECT_EQ(shown, 3);
  EXPECT_TRUE(started.isEmpty());
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_GT(window->settings.number(line::MainCommandsRow), 0);
}

// "&View item in text box" (F5, Enter, a double click) opens the help
// window on the entry's code, found in the help text; an entry without a
// code says so, and the help text opened otherwise searches nothing.
TEST_F(MainCommandsTest, AnEntrysHelpOpensTheHelpTextAtItsCode) {
  writeFile("VH_Shelver_Commands.lst", shippedList());
  const QString help = writeFile("VH_Shelver_Help.rtf",
                                 "{\\rtf1\\ansi \\'a71Files\\par 1.2 is the two drives.\\par 1.3 shows a file.\\par}");
  start({root});
  window->settings.set(line::HelpFile, help);
  QStringList searched;
  QStringList found;
  help_editor::frmTreeHelp::setRunner([&](help_editor::frmTreeHelp &h) {
    h.show();
    QApplication::processEvents();
    searched << h.FindString->text();
    found << h.TXTextControl1->selText();
    h.close();
  });
  QString choose = "File information";
  frmMainCommands::setRunner([&](frmMainCommands &w) {
    const int row = rowOf(w, choose);
    ASSERT_GE(row, 0) << choose.toStdString();
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(row));
    // "&View item in text box" (F5).
    for (QAction *a : w.findChildren<QAction *>())
      if (a->text() == QStringLiteral("&View item in text box")) a->trigger();
    w.cmdHelp->click();
  });
  press();
  frmMainCommands::setRunner({});
  help_editor::frmTreeHelp::setRunner({});
  EXPECT_EQ(searched, (QStringList{"1.3", ""}));
  EXPECT_EQ(found.value(0), "1.3");
  EXPECT_TRUE(Host::current().value(QStringLiteral("HelpSearchText")).toString().isEmpty());
}

// Esc leaves the help window as its close box does: an altered text is
// asked about first, and "Yes" keeps the window open to save it.
TEST_F(MainCommandsTest, EscInTheHelpWindowAsksAboutAnAlteredText) {
  const QString help = writeFile("VH_Shelver_Help.rtf", "{\\rtf1\\ansi \\'a71Files\\par Some help.\\par}");
  start({root});
  window->settings.set(line::HelpFile, help);
  bool stillOpen = false, closed = false;
  help_editor::frmTreeHelp::setRunner([&](help_editor::frmTreeHelp &h) {
    h.show();
    QApplication::processEvents();
    QTest::keyClicks(h.TXTextControl1->editor(), "More ");
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(h.TXTextControl1->editor(), Qt::Key_Escape);
    stillOpen = h.isVisible();
    QApplication::processEvents();
    prompts().queueAnswer(mb::No);
    QTest::keyClick(h.TXTextControl1->editor(), Qt::Key_Escape);
    closed = !h.isVisible();
  });
  prompts().messages.clear();
  window->ShowHelpText(false);
  help_editor::frmTreeHelp::setRunner({});
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(closed);
  EXPECT_EQ(messages(), (QStringList{2, "Text has been altered. Save it to disk?\r\n\r\n(\"Yes\" stops unload to allow you to "
                                        "save the text.)"}));
}

TEST_F(MainCommandsTest, TheWindowsMenuBarCarriesItsCommandsWithTheirKeys) {
  writeFile("VH_Shelver_Commands.lst", shippedList());
  start({root});
  window->selectNames({"Jan1.txt"});
  QStringList captions;
  QList<QKeySequence> keys;
  frmMainCommands::setRunner([&](frmMainCommands &w) {
    auto *bar = w.findChild<QMenuBar *>();
    ASSERT_NE(bar, nullptr);
    for (QAction *a : bar->actions()) {
      captions << a->text();
      keys << a->shortcut();
    }
    // F12, the key of "&Proceed", proceeds with the selected entry.
    const int row = rowOf(w, "Directory information");
    ASSERT_GE(row, 0);
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(row));
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    QTest::keyClick(w.ListView1, Qt::Key_F12);
  });
  window->ScreenMode = 2;  // the command answers with its warning
  press();
  EXPECT_EQ(messages(), QStringList{"Option only available when a list of files is visible."});
  EXPECT_EQ(captions, (QStringList{"&Proceed", "&Find string in grid", "&View item in text box", "F&ont for grid",
                                   "&Grid colour", "Background &colour", "&Centre screen", "Sma&llExplorer", "E&mail",
                                   "Web&sites", "&Browser", "&Word", "P&owerPoint", "&Excel", "E&xit"}));
  ASSERT_EQ(keys.size(), 15);
  EXPECT_EQ(keys[0], QKeySequence(Qt::Key_F12));
  EXPECT_EQ(keys[6], QKeySequence(Qt::CTRL | Qt::Key_F2));
  EXPECT_TRUE(keys[14].isEmpty());
  // "E&xit" from the bar runs nothing.
  frmMainCommands::setRunner([&](frmMainCommands &w) {
    for (QAction *a : w.findChild<QMenuBar *>()->actions())
      if (a->text() == "E&xit") a->trigger();
  });
  prompts().messages.clear();
  press();
  frmMainCommands::setRunner({});
  EXPECT_TRUE(messages().isEmpty());
  window->ScreenMode = 0;
}

TEST_F(MainCommandsTest, AMissingListIsToldAndTheWindowStaysEmpty) {
  start({root});
  frmMainCommands::setRunner([&](frmMainCommands &w) {
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 0);
    w.cmdOk->click();
  });
  run("&Main commands as list   ( Alt-M )");
  frmMainCommands::setRunner({});
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
}

// A pipe under the list's name would block the reading for good: Alt+M
// says the file cannot be read and shows the window empty.  A list saved
// as UTF-16 is listed by its characters.
TEST_F(MainCommandsTest, AltMNamesAPipeAsTheListAndListsAUnicodeList) {
  start({root});
  const QString list = QDir(programFolder()).filePath("VH_Shelver_Commands.lst");
  QFile::remove(list);
  ASSERT_EQ(::mkfifo(QFile::encodeName(list).constData(), 0600), 0);
  int rows = -1;
  frmMainCommands::setRunner([&](frmMainCommands &w) {
    rows = w.ListView1->topLevelItemCount();
    w.cmdExit->click();
  });
  press();
  EXPECT_EQ(rows, 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot read this file :"));
  EXPECT_TRUE(prompts().messages[0].text.contains("a device or a pipe")) << prompts().messages[0].text.toStdString();
  ASSERT_TRUE(QFile::remove(list));
  const QString text = QString::fromUtf8("Keys\r\n\r\n\r\nGr\u00f6\u00dfe finden\r\nAlt-S\r\n\r\n");
  QByteArray wide("\xff\xfe");
  for (const QChar c : text) wide.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
  QFile f(list);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(wide);
  f.close();
  QStringList names;
  frmMainCommands::setRunner([&](frmMainCommands &w) {
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i) names << w.ListView1->topLevelItem(i)->text(0);
    w.cmdExit->click();
  });
  prompts().messages.clear();
  press();
  frmMainCommands::setRunner({});
  EXPECT_EQ(names, (QStringList{"Keys", QString::fromUtf8("Gr\u00f6\u00dfe finden")}));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(MainCommandsTest, TheGridFontAndTheSplitterAreKeptAndTheWindowNeverShrinksBelowItsLeast) {
  writeFile("VH_Shelver_Commands.lst", shippedList());
  start({root});
  setFontDialog([](QWidget *, const QFont &) { return std::optional<QFont>(QFont(QStringLiteral("Courier New"), 13)); });
  int splitter = 0;
  QSize shrunk;
  frmMainCommands::setRunner([&](frmMainCommands &w) {
    w.show();
    QApplication::processEvents();
    w.cmdFont->click();
    EXPECT_EQ(w.ListView1->font().pointSize(), 13);
    w.imgSplitV->setSizes({200, w.imgSplitV->width() - 200});
    splitter = w.splitterPlace();
    w.resize(50, 50);
    QApplication::processEvents();
    shrunk = w.size();
    // The three columns take their shares of the list's width.
    const int width = w.ListView1->viewport()->width();
    EXPECT_NEAR(w.ListView1->columnWidth(0), width * 16 / 29, 1);
    w.cmdExit->click();
  });
  press();
  setFontDialog({});
  EXPECT_GE(shrunk.width(), twipsToPixels(6000));
  EXPECT_GE(shrunk.height(), twipsToPixels(5000));
  EXPECT_EQ(window->settings.text(line::MainCommandsFont), "Courier New");
  EXPECT_EQ(window->settings.number(line::MainCommandsFontSize), 13);
  EXPECT_EQ(window->settings.number(line::MainCommandsSplitter), splitter);
  // The next opening shows them again.
  int font = 0, place = 0;
  frmMainCommands::setRunner([&](frmMainCommands &w) {
    w.show();
    QApplication::processEvents();
    font = w.ListView1->font().pointSize();
    place = w.splitterPlace();
    w.cmdExit->click();
  });
  run("&Main commands as list   ( Alt-M )");
  frmMainCommands::setRunner({});
  EXPECT_EQ(font, 13);
  EXPECT_EQ(place, splitter);
}

TEST_F(MainCommandsTest, AltXMovesTheFocusAndAltSFindsInTheListBeforeTheButtonsMnemonics) {
  writeFile("VH_Shelver_Commands.lst", shippedList());
  start({root});
  QStringList focus;
  bool stillOpen = false;
  int websites = 0;
  frmMainCommands::setRunner([&](frmMainCommands &w) {
    w.show();
    QApplication::processEvents();
    const auto where = [&w] {
      return w.ListView1->hasFocus() ? QStringLiteral("list") : w.iGridListBar->hasFocus() ? QStringLiteral("bar") : QStringLiteral("other");
    };
    w.ListView1->setFocus();
    // Alt+X is also "E&xit"'s mnemonic; in the list it moves the focus.
    QTest::keyClick(w.ListView1, Qt::Key_X, Qt::AltModifier);
    focus << where();
    QTest::keyClick(w.iGridListBar, Qt::Key_X, Qt::AltModifier);
    focus << where();
    QTest::keyClick(w.ListView1, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    focus << where();
    QTest::keyClick(w.iGridListBar, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    focus << where();
    stillOpen = w.isVisible();
    // Alt+S (also the mnemonic of "Web&sites") asks for the text to find.
    QObject::connect(w.cmdWebsites, &QPushButton::clicked, &w, [&websites] { ++websites; });
    prompts().queueInput(QStringLiteral("Settings"));
    QTest::keyClick(w.ListView1, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(w.ListView1->currentItem()->text(0), "Settings");
    w.cmdExit->click();
  });
  prompts().inputs.clear();
  press();
  frmMainCommands::setRunner({});
  EXPECT_EQ(focus, (QStringList{"bar", "list", "bar", "list"}));
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(websites, 0);
  ASSERT_EQ(prompts().inputs.size(), 1);
  EXPECT_EQ(prompts().inputs[0].prompt, "Enter string to find.");
}

}  // namespace
}  // namespace vh::shelver
