#include "database_editor/record_import.h"

#include <QApplication>
#include <QDir>
#include <optional>

#include "common/database_windows/table_messages.h"
#include "common/database_windows/table_source.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/stop_on_escape.h"
#include "database_editor/delimited_text.h"
#include "database_editor/table_window.h"
#include "database_editor/vault_file_dialog.h"
#include "database_editor/vault_files.h"
#include "database_editor/vault_frame.h"

namespace vh::vault {

namespace {

constexpr int kImportCardLines = 24;
// Records added between two looks at the window's events.
constexpr int kImportEventsEvery = 256;

// The lines of a text the imports read, or nothing after the message that
// it cannot be opened.  A text marked as UTF-16 or UTF-32 is decoded as
// such, its mark dropped; read byte by byte it would put a zero byte
// between the letters of every value written to the table.  Zero bytes
// without such a mark are no text at all, and nothing of them is taken.
std::optional<QStringList> importLines(const QString &path) {
  QByteArray bytes;
  QString error;
  if (readListFileBytes(path, &bytes, &error) != ListFileStatus::Ok) {
    TellCannotOpenFile(path, error);
    return std::nullopt;
  }
  if (textFileKind(bytes) == TextFileKind::Binary) {
    TellCannotOpenFile(path, QStringLiteral("It holds zero bytes: it is no text file."));
    return std::nullopt;
  }
  // Without a mark each line is UTF-8 when it reads as such, else ANSI.
  const DecodedText decoded = decodePlainText(bytes);
  QByteArray lines = decoded.encoding != TextEncoding::Ansi && decoded.encoding != TextEncoding::Utf8
                         ? decoded.text.toUtf8()
                         : bytes;
  // A text written under DOS ends in its end-of-file mark (Ctrl+Z), which
  // is no line of records: read as one it added a record holding the mark.
  while (lines.endsWith('\x1A')) lines.chop(1);
  return splitListLines(lines);
}

}  // namespace

QStringList splitImportLine(const QString &line, QChar quote, const QList<bool> &numeric) {
  const int fields = int(numeric.size());
  QStringList values;
  QString value;
  bool inside = false;
  const auto store = [&] {
    const int f = int(values.size());
    values.push_back(numeric[f] ? dbase::leadingNumberText(value) : value);
    value.clear();
  };
  for (qsizetype p = 0; p < line.size() && values.size() < fields; ++p) {
    const QChar c = line[p];
    const bool last = p == line.size() - 1;
    if (c == quote) {
      inside = !inside;
      if (last) store();
      continue;
    }
    const bool separates = c == QLatin1Char(',') && !inside;
    if (!separates) value += c;
    if (separates || last) store();
  }
  return values;
}

QList<QStringList> indexCards(const QStringList &lines) {
  QList<QStringList> cards;
  QStringList card;
  int linesInCard = 0;
  // A card of all 24 lines ends before its separator: that separator
  // closes it, and is no empty card of its own (which would add an empty
  // record after every card of a table of 24 fields).
  bool fullCardEnded = false;
  for (const QString &line : lines) {
    const bool separator = line.startsWith(QLatin1Char('='));
    if (separator && linesInCard == 0 && fullCardEnded) {
      fullCardEnded = false;
      continue;
    }
    fullCardEnded = false;
    ++linesInCard;
    if (!separator) card.push_back(line);
    if (separator || linesInCard == kImportCardLines) {
      fullCardEnded = !separator;
      cards.push_back(card);
      card.clear();
      linesInCard = 0;
    }
  }
  if (linesInCard > 0) cards.push_back(card);
  return cards;
}

void TellCannotOpenFile(const QString &path, const QString &reason) {
  QApplication::beep();
  QString text = QStringLiteral("Cannot open the following file :\r\n\r\n") + path + QStringLiteral("\r\n");
  if (!reason.isEmpty()) text += QStringLiteral("\r\n") + reason + QStringLiteral("\r\n");
  msgBox(text, mb::OkOnly | mb::Exclamation);
}

QString TableWindow::ChooseImportFile(int mode, const QString &pattern) {
  QStringList chosen;
  if (frame_.settings.number(line::StandardFileDialog) == 1) {
    chosen = ChooseFilesWithWindowsDialog(mode);
  } else {
    // The tables the contents search hands over are for loading, not a
    // file to import.
    const FileChoice c = ChooseWithOwnDialog(this, mode, pattern, QDir::currentPath());
    if (c.dialogResult == 1) chosen = c.files;
  }
  return chosen.isEmpty() ? QString() : chosen.last();
}

bool TableWindow::readyForImport() {
  if (!source_) return false;
  // A table opened for reading only takes no records; said before a file
  // is chosen, so the choice is not made for nothing.
  if (ReadOnly) {
    QApplication::beep();
    msgBox(QStringLiteral("This database is opened read-only: no records can be imported into it.\r\n\r\n") + tablePath(),
           mb::OkOnly | mb::Exclamation);
    return false;
  }
  return CommitEdits();
}

int TableWindow::appendImported(const QList<QStringList> &records, bool applyWidths) {
  QStringList refused;
  int added = 0;
  bool failed = false;
  // An import is whole or none of it: a table left with the first part of
  // a file would take it twice once the import is made again.
  const dbase::Table::End before = source_->table().end();
  bool escaped = false, closing = false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  for (const QStringList &values : records) {
    // Esc stops a long import.  The watch lives only while pending events
    // run: a box a failed record shows must still take the user's keys.
    if (added > 0 && added % kImportEventsEvery == 0) {
      StopOnEscape escape;
      escape.setOwner(this);
      QCoreApplication::processEvents();
      escaped = escape.stopped;
      closing = escape.closing();
      if (escaped) break;
    }
    // A record the table cannot take (the reason is told) ends the import:
    // the next ones would fail alike.
    if (!source_->appendRecord(values, &refused)) {
      failed = true;
      break;
    }
    ++added;
  }
  bool takenBack = false;
  if ((failed || escaped) && added > 0) {
    takenBack = source_->table().takeBackTo(before);
    source_->refresh();
  }
  QApplication::restoreOverrideCursor();
  // The window is on its way out: nothing more to show or say.
  if (closing) return takenBack ? 0 : added;
  showRecordsAgain(source_->rowCount() > 0 ? source_->bookmark(0) : -1);
  // The widths of the file the user keeps for tables, when one is kept.
  if (applyWidths && frame_.settings.number(line::UseColumnWidthsFile) == 1) frame_.ApplyColumnWidthsFile();
  if (failed && added == 0) {
    // The box before said which record failed, not what became of the
    // import: nothing of it is in the table.
    QApplication::beep();
    msgBox(QStringLiteral("The import stopped at record 1 of ") + QString::number(records.size()) +
               QStringLiteral(".\r\n\r\nNo record was added:\r\n\r\n") + tablePath() +
               QStringLiteral("\r\n\r\nis as it was before the import."),
           mb::OkOnly | mb::Exclamation);
    return 0;
  }
  if ((failed || escaped) && added > 0) {
    const QString stopped = QString::fromLatin1(escaped ? "The import was stopped at record " : "The import stopped at record ") +
                            QString::number(added + 1) + QStringLiteral(" of ") + QString::number(records.size()) +
                            QStringLiteral(".\r\n\r\n");
    QApplication::beep();
    if (takenBack)
      msgBox(stopped + QStringLiteral("The ") + QString::number(added) +
                 QStringLiteral(" records added before were taken back:\r\n\r\n") + tablePath() +
                 QStringLiteral("\r\n\r\nis as it was before the import."),
             mb::OkOnly | mb::Exclamation);
    else
      msgBox(stopped + QStringLiteral("The ") + QString::number(added) +
                 QStringLiteral(" records added before could not be taken back and stay in:\r\n\r\n") + tablePath(),
             mb::OkOnly | mb::Critical);
    return takenBack ? 0 : added;
  }
  TellRefusedValues(refused);
  return added;
}

void TableWindow::ImportDelimitedText() {
  if (!readyForImport()) return;
  const QString path = ChooseImportFile(filemode::DelimitedText, QStringLiteral("*.lst;*.txt;*.asc"));
  if (path.isEmpty()) return;
  VaultSettings &s = frame_.settings;
  DelimitedChoices &c = delimitedChoices();
  c.DelimiterCharacter = s.text(line::Delimiter);
  if (c.DelimiterCharacter.isEmpty()) c.DelimiterCharacter = QStringLiteral("|");
  c.UseTabAsDelimiter = int(s.number(line::UseTabDelimiter));
  c.DialogResult = 99;
  frmDelimDb::showModal(this);
  if (c.DialogResult != 1) return;
  s.set(line::Delimiter, c.DelimiterCharacter);
  s.set(line::UseTabDelimiter, c.UseTabAsDelimiter);
  const QChar quote = c.UseTabAsDelimiter == 1 ? QLatin1Char('\t') : c.DelimiterCharacter.at(0);
  const std::optional<QStringList> lines = importLines(path);
  if (!lines) return;
  QList<bool> numeric;
  for (const dbase::Field &f : source_->table().fields()) numeric.push_back(f.type == 'N' || f.type == 'F');
  QList<QStringList> records;
  for (const QString &l : *lines) records.push_back(splitImportLine(l, quote, numeric));
  appendImported(records, false);
}

void TableWindow::ImportIndexCards() {
  if (!readyForImport()) return;
  const QString path = ChooseImportFile(filemode::IndexCards, QStringLiteral("*.*"));
  if (path.isEmpty()) return;
  const std::optional<QStringList> lines = importLines(path);
  if (!lines) return;
  appendImported(indexCards(*lines), true);
}

void TableWindow::ImportFromDatabase() {
  if (!readyForImport()) return;
  const QString path = ChooseImportFile(filemode::ImportSource, QStringLiteral("*.dbf;*.mdb;*.accdb"));
  if (path.isEmpty()) return;
  // A table open here is held by its window and read from there: this very
  // table gives its records as they stood before the first was added.
  const dbase::Table *from = frame_.heldTable(path);
  std::unique_ptr<dbase::Table> opened;
  if (!from) {
    dbase::Problem problem;
    opened = dbase::Table::open(path, dbase::Table::Mode::ReadOnlyCopy, &problem);
    if (!opened) {
      msgBox(openFailureText(path, problem), mb::OkOnly | mb::Exclamation);
      return;
    }
    from = opened.get();
  }
  QList<QStringList> records;
  // A memo whose pointer or length is damaged reads as no text: the copy
  // would pass for whole with that memo empty.
  int unreadMemos = 0;
  for (quint32 r = 0; r < from->recordCount(); ++r) {
    if (from->isDeleted(r)) continue;
    QStringList values;
    for (int k = 0; k < from->fieldCount(); ++k) {
      bool read = true;
      values.push_back(from->fields()[k].type == 'M' ? from->memo(r, k, &read) : from->value(r, k));
      if (!read) ++unreadMemos;
    }
    records.push_back(values);
  }
  const QString memoPath = from->memoPath();
  const int added = appendImported(records, false);
  if (unreadMemos > 0 && added > 0) {
    QApplication::beep();
    msgBox(joinLines({QString::number(unreadMemos) +
                          QStringLiteral(" memo text(s) of the imported records could not be read; the memo file of "
                                         "the source table is damaged:"),
                      QString(), memoPath, QString(), QStringLiteral("They were imported empty.")}),
           mb::OkOnly | mb::Exclamation);
  }
}

}  // namespace vh::vault
