#include "file_manager/main_window/date_filter_window.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "common/file_dialogs/file_date_window.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {


class DateFilterTest : public ShelverFixture {
 protected:
  frmDateFilter *open() {
    run("Set date filter for listing");
    auto *w = qobject_cast<frmDateFilter *>(window->dateFilter_.data());
    EXPECT_NE(w, nullptr);
    return w;
  }
  // The day in the three boxes, the list on the right filled anew.
  static void chooseDay(frmDateFilter *w, int day, int monthIndex, const QString &year) {
    w->lstDays->setCurrentIndex(day - 1);
    w->lstMonths->setCurrentIndex(monthIndex);
    w->lstYears->setCurrentIndex(w->lstYears->findText(year));
    w->cmdRefresh->click();
  }
  static QStringList right(const frmDateFilter *w) {
    QStringList n;
    for (int i = 0; i < w->lstFiles->count(); ++i) n << w->lstFiles->item(i)->text();
    return n;
  }
};

TEST(DateFilterDay, MonthNamesAreTheTwelveEnglishOnes) {
  const struct {
    const char *text;
    int month;
  } cases[] = {{"January", 1}, {"December", 12}, {"june", 0}, {"Januar", 0}, {"", 0}, {" May", 0}};
  for (const auto &c : cases) EXPECT_EQ(frmDateFilter::GetMonthForFilter(QString::fromUtf8(c.text)), c.month) << c.text;
  // A month of 0 gives a day that every dated file lies after.
  EXPECT_EQ(filterDay(2024, 0, 2), 20240002);
}

TEST_F(DateFilterTest, OpeningLeavesTheMainListAndTheDayOnlyChangesTheRightHandList) {
  start({root});
  ASSERT_EQ(names().size(), 6);
  frmDateFilter *w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Date filter for flie list");
  EXPECT_EQ(w->lblYesNo->text(), "NO");
  chooseDay(w, 2, 0, "2024");
  EXPECT_EQ(names().size(), 6);
  EXPECT_EQ(right(w).size(), 4);
  EXPECT_FALSE(right(w).contains("old.txt"));
  EXPECT_FALSE(right(w).contains("Jan1.txt"));
  EXPECT_EQ(w->lblFiletotal->text(), " 6");
  EXPECT_EQ(w->lblMatchingFiles->text(), " 4");
  // No file lies so late: the counts say 0.
  chooseDay(w, 1, 0, "2050");
  EXPECT_TRUE(right(w).isEmpty());
  EXPECT_EQ(w->lblMatchingFiles->text(), " 0");
  EXPECT_EQ(w->lblSelectedFiles->text(), " 0");
  w->cmdInfoAll->click();
  EXPECT_EQ(messages(), QStringList{"No files selected."});
  w->close();
}

// A folder walked to in the tree while the window stands beside is not
// listed yet: the window's files are those of the main list, whose items
// it selects by name.
TEST_F(DateFilterTest, TheFilesAreThoseOfTheListedFolderAfterAWalkInTheTree) {
  writeFile("texts/sub/other.txt", "elsewhere");
  start({root});
  frmDateFilter *w = open();
  ASSERT_NE(w, nullptr);
  walkTreeToFirstSubfolder();
  chooseDay(w, 2, 0, "2024");
  EXPECT_EQ(right(w).size(), 4);
  EXPECT_FALSE(right(w).contains("other.txt"));
  w->close();
}

TEST_F(DateFilterTest, TheToggleFiltersTheMainListInTheChosenDirection) {
  start({root});
  frmDateFilter *w = open();
  chooseDay(w, 2, 0, "2024");
  w->cmdApply->click();
  EXPECT_EQ(w->lblYesNo->text(), "YES");
  EXPECT_EQ(window->DateFilterText, "20240102");
  EXPECT_EQ(names().size(), 4);
  // BEFORE: both lists show the older files, so the selection on the right
  // can only pick files the main list shows.
  w->chkDateDirection->setChecked(true);
  EXPECT_EQ(window->settings.number(line::DateFilterBefore), 1);
  w->cmdRefresh->click();
  EXPECT_EQ(right(w), (QStringList{"Jan1.txt", "old.txt"}));
  window->RereadDir();
  EXPECT_EQ(names(), (QStringList{"Jan1.txt", "old.txt"}));
  // Closing with No: the main list unfiltered under "*.*".
  prompts().queueAnswer(mb::No);
  w->close();
  EXPECT_EQ(messages(), QStringList{"Use current filter on main level?"});
  EXPECT_EQ(window->DateFilterOn, 0);
  EXPECT_EQ(window->txtSearchSpec->currentText(), "*.*");
  EXPECT_EQ(names().size(), 6);
}

