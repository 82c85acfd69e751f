#include "text_tool/document/html_colouring.h"

#include <QColor>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "common/platform/widgets/layout_pause.h"

namespace vh::workbench {

QList<HtmlColourRun> htmlColourRuns(QStringView text) {
  QList<HtmlColourRun> runs;
  int colour = htmlcolour::Automatic;
  bool quoted = false;
  const auto give = [&runs](int at, int c) {
    if (!runs.isEmpty() && runs.back().colour == c) {
      ++runs.back().length;
      return;
    }
    runs.push_back({at, 1, c});
  };
  for (int i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    bool closes = false;
    switch (c) {
      case u'<': colour = htmlcolour::Tag; break;
      case u'&': colour = htmlcolour::Entity; break;
      case u'"':
        if (quoted) closes = true;
        else colour = htmlcolour::Value;
        quoted = !quoted;
        break;
      case u'>':
      case u';': closes = true; break;
      default: break;
    }
    give(i, colour);
    if (closes) colour = htmlcolour::Automatic;
  }
  return runs;
}

void colourHtmlDocument(QTextDocument &document) {
  const QString text = document.toRawText();
  const QList<HtmlColourRun> runs = htmlColourRuns(text);
  QTextCharFormat formats[4];
  formats[htmlcolour::Automatic].setForeground(QBrush());
  formats[htmlcolour::Tag].setForeground(QColor(255, 0, 0));
  formats[htmlcolour::Value].setForeground(QColor(0, 0, 255));
  formats[htmlcolour::Entity].setForeground(QColor(0, 160, 0));
  // A shown text laid out at the edit's end is laid out whole at once, and
  // a box showing it relays it run by run; without a page size nothing is,
  // and once the size is back it is laid out in steps, as after a load.
  const LayoutPause pause(&document);
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  for (const HtmlColourRun &run : runs) {
    cursor.setPosition(run.start);
    cursor.setPosition(run.start + run.length, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(formats[run.colour]);
  }
  cursor.endEditBlock();
}

}  // namespace vh::workbench
