#pragma once
// What the word-list, keyness and cluster windows do alike: a file through
// the program's file request, which rows an output takes, their menu
// entries and tool bars of those entries, the program commands they run,
// the fonts of their lists from the settings, centring over the main
// window, the refusal of a list file on a CD-ROM and the offer to show a
// written dBASE table.

#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QString>
#include <QWidget>

#include "corpus/frame/corpus_outputs.h"

class QFrame;
class QPushButton;
class QTextEdit;
class QWidget;
#include <functional>
#include <optional>
#include <initializer_list>
#include <utility>

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QActionEvent;
class QToolButton;
class QWidget;

namespace vh::corpus {

class CorpusMainWindow;
class CorpusSettings;

// The program's file request in a mode (6 list files, 1 dBASE tables, 55
// spreadsheets ...), saving or opening, with a proposed name; the chosen
// path, empty when the user cancelled.
QString chooseListFile(CorpusMainWindow &window, int mode, bool saving, const QString &proposed,
                       QWidget *parent = nullptr);

// The dBASE name of a chosen path: ".dbf" appended unless the lower-cased
// path holds it.
QString dbaseTablePath(QString path);
// The dBASE table a window's output is written to: the file request's
// name under its dBASE name; empty when the user cancelled, or when that
// name is another file than the one the request asked about and the user
// will not have it replaced.
QString chooseTableToWrite(CorpusMainWindow &window, int mode, const QString &proposed, QWidget *parent = nullptr);

// "Save only selected rows of grid?" with Yes, No and Cancel: 1 only the
// selected rows, 0 all rows, -1 no output.
int askSaveSelectedRows(bool yesDefault, QWidget *parent = nullptr);

// The frame over a window where a find and its context wait to be put on
// the clipboard, hidden until asked for.
struct ClipFrame {
  QFrame *frame = nullptr;
  QTextEdit *text = nullptr;
  QPushButton *put = nullptr;
  QPushButton *close = nullptr;
};
ClipFrame makeClipFrame(QWidget *parent, const QString &putCaption, const QString &closeCaption);
// The statistics frame of the list windows: a read-only fixed-pitch text
// with "&Deposit contents in clipboard" and "Cl&ose".
ClipFrame makeStatisticsFrame(QWidget *parent);

// An output file written whole, or refused with the reason
// (corpusFileReplacedBy, then writeWholeFile's).
bool writeListOutput(const CorpusMainWindow &window, const QString &path, const QByteArray &bytes, QString *error);

// A list text as a file's bytes: in Windows-1252, or the whole text in
// UTF-8 when a line holds a character that code page lacks, so that an
// editor shows every line; the list readers take either line by line.
QByteArray listFileBytes(const QString &text);

// A saved list's bytes for a window to load; nothing, after the box that
// says it cannot be opened, when the file cannot be read or holds a zero
// byte (a picture or other file chosen under "All files", which would
// replace the list with lines of garbage).
std::optional<QByteArray> readListToLoad(const QString &path);

// The text on the clipboard, then the hint how to paste it.
void putTextOnClipboard(const QString &text);

// A menu entry named `name` whose key acts anywhere in its window.
QAction *addListMenuItem(QMenu *menu, QObject *receiver, const char *name, const char *caption, const char *key,
                         std::function<void()> run);
// The entry of a menu bar with that caption; nullptr when there is none.
QAction *menuActionOf(const QMenuBar *bar, const QString &caption);
// The tool bar of a list window: a button for each of its actions, in the
// order they were added, which wraps onto a further row where the window
// is too narrow for all of them, so that no command hides behind an
// extension arrow.
class ListToolBar : public QWidget {
  Q_OBJECT
 public:
  explicit ListToolBar(QWidget *parent = nullptr);
  // The button of the action; nullptr when the bar does not hold it.
  QWidget *widgetForAction(QAction *action) const;

 protected:
  void actionEvent(QActionEvent *event) override;

 private:
  void arrangeButtons();

  QHash<QAction *, QToolButton *> buttons_;
};

// A tool bar whose buttons are the menu entries of the given captions,
// each button carrying its name.
ListToolBar *listToolBar(QWidget *owner, const QMenuBar *bar,
                      std::initializer_list<std::pair<const char *, const char *>> nameAndCaption);
// A program command as the list windows run it: the storage area opens
// for viewing only (its mode 9).
void runListWindowCommand(const QString &id);
// The parts of the program's help page on the list windows.
inline constexpr int kWordListHelpTopic = 13, kKeynessHelpTopic = 18, kClusterHelpTopic = 19, kSortingHelpTopic = 70;
// The "&Miscellaneous" menu of the list windows (the concordance spells
// its title "&Miscelleneous"): internal editor, text tool, word processor,
// clipboard viewer, file manager (its caption and key differ by window),
// explorer, "Your program", calculation options, calculator.
void addListMiscellaneousMenu(QMenuBar *bar, QObject *receiver, const char *fileManagerCaption,
                              const char *fileManagerKey, const char *title = "&Miscellaneous");

// A settings line a window does not keep, as the bold line of a font.
inline constexpr int kNoSettingsLine = -1;

// A font from three settings lines (name, size, bold) over `base`; an
// empty name or a size out of range keeps the base's, and so does a bold
// line of kNoSettingsLine.
QFont settingsFont(const CorpusSettings &settings, int nameLine, int sizeLine, int boldLine, QFont base);

// The context size a box holds: the number its text begins with ("12
// chars" is 12), rounded; none, or one below 0, is 0.
int contextSizeOfText(const QString &text);

// Back to normal size, `percent` of the main window's height and width,
// centred over it.
void centreOverMainWindow(QWidget *dialog, const QWidget &main, int percent);

// "Load output database with internal editor?" after a dBASE table was
// written; Yes shows it in the program's table window.
void offerTableInDatabaseWindow(CorpusMainWindow &window, const QString &path, QWidget *parent);

}  // namespace vh::corpus
