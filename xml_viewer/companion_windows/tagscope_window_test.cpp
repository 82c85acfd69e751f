#include <QMenuBar>
#include <QMenu>
#include <QGuiApplication>
#include <QClipboard>
#include <QPushButton>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTreeView>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "xml_viewer/companion_windows/test_tagscope.h"
#include "xml_viewer/viewer/settings_window.h"
#include "xml_viewer/viewer/tagscope_settings.h"

namespace vh::xml::test {
namespace {

const QByteArray kCatalog =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<catalog>\n"
    "  <book id=\"1\">\n    <title>Caf\xC3\xA9</title>\n  </book>\n"
    "  <book id=\"2\">\n    <title>Na\xC3\xAFve</title>\n  </book>\n"
    "</catalog>\n";

class TagscopeWindow : public TagscopeTest {
 protected:
  void openCatalog() {
    writeData(QStringLiteral("catalog.xml"), kCatalog);
    chooseInData(QStringLiteral("catalog.xml"));
    trigger("mnuFile_Open");
    chooser = nullptr;
    prompts().messages.clear();
  }
  QModelIndex node(const QString &key) const {
    return window_->treeModel->indexOf(window_->treeModel->table()->nodeForKey(key));
  }
  void keyInTree(int qtKey, Qt::KeyboardModifiers mods) {
    QKeyEvent press(QEvent::KeyPress, qtKey, mods), release(QEvent::KeyRelease, qtKey, mods);
    QApplication::sendEvent(w().tvTreeView, &press);
    QApplication::sendEvent(w().tvTreeView, &release);
  }
};

TEST_F(TagscopeWindow, OpenThroughTheChooserBuildsTheTreeAndLoadsThePane) {
  w().startUp({});
  prompts().messages.clear();
  openCatalog();
  EXPECT_EQ(choosers, 1);
  EXPECT_EQ(chooserTitle.toStdString(), "Open XML file  |  1 files matching *.XML  |  Total size: " + std::to_string(kCatalog.size()));
  EXPECT_EQ(w().CurrentFile, data(QStringLiteral("catalog.xml")));
  EXPECT_EQ(w().windowTitle(), data(QStringLiteral("catalog.xml")));
  EXPECT_EQ(w().CurrentFolder, path(QStringLiteral("data")));
  EXPECT_TRUE(prompts().messages.isEmpty());
  ASSERT_EQ(w().treeModel->rowCount(), 1);
  EXPECT_EQ(w().treeModel->data(w().treeModel->index(0, 0), Qt::DisplayRole).toString(), u"catalog");
  EXPECT_EQ(w().treeModel->keyOf(node(QStringLiteral(":0:1:0"))), u":0:1:0");
  EXPECT_TRUE(w().tvTreeView->isExpanded(w().treeModel->index(0, 0)));
  EXPECT_FALSE(w().tvTreeView->isExpanded(node(QStringLiteral(":0:0"))));
  EXPECT_TRUE(w().XML_contents->text().contains(QStringLiteral("Caf\u00e9")));
  EXPECT_EQ(w().XmlVersionInfo, u"xml version=\"1.0\" encoding=\"UTF-8\"");
  EXPECT_FALSE(w().TextAltered);
}

// A long file opens with the caret at its start, and the shown pane lays
// out only what it shows: carried to the end, the caret would have the
// whole text laid out at once.
TEST_F(TagscopeWindow, OpenLeavesTheCaretAtTheStartAndTheRestOfTheTextUnlaidOut) {
  QByteArray xml = "<?xml version=\"1.0\"?>\n<list>\n";
  for (int i = 0; i < 20000; ++i) xml += "  <item n=\"" + QByteArray::number(i) + "\">entry</item>\n";
  xml += "</list>\n";
  w().resize(900, 600);
  w().show();
  writeData(QStringLiteral("long.xml"), xml);
  chooseInData(QStringLiteral("long.xml"));
  trigger("mnuFile_Open");
  chooser = nullptr;
  w().selectTab(2);
  QApplication::processEvents();
  EXPECT_EQ(w().XML_contents->selStart(), 0);
  const QTextDocument *doc = w().XML_contents->document();
  ASSERT_GT(doc->blockCount(), 20000);
  EXPECT_EQ(doc->lastBlock().layout()->lineCount(), 0) << "the last line was laid out";
  EXPECT_GT(doc->firstBlock().layout()->lineCount(), 0);
}

TEST_F(TagscopeWindow, TheChooserListsXmlPatternsAndRefusesOtherFiles) {
  w().startUp({});
  writeData(QStringLiteral("notes.txt"), "x");
  QStringList patterns;
  chooser = [&](frmMyGetFile &d) {
    for (int i = 0; i < d.txtSearchSpec->count(); ++i) patterns << d.txtSearchSpec->itemText(i);
    EXPECT_EQ(d.txtSearchSpec->currentText(), u"*.xml");
    d.show();
    d.GoToFolder(path(QStringLiteral("data")));
    d.txtSearchSpec->setCurrentText(QStringLiteral("*.txt"));
    d.clearLastListedPath();
    d.ListFiles();
    ASSERT_GT(d.listModel->rowCount(), 0);
    const QString modified = d.listModel->index(0, ColModified).data().toString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}  \\d\\d:\\d\\d [AP]M$")).match(modified).hasMatch())
        << modified.toStdString();
    d.selectNames({QStringLiteral("notes.txt")});
    EXPECT_EQ(d.cmdRetrieve->text(), u"&Retrieve");
    d.AcceptChoice();
  };
  prompts().messages.clear();
  trigger("mnuFile_Open");
  EXPECT_EQ(patterns, (QStringList{QStringLiteral("*.xml"), QStringLiteral("*.txt"), QStringLiteral("*.xml;*.txt"),
                                   QStringLiteral("*.*")}));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Not an XML file: \r\n\r\n") + data(QStringLiteral("notes.txt")));
  EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
  EXPECT_EQ(w().CurrentFile, kNewFileName);
}

TEST_F(TagscopeWindow, TheChooserAsksAboutNamesTheCodePageCannotShowAndNamesRowOne) {
  w().startUp({});
  writeData(QStringLiteral("b.xml"), "<b/>");
  writeData(QStringLiteral("\u540d.xml"), "<c/>");
  writeFile(QStringLiteral("GlyphAtlas"), "");  // the Unicode file explorer beside the program
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started.append(s);
    return true;
  });
  QString nameBox;
  int rowsAfterInsert = 0;
  chooser = [&](frmMyGetFile &d) {
    d.show();
    d.txtFileName->clear();
    d.GoToFolder(path(QStringLiteral("data")));
    nameBox = d.txtFileName->text();
    // Insert re-reads the folder: the question comes again.
    writeData(QStringLiteral("c.xml"), "<c/>");
    QTest::keyClick(d.ListView1, Qt::Key_Insert);
    rowsAfterInsert = d.listModel->rowCount();
    d.Cancel();
  };
  prompts().messages.clear();
  prompts().queueAnswer(mb::Yes);
  prompts().queueAnswer(mb::No);
  trigger("mnuFile_Open");
  setProgramStarter({});
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("Errors reading file(s) - possibly due to Unicode symbols.\r\n\r\nLoad Windows Explorer to "
                           "check?\r\n\r\n( Press Insert key afterwards to reread directory. )\r\n"));
  EXPECT_EQ(prompts().messages[0].icon, mb::Exclamation);
  // Yes starts the Unicode file explorer on the listed folder.
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, path(QStringLiteral("GlyphAtlas")));
  EXPECT_EQ(started[0].arguments, QStringList{path(QStringLiteral("data"))});
  // Row 1, sorted by name, is the name box's in open mode.
  EXPECT_EQ(nameBox, QStringLiteral("b.xml"));
  EXPECT_EQ(rowsAfterInsert, 3);
}

