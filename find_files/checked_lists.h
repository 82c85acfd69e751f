#pragma once
// What the duplicates window and the source comparison share: a list of
// entries with tick boxes whose ticked files go to the trash, its count,
// its keys, and the window's place in four settings lines.

#include <QString>
#include <functional>

class QAction;
class QBoxLayout;
class QDialog;
class QEvent;
class QListWidget;
class QMenuBar;
class QPushButton;
class QVBoxLayout;
class QObject;
class QWidget;

namespace vh::hunter {

class HunterSettings;
class frmHunter;

int tickedEntries(const QListWidget *list);
// " [ Selected files:  n ] "
QString selectedFilesCaption(int count);
// "No files have been checked." when none is ticked, else the question
// "Send n files to the Recycle Bin ?" (No the default); true on Yes.
bool agreeToTrash(int ticked);
// From the last entry to the first, each ticked one: with `confirm` the
// question per file (No the default; Cancel ends, No passes it over); the file of
// `pathOf(row)` ("" passes it over) to the trash; only an entry whose file
// the trash took becomes "- - - -" and is told to `trashed`.  `stop` is
// read after each entry; from kTrashProgressFrom ticked entries on the run
// shows its progress and Esc ends it between two files.
void trashTickedEntries(QListWidget *list, bool confirm, const std::function<QString(int row)> &pathOf,
                        const std::function<void(int row)> &trashed, const bool &stop);

// The keys of such a list: Ctrl+D the desktop, Ctrl+X the file manager on
// the main window's folder line, Ctrl+Y the trash, Ctrl+I `fileInfo`, and
// Ctrl+F `find` where there is one; they come before the main window's
// shortcuts.  True when the event was one of them.
bool tickedListKey(frmHunter &main, QWidget *window, QEvent *event, const std::function<void()> &fileInfo,
                   const std::function<void()> &find = {});

// A list window of the main window, opened modeless: its name and title,
// deleted when it closes, Esc as its close box, a menu bar above its
// layout.
QVBoxLayout *buildListWindow(QDialog *window, const char *name, const QString &title, QMenuBar **menuBar);
// The list window of that name when one is open (raised and made
// active), else nullptr.
QWidget *raiseOpenWindow(QObject *main, const char *name);
// Opens the main window's list window, or raises the one open.
template <class Window, class Main>
Window *openListWindow(Main &main, const char *name) {
  if (QWidget *open = raiseOpenWindow(&main, name)) return static_cast<Window *>(open);
  auto *w = new Window(main);
  w->show();
  return w;
}

// A button at the end of a bar: no default button of its own, a tip when
// one is given.
QPushButton *addBarButton(QWidget *parent, QBoxLayout *bar, const char *name, const char *text, const char *tip = "");
// A command of the menu bar itself (a menu without items).
QAction *menuBarCommand(QWidget *owner, QMenuBar *bar, const char *name, const QString &caption,
                        std::function<void()> run);

// The menu bar's access keys come first, as the system's menus take them:
// a button of the window whose caption has the same key as a command of
// the bar keeps its caption but leaves the key to the bar.
void giveMenuBarItsKeys(QWidget *window, const QMenuBar *bar);

// A window's place in settings lines (twips), and back.
void restorePlace(QWidget *window, const HunterSettings &s, int left, int top, int height, int width, QWidget *main);
void keepPlace(const QWidget *window, HunterSettings &s, int left, int top, int height, int width);

}  // namespace vh::hunter
