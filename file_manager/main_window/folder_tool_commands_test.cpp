// The windows on many folders as the user reaches them from the main
// window: Ctrl+M copies and then moves a ticked folder into the right
// tree's folder; Ctrl+Alt+F11 finds a folder and copies it with its path
// into the target the target window gives.

#include "common/file_dialogs/copy_move_window.h"
#include "file_manager/main_window/folder_tool_commands.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidgetItem>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/name_dialogs.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/file_dialogs/folder_search_window.h"
#include "common/testing/environment_override.h"
#include "common/text_windows/interrupt_notice.h"
#include "file_manager/main_window/test_shelver_fixture.h"
#include "file_manager/two_drive/branch_info_window.h"
#include "file_manager/two_drive/dir_dest_window.h"
#include "file_manager/two_drive/manipulate_dirs_window.h"

namespace vh::shelver {
namespace {

class FolderToolsTest : public ShelverFixture {
 protected:
  void SetUp() override {
    ShelverFixture::SetUp();
    // A move's trash lies in the test's own home.
    environment.set("HOME", path("home").toUtf8());
    environment.set("XDG_DATA_HOME", path("home/.local/share").toUtf8());
    QDir().mkpath(path("home/.local/share"));
    writeFile("texts/Proj/a.txt", "alpha");
    writeFile("texts/Proj/sub/b.txt", "beta");
    QDir().mkpath(path("save"));
    QDir().mkpath(path("moved"));
    start({root});
    installFolderToolCommands(*window);
  }
  void TearDown() override {
    frmManipulateDirs::setRunner({});
    frmDirSearch::setRunner({});
    frmDirDest::setRunner({});
    // The commands hold the main window, which goes with the test.
    setCopyMoveProgramCommands({});
    ShelverFixture::TearDown();
  }
  static QAction *action(QWidget *w, const char *name) { return w->findChild<QAction *>(QLatin1String(name)); }
  static QByteArray read(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  vh::test::EnvironmentOverride environment;
};

TEST_F(FolderToolsTest, CtrlMCopiesAndThenMovesTheTickedFolder) {
  bool shown = false;
  QStringList questions;
  frmManipulateDirs::setRunner([&](frmManipulateDirs &w) {
    w.show();
    QApplication::processEvents();
    shown = w.windowTitle() == QLatin1String("Manipulate several folders at once");
    w.SetLeftPath(path("texts/Proj"));
    ASSERT_NE(w.TreeView1->currentItem(), nullptr);
    w.TreeView1->currentItem()->setCheckState(0, Qt::Checked);
    EXPECT_EQ(w.checkedFolders(), QStringList{path("texts/Proj")});
    w.SetRightPath(path("save"));
    prompts().queueAnswer(mb::Yes);
    ASSERT_NE(action(&w, "mnuManip_Copy"), nullptr);
    EXPECT_EQ(action(&w, "mnuManip_Copy")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    action(&w, "mnuManip_Copy")->trigger();
    // Copying again into the same target asks before it merges; No
    // leaves it.
    prompts().queueAnswer(mb::Yes);
    prompts().queueAnswer(mb::No);
    action(&w, "mnuManip_Copy")->trigger();
    w.SetRightPath(path("moved"));
    prompts().queueAnswer(mb::Yes);
    EXPECT_EQ(action(&w, "mnuManip_Move")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    action(&w, "mnuManip_Move")->trigger();
    for (const auto &m : prompts().messages) questions << m.text;
    w.close();
  });
  QTest::keyClick(window->dirListView, Qt::Key_M, Qt::ControlModifier);
  EXPECT_TRUE(shown);
  EXPECT_EQ(read(path("save/Proj/a.txt")), "alpha");
  EXPECT_EQ(read(path("save/Proj/sub/b.txt")), "beta");
  EXPECT_EQ(read(path("moved/Proj/sub/b.txt")), "beta");
  EXPECT_FALSE(QFileInfo::exists(path("texts/Proj")));
  ASSERT_GE(questions.size(), 4) << questions.join('\n').toStdString();
  EXPECT_TRUE(questions[0].startsWith(QStringLiteral("Copy 1 directories (with possible"))) << questions[0].toStdString();
  EXPECT_TRUE(questions[2].startsWith(QStringLiteral("The target folder already exists. Overwrite it ?")))
      << questions[2].toStdString();
  EXPECT_EQ(Host::current().DialogResult, 1);
}

// The user ticks a folder by clicking its box in the left tree; every
// folder node, also one read when its parent opens, shows that box.
TEST_F(FolderToolsTest, CtrlMShowsATickBoxOnEveryLeftFolderAndAClickTicksIt) {
  bool ran = false;
  frmManipulateDirs::setRunner([&](frmManipulateDirs &w) {
    ran = true;
    w.show();
    QApplication::processEvents();
    w.SetLeftPath(path("texts"));
    QTreeWidgetItem *texts = w.TreeView1->currentItem();
    ASSERT_NE(texts, nullptr);
    texts->setExpanded(true);
    QApplication::processEvents();
    QTreeWidgetItem *proj = nullptr;
    for (int i = 0; i < texts->childCount(); ++i)
      if (texts->child(i)->text(0) == QLatin1String("Proj")) proj = texts->child(i);
    ASSERT_NE(proj, nullptr);
    for (QTreeWidgetItem *shown : {texts, proj}) {
      EXPECT_TRUE(shown->data(0, Qt::CheckStateRole).isValid()) << shown->text(0).toStdString();
      EXPECT_TRUE(shown->flags() & Qt::ItemIsUserCheckable);
    }
    w.TreeView1->scrollToItem(proj);
    QStyleOptionViewItem option;
    option.initFrom(w.TreeView1->viewport());
    option.rect = w.TreeView1->visualItemRect(proj);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay |
                      QStyleOptionViewItem::HasDecoration;
    option.decorationSize = w.TreeView1->iconSize().isValid() ? w.TreeView1->iconSize() : QSize(16, 16);
    option.text = proj->text(0);
    const QRect box = w.TreeView1->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, w.TreeView1);
    QTest::mouseClick(w.TreeView1->viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_EQ(w.checkedFolders(), QStringList{path("texts/Proj")});
    w.close();
  });
  QTest::keyClick(window->dirListView, Qt::Key_M, Qt::ControlModifier);
  EXPECT_TRUE(ran);
}

// The branch size of either side counts every file of the branch: the
// main window's template does not narrow it.
TEST_F(FolderToolsTest, CtrlMsBranchSizeCountsEveryFileWhateverTheMainTemplate) {
  writeFile("texts/Proj/c.dat", "gamma");
  window->txtSearchSpec->setEditText(QStringLiteral("*.txt"));
  QString report;
  frmBranchInfo::setRunner([&](frmBranchInfo &info) { report = info.Text1->toPlainText().remove(QLatin1Char('\r')); });
  frmManipulateDirs::setRunner([&](frmManipulateDirs &w) {
    w.SetLeftPath(path("texts/Proj"));
    ASSERT_NE(action(&w, "mnuFile_BranchSize1"), nullptr);
    EXPECT_EQ(action(&w, "mnuFile_BranchSize1")->shortcut(), QKeySequence(Qt::Key_F5));
    action(&w, "mnuFile_BranchSize1")->trigger();
  });
  QTest::keyClick(window->dirListView, Qt::Key_M, Qt::ControlModifier);
  frmBranchInfo::setRunner({});
  EXPECT_TRUE(report.contains(QStringLiteral(" No. of files       3\n"))) << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral(" File template    *.*\n"))) << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral(" Tree branch: "))) << report.toStdString();
}

TEST_F(FolderToolsTest, CtrlMWithNothingTickedSaysSo) {
  frmManipulateDirs::setRunner([&](frmManipulateDirs &w) {
    action(&w, "mnuManip_Copy")->trigger();
    action(&w, "mnuManip_RemoveChecks")->trigger();
    w.ChooseDrivesFor(ManipulateOp::Copy);
    w.cmdProceedOpOnSeveralDrives->click();
  });
  QTest::keyClick(window->dirListView, Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(messages(), (QStringList{QStringLiteral("No directories have been selected yet."),
                                     QStringLiteral("No folders checked."),
                                     QStringLiteral("No drives have been selected yet.")}));
}

// A target removed while the chooser showed it is said there; the copy
// neither makes it anew nor begins.
TEST_F(FolderToolsTest, CtrlAltF11CopiesNothingIntoATargetRemovedWhileChosen) {
  QDir().mkpath(path("save/gone"));
  frmDirDest::setRunner([&](frmDirDest &d) {
    d.ShowTree(path("save/gone"));
    ASSERT_TRUE(QDir().rmdir(path("save/gone")));
    d.cmdProceed->click();
    d.cmdExit->click();
  });
  frmDirSearch::setRunner([&](frmDirSearch &w) {
    w.show();
    QApplication::processEvents();
    w.txtFindString->setText(QStringLiteral("Proj"));
    w.cmdSearchForString_Click();
    for (int i = 0; i < w.List1->count(); ++i)
      if (w.List1->item(i)->text() == path("texts/Proj")) w.List1->item(i)->setSelected(true);
    action(&w, "mnuEdit_CopyDirs")->trigger();
    EXPECT_EQ(w.copyTarget(), QString());
    w.close();
  });
  QTest::keyClick(window->dirListView, Qt::Key_F11, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_FALSE(QFileInfo::exists(path("save/gone")));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("This folder is not there (any more):")))
      << prompts().messages.last().text.toStdString();
}

TEST_F(FolderToolsTest, CtrlAltF11FindsAFolderAndCopiesItWithItsPath) {
  frmDirDest::setRunner([&](frmDirDest &d) {
    EXPECT_EQ(dirDestCaption(d.mode), QStringLiteral("Target for COPYING folders"));
    d.proceed(path("save"));
  });
  QStringList finds;
  frmDirSearch::setRunner([&](frmDirSearch &w) {
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.options().branchRoot, root);
    w.txtFindString->setText(QStringLiteral("Proj"));
    w.cmdSearchForString_Click();
    finds = w.finds();
    EXPECT_EQ(w.ThisTxt->text(), QStringLiteral("Scanning this branch:  ") + root);
    EXPECT_EQ(w.Txt1->text(), QStringLiteral("Looking for this string:  \"Proj\""));
    for (int i = 0; i < w.List1->count(); ++i)
      if (w.List1->item(i)->text() == path("texts/Proj")) w.List1->item(i)->setSelected(true);
    ASSERT_NE(action(&w, "mnuEdit_CopyDirs"), nullptr);
    EXPECT_EQ(action(&w, "mnuEdit_CopyDirs")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    action(&w, "mnuEdit_CopyDirs")->trigger();
    EXPECT_EQ(w.copyTarget(), path("save"));
    w.close();
  });
  QTest::keyClick(window->dirListView, Qt::Key_F11, Qt::ControlModifier | Qt::AltModifier);
  // Every folder whose path holds the text: the folder and its subfolder.
  EXPECT_EQ(finds, (QStringList{path("texts/Proj"), path("texts/Proj/sub")}));
  const QString destination = folderWithPathDestination(path("texts/Proj"), path("save"));
  ASSERT_FALSE(destination.isEmpty());
  EXPECT_EQ(read(destination + "/sub/b.txt"), "beta");
  EXPECT_EQ(read(destination + "/a.txt"), "alpha");
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("1 selected folders copied to this target:")))
      << prompts().messages.last().text.toStdString();
  EXPECT_EQ(window->settings.text(370), QStringLiteral("Proj"));
}