TEST_F(TagscopeWindow, TheChooserInSaveModeKeepsTheTypedNameAfterAListing) {
  w().startUp({});
  openCatalog();
  QString nameBox;
  chooser = [&](frmMyGetFile &d) {
    d.show();
    d.txtFileName->setText(QStringLiteral("mine.xml"));
    d.GoToFolder(path(QStringLiteral("data")));
    nameBox = d.txtFileName->text();
    d.Cancel();
  };
  trigger("mnuFile_SaveAs");
  EXPECT_EQ(nameBox, QStringLiteral("mine.xml"));
}

TEST_F(TagscopeWindow, TheNextOpeningSelectsTheFileTakenLastAloneAndTakesOnlyIt) {
  w().startUp({});
  writeData(QStringLiteral("a.xml"), "<a/>");
  writeData(QStringLiteral("b.xml"), "<b/>");
  chooseInData(QStringLiteral("b.xml"));
  trigger("mnuFile_Open");
  ASSERT_EQ(w().CurrentFile, data(QStringLiteral("b.xml")));
  QStringList selected;
  QString nameBox;
  chooser = [&](frmMyGetFile &d) {
    d.show();
    QCoreApplication::processEvents();
    selected = d.selectedNames();
    nameBox = d.txtFileName->text();
    d.TakeSelectedFiles();  // Enter in the list
  };
  // Ctrl, still held while the chooser fills its list, would add to the
  // selection rather than make one.
  w().show();
  QApplication::setActiveWindow(&w());
  QTest::keyClick(&w(), Qt::Key_O, Qt::ControlModifier);  // "&Open"
  EXPECT_EQ(selected, QStringList{QStringLiteral("b.xml")}) << "row 1 is unselected first";
  EXPECT_EQ(nameBox, u"b.xml");
  EXPECT_EQ(Host::current().MarkedFileCount, 1);
  EXPECT_EQ(w().CurrentFile, data(QStringLiteral("b.xml")));
}

