#include "common/file_dialogs/topical_list_window.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QDir>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/edit_node_window.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/layout_check.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class TopicalWindowTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    test::ProgramFolderTest::SetUp();
    Host::install(&host_);
    file_ = writeFile("texts/a.rtf", "{\\rtf1 a}");
    list_ = writeFile("lists/work.lst", "Drafts\r\n\r\na.rtf\r\n" + path("texts").toUtf8() + "\r\n");
    host_.setValue("TopicalList.Path", list_);
    setListFileChooser([this](QWidget *, const QString &title, const QString &, const QString &, bool save) {
      asked_.append(title + (save ? " save" : " open"));
      return chosen_;
    });
  }
  void TearDown() override {
    setListFileChooser({});
    Host::install(nullptr);
    test::ProgramFolderTest::TearDown();
  }
  // The note file a window writes, as plain text.
  QString noteText(const QString &note) {
    TextControl t;
    t.load(note, textformat::Rtf);
    return t.text().trimmed();
  }
  Host host_;
  QString file_, list_, chosen_;
  QStringList asked_;
};

TEST_F(TopicalWindowTest, ReadsTheListAndWritesListAndNoteAtClose) {
  {
    frmTopicalList w;
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(w.ListView1->topLevelItem(1)->text(0), "a.rtf");
    EXPECT_EQ(w.Label2->text(), " 1");
    EXPECT_TRUE(w.ListView1->topLevelItem(1)->text(2).isEmpty() == false);
    w.rtfTextNote->setText("remember this");
    w.mnuExit->trigger();
  }
  EXPECT_EQ(noteText(path("lists/work_(notes).rtf")), "remember this");
  EXPECT_EQ(readFile("lists/work.lst"),
            "Drafts\r\n\r\na.rtf\r\n" + path("texts").toUtf8() + "/\r\n");
  // Read back: the note comes with its list.
  frmTopicalList again;
  EXPECT_EQ(again.rtfTextNote->text().trimmed(), "remember this");
}

TEST_F(TopicalWindowTest, ANoteThatCannotBeWrittenKeepsTheWindowUnlessTheUserLetsItGo) {
  // A folder stands where the note file should be: no one can write it.
  QDir().mkpath(path("lists/work_(notes).rtf"));
  frmTopicalList w;
  w.show();
  w.rtfTextNote->setText("keep me");
  prompts().queueAnswer(mb::Ok);  // the note cannot be saved
  prompts().queueAnswer(mb::No);  // so do not close
  w.mnuExit->trigger();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.rtfTextNote->text().trimmed(), "keep me");
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.contains("could not be written")) << prompts().messages[0].text.toStdString();
  EXPECT_EQ(prompts().messages[1].text, "Close the window without saving the note ?")
      << "the list itself was saved";
  // Yes lets it go.
  prompts().queueAnswer(mb::Ok);
  prompts().queueAnswer(mb::Yes);
  w.mnuExit->trigger();
  EXPECT_FALSE(w.isVisible());
}

TEST_F(TopicalWindowTest, AnotherListWithoutNoteStartsWithAnEmptyNote) {
  writeFile("lists/other.lst", "b.rtf\r\n/t/\r\n");
  frmTopicalList w;
  w.rtfTextNote->setText("first note");
  w.rtfTextNote->setDataChanged(true);
  chosen_ = path("lists/other.lst");
  prompts().queueAnswer(mb::Yes);  // keep the changes of the shown list
  w.mnuGetList->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(w.listPath(), chosen_);
  EXPECT_EQ(w.rtfTextNote->text().trimmed(), "");
  EXPECT_EQ(w.ListView1->topLevelItemCount(), 1);
  // The first list's note was saved before the switch.
  EXPECT_EQ(noteText(path("lists/work_(notes).rtf")), "first note");
}

