// The chooser's own commands, reached from "&Open" through the chooser's
// menus, tool buttons and keys.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <QUrl>
#include <gtest/gtest.h>

#include "common/core/dispatcher.h"
#include "common/core/find_string_in_list.h"
#include "common/core/folder_tree.h"
#include "common/core/launcher.h"
#include "common/platform/system/message_box.h"
#include "common/text_windows/clock_window.h"
#include "common/viewer_dialogs/program_path_window.h"
#include "xml_viewer/companion_windows/test_tagscope.h"
#include "xml_viewer/viewer/chooser_commands.h"
#include "xml_viewer/viewer/tagscope_host.h"
#include "common/core/directory_lister.h"

namespace vh::xml::test {
namespace {

class XmlChooserCommands : public TagscopeTest {
 protected:
  void SetUp() override {
    TagscopeTest::SetUp();
    setProgramStarter([this](const ProgramStart &s) {
      started.append(s);
      return true;
    });
    w().startUp({});
    prompts().messages.clear();
  }
  void TearDown() override {
    setProgramStarter({});
    setOfficeSuiteLookup({});
    frmFindStingInList::setRunner({});
    frmProgramPath::setRunner({});
    frmShowTimer::setRunner({});
    TagscopeTest::TearDown();
  }
  // The chooser opened by "&Open" on the data folder, every file listed,
  // with `row` selected;
  // the session runs inside it.
  void inChooser(const QString &row, const std::function<void(frmMyGetFile &)> &session) {
    chooser = [this, row, session](frmMyGetFile &d) {
      d.show();
      d.GoToFolder(path(QStringLiteral("data")));
      d.txtSearchSpec->setCurrentText(QStringLiteral("*.*"));
      d.clearLastListedPath();
      d.ListFiles();
      if (!row.isEmpty()) d.selectNames({row});
      session(d);
      d.Cancel();
    };
    trigger("mnuFile_Open");
    chooser = nullptr;
  }
  static void run(frmMyGetFile &d, const char *name) {
    QAction *a = d.findChild<QAction *>(QString::fromLatin1(name));
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
  }
  static QString selectedRow(frmMyGetFile &d) {
    const QStringList names = d.selectedNames();
    return names.size() == 1 ? names[0] : QString();
  }
  QList<ProgramStart> started;
};

TEST_F(XmlChooserCommands, TheMenusCarryTheCommandsWithTheirKeys) {
  struct Item {
    const char *name, *caption, *keys;
  };
  const Item items[] = {{"MenuMisc_FindText", "Find &text in files", "F3"},
                        {"MenuMisc_FindFiles", "&Find file(s)", "F4"},
                        {"mnuViewFile", "&View file", "F6"},
                        {"mnuFindInList", "&Find file in listing", "Ctrl+F"},
                        {"MnuFile_YourProg", "&Your program", "F9"},
                        {"mnuExplorer", "E&xplorer", ""},
                        {"MenuMisc_Buffer", "&Buffer file names", ""},
                        {"mnuClock", "&Clock", "F12"}};
  inChooser({}, [&](frmMyGetFile &d) {
    for (const Item &item : items) {
      QAction *a = d.findChild<QAction *>(QString::fromLatin1(item.name));
      ASSERT_NE(a, nullptr) << item.name;
      EXPECT_EQ(a->text(), QString::fromUtf8(item.caption));
      EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(item.keys))) << item.name;
      EXPECT_TRUE(a->isVisible() && a->isEnabled()) << item.name;
    }
  });
}

