// VH_Pagewright's file picker as its own commands open it: its menus and
// tool row, the focus keys, the list's tick and docking keys, the name box
// after a listing and the pattern a save offers; and a piece of HTML put
// in while colouring is off.

#include <fcntl.h>
#include <unistd.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTreeView>

#include "common/core/directory_lister.h"
#include "common/core/folder_tree.h"
#include "common/core/tree_file_picker.h"
#include "common/platform/widgets/text_control.h"
#include "html_editor/document/colour_code.h"
#include "html_editor/document/test_pagewright.h"

namespace vh::pagewright::test {
namespace {

QAction *itemNamed(frmMyGetFile &d, const char *name) {
  for (QAction *a : d.findChildren<QAction *>())
    if (a->objectName() == QLatin1String(name)) return a;
  return nullptr;
}

QStringList menuTitles(frmMyGetFile &d) {
  QStringList titles;
  for (QAction *top : d.menuBar->actions())
    if (top->menu()) titles << top->text();
  return titles;
}

QStringList visibleItems(frmMyGetFile &d, const QString &title) {
  QStringList items;
  for (QAction *top : d.menuBar->actions()) {
    if (!top->menu() || top->text() != title) continue;
    for (QAction *a : top->menu()->actions())
      if (a->isVisible() && !a->isSeparator()) items << a->text();
  }
  return items;
}

void press(QWidget *w, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent down(QEvent::KeyPress, k, mods);
  QApplication::sendEvent(w, &down);
  QKeyEvent up(QEvent::KeyRelease, k, mods);
  QApplication::sendEvent(w, &up);
}

class PagewrightPickerWindowTest : public PagewrightTest {
 protected:
  void writeSettingsWith(int line, int value) {
    PositionalSettings s = pagewrightSettingsLayout();
    s.setValue(line::DefaultDirectory, folder());
    s.setValue(line, value);
    ASSERT_TRUE(s.writeFile(path(QStringLiteral("VH_Pagewright.ini"))));
  }
};

TEST_F(PagewrightPickerWindowTest, TheCommandBarsCellUnderThePointerIsLitInItsWindowsColour) {
  writeSettingsWith(line::SyntaxColouringOn, 0);
  start();
  QString sheet;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    sheet = d.iGridListBar->styleSheet();
    d.Cancel();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  // &HF7FFFF and &H9D9493 are Windows values: red in the low byte.
  EXPECT_TRUE(sheet.contains(QStringLiteral("hover { background: #fffff7; color: black; }"))) << sheet.toStdString();
  EXPECT_TRUE(sheet.contains(QStringLiteral("QListWidget { background: #93949d; color: white; }"))) << sheet.toStdString();
}

TEST_F(PagewrightPickerWindowTest, TheMenusAndToolRowAreThoseOfThisWindow) {
  writeSettingsWith(line::SyntaxColouringOn, 0);
  start();
  QStringList titles, file, edit, view, misc, tips;
  QString loadItem;
  int resultAfterExit = -1;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    titles = menuTitles(d);
    file = visibleItems(d, QStringLiteral("&File"));
    edit = visibleItems(d, QStringLiteral("&Edit"));
    view = visibleItems(d, QStringLiteral("&View"));
    misc = visibleItems(d, QStringLiteral("&Miscellaneous"));
    for (QPushButton *b : d.toolButtons)
      if (b->isVisibleTo(&d)) tips << b->toolTip();
    // "Exit, no load" ends the picker with nothing chosen.
    d.toolButtons.first()->click();
    resultAfterExit = Host::current().DialogResult;
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  EXPECT_EQ(titles, (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&View"),
                                 QStringLiteral("&Miscellaneous"), QStringLiteral("F&olders")}));
  EXPECT_EQ(file, (QStringList{QStringLiteral("&Load"), QStringLiteral("&Recent files"),
                               QStringLiteral("Goto \"My Documents\" folder"), QStringLiteral("F&ile calls in texts"),
                               QStringLiteral("Find te&xt"), QStringLiteral("&Find file(s)"),
                               QStringLiteral("Directory &info"), QStringLiteral("Reread &drive"), QStringLiteral("E&xit")}));
  EXPECT_FALSE(file.contains(QStringLiteral("&Cancel")));
  EXPECT_EQ(view, (QStringList{QStringLiteral("&View file"), QStringLiteral("&New file"), QStringLiteral("&Your program"),
                               QStringLiteral("&Which PDF viewer"), QStringLiteral("To&ggle full / split screen"),
                               QStringLiteral("&Centre window on screen"), QStringLiteral("Show &QuickView text pane"),
                               QStringLiteral("Move window to &Left"), QStringLiteral("Move window to &Right")}));
  EXPECT_TRUE(edit.contains(QStringLiteral("Check bo&xes in list of files")));
  EXPECT_TRUE(edit.contains(QStringLiteral("Select all chec&ked items")));
  ASSERT_FALSE(misc.isEmpty());
  EXPECT_EQ(misc.last(), QStringLiteral("Font name and si&ze"));
  EXPECT_FALSE(misc.contains(QStringLiteral("&Button colour")));
  EXPECT_EQ(tips, (QStringList{QStringLiteral("Exit, no load"), QStringLiteral("Centre window on screen"),
                               QStringLiteral("Toggle full/split screen"), QStringLiteral("Show favourite locations"),
                               QStringLiteral("Directory info"), QStringLiteral("Reread drive tree"),
                               QStringLiteral("Find file(s)"), QStringLiteral("Copy file(s)"),
                               QStringLiteral("Move file(s)"), QStringLiteral("Delete file(s)"),
                               QStringLiteral("Duplicate file"), QStringLiteral("Rename file"),
                               QStringLiteral("View file"), QStringLiteral("New view file"),
                               QStringLiteral("Show time & date"),
                               QStringLiteral("Show QuickView text pane  ( Ctrl-Shift-F7 )"),
                               QStringLiteral("Load file")}));
  EXPECT_EQ(resultAfterExit, 0);
  // The empty first window made way for a file, and none came.
  EXPECT_EQ(openWindows(), 0);
}

TEST_F(PagewrightPickerWindowTest, TheDefaultDirectoryButtonAsksAndSetsTheFolder) {
  writeSettingsWith(line::SyntaxColouringOn, 0);
  QDir(folder()).mkdir(QStringLiteral("pages"));
  const QString pages = QDir(folder()).filePath(QStringLiteral("pages"));
  start();
  QRect cancel, button, name;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.resize(900, 500);
    auto *defaultDir = d.findChild<QPushButton *>(QStringLiteral("cmdDefaultDir"));
    ASSERT_NE(defaultDir, nullptr);
    EXPECT_EQ(defaultDir->text(), QStringLiteral("&Default directory"));
    cancel = d.cmdNoLoad->geometry();
    button = defaultDir->geometry();
    name = d.txtFileName->geometry();
    d.GoToFolder(pages);
    prompts().queueAnswer(mb::Yes);
    defaultDir->click();
    d.Cancel();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Set default directory to the following: ")));
  EXPECT_EQ(G().settings.text(line::DefaultDirectory), QDir::toNativeSeparators(pages));
  // Left to right: the name box, "&Cancel", "&Default directory".
  EXPECT_LT(name.right(), cancel.left());
  EXPECT_LT(cancel.right(), button.left());
  EXPECT_EQ(button.top(), cancel.top());
}

TEST_F(PagewrightPickerWindowTest, NamesTheSystemCannotDecodeAreReportedAfterTheListing) {
  writeSettingsWith(line::SyntaxColouringOn, 0);
  writeFile(QStringLiteral("good.htm"), "g");
  // A name whose bytes are no UTF-8.
  const QByteArray raw = QFile::encodeName(folder()) + "/bad\xff\xfe.htm";
  const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
  ASSERT_GE(fd, 0);
  ::close(fd);
  start();
  QStringList listed;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    // The picker opens in the default directory: the test's folder.
    d.show();
    listed = d.listedNames();
    prompts().queueAnswer(mb::No);
    QApplication::processEvents();
    d.Cancel();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  EXPECT_EQ(listed.size(), 2);
  ASSERT_EQ(prompts().messages.size(), 1);
  const QString text = prompts().messages[0].text;
  EXPECT_TRUE(text.startsWith(QStringLiteral("Errors reading file(s) - possibly due to Unicode symbols.\r\n\r\nbad")))
      << qPrintable(text);
  EXPECT_TRUE(text.endsWith(QStringLiteral(
      ".htm\r\n\r\nLoad Windows Explorer to check?\r\n\r\n( Press Insert key afterwards to reread directory. )\r\n")));
  EXPECT_FALSE(text.contains(QStringLiteral("good.htm")));
}

// The text pane shows what it can of a file; written back over the file,
// the text shown must give the file again.  A zero byte past the first
// bytes looked at, stray control characters or mixed line ends mean the
// text shown is not the file: "Save" then writes it under another name
// only, and the file stays byte for byte.  A text saves over its file.
TEST_F(PagewrightPickerWindowTest, TheTextPaneNeverSavesOverAFileItsTextIsNot) {
  writeSettingsWith(line::SyntaxColouringOn, 0);
  const struct {
    const char *name;
    QByteArray bytes;
    bool savedOver;
  } cases[] = {
      {"late.txt", QByteArray(70000, 'A') + QByteArray("\0\x01\xff\n\r\x02", 6), false},
      {"controls.txt", "a\x01\x02\x1b text\r\n", false},
      {"mixed.txt", "one\r\ntwo\nthree\rfour", false},
      {"text.txt", "Gr\xfc\xdf" "e\r\nzwei\r\n", true},
  };
  for (const auto &c : cases) writeFile(QString::fromLatin1(c.name), c.bytes);
  writeFile(QStringLiteral("program.htm"), QByteArray("MZ\0\x01<b>", 7));
  start();
  QString programShown;
  QStringList messages;
  QList<bool> altered;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(folder());
    d.txtSearchSpec->setCurrentText(QStringLiteral("*.txt"));
    QTest::keyClick(d.txtSearchSpec->lineEdit(), Qt::Key_Return);
    for (const auto &c : cases) {
      const QString file = path(QString::fromLatin1(c.name));
      for (int r = 0; r < d.listModel->rowCount(); ++r)
        if (d.listModel->row(r).name == QString::fromLatin1(c.name)) d.ListView1->setCurrentIndex(d.listModel->index(r, 0));
      d.selectNames({QString::fromLatin1(c.name)});
      if (!d.QuickViewFrame->isVisible()) QTest::keyClick(d.ListView1, Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
      d.ShowCurrentTextFile();
      if (d.paneFile() != file) {
        ADD_FAILURE() << c.name << " not shown: " << qPrintable(d.paneFile()) << " " << d.QuickViewFrame->isVisible();
        continue;
      }
      d.TXTextControl1->setSelStart(0);
      d.TXTextControl1->setSelText(QStringLiteral("Z"));
      frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
        Host::current().setValue(QStringLiteral("PickerPath"), file);
        Host::current().DialogResult = 1;
      });
      prompts().clear();
      if (!c.savedOver) prompts().queueAnswer(mb::Ok);
      d.cmdTXSaveAs->click();
      frmGetFileFromTree::setRunner({});
      messages << (prompts().messages.isEmpty() ? QString() : prompts().messages.last().text);
      altered << d.paneAltered();
      d.TXTextControl1->setDataChanged(false);
    }
    // A program named like a page is no page to show either.
    d.txtSearchSpec->setCurrentText(QStringLiteral("*.htm"));
    QTest::keyClick(d.txtSearchSpec->lineEdit(), Qt::Key_Return);
    d.ListView1->setCurrentIndex(d.listModel->index(0, 0));
    d.ShowCurrentTextFile();
    programShown = d.paneFile() == path(QStringLiteral("program.htm")) ? d.TXTextControl1->text() : QString();
    d.Cancel();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  EXPECT_TRUE(programShown.contains(QStringLiteral("Not a text file:"))) << qPrintable(programShown);
  ASSERT_EQ(messages.size(), int(std::size(cases)));
  for (int i = 0; i < int(std::size(cases)); ++i) {
    const auto &c = cases[i];
    SCOPED_TRACE(c.name);
    const QByteArray now = readFile(QString::fromLatin1(c.name));
    if (c.savedOver) {
      EXPECT_TRUE(messages[i].isEmpty()) << qPrintable(messages[i]);
      EXPECT_TRUE(now.startsWith("ZGr")) << now.left(20).toStdString();
      EXPECT_FALSE(altered[i]);
      continue;
    }
    EXPECT_EQ(now, c.bytes);
    EXPECT_TRUE(messages[i].startsWith(QStringLiteral("This text is not saved over its file, which was not read whole")))
        << qPrintable(messages[i]);
    EXPECT_TRUE(altered[i]) << "the text is on no disk";
  }
}