TEST_F(TopicalWindowTest, SavedUnderANewNameTheNoteStaysWithItsFile) {
  frmTopicalList w;
  w.rtfTextNote->setText("travels");
  chosen_ = path("lists/renamed.lst");
  w.mnuSaveList->trigger();
  EXPECT_EQ(asked_, QStringList{"Save \"Topical List\" file save"});
  EXPECT_EQ(w.notePath(), path("lists/work_(notes).rtf"));
  EXPECT_FALSE(QFileInfo::exists(path("lists/renamed_(notes).rtf")));
  EXPECT_EQ(host_.keptValue("TopicalList.Path").toString(), chosen_);
  w.mnuExit->trigger();
  EXPECT_EQ(noteText(path("lists/work_(notes).rtf")), "travels");
}

// A list that had no file has no note on disk: its note goes with the new
// name, but over a notes file there only when the user says so.
TEST_F(TopicalWindowTest, ANoteOfAListWithoutAFileGoesWithTheNewNameOverANotesFileOnlyWhenAllowed) {
  for (const int answer : {mb::No, mb::Yes}) {
    SCOPED_TRACE(answer);
    host_.setValue("TopicalList.Path", path("lists/none.lst"));
    const QByteArray others = "{\\rtf1 the other list's note\\par}";
    writeFile("lists/renamed_(notes).rtf", others);
    frmTopicalList w;
    w.rtfTextNote->setText("travels");
    chosen_ = path("lists/renamed.lst");
    prompts().clear();
    prompts().queueAnswer(answer);
    w.mnuSaveList->trigger();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("This notes file is there already:"));
    w.mnuExit->trigger();
    if (answer == mb::No) {
      EXPECT_EQ(readFile("lists/renamed_(notes).rtf"), others);
    } else {
      EXPECT_EQ(noteText(path("lists/renamed_(notes).rtf")), "travels");
    }
  }
}

TEST_F(TopicalWindowTest, AnotherListIsNotReadWhenTheChangesOfTheShownOneCouldNotBeSaved) {
  const QString other = writeFile("other/other.lst", "b.rtf\r\n/t/\r\n");
  frmTopicalList w;
  w.mnuSeparator->trigger();
  ASSERT_EQ(w.entries().size(), 3);
  // The list's folder gives way to a plain file: the list cannot be written.
  QDir(path("lists")).removeRecursively();
  writeFile("lists", "not a folder");
  chosen_ = other;
  prompts().queueAnswer(mb::Yes);  // keep the changes of the shown list
  prompts().queueAnswer(mb::Ok);   // which cannot be saved
  prompts().queueAnswer(mb::Ok);   // nor can its note
  w.mnuGetList->trigger();
  ASSERT_EQ(prompts().messages.size(), 3);
  EXPECT_TRUE(prompts().messages[1].text.startsWith("Cannot save this file :")) << prompts().messages[1].text.toStdString();
  EXPECT_EQ(w.listPath(), list_) << "the altered list stays on show";
  EXPECT_EQ(w.entries().size(), 3);
}

TEST_F(TopicalWindowTest, ASaveUnderANameThatCannotBeWrittenLeavesTheListWithItsOwnFile) {
  frmTopicalList w;
  w.mnuSeparator->trigger();
  chosen_ = file_ + "/new.lst";  // below a plain file
  prompts().queueAnswer(mb::Ok);
  w.mnuSaveList->trigger();
  EXPECT_EQ(w.listPath(), list_);
  EXPECT_EQ(host_.keptValue("TopicalList.Path").toString(), list_);
  EXPECT_FALSE(QFileInfo::exists(chosen_));
  // The close writes the altered list where it came from.
  w.mnuExit->trigger();
  EXPECT_EQ(parseTopicalList(readFile("lists/work.lst")).size(), 3);
}

