// The table window's locate, next find and find-and-replace: the table's
// values read field by field from the current cell on.

#include <QApplication>
#include <QItemSelectionModel>
#include <QTableView>

#include "common/database_windows/record_tools.h"
#include "common/database_windows/table_source.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/stop_on_escape.h"
#include "database_editor/locate_replace.h"
#include "database_editor/locate_window.h"
#include "database_editor/table_window.h"
#include "database_editor/vault_frame.h"

namespace vh::vault {

namespace {
// Records walked between looks at the user's keys in a replace run.
constexpr int kReplaceEventsEvery = 256;
}  // namespace

void TableWindow::LocateString(int mode) {
  if (!source_ || !CommitEdits()) return;
  VaultSettings &s = frame_.settings;
  QString text = s.text(line::LocateText);
  if (text.isEmpty()) mode = 1;
  if (mode == 1) {
    LocateRequest ask;
    ask.text = text;
    ask.ignoreCase = int(s.number(line::LocateIgnoreCase));
    ask.inFieldOnly = int(s.number(line::LocateInFieldOnly));
    ask.fieldIndex = int(s.number(line::LocateFieldIndex));
    ask.fieldName = frame_.LocateFieldName;
    for (int f = 0; f < FieldCount; ++f) ask.fieldNames << source_->fieldName(f);
    ask.history = &frame_.EntryHistory;
    frmLocate::showModal(ask, this);
    s.set(line::LocateText, ask.text);
    s.set(line::LocateIgnoreCase, ask.ignoreCase);
    s.set(line::LocateInFieldOnly, ask.inFieldOnly);
    s.set(line::LocateFieldIndex, ask.fieldIndex);
    frame_.LocateFieldName = ask.inFieldOnly == 1 ? ask.fieldName : QString();
    if (!ask.go || ask.text.isEmpty()) return;
    text = ask.text;
  }
  // Only the named field, when the search is limited to one; a name that
  // is no field of this table leaves nothing to look at, rather than
  // every field the user meant to leave out.
  const bool limited = s.number(line::LocateInFieldOnly) == 1 && !frame_.LocateFieldName.isEmpty();
  int onlyField = -1;
  if (limited)
    for (int f = 0; f < FieldCount; ++f)
      if (source_->fieldName(f).compare(frame_.LocateFieldName, Qt::CaseInsensitive) == 0) onlyField = f;
  const Qt::CaseSensitivity cs = s.number(line::LocateIgnoreCase) == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  int row = std::max(0, source_->rowOfBookmark(grdDataGrid->Bookmark()));
  int field = grdDataGrid->Col() + 1;
  // After "no further match" the next find does not start over in the
  // record the search ended in, which would find its last match again.
  if (mode == 0 && locateEndedAt_ >= 0 && locateEndedAt_ == grdDataGrid->Bookmark() && grdDataGrid->Col() == 0)
    row = source_->rowCount();
  locateEndedAt_ = -1;
  int foundRow = -1, foundField = -1;
  for (; row < source_->rowCount() && foundRow < 0 && !(limited && onlyField < 0); ++row, field = 0)
    for (; field < FieldCount; ++field) {
      if (limited && field != onlyField) continue;
      const QString v = source_->text(row, field);
      if (!v.isEmpty() && v.contains(text, cs)) {
        foundRow = row;
        foundField = field;
        break;
      }
    }
  QApplication::restoreOverrideCursor();
  if (foundRow < 0) {
    grdDataGrid->setCol(0);
    grdDataGrid->setLeftCol(0);
    locateEndedAt_ = grdDataGrid->Bookmark();
    disconnect(locateEndWatch_);
    locateEndWatch_ = connect(grdDataGrid->view()->selectionModel(), &QItemSelectionModel::currentChanged, this,
                              [this] { locateEndedAt_ = -1; });
    msgBox(QStringLiteral("No (further) match for this string !\r\n\r\n\"") + text +
               QStringLiteral("\"\r\n\r\nField searched: ") + frame_.LocateFieldName,
           mb::OkOnly | mb::Exclamation);
    return;
  }
  grdDataGrid->setBookmark(source_->bookmark(foundRow));
  grdDataGrid->setCol(foundField);
  grdDataGrid->view()->scrollTo(grdDataGrid->view()->currentIndex());
  grdDataGrid->setFocus();
}

void TableWindow::FindAndReplace() {
  // Said before the dialog opens, so no search is typed in vain.
  if (!source_ || RefuseChangeToReadOnly(recordTarget()) || !CommitEdits()) return;
  ReplaceParameters &p = replaceParameters();
  p.DialogResult = 0;
  QStringList names;
  for (int k = 0; k < FieldCount; ++k) names << source_->fieldName(k);
  frmGlobalReplace::showModal(names, this);
  if (p.DialogResult != 1) return;
  // A name no field has would walk the whole table and report nothing
  // replaced, as if the string were nowhere.
  if (!p.allFields) {
    bool known = false;
    for (int k = 0; k < FieldCount && !known; ++k)
      known = source_->fieldName(k).compare(p.fieldForSearch.trimmed(), Qt::CaseInsensitive) == 0;
    if (!known) {
      QApplication::beep();
      msgBox(QStringLiteral("The field for search is no field of this database:\r\n\r\n\"") + p.fieldForSearch +
                 QStringLiteral("\"\r\n\r\nNothing was replaced."),
             mb::OkOnly | mb::Exclamation);
      return;
    }
  }
  int stoppedAt = -1;
  bool writeFailed = false;
  const int count = ReplaceInRecords(&stoppedAt, &writeFailed);
  if (count < 0) return;
  // Stopped by Esc or by a record the file did not take: the records
  // before stay replaced, so the count says how far the run went, and a
  // run that ended early never reads as one that found nothing more.
  const QString stop = stoppedAt < 0 ? QString()
                                     : QStringLiteral("The replacement was stopped at record ") +
                                           QString::number(stoppedAt + 1) + QStringLiteral(" of ") +
                                           QString::number(source_->rowCount()) +
                                           (writeFailed ? QStringLiteral(": the record could not be written.")
                                                        : QStringLiteral(".")) +
                                           QStringLiteral("\r\n\r\n");
  msgBox(stop + QStringLiteral("Replacements made : ") + QString::number(count), mb::OkOnly | mb::Information);
  grdDataGrid->setFocus();
}

int TableWindow::ReplaceInRecords(int *stoppedAt, bool *writeFailed) {
  const ReplaceParameters &p = replaceParameters();
  int count = 0;
  QStringList refused;
  const int first = std::max(0, source_->rowOfBookmark(grdDataGrid->Bookmark()));
  for (int row = first; row < source_->rowCount(); ++row) {
    // Esc stops a long run between records; the watch lives only while
    // pending events run, so a question the run asks still takes its keys.
    if (row > first && (row - first) % kReplaceEventsEvery == 0 && escapePressedWhileEventsRun(this)) {
      if (stoppedAt) *stoppedAt = row;
      break;
    }
    const qint64 record = source_->bookmark(row);
    QHash<int, QString> changed;
    int madeHere = 0;
    bool cancelled = false;
    for (int k = 0; k < FieldCount && !cancelled; ++k) {
      const QString name = source_->fieldName(k);
      if (!p.allFields && name.compare(p.fieldForSearch.trimmed(), Qt::CaseInsensitive) != 0) continue;
      int made = 0;
      const QString before = source_->text(row, k);
      const QString after = replaceInValue(
          before, p,
          [&] {
            grdDataGrid->setBookmark(record);
            grdDataGrid->setCol(k);
            return msgBox(QStringLiteral("Replace this text\r\n\r\n\t\"") + p.searchString +
                              QStringLiteral("\"\r\n\r\nwith the following\r\n\r\n\t\"") + p.replaceString +
                              QStringLiteral("\"\r\n\r\nin the this field\r\n\r\n\t") + name,
                          mb::YesNoCancel);
          },
          &made, &cancelled);
      if (made > 0 && after != before) changed.insert(k, after);
      // A value the field refuses is not stored, so its replacements were
      // not made; the write below names it.
      if (made > 0 && after != before && source_->table().check(k, after).kind != dbase::ValueCheck::Fits) made = 0;
      madeHere += made;
    }
    // A record the file did not take holds none of its replacements, and
    // every later record would fail alike: the run ends there and counts
    // only what was stored.
    const bool stored = changed.isEmpty() || source_->writeFields(record, changed, &refused);
    if (stored) count += madeHere;
    if (cancelled || !stored) {
      if (!stored && stoppedAt) *stoppedAt = row;
      if (!stored && writeFailed) *writeFailed = true;
      grdDataGrid->Refresh();
      TellRefusedValues(refused);
      return cancelled ? -1 : count;
    }
  }
  grdDataGrid->Refresh();
  TellRefusedValues(refused);
  return count;
}

}  // namespace vh::vault