TEST_F(PagewrightPickerWindowTest, TheLoadFileButtonOpensTheSelectedFile) {
  writeSettingsWith(line::SyntaxColouringOn, 0);
  const QString page = writeFile(QStringLiteral("b.htm"), "<b>x</b>");
  writeFile(QStringLiteral("a.htm"), "<a>y</a>");
  start();
  QString offered;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(folder());
    // Each listing offers its first file's name.
    offered = d.txtFileName->text();
    d.selectNames({QStringLiteral("b.htm")});
    d.toolButtons.last()->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  EXPECT_EQ(offered, QStringLiteral("a.htm"));
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->Caption(), QDir::toNativeSeparators(page));
}

TEST_F(PagewrightPickerWindowTest, TheFocusKeysStopInTheTextPaneWhereItsTextTakesTheKeys) {
  writeSettingsWith(line::SyntaxColouringOn, 0);
  writeFile(QStringLiteral("a.htm"), "a");
  start();
  bool inPane = false;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(folder());
    d.ToggleTextPane();
    ASSERT_TRUE(d.QuickViewFrame->isVisible());
    QApplication::setActiveWindow(&d);
    QWidget *from = d.ListView1;
    for (int i = 0; i < 3; ++i) {  // list, name box, text pane
      press(from, Qt::Key_X, Qt::AltModifier);
      from = d.focusWidget();
    }
    for (QWidget *w = from; w; w = w->parentWidget())
      if (w == d.TXTextControl1) inPane = true;
    d.ToggleTextPane();
    d.Cancel();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  EXPECT_TRUE(inPane);
}