TEST_F(TopicalWindowTest, ANoteFileThatCannotBeReadIsNotWrittenOverUnasked) {
  static const char kDamagedNote[] = "{\\rtf1 kept\0 words}";
  const QByteArray damaged(kDamagedNote, sizeof kDamagedNote - 1);
  writeFile("lists/work_(notes).rtf", damaged);
  {
    frmTopicalList w;
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("The notes file cannot be read and is left as it is:"))
        << prompts().messages[0].text.toStdString();
    w.mnuExit->trigger();
  }
  EXPECT_EQ(readFile("lists/work_(notes).rtf"), damaged);
  // Typed into and closed: written over only when the user says so.
  prompts().messages.clear();
  frmTopicalList w;
  w.rtfTextNote->setText("new words");
  w.rtfTextNote->setDataChanged(true);
  prompts().queueAnswer(mb::No);   // do not write over the unread note
  prompts().queueAnswer(mb::No);   // and do not close
  w.show();
  w.mnuExit->trigger();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(readFile("lists/work_(notes).rtf"), damaged);
  prompts().queueAnswer(mb::Yes);
  w.mnuExit->trigger();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(noteText(path("lists/work_(notes).rtf")), "new words");
}

TEST_F(TopicalWindowTest, TheListFilesCommentsOutliveTheWindow) {
  writeFile("lists/work.lst", "; my books\r\nDrafts\r\n\r\na.rtf\r\n" + path("texts").toUtf8() + "/\r\n;last\r\n");
  {
    frmTopicalList w;
    ASSERT_EQ(w.entries().size(), 2);
    w.selectRow(0);
    w.mnuSeparator->trigger();
    w.mnuExit->trigger();
  }
  const QByteArray written = readFile("lists/work.lst");
  EXPECT_TRUE(written.startsWith("; my books\r\nDrafts\r\n\r\n")) << written.toStdString();
  EXPECT_TRUE(written.endsWith(";last\r\n")) << written.toStdString();
}

TEST_F(TopicalWindowTest, AnExitWithoutSavingThatKeptTheWindowOpenDoesNotStopTheNextCloseFromSaving) {
  host_.setValue("TopicalShelverForm", 1);
  // The note cannot be written: a folder stands in its place.
  QDir().mkpath(path("lists/work_(notes).rtf"));
  {
    frmTopicalList w;
    w.show();
    prompts().queueAnswer(mb::Yes);  // exit without saving the list
    prompts().queueAnswer(mb::Ok);   // the note cannot be saved
    prompts().queueAnswer(mb::No);   // so stay
    w.mnuExitWithoutSaving->trigger();
    ASSERT_TRUE(w.isVisible());
    w.mnuSeparator->trigger();
    prompts().queueAnswer(mb::Ok);   // the note still cannot be saved
    prompts().queueAnswer(mb::Yes);  // close all the same
    w.mnuExit->trigger();
    EXPECT_FALSE(w.isVisible());
  }
  host_.setValue("TopicalShelverForm", 0);
  EXPECT_EQ(parseTopicalList(readFile("lists/work.lst")).size(), 3) << "the separator added later was saved";
}

TEST_F(TopicalWindowTest, ExitWithoutSavingWritesNothing) {
  const QByteArray before = readFile("lists/work.lst");
  frmTopicalList w;
  w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
  prompts().queueAnswer(mb::Yes);
  w.mnuRemove->trigger();
  EXPECT_EQ(w.ListView1->topLevelItemCount(), 1);
  prompts().queueAnswer(mb::Yes);
  w.mnuExitWithoutSaving->trigger();
  EXPECT_EQ(readFile("lists/work.lst"), before);
  EXPECT_FALSE(QFileInfo::exists(path("lists/work_(notes).rtf")));
}

TEST_F(TopicalWindowTest, InternalEditHandsTheFileBackQuotedWhenItHasBlanks) {
  const QString spaced = writeFile("my texts/b c.rtf", "x");
  host_.setValue("TopicalAddFlag", 1);
  host_.setValue("TopicalAddPaths", QStringList{spaced, file_});
  host_.keepValue("TopicalSelected", 0);
  frmTopicalList w;
  // The listed one is refused with its message, the new one is selected.
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This file is already in list:"));
  ASSERT_EQ(w.ListView1->topLevelItemCount(), 3);
  EXPECT_EQ(w.selectedRow(), 1);
  host_.DialogResult = 0;
  w.mnuInternalEdit->trigger();
  EXPECT_EQ(host_.DialogResult, 99);
  EXPECT_EQ(host_.value("SharedFileName").toString(), "\"" + spaced + "\"");
}