TEST_F(TagscopeWindow, LevelCommandsAndTreeKeysOpenAndCloseWholeLevels) {
  w().startUp({});
  openCatalog();
  const QModelIndex root = w().treeModel->index(0, 0), book = node(QStringLiteral(":0:0"));
  trigger("mnuView_OpenTree");  // Ctrl+R
  EXPECT_EQ(w().ExpansionLevel, 2);
  EXPECT_TRUE(w().tvTreeView->isExpanded(book));
  trigger("mnuView_OpenTree");  // at the deepest level it stays there
  EXPECT_EQ(w().ExpansionLevel, 3);
  trigger("mnuView_OpenTree");
  EXPECT_EQ(w().ExpansionLevel, 3);
  keyInTree(Qt::Key_Left, Qt::ControlModifier);
  EXPECT_EQ(w().ExpansionLevel, 2);
  keyInTree(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(w().ExpansionLevel, 1);
  EXPECT_FALSE(w().tvTreeView->isExpanded(book));
  EXPECT_TRUE(w().tvTreeView->isExpanded(root));
  keyInTree(Qt::Key_Left, Qt::ShiftModifier);  // not a level key
  EXPECT_EQ(w().ExpansionLevel, 1);
  trigger("mnuView_CloseTree");  // level 1 stays
  EXPECT_EQ(w().ExpansionLevel, 1);
  keyInTree(Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(w().ExpansionLevel, 2);
  keyInTree(Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(w().ExpansionLevel, 3);
  keyInTree(Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_EQ(w().ExpansionLevel, 2);
  keyInTree(Qt::Key_L, Qt::AltModifier);
  EXPECT_EQ(w().ExpansionLevel, 1);
  trigger("mnuOpenTreeEntirely");
  EXPECT_EQ(w().ExpansionLevel, 3);
  EXPECT_TRUE(w().tvTreeView->isExpanded(node(QStringLiteral(":0:1"))));
  EXPECT_EQ(w().tvTreeView->currentNodeIndex(), root);
}

TEST_F(TagscopeWindow, ANodeClosedOrOpenedByHandFollowsTheLevelAgain) {
  w().startUp({});
  openCatalog();
  const QModelIndex root = w().treeModel->index(0, 0), book = node(QStringLiteral(":0:1"));
  trigger("mnuOpenTreeEntirely");
  ASSERT_TRUE(w().tvTreeView->isExpanded(book));
  w().tvTreeView->collapse(book);
  trigger("mnuOpenTreeEntirely");  // the same level: the closed node opens again
  EXPECT_TRUE(w().tvTreeView->isExpanded(book));
  trigger("mnuOpenTreeEntirely");
  EXPECT_TRUE(w().tvTreeView->isExpanded(book));
  keyInTree(Qt::Key_L, Qt::AltModifier);
  keyInTree(Qt::Key_L, Qt::AltModifier);
  ASSERT_EQ(w().ExpansionLevel, 1);
  w().tvTreeView->expand(book);
  w().tvTreeView->setCurrentNodeIndex(book);
  trigger("mnuView_CloseTree");  // level 1 again: the opened node closes and the first is current
  EXPECT_FALSE(w().tvTreeView->isExpanded(book));
  EXPECT_TRUE(w().tvTreeView->isExpanded(root));
  EXPECT_EQ(w().tvTreeView->currentNodeIndex(), root);
  openCatalog();  // another file lays its tree out afresh
  trigger("mnuOpenTreeEntirely");
  EXPECT_TRUE(w().tvTreeView->isExpanded(node(QStringLiteral(":0:1"))));
}

TEST_F(TagscopeWindow, LevelCommandsOnAnEmptyTreeSetLevelOne) {
  w().startUp({});
  w().ExpansionLevel = 5;
  // Greyed in the menu without a tree; the keys of the tree still reach it.
  w().OpenTreeOneLevel();
  EXPECT_EQ(w().ExpansionLevel, 1);
}

TEST_F(TagscopeWindow, NodeClicksShowTheSectionOrSelectItInThePane) {
  // Line ends of one character: the pane counts each as two.
  QByteArray lf = kCatalog;
  writeData(QStringLiteral("lf.xml"), lf);
  w().startUp({});
  chooseInData(QStringLiteral("lf.xml"));
  trigger("mnuFile_Open");
  trigger("mnuEdit_ViewSection");  // Shift+F5: tab 1
  w().NodeClick(node(QStringLiteral(":0:1:0")));
  EXPECT_EQ(w().txtRTF->toPlainText(), QStringLiteral("<title>Na\u00efve</title>"));
  EXPECT_EQ(w().ClickedNodeLabel, u"title");
  trigger("mnuEdit_EditFileContents");  // F5: tab 2
  w().NodeClick(node(QStringLiteral(":0:1")));
  EXPECT_EQ(w().XML_contents->selText(), QStringLiteral("<book id=\"2\">\r\n    <title>Na\u00efve</title>\r\n  </book>"));
  // After an edit the section is found where it moved to.
  w().XML_contents->setSelStart(0);
  w().XML_contents->setSelText(QStringLiteral("<!-- new -->"));
  w().NodeClick(node(QStringLiteral(":0:0:0")));
  EXPECT_EQ(w().XML_contents->selText(), QStringLiteral("<title>Caf\u00e9</title>"));
  // A section that is no longer in the text leaves the selection alone.
  const int start = w().XML_contents->selStart();
  w().XML_contents->setSelStart(w().XML_contents->text().indexOf(QLatin1String("Na")));
  w().XML_contents->setSelLength(2);
  w().XML_contents->setSelText(QStringLiteral("No"));
  w().XML_contents->setSelStart(start);
  w().NodeClick(node(QStringLiteral(":0:1:0")));
  EXPECT_EQ(w().XML_contents->selStart(), start);
}

// Saved after an edit, the text is no longer the one the tree was read
// from: a node reached in the tree selects its section where it now stands.
TEST_F(TagscopeWindow, ANodeReachedAfterAnEditAndASaveSelectsItsSectionWhereItNowIs) {
  w().startUp({});
  openCatalog();
  trigger("mnuEdit_EditFileContents");  // F5: tab 2
  w().XML_contents->setSelStart(int(w().XML_contents->text().indexOf(QLatin1String("<catalog>"))));
  w().XML_contents->setSelText(QStringLiteral("<!-- a comment before the catalog -->\r\n"));
  trigger("mnuFile_Save");
  ASSERT_FALSE(w().TextAltered);
  w().tvTreeView->setCurrentNodeIndex(node(QStringLiteral(":0")));
  keyInTree(Qt::Key_Down, Qt::NoModifier);
  EXPECT_EQ(w().ClickedNodeLabel, u"book");
  EXPECT_EQ(w().XML_contents->selText(), QStringLiteral("<book id=\"1\">\r\n    <title>Caf\u00e9</title>\r\n  </book>"));
}

TEST_F(TagscopeWindow, ANodeClickedInTheTreeShowsItsSelectionInThePane) {
  w().startUp({});
  openCatalog();
  w().show();
  trigger("mnuEdit_EditFileContents");
  QApplication::setActiveWindow(&w());
  w().tvTreeView->setFocus();
  w().NodeClick(node(QStringLiteral(":0:1")));
  ASSERT_EQ(w().XML_contents->selText(), QStringLiteral("<book id=\"2\">\r\n    <title>Na\u00efve</title>\r\n  </book>"));
  ASSERT_FALSE(w().XML_contents->editor()->hasFocus()) << "the focus stays in the tree";
  // The selection is drawn although the pane has no focus.
  QTextEdit *editor = w().XML_contents->editor();
  const QImage shot = editor->viewport()->grab().toImage();
  const QColor highlight = QApplication::palette(editor).color(QPalette::Active, QPalette::Highlight);
  int marked = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (QColor(shot.pixel(x, y)) == highlight) ++marked;
  EXPECT_GT(marked, 200);
}

TEST_F(TagscopeWindow, ExportShowsTheTreeAsIndentedTextInTheTextWindow) {
  w().startUp({});
  openCatalog();
  trigger("mnuTreeToClp");  // Ctrl+F5
  EXPECT_EQ(textWindows, 1);
  EXPECT_EQ(shownCaption, u"Untitled.rtf");
  EXPECT_EQ(shownText.toStdString(), "catalog\r\n\tbook\r\n\t\ttitle\r\n\tbook\r\n\t\ttitle\r\n");
  EXPECT_EQ(w().ExpansionLevel, 3);
  // The side panel's row 3 and the tree's pop-up run the same export.
  Q_EMIT w().iGrid1->DblClick(3, 1);
  EXPECT_EQ(textWindows, 2);
}

// Esc ends the text window through QDialog::done(), which sends no close
// event: a changed text is still asked about, "No" keeps the window, and
// the place is kept once it goes.
TEST_F(TagscopeWindow, EscOnTheTextWindowAsksAboutAChangedTextAndKeepsThePlace) {
  w().startUp({});
  openCatalog();
  bool keptOnNo = false, goneOnYes = false;
  QStringList asked;
  QSize size;
  frmShowText::setRunner([&](frmShowText &t) {
    t.show();
    t.resize(610, 430);
    size = t.frameGeometry().size();  // the whole window, frame included
    t.TextControl1->editor()->insertPlainText(QStringLiteral("typed "));
    ASSERT_TRUE(t.TextControl1->dataChanged());
    prompts().clear();
    prompts().queueAnswer(mb::No);
    QTest::keyClick(&t, Qt::Key_Escape);
    keptOnNo = t.isVisible();
    QApplication::processEvents();
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(&t, Qt::Key_Escape);
    goneOnYes = !t.isVisible();
    for (const auto &m : prompts().messages) asked << m.text;
  });
  Host::current().setSetting(QStringLiteral("TextWindow.Width"), 0);
  trigger("mnuTreeToClp");
  const QString question = QStringLiteral("Text has been altered. Close text window nonetheless?");
  EXPECT_EQ(asked, QStringList({question, question}));
  EXPECT_TRUE(keptOnNo);
  EXPECT_TRUE(goneOnYes);
  EXPECT_EQ(Host::current().setting(QStringLiteral("TextWindow.Width")).toInt(), pixelsToTwips(size.width()));
}

TEST_F(TagscopeWindow, SidePanelRowsRunTheirCommandsAndKeepTheCurrentRow) {
  w().startUp({});
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started.append(s);
    return true;
  });
  QDir().mkpath(path(QStringLiteral("VH_Seeker")));
  writeFile(QStringLiteral("VH_Seeker/VH_Seeker"), "#!/bin/sh\n");
  w().iGrid1->setCurRow(4);
  Q_EMIT w().iGrid1->DblClick(7, 1);
  ASSERT_EQ(started.size(), 1);
  EXPECT_TRUE(started[0].program.endsWith(QLatin1String("VH_Seeker/VH_Seeker")));
  EXPECT_EQ(w().iGrid1->CurRow(), 4);
  int settingsShown = 0;
  frmSettings::setRunner([&](frmSettings &) { ++settingsShown; });
  Q_EMIT w().iGrid1->DblClick(13, 1);  // the settings window
  frmSettings::setRunner({});
  EXPECT_EQ(settingsShown, 1);
  Q_EMIT w().iGrid1->DblClick(9, 1);  // the directory lister
  EXPECT_EQ(choosers, 1);
  Q_EMIT w().iGrid1->DblClick(16, 1);  // no such row
  EXPECT_EQ(choosers, 1);
  setProgramStarter(nullptr);
}

TEST_F(TagscopeWindow, AnEditMarksTheTextAlteredAndNewAsksAboutIt) {
  w().startUp({});
  openCatalog();
  EXPECT_TRUE(w().panelAltered->text().isEmpty());
  w().XML_contents->setSelStart(0);
  w().XML_contents->setSelText(QStringLiteral(" "));
  EXPECT_TRUE(w().TextAltered);
  EXPECT_EQ(w().panelAltered->text(), u"Text altered");
  // Yes, the chooser cancelled: asked again; then No empties the window.
  prompts().queueAnswer(mb::Yes);
  prompts().queueAnswer(mb::No);
  trigger("mnuFile_New");
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("The following text has changed.\r\n\r\n") +
                                            data(QStringLiteral("catalog.xml")) +
                                            QStringLiteral("\r\n\r\nDo you want to save the changes?\r\n"));
  EXPECT_EQ(prompts().messages[0].buttons, mb::YesNoCancel);
  EXPECT_EQ(choosers, 2);
  EXPECT_EQ(w().treeModel->rowCount(), 0);
  EXPECT_EQ(w().CurrentFile, kNewFileName);
  EXPECT_EQ(w().windowTitle(), kNewFileName) << "the caption no longer names the file put away";
  EXPECT_TRUE(w().XML_contents->text().isEmpty());
  EXPECT_EQ(w().currentTab(), 1);
  EXPECT_FALSE(w().TextAltered);
  // The file on disk is untouched.
  EXPECT_EQ(readFile(QStringLiteral("data/catalog.xml")), kCatalog);
}

TEST_F(TagscopeWindow, TheStatusPanelsKeepTheirTextsBesideTheirPictures) {
  // The panels' pictures beside the program.
  for (const char *name : {"drive.ico", "is_alter.ico", "no_alter.ico"}) {
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path(QString::fromLatin1(name)), "PNG"));
  }
  w().startUp({});
  openCatalog();
  EXPECT_EQ(w().panelDrive->text(), QDir::toNativeSeparators(path(QStringLiteral("data"))));
  EXPECT_EQ(w().panelDrive->picture(), path(QStringLiteral("drive.ico")));
  EXPECT_EQ(w().panelAltered->picture(), path(QStringLiteral("no_alter.ico")));
  w().XML_contents->setSelStart(0);
  w().XML_contents->setSelText(QStringLiteral(" "));
  EXPECT_EQ(w().panelAltered->text(), u"Text altered");
  EXPECT_EQ(w().panelAltered->picture(), path(QStringLiteral("is_alter.ico")));
  EXPECT_EQ(w().panelAltered->toolTip(), u"State of current text");
  EXPECT_EQ(w().panelDrive->toolTip(), u"Current directory");
  EXPECT_TRUE(w().panelTime->picture().isEmpty()) << "no clock.ico beside the program";
}

