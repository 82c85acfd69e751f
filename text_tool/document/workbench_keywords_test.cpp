// VH_Workbench's keywords window, heading list, first-line list and text
// array, opened from the program's menus on the active text.

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/core/file_helpers.h"
#include "common/core/tree_file_picker.h"
#include "common/format_dialogs/text_array_window.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/text_windows/first_lines_window.h"
#include "common/text_windows/keywords_window.h"
#include "text_tool/document/test_workbench.h"
#include "text_tool/frame/workbench_settings.h"

namespace vh::workbench::test {
namespace {

class WorkbenchKeywordsTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmKeyWords::setRunner(nullptr);
    frmFirstLastLines::setRunner(nullptr);
    frmListBox::setRunner(nullptr);
    frmGetFileFromTree::setRunner(nullptr);
    if (frmGetFirstLines::loaded()) delete frmGetFirstLines::loaded();
    WorkbenchTest::TearDown();
  }
  TextControl *box() const { return active()->rtfRichTextBox1; }
  static QStringList listed(const QListWidget *l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
  }
};

TEST_F(WorkbenchKeywordsTest, GatherKeywordsFromTheMenuNumbersDeletesAndUnmarksWholeMarkers) {
  frame->GLOBAL.settings.set(line::KeywordBegin, QStringLiteral("<<"));
  frame->GLOBAL.settings.set(line::KeywordEnd, QStringLiteral(">>"));
  start();
  openEach({writeFile("a.txt", "x <<one>><<two>> y <<3. three>> z")});
  ASSERT_NE(active(), nullptr);
  int shown = 0;
  frmKeyWords::setRunner([&](frmKeyWords &w) {
    ++shown;
    EXPECT_FALSE(w.cmdKWBackColour->isVisibleTo(&w));
    EXPECT_EQ(w.txtBegin->text(), QStringLiteral("<<"));
    w.cmdGather->click();
    EXPECT_EQ(listed(w.lstKeyWords), (QStringList{"one", "two", "3. three"}));
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" No. of keywords:   3"));
    w.cmdNumberKeywords->click();
    EXPECT_EQ(box()->text(), QStringLiteral("x <<1. one>><<2. two>> y <<3. three>> z"));
    EXPECT_EQ(messageTexts().back(), QStringLiteral("Keywords (re-)numbered:  3"));
    // Adjacent keywords are both deleted, without questions.
    prompts().queueAnswer(mb::No);
    w.cmdDelete->click();
    EXPECT_FALSE(w.chkConfirmEachInstance->isChecked());
    EXPECT_EQ(box()->text(), QStringLiteral("x  y  z"));
    EXPECT_EQ(messageTexts().back(), QStringLiteral(" No. of deletions: 3"));
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_KeyWords")));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(frame->GLOBAL.DocSlots[1].Altered, -1);

  // Removing the markers takes whole markers: nothing of them is left.
  box()->setText(QStringLiteral("<<a>> and <<b>>"));
  box()->setSelStart(0);
  frmKeyWords::setRunner([&](frmKeyWords &w) {
    w.cmdRemoveMarkers->click();
    EXPECT_EQ(messageTexts().back(), QStringLiteral("Markers removed for keywords:  2"));
    // Missing markers are said and nothing happens.
    w.txtEnd->clear();
    w.cmdGather->click();
    EXPECT_TRUE(messageTexts().back().startsWith(QStringLiteral("Beginning and End markers must be entered first !")));
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_KeyWords")));
  EXPECT_EQ(box()->text(), QStringLiteral("a and b"));
  EXPECT_EQ(frame->GLOBAL.settings.text(line::KeywordEnd), QString());
}

TEST_F(WorkbenchKeywordsTest, KeywordsAfterACharacterBeyondTheBasicPlaneAreHandledInTheirOwnPlace) {
  frame->GLOBAL.settings.set(line::KeywordBegin, QStringLiteral("<<"));
  frame->GLOBAL.settings.set(line::KeywordEnd, QStringLiteral(">>"));
  start();
  openEach({writeFile("a.txt", "x")});
  ASSERT_NE(active(), nullptr);
  // Each face is one place of the text, two units of a string.
  const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
  box()->setText(face + face + QStringLiteral(" <<one>> ") + face + QStringLiteral("<<two>> z <<three>>"));
  box()->setSelStart(1);
  frmKeyWords::setRunner([&](frmKeyWords &w) {
    w.cmdGather->click();
    EXPECT_EQ(listed(w.lstKeyWords), (QStringList{"one", "two", "three"}));
    // A click selects the first character of the keyword's own marker.
    w.lstKeyWords->setCurrentRow(1);
    w.lstKeyWords->itemClicked(w.lstKeyWords->item(1));
    EXPECT_EQ(box()->selText(), QStringLiteral("<"));
    EXPECT_EQ(box()->selStart(), 12);
    box()->setSelStart(0);
    w.cmdNumberKeywords->click();
    EXPECT_EQ(box()->text(), face + face + QStringLiteral(" <<1. one>> ") + face + QStringLiteral("<<2. two>> z <<3. three>>"));
    box()->setSelStart(13);
    prompts().queueAnswer(mb::No);
    w.cmdDelete->click();
    EXPECT_EQ(box()->text(), face + face + QStringLiteral(" <<1. one>> ") + face + QStringLiteral(" z "));
    box()->setSelStart(0);
    w.cmdRemoveMarkers->click();
    EXPECT_EQ(box()->text(), face + face + QStringLiteral(" 1. one ") + face + QStringLiteral(" z "));
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_KeyWords")));
}

TEST_F(WorkbenchKeywordsTest, GatherHeadingsGoesToTheChosenRowsOwnHeadingAndCopiesRows) {
  start();
  openEach({writeFile("a.txt", "\xA7" "1Intro\r\n\r\nFirst words\r\nlast words\r\n\r\n\xA7" "2Part\r\n\r\nBody\r\n\r\n"
                                "\xA7" "2Part\r\n\r\nAgain\r\n")});
  ASSERT_NE(active(), nullptr);
  frmFirstLastLines::setRunner([&](frmFirstLastLines &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Headings in text :  3"));
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 3);
    EXPECT_EQ(w.ListView1->topLevelItem(1)->text(0), QStringLiteral("     Part"));
    EXPECT_EQ(w.ListView1->topLevelItem(0)->text(1), QStringLiteral("First words"));
    EXPECT_EQ(w.ListView1->topLevelItem(0)->text(2), QStringLiteral("last words"));
    w.cmdFirstLevels->click();
    EXPECT_EQ(listed(w.List1), (QStringList{"\tIntro"}));
    w.cmdHide->click();
    w.ListView1->topLevelItem(0)->setSelected(true);
    w.ListView1->topLevelItem(2)->setSelected(true);
    w.cmdClip->click();
    EXPECT_EQ(messageTexts().back(), QStringLiteral(" 2 rows stored in Windows clipboard."));
    // The second "Part" goes to its own place.
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(2));
    QTest::keyClick(w.ListView1, Qt::Key_Return);
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuStr_FirstLastLines")));
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("\r\n\r\nHeading :   Intro\r\n\r\n")));
  EXPECT_EQ(box()->selStart(), int(box()->text().lastIndexOf(QStringLiteral("Part"))));
}

TEST_F(WorkbenchKeywordsTest, ListOfFirstLinesGoesToALineAndCopiesOnlyWhatIsSelected) {
  start();
  openEach({writeFile("a.txt", "Results of the survey\r\n\r\n   \r\n\tMethods used here\r\n")});
  ASSERT_NE(active(), nullptr);
  ASSERT_TRUE(trigger(QStringLiteral("mnuStructure_FirstLines")));
  frmGetFirstLines *w = frmGetFirstLines::loaded();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("List of first lines in text"));
  ASSERT_EQ(w->lstFirstLines->topLevelItemCount(), 2);
  EXPECT_EQ(w->lstFirstLines->topLevelItem(0)->text(0), QStringLiteral("Results of the survey\t>0"));
  EXPECT_EQ(w->lstFirstLines->topLevelItem(1)->text(0), QStringLiteral("Methods used here\t>30"));
  w->lstFirstLines->setCurrentItem(w->lstFirstLines->topLevelItem(1));
  QTest::keyClick(w->lstFirstLines, Qt::Key_Return);
  EXPECT_EQ(box()->selStart(), 30);
  EXPECT_EQ(box()->selLength(), 8);
  // Nothing selected leaves the clipboard alone.
  QApplication::clipboard()->setText(QStringLiteral("kept"));
  w->lstFirstLines->clearSelection();
  w->cmdClip->click();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
  w->lstFirstLines->topLevelItem(0)->setSelected(true);
  w->cmdClip->click();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Results of the survey\t>0\r\n"));
  QTest::keyClick(w->lstFirstLines, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(w->isVisible());
}

// Characters beyond the Basic Multilingual Plane are one place in the text
// and two string units: both lists still go to the line or heading chosen.
TEST_F(WorkbenchKeywordsTest, HeadingAndFirstLineListsGoToTheirPlaceAfterWideCharacters) {
  start();
  openEach({writeFile("a.txt", "")});
  ASSERT_NE(active(), nullptr);
  const QString wide = QString::fromUtf16(u"\U0001D465");
  box()->setText(wide + wide + QStringLiteral("\r\n\r\n\u00a71Intro\r\n\r\nBody ") + wide + QStringLiteral("\r\nLast\r\n"));
  frmFirstLastLines::setRunner([&](frmFirstLastLines &w) {
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 1);
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    QTest::keyClick(w.ListView1, Qt::Key_Return);
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuStr_FirstLastLines")));
  // Two wide characters, CR LF twice, the marker and the level digit.
  EXPECT_EQ(box()->selStart(), 8);

  ASSERT_TRUE(trigger(QStringLiteral("mnuStructure_FirstLines")));
  frmGetFirstLines *w = frmGetFirstLines::loaded();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->lstFirstLines->topLevelItemCount(), 4);
  EXPECT_EQ(w->lstFirstLines->topLevelItem(3)->text(0), QStringLiteral("Last\t>25"));
  w->lstFirstLines->setCurrentItem(w->lstFirstLines->topLevelItem(3));
  QTest::keyClick(w->lstFirstLines, Qt::Key_Return);
  EXPECT_EQ(box()->selText(), QStringLiteral("Last\r\n"));
}

TEST_F(WorkbenchKeywordsTest, TextArrayFromTheProgramFolderInsertsTheSelectedItemsAndAsksBeforeLosingChanges) {
  writeFile("VH_Workbench.tar", "; phrases\r\nzeta\r\nalpha\r\n\r\nmid\r\n");
  start();
  openEach({writeFile("a.txt", "text")});
  ASSERT_NE(active(), nullptr);
  frmListBox::setRunner([&](frmListBox &l) {
    EXPECT_EQ(l.entries(), (QStringList{"zeta", "alpha", "mid"}));  // in file order
    EXPECT_TRUE(l.windowTitle().endsWith(QStringLiteral("VH_Workbench.tar  |  no. of items: 3")));
    EXPECT_FALSE(l.txtFindInList->isVisibleTo(&l));
    l.lstItems->item(0)->setSelected(true);
    l.lstItems->item(2)->setSelected(true);
    l.Choose();
  });
  box()->setSelStart(0);
  ASSERT_TRUE(trigger(QStringLiteral("mnuMacro_TxtArr")));
  EXPECT_EQ(box()->text(), QStringLiteral("zeta\r\nmid\r\ntext"));

  // An added item is saved, asked first; No lets it go.
  frmListBox::setRunner([&](frmListBox &l) {
    // Enter in the entry box adds the entry.
    QTest::keyClicks(l.txtAddToList, QStringLiteral("new one"));
    QTest::keyClick(l.txtAddToList, Qt::Key_Return);
    EXPECT_EQ(l.entries().back(), QStringLiteral("new one"));
    EXPECT_TRUE(l.txtAddToList->text().isEmpty());
    EXPECT_TRUE(l.windowTitle().endsWith(QStringLiteral("no. of items: 4")));
    prompts().queueAnswer(mb::No);
    l.reject();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuMacro_TxtArr")));
  EXPECT_TRUE(messageTexts().back().startsWith(QStringLiteral("Save altered list before exiting?")));
  EXPECT_EQ(readFile("VH_Workbench.tar"), QByteArray("; phrases\r\nzeta\r\nalpha\r\n\r\nmid\r\n"));
}

// "Save to disk" asks with the tree file picker, as the other lists do.
TEST_F(WorkbenchKeywordsTest, TextArraySaveAsksWithTheTreePickerAndWritesTheChosenFile) {
  writeFile("VH_Workbench.tar", "alpha\r\n");
  start();
  openEach({writeFile("a.txt", "text")});
  ASSERT_NE(active(), nullptr);
  const QString target = path("kept.tar");
  // The suite's dialog is not the one that answers.
  setFileDialogHook([](const FileDialogRequest &) -> std::optional<QString> { return std::nullopt; });
  QString title, pattern;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
    Host &h = Host::current();
    title = h.value(QStringLiteral("PickerTitle")).toString();
    pattern = h.value(QStringLiteral("PickerPattern")).toString();
    h.setValue(QStringLiteral("PickerPath"), target);
    h.DialogResult = 1;
  });
  frmListBox::setRunner([&](frmListBox &l) {
    l.txtAddToList->setText(QString::fromUtf8("\xc3\xa4rger"));
    QTest::keyClick(l.txtAddToList, Qt::Key_Return);
    l.cmdSave->click();
    // Only a list left unsaved asks, and is let go.
    prompts().queueAnswer(mb::No);
    l.reject();
  });
  const bool triggered = trigger(QStringLiteral("mnuMacro_TxtArr"));
  setFileDialogHook({});
  ASSERT_TRUE(triggered);
  EXPECT_EQ(title, QStringLiteral("Save text array to disk"));
  EXPECT_EQ(pattern, QStringLiteral("*.lst;*.txt;*.asc;*.tar"));
  EXPECT_EQ(readFile("kept.tar"), QByteArray("alpha\r\n\xe4rger\r\n"));
  // Saved, the list closed without asking again.
  EXPECT_FALSE(messageTexts().join("\n").contains(QStringLiteral("Save altered list before exiting?")));
}

// The text array opens again where and as large as it was closed.
TEST_F(WorkbenchKeywordsTest, TextArrayKeepsItsPlaceAndSizeForTheNextOpening) {
  writeFile("VH_Workbench.tar", "alpha\r\n");
  start();
  openEach({writeFile("a.txt", "text")});
  ASSERT_NE(active(), nullptr);
  QSize minimum, first, second;
  frmListBox::setRunner([&](frmListBox &l) {
    minimum = l.minimumSize();
    l.resize(minimum.width() + 90, minimum.height() + 70);
    first = l.size();
    QTest::keyClick(l.lstItems, Qt::Key_Escape);
  });
  QTest::keyClick(box()->editor(), Qt::Key_F5, Qt::AltModifier);
  frmListBox::setRunner([&](frmListBox &l) {
    second = l.size();
    l.reject();
  });
  QTest::keyClick(box()->editor(), Qt::Key_F5, Qt::AltModifier);
  EXPECT_GE(minimum.width(), twipsToPixels(5268));
  EXPECT_GE(minimum.height(), twipsToPixels(4000));
  EXPECT_TRUE(first.isValid());
  EXPECT_EQ(second, first);
}

// "&Array file" chooses the file the text array reads from then on.
TEST_F(WorkbenchKeywordsTest, ArrayFileChoosesTheFileTheTextArrayReads) {
  const QString other = writeFile("phrases.lst", "one\r\ntwo\r\n");
  start();
  openEach({writeFile("a.txt", "text")});
  ASSERT_NE(active(), nullptr);
  prompts().clear();
  answers.push_back(DialogAnswer{{other}});
  ASSERT_TRUE(trigger(QStringLiteral("mnuMacro_ArrFile")));
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join("\n").toStdString();
  ASSERT_EQ(requests.size(), 1);
  QStringList listed;
  frmListBox::setRunner([&](frmListBox &l) {
    listed = l.entries();
    l.reject();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuMacro_TxtArr")));
  EXPECT_EQ(listed, (QStringList{"one", "two"}));
}

// "&New file" over an altered list asks first, as closing does: Cancel
// keeps the list, No lets the changes go for the file chosen.
TEST_F(WorkbenchKeywordsTest, NewFileOverAnAlteredTextArrayAsksBeforeTheChangesGo) {
  writeFile("VH_Workbench.tar", "alpha\r\n");
  const QString other = writeFile("phrases.lst", "one\r\ntwo\r\n");
  start();
  openEach({writeFile("a.txt", "text")});
  ASSERT_NE(active(), nullptr);
  QStringList kept, read;
  QString question;
  frmListBox::setRunner([&](frmListBox &l) {
    QTest::keyClicks(l.txtAddToList, QStringLiteral("added"));
    QTest::keyClick(l.txtAddToList, Qt::Key_Return);
    prompts().queueAnswer(mb::Cancel);
    l.cmdNewFile->click();
    kept = l.entries();
    question = messageTexts().value(messageTexts().size() - 1);
    answers.push_back(DialogAnswer{{other}});
    prompts().queueAnswer(mb::No);
    l.cmdNewFile->click();
    read = l.entries();
    l.reject();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuMacro_TxtArr")));
  EXPECT_TRUE(question.startsWith(QStringLiteral("Save altered list before opening another file?"))) << question.toStdString();
  EXPECT_EQ(kept, (QStringList{"alpha", "added"}));
  EXPECT_EQ(read, (QStringList{"one", "two"}));
  EXPECT_EQ(readFile("VH_Workbench.tar"), QByteArray("alpha\r\n"));
}

// A save that failed leaves the text array's file as it was: the next
// opening reads the list from where it lies.
TEST_F(WorkbenchKeywordsTest, AFailedTextArraySaveLeavesTheFileTheArrayReads) {
  writeFile("VH_Workbench.tar", "alpha\r\n");
  writeFile("plain", "a regular file");
  start();
  openEach({writeFile("a.txt", "text")});
  ASSERT_NE(active(), nullptr);
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
    Host::current().setValue(QStringLiteral("PickerPath"), path("plain/kept.tar"));
    Host::current().DialogResult = 1;
  });
  QStringList again;
  frmListBox::setRunner([&](frmListBox &l) {
    QTest::keyClicks(l.txtAddToList, QStringLiteral("beta"));
    QTest::keyClick(l.txtAddToList, Qt::Key_Return);
    l.cmdSave->click();
    prompts().queueAnswer(mb::No);
    l.reject();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuMacro_TxtArr")));
  EXPECT_TRUE(messageTexts().join("\n").contains(QStringLiteral("Cannot save this file :")));
  frmListBox::setRunner([&](frmListBox &l) {
    again = l.entries();
    l.reject();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuMacro_TxtArr")));
  EXPECT_EQ(again, QStringList{"alpha"});
  EXPECT_EQ(frame->GLOBAL.settings.text(line::TextArrayFile), QStringLiteral("VH_Workbench.tar"));
}

TEST_F(WorkbenchKeywordsTest, CtrlShiftKWithoutASelectionGathersAndAltF5OpensTheTextArray) {
  start();
  openEach({writeFile("a.txt", "text")});
  ASSERT_NE(active(), nullptr);
  int keywordWindows = 0, arrays = 0;
  frmKeyWords::setRunner([&](frmKeyWords &w) {
    ++keywordWindows;
    w.cmdExit->click();
  });
  frmListBox::setRunner([&](frmListBox &l) {
    ++arrays;
    // No VH_Workbench.tar yet: said, an empty list to fill, counted in the caption.
    EXPECT_TRUE(messageTexts().back().startsWith(QStringLiteral("Can't open file: ")));
    EXPECT_TRUE(l.windowTitle().startsWith(QStringLiteral("File ")));
    QTest::keyClicks(l.txtAddToList, QStringLiteral("first"));
    QTest::keyClick(l.txtAddToList, Qt::Key_Return);
    EXPECT_TRUE(l.windowTitle().endsWith(QStringLiteral("VH_Workbench.tar  |  no. of items: 1")));
    prompts().queueAnswer(mb::No);
    l.reject();
  });
  box()->setSelStart(0);
  QTest::keyClick(box()->editor(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(box()->editor(), Qt::Key_F5, Qt::AltModifier);
  EXPECT_EQ(keywordWindows, 1);
  EXPECT_EQ(arrays, 1);
  EXPECT_EQ(box()->text(), QStringLiteral("text"));
}

}  // namespace
}  // namespace vh::workbench::test