TEST_F(XmlChooserCommands, ViewingGoesByTheFileType) {
  writeFile(QStringLiteral("VH_Workbench"), "");
  const QString browser = writeFile(QStringLiteral("bin/browser"), "");
  Host::current().setSetting(QStringLiteral("BrowserProgram"), browser);
  writeData(QStringLiteral("a b.xml"), "<a/>");
  writeData(QStringLiteral("page.htm"), "<p/>");
  // An XML file goes to the text tool, a page to the browser, each with its
  // full path as one argument; the row stays selected.
  QString rowAfter;
  inChooser(QStringLiteral("a b.xml"), [&](frmMyGetFile &d) {
    run(d, "mnuViewFile");
    rowAfter = selectedRow(d);
    d.selectNames({QStringLiteral("page.htm")});
    QTest::keyClick(d.ListView1, Qt::Key_Space);
  });
  EXPECT_EQ(rowAfter, u"a b.xml");
  ASSERT_EQ(started.size(), 2);
  EXPECT_EQ(started[0].program, path(QStringLiteral("VH_Workbench")));
  EXPECT_EQ(started[0].arguments, QStringList{data(QStringLiteral("a b.xml"))});
  EXPECT_EQ(started[1].program, browser);
  EXPECT_EQ(started[1].arguments, QStringList{data(QStringLiteral("page.htm"))});
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(XmlChooserCommands, APageWithoutABrowserSetSaysTheBrowserCannotBeFound) {
  Host::current().setSetting(QStringLiteral("BrowserProgram"), QString());
  writeData(QStringLiteral("page.htm"), "<p/>");
  QString rowAfter;
  inChooser(QStringLiteral("page.htm"), [&](frmMyGetFile &d) {
    QTest::keyClick(d.ListView1, Qt::Key_Space);
    rowAfter = selectedRow(d);
  });
  EXPECT_TRUE(started.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("Cannot locate the following program/file:\r\n\r\n( Filename empty! )\r\n"));
  EXPECT_EQ(rowAfter, u"page.htm");
}

TEST_F(XmlChooserCommands, AWordFileIsAskedAboutAndNoStartsNothing) {
  const QString office = writeFile(QStringLiteral("bin/soffice"), "");
  setOfficeSuiteLookup([office] { return office; });
  writeData(QStringLiteral("My Letter.DOCX"), "x");
  const QString full = data(QStringLiteral("My Letter.DOCX"));
  QString rowAfter;
  prompts().queueAnswer(mb::No);
  prompts().queueAnswer(mb::Yes);
  inChooser(QStringLiteral("My Letter.DOCX"), [&](frmMyGetFile &d) {
    QTest::keyClick(d.ListView1, Qt::Key_Space);
    rowAfter = selectedRow(d);
    run(d, "mnuViewFile");
  });
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("This file has the extension .DOC(X) and is probably a Word file.\r\n\r\n") + full +
                QStringLiteral("\r\n\r\nDo you wish to load it with Microsoft Word ?\r\n"));
  EXPECT_EQ(prompts().messages[0].icon, mb::Question);
  EXPECT_EQ(rowAfter, u"My Letter.DOCX");
  // Yes: the word processor, the path with its blank one argument.
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, office);
  EXPECT_EQ(started[0].arguments.last(), full);
}

TEST_F(XmlChooserCommands, AFileGoneSinceTheListingIsNamedWithItsPath) {
  const QString gone = writeData(QStringLiteral("gone.xml"), "<g/>");
  inChooser(QStringLiteral("gone.xml"), [&](frmMyGetFile &d) {
    QFile::remove(gone);
    run(d, "mnuViewFile");
    EXPECT_EQ(d.listModel->rowCount(), 1);  // the list does not change
  });
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot locate the following program/file:")));
  EXPECT_TRUE(prompts().messages[0].text.contains(gone));
  EXPECT_TRUE(started.isEmpty());
}