TEST_F(TopicalWindowTest, RemoveAllOnEmptyListAsksAboutNone) {
  host_.setValue("TopicalList.Path", QString());
  frmTopicalList w;
  w.mnuRemoveAll->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Delete 0 items from list ?");
  w.mnuExit->trigger();
  // No list path: nothing is written anywhere.
  EXPECT_FALSE(QFileInfo::exists(path("lists/_(notes).rtf")));
}

TEST_F(TopicalWindowTest, WithoutAListPathAddedEntriesAreKeptBesideTheSettings) {
  host_.setValue("TopicalList.Path", QString());
  host_.setValue("TopicalAddFlag", 1);
  host_.setValue("TopicalAddPaths", QStringList{file_});
  {
    frmTopicalList w;
    EXPECT_EQ(w.listPath(), path("TopicalList.lst"));
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 1);
    w.rtfTextNote->setText("why");
    w.mnuExit->trigger();
  }
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(readFile("TopicalList.lst"), "a.rtf\r\n" + path("texts").toUtf8() + "/\r\n");
  EXPECT_EQ(noteText(path("TopicalList_(notes).rtf")), "why");
  // The setting stays empty; the next opening reads the same file.
  EXPECT_TRUE(host_.keptValue("TopicalList.Path").toString().isEmpty());
  host_.setValue("TopicalAddFlag", 0);
  frmTopicalList again;
  ASSERT_EQ(again.entries().size(), 1);
  EXPECT_EQ(again.entries()[0].path(), file_);
  EXPECT_EQ(again.rtfTextNote->text().trimmed(), "why");
}

TEST_F(TopicalWindowTest, EntriesTheListFileWouldReadAsCommentsAreRefused) {
  frmTopicalList w;
  w.selectRow(1);
  // "Edit grid entry": a name beginning with ";" is refused, the entry kept.
  frmEditNode::setRunner([this](frmEditNode &e) {
    e.txtEditFile->setText(QStringLiteral(";a.rtf"));
    e.txtEditFolder->setText(path("texts"));
    e.cmdAccept->click();
  });
  for (QAction *a : w.findChildren<QAction *>())
    if (a->text() == "Edit &grid entry") a->trigger();
  frmEditNode::setRunner({});
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("An entry cannot begin with \";\""));
  EXPECT_EQ(w.entries()[1].name, "a.rtf");
  // A file named so is not added either, and says why.
  const QString odd = writeFile("texts/;odd.rtf", "x");
  prompts().messages.clear();
  host_.setValue("TopicalAddFlag", 1);
  host_.setValue("TopicalAddPaths", QStringList{odd});
  frmTopicalList adding;
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QDir::toNativeSeparators(odd)));
  EXPECT_EQ(adding.entries().size(), 2);
  w.mnuExit->trigger();
  EXPECT_EQ(readFile("lists/work.lst"), "Drafts\r\n\r\na.rtf\r\n" + path("texts").toUtf8() + "/\r\n");
}

