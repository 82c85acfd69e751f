// The filter: each row tested on its own field, connectors and relations
// checked, numbers compared as numbers, and the frame reached from the
// menu selecting the matches.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

#include "database_editor/filter_frame.h"
#include "database_editor/record_filter.h"
#include "database_editor/test_vault.h"

namespace vh::vault::test {
namespace {

std::unique_ptr<dbase::Table> people() {
  const QString p = QDir::temp().filePath(QStringLiteral("vh_filter_people.dbf"));
  dbase::Table::create(p, {{QStringLiteral("NAME"), 'C', 10, 0, 0},
                           {QStringLiteral("AGE"), 'N', 3, 0, 0},
                           {QStringLiteral("CITY"), 'C', 10, 0, 0}});
  {
    auto t = dbase::Table::open(p, dbase::Table::Mode::Exclusive);
    t->appendRecord({"Smith", "25", "Paris"});
    t->appendRecord({"smithers", "40", "Lyon"});
    t->appendRecord({"Jones", "", "Paris"});
    t->appendRecord({"Brown", "31", "Rome"});
  }
  auto t = dbase::Table::open(p, dbase::Table::Mode::ReadOnly);
  QFile::remove(p);
  return t;
}

QList<quint32> matching(const FilterCondition &c, const dbase::Table &t, QString *refusal = nullptr) {
  CompiledFilter f;
  QString why;
  QList<quint32> out;
  if (!compileFilter(c, t, &f, &why)) {
    if (refusal) *refusal = why;
    return {999};
  }
  for (quint32 r = 0; r < t.recordCount(); ++r)
    if (recordMatches(f, t, r)) out << r;
  return out;
}

FilterCondition condition(std::initializer_list<FilterRow> rows, const QString &c1 = "and", const QString &c2 = "and") {
  FilterCondition c;
  int i = 0;
  for (const FilterRow &r : rows) c.rows[i++] = r;
  c.connect1 = c1;
  c.connect2 = c2;
  return c;
}

TEST(RecordFilter, TextContainsWithCaseNumbersAsNumbers) {
  auto t = people();
  ASSERT_TRUE(t);
  EXPECT_EQ(matching(condition({{"NAME", "=", "Sm"}}), *t), (QList<quint32>{0}));
  EXPECT_EQ(matching(condition({{"NAME", "#", "Sm"}}), *t), (QList<quint32>{1, 2, 3}));
  EXPECT_EQ(matching(condition({{"NAME", "<", "Z"}}), *t), (QList<quint32>{}));
  // A blank AGE satisfies nothing; row 2 still can.
  EXPECT_EQ(matching(condition({{"AGE", ">", "30"}, {"CITY", "=", "Paris"}}, "or"), *t), (QList<quint32>{0, 1, 2, 3}));
  EXPECT_EQ(matching(condition({{"AGE", ">", "30"}, {"CITY", "=", "Rome"}}, "and not"), *t), (QList<quint32>{1}));
}

TEST(RecordFilter, ARowOnAnEarlierFieldIsTestedAndCapitalsAreTaken) {
  auto t = people();
  ASSERT_TRUE(t);
  EXPECT_EQ(matching(condition({{"CITY", "=", "Paris"}, {"NAME", "=", "Jo"}}), *t), (QList<quint32>{2}));
  EXPECT_EQ(matching(condition({{"CITY", "=", "Paris"}, {"NAME", "=", "Jo"}}, "AND"), *t), (QList<quint32>{2}));
}

TEST(RecordFilter, AFalseResultBeforeAndEndsTheConditionSoLaterRowsCannotRescueIt) {
  auto t = people();
  ASSERT_TRUE(t);
  // x and (y or Rome): row 1 matches nothing, so nothing is selected.
  EXPECT_EQ(matching(condition({{"NAME", "=", "x"}, {"NAME", "=", "y"}, {"CITY", "=", "Rome"}}, "and", "or"), *t),
            (QList<quint32>{}));
  // Brown and (x or Rome): row 1 true, row 2 false, row 3 true.
  EXPECT_EQ(matching(condition({{"NAME", "=", "Brown"}, {"NAME", "=", "x"}, {"CITY", "=", "Rome"}}, "and", "or"), *t),
            (QList<quint32>{3}));
  // Rows 1 and 2 false joined by "or", row 3 true by "or": selected.
  EXPECT_EQ(matching(condition({{"NAME", "=", "x"}, {"NAME", "=", "y"}, {"CITY", "=", "Rome"}}, "or", "or"), *t),
            (QList<quint32>{3}));
  // (Smith or Jones) and not Paris: a false result before "and not" ends it too.
  EXPECT_EQ(matching(condition({{"NAME", "=", "Sm"}, {"NAME", "=", "Jo"}, {"CITY", "=", "Paris"}}, "or", "and not"), *t),
            (QList<quint32>{}));
  EXPECT_EQ(matching(condition({{"NAME", "=", "mi"}, {"NAME", "=", "Br"}, {"CITY", "=", "Paris"}}, "or", "and not"), *t),
            (QList<quint32>{1, 3}));
}

TEST(RecordFilter, WhatCannotBeTestedIsRefusedWithItsReason) {
  auto t = people();
  ASSERT_TRUE(t);
  const struct {
    FilterCondition c;
    const char *says;
  } cases[] = {
      {condition({{"NAME", "=", ""}}), "You must enter something for first field !"},
      {condition({{"-----", "=", "x"}}), "names no field"},
      {condition({{"NAME", "<>", "x"}}), "relation of row 1"},
      {condition({{"NAME", "=", "x"}, {"CITY", "=", "y"}}, "but"), "connector before row 2"},
      {condition({{"AGE", ">", "thirty"}}), "are no number"},
  };
  for (const auto &c : cases) {
    QString why;
    EXPECT_EQ(matching(c.c, *t, &why), (QList<quint32>{999})) << c.says;
    EXPECT_TRUE(why.contains(QString::fromLatin1(c.says))) << why.toStdString();
  }
}

TEST_F(VaultTest, TheFilterFrameSelectsTheMatchesAndCountsTheCurrentTotal) {
  start();
  const QString p = path("Sample/People.dbf");
  ASSERT_TRUE(dbase::writeCharacterTable(p, {QStringLiteral("NAME"), QStringLiteral("CITY")}, {10, 10},
                                         {{"Smith", "Paris"}, {"Jones", "Rome"}, {"Smythe", "Paris"}}));
  TableWindow *t = frame->OpenTable(p);
  ASSERT_TRUE(t);
  QStringList values{"Extra", "Paris"};
  QStringList refused;
  ASSERT_TRUE(t->source()->appendRecord(values, &refused));
  t->showRecordsAgain(-1);
  ASSERT_TRUE(trigger("mnuCopy_Filter"));
  FilterFrame *f = t->FrameFilter;
  ASSERT_FALSE(f->isHidden());
  f->cmdField[0]->click();
  f->lstFields->setCurrentRow(1);
  Q_EMIT f->lstFields->itemClicked(f->lstFields->item(1));
  EXPECT_EQ(f->lblField[0]->text(), QStringLiteral("CITY"));
  f->txtFieldContents[0]->setText(QStringLiteral("Paris"));
  f->cmdAcceptFilter->click();
  EXPECT_EQ(t->grdDataGrid->SelBookmarks().size(), 3);
  EXPECT_EQ(messageTexts().back(), QStringLiteral("Records matching the filter :   3\t\r\n\r\nRecord total : 4"));
  EXPECT_TRUE(f->isHidden());
}

TEST_F(VaultTest, TheFiltersListsTakeTheirChoicesFromTheKeysToo) {
  startWith({}, {sample()});
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
  TableWindow *t = active();
  ASSERT_TRUE(t);
  ASSERT_TRUE(trigger("mnuCopy_Filter"));
  FilterFrame *f = t->FrameFilter;
  // Tabbing into the field list before any set button chooses nothing.
  f->lstFields->setCurrentItem(nullptr);
  f->txtFieldContents[2]->setFocus();
  while (QApplication::focusWidget() != f->lstFields && QApplication::focusWidget() != f->cmdAcceptFilter)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), f->lstFields);
  for (QLabel *l : f->lblField) EXPECT_EQ(l->text(), QStringLiteral("-----"));
  // Each set button, the keys pressed after it, and what its row shows.
  struct Case {
    QPushButton *set;
    QList<Qt::Key> keys;
    QWidget *shows;
    QString text;
    QListWidget *list;
    bool listEnabledAfter;
  };
  const QList<Case> cases = {
      {f->cmdField[1], {Qt::Key_Down, Qt::Key_Down}, f->lblField[1], QStringLiteral("WINGSPAN"), f->lstFields, true},
      {f->cmdRelation[1], {Qt::Key_Down, Qt::Key_Down}, f->txtOperator[1], QStringLiteral("<"), f->lstRelation, true},
      {f->cmdRelation[2], {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, f->txtOperator[2],
       QStringLiteral("<="), f->lstRelation, false},
      {f->cmdConnect[0], {Qt::Key_Down, Qt::Key_Return}, f->txtConnect[0], QStringLiteral("or"), f->lstConnectors,
       false},
  };
  for (const Case &c : cases) {
    c.set->click();
    ASSERT_EQ(QApplication::focusWidget(), c.list) << c.text.toStdString();
    for (Qt::Key k : c.keys) QTest::keyClick(c.list, k);
    const QString shown = qobject_cast<QLabel *>(c.shows) ? qobject_cast<QLabel *>(c.shows)->text()
                                                            : qobject_cast<QLineEdit *>(c.shows)->text();
    EXPECT_EQ(shown, c.text);
    EXPECT_EQ(c.list->isEnabled(), c.listEnabledAfter) << c.text.toStdString();
  }
}

TEST_F(VaultTest, AcceptingOrCancellingTheFilterLeavesItsOwnTableActive) {
  start();
  TableWindow *first = frame->OpenTable(sample());
  ASSERT_TRUE(first);
  ASSERT_TRUE(frame->OpenTable(copyOfSample("Second")));
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  frame->activateWindow();
  frame->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(first->parentWidget()));
  ASSERT_EQ(active(), first);
  ASSERT_TRUE(trigger("mnuCopy_Filter"));
  FilterFrame *f = first->FrameFilter;
  f->cmdField[0]->click();
  f->txtFieldContents[0]->setText(QStringLiteral("a"));
  // Clicked with the mouse, the button holds the focus as the frame goes.
  f->cmdAcceptFilter->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), f->cmdAcceptFilter);
  // The count's message box holds the activation while the frame hides;
  // the program's window gets it back after that.
  QWidget box;
  box.show();
  box.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
  f->cmdAcceptFilter->click();
  box.hide();
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
  EXPECT_TRUE(f->isHidden());
  EXPECT_EQ(active(), first);
  // The focus stays in the table the filter worked on, so the next key
  // (Shift+Del on the selection) reaches that table and no other.
  ASSERT_TRUE(QApplication::focusWidget());
  EXPECT_TRUE(first->isAncestorOf(QApplication::focusWidget()))
      << QApplication::focusWidget()->metaObject()->className() << " "
      << QApplication::focusWidget()->objectName().toStdString();

  ASSERT_TRUE(trigger("mnuCopy_Filter"));
  f->cmdCancelFilter->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), f->cmdCancelFilter);
  f->cmdCancelFilter->click();
  EXPECT_TRUE(f->isHidden());
  EXPECT_EQ(active(), first);
  ASSERT_TRUE(QApplication::focusWidget());
  EXPECT_TRUE(first->isAncestorOf(QApplication::focusWidget()))
      << QApplication::focusWidget()->metaObject()->className() << " "
      << QApplication::focusWidget()->objectName().toStdString();
}

}  // namespace
}  // namespace vh::vault::test
