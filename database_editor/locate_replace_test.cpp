// Locate, next find and find-and-replace from the menu: the search goes
// on right of the last find, replacements go from the left, an empty
// search string is refused, and values a field refuses are named.

#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/platform/system/test_write_limit.h"
#include "database_editor/locate_replace.h"
#include "database_editor/locate_window.h"
#include "database_editor/test_vault.h"

namespace vh::vault::test {
namespace {

ReplaceParameters params(const QString &search, const QString &replace) {
  ReplaceParameters p;
  p.searchString = search;
  p.replaceString = replace;
  return p;
}

TEST(ReplaceInValue, FromTheLeftWithAnswers) {
  int count = 0;
  bool cancelled = false;
  EXPECT_EQ(replaceInValue("banana", params("a", "aa"), {}, &count, &cancelled), QStringLiteral("baanaanaa"));
  EXPECT_EQ(count, 3);
  ReplaceParameters ask = params("a", "o");
  ask.confirm = true;
  QList<int> answers{mb::No, mb::Yes, mb::No};
  count = 0;
  EXPECT_EQ(replaceInValue("banana", ask, [&] { return answers.takeFirst(); }, &count, &cancelled),
            QStringLiteral("banona"));
  EXPECT_EQ(count, 1);
  answers = {mb::Cancel};
  EXPECT_EQ(replaceInValue("banana", ask, [&] { return answers.takeFirst(); }, &count, &cancelled),
            QStringLiteral("banana"));
  EXPECT_TRUE(cancelled);
  // Nothing to look for: nothing replaced, and no endless loop.
  count = 0;
  EXPECT_EQ(replaceInValue("abc", params("", "x"), {}, &count, &cancelled), QStringLiteral("abc"));
  EXPECT_EQ(count, 0);
  ReplaceParameters always = params("", "new");
  always.alwaysInsert = true;
  EXPECT_EQ(replaceInValue("", always, {}, &count, &cancelled), QStringLiteral("new"));
}

class LocateReplaceTest : public VaultTest {
 protected:
  TableWindow *people() {
    start();
    const QString p = path("Sample/People.dbf");
    EXPECT_TRUE(dbase::writeCharacterTable(p, {"A", "B", "C", "D"}, {6, 6, 6, 6},
                                           {{"x", "y", "z", "Smith"}, {"smith", "q", "q", "q"}, {"q", "q", "q", "q"}}));
    return frame->OpenTable(p);
  }
  // Ctrl+L with the string typed into the locate window and case ignored.
  bool locateIgnoringCase(const QString &text) {
    frame->settings.set(line::LocateIgnoreCase, 1);
    frmLocate::setRunner([text](frmLocate &w) {
      w.LocString->setText(text);
      w.cmdLocate->click();
    });
    const bool reached = trigger("mnuSearch_Locate");
    frmLocate::setRunner(nullptr);
    return reached;
  }
};

TEST_F(LocateReplaceTest, LocateAndNextFindGoOnRightOfTheLastFind) {
  TableWindow *t = people();
  ASSERT_TRUE(t);
  moveTo(t, 0, 1);
  ASSERT_TRUE(locateIgnoringCase(QStringLiteral("smith")));
  EXPECT_EQ(t->grdDataGrid->Bookmark(), 0);
  EXPECT_EQ(t->grdDataGrid->Col(), 3);
  ASSERT_TRUE(trigger("mnuSearch_Next"));
  EXPECT_EQ(t->grdDataGrid->Bookmark(), 1);
  EXPECT_EQ(t->grdDataGrid->Col(), 0);
  ASSERT_TRUE(trigger("mnuSearch_Next"));
  EXPECT_TRUE(messageTexts().back().startsWith(QStringLiteral("No (further) match for this string !")));
}

TEST_F(LocateReplaceTest, ReplaceRunsFromTheCurrentRecordAndNamesRefusedValues) {
  TableWindow *t = people();
  ASSERT_TRUE(t);
  moveTo(t, 1, 0);
  frmGlobalReplace::setRunner([](frmGlobalReplace &w) {
    w.chkSearchAllFields->setChecked(true);
    w.txtSearchString->setText(QStringLiteral("q"));
    w.txtReplace->setText(QStringLiteral("qqqqqqq"));  // longer than the fields hold
    w.cmdStartSearch->click();
  });
  ASSERT_TRUE(trigger("mnuSearch_Replace"));
  const QStringList texts = messageTexts();
  ASSERT_GE(texts.size(), 2);
  EXPECT_TRUE(texts[texts.size() - 2].contains(QStringLiteral("B: qqqqqqq")));
  EXPECT_EQ(texts.back(), QStringLiteral("Replacements made : 0"));
  EXPECT_EQ(t->source()->text(1, 1), QStringLiteral("q"));

  frmGlobalReplace::setRunner([](frmGlobalReplace &w) {
    w.txtReplace->setText(QStringLiteral("r"));
    w.cmdStartSearch->click();
  });
  ASSERT_TRUE(trigger("mnuSearch_Replace"));
  EXPECT_EQ(messageTexts().back(), QStringLiteral("Replacements made : 7"));
  EXPECT_EQ(t->source()->text(0, 1), QStringLiteral("y"));
  EXPECT_EQ(t->source()->text(2, 3), QStringLiteral("r"));
}

TEST_F(LocateReplaceTest, AValueTheFieldRefusesCountsNoneOfItsReplacements) {
  start();
  const QString p = path("Sample/Fruit.dbf");
  ASSERT_TRUE(dbase::writeCharacterTable(p, {"A", "B"}, {6, 12}, {{"banana", "banana"}}));
  TableWindow *t = frame->OpenTable(p);
  ASSERT_TRUE(t);
  moveTo(t, 0, 0);
  frmGlobalReplace::setRunner([](frmGlobalReplace &w) {
    w.chkSearchAllFields->setChecked(true);
    w.txtSearchString->setText(QStringLiteral("a"));
    w.txtReplace->setText(QStringLiteral("aa"));
    w.cmdStartSearch->click();
  });
  ASSERT_TRUE(trigger("mnuSearch_Replace"));
  // baanaanaa does not go into the six places of A: only B's three count.
  EXPECT_EQ(messageTexts().back(), QStringLiteral("Replacements made : 3"));
  EXPECT_EQ(t->source()->text(0, 0), QStringLiteral("banana"));
  EXPECT_EQ(t->source()->text(0, 1), QStringLiteral("baanaanaa"));
}

TEST_F(LocateReplaceTest, EscStopsAReplaceBetweenRecordsAndTheCountIsTrue) {
  start();
  const QString p = path("Sample/Many.dbf");
  QList<QStringList> records;
  for (int i = 0; i < 600; ++i) records.push_back({QStringLiteral("q"), QStringLiteral("q")});
  ASSERT_TRUE(dbase::writeCharacterTable(p, {"A", "B"}, {4, 4}, records));
  TableWindow *t = frame->OpenTable(p);
  ASSERT_TRUE(t);
  moveTo(t, 0, 0);
  frmGlobalReplace::setRunner([t](frmGlobalReplace &w) {
    w.txtFieldForSearch->setText(QStringLiteral("A"));
    w.chkSearchAllFields->setChecked(false);
    w.chkConfirmReplace->setChecked(false);
    w.txtSearchString->setText(QStringLiteral("q"));
    w.txtReplace->setText(QStringLiteral("r"));
    w.cmdStartSearch->click();
    // Pressed while the records are being walked.
    QCoreApplication::postEvent(t->grdDataGrid->view(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  });
  prompts().clear();
  ASSERT_TRUE(trigger("mnuSearch_Replace"));
  ASSERT_EQ(messageTexts().size(), 1);
  EXPECT_EQ(messageTexts()[0],
            QStringLiteral("The replacement was stopped at record 257 of 600.\r\n\r\nReplacements made : 256"));
  EXPECT_EQ(t->source()->text(255, 0), QStringLiteral("r"));
  EXPECT_EQ(t->source()->text(256, 0), QStringLiteral("q"));
  EXPECT_EQ(t->source()->text(599, 0), QStringLiteral("q"));
  // Only the named field.
  EXPECT_EQ(t->source()->text(0, 1), QStringLiteral("q"));
  // On disk too: each record a blank flag and two fields of four.
  QFile file(p);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  const int header = int(uchar(bytes[8])) | int(uchar(bytes[9])) << 8;
  int replaced = 0;
  for (int r = 0; r < 600; ++r) replaced += bytes.mid(header + 9 * r + 1, 8) == QByteArray("r   q   ");
  EXPECT_EQ(replaced, 256);
  // Without Esc the run goes to the last record.
  frmGlobalReplace::setRunner([](frmGlobalReplace &w) { w.cmdStartSearch->click(); });
  moveTo(t, 0, 0);
  ASSERT_TRUE(trigger("mnuSearch_Replace"));
  EXPECT_EQ(messageTexts().back(), QStringLiteral("Replacements made : 344"));
}

TEST_F(LocateReplaceTest, FindAndReplaceOnAReadOnlyTableSaysSoBeforeItsDialog) {
  const QString p = path("Sample/Locked.dbf");
  ASSERT_TRUE(dbase::writeCharacterTable(p, {"A"}, {6}, {{"q"}}));
  openTablesAsOnAReadOnlyMedium();
  start({p});
  TableWindow::setTableOpener(nullptr);
  TableWindow *t = active();
  ASSERT_TRUE(t && t->ReadOnly);
  bool opened = false;
  frmGlobalReplace::setRunner([&](frmGlobalReplace &w) {
    opened = true;
    w.cmdCancelSearch->click();
  });
  prompts().clear();
  ASSERT_TRUE(trigger("mnuSearch_Replace"));
  EXPECT_FALSE(opened);
  ASSERT_EQ(messageTexts().size(), 1);
  EXPECT_TRUE(messageTexts()[0].startsWith(QStringLiteral("This database is opened read-only"))) << messageTexts()[0].toStdString();
}

TEST_F(LocateReplaceTest, AFieldForSearchNoFieldHasIsNamedAndNothingIsReplaced) {
  TableWindow *t = people();
  ASSERT_TRUE(t);
  moveTo(t, 0, 0);
  for (const QString &name : {QString(), QStringLiteral("NOSUCH")}) {
    frmGlobalReplace::setRunner([name](frmGlobalReplace &w) {
      w.chkSearchAllFields->setChecked(false);
      w.txtFieldForSearch->setText(name);
      w.txtSearchString->setText(QStringLiteral("q"));
      w.txtReplace->setText(QStringLiteral("r"));
      w.cmdStartSearch->click();
    });
    prompts().clear();
    ASSERT_TRUE(trigger("mnuSearch_Replace"));
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_EQ(messageTexts()[0], QStringLiteral("The field for search is no field of this database:\r\n\r\n\"") + name +
                                     QStringLiteral("\"\r\n\r\nNothing was replaced."));
  }
  // Named in other letters, it is the field.
  frmGlobalReplace::setRunner([](frmGlobalReplace &w) {
    w.txtFieldForSearch->setText(QStringLiteral("b"));
    w.cmdStartSearch->click();
  });
  moveTo(t, 0, 0);
  ASSERT_TRUE(trigger("mnuSearch_Replace"));
  EXPECT_EQ(messageTexts().back(), QStringLiteral("Replacements made : 2"));
  EXPECT_EQ(t->source()->text(1, 1), QStringLiteral("r"));
  EXPECT_EQ(t->source()->text(1, 2), QStringLiteral("q"));
}

TEST_F(LocateReplaceTest, AnEmptySearchStringIsRefusedUnlessInserting) {
  TableWindow *t = people();
  ASSERT_TRUE(t);
  bool stayed = false;
  frmGlobalReplace::setRunner([&](frmGlobalReplace &w) {
    w.chkSearchAllFields->setChecked(true);
    w.txtSearchString->clear();
    w.cmdStartSearch->click();
    stayed = replaceParameters().DialogResult != 1;
    w.cmdCancelSearch->click();
  });
  ASSERT_TRUE(trigger("mnuSearch_Replace"));
  EXPECT_TRUE(stayed);
  EXPECT_EQ(t->source()->text(0, 0), QStringLiteral("x"));
}

TEST_F(LocateReplaceTest, ALocateLimitedToANameNoFieldHoldsLooksAtNoOtherField) {
  TableWindow *t = people();
  ASSERT_TRUE(t);
  moveTo(t, 0, 0);
  frmLocate::setRunner([](frmLocate &w) {
    w.LocString->setText(QStringLiteral("smith"));
    w.Check2->setChecked(true);
    w.txtFieldForSearch->setText(QStringLiteral("E"));
    w.cmdLocate->click();
  });
  ASSERT_TRUE(trigger("mnuSearch_Locate"));
  frmLocate::setRunner(nullptr);
  ASSERT_FALSE(messageTexts().isEmpty());
  EXPECT_EQ(messageTexts().back(),
            QStringLiteral("No (further) match for this string !\r\n\r\n\"smith\"\r\n\r\nField searched: E"));
  EXPECT_EQ(t->grdDataGrid->Bookmark(), 0);

  // Not limited: the field searched is left blank.
  moveTo(t, 2, 0);
  frmLocate::setRunner([](frmLocate &w) {
    w.LocString->setText(QStringLiteral("smith"));
    w.Check2->setChecked(false);
    w.cmdLocate->click();
  });
  ASSERT_TRUE(trigger("mnuSearch_Locate"));
  frmLocate::setRunner(nullptr);
  EXPECT_EQ(messageTexts().back(),
            QStringLiteral("No (further) match for this string !\r\n\r\n\"smith\"\r\n\r\nField searched: "));
}

TEST_F(LocateReplaceTest, NextFindAfterTheLastMatchDoesNotFindItAgain) {
  start();
  const QString p = path("Sample/Pairs.dbf");
  ASSERT_TRUE(dbase::writeCharacterTable(p, {"A", "B"}, {6, 6}, {{"a", "smith"}, {"b", "c"}}));
  TableWindow *t = frame->OpenTable(p);
  ASSERT_TRUE(t);
  moveTo(t, 0, 0);
  ASSERT_TRUE(locateIgnoringCase(QStringLiteral("smith")));
  EXPECT_EQ(t->grdDataGrid->Col(), 1);
  ASSERT_TRUE(trigger("mnuSearch_Next"));
  ASSERT_EQ(messageTexts().size(), 1);
  ASSERT_TRUE(trigger("mnuSearch_Next"));
  const QStringList texts = messageTexts();
  ASSERT_EQ(texts.size(), 2);
  EXPECT_TRUE(texts.back().startsWith(QStringLiteral("No (further) match for this string !")));
  EXPECT_EQ(t->grdDataGrid->Col(), 0);
  // Moved on by the user, the search starts from there again.
  moveTo(t, 1, 0);
  moveTo(t, 0, 0);
  ASSERT_TRUE(trigger("mnuSearch_Next"));
  EXPECT_EQ(messageTexts().size(), 2);
  EXPECT_EQ(t->grdDataGrid->Col(), 1);
}

#if defined(Q_OS_UNIX)
TEST_F(LocateReplaceTest, AReplaceTheFileDoesNotTakeEndsThereAndCountsOnlyTheStoredReplacements) {
  TableWindow *t = people();
  ASSERT_TRUE(t);
  QFile file(t->source()->table().path());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray before = file.readAll();
  file.close();
  const auto word = [&](int at) { return int(uchar(before[at])) | int(uchar(before[at + 1])) << 8; };
  const int header = word(8), length = word(10);
  moveTo(t, 0, 0);
  frmGlobalReplace::setRunner([](frmGlobalReplace &w) {
    w.chkSearchAllFields->setChecked(true);
    w.txtSearchString->setText(QStringLiteral("q"));
    w.txtReplace->setText(QStringLiteral("r"));
    w.cmdStartSearch->click();
  });
  {
    // The disk fills up after the second record.
    vh::test::WriteLimit limit(header + 2 * length);
    ASSERT_TRUE(limit.active());
    ASSERT_TRUE(trigger("mnuSearch_Replace"));
  }
  const QStringList texts = messageTexts();
  ASSERT_EQ(texts.size(), 2) << texts.join("|").toStdString();
  // The run ended early, and the summary says where and why.
  EXPECT_EQ(texts.back(), QStringLiteral("The replacement was stopped at record 3 of ") +
                              QString::number(t->source()->rowCount()) +
                              QStringLiteral(": the record could not be written.\r\n\r\nReplacements made : 3"));
  EXPECT_EQ(t->source()->text(1, 1), QStringLiteral("r"));
  EXPECT_EQ(t->source()->text(2, 3), QStringLiteral("q"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().mid(header + 2 * length), before.mid(header + 2 * length));
}
#endif

}  // namespace
}  // namespace vh::vault::test
