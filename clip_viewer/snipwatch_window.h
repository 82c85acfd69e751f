#pragma once
// frmSnipwatch: the clipboard viewer's main window and, with its state, the
// program.  Every text copied anywhere lands in the next of twelve clip
// boxes (the newest light yellow) and at the end of the cumulative
// clipboard text; a label names what the clipboard holds.  The window reads
// its settings when it loads, starts watching the clipboard when it is first
// activated and, on a confirmed close, writes its settings.

#include <QByteArray>
#include <QHash>
#include <QKeyCombination>
#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "clip_viewer/snipwatch_layout.h"
#include "clip_viewer/snipwatch_settings.h"
#include "common/text_windows/clip_boxes_window.h"

// The Qt classes and the text control's parts come with the shared clip
// window's header.
class QKeyEvent;
class QMenu;
class QTableWidget;

namespace vh {
class cCustomClipboard;
struct FileDialogRequest;
}  // namespace vh

namespace vh::snipwatch {

// Back colours of the clip boxes: the box filled last, and the others.
inline constexpr long kNewestBoxColour = kNewestClipBoxColour;
inline constexpr long kBoxColour = kClipBoxColour;

// The clipboard label's texts, by what the clipboard holds.
inline const QString kLabelRtf = QStringLiteral("RTF text");
inline const QString kLabelText = QStringLiteral("plain text");
inline const QString kLabelImage = QStringLiteral("image");
inline const QString kLabelFiles = QStringLiteral("file/folder names");

inline const QString kCumulativeCaption = QStringLiteral(" Cumulative clipboard text box ");

class frmSnipwatch : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmSnipwatch(QWidget *parent = nullptr);
  ~frmSnipwatch() override;

  // The load handler: settings, window place, storage folder, caption.
  void startUp();
  // The activation handler; the first one also starts watching the
  // clipboard, sets the start view and captures what the clipboard holds.
  void activate();

  // Takes what the clipboard holds now into the next box and the
  // cumulative text (the change handler).
  void CaptureClipboard();

  // Runs a command of the menus and the tool bar by name.
  void runCommand(const QString &name);

  // --- Commands and routines ---
  void mnuCumulative_Click();   // "&View cumulative clipboard"
  void mnuCopyOneBox_Click();   // "&Copy one box contents"
  void mnuHelp_Click() { ShowBriefHelp(); }
  void mnuSettings_Click();     // the settings window
  void ShowBriefHelp();
  void ShowStorageFolderCaption();
  void ToggleListBarFocus();
  void ShowAllBoxes();
  void HideAllBoxes();
  // Paints the window and its buttons (all but the exit button) with the
  // button colour; -1 leaves them as they are.
  void ApplyButtonColour();
  // Shows the cumulative clipboard text box in place of the boxes, under
  // the given caption.
  void showCumulativeBox(const QString &caption);
  void hideCumulativeBox();

  // --- The side bar (snipwatch_side_bar.cpp) ---
  void BuildListBar();
  // The side bar's font from the settings (name, size, bold).
  void applyListBarFont();
  void fitListBarRows();
  QString SetListBarCaption(int row);  // the caption of row 1 to 13
  void RunListBarCommand(int row);     // rows 1 to 13; any other runs nothing
  // Change 1 steps the width state 0 → 1 … 7 → 0 and lays the window out
  // again; 0 applies the state's width.
  void ToggleDockstripWidth(int change);
  void StepDockstripWidth();
  void mnuView_Dockstrip_Click();      // "&Show dockstrip"
  void mnuViewDockstripWidth_Click();  // "Dockstrip &width"
  void RunBrowser();                   // the user's browser of the settings
  int standardListBarWidth() const;    // twips
  // Twips of a width state; nullopt outside 0 to 7.
  std::optional<int> listBarWidthOfState(int state) const;

  // --- The boxes and their views (snipwatch_boxes.cpp) ---
  // Box N (1 to 12) in the large box editor; another N shows the editor
  // as it is.  Refused while a large view is shown.
  void ShowBoxLarge(int box);
  // Ctrl and the left button in the large box editor: back to the boxes,
  // the editor's text into box CurrentBox (nothing from the view of all
  // boxes in one).
  void returnFromLargeEditor();
  void TellLeaveFullScreen();
  void TellFullScreenOnly();
  // The key scheme of the boxes (box 1 to 12) and the two large editors
  // (box 0).
  void editorKeyDown(TextControl *editor, int box, int &keyCode, int &shift);
  void mnuViewBoxLarge_Click();   // "&Toggle full screen"
  void mnuAllInOne_Click();       // "&All boxes in one"
  void mnuEmpty_Click();          // "Empt&y all boxes"
  void mnuSaveAs_Click();         // "Save current &box"
  void mnuAppend_Click();         // "Appen&d box text to file"
  void mnuSaveText_Click();       // "Save cumulative clipboard &text"
  void mnuClipStyles_Click();     // "&Windows clipboard"
  void mnuIntoClipboard_Click();  // "&Get file for cumulative clipboard"

