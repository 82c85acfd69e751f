#pragma once
// The table of open documents and the helpers every command uses to reach
// the active one.  A window knows its slot by its Tag; slots are reused
// lowest first and the table never shrinks while the program runs.

#include <QString>

#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

int NewDocumentSlot();
bool AnyTextLoaded();
DocumentWindowBase *ActiveDocument();
// The window of a slot in use, else nullptr.
DocumentWindowBase *DocumentInSlot(int slot);
DocumentSlot *SlotOf(const DocumentWindowBase *window);
void FocusActiveText();
// The open slot after `slot` (step 1) or before it (-1), wrapping round to
// the lowest or highest open slot; `slot` itself when it is the only one,
// 0 when none is open.
int NeighbourSlot(int slot, int step);
// Window > Next / Previous window: the text of that slot comes to the front.
void ActivateNeighbourWindow(int step);
// The text marked altered (its slot and its control), so leaving it asks.
void MarkTextAltered(DocumentWindowBase *window);
void MarkActiveTextAltered();
// Two names of one file are the same file: paths are compared by their
// canonical form where the file exists, else by their clean absolute form.
bool SameFile(const QString &a, const QString &b);
// The slot whose window holds the file, 0 when none (`exceptSlot` left out).
int SlotHoldingFile(const QString &path, int exceptSlot = 0);
// True, after the "already been loaded" message, when a window holds it.
bool IsFileAlreadyLoaded(const QString &path);
void CloseUntouchedUntitled();
// "" after "No form loaded." when no document is open.
QString FolderOfActiveText();
void ChooseLoadedText();
void ShowCurrentFileName(const QString &path);
// "a.rtf    [ /texts/ ]"
QString currentFileLine(const QString &path);
bool IsFormLoaded(const QString &formName);
QString alreadyLoadedText(const QString &path, bool loading);

}  // namespace vh::scribe