TEST_F(XmlChooserCommands, FindInListingIgnoresCaseStartsAfterTheRowAndOffersTheTop) {
  for (const char *name : {"a.txt", "b.xml", "c.TXT", "d.xml"}) writeData(QString::fromLatin1(name), "x");
  QStringList proposals, captions;
  QStringList answers{QStringLiteral("TXT"), QStringLiteral("TXT"), QStringLiteral("txt")};
  frmFindStingInList::setRunner([&](frmFindStingInList &f) {
    captions << f.windowTitle();
    proposals << f.txtStrToFind->selectedText();
    // The viewer's own look of the window.
    EXPECT_EQ(f.txtStrToFind->font().family(), u"Cambria");
    EXPECT_DOUBLE_EQ(f.cmdSearch->font().pointSizeF(), 8.25);
    EXPECT_TRUE(f.cmdSearch->isDefault());
    f.txtStrToFind->setText(answers.takeFirst());
    f.Search();
  });
  QStringList found;
  prompts().queueAnswer(mb::Yes);
  inChooser(QStringLiteral("a.txt"), [&](frmMyGetFile &d) {
    QTest::keyClick(d.ListView1, Qt::Key_F, Qt::ControlModifier);  // the next after a.txt: c.TXT
    found << selectedRow(d);
    d.selectNames({QStringLiteral("d.xml")});
    run(d, "mnuFindInList");  // none after the last row; Yes searches from the top
    found << selectedRow(d);
  });
  EXPECT_EQ(found, (QStringList{QStringLiteral("c.TXT"), QStringLiteral("a.txt")}));
  EXPECT_EQ(captions, (QStringList(3, QStringLiteral("Find string in list"))));
  // Each opening proposes the string confirmed last, wholly selected.
  EXPECT_EQ(proposals[1], u"TXT");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("No (further) find for this string: \"TXT\"\r\n\r\nSearch again from top of list?"));
}

TEST_F(XmlChooserCommands, FindInListingUnmarksTheRowsAboveTheFindAndKeepsThoseBelow) {
  for (const char *name : {"a.txt", "b.xml", "c.TXT", "d.xml", "e.xml"}) writeData(QString::fromLatin1(name), "x");
  frmFindStingInList::setRunner([&](frmFindStingInList &f) {
    f.txtStrToFind->setText(QStringLiteral("c."));
    f.Search();
  });
  QStringList marked, buffered;
  prompts().queueAnswer(mb::No);  // names only
  prompts().queueAnswer(mb::Ok);
  inChooser({}, [&](frmMyGetFile &d) {
    d.selectNames({QStringLiteral("a.txt"), QStringLiteral("b.xml"), QStringLiteral("e.xml")});
    run(d, "mnuFindInList");
    marked = d.selectedNames();
    run(d, "MenuMisc_Buffer");
  });
  marked.sort();
  EXPECT_EQ(marked, (QStringList{QStringLiteral("c.TXT"), QStringLiteral("e.xml")}));
  EXPECT_EQ(QApplication::clipboard()->text(), u"c.TXT\r\ne.xml\r\n");
}