TEST_F(TagscopeWindow, TheSidePanelShowsEachIconAboveItsCentredCaption) {
  w().startUp({});
  w().show();
  Grid *g = w().iGrid1;
  QTableView *view = g->view();
  const QImage shot = view->viewport()->grab().toImage();
  // The second row, which is not the current one: "Open tree".
  const QRect cell = view->visualRect(view->model()->index(1, 0)) & shot.rect();
  const QColor panel = QColor(shot.pixel(cell.right() - 1, cell.top() + 1));
  QRect drawn;
  for (int y = cell.top(); y <= cell.bottom(); ++y)
    for (int x = cell.left(); x <= cell.right(); ++x)
      if (const QColor c(shot.pixel(x, y));
          std::abs(c.red() - panel.red()) + std::abs(c.green() - panel.green()) + std::abs(c.blue() - panel.blue()) > 90)
        drawn |= QRect(x, y, 1, 1);
  ASSERT_FALSE(drawn.isNull());
  EXPECT_NEAR(drawn.center().x(), view->visualRect(view->model()->index(1, 0)).center().x(), 4) << "centred";
  EXPECT_GT(drawn.height(), cell.height() / 2) << "the icon above the caption";
}

TEST_F(TagscopeWindow, TheSidePanelDrawsItsFifteenIconsAtThirtyTwoPixels) {
  w().startUp({});
  w().show();
  Grid *g = w().iGrid1;
  QTableView *view = g->view();
  for (int row = 1; row <= 15; ++row) {
    ASSERT_EQ(g->CellIcon(row, 1), row);
    const QList<QSize> sizes = g->image(row).availableSizes();
    ASSERT_FALSE(sizes.isEmpty()) << row;
    EXPECT_EQ(sizes.first(), QSize(32, 32)) << row;
  }
  // What the panel draws: the picture of row 2 ("Open tree") above its caption.
  const QImage shot = view->viewport()->grab().toImage();
  const QRect cell = view->visualRect(view->model()->index(1, 0)) & shot.rect();
  const QColor panel = QColor(shot.pixel(cell.right() - 1, cell.top() + 1));
  int widest = 0;
  for (int y = cell.top(); y < cell.top() + 36 && y <= cell.bottom(); ++y) {
    int left = -1, right = -1;
    for (int x = cell.left(); x <= cell.right(); ++x)
      if (const QColor c(shot.pixel(x, y));
          std::abs(c.red() - panel.red()) + std::abs(c.green() - panel.green()) + std::abs(c.blue() - panel.blue()) > 90) {
        if (left < 0) left = x;
        right = x;
      }
    if (left >= 0) widest = std::max(widest, right - left + 1);
  }
  EXPECT_GT(widest, 20) << "a large icon, not the style's 16-pixel one";
}

TEST_F(TagscopeWindow, CommandsWithNothingToActOnAreGreyedUntilTheyCan) {
  w().startUp({});
  QPushButton *newButton = w().findChild<QPushButton *>(QStringLiteral("cmdNewFile"));
  ASSERT_NE(newButton, nullptr);
  for (const char *name : {"mnuFile_New", "mnuEdit_Copy", "mnuEdit_Cut", "mnuEdit_Paste", "mnuView_OpenTree",
                           "mnuView_CloseTree", "mnuOpenTreeEntirely"})
    EXPECT_FALSE(w().action(QString::fromLatin1(name))->isEnabled()) << name;
  EXPECT_TRUE(w().action(QStringLiteral("mnuToggleIcon"))->isEnabled()) << "the style is kept for the next tree";
  EXPECT_FALSE(newButton->isEnabled());
  for (const char *name : {"cmdOpenTree", "cmdCloseTree", "cmdOpenTreeEntirely"}) {
    QPushButton *b = w().findChild<QPushButton *>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    EXPECT_FALSE(b->isEnabled()) << name;
  }
  EXPECT_TRUE(w().action(QStringLiteral("mnuFile_Open"))->isEnabled()) << "needs no text";
  openCatalog();
  EXPECT_TRUE(w().action(QStringLiteral("mnuFile_New"))->isEnabled());
  EXPECT_TRUE(newButton->isEnabled());
  for (const char *name : {"mnuView_OpenTree", "mnuView_CloseTree", "mnuOpenTreeEntirely", "mnuToggleIcon"})
    EXPECT_TRUE(w().action(QString::fromLatin1(name))->isEnabled()) << name;
  EXPECT_TRUE(w().findChild<QPushButton *>(QStringLiteral("cmdOpenTree"))->isEnabled());
  w().selectTab(2);
  w().XML_contents->setSelStart(0);
  w().XML_contents->setSelLength(5);
  QGuiApplication::clipboard()->setText(QStringLiteral("<x/>"));
  for (QMenu *m : w().menuBar()->findChildren<QMenu *>()) {
    QMetaObject::invokeMethod(m, "aboutToShow");
  }
  for (const char *name : {"mnuEdit_Copy", "mnuEdit_Cut", "mnuEdit_Paste"})
    EXPECT_TRUE(w().action(QString::fromLatin1(name))->isEnabled()) << name;
}

TEST_F(TagscopeWindow, ExplorerSaysWhenNoFileManagerCanShowTheFolder) {
  w().startUp({});
  setUrlOpener([](const QUrl &) { return false; });
  prompts().messages.clear();
  trigger("mnuMisc_Explorer");
  trigger("mnuPopExplorer1");
  setUrlOpener({});
  ASSERT_EQ(prompts().messages.size(), 2);
  for (const auto &m : prompts().messages) {
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("No file manager could be started")));
    EXPECT_TRUE(m.text.contains(QDir::toNativeSeparators(QDir::currentPath())));
  }
}

TEST_F(TagscopeWindow, NewWithCancelKeepsEverything) {
  w().startUp({});
  openCatalog();
  w().XML_contents->setSelText(QStringLiteral("x"));
  prompts().queueAnswer(mb::Cancel);
  trigger("mnuFile_New");
  EXPECT_EQ(w().treeModel->rowCount(), 1);
  EXPECT_TRUE(w().TextAltered);
  // An Open that asked first stops too.
  prompts().queueAnswer(mb::Cancel);
  const int before = choosers;
  trigger("mnuFile_Open");
  EXPECT_EQ(choosers, before);
}

