#pragma once
// The formatting and text commands of VH_Shelver's editor, and the small
// formatting windows it opens: text colours, paragraph spacing, the left
// offset of the text, the key strings, ToC and Point of Exit markers, the
// quick strip of line ends, vertical tabs, images and the word count.
// The editor's menu lines call them; the rules are plain functions.

#include <QList>
#include <QString>
#include <utility>

namespace vh {
class frm_RTF_HTM;
}

namespace vh::shelver {

// The line ends in text positions [start, start + length) as (position,
// length) ranges: a paragraph end (CR LF) is one range of 2, so the quick
// strip makes it one blank; a lone CR or LF, and a line or paragraph
// separator, one of 1.
QList<std::pair<int, int>> lineEndRanges(const QString &text, int start, int length);
// The vertical tabs from `from` to the end, each a range of 1.
QList<std::pair<int, int>> verticalTabRanges(const QString &text, int from);
// The information the vertical-tab conversion gives.
QString verticalTabsReport(int count);
// The caret a found Point of Exit marker leaves: its first position, -1
// when the text holds none.
int pointOfExitPosition(const QString &text, const QString &marker);
// The text the count covers: the selection when it holds 2 characters or
// more, otherwise the text up to the caret and one character more, ended
// by CR LF; with the count of characters and the label of the report.
struct WordCountSource {
  QString text;
  qint64 characters = 0;
  QString label;
};
WordCountSource wordCountSource(const QString &text, int caret, const QString &selection);

// The commands (each leaves the focus in the text).
void ChooseTextColours(frm_RTF_HTM &w);
void QuickStripLineEnds(frm_RTF_HTM &w);
void RemoveVerticalTabs(frm_RTF_HTM &w);
void CountWordsInText(frm_RTF_HTM &w);
void InsertPointOfExit(frm_RTF_HTM &w);
void FindPointOfExit(frm_RTF_HTM &w);
// With `marker2` the second marker is typed whatever the dialog's choice.
void EnterToCMarker(frm_RTF_HTM &w, bool marker2);
void InsertImageAtCaret(frm_RTF_HTM &w);
void ShowParagraphSpacing(frm_RTF_HTM &w);
void ShowLeftOffset(frm_RTF_HTM &w);
// The largest left offset (twips) at which the text still shows.
int largestLeftOffset(const frm_RTF_HTM &w);
void ShowKeyStrings(frm_RTF_HTM &w);
// Binds the settings these commands keep, shows the kept left offset and
// gives the editor the keys of these commands that no menu item carries
// (small capitals, vertical tabs, the second ToC marker).
void installEditorFormatting(frm_RTF_HTM &w);

}  // namespace vh::shelver