TEST_F(PagewrightPickerWindowTest, CtrlUAndCtrlShiftUInTheNameBoxMakeAFileNameOfIt) {
  writeSettingsWith(line::SyntaxColouringOn, 0);
  start();
  QString plain, capitals;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(folder());
    d.txtFileName->setText(QStringLiteral("a tale of two.htm"));
    QTest::keyClick(d.txtFileName, Qt::Key_U, Qt::ControlModifier);
    plain = d.txtFileName->text();
    d.txtFileName->setText(QStringLiteral("a tale of two.htm"));
    QTest::keyClick(d.txtFileName, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    capitals = d.txtFileName->text();
    d.Cancel();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_SaveAs")));
  EXPECT_EQ(plain, QStringLiteral("a_tale_of_two.htm"));
  EXPECT_EQ(capitals, QStringLiteral("A_Tale_of_Two.htm"));
}

TEST_F(PagewrightPickerWindowTest, TheFocusKeysGoRoundEveryControl) {
  writeSettingsWith(line::SyntaxColouringOn, 0);
  writeFile(QStringLiteral("a.htm"), "a");
  start();
  QList<QWidget *> visited;
  QList<QWidget *> expected;
  QWidget *afterToggle = nullptr;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(folder());
    QWidget *from = d.ListView1;
    for (int i = 0; i < 7; ++i) {
      press(from, Qt::Key_X, Qt::AltModifier);
      from = d.focusWidget();
      visited << from;
    }
    // The same key from the path box, where the suite's window takes none.
    press(d.txtFullPath, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    visited << d.focusWidget();
    press(d.ListView1, Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier);
    afterToggle = d.focusWidget();
    QWidget *pattern = d.txtSearchSpec->lineEdit()->hasFocus() ? static_cast<QWidget *>(d.txtSearchSpec->lineEdit())
                                                                 : d.txtSearchSpec;
    expected << d.ListView1 << d.txtFileName << d.txtFileName << d.txtFullPath << pattern << d.dirTree
             << d.iGridListBar << d.ListView1;
    d.Cancel();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  ASSERT_EQ(visited.size(), 8);
  // The text pane is hidden: its step leaves the focus where it was.
  EXPECT_EQ(visited[0], expected[0]);
  EXPECT_EQ(visited[1], expected[1]);
  EXPECT_EQ(visited[2], expected[2]);
  EXPECT_EQ(visited[3], expected[3]);
  EXPECT_TRUE(visited[4] == expected[4] || visited[4]->parentWidget() == expected[4] ||
              expected[4]->parentWidget() == visited[4]);
  EXPECT_EQ(visited[5], expected[5]);
  EXPECT_EQ(visited[6], expected[6]);
  EXPECT_EQ(visited[7], expected[7]);
  EXPECT_NE(afterToggle, nullptr);
}

TEST_F(PagewrightPickerWindowTest, KeypadPlusAndMinusTickTheSelectedFileWithCheckBoxesOn) {
  writeSettingsWith(line::ListCheckBoxes, 1);
  writeFile(QStringLiteral("a.htm"), "a");
  writeFile(QStringLiteral("b.htm"), "b");
  start();
  QList<bool> ticks;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(folder());
    d.ListView1->setCurrentIndex(d.listModel->index(1, 0));
    press(d.ListView1, Qt::Key_Plus, Qt::KeypadModifier);
    ticks << d.listModel->isChecked(0) << d.listModel->isChecked(1);
    press(d.ListView1, Qt::Key_Minus, Qt::KeypadModifier);
    ticks << d.listModel->isChecked(1);
    d.Cancel();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  EXPECT_EQ(ticks, (QList<bool>{false, true, false}));
}

TEST_F(PagewrightPickerWindowTest, TheListsDockingKeysPlaceThePickerAsTheMenuDoes) {
  writeSettingsWith(line::SyntaxColouringOn, 0);
  start();
  frame->setGeometry(420, 60, 300, 400);
  QRect byKey, byMenu, before;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    const QRect start(50, 50, 400, 300);
    d.setGeometry(start);
    before = d.geometry();
    press(d.ListView1, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    byKey = d.geometry();
    d.setGeometry(start);
    if (QAction *a = itemNamed(d, "mnuMoveToLeft")) a->trigger();
    byMenu = d.geometry();
    d.Cancel();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_NE(byKey, before);
  EXPECT_EQ(byKey, byMenu);
}

TEST_F(PagewrightPickerWindowTest, SavingAPageOffersThePageTypesOnly) {
  writeSettingsWith(line::SyntaxColouringOn, 0);
  start();
  type(QStringLiteral("x"));
  QString pattern;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    pattern = d.txtSearchSpec->currentText();
    d.Cancel();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Save")));
  EXPECT_EQ(pattern, QStringLiteral("*.htm;*.html;*.xhtml"));
  // The next opening has the open pattern again.
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    pattern = d.txtSearchSpec->currentText();
    d.Cancel();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  EXPECT_EQ(pattern, QString::fromLatin1(kDocumentPattern));
}

TEST_F(PagewrightPickerWindowTest, APieceInsertedWithColouringOffHasNoColour) {
  writeSettingsWith(line::SyntaxColouringOn, 0);
  start();
  ColorCode::InsertColouredHtml(*active(), G(), QStringLiteral("<b class=\"c\">&amp;</b>"), 0);
  QTextCursor c(active()->rtfText->document());
  bool anyColour = false;
  for (int i = 1; i <= active()->rtfText->textLength(); ++i) {
    c.setPosition(i);
    if (c.charFormat().hasProperty(QTextFormat::ForegroundBrush)) anyColour = true;
  }
  EXPECT_EQ(active()->rtfText->text(), QStringLiteral("<b class=\"c\">&amp;</b>"));
  EXPECT_FALSE(anyColour);

  G().settings.setValue(line::SyntaxColouringOn, 1);
  ColorCode::InsertColouredHtml(*active(), G(), QStringLiteral("<i>"), 0);
  c.setPosition(active()->rtfText->textLength());
  EXPECT_EQ(c.charFormat().foreground().color(), QColor(255, 0, 0));
}

TEST_F(PagewrightPickerWindowTest, TheTreeOpensWideEnoughForItsNamesAsFarAsTheListKeepsHalf) {
  writeSettings();
  QDir(folder()).mkpath(QStringLiteral("a folder whose name is rather long to read/inner"));
  start();
  int names = 0, tree = 0, list = 0, room = 0, defaultTree = 0;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(folder());
    d.SetTreePath(QDir(folder()).filePath(QStringLiteral("a folder whose name is rather long to read")));
    names = d.dirTree->namesWidth();
    tree = d.dirTree->viewport()->width();
    list = d.ListView1->width();
    room = d.width() - d.dirTree->x();
    defaultTree = std::max(220, d.width() / 4) - d.dirTree->x() - 4;
    d.Cancel();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  ASSERT_GT(names, defaultTree);  // the names need more than the old width
  // Either every name shows whole, or the list has come down to half the room.
  EXPECT_TRUE(tree >= names || list <= room / 2 + 12) << tree << " " << names << " " << list << " " << room;
  EXPECT_GT(tree, defaultTree);
  // Half the room, less the splitter bar and the gaps on either side of it.
  EXPECT_GE(list, room / 2 - 16);
}

// The directory lister stands open beside the program; a file request
// closes it first, so the picker of the request is the only one.
TEST_F(PagewrightPickerWindowTest, AFileRequestClosesTheDirectoryListerFirst) {
  writeSettingsWith(line::SyntaxColouringOn, 0);
  start();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_DirList")));
  ASSERT_TRUE(Pagewright::IsFormLoaded(QStringLiteral("frmMyGetFile")));
  int shownPickers = -1;
  QString caption;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    shownPickers = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName() == QLatin1String("frmMyGetFile")) ++shownPickers;
    caption = d.windowTitle();
    d.Cancel();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  EXPECT_EQ(shownPickers, 1);
  EXPECT_TRUE(caption.startsWith(QStringLiteral("Retrieve a file  ( "))) << qPrintable(caption);
  EXPECT_FALSE(Pagewright::IsFormLoaded(QStringLiteral("frmMyGetFile")));
}

// A folder removed while the picker shows it is not entered: read again,
// the list goes to the nearest folder still there and says so; a save
// then names a file in a folder that exists, an open the file the list shows.
TEST_F(PagewrightPickerWindowTest, AFolderRemovedMeanwhileIsLeftForTheNearestOneStillThere) {
  writeSettingsWith(line::SyntaxColouringOn, 0);
  ASSERT_TRUE(QDir(folder()).mkpath(QStringLiteral("sub/deeper")));
  writeFile(QStringLiteral("sub/deeper/x.htm"), "x");
  const QString page = writeFile(QStringLiteral("y.htm"), "<p>y</p>");
  start();
  QStringList reread;
  QString shownPath;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(path(QStringLiteral("sub/deeper")));
    ASSERT_EQ(d.listedNames(), QStringList{QStringLiteral("x.htm")});
    ASSERT_TRUE(QDir(path(QStringLiteral("sub"))).removeRecursively());
    press(d.ListView1, Qt::Key_Insert);
    reread = d.listedNames();
    shownPath = d.txtFullPath->text();
    d.selectNames({QStringLiteral("y.htm")});
    d.cmdRetrieve->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  EXPECT_TRUE(reread.contains(QStringLiteral("y.htm"))) << qPrintable(reread.join(u','));
  EXPECT_FALSE(reread.contains(QStringLiteral("x.htm")));
  EXPECT_EQ(QDir::cleanPath(shownPath), QDir::cleanPath(folder()));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("This folder no longer exists:\r\n\r\n") +
                                                    QDir::toNativeSeparators(path(QStringLiteral("sub/deeper")))))
      << qPrintable(prompts().messages[0].text);
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->Caption(), QDir::toNativeSeparators(page));
}

}  // namespace
}  // namespace vh::pagewright::test
