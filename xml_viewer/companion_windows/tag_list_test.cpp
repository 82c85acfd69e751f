#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFileInfo>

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
  // Characters ANSI lacks go as a UTF-8 line, which reads back whole.
  EXPECT_TRUE(tagListRefusal(QStringLiteral("\u4e2d")).isEmpty());
  EXPECT_TRUE(tagListRefusal(QStringLiteral("<x;y>")).isEmpty());
  EXPECT_TRUE(tagListRefusal(QStringLiteral("Caf\u00e9")).isEmpty());
}

TEST(TagListFile, EveryLineEndAndEncodingIsReadAsItIs) {
  struct Case {
    const char *what;
    QByteArray bytes;
    QString text, comment;
  };
  const QString umlauts = QStringLiteral("<B\u00fccher>, </B\u00fccher>");
  const Case cases[] = {
      {"CR LF", "<B>, </B>\r\nbold\r\n\r\n<I>, </I>\r\nitalic\r\n", "<I>, </I>", "italic"},
      {"LF", "<B>, </B>\nbold\n\n<I>, </I>\nitalic\n", "<I>, </I>", "italic"},
      {"lone CR", "<B>, </B>\rbold\r\r<I>, </I>\ritalic\r", "<I>, </I>", "italic"},
      {"no end on the last line", "<B>, </B>\r\nbold\r\n<I>, </I>\r\nitalic", "<I>, </I>", "italic"},
      {"Windows-1252", "<B>, </B>\r\nbold\r\n<B\xfc" "cher>, </B\xfc" "cher>\r\nf\xfcr\r\n", umlauts, "f\u00fcr"},
      {"UTF-8 with its mark", "\xEF\xBB\xBF<B>, </B>\r\nbold\r\n<B\xc3\xbc" "cher>, </B\xc3\xbc" "cher>\r\nf\xc3\xbcr\r\n", umlauts,
       "f\u00fcr"},
      {"Cyrillic in UTF-8", "<B>, </B>\r\nbold\r\n<\xd0\xba\xd0\xbd\xd0\xb8\xd0\xb3\xd0\xb0>, </\xd0\xba\xd0\xbd\xd0\xb8\xd0\xb3\xd0\xb0>\r\n& \"q\"\r\n",
       QStringLiteral("<\u043a\u043d\u0438\u0433\u0430>, </\u043a\u043d\u0438\u0433\u0430>"), "& \"q\""},
  };
  for (const Case &c : cases) {
    const QList<TagEntry> read = readTagList(c.bytes);
    ASSERT_EQ(read.size(), 2) << c.what;
    EXPECT_EQ(read[0].text, u"<B>, </B>") << c.what;
    EXPECT_EQ(read[1].text, c.text) << c.what;
    EXPECT_EQ(read[1].comment, c.comment) << c.what;
  }
}