TEST_F(TopicalWindowTest, NewAndEditedEntriesAreTypedInTheEntryEditor) {
  const QString other = writeFile("texts/more/b.txt", "b");
  setListFileChooser({});  // "&Get file" asks through the tree file picker
  frmTopicalList w;
  w.show();
  QApplication::setActiveWindow(&w);
  w.selectRow(0);
  w.ListView1->setFocus();
  // Ctrl+N: an empty row below the selected one, and the editor on it at
  // once; "&Get file" fills both boxes from the tree file picker.
  QStringList captions, shownFile, shownFolder;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &picker) {
    captions << picker.windowTitle();
    picker.txtFileName->setText(other);
    picker.Accept();
  });
  frmEditNode::setRunner([&](frmEditNode &e) {
    e.show();
    QApplication::processEvents();
    EXPECT_EQ(test::controlProblems(&e).join(QLatin1Char('\n')).toStdString(), "");
    captions << e.windowTitle();
    shownFile << e.txtEditFile->text();
    shownFolder << e.txtEditFolder->text();
    QTest::mouseClick(e.GetProgram_Button, Qt::LeftButton);
    EXPECT_EQ(e.txtEditFile->text(), "b.txt");
    EXPECT_EQ(e.txtEditFolder->text(), path("texts/more") + "/");
    QTest::keyClick(e.txtEditFolder, Qt::Key_Return);  // Enter in a box accepts
  });
  QTest::keyClick(w.ListView1, Qt::Key_N, Qt::ControlModifier);
  QApplication::setActiveWindow(&w);  // the editor was the active window
  EXPECT_EQ(captions, (QStringList{"Edit item content", "Get file name"}));
  EXPECT_EQ(shownFile, QStringList{""});
  EXPECT_EQ(shownFolder, QStringList{""});
  ASSERT_EQ(w.entries().size(), 3);
  EXPECT_EQ(w.entries()[1].path(), other);
  EXPECT_EQ(w.selectedRow(), 1);
  // F2 shows the entry; Reject keeps it, Accept takes both boxes as typed.
  for (const bool accept : {false, true}) {
    frmEditNode::setRunner([&](frmEditNode &e) {
      shownFile << e.txtEditFile->text();
      shownFolder << e.txtEditFolder->text();
      e.txtEditFile->setText("Heading");
      e.txtEditFolder->clear();
      (accept ? e.cmdAccept : e.cmdReject)->click();
    });
    QTest::keyClick(w.ListView1, Qt::Key_F2);
    EXPECT_EQ(shownFile.last(), "b.txt");
    EXPECT_EQ(shownFolder.last(), path("texts/more") + "/");
    EXPECT_EQ(w.entries()[1].name, accept ? "Heading" : "b.txt");
    EXPECT_EQ(w.entries()[1].folder.isEmpty(), accept);
  }
  // A new entry whose edit is rejected stays an empty row.
  frmEditNode::setRunner([](frmEditNode &e) { e.cmdReject->click(); });
  QTest::keyClick(w.ListView1, Qt::Key_N, Qt::ControlModifier);
  // Reached from an open tree file picker, "&Get file" asks through the
  // system's dialog rather than open the picker again.
  frmGetFileFromTree openPicker(&w);
  openPicker.show();
  QStringList dialogTitles;
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    dialogTitles << r.title;
    return file_;
  });
  frmEditNode::setRunner([&](frmEditNode &e) {
    captions.clear();
    e.GetProgram_Button->click();
    EXPECT_EQ(e.txtEditFile->text(), "a.rtf");
    e.cmdReject->click();
  });
  QTest::keyClick(w.ListView1, Qt::Key_F2);
  setFileDialogHook({});
  openPicker.close();
  EXPECT_EQ(dialogTitles, QStringList{"Get file name"});
  EXPECT_TRUE(captions.isEmpty());
  frmEditNode::setRunner({});
  frmGetFileFromTree::setRunner({});
  ASSERT_EQ(w.entries().size(), 4);
  EXPECT_TRUE(w.entries()[2].name.isEmpty());
  EXPECT_TRUE(prompts().messages.isEmpty());
  w.mnuExit->trigger();
}

