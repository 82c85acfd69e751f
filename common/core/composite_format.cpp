#include "common/core/composite_format.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include "common/core/file_helpers.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/message_box.h"

namespace vh {

QString compositeOutputReplaces(const QString &folder, const QStringList &files, const QString &output,
                                const QStringList &kept) {
  const QString outputPath = QDir(folder).filePath(output);
  QStringList held = kept;
  for (const QString &name : files)
    if (name != output) held << QDir(folder).filePath(name);
  for (const QString &h : held)
    if (pathsReachOneFile(outputPath, h)) return h;
  return QString();
}

void sayCompositeOutputReplaces(const QString &replaced, QWidget *parent) {
  msgBox(QStringLiteral("The composite file cannot be written over this file, which it would replace:\r\n\r\n") +
             QDir::toNativeSeparators(replaced) + QStringLiteral("\r\n\r\nEnter another name for the output."),
         mb::OkOnly | mb::Exclamation, QString(), parent);
}

bool compositeOutputTaken(const QString &outputPath) {
  const QFileInfo target(outputPath);
  return target.exists() || target.isSymLink();
}

QString compositeHeaderLine(const QString &name) {
  return kCompositeStartMarker + name + kCompositeEndMarker + QStringLiteral("\r\n");
}

QString compositeNeedsTwoFilesMessage() {
  return QStringLiteral("To build a composite file (one which consists of several input files),\r\n"
                        "you must select at least two files from the directory listing.");
}

QList<CompositePart> compositeParts(const QString &text) {
  QList<CompositePart> parts;
  const auto isBreak = [](QChar c) {
    return c == QChar::ParagraphSeparator || c == QLatin1Char('\n') || c == QChar::LineSeparator;
  };
  qsizetype from = 0;
  for (;;) {
    const qsizetype s = text.indexOf(kCompositeStartMarker, from);
    if (s < 0) break;
    const qsizetype e = text.indexOf(kCompositeEndMarker, s + kCompositeStartMarker.size());
    if (e < 0) break;
    CompositePart part;
    part.headerStart = s;
    part.name = text.mid(s + kCompositeStartMarker.size(), e - s - kCompositeStartMarker.size()).trimmed();
    part.start = e + kCompositeEndMarker.size();
    if (part.start < text.size() && text[part.start] == QLatin1Char('\r')) ++part.start;
    if (part.start < text.size() && isBreak(text[part.start])) ++part.start;
    const qsizetype next = text.indexOf(kCompositeStartMarker, part.start);
    part.end = next < 0 ? text.size() : next;
    part.nextHeader = part.end;
    if (next >= 0 && part.end > part.start && isBreak(text[part.end - 1])) {
      --part.end;
      if (part.end > part.start && text[part.end - 1] == QLatin1Char('\r')) --part.end;
    }
    parts << part;
    if (next < 0) break;
    from = next;
  }
  return parts;
}

bool isPlainPartName(const QString &name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  for (QChar c : name)
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 32) return false;
  return true;
}

namespace {
// Whether the plain text of `path` decodes to characters that give its
// bytes back: a damaged UTF-16 or UTF-32 file loses its lone halves.
bool compositePlainReadsWhole(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  return plainTextReadsBackExactly(bytes, decodePlainText(bytes));
}
}  // namespace

