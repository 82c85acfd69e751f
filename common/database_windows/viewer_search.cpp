// The table viewer's find and replace: the search frame, which waits
// inside the viewer with the viewer's other commands shut until it is
// answered, and the walk from the cell after the current one to the end
// of the table.  A replacement replaces exactly what was found; a value a
// field refuses is named with its record and field.

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/database_windows/record_tools.h"
#include "common/database_windows/structure_panel.h"
#include "common/database_windows/table_source.h"
#include "common/database_windows/table_viewer.h"
#include "common/database_windows/value_replace.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/stop_on_escape.h"

namespace vh {

namespace {

std::function<void(frmDatabase &)> &searchFrameRunner() {
  static std::function<void(frmDatabase &)> runner;
  return runner;
}

QString quoted(const QString &s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

// How many records the walk treats before it shows how far it is and
// looks for Esc.
constexpr int kSearchRecordsBetweenLooks = 512;

}  // namespace

ViewerSearch &viewerSearch() {
  static ViewerSearch s;
  return s;
}

void frmDatabase::setSearchFrameRunner(std::function<void(frmDatabase &)> runner) {
  searchFrameRunner() = std::move(runner);
}

void frmDatabase::buildSearchFrame() {
  FrameSearch = tablePanelFrame("FrameSearch", this, 9000, 5600);
  auto *caption = new QLabel(QStringLiteral("Specify information for search"), FrameSearch);
  txtSearchString = objectNamed(new QLineEdit(FrameSearch), "txtSearchString");
  txtReplace = objectNamed(new QLineEdit(FrameSearch), "txtReplace");
  lblReplace = objectNamed(new QLabel(QStringLiteral("Enter string to replace with"), FrameSearch), "lblReplace");
  chkCaseSensitive = objectNamed(new QCheckBox(QStringLiteral("Case sensitive search"), FrameSearch), "chkCaseSensitive");
  chkSearchAllFields =
      objectNamed(new QCheckBox(QStringLiteral("Search all fields of database"), FrameSearch), "chkSearchAllFields");
  chkConfirmReplace = objectNamed(new QCheckBox(QStringLiteral("Confirm replacements"), FrameSearch), "chkConfirmReplace");
  chkAlwaysReplace =
      objectNamed(new QCheckBox(QStringLiteral("Replace string into all field cells"), FrameSearch), "chkAlwaysReplace");
  txtFieldForSearch = objectNamed(new QLineEdit(FrameSearch), "txtFieldForSearch");
  lstSearchFields = objectNamed(new QListWidget(FrameSearch), "lstSearchFields");
  lstHistory = objectNamed(new QListWidget(FrameSearch), "lstHistory");
  cmdStartSearch = tablePanelButton("cmdStartSearch", QStringLiteral("&Start search"), FrameSearch);
  cmdCancelSearch = tablePanelButton("cmdCancelSearch", QStringLiteral("&Cancel"), FrameSearch);
  cmdClearHistory = tablePanelButton("cmdClearHistory", QStringLiteral("Clear &history"), FrameSearch);
  auto *grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Enter string for search"), FrameSearch), 0, 0);
  grid->addWidget(txtSearchString, 1, 0);
  grid->addWidget(lblReplace, 2, 0);
  grid->addWidget(txtReplace, 3, 0);
  grid->addWidget(chkCaseSensitive, 4, 0);
  grid->addWidget(chkSearchAllFields, 5, 0);
  grid->addWidget(chkConfirmReplace, 6, 0);
  grid->addWidget(chkAlwaysReplace, 7, 0);
  grid->addWidget(new QLabel(QStringLiteral("Field for search"), FrameSearch), 8, 0);
  grid->addWidget(txtFieldForSearch, 9, 0);
  grid->addWidget(new QLabel(QStringLiteral("Fields of database"), FrameSearch), 0, 1);
  grid->addWidget(lstSearchFields, 1, 1, 9, 1);
  grid->addWidget(new QLabel(QStringLiteral("History list"), FrameSearch), 0, 2);
  grid->addWidget(lstHistory, 1, 2, 9, 1);
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdStartSearch, cmdCancelSearch, cmdClearHistory}) buttons->addWidget(b);
  auto *layout = new QVBoxLayout(FrameSearch);
  layout->addWidget(caption);
  layout->addLayout(grid, 1);
  layout->addLayout(buttons);
  connect(cmdStartSearch, &QPushButton::clicked, this, &frmDatabase::StartSearch);
  connect(cmdCancelSearch, &QPushButton::clicked, this, &frmDatabase::CancelSearch);
  connect(cmdClearHistory, &QPushButton::clicked, this, &frmDatabase::ClearHistory);
  connect(lstSearchFields, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) { txtFieldForSearch->setText(item->text()); });
  connect(lstHistory, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) { txtSearchString->setText(item->text()); });
}

