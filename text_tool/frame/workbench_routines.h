#pragma once
// The small shared routines of VH_Workbench: its standard messages, path
// and window routines, the file information of a text, the format of a
// file by its ending, and simple edits of the active text.

#include <array>

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "common/core/link_helpers.h"
#include "common/text_windows/auto_correct_list.h"
#include "common/viewer_dialogs/field_contents_window.h"

class QWidget;

namespace vh {
class TextControl;
struct QuickFontChoice;
}

namespace vh::workbench {

class Workbench;

// --- Messages ---
void ShowOptionUnavailable();
void ShowListNeeded();
void ShowQuickViewBlocks();
void ShowUserAborted();
// "No (further) find for this string" and the string, after a beep: the
// auto find and the jumps to the Ctrl-G string that find nothing (more).
void ShowNoFurtherFind(const QString &text);
void ShowPasteHint();
void ShowNotEnoughSpace();
void ShowDriveUnavailable(const QString &drive);
QString driveUnavailableText(const QString &drive);
void ShowCannotLoadFile(const QString &path, const QString &extra = QString());
// The program's help text "VH_Workbench_Help.rtf" of the program folder,
// which the common ShowHelpTree shows in the help tree window.
QString workbenchHelpFile();
QString cannotLoadFileText(const QString &path, const QString &extra);

// --- Paths and windows ---
QString FileNameOfPath(const QString &path);
QString FileNameOfPathTrimmed(const QString &path);
QString FolderOfPath(const QString &path);
QString FolderOrCurrentDir(const QString &path);
int StartsWithDigit(const QString &text);
// -1 when a window of the program with that object name exists.
int IsFormLoaded(const QString &windowName);
QString MyDocumentsFolder();
QString ShortFileName(const QString &path);
void AddTodaysFolder(QStringList &todaysFolders, const QString &folder);

// The format code the program's file windows give a file (strict mode 1
// knows Basic sources and classes as text too).
int TextFormatFromExtension(const QString &fileName, int mode);

// --- File information of a text ---
struct FileInfoValues {
  QString fileName, folder, dateText, sizeText, nowTime, nowDate;
  QString wordsText, linesText;
};
FileInfoValues fileInfoValues(const QString &path, const QString *boxText, int lineCount, const QDateTime &now);
// The values go into the host value "FileInfoTexts" and the information
// window shows them.
void ShowFileInfo(Workbench &wb, const QString &path, bool withBox);
// The same for a text box of the program's own, the secondary text window's.
void ShowFileInfoOfBox(Workbench &wb, const QString &path, TextControl *box);

// --- Lists ---
// The topical list, adding the paths given; an entry chosen there
// ("&Internal edit") is opened, unless it is loaded already.
void ShowTopicalList(Workbench &wb, const QStringList &addPaths = {});
// "Add current file to topical list": the active text's file.
void AddActiveTextToTopicalList(Workbench &wb);
// "&Favourite locations": the folder chosen there is where the file
// chooser starts for this open.
void OpenFromFavouriteLocations(Workbench &wb);
// The "your program" window for the program of settings line 6.  Mode 0
// offers no file; modes 1 and 2 offer the file a list (the chooser's, the
// topical list's) handed over in the host values "OpenWithFile" and
// "YourProgramFolder".
void SetYourProgramFromList(int mode);
// A file whose name ends in ".DOC": asks whether the office word processor
// takes it; Yes starts it with the file, No shows the file in the internal
// viewer (the secondary text window), Cancel does nothing.
void OpenWordFileAsAsked(const QString &path);

// --- Edits of the active text (nothing happens without one) ---
void CopyFromActiveText(Workbench &wb);
void UndoInActiveText(Workbench &wb);
void ClearSelection(Workbench &wb);
void DeleteSelection(Workbench &wb);
void UppercaseSelection(Workbench &wb);
void LowercaseSelection(Workbench &wb);
void RaiseSelection(Workbench &wb);
void LowerSelection(Workbench &wb);
void SelectAllText(Workbench &wb);
void InsertDateTime(Workbench &wb);

// --- Character and paragraph aids of the active text ---
// An attribute that is off goes on; on or mixed goes off.  A selection is
// marked altered; without one the attribute holds for the typing.
void ToggleBold(Workbench &wb);
void ToggleItalic(Workbench &wb);
void ToggleUnderline(Workbench &wb);
void ToggleStrikeThrough(Workbench &wb);
// Plain type in the highlight colour (settings line 16): no bold, italic,
// underline or strike-through, on the base line.
void ResetCharacterFormat(Workbench &wb);
// Capitals keep the selection's size, every other character becomes its
// capital in a size 3 points smaller; none is bold.
void MakeSmallCapitals(Workbench &wb);
// Single line spacing and no space before or after the paragraphs.
void ResetLineSpacing(Workbench &wb);
// Bullets off when the selection has them, else on with the tab width as
// hanging indent.
void ToggleBullets(Workbench &wb);
// The suite's quick font window (see frmQuickNameSize::ask) with what it
// keeps taken from the settings file and put back there, applied or not:
// the superscript offset (line 86), the text colour (516), "Use this
// colour:" (519) and "&No change" (523).
QuickFontChoice AskQuickFont(Workbench &wb, const QString &fontName, const QString &fontSize,
                             std::array<int, 7> &flags, QWidget *parent);
// The quick font window for the selection: the name and size chosen, then
// by the attribute row plain format, or the style boxes and upper case,
// lower case, title case or small capitals.  The text is marked altered.
void ChooseFontForSelection(Workbench &wb);
// The web address in the text box's selection: ShowUrlInSelection and
// urlInSelection of common/viewer_dialogs/field_contents_window.h.
// 14 tab stops, one every tab width (settings line 128).
void SetStandardTabs(Workbench &wb);
// The tab width in twips: settings line 128, or the text box's own half
// inch while that line holds none (0, as shipped).
int EffectiveTabWidth(const Workbench &wb);
// The stretch from the section marker before the caret (or the start) to
// right before the next one (or the end): offset and length.
QPair<int, int> currentSection(const QString &text, int caret, const QString &marker);
void SelectCurrentSection(Workbench &wb);

// Colours a window as it loads by the appearance settings: nothing when
// "Display buttons in colour" is set; white grounds with the Windows 10/11
// style; else the system's button face on its buttons.
void SetWindowsColours(const Workbench &wb, QWidget *window);

// --- Openers of windows of the editing aids ---
void ShowFindWindow(Workbench &wb, bool wait);
void ShowAsciiBox(Workbench &wb);
void ShowElementsWindow(Workbench &wb);
void ShowCustomFont(Workbench &wb);

// The auto-correct tables from the rows of the auto-correct list (entry,
// correction): a row marked "---" or with an empty side leaves an empty
// pair at its index, and the tables end at the last row kept.
using AutoCorrectTables = vh::AutoCorrectTables;
inline AutoCorrectTables BuildAutoCorrectArrays(const QList<QPair<QString, QString>> &rows) {
  return RebuildAutoCorrectTable(rows);
}

}  // namespace vh::workbench
