#include "common/database_windows/record_tools.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "common/core/control_helpers.h"
#include "common/core/text_helpers.h"
#include "common/database_windows/export_dialogs.h"
#include "common/database_windows/record_dialogs.h"
#include "common/database_windows/record_storage.h"
#include "common/database_windows/table_messages.h"
#include "common/database_windows/table_source.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/stop_on_escape.h"

namespace vh {

namespace {

// Records copied between looks at the user's keys.
constexpr int kCopyEventsEvery = 256;

bool isNumberField(const dbase::Field &f) { return f.type == 'N' || f.type == 'F'; }


void beep() {
  if (qobject_cast<QApplication *>(QCoreApplication::instance())) QApplication::beep();
}

// A row in edit is written first; one that cannot be keeps the command
// from running, so nothing typed is lost.
bool ready(const RecordTarget &t) { return t.source && t.grid && t.grid->CommitRow(); }

// A command that changes records, with a table that takes changes (the
// box said otherwise) and its row committed.
bool readyToChange(const RecordTarget &t) { return t.source && !RefuseChangeToReadOnly(t) && ready(t); }

qint64 currentRecord(const RecordTarget &t) { return t.grid->Bookmark(); }

void deleteAndStandNext(const RecordTarget &t, const QList<qint64> &records) {
  // The record after the current one, or the one before at the end.
  const int row = std::max(0, t.source->rowOfBookmark(currentRecord(t)));
  t.source->deleteRecords(records);
  t.grid->Rebind();
  const int rows = t.source->rowCount();
  if (rows > 0) t.grid->setBookmark(t.source->bookmark(std::min(row, rows - 1)));
  if (t.countChanged) t.countChanged();
}

// The memo texts of a row its damaged memo file cannot give: a copy of the
// row holds them empty, and says so.
int unreadMemosOfRow(const TableSource &source, int row) {
  int unread = 0;
  const qint64 record = source.bookmark(row);
  const QList<dbase::Field> &fields = source.table().fields();
  for (int k = 0; record >= 0 && k < fields.size(); ++k) {
    bool read = true;
    if (fields[k].type == 'M') source.table().memo(quint32(record), k, &read);
    if (!read) ++unread;
  }
  return unread;
}

void tellUnreadMemosCopied(const TableSource &source, int unread) {
  if (unread <= 0) return;
  beep();
  msgBox(joinLines({QString::number(unread) +
                        QStringLiteral(" memo text(s) of this record could not be read; the memo file of this table "
                                       "is damaged:"),
                    QString(), source.table().memoPath(), QString(), QStringLiteral("The copy holds them empty.")}),
         mb::OkOnly | mb::Exclamation);
}

// The note on records whose memo texts the damaged memo file could not
// give, so they went (were "copied", "stored") with them empty and are
// kept; it starts with a line break.
QString memolessNote(const TableSource &source, int records, const QString &went) {
  return QStringLiteral("\r\n") + QString::number(records) +
         QStringLiteral(" records hold memo texts that could not be read; the memo file of this table is damaged:\r\n\r\n") +
         source.table().memoPath() + QStringLiteral("\r\n\r\nThey were ") + went +
         QStringLiteral(" with those texts empty and stay in this database.\r\n");
}

}  // namespace

bool RefuseChangeToReadOnly(const RecordTarget &t) {
  if (!t.readOnly) return false;
  beep();
  QString text = QStringLiteral("This database is opened read-only: its records cannot be changed.");
  if (t.source) text += QStringLiteral("\r\n\r\n") + t.source->table().path();
  msgBox(text, mb::OkOnly | mb::Exclamation);
  return true;
}

QStringList recordValues(const TableSource &source, int row) {
  QStringList values;
  for (int k = 0; k < source.fieldCount(); ++k) values.push_back(source.text(row, k));
  return values;
}

void EmptyCurrentRow(const RecordTarget &t) {
  if (!readyToChange(t)) return;
  const qint64 b = currentRecord(t);
  if (b < 0) return;
  beep();
  if (msgBox(QStringLiteral("Delete contents of current row ?"), mb::YesNo | mb::Question | mb::DefaultButton2) !=
      mb::Yes)
    return;
  QHash<int, QString> values;
  const QList<dbase::Field> &fields = t.source->table().fields();
  for (int k = 0; k < fields.size(); ++k) {
    if (isNumberField(fields[k])) values.insert(k, QStringLiteral("0"));
    else if (fields[k].type == 'C') values.insert(k, QStringLiteral(" "));
  }
  QStringList refused;
  t.source->writeFields(b, values, &refused);
  t.grid->Refresh();
  TellRefusedValues(refused);
  t.grid->setFocus();
}

void CopyToRowBuffer(const RecordTarget &t) {
  if (!ready(t)) return;
  const int row = t.source->rowOfBookmark(currentRecord(t));
  if (row < 0) return;
  RecordHandOver &h = recordHandOver();
  h.RowBuffer.clear();
  for (const QString &v : recordValues(*t.source, row)) h.RowBuffer.push_back(v.trimmed().isEmpty() ? QString() : v);
  tellUnreadMemosCopied(*t.source, unreadMemosOfRow(*t.source, row));
  h.DialogResult = -99;
  frmRowBuffer::showModal(t.window);
  h.DialogResult = 0;
  t.grid->setFocus();
}

void RetrieveRowBuffer(const RecordTarget &t) {
  if (!readyToChange(t)) return;
  RecordHandOver &h = recordHandOver();
  h.DialogResult = 0;
  frmRowBuffer::showModal(t.window);
  const int result = h.DialogResult;
  h.DialogResult = 0;
  if (result <= 0) return;
  const QList<dbase::Field> &fields = t.source->table().fields();
  QStringList values;
  for (int k = 0; k < fields.size() && k < h.RowBuffer.size(); ++k)
    values.push_back(isNumberField(fields[k]) ? dbase::leadingNumberText(h.RowBuffer[k]) : h.RowBuffer[k]);
  QStringList refused;
  qint64 record = currentRecord(t);
  if (result == 2 || record < 0) {
    if (!t.source->appendRecord(values, &refused, &record)) return;
    if (t.showRecordsAgain) t.showRecordsAgain(record);
  } else {
    QHash<int, QString> changed;
    for (int k = 0; k < values.size(); ++k) changed.insert(k, values[k]);
    t.source->writeFields(record, changed, &refused);
    t.grid->Refresh();
  }
  TellRefusedValues(refused);
  t.grid->setFocus();
}

void DuplicateCurrentRow(const RecordTarget &t) {
  if (!readyToChange(t)) return;
  const int row = t.source->rowOfBookmark(currentRecord(t));
  if (row < 0) return;
  QStringList refused;
  qint64 record = -1;
  const int unread = unreadMemosOfRow(*t.source, row);
  if (!t.source->appendRecord(recordValues(*t.source, row), &refused, &record)) return;
  if (t.showRecordsAgain) t.showRecordsAgain(record);
  TellRefusedValues(refused);
  tellUnreadMemosCopied(*t.source, unread);
}

void DeleteSelectedRecords(const RecordTarget &t) {
  if (!readyToChange(t)) return;
  const QList<qint64> selected = t.grid->SelBookmarks();
  if (selected.isEmpty()) {
    WarnNoItemsSelected();
    return;
  }
  beep();
  if (msgBox(QStringLiteral("Delete ") + QString::number(selected.size()) + QStringLiteral(" selected records ?"),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  deleteAndStandNext(t, selected);
}

void QuickDeleteSelectedRecord(const RecordTarget &t) {
  if (!readyToChange(t)) return;
  const QList<qint64> selected = t.grid->SelBookmarks();
  if (selected.size() != 1) return;
  deleteAndStandNext(t, selected);
}

void EditAsCard(const RecordTarget &t) {
  if (!readyToChange(t)) return;
  const int fieldCount = t.source->fieldCount();
  if (fieldCount >= 25) {
    beep();
    msgBox(QStringLiteral("This option is only available for databases with not more than 24 fields !"),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  const qint64 record = currentRecord(t);
  const int row = t.source->rowOfBookmark(record);
  if (row < 0) return;
  RecordHandOver &h = recordHandOver();
  h.CardFieldNames.clear();
  h.CardFieldValues.clear();
  QStringList before;
  for (int k = 0; k < fieldCount; ++k) {
    h.CardFieldNames.push_back(t.source->fieldName(k).trimmed());
    QString v = t.source->text(row, k);
    while (v.endsWith(QLatin1Char(' '))) v.chop(1);
    h.CardFieldValues.push_back(v);
    before.push_back(v);
  }
  h.CardFieldCount = fieldCount;
  h.DialogResult = 0;
  frmCardEdit::showModal(t.window);
  if (h.DialogResult != 1) return;
  h.DialogResult = 0;
  // Every box that changed is written, an emptied one too.
  QHash<int, QString> changed;
  for (int k = 0; k < h.CardFieldCount && k < h.CardFieldValues.size(); ++k)
    if (h.CardFieldValues[k] != before.value(k)) changed.insert(k, h.CardFieldValues[k]);
  QStringList refused;
  t.source->writeFields(record, changed, &refused);
  t.grid->Refresh();
  t.grid->setFocus();
  TellRefusedValues(refused);
}

void PutInStorage(const RecordTarget &t) {
  if (!ready(t)) return;
  const QList<qint64> selected = t.grid->SelBookmarks();
  if (selected.isEmpty()) {
    WarnNoItemsSelected();
    return;
  }
  const int answer = msgBox(QStringLiteral("Delete ") + QString::number(selected.size()) +
                                QStringLiteral(" source records also ?"),
                            mb::YesNoCancel | mb::Question | mb::DefaultButton2);
  if (answer == mb::Cancel) return;
  RecordStorage &s = recordStorage();
  QList<qint64> stored;
  QList<qsizetype> storedAt;  // their places in the storage
  int memoless = 0;
  for (qint64 b : selected) {
    const int row = t.source->rowOfBookmark(b);
    if (row < 0) continue;
    s.records.push_back({recordValues(*t.source, row), false});
    // Stored with a memo empty that the damaged memo file cannot give: the
    // record stays in the table, which still points at the text.
    if (unreadMemosOfRow(*t.source, row) > 0) {
      ++memoless;
    } else {
      stored.push_back(b);
      storedAt.push_back(s.records.size() - 1);
    }
  }
  if (memoless > 0) {
    beep();
    msgBox(memolessNote(*t.source, memoless, QStringLiteral("stored")).mid(2), mb::OkOnly | mb::Exclamation);
  }
  if (answer == mb::Yes && !t.readOnly) {
    // The delete goes in order and stops at the first record the table
    // refuses: only those before it are kept nowhere but in the storage.
    const qsizetype deleted = t.source->deleteRecords(stored);
    for (qsizetype k = 0; k < deleted && k < storedAt.size(); ++k) s.records[storedAt[k]].onlyCopy = true;
    t.grid->Rebind();
    if (t.countChanged) t.countChanged();
  } else if (answer == mb::Yes) {
    beep();
    msgBox(QStringLiteral("This database is opened read-only: the ") + QString::number(stored.size() + memoless) +
               QStringLiteral(" records were stored, but not deleted from it."),
           mb::OkOnly | mb::Exclamation);
  }
  if (t.showStorage) t.showStorage(false);
}

void TakeFromStorage(const RecordTarget &t) {
  if (!ready(t)) return;
  if (t.showStorage) t.showStorage(true);
  RecordStorage &s = recordStorage();
  if (!s.transferRequested) return;
  if (t.readOnly) {
    // Chosen in the window and then dropped without a word, the transfer
    // would look done.
    s.transferRequested = false;
    s.clearAfterRetrieval = false;
    beep();
    msgBox(QStringLiteral("This database is opened read-only: the ") + QString::number(s.marked.size()) +
               QStringLiteral(" stored records chosen were not added to it and stay in the storage."),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  QStringList refused;
  qint64 last = -1;
  qsizetype stoppedAt = -1;
  for (qsizetype k = 0; k < s.marked.size(); ++k) {
    // Esc stops a long transfer between records; the watch lives only
    // while pending events run.
    if (k > 0 && k % kCopyEventsEvery == 0 && escapePressedWhileEventsRun(t.window)) {
      stoppedAt = k;
      break;
    }
    const int i = s.marked[k];
    const qsizetype refusedBefore = refused.size();
    // Fields match by position: the values of a record stored from a table
    // of more fields find no field here, and are left out like refused ones.
    const QStringList &values = s.records[i].values;
    if (!t.source->appendRecord(values, &refused, &last)) break;
    for (qsizetype f = t.source->fieldCount(); f < values.size(); ++f)
      if (!values[f].isEmpty())
        refused.push_back(QStringLiteral("(field %1, not in this table): ").arg(f + 1) + values[f]);
    // A stored record whose values the table refused stays in the storage.
    if (refused.size() == refusedBefore) {
      s.records[i].onlyCopy = false;
      if (s.clearAfterRetrieval) s.records[i].deleted = true;
    }
  }
  const qsizetype chosen = s.marked.size();
  s.transferRequested = false;
  s.clearAfterRetrieval = false;
  if (t.showRecordsAgain) t.showRecordsAgain(last);
  TellRefusedValues(refused);
  if (stoppedAt >= 0) {
    beep();
    msgBox(QStringLiteral("The transfer was stopped at stored record ") + QString::number(stoppedAt + 1) +
               QStringLiteral(" of ") + QString::number(chosen) + QStringLiteral(".\r\n\r\nThe ") +
               QString::number(chosen - stoppedAt) +
               QStringLiteral(" records not transferred stay in the storage."),
           mb::OkOnly | mb::Information);
  }
}

QString secondTablePath(const QString &name, const QString &folder, const QString &ownPath, bool cutAtFirstDot) {
  QString n = name.trimmed();
  if (n.contains(QLatin1Char('/')) || n.contains(QLatin1Char('\\'))) {
    beep();
    msgBox(QStringLiteral("Do not enter a drive or directory:\r\n\r\n") + n, mb::OkOnly | mb::Exclamation);
    return QString();
  }
  if (!CheckFileNameCharacters(n)) return QString();
  const qsizetype dot = cutAtFirstDot ? n.indexOf(QLatin1Char('.')) : n.lastIndexOf(QLatin1Char('.'));
  if (dot >= 0) n = n.left(dot);
  n += QStringLiteral(".dbf");
  // File names ignore case: a name in other letters is the table on disk,
  // which gets the question before it is overwritten or appended to.
  const QString target = resolvePathCase(QDir(folder).filePath(n));
  if (QFileInfo(target).absoluteFilePath().compare(QFileInfo(ownPath).absoluteFilePath(), Qt::CaseInsensitive) == 0) {
    beep();
    msgBox(QStringLiteral("New and original database names are the same ! \r\n\r\nOriginal\t") + n +
               QStringLiteral("\r\n\r\nNew copy\t") + QFileInfo(ownPath).fileName() + QStringLiteral("\r\n"),
           mb::OkOnly | mb::Exclamation);
    return QString();
  }
  return target;
}

QString tableExistsQuestion(const QString &name) {
  return QStringLiteral("This database already exists : \r\n\r\n") + name + QStringLiteral("\r\n\r\nOverwrite it?\r\n");
}

void TellCopyNotMade(const QString &target, const dbase::Problem &problem) {
  beep();
  msgBox(QStringLiteral("Error creating copy of: ") + target + QStringLiteral("\r\n\r\n") +
             (problem.error == dbase::Error::InUse ? QStringLiteral("The table is in use by another program.")
                                                   : problem.detail),
         mb::OkOnly | mb::Exclamation);
}

QString ChooseSecondTable(const RecordTarget &t, const QString &folder, bool *make,
                          const std::function<QString(const QString &name)> &targetOf) {
  const QList<qint64> selected = t.grid->SelBookmarks();
  if (selected.isEmpty()) {
    beep();
    msgBox(QStringLiteral("No records selected in database!"), mb::OkOnly | mb::Exclamation);
    return QString();
  }
  ExportChoices &c = exportChoices();
  const QString lastOutput = c.OutputDbName;
  const QString last = c.OutputDbName.isEmpty() ? QString() : resolvePathCase(QDir(folder).filePath(c.OutputDbName));
  c.OutputDbName = last.isEmpty() || !QFileInfo::exists(last) ? QStringLiteral("Output.dbf") : QFileInfo(last).fileName();
  c.SelectedRecordCount = selected.size();
  c.ExportLayout = 0;
  frmChooseDbOutput::showModal(t.window);
  const QString target =
      c.ExportLayout == -1 || c.OutputDbName.trimmed().isEmpty() ? QString() : targetOf(c.OutputDbName);
  if (target.isEmpty()) {
    c.OutputDbName = lastOutput;
    return QString();
  }
  *make = true;
  if (QFileInfo::exists(target)) {
    beep();
    const int a = msgBox(tableExistsQuestion(QFileInfo(target).fileName()) +
                             QStringLiteral("\r\n\"No\" means that records will just be appended."),
                         mb::YesNoCancel | mb::Exclamation | mb::DefaultButton2);
    if (a == mb::Cancel) {
      c.OutputDbName = lastOutput;
      return QString();
    }
    *make = a == mb::Yes;
  }
  c.OutputDbName = QFileInfo(target).fileName();
  return target;
}

bool CopySelectedToTable(const RecordTarget &t, const QString &path, bool make,
                         const std::function<void(std::unique_ptr<TableSource>)> &show) {
  const QList<qint64> selected = t.grid->SelBookmarks();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  dbase::Problem problem;
  if (make && !dbase::Table::create(path, t.source->table().fields(), 0, &problem)) {
    QApplication::restoreOverrideCursor();
    TellCopyNotMade(path, problem);
    return false;
  }
  auto table = dbase::Table::open(path, dbase::Table::Mode::Exclusive, &problem);
  if (!table) {
    QApplication::restoreOverrideCursor();
    msgBox(openFailureText(path, problem), mb::OkOnly | mb::Critical);
    return false;
  }
  auto second = std::make_unique<TableSource>(std::move(table));
  QList<qint64> stored;
  QStringList refused;
  int partial = 0, lost = 0, memoless = 0, left = 0;
  qsizetype stoppedAt = -1;
  for (qsizetype i = 0; i < selected.size(); ++i) {
    // Esc stops a long copy between records; the watch lives only while
    // pending events run.
    if (i > 0 && i % kCopyEventsEvery == 0 && escapePressedWhileEventsRun(t.window)) {
      stoppedAt = i;
      for (qsizetype j = i; j < selected.size(); ++j)
        if (t.source->rowOfBookmark(selected[j]) >= 0) ++left;
      break;
    }
    const int row = t.source->rowOfBookmark(selected[i]);
    if (row < 0) continue;
    const qsizetype refusedBefore = refused.size();
    // A memo the damaged memo file cannot give goes over empty: no whole
    // copy either.
    const bool memosRead = unreadMemosOfRow(*t.source, row) == 0;
    // A table that cannot take a record (a full disk) takes none after it:
    // one box says why, not one for every record left.
    if (!second->appendRecord(recordValues(*t.source, row), &refused)) {
      for (qsizetype j = i; j < selected.size(); ++j)
        if (t.source->rowOfBookmark(selected[j]) >= 0) ++lost;
      break;
    }
    const qint64 b = selected[i];
    // A copy that lost a value is no copy to delete the record for.
    if (refused.size() != refusedBefore) ++partial;
    else if (!memosRead) ++memoless;
    else stored.push_back(b);
  }
  QApplication::restoreOverrideCursor();
  show(std::move(second));
  TellRefusedValues(refused);
  QString notes;
  if (partial > 0)
    notes += QStringLiteral("\r\n") + QString::number(partial) +
             QStringLiteral(" records whose values were refused stay in this database.\r\n");
  if (memoless > 0) notes += memolessNote(*t.source, memoless, QStringLiteral("copied"));
  if (lost > 0)
    notes += QStringLiteral("\r\n") + QString::number(lost) +
             QStringLiteral(" records could not be added to the copy and stay in this database.\r\n");
  if (stoppedAt >= 0)
    notes += QStringLiteral("\r\nThe copy was stopped at record ") + QString::number(stoppedAt + 1) +
             QStringLiteral(" of ") + QString::number(selected.size()) + QStringLiteral("; the ") +
             QString::number(left) + QStringLiteral(" records not copied stay in this database.\r\n");
  beep();
  if (stored.isEmpty()) {
    // Nothing to delete: no question that could delete records not copied.
    msgBox(QStringLiteral("No record was copied whole.\r\n") + notes, mb::OkOnly | mb::Exclamation);
    return true;
  }
  const QString question = QStringLiteral("Delete >  ") + QString::number(stored.size()) +
                           QStringLiteral("  < records which were copied ?\r\n") + notes;
  if (t.readOnly || msgBox(question, mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) return true;
  t.source->deleteRecords(stored);
  t.grid->Rebind();
  if (t.countChanged) t.countChanged();
  return true;
}

}  // namespace vh