// Esc stops the folder search at its next look at the keys; the notice
// says so in the program's own words.
TEST_F(FolderToolsTest, EscInTheFolderSearchStopsItWithTheProgramsCancelNotice) {
  // Enough folders for the walk to look at the keys on its way.
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("texts/many/f%1").arg(i))));
  QStringList notices;
  int found = -1;
  frmInterrupt::setRunner([&](frmInterrupt &n) { notices << n.lblMessage->text(); });
  frmDirSearch::setRunner([&](frmDirSearch &w) {
    w.show();
    QApplication::processEvents();
    w.txtFindString->setText(QStringLiteral("*.*"));
    QTimer::singleShot(0, &w, [&w] { QTest::keyClick(&w, Qt::Key_Escape); });
    w.cmdSearchForString_Click();
    found = int(w.finds().size());
    w.close();
  });
  QTest::keyClick(window->dirListView, Qt::Key_F11, Qt::ControlModifier | Qt::AltModifier);
  frmInterrupt::setRunner({});
  // Stopped on its way: not every folder of the branch is listed.
  EXPECT_GE(found, 0);
  EXPECT_LT(found, 40);
  EXPECT_EQ(notices, QStringList{QStringLiteral("Key pressed / mouse clicked -- process cancelled.")});
}

// The text view cuts every find into its folders, one a line, each after a
// tab for every folder above it, the folders above repeated for each find;
// the search text is set in bold italic wherever it stands.
TEST_F(FolderToolsTest, TheFolderSearchsTextViewPutsEachFolderOfAFindOnALineAndMarksTheSearchText) {
  QString outline;
  QStringList marked, plain;
  frmDirSearch::setRunner([&](frmDirSearch &w) {
    w.txtFindString->setText(QStringLiteral("proj"));
    w.cmdSearchForString_Click();
    action(&w, "mnuView_ListText")->trigger();
    EXPECT_TRUE(w.rtfBox->isVisibleTo(&w));
    outline = w.rtfBox->toPlainText();
    for (QTextBlock b = w.rtfBox->document()->begin(); b.isValid(); b = b.next())
      for (auto f = b.begin(); !f.atEnd(); ++f) {
        const QTextFragment part = f.fragment();
        const bool boldItalic = part.charFormat().fontWeight() == QFont::Bold && part.charFormat().fontItalic();
        (boldItalic ? marked : plain) << part.text();
      }
    w.close();
  });
  QTest::keyClick(window->dirListView, Qt::Key_F11, Qt::ControlModifier | Qt::AltModifier);
  QString expected;
  for (const QString &find : {path("texts/Proj"), path("texts/Proj/sub")}) {
    const std::optional<QString> below = pathBelowDrive(find);
    ASSERT_TRUE(below.has_value());
    const QStringList parts = below->split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) expected += QString(i, QLatin1Char('\t')) + parts.at(i) + QLatin1Char('\n');
  }
  EXPECT_EQ(outline, expected);
  EXPECT_EQ(marked, (QStringList{QStringLiteral("Proj"), QStringLiteral("Proj")}));
  EXPECT_FALSE(plain.join(QString()).contains(QStringLiteral("Proj")));
}

