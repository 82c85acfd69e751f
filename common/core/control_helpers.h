#pragma once
// Routines that act on windows and controls: the colour dialog, the user's
// font for the controls of every window, the font-style flags, list and
// combo-box helpers, the show-desktop switch, a timed wait, trimming, and
// three one-line messages.

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QString>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

class QAbstractItemView;
class QTreeWidget;
class QAction;
class QKeyEvent;
class QComboBox;
class QMenu;
class QMenuBar;
class QWidget;

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vh {

class Grid;

// A run over `count` items, `step` doing item i (0 to count - 1).  From
// `showFrom` items on a modal window shows `label` and how far the run has
// got, under the parent window's title, and Esc or its "&Stop" ends the run
// between two items (looked at every `every` items).  Returns the number of
// items run, less than `count` when stopped.
int runStepsWithProgress(int count, int showFrom, int every, const QString &label, QWidget *parent,
                         const std::function<void(int item)> &step);

class TextControl;

// The action among `actions` whose shortcut is the key pressed (only an
// enabled one when asked), else null: a window's own menu keys taken ahead
// of a box's editing keys.
QAction *actionForKey(const QList<QAction *> &actions, const QKeyEvent *key, bool enabledOnly);

// The colour dialog.  Colours are Windows colour values; 0 = none given
// (the dialog opens on black); -1 when cancelled.
long PickColour(QWidget *owner, bool fullOpen, long initialColour);

// Shows the colour dialog: the chosen colour, nullopt for Cancel.  Tests
// install their own so no dialog ever opens; nullptr restores the real one.
using ColourDialog = std::function<std::optional<QColor>(QWidget *owner, const QColor &initial, bool fullOpen)>;
void setColourDialog(ColourDialog dialog);

// The colour dialog on a colour kept in a setting: the colour changes only
// when one is chosen; a cancel leaves it as it was.  True when chosen.
bool ChooseColourSetting(QWidget *owner, bool fullOpen, long &colour);
// The same for a panel whose colour setting 0 means the panel's own
// colour: black, which would only drop the colour it has, changes nothing
// either.
bool ChoosePanelColourSetting(QWidget *owner, long &colour);

// A colour value as a colour: system colours (0x80000000 + index) are
// resolved through the application's palette; nullopt for one unknown.
std::optional<QColor> resolveColourValue(long value);
// A widget's background (window, base and button roles) in a colour value,
// filled.
void paintWidgetBackground(QWidget *w, long colour);

// The user's control font (settings roles "ControlFont.Use", ".Name",
// ".Size", ".Bold") on the form's buttons, labels, check boxes, text boxes
// of one line or several, combo boxes, group boxes and list boxes of every
// kind.  Trees, grids and rich-text controls keep the fonts their windows
// give them.  mode 0: all of them; -1: only those that carry the smallest
// font of the form's buttons and labels (every one takes the bold setting).
void ApplyUserFontToControls(QWidget *form, int mode);
// A program's form of the rule: KeepTextBoxes leaves text boxes and combo
// boxes their fonts, and mode -1 compares the smallest size rounded to
// whole points (a smallest font of 9.75 points gives 10, which then
// matches no control of 9.75).
enum class UserFontReach { AllControls, KeepTextBoxes };
void ApplyUserFontToControls(QWidget *form, int mode, UserFontReach reach);

// The button colour of a main window (Windows colour value; -1 none chosen
// leaves every colour as designed): the window itself, its tool-bar strip
// (the child named toolbarName) and its buttons, labels, frames and check
// boxes take it, except the controls named in `kept`, which hold on to
// their present colours.  A text colour that cannot be read on the chosen
// colour (black on a black face) gives way to one that can.
void ApplyButtonColour(QWidget *mainWindow, qint64 colour, const QStringList &kept, const QString &toolbarName);

// The font dialog: the chosen font, nullopt for Cancel.  Tests install
// their own; nullptr restores the real one.
using FontChooser = std::function<std::optional<QFont>(QWidget *owner, const QFont &initial)>;
void setFontDialog(FontChooser dialog);

// The font dialog (or the one a test installed) on a font: the chosen
// font, nullopt for Cancel.
std::optional<QFont> ChooseFont(QWidget *owner, const QFont &initial);

// A font kept in three settings: its name, its size in whole points and
// whether it is bold.
struct FontSetting {
  QString name;
  int size = 0;
  bool bold = false;
  friend bool operator==(const FontSetting &, const FontSetting &) = default;
};
// The font dialog opened on the setting (an empty name or a size of 0
// keeps the dialog's own); the choice with its size rounded, nullopt when
// cancelled.
std::optional<FontSetting> ChooseFontSetting(QWidget *owner, const FontSetting &current);
// The program's window style on a window and its controls, by the settings
// roles "UseButtonColours" (1: the user's button colours rule and nothing
// changes here) and "Windows10Style": with it the window and its controls
// white, the accept-type buttons (cmdOk, cmdProceed, cmdAccept, cmdExit,
// cmdRetrieve) light green-grey 0xF3F8ED, the labels lblFileCount and
// lblListBar as they were; without it every command button in the system's
// button colour.
// A program whose accept-type buttons differ names them in the host value
// kWindowStyleAcceptButtons (a QStringList); it then serves both editions.
inline constexpr char kWindowStyleAcceptButtons[] = "WindowStyle.AcceptButtons";
void ApplyWindowStyle(QWidget *form);
// The text tool's edition: the same, except that its accept-type buttons
// are cmdOk, cmdProceed, cmdAccept and cmdRetrieve (cmdExit is white).
void SetWindowsColours(QWidget *form);
inline constexpr long kAcceptTypeButtonColour = 0xF3F8ED;

// The user's menu font (settings roles "MenuFont.Name", ".Size", ".Bold")
// on a window's menu bar and its menus; an empty name or no size keeps
// that part of the font.
void ApplyMenuFont(QMenuBar *menuBar);
// The same on a context menu and its submenus.
void ApplyMenuFont(QMenu *menu);

// A menu item named after its menu command (the name tests and forwarded
// commands know it by), with an application-wide shortcut when one is
// given, running `handler` when chosen.
QAction *addMenuCommand(QMenu *menu, const char *name, const QString &caption, const QString &shortcut,
                        std::function<void()> handler);

// A menu item of one window: its keys (the first one shown) act while
// that window is active.
QAction *addWindowMenuCommand(QMenu *menu, const QString &caption, const QList<QKeySequence> &keys,
                              std::function<void()> handler);
// The same with one key (none when empty), known by its object name.
QAction *addWindowMenuCommand(QMenu *menu, const char *name, const QString &caption, const QKeySequence &key,
                              std::function<void()> handler);

// The six font-style flags (host value "FontStyleFlags": bold, italic,
// underline, strike-through, superscript, subscript) back to 0.
inline constexpr int kFontStyleFlagCount = 6;
void ClearFontStyleFlags();

// List item states as the lists take them.
inline constexpr int kItemFocused = 1;
inline constexpr int kItemSelected = 2;
// Sets the states in stateMask of item index (-1 = every item) to those in
// state; false when the list has no such item.
bool SetItemState(QAbstractItemView *list, int index, int state, int stateMask);
// Ticks or unticks the check box of item index (1-based) of a report
// list; false when the list has no such item.
bool SetItemCheckState(QTreeWidget *list, int index, bool checked);
// The width of the combo box's drop-down list, in pixels; true when the
// list takes it.
bool SetComboDropWidth(QComboBox *combo, int width);

// Minimises the program's windows, or restores them when it had.
void ToggleDesktop();

// The owner of a window a host opens for a shared window: the modal window
// that asked, else `fallback` (the program's main window).
QWidget *ActiveModalOr(QWidget *fallback);
// Shows a window that stays open beside the program's others.  While a
// modal window is up the new one is modal too: else the modal window keeps
// the user from it, behind it, until it closes.  Its owner stays the one the
// caller chose, so closing the modal window does not take it (and its work)
// along.
void showOverModalWindow(QWidget *window);

// Waits without letting the program's events run.
void WaitSeconds(float seconds);
// Tests take the wait instead of sleeping it out: while a hook is set it
// gets the seconds of every wait (an empty hook restores the sleep).
void setWaitSecondsHook(std::function<void(float seconds)> hook);

// The text without the blanks and TABs at its end.
QString TrimTrailingBlanks(const QString &text);

// Sets the save switches a save in `format` needs: the HTML and DOCX
// writers' options and image mode, the switches every save carries, and
// the comment-field name of the DOC and DOCX writers.  The page values of
// the control are left alone.
void PrepareTextControlSave(TextControl &textControl, int format);

// Plain characters for the selection: bold, italic, underline,
// strike-through, raised or lowered text and small capitals off, black on
// white.
void SetPlainCharacters(TextControl &textControl);

// A check box with the name the program's code and tests know it by, and
// its state as the settings files keep it (1 ticked, 0 not).
QCheckBox *newCheckBox(const char *name, const QString &caption);
int checkFlag(const QCheckBox *box);

// A one-line box that holds the whole of `text` and of what is typed into
// it: a plain QLineEdit cuts both at 32,767 characters, and a value taken
// back from it (a label, a header line) would be stored cut.
QLineEdit *newWholeLineEdit(const QString &text, QWidget *parent, const char *name);

// Captioned buttons in a row that the window's width may narrow down to
// their captions: the style's own least width (80 pixels for any caption)
// would have a long row squeezed below it, cutting every caption.
void letButtonsNarrowToCaptions(const QList<QPushButton *> &buttons);

// A beep and the hint that follows a copy to the clipboard.
// The host value (a text) that words the paste hint for a program whose
// hint differs from the suite's.
inline const QString kPasteHintRole = QStringLiteral("PasteHint");
void TellPasteFromClipboard();
// The same hint in the words of the windows that copy lists of names.
void TellPasteContentsFromClipboard();
// The side bar of the programs' main windows: a cell under the pointer
// turns light with black text and the pointer becomes the open hand of
// the program folder's HandOpen.ico; leaving gives the bar's colours back.
void InstallSideBarHover(Grid *grid, long barColour);
// The pointer over a side bar's command: "HandOpen.ico" of the program
// folder, the open hand without it.
QCursor SideBarHandCursor();

// The box a command shows whose window this installation does not have.
void ShowOptionNotAvailable();
// True when a window of the program with that name is on show (the screen
// lock "frmWallpaper", a find window).
bool IsFormLoaded(const QString &formName);

void WarnNoItemsSelected();
// The same as an information box, in the words the corpus program uses.
void ShowNoItemsSelected();
void WarnNotInTableCell();
// The same as an information box.
void ShowNotInTableCell();
// What the word processor writes where editing stopped, before the date
// and time.
inline constexpr char kStopMarkerText[] = "[ Editing stopped here";
void WarnNoStopMarker();
void ShowMinorOptionUnavailable();
// Stands where a command starts a program this installation does not have:
// "This option is not available in the Varnholt suite."
void RunUnavailableProgram();

}  // namespace vh