  // --- Appearance and tools (snipwatch_tools.cpp) ---
  void mnuButtonColour_Click();  // "&Button colour"; the settings window's button too
  void mnuContrlFont_Click();    // "&Control font"
  void mnuScanner_Click();       // "&Small Explorer" on the storage folder
  void mnuExplorer_Click();      // "E&xplorer" on the storage folder
  void mnuView_Scratchpad_Click();  // "Text &editor"
  // The suite's secondary text window on the topical notes file, or on a
  // new text (mode 1).
  void mnuTopicalNotes_Click();  // "&Topical notes"
  void mnuNewTextFile_Click();   // "&New text file"
  void showTextWindow(int mode, const QString &file);

  // --- Box files (snipwatch_box_files.cpp) ---
  // False when a box could not be saved (each was named) or the command
  // was refused: the boxes then stay altered.
  bool mnuSaveTextBoxes_Click();
  void mnuLoadBoxes_Click();  // "&Load previous contents"
  void mnuFolder_Click();     // "Set default &folder"
  void BuildBoxFileNames();
  bool SaveBoxToFile(int box, const QString &path);
  void LoadAllBoxFiles();
  bool LoadBoxFromFile(int box, const QString &path);
  void RefillBoxesFromSlots();
  // Mode 0: the file CumulativeTextFile; mode 1: the open dialog first.
  void LoadCumulativeTextFile(int mode);

  // --- Program state ---
  SnipwatchSettings settings;
  QString SettingsFilePath;
  QString CumulativeSaveName;
  // Entry N (1 to 12): the rich text last captured into slot N.
  std::array<QByteArray, kBoxCount + 1> ClipHistory;
  int LastClipSlot = 0;
  int BoxesAltered = 0;
  int FirstActivation = 1;
  int CurrentBox = 0;
  int ListBarHasFocus = 0;
  bool CumulativeTextAltered = false;
  // Entry N (1 to 12): the path of box N's file, built before each save
  // and load.
  std::array<QString, kBoxCount + 1> BoxFileNames;

  // --- Controls ---
  TextControl *rtfBox(int n) const { return boxes_[n - 1]; }  // 1 to 12
  TextControl *txtView = nullptr;
  TextControl *rtfTempText = nullptr;     // a file's text while box text is appended to it
  TextControl *WhichTXControl = nullptr;  // the text the clipboard window hands over
  TextControl *TXTextControl1 = nullptr;  // the large box editor
  TextControl *TXTextControl2 = nullptr;  // the cumulative clipboard text box
  QFrame *LargeEditorFrame = nullptr;
  QFrame *CumulativeBoxFrame = nullptr;
  QLabel *lblFormat = nullptr;
  QTableWidget *iGridListBar = nullptr;
  QLabel *lblListBar = nullptr;
  QLabel *lblFormats = nullptr;
  QAction *menuAction(const QString &name) const { return actions_.value(name); }
  QMenu *menu(const QString &name) const { return menus_.value(name); }
  QToolButton *toolButton(const QString &name) const { return buttons_.value(name); }
  QWidget *client() const { return client_; }
  QString frameCaption(const QFrame *frame) const;
  // The bars of a frame's editor.
  TextButtonBar *buttonBar(const QFrame *frame) const { return frameParts_.value(frame).buttonBar; }
  TextRuler *ruler(const QFrame *frame) const { return frameParts_.value(frame).ruler; }
  TextStatusBar *statusBar(const QFrame *frame) const { return frameParts_.value(frame).statusBar; }
  bool largeEditorShown() const;
  // True while the large box editor holds all boxes in one.
  bool allBoxesInOneShown() const { return largeEditorShown() && allInOne_; }
  bool cumulativeBoxShown() const;
  // The back colour of a box, as a Windows colour value.
  long boxColour(int n) const;
  // Where the panes go for the present size.
  MainWindowLayout currentLayout() const;

