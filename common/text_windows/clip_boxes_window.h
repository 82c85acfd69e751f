#pragma once
// frmWinClips: the Windows clips window.  While it is open every text put
// on the Windows clipboard, by any program, lands in the next of twelve
// clip boxes (the newest on a light yellow ground).  The boxes can be
// edited, one of them or all twelve joined shown large, saved as twelve
// rich-text files in the storage folder and loaded back.  The window is
// shown without waiting; the program's clipboard watch hands each change
// to CaptureClipToBox.
//
// Host roles: "ClipBoxFolder" (the storage folder, shared with the mini
// texts), "frmWinClips.Left", ".Top", ".Width", ".Height" (twips).  It
// receives the clipboard viewer's Retrieve under caller code 56.
//
// The key scheme of the boxes is clipBoxKeyDown, which the clipboard
// viewer program's boxes use as well.

#include <QByteArray>
#include <QDialog>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringView>
#include <array>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QAction;
class QFrame;
class QLabel;
class QMenuBar;
class QToolButton;

namespace vh {

class TextButtonBar;
class TextControl;
class TextRuler;
class TextStatusBar;

inline constexpr int kClipBoxCount = 12;
inline constexpr int kClipBoxesReceiver = 56;
inline constexpr long kNewestClipBoxColour = 0xF7FFFF;
inline constexpr long kClipBoxColour = 0xFFFFFF;

// The file of box N (1 to 12): folder + "VH_Scribe_WinClip_" + two digits
// + ".rtf".
QString clipBoxFileName(const QString &folder, int box);
// How a box file is read by the end of its name (any case): ".rtf" rich
// text, ".doc" and ".docx" Word documents, ".htm", ".html", ".xhtml",
// ".asp" and ".cgi" HTML, anything else plain text.
int clipBoxFileFormat(const QString &path);
// The slot a capture fills after `current`: 1 to 12, then 1 again.
int nextClipSlot(int current);
// A clip holding a "word" longer than a thousand characters (a line of
// data, an encoded picture): laid out at word boundaries such a word takes
// time that grows with the square of its length, so it is broken anywhere.
bool clipHoldsVeryLongWord(QStringView text);
bool clipHoldsVeryLongWord(const QByteArray &text);
// The wrap a box showing that clip gets; an unchanged wrap is not set again.
void setClipBoxWrap(TextControl &box, bool veryLongWord);

// What the key scheme of a clip box (box 1 to boxCount) or of a large
// editor (box 0) needs from its window.
struct ClipBoxKeyContext {
  QWidget *window = nullptr;      // docked and owning the dialogs
  QWidget *mainWindow = nullptr;  // the window it docks beside
  int boxCount = kClipBoxCount;
  std::function<void()> altered;         // the user changed a box
  std::function<void(int)> focusBox;     // box 1 to boxCount
};
// Keys with Ctrl, Alt and Shift as the values 2, 4 and 1 added: altering
// keys pass on and mark the boxes altered; the format toggles (B, I, U, X
// with Ctrl and Shift or more), Ctrl+0/1 font, Ctrl+4 paragraph, Ctrl+F/R
// find and replace, Ctrl+F3 control characters, Alt+F3 (large editor) the
// page view, Ctrl+A select all, Tab, Ctrl+Up/Down between boxes and the
// docking keys.  An eaten key comes back as 0.
void clipBoxKeyDown(TextControl &editor, int box, int &key, int &shift, const ClipBoxKeyContext &context);

// "&Copy one box contents": the large editor's whole text to the
// clipboard; refused with a message while the editor is not shown.
bool copyLargeEditorText(TextControl &editor, bool shown, QWidget *window);
// The text of "Brief &help" for the storage folder.
QString clipBoxesHelpText(const QString &folder);

class frmWinClips : public QDialog, public ModalDriver<frmWinClips> {
  Q_OBJECT
 public:
  explicit frmWinClips(QWidget *parent = nullptr);
  ~frmWinClips() override;

  // Shows the window without waiting; a window already open is closed
  // first (asking as its close does) and opened anew.
  static frmWinClips *showWindow(QWidget *parent = nullptr);
  // The same, shown modally (the paste chooser, the clipboards panel).
  static void showModalWindow(QWidget *parent = nullptr);
  // The open window, or null.
  static frmWinClips *loaded();

  // The clipboard's rich text, else its plain text, into the next box.
  void CaptureClipToBox();

  // --- Commands (menus, buttons and keys) ---
  void mnuLoad_Click();        // "&Load previous contents"
  bool mnuSave_Click();        // "&Save all text boxes"; false when a box was not written
  void mnuFolder_Click();      // "Set default &folder"
  void mnuAllInOne_Click();    // "&All boxes in one"
  void mnuCopyOneBox_Click();  // "&Copy one box contents"
  void mnuFullView_Click();    // "&Toggle full screen"
  void mnuClipStyles_Click();  // "&View clipboard"
  void mnuEmpty_Click();       // "Empt&y all boxes"
  void mnuCentreScreen_Click();  // "Resi&ze window"
  void mnuHelp_Click();        // "Brief &help"
  void mnuScanner_Click();     // "&Small Explorer"
  void mnuExplorer_Click();    // "E&xplorer"
  void mnuView_Scratchpad_Click();  // "Text &editor"

  void ShowStorageFolderCaption();
  void RestoreClipWindowPlace();
  bool SaveClipBoxFile(int box, const QString &path);
  // False when the box keeps its text.  A box file read with a loss (named
  // in a message box) or not at all is remembered: "&Save all text boxes"
  // asks before it writes over it.
  bool LoadClipBoxFile(int box, const QString &path);
  void ExpandClipBox(int box);
  // Ctrl and the left button in the large editor: its text back into the
  // current box, the boxes shown again.
  void WriteBackFullView();
  QString storageFolder() const;

  TextControl *rtfBox(int n) const { return boxes_[n - 1]; }  // 1 to 12
  long boxColour(int n) const;
  bool fullViewShown() const;
  QFrame *Frame1 = nullptr;
  QLabel *lblFrameCaption = nullptr;
  TextControl *TXTextControl1 = nullptr;  // the large editor
  TextControl *TXTextControl2 = nullptr;  // the clipboard viewer's hand-over
  TextRuler *TXRuler1 = nullptr;
  TextButtonBar *TXButtonBar1 = nullptr;
  TextStatusBar *TXStatusBar1 = nullptr;
  QMenuBar *menuBar = nullptr;
  QAction *action(const QString &name) const;
  QToolButton *button(const QString &name) const;
  int CurrentBox = 1;
  int CurrentClipSlot = 0;
  int Altered = 0;
  std::array<QByteArray, kClipBoxCount + 1> ClipSlots;  // entry N: the text of slot N

 protected:
  void closeEvent(QCloseEvent *event) override;
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

 private:
  void buildWindow();
  void setBoxColour(int n, long colour);
  void showAllBoxes(bool shown);
  void keepPlace();
  std::array<TextControl *, kClipBoxCount> boxes_{};
  QWidget *boxArea_ = nullptr;
  bool firstActivation_ = true;
  QSet<QString> unreadFiles_;  // box files not read whole
  int filling_ = 0;  // the program fills the boxes: no change of the user's
};

}  // namespace vh
