#include "corpus/frame/text_utilities.h"

#include <QColor>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace vh::corpus {

QString stripFindDelimiters(const QString &text, const QString &left, const QString &right) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size();) {
    if (!left.isEmpty() && QStringView(text).mid(i).startsWith(left, Qt::CaseInsensitive)) {
      i += left.size();
    } else if (!right.isEmpty() && QStringView(text).mid(i).startsWith(right, Qt::CaseInsensitive)) {
      i += right.size();
    } else {
      out += text[i];
      ++i;
    }
  }
  return out;
}

QString colourToHtmlHex(long colour) {
  const unsigned long v = static_cast<unsigned long>(colour) & 0xFFFFFFu;
  return QStringLiteral("#%1%2%3")
      .arg(v & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((v >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((v >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
      .toUpper();
}

QString collapseDoubleBackslashes(const QString &path) {
  QString out;
  out.reserve(path.size());
  for (const QChar c : path)
    if (!(c == QLatin1Char('\\') && out.endsWith(QLatin1Char('\\')))) out += c;
  return out;
}

void colourMarkup(QTextDocument &document) {
  const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 160, 0);
  const QString text = document.toPlainText();
  // The colour each character takes; invalid: left as it is.
  QList<QColor> colours(text.size());
  bool inTag = false, inEntity = false, inQuote = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('<') && !inQuote) {
      inTag = true;
      colours[i] = red;
    } else if (c == QLatin1Char('>') && !inQuote) {
      colours[i] = inTag ? red : QColor();
      inTag = inEntity = false;
    } else if (c == QLatin1Char('"') && inTag) {
      colours[i] = blue;
      inQuote = !inQuote;
    } else if (c == QLatin1Char('&') && !inQuote) {
      inEntity = true;
      colours[i] = green;
    } else if (c == QLatin1Char(';') && inEntity) {
      colours[i] = green;
      inEntity = false;
    } else if (inQuote) {
      colours[i] = blue;
    } else if (inEntity) {
      // An entity ends at its ";", or at a blank or line end that shows it
      // was a lone "&".
      if (c.isSpace()) {
        inEntity = false;
        if (inTag) colours[i] = red;
      } else {
        colours[i] = green;
      }
    } else if (inTag) {
      colours[i] = red;
    }
  }
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  for (qsizetype i = 0; i < text.size();) {
    qsizetype j = i + 1;
    while (j < text.size() && colours[j] == colours[i]) ++j;
    if (colours[i].isValid()) {
      cursor.setPosition(int(i));
      cursor.setPosition(int(j), QTextCursor::KeepAnchor);
      QTextCharFormat f;
      f.setForeground(colours[i]);
      cursor.mergeCharFormat(f);
    }
    i = j;
  }
  cursor.endEditBlock();
}

}  // namespace vh::corpus