TEST_F(TagscopeWindow, SaveAsAsksBeforeOverwritingAndWritesTheFileAsItCame) {
  w().startUp({});
  openCatalog();
  writeData(QStringLiteral("other.xml"), "old");
  w().XML_contents->setSelStart(0);
  w().XML_contents->setSelText(QStringLiteral("<!-- \u00fc -->\r\n"));
  chooseInData(QStringLiteral("other.xml"));
  prompts().queueAnswer(mb::No);  // the window stays open: the test's driver then ends it
  trigger("mnuFile_SaveAs");
  ASSERT_GE(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("The following file exists on disk :\r\n\r\nother.xml\r\n\r\nDo you wish to overwrite it ?\r\n\r\n"
                           "Current directory :\r\n\r\n") +
                QDir::toNativeSeparators(path(QStringLiteral("data"))) + QStringLiteral("\r\n\r\n"));
  EXPECT_EQ(prompts().messages[0].defaultButton, 2);
  EXPECT_EQ(readFile(QStringLiteral("data/other.xml")), "old");
  prompts().messages.clear();
  prompts().queueAnswer(mb::Yes);
  trigger("mnuFile_SaveAs");
  EXPECT_TRUE(w().SavedByDialog);
  EXPECT_EQ(w().CurrentFile, data(QStringLiteral("other.xml")));
  // UTF-8 and LF line ends, as the file came.
  EXPECT_EQ(readFile(QStringLiteral("data/other.xml")), QByteArray("<!-- \xC3\xBC -->\n") + kCatalog);
  EXPECT_FALSE(w().TextAltered);
  // Save then writes to that path without asking.
  w().XML_contents->setSelStart(0);
  w().XML_contents->setSelText(QStringLiteral("<!-- a -->"));
  prompts().messages.clear();
  trigger("mnuFile_Save");
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_TRUE(readFile(QStringLiteral("data/other.xml")).startsWith("<!-- a --><!--"));
}

// A link whose target is gone is a name in use all the same: saving under
// it asks first, and No writes nothing, neither the link nor its target.
TEST_F(TagscopeWindow, SaveAsOverALinkToNothingAsksFirst) {
  w().startUp({});
  openCatalog();
  QDir().mkpath(path(QStringLiteral("elsewhere")));
  const QString target = path(QStringLiteral("elsewhere/gone.xml"));
  ASSERT_TRUE(QFile::link(target, data(QStringLiteral("link.xml"))));
  w().XML_contents->setSelStart(0);
  w().XML_contents->setSelText(QStringLiteral("<!-- a -->"));
  chooseInData(QStringLiteral("link.xml"));
  prompts().queueAnswer(mb::No);  // the window stays open: the test's driver then ends it
  trigger("mnuFile_SaveAs");
  ASSERT_GE(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(
      QStringLiteral("The following file exists on disk :\r\n\r\nlink.xml\r\n\r\nDo you wish to overwrite it ?")));
  EXPECT_FALSE(w().SavedByDialog);
  EXPECT_TRUE(w().TextAltered);
  EXPECT_FALSE(QFileInfo::exists(target));
  EXPECT_TRUE(QFileInfo(data(QStringLiteral("link.xml"))).isSymLink());
}

TEST_F(TagscopeWindow, SaveAsNamesTheNewFileAndAFailedOneKeepsTheFileItHad) {
  w().startUp({});
  openCatalog();
  const QString catalog = data(QStringLiteral("catalog.xml"));
  w().XML_contents->setSelStart(0);
  w().XML_contents->setSelText(QStringLiteral("<!-- a -->"));
  // A folder of the name typed: the write fails, whoever runs it.
  QDir().mkpath(data(QStringLiteral("taken.xml")));
  chooseInData(QStringLiteral("taken.xml"));
  prompts().queueAnswer(mb::Yes);  // overwrite
  trigger("mnuFile_SaveAs");
  EXPECT_FALSE(w().SavedByDialog);
  EXPECT_TRUE(w().TextAltered);
  EXPECT_EQ(w().CurrentFile, catalog);
  EXPECT_EQ(w().windowTitle(), catalog);
  chooseInData(QStringLiteral("copy.xml"));
  trigger("mnuFile_SaveAs");
  chooser = nullptr;
  EXPECT_TRUE(w().SavedByDialog);
  EXPECT_EQ(w().windowTitle(), data(QStringLiteral("copy.xml")));
  EXPECT_EQ(readFile(QStringLiteral("data/catalog.xml")), QByteArray(kCatalog));
  EXPECT_TRUE(readFile(QStringLiteral("data/copy.xml")).startsWith("<!-- a -->"));
}

// The chooser's own size when it was never placed or was saved too small,
// its centring on the main window and its list's columns.
TEST_F(TagscopeWindow, TheChooserOpensAtItsOwnSizeAndCentresOnTheMainWindow) {
  w().startUp({});
  w().show();
  w().setGeometry(40, 30, 760, 520);
  writeData(QStringLiteral("a.xml"), "<r/>");
  const struct {
    int savedWidth, savedHeight, width, height;
  } cases[] = {{0, 0, 11616, 7404}, {3000, 1200, 11616, 7404}, {9000, 6000, 9000, 6000}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.savedWidth);
    w().settings.setValue(line::ChooserWidth, c.savedWidth);
    w().settings.setValue(line::ChooserHeight, c.savedHeight);
    TwipsRect opened, centred;
    int nameWidth = 0, sizeWidth = 0, modifiedWidth = 0, listWidth = 0;
    bool typeShown = true;
    int modifiedGap = -1, modifiedEnd = 0, openedListWidth = 0;
    chooser = [&](frmMyGetFile &d) {
      opened = placementOf(&d);
      d.show();
      d.GoToFolder(path(QStringLiteral("data")));
      QApplication::processEvents();
      // At its opening size: three columns side by side, Modified whole.
      QHeaderView *header = d.ListView1->header();
      typeShown = !header->isSectionHidden(ColType) && header->sectionSize(ColType) > 0;
      modifiedGap = header->sectionPosition(ColModified) - (header->sectionPosition(ColSize) + header->sectionSize(ColSize));
      modifiedEnd = header->sectionViewportPosition(ColModified) + header->sectionSize(ColModified);
      openedListWidth = d.ListView1->viewport()->width();
      QAction *centre = d.findChild<QAction *>(QStringLiteral("mnuView_CentreScreen"));
      ASSERT_NE(centre, nullptr);
      centre->trigger();
      QApplication::processEvents();
      centred = placementOf(&d);
      listWidth = d.ListView1->viewport()->width();
      nameWidth = d.ListView1->columnWidth(ColName);
      sizeWidth = d.ListView1->columnWidth(ColSize);
      modifiedWidth = d.ListView1->columnWidth(ColModified);
      d.Cancel();
    };
    trigger("mnuFile_Open");
    EXPECT_NEAR(opened.width, c.width, 15);
    EXPECT_NEAR(opened.height, c.height, 15);
    const TwipsRect main = placementOf(&w());
    EXPECT_NEAR(centred.width, main.width * 0.95, 30);
    EXPECT_NEAR(centred.height, main.height * 0.95, 30);
    EXPECT_NEAR(centred.left + centred.width / 2, main.left + main.width / 2, 30);
    EXPECT_NEAR(centred.top + centred.height / 2, main.top + main.height / 2, 30);
    EXPECT_FALSE(typeShown);
    EXPECT_EQ(modifiedGap, 0);
    EXPECT_LE(modifiedEnd, openedListWidth);
    EXPECT_NEAR(nameWidth, listWidth * 27 / 48, 1);
    EXPECT_NEAR(sizeWidth, listWidth / 10, 1);
    EXPECT_NEAR(modifiedWidth, listWidth / 5, 1);
  }
}

TEST_F(TagscopeWindow, TheChooserInSaveModeCopiesNamesAndRefusesEmptyOnes) {
  w().startUp({});
  openCatalog();
  w().XML_contents->setSelText(QStringLiteral("x"));
  chooser = [this](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(path(QStringLiteral("data")));
    EXPECT_EQ(d.cmdRetrieve->text(), u"&Save");
    d.selectNames({QStringLiteral("catalog.xml")});
    d.ListView1->setCurrentIndex(d.listModel->index(0, 0));
    d.txtFileName->clear();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(d.ListView1, &enter);
    EXPECT_EQ(d.txtFileName->text(), u"catalog.xml");  // copied, not taken
    EXPECT_TRUE(d.isVisible());
    d.txtFileName->clear();
    d.AcceptChoice();  // an empty name is refused
    EXPECT_TRUE(d.isVisible());
    d.Cancel();
  };
  prompts().messages.clear();
  trigger("mnuFile_SaveAs");
  EXPECT_FALSE(w().SavedByDialog);
  EXPECT_EQ(prompts().messages.size(), 1);  // the refusal of the empty name
  EXPECT_EQ(readFile(QStringLiteral("data/catalog.xml")), kCatalog);
}