TEST_F(XmlChooserCommands, FindInListingClosedOrEmptySearchesNothing) {
  writeData(QStringLiteral("a.xml"), "x");
  int openings = 0;
  frmFindStingInList::setRunner([&](frmFindStingInList &f) {
    ++openings;
    if (openings == 1) {
      f.txtStrToFind->clear();
      f.Search();  // confirmed empty
    } else {
      f.cmdClose->click();
    }
  });
  inChooser(QStringLiteral("a.xml"), [&](frmMyGetFile &d) {
    run(d, "mnuFindInList");
    run(d, "mnuFindInList");
    EXPECT_EQ(selectedRow(d), u"a.xml");
  });
  EXPECT_EQ(openings, 2);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(XmlChooserCommands, BufferFileNamesCopiesTheSelectedNamesOrWarns) {
  writeData(QStringLiteral("a.xml"), "12345");
  writeData(QStringLiteral("b.xml"), "x");
  QString bare, full;
  for (const int answer : {mb::No, mb::Ok, mb::Yes, mb::Ok, mb::No, mb::Ok}) prompts().queueAnswer(answer);
  inChooser({}, [&](frmMyGetFile &d) {
    d.selectNames({QStringLiteral("a.xml"), QStringLiteral("b.xml")});
    run(d, "MenuMisc_Buffer");
    bare = QApplication::clipboard()->text();
    d.selectNames({QStringLiteral("a.xml")});
    run(d, "MenuMisc_Buffer");
    full = QApplication::clipboard()->text();
    d.selectNames({});
    run(d, "MenuMisc_Buffer");
  });
  EXPECT_EQ(bare, u"a.xml\r\nb.xml\r\n");
  EXPECT_TRUE(full.startsWith(QStringLiteral("a.xml\t"))) << full.toStdString();
  EXPECT_EQ(full.count(u'\t'), 3);
  EXPECT_TRUE(full.endsWith(QStringLiteral("\t\r\n")));
  ASSERT_EQ(prompts().messages.size(), 6);
  EXPECT_EQ(prompts().messages[0].text, u"Copy full information for each file ?\r\n");
  EXPECT_EQ(prompts().messages[1].text,
            u"You can retrieve this text by pressing Ctrl-V or using the \"Paste\" option.");
  EXPECT_EQ(prompts().messages[5].text, u"No files selected !\r\n");
}

TEST_F(XmlChooserCommands, ToolButtonsRunTheProgramsTheClockAndTheUnicodeExplorer) {
  for (const char *name : {"VH_Seeker", "VH_Hunter", "GlyphAtlas"}) writeFile(QString::fromLatin1(name), "");
  writeData(QStringLiteral("a.xml"), "x");
  int clocks = 0;
  frmShowTimer::setRunner([&](frmShowTimer &) { ++clocks; });
  QStringList tips;
  inChooser(QStringLiteral("a.xml"), [&](frmMyGetFile &d) {
    for (const char *name : {"btnSeeker", "btnHunter", "btnDateTime"}) {
      auto *b = d.findChild<QPushButton *>(QString::fromLatin1(name));
      ASSERT_NE(b, nullptr) << name;
      tips << b->toolTip();
      b->click();
    }
    QTest::keyClick(d.ListView1, Qt::Key_U, Qt::AltModifier);
    QTest::keyClick(d.dirTree, Qt::Key_U, Qt::AltModifier);
  });
  EXPECT_EQ(tips, (QStringList{QStringLiteral("Find text"), QStringLiteral("Find file(s)"), QStringLiteral("Show time & date")}));
  EXPECT_EQ(clocks, 1);
  ASSERT_EQ(started.size(), 4);
  EXPECT_EQ(started[0].program, path(QStringLiteral("VH_Seeker")));
  EXPECT_TRUE(started[0].arguments.isEmpty());  // the folder is not handed over
  EXPECT_EQ(started[1].program, path(QStringLiteral("VH_Hunter")));
  EXPECT_EQ(started[2].program, path(QStringLiteral("GlyphAtlas")));
  EXPECT_EQ(started[2].arguments, QStringList{path(QStringLiteral("data"))});
  EXPECT_EQ(started[3].arguments, QStringList{path(QStringLiteral("data"))});
}

TEST_F(XmlChooserCommands, YourProgramStartsTheOwnProgramWithTheSelectedFile) {
  const QString own = writeFile(QStringLiteral("bin/own"), "");
  Host::current().setSetting(QStringLiteral("YourProgram.Path"), own);
  writeData(QStringLiteral("a b.xml"), "x");
  QString boxed;
  bool ticked = false;
  frmProgramPath::setRunner([&](frmProgramPath &p) {
    ASSERT_NE(p.chkLoadWithFile, nullptr);
    ticked = p.chkLoadWithFile->isChecked();
    boxed = p.Text1->text();
    p.cmdOk->click();
  });
  inChooser(QStringLiteral("a b.xml"), [&](frmMyGetFile &d) { run(d, "MnuFile_YourProg"); });
  EXPECT_TRUE(ticked);
  EXPECT_EQ(boxed, data(QStringLiteral("a b.xml")));
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, own);
  EXPECT_EQ(started[0].arguments, QStringList{data(QStringLiteral("a b.xml"))});
}

