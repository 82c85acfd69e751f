// "Make delimited text": the records of the active table, or of every
// loaded table, as delimited text in a file beside each table or on the
// clipboard.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>

#include "common/core/control_helpers.h"
#include "common/database_windows/table_source.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/grid.h"
#include "database_editor/delimited_text.h"
#include "database_editor/table_window.h"
#include "database_editor/vault_frame.h"
#include "database_editor/vault_messages.h"

namespace vh::vault {

namespace {

QString dtxPathOf(const TableWindow &t) {
  return QDir(t.TableFolder).filePath(QFileInfo(t.TableFileName).completeBaseName() + QStringLiteral(".dtx"));
}

// The file the box names, kept to the table's folder when it names none
// and always ending ".dtx", so it can never be a table or its memos.
QString dtxPathFor(const TableWindow &t, const QString &typed) {
  const QString name = typed.trimmed();
  const QFileInfo info(QFileInfo(name).isRelative() ? QDir(t.TableFolder).filePath(name) : name);
  const QString base = info.completeBaseName().isEmpty() ? info.fileName() : info.completeBaseName();
  return info.absoluteDir().filePath(base + QStringLiteral(".dtx"));
}

// The rows to write: the selected ones in their order, or all.
QList<int> delimitedRowsOf(TableWindow &t, bool onlySelected) {
  QList<int> rows;
  TableSource *s = t.source();
  if (!s) return rows;
  if (onlySelected) {
    for (qint64 b : t.grdDataGrid->SelBookmarks())
      if (const int r = s->rowOfBookmark(b); r >= 0) rows.push_back(r);
  } else {
    rows.reserve(s->rowCount());
    for (int r = 0; r < s->rowCount(); ++r) rows.push_back(r);
  }
  return rows;
}

// Says which records will not read back and asks whether to go on.
bool acceptBrokenRecords(const QString &table, const QList<int> &broken, const DelimitedLayout &layout) {
  if (broken.isEmpty()) return true;
  QStringList shown;
  for (int i = 0; i < broken.size() && i < 20; ++i) shown << QString::number(broken[i]);
  if (broken.size() > 20) shown << QStringLiteral("...");
  const QString what = layout.tab ? QStringLiteral("a TAB, a comma or a line break")
                                  : QStringLiteral("the delimiter ") + layout.delimiter +
                                        QStringLiteral(", a comma or a line break");
  QApplication::beep();
  return msgBox(QString::number(broken.size()) + QStringLiteral(" records of ") + table +
                    QStringLiteral(" hold ") + what + QStringLiteral(",\r\nso their delimited text will not read back "
                                                                        "as it was.\r\n\r\nRecords: ") +
                    shown.join(QStringLiteral(", ")) + QStringLiteral("\r\n\r\nWrite the delimited text anyway ?"),
                mb::YesNo | mb::Exclamation | mb::DefaultButton2) == mb::Yes;
}

}  // namespace

void VaultFrame::WriteDelimitedText() {
  TableWindow *start = activeTable();
  if (!start) return;
  DelimitedChoices &c = delimitedChoices();
  c.DialogResult = 0;
  c.DelimiterCharacter = settings.text(line::Delimiter);
  if (c.DelimiterCharacter.isEmpty()) c.DelimiterCharacter = QStringLiteral("|");
  c.UseTabAsDelimiter = int(settings.number(line::UseTabDelimiter));
  c.DelimitedFilePath = dtxPathOf(*start);
  frmDelimDb::showModal(this);
  if (c.DialogResult != 1) return;
  settings.set(line::Delimiter, c.DelimiterCharacter);
  settings.set(line::UseTabDelimiter, c.UseTabAsDelimiter);
  if (c.ConvertAllLoaded == 1) {
    QApplication::beep();
    if (msgBox(QStringLiteral("This command will convert all loaded databases to delimited text\r\n"
                              "files (on disk) with the extension .DTX and the same file name.\r\n\r\n"
                              "Existing disk files will be automatically overwritten.\r\n\r\nDo you wish to continue ?"),
               mb::YesNo | mb::Exclamation, QStringLiteral("Please confirm...")) != mb::Yes)
      return;
    c.DelimitedToFile = 1;
  }
  DelimitedLayout layout;
  layout.tab = c.UseTabAsDelimiter == 1;
  layout.delimiter = c.DelimiterCharacter;
  // The active table first, then the others in slot order.
  QList<TableWindow *> tables{start};
  if (c.ConvertAllLoaded == 1) {
    const int first = start->Slot();
    for (int i = 1; i <= TableSlots.size(); ++i) {
      const int slot = (first - 1 + i) % int(TableSlots.size()) + 1;
      TableWindow *t = tableInSlot(slot);
      if (t && t != start) tables.push_back(t);
    }
  }
  // Each table's window is made current while it is written, from its
  // first record; the command ends on the window it started from.
  auto makeCurrent = [this](TableWindow *t) {
    if (auto *sub = qobject_cast<QMdiSubWindow *>(t->parentWidget())) mdiArea->setActiveSubWindow(sub);
  };
  const auto backToStart = qScopeGuard([&] {
    if (tables.size() > 1) makeCurrent(start);
  });
  // A file box emptied by the user names no file to write.
  if (c.DelimitedToFile == 1 && tables.size() == 1 && c.DelimitedFilePath.trimmed().isEmpty()) return;
  for (TableWindow *t : tables) {
    if (t != start) {
      makeCurrent(t);
      t->MoveToFirstRecord();
    }
    if (!t->CommitEdits()) return;
    QList<int> broken;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString text = t->source() ? delimitedText(*t->source(), delimitedRowsOf(*t, c.OnlySelectedRecords == 1), layout, &broken)
                                     : QString();
    QApplication::restoreOverrideCursor();
    if (!acceptBrokenRecords(t->tablePath(), broken, layout)) return;
    if (c.DelimitedToFile == 0) {
      QApplication::clipboard()->setText(text);
      TellPasteFromClipboard();
      continue;
    }
    const QString target = tables.size() == 1 ? dtxPathFor(*t, c.DelimitedFilePath) : dtxPathOf(*t);
    if (holdsTable(target)) {
      ShowOpenTableCannotTake(QStringLiteral("the delimited text"), target);
      return;
    }
    // All tables were confirmed as one; a single file is asked about.
    if (tables.size() == 1 && QFileInfo::exists(target)) {
      QApplication::beep();
      if (msgBox(QStringLiteral("This file already exists :\r\n\r\n") + target +
                     QStringLiteral("\r\n\r\nOverwrite it ?"),
                 mb::YesNo | mb::Exclamation | mb::DefaultButton2) != mb::Yes)
        return;
    }
    QString error;
    if (!writeWholeFile(target, ansiCanHold(text) ? toAnsi(text) : text.toUtf8(), &error)) {
      ReportFailedSave(target, error);
      return;
    }
  }
}

}  // namespace vh::vault