void frmDatabase::GetSearchString() {
  ViewerSearch &s = viewerSearch();
  lstHistory->clear();
  QStringList items = s.SearchHistory.split(QLatin1Char('\r'));
  if (!items.isEmpty() && items.last().isEmpty()) items.removeLast();
  lstHistory->addItems(items);
  txtSearchString->setText(s.SearchString);
  chkSearchAllFields->setChecked(s.SearchAllFields == 1);
  chkCaseSensitive->setChecked(s.SearchCaseSensitive == 1);
  centreFrame(FrameSearch);
  if (lstSearchFields->count() > 0) txtFieldForSearch->setText(lstSearchFields->item(0)->text());
  txtSearchString->setFocus();
  // While the frame waits, nothing else of the viewer runs and it does
  // not close: a command started now would walk a table half searched.
  searching_ = true;
  menuBar->setEnabled(false);
  grdDataGrid->setEnabled(false);
  if (searchFrameRunner()) {
    searchFrameRunner()(*this);
  } else {
    QEventLoop loop;
    searchLoop_ = &loop;
    if (SearchRequest == -1) loop.exec();
    searchLoop_ = nullptr;
  }
  // A runner that left the frame unanswered counts as a cancel.
  if (SearchRequest == -1) CancelSearch();
  searching_ = false;
  menuBar->setEnabled(true);
  grdDataGrid->setEnabled(true);
}

void frmDatabase::StartSearch() {
  ViewerSearch &s = viewerSearch();
  if (chkAlwaysReplace->isChecked() && chkSearchAllFields->isChecked()) {
    QApplication::beep();
    msgBox(QStringLiteral("Automatic insertion cannot be applied to all fields !"), mb::OkOnly | mb::Exclamation);
    return;
  }
  if (chkAlwaysReplace->isChecked()) {
    QApplication::beep();
    if (msgBox(QStringLiteral("Are you sure you wish to use automatic insertion of new field contents ?"),
               mb::YesNo | mb::Information | mb::DefaultButton2) != mb::Yes)
      return;
  }
  const QString text = txtSearchString->text();
  if (text.isEmpty() && !chkAlwaysReplace->isChecked()) {
    SearchRequest = 1;
  } else {
    bool there = false;
    for (int i = 0; i < lstHistory->count() && !there; ++i) there = lstHistory->item(i)->text() == text;
    // A text with a CR would split its history item in two.
    if (lstHistory->count() < kSearchHistoryItems && !there && !text.contains(QLatin1Char('\r'))) {
      lstHistory->addItem(text);
      s.SearchHistory.clear();
      for (int i = 0; i < lstHistory->count(); ++i) s.SearchHistory += lstHistory->item(i)->text() + QLatin1Char('\r');
    }
    s.SearchAllFields = chkSearchAllFields->isChecked() ? 1 : 0;
    s.SearchCaseSensitive = chkCaseSensitive->isChecked() ? 1 : 0;
    SearchRequest = 0;
    s.SearchString = text;
  }
  FrameSearch->hide();
  if (searchLoop_) searchLoop_->quit();
}

void frmDatabase::CancelSearch() {
  SearchRequest = 1;
  FrameSearch->hide();
  if (searchLoop_) searchLoop_->quit();
}

void frmDatabase::ClearHistory() {
  QApplication::beep();
  if (msgBox(QStringLiteral("Clear history list now?"), mb::YesNo | mb::Information, QStringLiteral(" ")) == mb::Yes)
    lstHistory->clear();
}

int frmDatabase::AskAboutReplace(const QString &fieldName) {
  const QString text = QStringLiteral("Replace this text\r\n\r\n\t") + quoted(viewerSearch().SearchString) +
                       QStringLiteral("\r\n\r\nwith the following\r\n\r\n\t") + quoted(txtReplace->text()) +
                       QStringLiteral("\r\n\r\nin the this field\r\n\r\n\t") + fieldName;
  return msgBox(text, mb::YesNoCancel);
}