TEST_F(XmlChooserCommands, ExplorerOpensTheListedFolderFromTheMenuAndItsButton) {
  QList<QUrl> opened;
  setUrlOpener([&](const QUrl &url) {
    opened << url;
    return true;
  });
  writeData(QStringLiteral("a.xml"), "x");
  inChooser(QStringLiteral("a.xml"), [&](frmMyGetFile &d) {
    run(d, "mnuExplorer");
    auto *button = d.findChild<QPushButton *>(QStringLiteral("btnExplorer"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), u"Windows Explorer");
    button->click();
  });
  setUrlOpener({});
  EXPECT_EQ(opened, (QList<QUrl>(2, QUrl::fromLocalFile(path(QStringLiteral("data"))))));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// The menu bar as shown: each menu's title, then its shown items as
// caption and key ("-" for a separator).
QStringList shownMenus(frmMyGetFile &d) {
  QStringList out;
  for (QAction *top : d.menuBar->actions()) {
    if (!top->isVisible() || !top->menu()) continue;
    out << top->text();
    for (QAction *a : top->menu()->actions()) {
      if (!a->isVisible()) continue;
      out << (a->isSeparator() ? QStringLiteral("  -")
                               : QStringLiteral("  ") + a->text() + QLatin1Char('|') + a->shortcut().toString());
    }
  }
  return out;
}

TEST_F(XmlChooserCommands, TheMenuBarHoldsTheChoosersItemsAlone) {
  const QStringList expected = {
      "&File", "  &Load file|", "  -", "  Find &text in files|F3", "  &Find file(s)|F4", "  Reread &drive|Ctrl+Ins", "  -",
      "  E&xit, no load|",
      "&View", "  &View file|F6", "  &Find file in listing|Ctrl+F", "  -", "  &Your program|F9",
      "  &Centre window on screen|Ctrl+Shift+F2",
      "&Miscellaneous", "  E&xplorer|", "  &Buffer file names|", "  -", "  &Clock|F12", "  &Time && date|Shift+F11"};
  QStringList shown, lister;
  inChooser({}, [&](frmMyGetFile &d) {
    shown = shownMenus(d);
    // None of the suite's other items is left behind the menus with its key.
    for (const char *gone : {"mnuButtonColour", "MenuMisc_FontSize", "mnuFile_Info", "MenuView_Tile", "mnuPreview",
                             "mnuMoveToLeft", "mnuView_ToggleScreen", "MenuEdit_MarkAll", "mnuFolder_Rename"}) {
      QAction *a = d.findChild<QAction *>(QString::fromLatin1(gone));
      EXPECT_TRUE(a == nullptr || !a->isEnabled()) << gone;
    }
  });
  EXPECT_EQ(shown, expected);
  chooser = [&](frmMyGetFile &d) {
    d.show();
    lister = shownMenus(d);
    d.Cancel();
  };
  trigger("mnuDirLister");
  chooser = nullptr;
  EXPECT_EQ(lister, expected);
}

TEST_F(XmlChooserCommands, InTheDirectoryListerLoadFileTakesNothingAndTheLoadButtonCloses) {
  writeData(QStringLiteral("a.xml"), "x");
  bool openAfterMenu = false, openAfterButton = true;
  chooser = [&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(path(QStringLiteral("data")));
    d.selectNames({QStringLiteral("a.xml")});
    QAction *load = d.findChild<QAction *>(QStringLiteral("mnuLoad"));
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->text(), u"&Load file");
    EXPECT_EQ(d.cmdRetrieve->text(), u"Exit");
    load->trigger();
    openAfterMenu = d.isVisible();
    auto *button = d.findChild<QPushButton *>(QStringLiteral("btnLoad"));
    ASSERT_NE(button, nullptr);
    button->click();
    openAfterButton = d.isVisible();
    if (d.isVisible()) d.Cancel();
  };
  trigger("mnuDirLister");
  chooser = nullptr;
  EXPECT_TRUE(openAfterMenu);
  EXPECT_FALSE(openAfterButton);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(XmlChooserCommands, TheSuitesOtherKeysDoNothingInTheTreeAndTheNameBox) {
  writeData(QStringLiteral("a.xml"), "x");
  int clocks = 0;
  frmShowTimer::setRunner([&](frmShowTimer &) { ++clocks; });
  QList<QUrl> opened;
  setUrlOpener([&](const QUrl &url) {
    opened << url;
    return true;
  });
  bool openAfterEnter = false;
  inChooser(QStringLiteral("a.xml"), [&](frmMyGetFile &d) {
    QTest::keyClick(d.dirTree, Qt::Key_W, Qt::ControlModifier);    // website list
    QTest::keyClick(d.dirTree, Qt::Key_F11);                        // clock
    QTest::keyClick(d.dirTree, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);  // Explorer
    QTest::keyClick(d.txtFileName, Qt::Key_W, Qt::ControlModifier);
    // The chooser's own Explorer key of the tree stays.
    QTest::keyClick(d.dirTree, Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(d.dirTree, Qt::Key_Return);
    openAfterEnter = d.isVisible();
  });
  setUrlOpener({});
  EXPECT_EQ(clocks, 0);
  EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(path(QStringLiteral("data")))});
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.size();
  EXPECT_TRUE(openAfterEnter);
  EXPECT_TRUE(host_.ChosenFile.isEmpty());
}