TEST_F(TagscopeWindow, ANeverNamedTextGoesToSaveAsAndAFailedSaveStaysAltered) {
  w().startUp({});
  w().XML_contents->setSelText(QStringLiteral("<r/>"));
  ASSERT_TRUE(w().TextAltered);
  trigger("mnuFile_Save");  // the chooser cancels
  EXPECT_EQ(choosers, 1);
  EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(kNewFileName)));
  // A folder where the file should be: the save fails and says so.
  QDir().mkpath(path(QStringLiteral("data/blocked.xml")));
  w().CurrentFile = data(QStringLiteral("blocked.xml"));
  prompts().messages.clear();
  trigger("mnuFile_Save");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QLatin1String("Cannot save this file :")));
  EXPECT_TRUE(w().TextAltered);
  EXPECT_TRUE(w().XML_contents->dataChanged());
}

TEST_F(TagscopeWindow, AFileThatCouldNotBeReadIsNotSavedOverWithTheEmptyPane) {
  w().startUp({});
  // Too large to be read: the pane stays empty, the file keeps its bytes.
  const QString big = writeData(QStringLiteral("big.xml"), "<r/>");
  {
    QFile f(big);
    ASSERT_TRUE(f.resize(kMaxXmlFileBytes + 1));
  }
  chooseInData(QStringLiteral("big.xml"));
  prompts().messages.clear();
  trigger("mnuFile_Open");
  chooser = nullptr;
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QLatin1String("Cannot read this file :")));
  EXPECT_EQ(w().CurrentFile, big);
  EXPECT_TRUE(w().XML_contents->text().isEmpty());
  // Save, from the menu and from the side panel, goes to Save as (the
  // chooser cancels) instead of writing the empty pane over the file.
  prompts().messages.clear();
  trigger("mnuFile_Save");
  EXPECT_EQ(QFileInfo(big).size(), kMaxXmlFileBytes + 1);
  EXPECT_EQ(prompts().messages.size(), 1) << "the empty pane has no text for Save as";
  w().XML_contents->setSelText(QStringLiteral("<n/>"));
  const int before = choosers;
  w().RunSidePanelCommand(4);
  EXPECT_EQ(choosers, before + 1);
  EXPECT_EQ(QFileInfo(big).size(), kMaxXmlFileBytes + 1);
  // Saved under a name of the user's choice, the text is saved there after.
  chooseInData(QStringLiteral("new.xml"));
  trigger("mnuFile_Save");
  chooser = nullptr;
  EXPECT_EQ(readFile(QStringLiteral("data/new.xml")), QByteArray("<n/>"));
  w().XML_contents->setSelStart(0);
  w().XML_contents->setSelText(QStringLiteral(" "));
  const int after = choosers;
  trigger("mnuFile_Save");
  EXPECT_EQ(choosers, after);
  EXPECT_EQ(readFile(QStringLiteral("data/new.xml")), QByteArray(" <n/>"));
  EXPECT_EQ(QFileInfo(big).size(), kMaxXmlFileBytes + 1);
}

// Lines that end unlike each other would all end alike once saved: Save
// keeps the file and asks for a name; once saved elsewhere it saves there.
TEST_F(TagscopeWindow, AFileThePaneWouldWriteChangedIsNotSavedOver) {
  w().startUp({});
  const QByteArray mixed = "<?xml version=\"1.0\"?>\n<r>\n  <a/>\r\n  <b/>\n</r>\n";
  const QString file = writeData(QStringLiteral("mixed.xml"), mixed);
  chooseInData(QStringLiteral("mixed.xml"));
  prompts().messages.clear();
  trigger("mnuFile_Open");
  chooser = nullptr;
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(file + QStringLiteral("\r\n\r\nThe lines of the file do not")));
  EXPECT_EQ(w().treeModel->table()->count(), 3);
  w().XML_contents->setSelStart(0);
  w().XML_contents->setSelText(QStringLiteral("<!-- x -->"));
  ASSERT_TRUE(w().TextAltered);
  // Save from the menu and from the side panel: the chooser cancels.
  int before = choosers;
  trigger("mnuFile_Save");
  EXPECT_EQ(choosers, before + 1);
  w().RunSidePanelCommand(4);
  EXPECT_EQ(choosers, before + 2);
  EXPECT_EQ(readFile(QStringLiteral("data/mixed.xml")), mixed);
  EXPECT_TRUE(w().TextAltered);
  chooseInData(QStringLiteral("even.xml"));
  trigger("mnuFile_Save");
  chooser = nullptr;
  EXPECT_EQ(readFile(QStringLiteral("data/even.xml")), "<!-- x --><?xml version=\"1.0\"?>\n<r>\n  <a/>\n  <b/>\n</r>\n");
  EXPECT_FALSE(w().TextAltered);
  w().XML_contents->setSelStart(0);
  w().XML_contents->setSelText(QStringLiteral(" "));
  before = choosers;
  trigger("mnuFile_Save");
  EXPECT_EQ(choosers, before);
  EXPECT_TRUE(readFile(QStringLiteral("data/even.xml")).startsWith(" <!-- x -->"));
  EXPECT_EQ(readFile(QStringLiteral("data/mixed.xml")), mixed);
}

// The pane's text engine ends a line at U+FDD0 and U+FDD1: a file holding
// one is told so, and Save, even without an edit, keeps its bytes.
TEST_F(TagscopeWindow, AFileWithAFrameMarkIsNotSavedOverWithALineEndInItsPlace) {
  w().startUp({});
  for (const char *mark : {"\xEF\xB7\x90", "\xEF\xB7\x91"}) {
    SCOPED_TRACE(mark);
    const QByteArray bytes = QByteArray("<r>\n<a>x") + mark + "y</a>\n</r>\n";
    const QString file = writeData(QStringLiteral("mark.xml"), bytes);
    chooseInData(QStringLiteral("mark.xml"));
    prompts().messages.clear();
    trigger("mnuFile_Open");
    chooser = nullptr;
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.contains(QLatin1String("which the text pane takes for a line end")));
    const int before = choosers;
    trigger("mnuFile_Save");
    EXPECT_EQ(choosers, before + 1);
    EXPECT_EQ(readFile(QStringLiteral("data/mark.xml")), bytes);
  }
}

