#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/core/file_helpers.h"
#include "common/platform/system/message_box.h"
#include "xml_viewer/companion_windows/test_tagscope.h"
#include "xml_viewer/viewer/tag_list.h"
#include "xml_viewer/viewer/tag_list_window.h"

namespace vh::xml::test {
namespace {

const QByteArray kList = "; my tags\r\n\r\n<B>, </B>\r\nbold\r\n\r\n<I>, </I>\r\nitalic\r\n\r\n";

TEST(TagListFile, SkipsCommentsAndEmptyLinesAndWritesEntriesBack) {
  const QList<TagEntry> read = readTagList(kList);
  ASSERT_EQ(read.size(), 2);
  EXPECT_EQ(read[0].text, u"<B>, </B>");
  EXPECT_EQ(read[1].comment, u"italic");
  EXPECT_EQ(writeTagList(read), "<B>, </B>\r\nbold\r\n\r\n<I>, </I>\r\nitalic\r\n\r\n");
  EXPECT_EQ(readTagList("<P>\r\n").size(), 1) << "an unpaired last line is a row without comment";
}

TEST(TagListFile, AnEmptyCommentReadsBackInItsPlaceAndDeletedRowsAreLeftOut) {
  const QList<TagEntry> entries = {{QStringLiteral("<A>, </A>"), QString()},
                                   {QStringLiteral("---"), QStringLiteral("---")},
                                   {QStringLiteral("<C>, </C>"), QStringLiteral("c")}};
  const QList<TagEntry> back = readTagList(writeTagList(entries));
  ASSERT_EQ(back.size(), 2);
  EXPECT_EQ(back[0].text, u"<A>, </A>");
  EXPECT_TRUE(back[0].comment.isEmpty());
  EXPECT_EQ(back[1].text, u"<C>, </C>");
  EXPECT_EQ(back[1].comment, u"c");
}

TEST(TagListFile, RefusesWhatCouldNotBeReadBack) {
  EXPECT_FALSE(tagListRefusal(QStringLiteral(";x")).isEmpty());
  EXPECT_FALSE(tagListRefusal(QStringLiteral("a\nb")).isEmpty());
  EXPECT_FALSE(tagListRefusal(QStringLiteral("\u4e2d")).isEmpty());
  EXPECT_TRUE(tagListRefusal(QStringLiteral("<x;y>")).isEmpty());
  EXPECT_TRUE(tagListRefusal(QStringLiteral("Caf\u00e9")).isEmpty());
}

TEST(TagListFile, ThePairIsSplitAroundThreeLineBreaks) {
  int offset = 0;
  EXPECT_EQ(tagPairChoice(QStringLiteral("<B>, </B>"), &offset), u"<B>\r\n\r\n\r\n</B>");
  EXPECT_EQ(offset, 5);
  EXPECT_EQ(tagPairChoice(kNewTagEntry, &offset), u"<>\r\n\r\n\r\n</>");
  EXPECT_EQ(offset, 4);
  EXPECT_EQ(tagPairChoice(QStringLiteral("no tags"), &offset), u"\r\n\r\n\r\n");
}

class TagListWindow : public TagscopeTest {
 protected:
  void SetUp() override {
    TagscopeTest::SetUp();
    writeFile(QStringLiteral("XML_Tags.lst"), kList);
    w().startUp({});
    w().selectTab(2);
    w().XML_contents->setText(QStringLiteral("<r></r>"));
    w().XML_contents->setDataChanged(false);
    w().ShowTextUnaltered();
    w().XML_contents->setSelStart(3);
    prompts().messages.clear();
  }
  void TearDown() override {
    frmTagList::setRunner(nullptr);
    setFileDialogHook({});
    TagscopeTest::TearDown();
  }
  void run(std::function<void(frmTagList &)> act) {
    frmTagList::setRunner([act = std::move(act)](frmTagList &d) { act(d); });
    trigger("mnuEdit_TagList");  // F4
  }
  static void press(QWidget *w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(w, &e);
  }
};

TEST_F(TagListWindow, OnlyWhileTheXmlPaneIsShown) {
  w().selectTab(1);
  int opened = 0;
  run([&](frmTagList &) { ++opened; });
  EXPECT_EQ(opened, 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Option available when editing the XML file.")));
}

TEST_F(TagListWindow, CopyToTextInsertsThePairAndMarksTheTextAltered) {
  QString caption;
  run([&](frmTagList &d) {
    caption = d.windowTitle();
    EXPECT_EQ(d.ListView1->topLevelItemCount(), 2);
    d.ListView1->setCurrentItem(d.ListView1->topLevelItem(0));
    d.cmdCopy->click();
  });
  EXPECT_EQ(caption, QStringLiteral("List of XML tags :  ") + path(QStringLiteral("XML_Tags.lst")) +
                         QStringLiteral("  ( 2 entries )"));
  EXPECT_EQ(w().XML_contents->text(), u"<r><B>\r\n\r\n\r\n\r\n</B></r>");
  EXPECT_EQ(w().XML_contents->selStart(), 3 + 5 + 2);
  EXPECT_TRUE(w().XML_contents->dataChanged()) << "leaving asks about the inserted pair";
  EXPECT_TRUE(w().TextAltered);
  EXPECT_TRUE(w().tagsColoured());
}

TEST_F(TagListWindow, AnAddedPairIsSavedToDiskWholeAndTheClosingQuestionAsksFirst) {
  setFileDialogHook([this](const FileDialogRequest &r) -> std::optional<QString> {
    EXPECT_EQ(r.title, u"Save XML tag list to disk");
    return path(QStringLiteral("XML_Tags.lst"));
  });
  run([&](frmTagList &d) {
    press(d.ListView1, Qt::Key_Insert);
    EXPECT_TRUE(d.Frame1->isVisibleTo(&d));
    EXPECT_EQ(d.Frame1->title(), u"Text for Tag / End Tag");
    EXPECT_EQ(d.txtNote->text(), kNewTagEntry);
    d.txtNote->setText(QStringLiteral("<U>, </U>"));
    press(d.txtNote, Qt::Key_Return);
    EXPECT_EQ(d.Frame1->title(), u"Text for Comment");
    d.txtNote->setText(QString());  // an empty comment
    d.cmdAccept->click();
    EXPECT_FALSE(d.Frame1->isVisibleTo(&d));
    EXPECT_EQ(d.TagListAltered, 1);
    prompts().queueAnswer(mb::Yes);
    d.cmdCancel->click();
    EXPECT_EQ(d.TagListAltered, 0);
  });
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The list of addresses has been altered.")));
  const QList<TagEntry> saved = readTagList(readFile(QStringLiteral("XML_Tags.lst")));
  ASSERT_EQ(saved.size(), 3);
  EXPECT_EQ(saved[2].text, u"<U>, </U>");
  EXPECT_TRUE(saved[2].comment.isEmpty());
}

TEST_F(TagListWindow, ACancelledOrFailedSaveKeepsTheWindowAndTheOldFile) {
  bool cancel = true;
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> {
    if (cancel) return std::nullopt;
    // A folder where the file should be: root cannot write over it.
    return path(QStringLiteral("data"));
  });
  bool closed = true;
  run([&](frmTagList &d) {
    d.AddItem();
    d.Reject();
    prompts().queueAnswer(mb::Yes);
    d.reject();
    closed = !d.isVisible() && d.result() == QDialog::Rejected && d.TagListAltered == 0;
    EXPECT_EQ(d.TagListSaveCancelled, 1);
    EXPECT_EQ(d.TagListAltered, 1) << "still altered";
    cancel = false;
    prompts().queueAnswer(mb::Yes);
    d.reject();
    EXPECT_EQ(d.TagListAltered, 1) << "a failed save stays altered";
  });
  EXPECT_FALSE(closed);
  EXPECT_EQ(readFile(QStringLiteral("XML_Tags.lst")), kList);
  bool failureShown = false;
  // The program's wording: the reason in a sentence of its own.
  for (const auto &m : prompts().messages)
    failureShown |= m.text.startsWith(QStringLiteral("Cannot save this file")) &&
                    m.text.contains(QStringLiteral("The error was probably triggered for the following reason")) &&
                    !m.text.contains(QStringLiteral("Error: "));
  EXPECT_TRUE(failureShown);
}

TEST_F(TagListWindow, DeleteMarksTheRowAndLoadAsksBeforeDroppingChanges) {
  writeFile(QStringLiteral("other.lst"), "<Q>, </Q>\r\nquote\r\n");
  int dialogs = 0;
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    ++dialogs;
    EXPECT_EQ(r.title, u"Load XML tag list from disk");
    return path(QStringLiteral("other.lst"));
  });
  run([&](frmTagList &d) {
    d.ListView1->setCurrentItem(d.ListView1->topLevelItem(0));
    prompts().queueAnswer(mb::Yes);
    press(d.ListView1, Qt::Key_Delete);
    EXPECT_EQ(d.ListView1->topLevelItem(0)->text(1), u"---");
    d.Duplicate();
    EXPECT_EQ(d.TagListAltered, 0) << "duplicating and deleting ask nothing at closing";
    d.AddItem();
    d.Reject();
    prompts().queueAnswer(mb::Cancel);
    d.cmdLoad->click();
    EXPECT_EQ(dialogs, 0) << "Cancel keeps the altered list";
    EXPECT_EQ(d.ListView1->topLevelItemCount(), 4);
    prompts().queueAnswer(mb::No);
    d.cmdLoad->click();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(d.ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(d.TagListFile, path(QStringLiteral("other.lst")));
  });
  EXPECT_EQ(w().TagListFile, path(QStringLiteral("other.lst")));
}

TEST_F(TagListWindow, AMissingListSaysSoAndAnEmptyListIsNotSaved) {
  QFile::remove(path(QStringLiteral("XML_Tags.lst")));
  run([&](frmTagList &d) {
    EXPECT_EQ(d.ListView1->topLevelItemCount(), 0);
    d.SaveTagList();
  });
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Can't open file: ") + path(QStringLiteral("XML_Tags.lst")));
  EXPECT_EQ(prompts().messages[1].text, u"Data grid contains no entries !");
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("XML_Tags.lst"))));
}

TEST_F(TagListWindow, ALeadingSemicolonIsRefusedAtAccept) {
  run([&](frmTagList &d) {
    d.ShowEditFrame(2);
    d.txtNote->setText(QStringLiteral("; not a comment line"));
    d.Accept();
    EXPECT_TRUE(d.Frame1->isVisibleTo(&d));
    EXPECT_EQ(d.ListView1->topLevelItem(0)->text(1), u"bold");
    EXPECT_EQ(d.TagListAltered, 0);
  });
  ASSERT_EQ(prompts().messages.size(), 1);
}

}  // namespace
}  // namespace vh::xml::test