 protected:
  bool event(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

 private:
  void buildWindow();
  void buildMenus();
  void buildToolBar();
  // A frame with its caption, margin strip, editor and the editor's bars;
  // the names of its parts end in the frame's digit.
  QFrame *buildFrame(const char *name, char digit, TextControl *&editor);
  void arrange();
  void placeWindow();
  void keepWindowPlace();
  bool confirmExit();
  void setFrameCaption(QFrame *frame, const QString &caption);
  void setBoxColour(int n, long colour);
  QAction *actionForKey(const QKeyEvent &key) const;
  void startWatching();
  void stopWatching();
  // Staging: the clip in txtView; false when nothing could be read.
  bool stageRichText(const QByteArray &rtf);
  void stagePlainText(const QString &text);
  void stageFileList();
  void wireEditors();
  void buildListBarControls();
  void listBarHover(int row, bool on);
  // The side bar's keys and the mouse leaving it; true when taken.
  bool listBarEvent(QObject *watched, QEvent *event);
  // The box (1 to 12) whose editor is `watched`, or 0.
  int boxOf(const QObject *watched) const;
  // Saves an editor's whole text; false (and the failed-save box) when
  // nothing was written.
  bool saveEditorText(TextControl *editor, const QString &path);
  // The cumulative clipboard text into a file chosen in the save dialog;
  // false when cancelled or not written.
  bool saveCumulativeText();
  // The save dialog of `request`, asked again after saying why while the
  // name chosen is `notReadWhole` (when given), a file the text to be saved
  // was loaded from without reading it whole (`loss` names what it lacks).
  std::optional<QString> chooseSaveName(const FileDialogRequest &request, const QString &notReadWhole,
                                        const QString &loss);
  // The open dialog of the box and cumulative-text files, on
  // CumulativeTextFile; nullopt when cancelled or no file of that name.
  std::optional<QString> chooseExistingRtfFile(const QString &title);

  QWidget *client_ = nullptr;
  std::array<TextControl *, kBoxCount> boxes_{};
  QHash<QString, QAction *> actions_;
  QHash<QString, QMenu *> menus_;
  QHash<QString, QToolButton *> buttons_;
  // The menu items by their keys: served before the focused editor's own
  // use of the same key.
  QHash<QKeyCombination, QAction *> keys_;
  struct FrameParts {
    QLabel *caption = nullptr;
    QLabel *margin = nullptr;
    TextButtonBar *buttonBar = nullptr;
    TextRuler *ruler = nullptr;
    TextStatusBar *statusBar = nullptr;
  };
  QHash<const QFrame *, FrameParts> frameParts_;
  std::unique_ptr<cCustomClipboard> clipboard_;
  QMetaObject::Connection watching_;
  // Set while the window itself puts the cumulative text on the clipboard
  // as it closes: that copy is not a clip.
  bool ownExitCopy_ = false;
  // Set while the program itself fills the boxes (a capture, a load): such
  // a change is not the user's.
  int fillingBoxes_ = 0;
  // A box file the program could not read whole (another program's rich
  // text), with the box's document revision after the load: while the box
  // holds just that load, its file stays as it lies.  A file it could not
  // read at all (`readFailed`) left the box as it was: the box holds none
  // of the file, so it is never written over it unasked.
  struct UnreadBoxFile {
    QString path;
    int revision = -1;
    bool readFailed = false;
  };
  std::array<UnreadBoxFile, kBoxCount + 1> unreadBoxFiles_{};
  // Whether "Save all" may write box `n` over its file; asks when the box
  // was loaded from a file not read whole and changed since.
  enum class BoxWrite { Write, LeaveAsRead, Refused };
  BoxWrite boxWriteOverFile(int n);
  bool allInOne_ = false;
  // Set by a change of the user's to the cumulative clipboard text (not a
  // capture, not a file loaded); cleared when the text is saved or loaded.
  // The exit asks about such a text.
  bool cumulativeTextEdited_ = false;
  // Set while the program itself changes the cumulative clipboard text.
  int fillingCumulative_ = 0;
  // The file last loaded into the cumulative clipboard text and what the
  // text does not hold of it ("" when it was read whole): the text is not
  // saved over such a file.
  struct CumulativeFileLoaded {
    QString path;
    QString loss;
  };
  CumulativeFileLoaded cumulativeFileNotReadWhole_;
  // Set when the user changes the text of the box shown in the large box
  // editor; the exit writes such a text back so that it is asked about.
  bool largeEditorEdited_ = false;
  // The box shown in the large box editor has taken a clip since: the
  // editor's text is older than the box's.
  bool clipTakenWhileLarge_ = false;
  bool hidingBoxes_ = false;
  int hoveredRow_ = -1;
};

}  // namespace vh::snipwatch
