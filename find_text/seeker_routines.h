#pragma once
// The find-text program's shared routines: its message boxes, the
// all-files question, opening a file with the program or window for its
// type, the user's editor, the search summary and the appearance of the
// main window's buttons.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QBoxLayout;
class QToolButton;
class QWidget;

namespace vh::seeker {

class SeekerSettings;

// --- Messages ---
void ShowOptionUnavailable();
void WarnNoTicks();
void ShowRecycleBinNote(qint64 count);
bool AskOpenWithAccess();
QString recycleBinNoteText(qint64 count);

// "The file template is set to "All Files" ( *.* )": true to go on; no
// question when the trimmed template is not "*.*".
bool ConfirmAllFilesTemplate(const QString &templates);

// The user's own program (settings line 12, a command line): started when
// its program part (up to the first blank) is there; otherwise the
// command line's other form under the drive-folder convention is kept
// and started when that is there; with neither, the program is named.
// True when it started.
bool RunMyProgram(SeekerSettings &settings);

// The quick font window on the font of two settings lines (name, size):
// a name or size chosen there is kept in them (a size line of 0: the name
// alone).  True when something was chosen.
bool ChooseQuickFontLines(SeekerSettings &settings, int nameLine, int sizeLine, QWidget *parent);

// The help window on VH_Seeker_Help.rtf beside the program, beside its
// topics; a missing file is named.
void ShowHelpTree(QWidget *parent);

// The program's form of the file information window over its six texts
// (name, date, size, folder, time and date now): "&View" runs `view` (the
// file described, viewed by its type), "&Survey" is not available here, and
// "&Clip" puts the facts on the clipboard.
void ShowSeekerFileInformation(const QStringList &texts, QWidget *parent, const std::function<void()> &view);

// The copy window on files of many folders (full paths, their names
// beside them); `notedFolder` is refused as the target.
void CopyFilesOfFolders(const QStringList &names, const QStringList &paths, const QString &notedFolder, QWidget *parent);

// --- Opening files ---

// The text window on a file, its find selected (position from 1; 0 for
// none).  Tests replace the window; empty restores it.
using TextWindowRunner = std::function<void(const QString &path, qint64 position, qint64 length)>;
void setTextWindowRunner(TextWindowRunner runner);
void ShowFileInTextWindow(const QString &path, qint64 position, qint64 length);
// The same for a search halted at a find: the window carries the search's
// bar.  False when the user quit the search there.
bool ShowFindOfSearch(const QString &path, qint64 position, const QString &findString);
// A file as its source (HTML while it is not viewed as HTML) in the plain
// text window, the first find selected; with the search's bar while a
// search halts.  False when the user quit the search there.  Tests that
// replace the text window see position -1.  The find is looked for with
// the search's case option.
// The text window a replacing search shows its file in while it asks
// about each find: the bar reads "Replace" ... "with" ..., the find is
// selected and scrolled into view, and the window follows each
// replacement made.  The search itself writes the file.
class ReplaceView {
 public:
  ReplaceView();
  ~ReplaceView();
  ReplaceView(const ReplaceView &) = delete;
  ReplaceView &operator=(const ReplaceView &) = delete;
  // Opens the window for `path` (closing one of another file) and selects
  // the find; the window the question stands over, nullptr without one.
  QWidget *show(const QString &path, const QString &findString, const QString &replaceString,
                const QString &controlText, qint64 position, qint64 length);
  // The find shown was replaced by `replaceString` (its codes expanded here).
  void replaced(const QString &replaceString);
  void close();
  QWidget *window() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

bool ShowSourceOfFile(const QString &path, const QString &findString, bool searchBar,
                      Qt::CaseSensitivity findCase = Qt::CaseInsensitive);
// A find of the locate window (`start` from 0 in the text as the search
// holds it, each line end two characters): HTML not viewed as HTML
// (settings line 81 at 0) as its source in the plain window, every other
// file in the text window; the find selected.
void ShowLocateFind(const QString &path, qint64 start, qint64 length, const SeekerSettings &settings);

// Opens a file with the program or window of its type: PDF with the PDF
// viewer of the settings, office documents with the office programs, sounds
// with the sound player, other files in the text window at the position.
// True when one of the program's own windows showed it (and may have
// changed it).
bool ViewFileByType(const QString &path, qint64 position, const QString &findString, const SeekerSettings &settings);
// The internal browser on the address (g_BrowserAddress), modally; the
// status bar stays as it was left for the run.
void ShowInternalBrowser(const QString &address);
// The image viewer on the picture, its folder's pictures to step through.
void ShowImageViewer(const QString &path);
// Whether the find-files window shows the file in the internal browser
// (its web page types while HTML is shown as HTML).
bool opensInInternalBrowser(const QString &path, const SeekerSettings &settings);

// The user's text editor on the file, else the text tool without it.
void EditWithUserEditor(const QString &path, const SeekerSettings &settings);

// The open or save dialog for a list file: the chosen path, nullopt when
// nothing was chosen.
// A save with `suffix` puts that ending on a name typed without one before
// the dialog asks about replacing a file.
std::optional<QString> askListFile(bool save, const QString &title, const QString &fileName,
                                   const QString &listFilter = QStringLiteral("List files (*.lst)"),
                                   const QString &suffix = QString());

// --- Search summary ---

struct SearchSummary {
  bool collectOnly = false;
  QString findString, replaceString;
  qint64 filesWithFinds = 0;
  qint64 replacementCount = 0;
  qint64 foldersSearched = 0;
  QString startFolder;
  // Stopped by the user (Esc) before the walk had reached its end.
  bool stopped = false;
};
// What every report of a search stopped before its end says.
inline const QString kSearchStoppedNote = QStringLiteral("The search was stopped before its end.");
// The text of "Information on last search" at the given time.
QString searchInfoText(const SearchSummary &summary, const QDateTime &now);
// Shows it in the text window frmShowText.
void ShowSearchInfo(const SearchSummary &summary, QWidget *parent = nullptr);

// --- Appearance ---

// A tool button of a window's button row: its name, face and tooltip.
QToolButton *addToolButton(QWidget *parent, QBoxLayout *row, const char *name, const QString &face,
                           const QString &tip);

// The button colour (Windows colour value, -1 none) on the main window, its
// tool bar and its buttons, labels, frames and check boxes, except those
// the program keeps in their own colours.
void ApplyButtonColour(QWidget *mainWindow, qint64 colour);

}  // namespace vh::seeker
