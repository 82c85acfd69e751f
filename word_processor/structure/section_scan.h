#pragma once
// The sections of a text for VH_Scribe's section manager, over the shared
// heading scan.

#include <QList>
#include <QString>

#include "common/text_windows/heading_scan.h"

namespace vh::scribe {

// "§" dropped with one digit right after it, line feeds dropped, every
// other character kept.
QString StripSectionMarkers(const QString &text);
// Case-sensitive; an empty prefix matches every text.
bool TextStartsWith(const QString &text, const QString &prefix);

// The sections of a text for the section manager: one row per heading, each
// section running from its marker up to the next marker 1 (or the end of the
// text), with layered numbers written in or taken out on request.
enum class Numbering { None, Redo, Remove };

struct SectionScanOptions {
  QString marker1 = QStringLiteral("\u00A7"), marker2 = QStringLiteral("#");
  int selection = 1;       // 1 marker 1, 2 marker 2, 3 both
  Numbering numbering = Numbering::None;
  int startValue = 1;      // the first level-1 heading's number
  int depth = 0;           // ToC-entry numbering depth, 0 every heading
  int maxRows = 1025;
};

struct SectionRow {
  int offset = 0;          // 0-based position of the marker in the scanned (rewritten) text
  int length = 0;          // up to the next marker 1, or to the end of the text
  QChar levelChar;
  int rowLevel = 0;        // heading level - 1; 0 for a heading without level
  bool hasLevel = false;
  QString number, title, entry;
  QString tocEntry;        // what the grid shows: the entry (by depth), or the indented title on remove
  QString firstLine, lastLine;
};

// One heading rewrite: at the 0-based `position` of the text as rewritten so
// far, `length` characters become `replacement`.
struct SectionEdit {
  int position = 0, length = 0;
  QString replacement;
};

struct SectionScan {
  QList<SectionRow> rows;
  QList<SectionEdit> edits;  // in text order; apply one after another
  QString text;              // the text after the edits
};

SectionScan scanSections(const QString &text, const SectionScanOptions &options);

}  // namespace vh::scribe
