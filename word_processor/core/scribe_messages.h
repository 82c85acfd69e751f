#pragma once
// The word processor's standard warnings and information boxes, the
// openers of a few shared windows, a short blocking pause and the search
// in the file lists of the file dialogs.

#include <functional>
#include <QString>

#include "common/core/control_helpers.h"

class QAbstractItemView;

namespace vh::scribe {

void ShowOptionUnavailable();
// "Option not available now.": a command that cannot run at this moment.
void ReportOptionNotAvailable();
void WarnNoTextSelected();
void WarnCursorInField();
void WarnNoRoomToMove();
void WarnNoStopMarker();
QString noMoreMatchesText(const QString &searchText, bool caseInsensitive, bool wholeWords, int textsSearched);
void ReportNoMoreMatches(int textsSearched);

// The largest help text the help window opens (bytes).
inline constexpr qint64 kLargestHelpText = qint64(64) * 1024 * 1024;
// The help window (0 modeless, 1 modal); the cannot-locate box when the
// help text file is missing, a message when it is larger than the above.
void ShowHelp(int mode);
// The help window itself lives with the main window, which installs it.
void setHelpWindow(std::function<void(int mode)> show);
// The topic the help window opens at (a command code such as "6.1.1");
// emptied when the help window closes.
QString &HelpTopic();
// A rich-text help file of the program folder in the read-only text
// viewer; a missing one is said.
void ShowHelpFile(const QString &fileName, QWidget *owner = nullptr);
// The find and replace help, "VH_FindReplaceHelp.rtf".
void ShowFindReplaceHelp(QWidget *owner = nullptr);
void ShowClipboardContents();
void ShowParagraphSpacing();
// Caller code 0: modeless; any other: modally.
void ShowTopicalNotes(int callerCode);
void ShowElements(int callerCode);

// Returns after that many seconds without processing window messages.
void PauseSeconds(double seconds);

// Searches the list for ListSearchText from the item after the current one
// (code 96: the caller has set the text; the other codes ask for it in
// "Find string in list").  The list's first index follows the code (99 and
// 96 from 1, 98 and 97 from 0), which only matters to the caller.
void FindInFileList(int listCode, QAbstractItemView *list);
QString ListSearchText();
void SetListSearchText(const QString &text);

}  // namespace vh::scribe