TEST_F(XmlChooserCommands, EscapeAndTheFocusKeysWorkInTheList) {
  writeData(QStringLiteral("a.xml"), "x");
  bool nameBoxAfterAltX = false;
  bool openAfterEscape = true;
  inChooser(QStringLiteral("a.xml"), [&](frmMyGetFile &d) {
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.ListView1->setFocus();
    // The cycle starts at the list; its second step is the name box.
    QTest::keyClick(d.ListView1, Qt::Key_X, Qt::AltModifier);
    QTest::keyClick(d.ListView1, Qt::Key_X, Qt::AltModifier);
    nameBoxAfterAltX = QApplication::focusWidget() == d.txtFileName;
    d.ListView1->setFocus();
    QTest::keyClick(d.ListView1, Qt::Key_Escape);
    openAfterEscape = d.isVisible();
  });
  EXPECT_TRUE(nameBoxAfterAltX);
  EXPECT_FALSE(openAfterEscape);
  EXPECT_TRUE(host_.ChosenFile.isEmpty());
}

TEST_F(XmlChooserCommands, RereadDriveAnswersCtrlInsFromEveryControl) {
  writeData(QStringLiteral("a.xml"), "x");
  QStringList missed;
  inChooser(QStringLiteral("a.xml"), [&](frmMyGetFile &d) {
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QAction *reread = d.findChild<QAction *>(QStringLiteral("MenuFile_RereadDrive"));
    ASSERT_NE(reread, nullptr);
    int runs = 0;
    QObject::connect(reread, &QAction::triggered, [&] { ++runs; });
    const QList<QWidget *> controls = {d.ListView1, d.dirTree, d.txtFileName, d.txtSearchSpec->lineEdit()};
    for (QWidget *control : controls) {
      control->setFocus();
      const int before = runs;
      QTest::keyClick(control, Qt::Key_Insert, Qt::ControlModifier);
      if (runs != before + 1) missed << control->objectName() + QLatin1Char('/') + control->metaObject()->className();
    }
  });
  EXPECT_TRUE(missed.isEmpty()) << missed.join(QLatin1Char(' ')).toStdString();
}

TEST_F(XmlChooserCommands, AHeaderClickTurnsTheOrderRoundAndKeepsTheSelection) {
  writeData(QStringLiteral("big.xml"), QByteArray(100, 'x'));
  writeData(QStringLiteral("small.xml"), "x");
  QList<QStringList> orders;
  QStringList selected;
  inChooser(QStringLiteral("small.xml"), [&](frmMyGetFile &d) {
    QHeaderView *header = d.ListView1->header();
    orders << d.listedNames();
    // From the name's ascending order to Size, the order turned round.
    Q_EMIT header->sectionClicked(ColSize);
    orders << d.listedNames();
    selected << d.selectedNames();
    Q_EMIT header->sectionClicked(ColSize);
    orders << d.listedNames();
    selected << d.selectedNames();
    Q_EMIT header->sectionClicked(ColName);
    orders << d.listedNames();
  });
  const QStringList byName = {QStringLiteral("big.xml"), QStringLiteral("small.xml")};
  const QStringList bySizeUp = {QStringLiteral("small.xml"), QStringLiteral("big.xml")};
  ASSERT_EQ(orders.size(), 4);
  EXPECT_EQ(orders[0], byName);
  EXPECT_EQ(orders[1], byName);    // Size descending
  EXPECT_EQ(orders[2], bySizeUp);  // Size ascending
  EXPECT_EQ(orders[3], bySizeUp);  // Name descending
  EXPECT_EQ(selected, (QStringList{QStringLiteral("small.xml"), QStringLiteral("small.xml")}));
}