TEST(TagListFile, UmlautsCyrillicAmpersandsAndQuotesComeBackWhole) {
  const QList<TagEntry> entries = {
      {QStringLiteral("<Stra\u00dfe art=\"a&amp;b\">, </Stra\u00dfe>"), QStringLiteral("\u00c4rger & \"Zitat\"")},
      {QStringLiteral("<\u043a\u043d\u0438\u0433\u0430 \u0438\u043c\u044f='\u0451'>, </\u043a\u043d\u0438\u0433\u0430>"),
       QStringLiteral("\u043a\u043d\u0438\u0433\u0430 &lt; \u20ac")}};
  const QByteArray bytes = writeTagList(entries);
  const QList<TagEntry> back = readTagList(bytes);
  ASSERT_EQ(back.size(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(back[i].text, entries[i].text);
    EXPECT_EQ(back[i].comment, entries[i].comment);
  }
  // A line ANSI holds stays ANSI, as the list has always been kept.
  EXPECT_TRUE(bytes.startsWith("<Stra\xdf" "e art=\"a&amp;b\">, </Stra\xdf" "e>\r\n\xc4rger & \"Zitat\"\r\n\r\n"));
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

TEST_F(TagListWindow, WhatIsNoListIsRefusedWithItsReasonAndNeverWrittenOver) {
  const QString fifo = path(QStringLiteral("pipe.lst"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QByteArray binary("<B>\0\x01\x02, </B>\r\nbold\r\n", 19);
  const QString picture = writeFile(QStringLiteral("picture.lst"), binary);
  // A UTF-16 list cut short inside its last character.
  const QString cut = writeFile(QStringLiteral("cut.lst"), QByteArray("\xff\xfe<\0B\0>\0\r\0\n\0x", 13));
  const QString large = writeFile(QStringLiteral("large.lst"), "<B>, </B>\r\nbold\r\n");
  ASSERT_TRUE(QFile::resize(large, kLargestTagListBytes + 1));
  struct Case {
    QString file;
    const char *reason;
  };
  const Case cases[] = {
      {fifo, "It is a device or a pipe, not a file."},
      {QStringLiteral("/dev/zero"), "It is a device or a pipe, not a file."},
      {picture, "The file holds NUL bytes: it is not a list of XML tags."},
      {cut, "Its characters cannot be read in the form its first bytes announce."},
      {large, "The file is too large for a list of XML tags."},
      {path(QStringLiteral("data")), "It is a folder."},
  };
  for (const Case &c : cases) {
    w().TagListFile = path(QStringLiteral("XML_Tags.lst"));
    prompts().messages.clear();
    QString chosen = c.file;
    setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return chosen; });
    run([&](frmTagList &d) {
      d.cmdLoad->click();
      EXPECT_EQ(d.ListView1->topLevelItemCount(), 0) << c.reason;
      // A list made anew is not written over the file that was refused.
      d.AddItem();
      d.Reject();
      d.cmdSave->click();
      EXPECT_EQ(d.TagListAltered, 1) << c.reason;
    });
    ASSERT_GE(prompts().messages.size(), 2u) << c.reason;
    EXPECT_EQ(prompts().messages[0].text.toStdString(),
              QString(QStringLiteral("Can't open file: ") + c.file + QStringLiteral("\r\n\r\n") + QString::fromUtf8(c.reason))
                  .toStdString());
    EXPECT_TRUE(prompts().messages[1].text.startsWith(QStringLiteral("Cannot save this file")))
        << c.reason << prompts().messages[1].text.toStdString();
  }
  EXPECT_EQ(readFile(QStringLiteral("picture.lst")), binary);
  EXPECT_EQ(QFileInfo(large).size(), kLargestTagListBytes + 1);
  EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
}

TEST_F(TagListWindow, AUnicodeListLoadsItsCharactersAndATypedCyrillicPairIsSavedWhole) {
  QByteArray wide("\xff\xfe", 2);
  const QString text = QStringLiteral("<B\u00fccher>, </B\u00fccher>\r\nf\u00fcr & \"x\"\r\n");
  wide.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
  writeFile(QStringLiteral("wide.lst"), wide);
  QString chosen = path(QStringLiteral("wide.lst"));
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return chosen; });
  const QString cyrillic = QStringLiteral("<\u043a\u043d\u0438\u0433\u0430>, </\u043a\u043d\u0438\u0433\u0430>");
  run([&](frmTagList &d) {
    d.cmdLoad->click();
    ASSERT_EQ(d.ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(d.ListView1->topLevelItem(0)->text(0), u"<B\u00fccher>, </B\u00fccher>");
    EXPECT_EQ(d.ListView1->topLevelItem(0)->text(1), u"f\u00fcr & \"x\"");
    d.AddItem();
    d.txtNote->setText(cyrillic);
    d.Accept();
    d.txtNote->setText(QStringLiteral("\u0451 &amp;"));
    d.Accept();
    EXPECT_FALSE(d.Frame1->isVisibleTo(&d)) << "no refusal of the Cyrillic text";
    chosen = path(QStringLiteral("saved.lst"));
    d.cmdSave->click();
    EXPECT_EQ(d.TagListAltered, 0);
  });
  const QList<TagEntry> saved = readTagList(readFile(QStringLiteral("saved.lst")));
  ASSERT_EQ(saved.size(), 2);
  // In the list's own order.
  const int k = saved[0].text == cyrillic ? 0 : 1;
  EXPECT_EQ(saved[k].text, cyrillic);
  EXPECT_EQ(saved[k].comment, u"\u0451 &amp;");
  EXPECT_EQ(saved[1 - k].text, u"<B\u00fccher>, </B\u00fccher>");
  EXPECT_EQ(saved[1 - k].comment, u"f\u00fcr & \"x\"");
}

TEST_F(TagListWindow, TheShownXmlFileIsNeverSavedOverEvenThroughALink) {
  const QByteArray xml = "<r>Stra\xc3\x9f" "e &amp; \"q\"</r>";
  const QString shown = writeData(QStringLiteral("shown.xml"), xml);
  ASSERT_TRUE(QFile::link(shown, data(QStringLiteral("link.lst"))));
  chooseInData(QStringLiteral("shown.xml"));
  trigger("mnuFile_Open");
  chooser = nullptr;
  w().selectTab(2);
  prompts().messages.clear();
  for (const QString &target : {shown, data(QStringLiteral("link.lst"))}) {
    setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return target; });
    run([&](frmTagList &d) {
      EXPECT_FALSE(d.SaveTagList());
      EXPECT_EQ(d.TagListFile, path(QStringLiteral("XML_Tags.lst")));
    });
  }
  EXPECT_EQ(readFile(QStringLiteral("data/shown.xml")), xml);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[1].text.startsWith(QStringLiteral("This file is the XML file being shown:")));
  EXPECT_TRUE(prompts().messages[1].text.endsWith(QStringLiteral("The list was not saved: choose another name.")));
}

TEST_F(TagListWindow, ALinkWhoseTargetIsGoneIsWrittenThroughOnlyWhenAsked) {
  const QString target = path(QStringLiteral("elsewhere.lst"));
  const QString link = path(QStringLiteral("link.lst"));
  ASSERT_TRUE(QFile::link(target, link));
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return link; });
  QList<bool> saved;
  run([&](frmTagList &d) {
    prompts().queueAnswer(mb::No);
    saved << d.SaveTagList();
    prompts().queueAnswer(mb::Yes);
    saved << d.SaveTagList();
  });
  EXPECT_EQ(saved, (QList<bool>{false, true}));
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("This file already exists. Overwrite it?\r\n\r\n") + link);
  EXPECT_EQ(prompts().messages[0].defaultButton, 2);
  EXPECT_EQ(readTagList(readFile(QStringLiteral("elsewhere.lst"))).size(), 2);
}

}  // namespace
}  // namespace vh::xml::test
