// VH_Pagewright's settings window, help window, about box and the backup
// settings after a missing backup folder, each opened from the program's
// own menu command.

#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSysInfo>
#include <QTextEdit>
#include <QTreeWidget>

#include "common/core/about_box.h"
#include "common/core/backup_window.h"
#include "common/core/control_helpers.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/format_dialogs/tree_help_window.h"
#include "html_editor/document/test_pagewright.h"
#include "html_editor/frame/set_directory_window.h"
#include "html_editor/frame/settings_window.h"
#include <QComboBox>
#include <QListWidget>

namespace vh::pagewright::test {
namespace {

class PagewrightInfoTest : public PagewrightTest {
 protected:
  void SetUp() override {
    PagewrightTest::SetUp();
    writeSettings();
    start();
    prompts().clear();
  }
  void TearDown() override {
    frmSettings::setRunner({});
    frmTreeHelp::setRunner({});
    frmAbout::setRunner({});
    frmBackup::setRunner({});
    frmSetDirectory::setRunner({});
    setFontDialog(nullptr);
    setColourDialog(nullptr);
    PagewrightTest::TearDown();
  }
  QString lastMessage() { return prompts().messages.isEmpty() ? QString() : prompts().messages.last().text; }
  QStringList treeTitles(QTreeWidget *tree) {
    QStringList out;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
      QString path = (*it)->text(0);
      for (QTreeWidgetItem *p = (*it)->parent(); p; p = p->parent()) path = p->text(0) + QLatin1Char('/') + path;
      out << path;
    }
    return out;
  }
};

// --- Settings ----------------------------------------------------------------------------

TEST(SmartQuotes, ThePlainQuotesAfterTheCaretTurnTypographicByWhatStandsBeforeThem) {
  const QString L = QString(QChar(0x201C)), R = QString(QChar(0x201D)), l = QString(QChar(0x2018)),
                r = QString(QChar(0x2019));
  struct Case {
    QString text;
    int caret;
    QString expected;
    int count;
  };
  const Case cases[] = {
      {QStringLiteral("\"a\""), 0, L + QStringLiteral("a") + R, 2},
      {QStringLiteral("x (\"b\")"), 0, QStringLiteral("x (") + L + QStringLiteral("b") + R + QStringLiteral(")"), 2},
      {QStringLiteral("line\r\n\"c\""), 0, QStringLiteral("line\r\n") + L + QStringLiteral("c") + R, 2},
      {QStringLiteral("don't"), 0, QStringLiteral("don") + r + QStringLiteral("t"), 1},
      {QStringLiteral("'s' [\"q\"]"), 0, l + QStringLiteral("s") + r + QStringLiteral(" [") + L + QStringLiteral("q") + R + QStringLiteral("]"), 4},
      // Text before the caret is never touched.
      {QStringLiteral("\"a\" \"b\""), 4, QStringLiteral("\"a\" ") + L + QStringLiteral("b") + R, 2},
  };
  for (const Case &c : cases) {
    const SmartQuoteConversion run = convertPlainToSmartQuotes(c.text, c.caret, false, false);
    EXPECT_EQ(run.text, c.expected) << c.text.toStdString();
    EXPECT_EQ(run.count, c.count) << c.text.toStdString();
    EXPECT_TRUE(run.allDoubles && run.allSingles);
  }
  // Doubles to singles with no plain quotes left: the report counts those.
  const SmartQuoteConversion singles = convertPlainToSmartQuotes(L + QStringLiteral("x") + R, 0, false, true);
  EXPECT_EQ(singles.text, l + QStringLiteral("x") + r);
  EXPECT_TRUE(smartQuoteReport(singles, true).startsWith(QStringLiteral(" 2 replacements made\r\n\r\n")));
  // Removing the old ones first makes them plain, then typographic again by place.
  const SmartQuoteConversion again = convertPlainToSmartQuotes(QStringLiteral("a") + L, 0, true, false);
  EXPECT_EQ(again.text, QStringLiteral("a") + R);
  EXPECT_EQ(smartQuoteReport(again, false),
            QStringLiteral(" 1 replacements made\r\n\r\nQuotes removed from text :\r\n\r\nAll singles  \tYes\r\n"
                           "All doubles\tYes\r\n"));
}

TEST_F(PagewrightInfoTest, TheSettingsWindowFromTheMiscMenuSetsTheOptionsAndConvertsTheTextPadQuotes) {
  G().settings.setValue(line::SmartQuotesWhenTyping, 0);
  G().settings.setValue(line::DoubleCheckExit, 1);
  G().settings.setValue(line::ShowInfoOnSave, 1);
  bool shown = false;
  frmSettings::setRunner([&](frmSettings &w) {
    shown = true;
    EXPECT_FALSE(w.chkSmartQuotes->isChecked());
    EXPECT_TRUE(w.chkDoubleCheckExit->isChecked());
    w.chkDoubleCheckExit->click();
    w.chkSmallBullet->click();
    w.chkSmartQuotes->click();
    // "Show &info on save" answered No stores 0; the next question says so.
    prompts().queueAnswer(mb::No);
    w.cmdShowInfo->click();
    prompts().queueAnswer(mb::No);
    w.cmdShowInfo->click();
    prompts().queueAnswer(mb::Yes);
    w.cmdErrorMessages->click();
    w.cmdOk->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMisc_Settings")));
  ASSERT_TRUE(shown);
  EXPECT_EQ(G().settings.number(line::DoubleCheckExit), 0);
  EXPECT_EQ(G().settings.number(line::SmallBulletToHardSpace), 1);
  EXPECT_EQ(G().settings.number(line::SmartQuotesWhenTyping), 1);
  EXPECT_EQ(G().settings.number(line::ShowInfoOnSave), 0);
  EXPECT_EQ(G().settings.number(line::ShowFileErrors), 1);
  ASSERT_GE(prompts().messages.size(), 3);
  EXPECT_TRUE(prompts().messages[1].text.endsWith(QStringLiteral("Current value: NO")));

  // The conversion works on the text pad from its caret on and marks the document altered.
  active()->TxtPad->setText(QStringLiteral("\"kept\" and \"new\""));
  active()->TxtPad->setDataChanged(false);
  active()->TxtPad->setSelStart(7);
  frmSettings::setRunner([&](frmSettings &w) {
    prompts().queueAnswer(mb::Yes);
    w.cmdConvert->click();
    EXPECT_FALSE(w.isVisible());
  });
  prompts().clear();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMisc_Settings")));
  EXPECT_EQ(active()->TxtPad->text(),
            QStringLiteral("\"kept\" and ") + QChar(0x201C) + QStringLiteral("new") + QChar(0x201D));
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral(" 2 replacements made")));
  EXPECT_EQ(active()->TxtPad->selStart(), 7);
  EXPECT_TRUE(active()->TxtPad->dataChanged());
  EXPECT_EQ(G().DocumentSlots[1].Altered, -1);
}

TEST_F(PagewrightInfoTest, TheSettingsFontsAreKeptAndACancelledControlFontStillAsksAboutUsingIt) {
  setFontDialog([](QWidget *, const QFont &) -> std::optional<QFont> {
    QFont f(QStringLiteral("Serif"));
    f.setPointSizeF(11.4);
    f.setBold(true);
    return f;
  });
  frmSettings::setRunner([&](frmSettings &w) {
    w.cmdMenuFont->click();
    w.cmdDockstripFont->click();
    setFontDialog([](QWidget *, const QFont &) -> std::optional<QFont> { return std::nullopt; });
    prompts().queueAnswer(mb::Yes);
    w.cmdControlFont->click();
    w.cmdOk->click();
  });
  G().settings.setValue(line::ControlFontName, QStringLiteral("Kept"));
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMisc_Settings")));
  EXPECT_EQ(G().settings.text(line::MenuFontName), QStringLiteral("Serif"));
  EXPECT_EQ(G().settings.number(line::MenuFontSize), 11);
  EXPECT_EQ(G().settings.number(line::DockstripFontBold), 1);
  EXPECT_EQ(frame->iGrid1->font().family(), QStringLiteral("Serif"));
  EXPECT_TRUE(frame->menuBar()->font().bold());
  EXPECT_EQ(G().settings.text(line::ControlFontName), QStringLiteral("Kept"));
  EXPECT_EQ(G().settings.number(line::UseControlFont), 1);
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Use custom font for controls?")));
}

// --- Help --------------------------------------------------------------------------------

TEST_F(PagewrightInfoTest, TheHelpTextShowsItsLevelledHeadingsAndFindsFromTheMiscMenu) {
  const QByteArray help = "{\\rtf1\\ansi \\'a71Setup\\par Install the pages.\\par \\'a72Install\\par "
                          "\\'a74Deep\\par text\\par \\'a7Intro\\par find me, Find me\\par}";
  writeFile(QStringLiteral("VH_PagewrightHelp.rtf"), help);
  QStringList titles;
  QString caption, selected;
  frmTreeHelp::setRunner([&](frmTreeHelp &w) {
    titles = treeTitles(w.tvTopics);
    caption = w.windowTitle();
    selected = w.rtfHelp->textCursor().selectedText();
    // The last node selects its own heading, not another's.
    QTreeWidgetItemIterator it(w.tvTopics);
    QTreeWidgetItem *last = nullptr;
    for (; *it; ++it) last = *it;
    w.tvTopics->setCurrentItem(last);
    Q_EMIT w.tvTopics->itemClicked(last, 0);
    EXPECT_EQ(w.rtfHelp->textCursor().selectedText(), QString(QChar(0xA7)) + QStringLiteral("Intro\u2029"));
    // "&Find" ignores case from the top; "&Next" compares case from its own start.
    w.txtFind->setText(QStringLiteral("FIND me"));
    w.cmdFind->click();
    EXPECT_EQ(w.rtfHelp->textCursor().selectedText(), QStringLiteral("find me"));
    w.cmdNext->click();
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("No (further) find for :  ")));
    w.txtFind->setText(QStringLiteral("Find me"));
    w.cmdFind->click();
    w.cmdNext->click();
    EXPECT_EQ(w.rtfHelp->textCursor().selectedText(), QStringLiteral("Find me"));
    EXPECT_TRUE(w.menuBar);
    w.cmdExit->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMisc_Text")));
  // The level-4 mark without a level 3 hangs under its nearest ancestor.
  EXPECT_EQ(titles, QStringList({QStringLiteral("Setup"), QStringLiteral("Setup/Install"),
                                 QStringLiteral("Setup/Install/Deep"), QStringLiteral("Intro")}));
  EXPECT_EQ(caption, QStringLiteral("Viewing: ") + G().HelpFilePath);
  EXPECT_EQ(selected.left(7), QString(QChar(0xA7)) + QStringLiteral("1Setup"));
}

TEST_F(PagewrightInfoTest, AMarkThatEndsAHeadingStartsNoHeadingOfItsOwn) {
  // Headings closed by a mark, as some help texts write them, and one that
  // runs to the end of the mark's reach.
  const QByteArray help = "\xa7" "1Setup\xa7 install the pages\r\n\xa7" "2Pages\xa7\r\nwords\r\n\xa7" "Intro\r\n";
  writeFile(QStringLiteral("VH_PagewrightHelp.txt"), help);
  G().HelpFilePath = path(QStringLiteral("VH_PagewrightHelp.txt"));
  QStringList titles;
  frmTreeHelp::setRunner([&](frmTreeHelp &w) { titles = treeTitles(w.tvTopics); });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMisc_Text")));
  EXPECT_EQ(titles, QStringList({QStringLiteral("Setup"), QStringLiteral("Setup/Pages"), QStringLiteral("Intro")}));
}

TEST_F(PagewrightInfoTest, TheCharacterAfterAHeadingAtTheEndOfItsReachStartsNoHeading) {
  // Sixty-two characters after the level digit fill the mark's reach; the
  // mark that closes them is the character after it.
  const QByteArray full(62, 'x');
  struct Case {
    QByteArray afterHeading;
    QStringList titles;
  };
  const QString x = QString(62, QLatin1Char('x'));
  const QList<Case> cases = {
      {"\xa7\r\nwords\r\n\xa7" "2Pages\r\n", {x, x + QStringLiteral("/Pages")}},
      {"y\xa7" "2Pages\r\n", {x, x + QStringLiteral("/Pages")}},
      {"\xa7" "2Pages\r\n", {x}},
      {"\r\n\xa7" "2Pages\r\n", {x, x + QStringLiteral("/Pages")}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.afterHeading.toStdString());
    writeFile(QStringLiteral("VH_PagewrightHelp.txt"), QByteArray("\xa7" "1") + full + c.afterHeading);
    G().HelpFilePath = path(QStringLiteral("VH_PagewrightHelp.txt"));
    QStringList titles;
    frmTreeHelp::setRunner([&](frmTreeHelp &w) { titles = treeTitles(w.tvTopics); });
    ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMisc_Text")));
    EXPECT_EQ(titles, c.titles);
  }
}

TEST_F(PagewrightInfoTest, AHelpTextWithoutMarksSaysSoAndAMissingOneIsNamed) {
  writeFile(QStringLiteral("VH_PagewrightHelp.rtf"), QByteArray("plain words only"));
  int opened = 0;
  frmTreeHelp::setRunner([&](frmTreeHelp &w) {
    ++opened;
    EXPECT_EQ(w.tvTopics->topLevelItemCount(), 0);
    EXPECT_EQ(w.rtfHelp->toPlainText(), QStringLiteral("plain words only"));
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMisc_Text")));
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(lastMessage(), QStringLiteral("No markers in text!"));
  QFile::remove(path(QStringLiteral("VH_PagewrightHelp.rtf")));
  prompts().clear();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMisc_Text")));
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("VH_PagewrightHelp.rtf")));
}

// "&Info" names the help file's own folder, not the folder that happens to
// be current, in the program's file information window.
TEST_F(PagewrightInfoTest, TheHelpInfoShowsTheHelpFilesFactsInTheFileInformationWindow) {
  const QString help = writeFile(QStringLiteral("VH_PagewrightHelp.rtf"), QByteArray("\xa7" "1One\r\n"));
  QDir().mkpath(path(QStringLiteral("elsewhere")));
  QDir::setCurrent(path(QStringLiteral("elsewhere")));
  QString name, folder, size;
  frmTxtInfo::setRunner([&](frmTxtInfo &w) {
    name = w.Text1->text();
    folder = w.Text2->text();
    for (QLabel *l : w.findChildren<QLabel *>())
      if (l->text() == QString::number(QFileInfo(help).size())) size = l->text();
  });
  frmTreeHelp::setRunner([&](frmTreeHelp &w) {
    for (QAction *a : w.menuBar->actions())
      if (a->objectName() == QStringLiteral("mnuInfo")) a->trigger();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMisc_Text")));
  frmTxtInfo::setRunner({});
  EXPECT_EQ(name, QStringLiteral("VH_PagewrightHelp.rtf"));
  EXPECT_EQ(QDir::cleanPath(QDir::fromNativeSeparators(folder)), QFileInfo(help).absolutePath());
  EXPECT_EQ(size, QString::number(QFileInfo(help).size()));
}

// The node pictures beside the program are the user's to draw; without
// them the tree still shows pictures and "&Nodes" still switches them.
TEST_F(PagewrightInfoTest, TheHelpNodesMenuSwitchesThePicturesWithoutPictureFiles) {
  writeFile(QStringLiteral("VH_PagewrightHelp.rtf"), QByteArray("\xa7" "1One\r\n\xa7" "1Two\r\n"));
  ASSERT_FALSE(QFileInfo::exists(path(QStringLiteral("BK_CLOSE.BMP"))));
  qint64 before = 0, after = 0, back = 0;
  bool shown = false;
  frmTreeHelp::setRunner([&](frmTreeHelp &w) {
    QTreeWidgetItem *other = w.tvTopics->topLevelItem(1);
    ASSERT_TRUE(other);
    const auto node = [&] { return other->icon(0); };
    shown = !node().isNull();
    before = node().cacheKey();
    const auto nodes = [&] {
      for (QAction *a : w.menuBar->actions())
        if (a->objectName() == QStringLiteral("mnuNodes")) a->trigger();
    };
    nodes();
    after = node().cacheKey();
    nodes();
    back = node().cacheKey();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMisc_Text")));
  EXPECT_TRUE(shown);
  EXPECT_NE(before, after);
  EXPECT_NE(after, back);
}

TEST_F(PagewrightInfoTest, TheHelpColourChosenIsKeptInTheSettings) {
  writeFile(QStringLiteral("VH_PagewrightHelp.rtf"), QByteArray("\xa7" "1One\r\n"));
  setColourDialog([](QWidget *, const QColor &, bool) -> std::optional<QColor> { return QColor(255, 255, 192); });
  frmTreeHelp::setRunner([&](frmTreeHelp &w) {
    for (QAction *a : w.menuBar->actions())
      if (a->objectName() == QStringLiteral("mnuColours")) a->trigger();
    EXPECT_EQ(w.rtfHelp->palette().color(QPalette::Base), QColor(255, 255, 192));
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMisc_Text")));
  EXPECT_EQ(G().settings.number(line::HelpBackColour), 0xC0FFFF);
}

// --- About and backup --------------------------------------------------------------------

TEST_F(PagewrightInfoTest, TheAboutBoxNamesTheRunningSystem) {
  QString caption;
  QStringList lines;
  frmAbout::setRunner([&](frmAbout &w) {
    caption = w.windowTitle();
    for (QLabel *l : w.lineLabels) lines << l->text();
    w.cmdOk->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMisc_About")));
  EXPECT_EQ(caption, QStringLiteral("Running under ") + QSysInfo::prettyProductName());
  EXPECT_EQ(lines, QStringList({QStringLiteral("VH Pagewright a compact text editor for processing internet"),
                                QStringLiteral("files in HTML (Hypertext Markup Language) format")}));
}

TEST_F(PagewrightInfoTest, AMissingBackupFolderLeadsToTheBackupSettings) {
  G().settings.setValue(line::BackupFolder, path(QStringLiteral("gone")));
  G().settings.setValue(line::BackupMinutes, 1);
  frame->activateWindow();
  QApplication::setActiveWindow(frame.get());
  QApplication::processEvents();
  int shown = 0;
  frmBackup::setRunner([&](frmBackup &) { ++shown; });
  type(QStringLiteral("<p>x</p>"));
  static_cast<mdiDocForm *>(active())->Timer1_Timer();
  EXPECT_EQ(shown, 1);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The following backup directory does not exist: ")));
}

TEST_F(PagewrightInfoTest, TheBackupSettingsNameTheBackupCopiesOfThisProgram) {
  QStringList labels;
  frmBackup::setRunner([&](frmBackup &w) {
    for (const QLabel *l : w.findChildren<QLabel *>()) labels << l->text();
    w.cmdCancel->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Backup")));
  frmBackup::setRunner({});
  EXPECT_TRUE(labels.contains(QStringLiteral("Files are named VH_Pagewright_BackUp_1,2,3,etc. and have")))
      << labels.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(labels.contains(QStringLiteral("the extension .RTF, .HTM or .ASC depending on file type")));
}

TEST_F(PagewrightInfoTest, TheBackupFolderIsChosenInTheProgramsPickerAndACancelKeepsIt) {
  QDir().mkpath(path(QStringLiteral("backups")));
  G().settings.setValue(line::BackupFolder, folder());
  const QString startFolder = G().settings.text(line::DefaultDirectory);
  struct Case {
    bool accept;
    QString expected;
  };
  for (const Case &c : {Case{true, QDir::cleanPath(path(QStringLiteral("backups")))}, Case{false, QString()}}) {
    SCOPED_TRACE(c.accept);
    QString title, shown;
    int pickers = 0;
    frmMyGetFile::setRunner([&](frmMyGetFile &d) {
      ++pickers;
      d.show();
      d.GoToFolder(path(QStringLiteral("backups")));
      title = d.windowTitle();
      c.accept ? d.AcceptChoice() : d.Cancel();
    });
    frmBackup::setRunner([&](frmBackup &w) {
      const QString before = w.Text1->text();
      w.imgGetFolder->click();
      shown = w.Text1->text() == before ? QString() : w.Text1->text();
      w.cmdCancel->click();
    });
    ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Backup")));
    frmMyGetFile::setRunner({});
    EXPECT_EQ(pickers, 1);
    EXPECT_TRUE(title.startsWith(QStringLiteral("Set folder for backup files"))) << title.toStdString();
    EXPECT_EQ(QDir::cleanPath(shown), c.expected);
    // The picker's own starting folder is not the backup folder's.
    EXPECT_EQ(G().settings.text(line::DefaultDirectory), startFolder);
  }
}

TEST_F(PagewrightInfoTest, SetCurrentDirectoryMakesTheFolderShownCurrentAndCancelChangesNothing) {
  QDir().mkpath(path(QStringLiteral("site/images")));
  writeFile(QStringLiteral("site/index.htm"), "<p>");
  QDir::setCurrent(folder());
  QStringList folders, files;
  frmSetDirectory::setRunner([&](frmSetDirectory &w) {
    for (int i = 0; i < w.Dir1->count(); ++i)
      if (w.Dir1->item(i)->text() == QStringLiteral("site")) Q_EMIT w.Dir1->itemActivated(w.Dir1->item(i));
    for (int i = 0; i < w.Dir1->count(); ++i) folders << w.Dir1->item(i)->text();
    for (int i = 0; i < w.File1->count(); ++i) files << w.File1->item(i)->text();
    w.cmdCancel->click();
  });
  G().DialogResult() = 7;
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFormat_SetCurDir")));
  EXPECT_EQ(folders, QStringList({QStringLiteral(".."), QStringLiteral("images")}));
  EXPECT_EQ(files, QStringList{QStringLiteral("index.htm")});
  EXPECT_EQ(QDir::currentPath(), QDir(folder()).absolutePath());
  EXPECT_EQ(G().DialogResult(), 7);
  frmSetDirectory::setRunner([&](frmSetDirectory &w) {
    w.ShowFolder(path(QStringLiteral("site/images")));
    w.cmdOk->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFormat_SetCurDir")));
  EXPECT_EQ(QDir::currentPath(), QDir(path(QStringLiteral("site/images"))).absolutePath());
  EXPECT_EQ(G().DialogResult(), 1);
  QDir::setCurrent(folder());
}

}  // namespace
}  // namespace vh::pagewright::test