TEST_F(XmlChooserCommands, TheBottomRowIsCancelThenRetrieveThenTheName) {
  inChooser({}, [&](frmMyGetFile &d) {
    d.resize(900, 600);
    QApplication::processEvents();
    EXPECT_FALSE(d.cmdFileNames->isVisible());
    EXPECT_FALSE(d.lblNoOfChars->isVisible());
    EXPECT_TRUE(d.cmdNoLoad->isVisible());
    EXPECT_LT(d.cmdNoLoad->geometry().right(), d.cmdRetrieve->x());
    EXPECT_LT(d.cmdRetrieve->geometry().right(), d.txtFileName->x());
    EXPECT_LE(d.txtFileName->geometry().right(), d.width());
    EXPECT_GT(d.txtFileName->width(), d.width() / 2);
  });
}

TEST_F(XmlChooserCommands, TheListPicturesXmlFilesApartAndNamesWithoutAnEndingNot) {
  for (const char *name : {"noext", "Mixed.Xml", "a.txt", "b.dat", "c.HTML"}) writeData(QString::fromLatin1(name), "x");
  QHash<QString, QIcon> icons;
  inChooser({}, [&](frmMyGetFile &d) {
    for (int r = 0; r < d.listModel->rowCount(); ++r)
      icons.insert(d.listModel->row(r).name, d.listModel->index(r, ColName).data(Qt::DecorationRole).value<QIcon>());
  });
  ASSERT_EQ(icons.size(), 5);
  EXPECT_TRUE(icons.value(QStringLiteral("noext")).isNull());
  const struct {
    const char *name;
    int kind;
  } cases[] = {{"Mixed.Xml", 22}, {"a.txt", 21}, {"b.dat", 1}, {"c.HTML", 15}};
  for (const auto &c : cases) {
    const QIcon icon = icons.value(QString::fromLatin1(c.name));
    ASSERT_FALSE(icon.isNull()) << c.name;
    EXPECT_EQ(icon.cacheKey(), fileKindIcon(c.kind).cacheKey()) << c.name;
  }
  EXPECT_NE(fileKindIcon(22).cacheKey(), fileKindIcon(1).cacheKey());
}

TEST(XmlChooserIconKind, GoesByTheEndingFromTheLastDotCaseAside) {
  const struct {
    const char *name;
    int kind;
  } cases[] = {{"a.xml", 22}, {"a.b.XML", 22}, {"notes.asc", 21}, {"x.tiff", 9}, {"x.tif", 1},  {"x.xhtml", 1},
               {"x.dic", 1},  {"x.Docx", 4},   {"x.accdb", 8},    {"x.flv", 13}, {"README", 0}, {"x.", 1}};
  for (const auto &c : cases) EXPECT_EQ(chooserIconKind(QString::fromLatin1(c.name)), c.kind) << c.name;
}

TEST_F(XmlChooserCommands, ChosenRowPathPutsOneSeparatorBetween) {
  EXPECT_EQ(chosenRowPath(QStringLiteral("/data"), QStringLiteral("a.xml")), u"/data/a.xml");
  EXPECT_EQ(chosenRowPath(QStringLiteral("/"), QStringLiteral("a.xml")), u"/a.xml");
  EXPECT_EQ(chosenRowPath(QStringLiteral("/data/"), QStringLiteral("a.xml")), u"/data/a.xml");
}

}  // namespace
}  // namespace vh::xml::test