// Escape closes the window as "&Close" does: with the filter on, the
// question comes first, and its answer is kept to.
TEST_F(DateFilterTest, EscapeAsksAboutTheFilterAsClosingDoes) {
  start({root});
  frmDateFilter *w = open();
  chooseDay(w, 3, 0, "2024");
  w->cmdApply->click();
  ASSERT_EQ(names().size(), 3);
  prompts().queueAnswer(mb::Cancel);
  QTest::keyClick(w->lstFiles, Qt::Key_Escape);
  EXPECT_EQ(messages(), QStringList{"Use current filter on main level?"});
  EXPECT_TRUE(w->isVisible());
  prompts().queueAnswer(mb::No);
  QTest::keyClick(w->lstFiles, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(messages().size(), 2);
  EXPECT_EQ(window->DateFilterOn, 0);
  EXPECT_EQ(names().size(), 6);
}

TEST_F(DateFilterTest, CancelOnClosingKeepsTheWindowAndYesKeepsTheFilterAndItsDay) {
  start({root});
  frmDateFilter *w = open();
  chooseDay(w, 3, 0, "2024");
  w->cmdApply->click();
  prompts().queueAnswer(mb::Cancel);
  w->close();
  EXPECT_TRUE(w->isVisible());
  prompts().queueAnswer(mb::Yes);
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(window->DateFilterOn, 1);
  EXPECT_EQ(names().size(), 3);
  EXPECT_EQ(window->settings.number(line::DateFilterDayIndex), 2);
  EXPECT_EQ(window->settings.number(line::DateFilterYearIndex), 24);
}

// The program ended while the window stands beside it: its question comes
// before the settings are written, so its day and place are in the file,
// and its Cancel keeps the program running.
TEST_F(DateFilterTest, EndingTheProgramWithTheWindowOpenKeepsItsDayAndPlace) {
  start({root});
  frmDateFilter *w = open();
  chooseDay(w, 3, 0, "2024");
  w->cmdApply->click();
  prompts().queueAnswer(mb::Cancel);
  window->close();
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(messages(), QStringList{"Use current filter on main level?"});
  prompts().queueAnswer(mb::Yes);
  window->close();
  QApplication::processEvents();
  EXPECT_FALSE(window->isVisible());
  const QList<QByteArray> lines = readFile("VH_Shelver.ini").split('\n');
  ASSERT_GT(lines.size(), line::DateFilterPattern);
  EXPECT_EQ(lines[line::DateFilterDayIndex - 1], "2\r");
  EXPECT_EQ(lines[line::DateFilterYearIndex - 1], "24\r");
  EXPECT_GT(lines[line::DateFilterWidth - 1].trimmed().toInt(), 0);
  EXPECT_GT(lines[line::DateFilterHeight - 1].trimmed().toInt(), 0);
}

TEST_F(DateFilterTest, SelectingOnTheMainLevelTicksAndSelectsExactlyTheChosenNames) {
  start({root});
  window->dirListView->selectionModel()->select(window->listModel->index(0, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
  frmDateFilter *w = open();
  chooseDay(w, 1, 0, "2024");
  w->chkRemoveSelectionFirst->setChecked(true);
  w->chkUseCheckBoxesForSelection->setChecked(true);
  for (int i = 0; i < w->lstFiles->count(); ++i)
    if (w->lstFiles->item(i)->text() == "Jan2.txt" || w->lstFiles->item(i)->text() == "Jan4.txt")
      w->lstFiles->item(i)->setSelected(true);
  EXPECT_EQ(w->lblSelectedFiles->text(), " 2");
  w->cmdOk->click();
  EXPECT_EQ(window->settings.number(line::CheckBoxes), 1);
  EXPECT_EQ(window->settings.number(line::DateFilterUseCheckBoxes), 1);
  QStringList ticked, selected = window->selectedNames();
  for (int i = 0; i < window->listModel->rowCount(); ++i)
    if (window->listModel->isChecked(i)) ticked << window->listModel->row(i).name;
  ticked.sort();
  selected.sort();
  // "jan2.txt" differs in case only and stays out.
  EXPECT_EQ(ticked, (QStringList{"Jan2.txt", "Jan4.txt"}));
  EXPECT_EQ(selected, (QStringList{"Jan2.txt", "Jan4.txt"}));
  w->close();
}

TEST_F(DateFilterTest, InfoCountsTheSelectedFilesAndTheTreeOnlyModeRefuses) {
  start({root});
  frmDateFilter *w = open();
  chooseDay(w, 1, 0, "2024");
  w->lstFiles->selectAll();
  w->cmdInfoAll->click();
  EXPECT_EQ(messages(), QStringList{"5 selected files,  totalling  1,500  bytes\t"});
  w->close();
  prompts().messages.clear();
  window->ScreenMode = 2;
  run("Set date filter for listing");
  EXPECT_EQ(messages(), QStringList{"Option only available when a list of files is visible."});
}

TEST_F(DateFilterTest, ViewFileHandsTheChosenFileToTheDispatcher) {
  start({root});
  frmDateFilter *w = open();
  chooseDay(w, 5, 0, "2024");
  ASSERT_EQ(right(w), QStringList{"Jan4.txt"});
  w->lstFiles->setCurrentRow(0);
  QTest::keyClick(w->lstFiles, Qt::Key_F5);
  EXPECT_EQ(viewed, QStringList{root + "/Jan4.txt"});
  w->close();
}

// The tool bar's stamp button runs the date stamp on the marked names: a
// link keeps the file it leads to as it was, and is named.
TEST_F(DateFilterTest, TheStampButtonDatesTheMarkedFilesButNotTheFileALinkLeadsTo) {
  ASSERT_TRUE(QFile::link("Jan4.txt", root + "/link.txt"));
  start({root});
  const QDateTime before = QFileInfo(root + "/Jan4.txt").lastModified();
  window->selectNames({"old.txt", "link.txt"});
  frmFileDate::setRunner([](frmFileDate &) {
    Host::current().setValue("FileStampDate", "02/29/2024");
    Host::current().DialogResult = 1;
  });
  QPushButton *button = window->findChild<QPushButton *>("cmdDateForFiles");
  ASSERT_NE(button, nullptr);
  button->click();
  QApplication::processEvents();
  frmFileDate::setRunner({});
  EXPECT_EQ(QFileInfo(root + "/old.txt").lastModified().date(), QDate(2024, 2, 29));
  EXPECT_EQ(QFileInfo(root + "/Jan4.txt").lastModified(), before);
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages().value(0).startsWith("Date changed for 1 of 2 selected files.")) << qPrintable(messages().value(0));
  EXPECT_TRUE(messages().value(0).contains("link.txt: a link")) << qPrintable(messages().value(0));
}

TEST_F(DateFilterTest, TheCalendarKeepsTheDayOnAcceptAndNothingOnExit) {
  start({root});
  frmCalendar::setRunner([](frmCalendar &c) {
    EXPECT_TRUE(c.windowTitle().startsWith("Today: "));
    const int year = QDate::currentDate().year() + 1;
    c.cmbYear->setCurrentIndex(c.cmbYear->findText(QString::number(year)));
    c.stCalendar1->setSelectedDate(QDate(year, 3, 9));
    c.cmbMonth->setCurrentIndex(2);
    Q_EMIT c.cmbYear->activated(c.cmbYear->currentIndex());
    EXPECT_EQ(c.windowTitle(), QStringLiteral("9/3/%1").arg(year));
    c.Mark(2, true);
    EXPECT_EQ(c.markingOf(QDate(year, 3, 9)), 2);
    c.Mark(2, false);
    EXPECT_EQ(c.markingOf(QDate(year, 3, 9)), 0);
    c.cmdAccept->click();
  });
  const std::optional<QDate> chosen = frmCalendar::choose(QDate::currentDate(), window.get(), &window->settings);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->day(), 9);
  EXPECT_EQ(Host::current().DialogResult, 1);
  EXPECT_EQ(window->settings.text(line::CalendarDay), "9");
  EXPECT_EQ(window->settings.text(line::CalendarYear), QString::number(QDate::currentDate().year() + 1));
  window->settings.set(line::CalendarDay, "1");
  frmCalendar::setRunner([](frmCalendar &c) { c.cmdExit->click(); });
  EXPECT_FALSE(frmCalendar::choose(QDate::currentDate(), window.get(), &window->settings).has_value());
  EXPECT_EQ(Host::current().DialogResult, 0);
  EXPECT_EQ(window->settings.text(line::CalendarDay), "1");
  frmCalendar::setRunner({});
}


// A name whose bytes are no text shows stand-in characters that spell its
// namesake beside it: the window's view (F5 and its menu) and its
// information refuse the row and say why, and reach neither file.
TEST_F(DateFilterTest, ANameThatIsNoTextIsViewedNeitherItselfNorAsItsNamesake) {
  const QByteArray raw = QFile::encodeName(root) + "/bad\xff.txt";
  const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  ASSERT_GE(fd, 0) << std::strerror(errno);
  ASSERT_EQ(::write(fd, "own", 3), 3);
  ::close(fd);
  const QString shown = QFile::decodeName(raw).section(QLatin1Char('/'), -1);
  writeFile("texts/" + shown, "the namesake");
  start({root});
  frmDateFilter *w = open();
  ASSERT_NE(w, nullptr);
  int rawRow = -1;
  for (int r = 0; r < w->File1.size(); ++r)
    if (!w->File1.at(r).nameReachable()) rawRow = r;
  ASSERT_GE(rawRow, 0);
  w->lstFiles->setCurrentRow(rawRow);
  QTest::keyClick(w->lstFiles, Qt::Key_F5);
  for (QAction *a : w->findChildren<QAction *>())
    if (a->text() == "&View file (F5)" || a->text() == "&Info on current file") a->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(viewed.isEmpty()) << viewed.join(", ").toStdString();
  EXPECT_EQ(messages(), QStringList(3, unreachableNameText(shown)));
  w->close();
}

}  // namespace
}  // namespace vh::shelver