void frmDatabase::DoFindString(int mode) {
  if (!source_ || searching_) return;
  if (mode == 2 && RefuseChangeToReadOnly(recordTarget())) return;
  ViewerSearch &s = viewerSearch();
  chkConfirmReplace->setChecked(true);
  chkAlwaysReplace->setChecked(false);
  chkSearchAllFields->setChecked(s.SearchAllFields == 1);
  chkCaseSensitive->setChecked(s.SearchCaseSensitive == 1);
  for (QWidget *w : std::initializer_list<QWidget *>{txtReplace, lblReplace, chkConfirmReplace}) w->setEnabled(mode == 2);
  if (mode == 1 || mode == 2) {
    SearchRequest = -1;
    GetSearchString();
  }
  if (SearchRequest != 0 || !grdDataGrid->CommitRow()) return;
  const bool wholeCells = chkAlwaysReplace->isChecked();
  const bool allFields = s.SearchAllFields == 1 && !wholeCells;
  const QString fieldBox = txtFieldForSearch->text();
  QList<int> candidates;
  for (int k = 0; k < source_->fieldCount(); ++k)
    if (allFields || source_->fieldName(k) == fieldBox) candidates.push_back(k);

  ReplaceParameters p;
  p.searchString = s.SearchString;
  p.replaceString = txtReplace->text();
  p.caseSensitive = s.SearchCaseSensitive == 1;
  p.confirm = mode == 2 && chkConfirmReplace->isChecked();
  p.alwaysInsert = wholeCells;
  const Qt::CaseSensitivity cs = p.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;

  grdDataGrid->hide();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int c0 = grdDataGrid->Col() + 1;
  const int startRow = std::max(0, source_->rowOfBookmark(grdDataGrid->Bookmark()));
  const QString status = lblStatus->text();
  const int rows = source_->rowCount();
  bool matched = false, cancelled = false, failed = false;
  int replacements = 0, recordsChanged = 0, lastRow = startRow;
  QStringList refused;
  // Esc stops the walk between records: the window's events run only at
  // these looks, held from the viewer (where Esc would close it once the
  // walk is over), so the boxes the walk shows (a confirmation, a write
  // the table refused) still take their keys and clicks.
  bool stopped = false;
  for (int row = startRow; row < rows && !cancelled && !failed; ++row) {
    if (row > startRow && (row - startRow) % kSearchRecordsBetweenLooks == 0) {
      lblStatus->setText(QStringLiteral(" Searching record %1 of %2  ( Esc = Stop )").arg(row + 1).arg(rows));
      if (escapePressedWhileEventsRun(this)) stopped = true;
      if (stopped) break;
    }
    lastRow = row;
    const qint64 bookmark = source_->bookmark(row);
    bool found = false;
    for (int k : std::as_const(candidates)) {
      if (row == startRow && k < c0) continue;
      const QString value = source_->text(row, k);
      if (mode != 2) {
        if (wholeCells || (!value.isEmpty() && !p.searchString.isEmpty() && value.contains(p.searchString, cs))) {
          grdDataGrid->setBookmark(bookmark);
          grdDataGrid->setCol(k);
          found = true;
          break;
        }
        continue;
      }
      int count = 0;
      const auto ask = [&] {
        // The user sees the record the question is about.
        grdDataGrid->show();
        grdDataGrid->setBookmark(bookmark);
        grdDataGrid->setCol(k);
        QApplication::restoreOverrideCursor();
        const int answer = AskAboutReplace(source_->fieldName(k));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return answer;
      };
      const QString after = replaceInValue(value, p, ask, &count, &cancelled);
      if (count > 0) {
        matched = true;
        QStringList why;
        if (!source_->writeFields(bookmark, {{k, after}}, &why)) {
          // The table took no write (it is named in the box just shown):
          // every later one would fail alike, so the walk ends here.
          failed = true;
        } else if (!why.isEmpty()) {
          for (const QString &w : std::as_const(why))
            refused << QStringLiteral("Record %1, %2").arg(bookmark + 1).arg(w);
        } else {
          replacements += count;
          ++recordsChanged;
        }
      }
      if (cancelled || failed) break;
    }
    if (found) {
      matched = true;
      break;
    }
  }
  lblStatus->setText(status);
  QApplication::restoreOverrideCursor();
  grdDataGrid->show();
  grdDataGrid->Refresh();
  if (cancelled) {
    FrameSearch->hide();
  } else if (stopped || failed) {
    // Where the walk ended, with what it stored: the rest of the table was
    // not searched.
    if (rows > 0) grdDataGrid->setBookmark(source_->bookmark(std::min(lastRow, rows - 1)));
    QApplication::beep();
    msgBox((stopped ? QStringLiteral("The search was stopped at record %1 of %2.")
                    : QStringLiteral("The search ended at record %1 of %2: the database took no further change."))
                   .arg(lastRow + 1)
                   .arg(rows) +
               (mode == 2 ? QStringLiteral("\r\n\r\n%1 replacements were stored in %2 records.")
                                .arg(replacements)
                                .arg(recordsChanged)
                          : QString()),
           mb::OkOnly | mb::Exclamation);
  } else if (!matched) {
    QApplication::beep();
    msgBox(QStringLiteral("No (further) match for this string !\r\n\r\n") + quoted(s.SearchString) + QStringLiteral("\r\n"),
           mb::OkOnly | mb::Exclamation);
  } else if (mode == 2 && rows > 0) {
    grdDataGrid->setCol(0);
    grdDataGrid->setBookmark(source_->bookmark(0));
  }
  grdDataGrid->setFocus();
  TellRefusedValues(refused);
}

}  // namespace vh