// Nor does Save as write such a file over itself when the chooser's
// overwrite question is answered Yes; the text stays altered.
TEST_F(TagscopeWindow, SaveAsRefusesTheFileThePaneWouldWriteChangedAndSavesElsewhere) {
  w().startUp({});
  const QByteArray mixed = "<r>\n  <a/>\r\n</r>\n";
  const QString file = writeData(QStringLiteral("mixed.xml"), mixed);
  chooseInData(QStringLiteral("mixed.xml"));
  trigger("mnuFile_Open");
  w().XML_contents->setSelStart(0);
  w().XML_contents->setSelText(QStringLiteral("<!-- x -->"));
  chooseInData(QStringLiteral("mixed.xml"));
  prompts().messages.clear();
  prompts().queueAnswer(mb::Yes);  // overwrite
  trigger("mnuFile_SaveAs");
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[1].text.startsWith(QStringLiteral("This text is not saved over its file, which was not read whole")));
  EXPECT_FALSE(w().SavedByDialog);
  EXPECT_TRUE(w().TextAltered);
  EXPECT_EQ(w().CurrentFile, file);
  EXPECT_EQ(readFile(QStringLiteral("data/mixed.xml")), mixed);
  // Leaving asks, and its Yes goes the same way: the window stays.
  chooseInData(QStringLiteral("mixed.xml"));
  prompts().queueAnswer(mb::Yes);  // save the changes
  prompts().queueAnswer(mb::Yes);  // overwrite
  EXPECT_FALSE(w().close());
  EXPECT_EQ(readFile(QStringLiteral("data/mixed.xml")), mixed);
  chooseInData(QStringLiteral("other.xml"));
  trigger("mnuFile_SaveAs");
  chooser = nullptr;
  EXPECT_TRUE(w().SavedByDialog);
  EXPECT_EQ(readFile(QStringLiteral("data/other.xml")), "<!-- x --><r>\n  <a/>\n</r>\n");
  EXPECT_EQ(readFile(QStringLiteral("data/mixed.xml")), mixed);
}

// A pipe named .xml would keep the window from ever opening (its reading
// waits for a writer), a device would be read without end: neither is read,
// and Save does not put a file in its place.
TEST_F(TagscopeWindow, APipeNamedAtTheStartIsRefusedWithoutWaitingOnIt) {
  const QString pipe = data(QStringLiteral("pipe.xml"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  prompts().messages.clear();
  w().startUp({pipe});
  w().firstActivation();
  const QString refusal = QStringLiteral("Cannot read this file :\r\n\r\n") + pipe +
                          QStringLiteral("\r\n\r\nIt is not a plain file (a device or a pipe), so it is not read.");
  EXPECT_TRUE(std::any_of(prompts().messages.cbegin(), prompts().messages.cend(),
                          [&](const auto &m) { return m.text == refusal; }));
  w().XML_contents->setSelText(QStringLiteral("<r/>"));
  trigger("mnuFile_Save");
  EXPECT_EQ(choosers, 1);
  EXPECT_FALSE(QFileInfo(pipe).isFile());
  EXPECT_TRUE(w().TextAltered);
}

// The declaration edited to name another encoding: Save writes the text in
// that one, and the file opens again as the text that was saved.
TEST_F(TagscopeWindow, SaveWritesTheEncodingTheEditedDeclarationNames) {
  w().startUp({});
  openCatalog();
  const int at = int(w().XML_contents->text().indexOf(QLatin1String("UTF-8")));
  ASSERT_GT(at, 0);
  w().XML_contents->setSelStart(at);
  w().XML_contents->setSelLength(5);
  w().XML_contents->setSelText(QStringLiteral("ISO-8859-1"));
  trigger("mnuFile_Save");
  EXPECT_FALSE(w().TextAltered);
  const QByteArray saved = readFile(QStringLiteral("data/catalog.xml"));
  EXPECT_TRUE(saved.contains("<title>Caf\xE9</title>"));
  EXPECT_TRUE(saved.contains("<title>Na\xEFve</title>"));
  // The next Save keeps it.
  w().XML_contents->setSelStart(int(w().XML_contents->text().size()));
  w().XML_contents->setSelText(QStringLiteral("<!-- \u00fc -->"));
  trigger("mnuFile_Save");
  EXPECT_TRUE(readFile(QStringLiteral("data/catalog.xml")).endsWith("<!-- \xFC -->"));
  chooseInData(QStringLiteral("catalog.xml"));
  prompts().messages.clear();
  trigger("mnuFile_Open");
  chooser = nullptr;
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_TRUE(w().XML_contents->text().contains(QStringLiteral("<title>Caf\u00e9</title>")));
  EXPECT_TRUE(w().XML_contents->text().endsWith(QStringLiteral("<!-- \u00fc -->")));
}

TEST_F(TagscopeWindow, AFileNamedAtTheStartThatIsNotThereYetIsMadeBySave) {
  const QString fresh = data(QStringLiteral("fresh.xml"));
  w().startUp({fresh});
  w().firstActivation();
  prompts().messages.clear();
  w().XML_contents->setSelText(QStringLiteral("<r/>"));
  trigger("mnuFile_Save");
  EXPECT_EQ(choosers, 0);
  EXPECT_EQ(readFile(QStringLiteral("data/fresh.xml")), QByteArray("<r/>"));
  EXPECT_FALSE(w().TextAltered);
}

TEST_F(TagscopeWindow, AnEmptyPaneIsNotSavedUnderANewName) {
  w().startUp({});
  prompts().messages.clear();
  trigger("mnuFile_SaveAs");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, u"No text present to save!");
  EXPECT_EQ(choosers, 0);
}

TEST_F(TagscopeWindow, AParseErrorIsToldWithLineAndColumnAndLogged) {
  w().startUp({});
  writeData(QStringLiteral("bad.xml"), "<r>\n<a>1</a>\n<b>2</c>\n</r>\n");
  chooseInData(QStringLiteral("bad.xml"));
  prompts().messages.clear();
  trigger("mnuFile_Open");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QLatin1String("Line 3, column")));
  EXPECT_TRUE(prompts().messages[0].text.contains(QLatin1String("\"View log file\"")));
  EXPECT_FALSE(prompts().messages[0].text.contains(QLatin1Char('&'))) << "no accelerator mark in a message";
  EXPECT_EQ(w().treeModel->table()->count(), 3);  // what was read stays
  EXPECT_TRUE(w().XML_contents->text().contains(QLatin1String("</c>")));
  trigger("mnuView_LogFile");
  EXPECT_TRUE(shownText.contains(QLatin1String("Line: 3")));
  // A clean file in the same folder takes the old log away.
  prompts().messages.clear();
  openCatalog();
  EXPECT_FALSE(QFileInfo::exists(data(QStringLiteral("PARSE_ERR.TXT"))));
  trigger("mnuView_LogFile");
  EXPECT_EQ(shownText, u"<closed>");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, u"No log file present (no errors when parsing XML file).");
}

// The log's name in the user's folder may be the user's own file: it is
// neither written over by a failed parse nor taken away by a clean one.
TEST_F(TagscopeWindow, AParseErrorLeavesAFileOfTheLogsNameThatIsNotItsLog) {
  w().startUp({});
  const QByteArray notes = "my own notes\r\n";
  writeData(QStringLiteral("PARSE_ERR.TXT"), notes);
  writeData(QStringLiteral("bad.xml"), "<r>\n<b>2</c>\n</r>\n");
  chooseInData(QStringLiteral("bad.xml"));
  prompts().messages.clear();
  trigger("mnuFile_Open");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QLatin1String("Line 2, column")));
  EXPECT_TRUE(prompts().messages[0].text.contains(QLatin1String("The log file could not be written")));
  EXPECT_EQ(readFile(QStringLiteral("data/PARSE_ERR.TXT")), notes);
  openCatalog();
  EXPECT_EQ(readFile(QStringLiteral("data/PARSE_ERR.TXT")), notes);
}

TEST_F(TagscopeWindow, ATextWithoutElementsShowsTheLoneFirstNode) {
  w().startUp({});
  writeData(QStringLiteral("empty.xml"), "");
  chooseInData(QStringLiteral("empty.xml"));
  trigger("mnuFile_Open");
  ASSERT_EQ(w().treeModel->rowCount(), 1);
  EXPECT_EQ(w().treeModel->data(w().treeModel->index(0, 0), Qt::DisplayRole).toString(), u"First Node");
  trigger("mnuTreeToClp");
  EXPECT_EQ(shownText, u"First Node\r\n");
}