// The target window's "&New folder": a name that is there already is said
// with the name and the window closes without a folder made; a name typed
// with blanks around it makes the folder the path handed back names.
TEST_F(FolderToolsTest, TheTargetWindowsNewFolderNamesAnExistingFolderAndMakesTheTrimmedName) {
  QDir().mkpath(path("save/old"));
  QStringList dialogTitles;
  int newFolderResults = 0;
  frmNewDir::setRunner([&](frmNewDir &w) {
    dialogTitles << w.windowTitle();
    w.Text2->setText(dialogTitles.size() == 1 ? QStringLiteral("old") : QStringLiteral(" fresh "));
    w.AcceptName();
    if (w.result() == QDialog::Accepted) ++newFolderResults;
  });
  frmDirDest::setRunner([&](frmDirDest &d) {
    d.ShowTree(path("save"));
    action(&d, "mnuNewFolder")->trigger();
    EXPECT_EQ(Host::current().DialogResult, 0);
    d.ShowTree(path("save"));
    action(&d, "mnuNewFolder")->trigger();
    action(&d, "mnuCancel")->trigger();
  });
  frmDirSearch::setRunner([&](frmDirSearch &w) {
    w.show();
    QApplication::processEvents();
    w.txtFindString->setText(QStringLiteral("Proj"));
    w.cmdSearchForString_Click();
    for (int i = 0; i < w.List1->count(); ++i)
      if (w.List1->item(i)->text() == path("texts/Proj")) w.List1->item(i)->setSelected(true);
    action(&w, "mnuEdit_CopyDirs")->trigger();
    w.close();
  });
  QTest::keyClick(window->dirListView, Qt::Key_F11, Qt::ControlModifier | Qt::AltModifier);
  frmNewDir::setRunner({});
  EXPECT_EQ(dialogTitles, (QStringList{QStringLiteral("Enter name for new directory"),
                                       QStringLiteral("Enter name for new directory")}));
  QStringList texts;
  for (const auto &m : prompts().messages) texts << m.text;
  EXPECT_TRUE(texts.contains(QStringLiteral("This directory already exists!\r\n\r\nold"))) << texts.join('|').toStdString();
  EXPECT_EQ(newFolderResults, 1);
  EXPECT_TRUE(QFileInfo(path("save/fresh")).isDir());
  EXPECT_FALSE(QFileInfo::exists(path("save/ fresh ")));
  EXPECT_EQ(QDir(path("save")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), (QStringList{"fresh", "old"}));
}