CompositeJoinResult joinCompositeFiles(const QString &folder, const QStringList &files, const QString &output,
                                       const CompositeJoinOptions &options,
                                       const std::function<void(const QString &name, int number)> &progress) {
  CompositeJoinResult result;
  const auto byName = [](const std::function<int(const QString &)> &given, const QString &name) {
    const int format = given ? given(name) : TextFormatFromExtension(name);
    return format > 0 ? format : textformat::Plain;
  };
  // Every joining starts afresh, so a second one never doubles the first.
  QTextDocument composite;
  for (const QString &name : files) {
    // Names differing in letter case are different files here.
    if (name == output) continue;
    if (progress) progress(name, int(result.joined.size()) + 1);
    const int format = byName(options.sourceFormat, name);
    const QString path = QDir(folder).filePath(name);
    // Bytes that are no text (a picture, a program, an archive) would go in
    // damaged, and the source then be offered for deletion: left out.
    if (formatReadsOwnBytes(format) && fileTextKind(path) == TextFileKind::Binary) {
      result.unread << name + QStringLiteral(": not a text file");
      continue;
    }
    QTextDocument part;
    const IoResult loaded = loadTextDocument(path, format, &part);
    // A file that cannot be read is left out whole, header and all: a
    // header over nothing would split off as an empty file.
    if (!loaded.ok) {
      result.unread << name + QStringLiteral(": ") + loaded.error;
      continue;
    }
    // Only what was read goes in, so a file read short (a rich text cut
    // off, characters its encoding cannot give back) would split back as a
    // damaged copy of itself: left out whole, and said.
    if (!loaded.warning.isEmpty()) {
      result.unread << name + QStringLiteral(": ") + loaded.warning;
      continue;
    }
    if (format == textformat::Plain && !compositePlainReadsWhole(path)) {
      result.unread << name + QStringLiteral(": not all of its characters can be read");
      continue;
    }
    // A text that holds a header line of its own would be cut there when
    // the composite is split, and its tail written under the inner name.
    if (options.headers && part.toPlainText().contains(kCompositeStartMarker)) {
      result.holdingHeaders << name;
      continue;
    }
    QTextCursor end(&composite);
    end.movePosition(QTextCursor::End);
    if (options.formFeedBetween) {
      if (!result.joined.isEmpty()) end.insertText(QString(QChar(12)));
    } else if (!composite.isEmpty() && (options.headers || !end.block().text().isEmpty())) {
      // Each header starts a line of its own after one line break of the
      // joining's, which a split takes off again: a text that ends in a line
      // break of its own keeps it.  (Without headers, for reading only, a
      // text just starts a line.)
      end.insertBlock();
    }
    if (options.headers) {
      end.insertText(compositeHeaderLine(name).chopped(2));
      end.insertBlock();
    }
    if (format == textformat::Plain) {
      QString text = documentPlainText(part);
      text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
      text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
      end.insertText(text);
    } else {
      end.insertFragment(QTextDocumentFragment(&part));
    }
    if (options.formFeedBetween) {
      end.movePosition(QTextCursor::End);
      end.insertBlock();
    }
    result.joined << name;
    if (loaded.droppedContent) result.incomplete << name;
  }
  const IoResult saved =
      saveTextDocument(QDir(folder).filePath(output), byName(options.outputFormat, output), composite, PageAttributes{});
  result.saved = saved.ok;
  result.error = saved.error;
  return result;
}

CompositeSplit splitCompositeFile(const QTextDocument &composite, int format, const QString &folder,
                                  const CompositeSplitOptions &options) {
  CompositeSplit split;
  QStringList seen;
  for (const CompositePart &part : compositeParts(composite.toPlainText())) {
    if (part.name.isEmpty() && !options.namelessRefused) continue;
    if (!isPlainPartName(part.name)) {
      split.refused << (part.name.isEmpty() ? QStringLiteral("(no name)") : part.name);
      continue;
    }
    // A second part of one name would overwrite the first one just written.
    if (seen.contains(part.name)) {
      split.repeated << part.name;
      continue;
    }
    seen << part.name;
    const QString path = QDir(folder).filePath(part.name);
    if (pathsReachOneFile(path, options.source)) {
      split.overSource << part.name;
      continue;
    }
    if (QFileInfo::exists(path) &&
        msgBox(QStringLiteral("This file already exists. Overwrite it ?\r\n\r\n") + part.name + options.overwriteTail,
               mb::YesNo | mb::Question, QString(), options.parent) != mb::Yes)
      continue;
    QTextCursor cursor(const_cast<QTextDocument *>(&composite));
    cursor.setPosition(int(options.withHeaders ? part.headerStart : part.start));
    cursor.setPosition(int(options.withHeaders ? part.nextHeader : part.end), QTextCursor::KeepAnchor);
    QTextDocument piece;
    if (format == textformat::Plain)
      setDocumentPlainText(&piece, cursor.selection().toPlainText());
    else
      QTextCursor(&piece).insertFragment(cursor.selection());
    if (saveTextDocument(path, format, piece, PageAttributes{}).ok)
      ++split.written;
    else
      split.failed << part.name;
  }
  return split;
}

QString compositeSplitNotes(const CompositeSplit &split) {
  QString text;
  if (!split.refused.isEmpty())
    text += QStringLiteral("\r\nNot written, the name is not a plain file name:\r\n") +
            split.refused.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
  if (!split.repeated.isEmpty())
    text += QStringLiteral("\r\nNot written, a part of this name came before:\r\n") +
            split.repeated.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
  if (!split.overSource.isEmpty())
    text += QStringLiteral("\r\nNot written, the name is the composite file's own:\r\n") +
            split.overSource.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
  if (!split.failed.isEmpty())
    text += QStringLiteral("\r\nCould not be written:\r\n") + split.failed.join(QStringLiteral("\r\n")) +
            QStringLiteral("\r\n");
  return text;
}

}  // namespace vh