TEST_F(TopicalWindowTest, ButtonsMoveEntriesAndTheListFontAndColumnsAreKept) {
  PositionalSettings store(8);
  const QStringList roles{"TopicalList.FontName", "TopicalList.FontSize", "TopicalList.Column1",
                          "TopicalList.Column2",  "TopicalList.Column3",  "TopicalList.Column4",
                          "TopicalList.Maximised"};
  for (int i = 0; i < roles.size(); ++i) {
    store.declare(i + 1, SettingType::Text, QString());
    host_.bindSetting(roles[i], i + 1);
  }
  host_.setSettingsStore(&store);
  setFontDialog([](QWidget *, const QFont &) {
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPointSizeF(13.4);
    return std::optional<QFont>(f);
  });
  {
    frmTopicalList w;
    EXPECT_EQ(w.cmdUpArrow->toolTip(), "Move item up in grid");
    EXPECT_EQ(w.cmdExit->toolTip(), "Close this window");
    w.selectRow(0);
    w.cmdUpArrow->click();  // the first entry stays
    EXPECT_EQ(w.entries()[0].name, "Drafts");
    w.cmdDownArrow->click();
    ASSERT_EQ(w.entries()[0].name, "a.rtf");
    EXPECT_EQ(w.selectedRow(), 1);
    // Size and date go with the entry.
    EXPECT_FALSE(w.ListView1->topLevelItem(0)->text(2).isEmpty());
    EXPECT_TRUE(w.ListView1->topLevelItem(1)->text(2).isEmpty());
    w.cmdDownArrow->click();  // the last entry stays
    EXPECT_EQ(w.entries()[1].name, "Drafts");
    w.mnuFontSize->trigger();
    EXPECT_EQ(w.ListView1->font().family(), "Liberation Serif");
    EXPECT_EQ(w.ListView1->font().pointSize(), 13);
    w.ListView1->setColumnWidth(1, 150);
    w.cmdExit->click();
  }
  setFontDialog(nullptr);
  EXPECT_EQ(readFile("lists/work.lst"), "a.rtf\r\n" + path("texts").toUtf8() + "/\r\nDrafts\r\n\r\n");
  EXPECT_EQ(host_.setting("TopicalList.FontName").toString(), "Liberation Serif");
  EXPECT_EQ(host_.setting("TopicalList.FontSize").toInt(), 13);
  EXPECT_EQ(host_.setting("TopicalList.Column2").toInt(), pixelsToTwips(150));
  {
    frmTopicalList again;
    EXPECT_EQ(again.ListView1->font().family(), "Liberation Serif");
    EXPECT_EQ(again.ListView1->columnWidth(1), 150);
  }
  host_.setSettingsStore(nullptr);
}

TEST_F(TopicalWindowTest, FocusMovesBetweenListNoteAndCommandBarByKey) {
  frmTopicalList w;
  w.show();
  QApplication::setActiveWindow(&w);
  w.ListView1->setFocus();
  const auto focusIn = [](QWidget *w) {
    QWidget *f = QApplication::focusWidget();
    return f && (f == w || w->isAncestorOf(f));
  };
  ASSERT_TRUE(focusIn(w.ListView1));
  QTest::keyClick(w.ListView1, Qt::Key_G, Qt::ControlModifier);  // list view / text note
  EXPECT_TRUE(focusIn(w.rtfTextNote));
  // The two cycles share their step: after the note comes the command bar.
  w.ListView1->setFocus();
  QTest::keyClick(w.ListView1, Qt::Key_X, Qt::AltModifier);
  EXPECT_TRUE(focusIn(w.iGridListBar));
  QTest::keyClick(w.iGridListBar, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);  // back to the list
  EXPECT_TRUE(focusIn(w.ListView1));
  QTest::keyClick(w.ListView1, Qt::Key_X, Qt::AltModifier);  // the preview's step: there is none here
  EXPECT_TRUE(focusIn(w.ListView1));
  QTest::keyClick(w.ListView1, Qt::Key_X, Qt::AltModifier);
  EXPECT_TRUE(focusIn(w.iGridListBar));
  w.ListView1->setFocus();
  // Ctrl with F11 is the clock, which this program lacks: it says so.
  QTest::keyClick(w.ListView1, Qt::Key_F11, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "This minor option in not available in the Varnholt suite.");
}

TEST_F(TopicalWindowTest, OnlyAHeadingIsDuplicated) {
  frmTopicalList w;
  w.ListView1->setCurrentItem(w.ListView1->topLevelItem(1));
  w.mnuDuplicate->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Only a section heading can be duplicated.");
  w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
  w.mnuDuplicate->trigger();
  EXPECT_EQ(w.entries().size(), 3);
  EXPECT_EQ(w.entries()[1].name, "Drafts");
}

}  // namespace
}  // namespace vh