TEST_F(FolderToolsTest, TheFolderSearchRefusesATargetInsideTheSource) {
  frmDirDest::setRunner([&](frmDirDest &d) { d.proceed(path("texts/Proj/sub")); });
  frmDirSearch::setRunner([&](frmDirSearch &w) {
    w.txtFindString->setText(QStringLiteral("Proj"));
    w.cmdSearchForString_Click();
    w.mnuEdit_SelectAll_Click();
    prompts().messages.clear();
    w.mnuEdit_CopyDirs_Click();
    w.close();
  });
  QTest::keyClick(window->dirListView, Qt::Key_F11, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("inside"))) << prompts().messages[0].text.toStdString();
  EXPECT_EQ(QDir(path("texts/Proj/sub")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"b.txt"});
}

TEST_F(FolderToolsTest, TheFolderSearchsFindBeginsAtTheFirstEntryAndMayKeepTheMarks) {
  QStringList questions;
  frmDirSearch::setRunner([&](frmDirSearch &w) {
    w.txtFindString->setText(QStringLiteral("*.*"));
    w.cmdSearchForString_Click();
    const QStringList all = w.finds();
    const int proj = int(all.indexOf(path("texts/Proj"))), sub = int(all.indexOf(path("texts/Proj/sub")));
    ASSERT_GE(proj, 0);
    ASSERT_GT(sub, proj);
    const auto marked = [&w] {
      QList<int> rows;
      for (int i = 0; i < w.List1->count(); ++i)
        if (w.List1->item(i)->isSelected()) rows << i;
      return rows;
    };
    prompts().queueInput(QStringLiteral("texts/proj"));
    action(&w, "mnuEdit_Find")->trigger();
    EXPECT_EQ(marked(), QList<int>{proj});
    // The next find is added to the marks.
    action(&w, "mnuEdit_Next")->trigger();
    EXPECT_EQ(marked(), (QList<int>{proj, sub}));
    // A new find begins again at the first entry; No keeps the marks.
    prompts().messages.clear();
    prompts().queueInput(QStringLiteral("texts/proj"));
    prompts().queueAnswer(mb::No);
    action(&w, "mnuEdit_Find")->trigger();
    for (const auto &m : prompts().messages) questions << m.text;
    EXPECT_EQ(w.List1->currentRow(), proj);
    EXPECT_EQ(marked(), (QList<int>{proj, sub}));
    // Yes clears them first.
    prompts().queueInput(QStringLiteral("/sub"));
    prompts().queueAnswer(mb::Yes);
    action(&w, "mnuEdit_Find")->trigger();
    EXPECT_EQ(marked(), QList<int>{sub});
    w.close();
  });
  QTest::keyClick(window->dirListView, Qt::Key_F11, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(questions.contains(QStringLiteral("Remove marking for 2 items before search?\t"))) << questions.join('|').toStdString();
}

}  // namespace
}  // namespace vh::shelver