TEST_F(TagscopeWindow, TheCommandLineFileOpensWithQuotesRemovedAndTheTreeEntirelyOpen) {
  const QString file = writeData(QStringLiteral("with blank.xml"), kCatalog);
  w().startUp({QLatin1Char('"') + file.section(QLatin1Char(' '), 0, 0), file.section(QLatin1Char(' '), 1) + QLatin1Char('"')});
  EXPECT_EQ(w().CurrentFile, file);
  w().firstActivation();
  EXPECT_EQ(w().currentTab(), 2);
  EXPECT_EQ(w().ExpansionLevel, 3);
  EXPECT_TRUE(w().CommandLineFile.isEmpty());
  EXPECT_EQ(choosers, 0);
}

TEST_F(TagscopeWindow, AFileNamedWithoutItsFolderIsSavedWhereItWasOpened) {
  writeData(QStringLiteral("plain.xml"), "<r/>");
  const QString other = path(QStringLiteral("other"));
  QDir().mkpath(other);
  writeFile(QStringLiteral("other/plain.xml"), "keep");
  QDir::setCurrent(path(QStringLiteral("data")));
  w().startUp({QStringLiteral("plain.xml")});
  w().firstActivation();
  ASSERT_EQ(w().treeModel->rowCount(), 1);
  w().XML_contents->setSelStart(0);
  w().XML_contents->setSelText(QStringLiteral("<!-- -->"));
  // The directory lister, looking into another folder, makes it the
  // current one.
  chooser = [other](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(other);
    d.Cancel();
  };
  trigger("mnuDirLister");
  chooser = nullptr;
  ASSERT_EQ(QDir::current(), QDir(other));
  trigger("mnuFile_Save");
  EXPECT_EQ(readFile(QStringLiteral("other/plain.xml")), QByteArray("keep"));
  EXPECT_EQ(readFile(QStringLiteral("data/plain.xml")), QByteArray("<!-- --><r/>"));
  EXPECT_FALSE(w().TextAltered);
}

TEST_F(TagscopeWindow, InfoOnAFileNamedWithoutItsFolderTellsOfThatFile) {
  writeData(QStringLiteral("plain.xml"), "<r/>");
  const QString other = path(QStringLiteral("other"));
  QDir().mkpath(other);
  QDir::setCurrent(path(QStringLiteral("data")));
  w().startUp({QStringLiteral("plain.xml")});
  w().firstActivation();
  chooser = [other](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(other);
    d.Cancel();
  };
  trigger("mnuDirLister");
  chooser = nullptr;
  QString folder, archived;
  frmTxtInfo::setRunner([&](frmTxtInfo &d) {
    folder = d.Text2->text();
    archived = d.Label2->text();
  });
  trigger("mnuFile_Info");
  frmTxtInfo::setRunner(nullptr);
  EXPECT_EQ(folder, QStringLiteral("  ") + path(QStringLiteral("data/")));
  EXPECT_NE(archived, u"  Not yet saved!");
}

TEST_F(TagscopeWindow, InfoAfterNewNamesNoVersionOfTheFilePutAway) {
  w().startUp({});
  openCatalog();
  QString version;
  frmTxtInfo::setRunner([&](frmTxtInfo &d) { version = d.lblVersion ? d.lblVersion->text() : QString(); });
  trigger("mnuFile_Info");
  EXPECT_EQ(version, u"  xml version=\"1.0\" encoding=\"UTF-8\"");
  trigger("mnuFile_New");
  w().RunSidePanelCommand(6);
  frmTxtInfo::setRunner(nullptr);
  EXPECT_EQ(version, u"  ( no version info available )");
  EXPECT_TRUE(w().XmlVersionInfo.isEmpty());
}

TEST_F(TagscopeWindow, ACommandLineQuotedAtOneEndIsTakenWhole) {
  w().startUp({QStringLiteral("\"missing.xml")});
  EXPECT_EQ(w().CurrentFile, u"\"missing.xml");
}

TEST_F(TagscopeWindow, ToggleIconCyclesTheStyleAndAnUnknownStyleStays) {
  w().startUp({});
  openCatalog();
  EXPECT_EQ(w().settings.number(line::IconStyle), 1);
  trigger("mnuToggleIcon");
  EXPECT_EQ(w().settings.number(line::IconStyle), 2);
  trigger("mnuToggleIcon");
  EXPECT_EQ(w().settings.number(line::IconStyle), 0);
  w().settings.setValue(line::IconStyle, 3);
  trigger("mnuToggleIcon");
  EXPECT_EQ(w().settings.number(line::IconStyle), 3);
}

TEST_F(TagscopeWindow, ToggleIconWorksBeforeAnyFileIsOpen) {
  w().startUp({});
  ASSERT_EQ(w().treeModel->rowCount(), 0);
  w().show();
  QApplication::setActiveWindow(&w());
  QTest::keyClick(&w(), Qt::Key_G, Qt::ControlModifier);  // "To&ggle icon"
  EXPECT_EQ(w().settings.number(line::IconStyle), 2);
  // The next tree shows the style chosen.
  openCatalog();
  const QIcon closed = w().treeModel->data(node(QStringLiteral(":0:0")), Qt::DecorationRole).value<QIcon>();
  EXPECT_EQ(closed.pixmap(16).toImage(), w().style()->standardIcon(QStyle::SP_DirClosedIcon).pixmap(16).toImage());
}

TEST_F(TagscopeWindow, HelpShowsTheHelpTextOfTheProgramFolderOrSaysItIsMissing) {
  w().startUp({});
  prompts().messages.clear();
  trigger("mnuMisc_Help");  // F1
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QLatin1String("Cannot locate the following program/file:")));
  QFile::copy(QStringLiteral(VH_PROJECT_DIR "/xml_viewer/What_is_XML.rtf"), path(QStringLiteral("What_is_XML.rtf")));
  trigger("mnuMisc_Help");
  EXPECT_TRUE(shownText.startsWith(QLatin1String("What is XML?")));
  trigger("mnuShowText");  // Ctrl+T: the text window with nothing loaded
  EXPECT_TRUE(shownText.isEmpty());
}

QByteArray nested(int depth) {
  return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

// The parser, the node table and the export walk the tree without
// recursion, so a hundred thousand levels open at the first level and are
// refused as text without a crash.
TEST_F(TagscopeWindow, AHundredThousandLevelsOpenAndAreRefusedAsTextWithoutACrash) {
  w().startUp({});
  writeData(QStringLiteral("deep.xml"), nested(100000));
  chooseInData(QStringLiteral("deep.xml"));
  trigger("mnuFile_Open");
  chooser = nullptr;
  EXPECT_EQ(w().treeModel->maxLevel(), 100000);
  EXPECT_TRUE(w().tvTreeView->isExpanded(w().treeModel->index(0, 0)));
  prompts().messages.clear();
  trigger("mnuTreeToClp");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, u"The tree is too large to be exported as text.");
  EXPECT_EQ(textWindows, 0);
}

// A file named at the start opens its tree entirely; the view's own
// layout of a deep chain costs the square of its depth, so a shallower
// chain (still far past any recursion limit of the program's code) serves.
TEST_F(TagscopeWindow, ADeeplyNestedFileNamedAtTheStartOpensItsTreeEntirely) {
  const QString file = writeData(QStringLiteral("deep.xml"), nested(20000));
  w().startUp({file});
  w().firstActivation();
  EXPECT_EQ(w().treeModel->maxLevel(), 20000);
  EXPECT_TRUE(w().tvTreeView->isExpanded(node(QStringLiteral(":0:0:0"))));
  QModelIndex deepest = w().treeModel->index(0, 0);
  while (w().treeModel->rowCount(deepest) > 0) deepest = w().treeModel->index(0, 0, deepest);
  EXPECT_TRUE(w().tvTreeView->isExpanded(deepest.parent()));
}

}  // namespace
}  // namespace vh::xml::test
