#pragma once
// frm_RTF_ASC as the file manager carries it: its editor of plain-text files
// (a rich-text file when the name ends in "RTF"), one file at a time, shown
// beside the main window.  The file comes in host value "CurrentFilePath".
// A text is written back only over a file it was read from whole: a file
// that could not be read, or holds bytes a text does not keep (NUL bytes),
// is saved under another name.  Saves write the whole file or nothing.
//
// Host values it reads and leaves: "CurrentFilePath"; "NewFileStarted" (1
// after New text); "PreviousFileSize" (bytes before the last save);
// "EditorSource" (1 while the window is open); "AppendFlag" and
// "AppendPosition" (1 top, 2 end: the clipboard's text goes there at the
// first activation).  Kept values: "TextEditor" place, "TextEditor.FontName",
// "TextEditor.FontSize", "TextEditor.ButtonColour" (-1 none; painted while
// "UseButtonColours" is 1 and "Windows10Style" is not),
// "ShowInfoAfterSave", "IndentStep" (inches), "ExitMarkerText",
// "UseLegacyBrowser", "F1TopicalNotes".
// Host hooks: "AddToRecentFiles" (shared window on host value
// "RecentFileToAdd"), "UserFolders", "LegacyBrowser", "Settings",
// "BriefHelp", "CalcOptions"; the others through Host's own members.

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;
class QStatusBar;
class QWidget;

namespace vh {

class TextControl;

namespace text_editor {

// Rich text when the last three letters, upper-cased, are "RTF".
bool savesAsRichText(const QString &path);
// "File: " + name + "  |  Path: " + folder with its closing separator.
QString fileNameLine(const QString &path);
// The exit marker line: "[ Editing stopped here --- Tuesday, 4 March 2025; 14:05 ]".
QString exitMarkerLine(const QString &markerText, const QDateTime &when);
// Add to word list: the selection cut into lines (CR LF one end), each
// trimmed, each followed by CR; the whole selection however long.
QString wordListLines(const QString &selection);
// Small capitals: the size each character of `text` takes at base size s:
// letters A-Z s, every other character upper-cased at s - 3, at least 1.
QList<double> smallCapsSizes(const QString &text, double baseSize);
// The "+" line of Ctrl+Enter: 48 "+" and a line feed.
QString plusLine();

class frm_RTF_ASC : public QDialog, public ModalDriver<frm_RTF_ASC> {
  Q_OBJECT
 public:
  explicit frm_RTF_ASC(QWidget *parent = nullptr);
  ~frm_RTF_ASC() override;

  // The dispatcher's way: the window on "CurrentFilePath" beside the main
  // window (non-modal), focused.  The one already open when there is one.
  static frm_RTF_ASC *openBeside(QWidget *parent);
  // Modal, as the space-bar action and batch backup windows open it.
  static void showModal(QWidget *parent);
  // The window on show, or nullptr.
  static frm_RTF_ASC *loaded();
  // What tests put in place of the non-modal show (the window is open).
  static void setOpenedHook(std::function<void(frm_RTF_ASC &)> hook);

  // --- Files (load, save, question) ---
  bool LoadCurrentFile();
  bool SaveCurrentFile();
  bool SaveAs();
  // True when the caller must stop (the text still has changes).
  bool AskSaveChanges();
  void NewText();
  void OpenFileOnDisk();
  void RecentFiles();
  void Info();
  void Exit();
  bool hasChanges() const;
  // Whether a save may write over the file of the path shown.
  bool mayWriteOver() const { return readWhole_; }

  // --- Window ---
  void DrawRuler();
  void CentreOnScreen();
  void RestoreSavedLayout();
  void SetButtonColour();
  void DefaultFont();
  void SaveTextToDraft();
  void Settings();

  // --- Editing commands ---
  void EnterBrackets(int pair);
  void DoSmallCaps();
  void ShowCumulativeClip();
  void TopicalNotes(bool move);
  void ViewPaste();
  void WordList();
  void AddSelectionToWordList();
  void FindCommand();
  void Replace();
  void ZoomIn();
  void ZoomOut();
  void Structure();
  void Fonts();
  void ResetSelectionAttributes();
  void ClearSelectionFormatting();
  void FontTables();
  void Symbols();
  void InsertDate();
  void Calculator();
  void ShowTimeAndDate();
  void LoadScratchpad();
  void SmallExplorer();
  void LoadUrlInSelection();
  void Help();
  void InsertExitMarker();
  void GoToExitMarker();
  void SwapCharacters();
  void Indent(int shiftSum);
  void ToggleAttribute(int which);  // 0 bold, 1 italic, 2 underline, 3 strike-through
  void Bullets();
  void CopyFileName();
  // The "Text" context menu's entry (1 to 15); others do nothing.
  void RunContextChoice(int choice);
  // Pops the "Text" menu up at the point and runs the entry chosen.
  void ShowContextMenu(const QPoint &globalPos);

  QString FilePath;
  TextControl *ThisTextCtrl = nullptr;
  QMenuBar *menuBar = nullptr;
  QWidget *picUpperBar = nullptr, *picToolbar = nullptr, *picRuler = nullptr;
  QLabel *lblFileAndPath = nullptr, *lblFileName = nullptr, *lblLeftMargin = nullptr;
  QStatusBar *staStatusBar = nullptr;
  // The status bar's "time" and "date" panels beside its current directory.
  QLabel *panelTime = nullptr, *panelDate = nullptr;
  QPushButton *cmdFileNewButton, *cmdOpenFile, *cmdFileSaveButton, *cmdSaveAs, *cmdFileInfo, *cmdExitProg, *cmdClip,
      *cmdViewAndPaste, *cmdWordList, *cmdFind, *cmdReplace, *cmdZoomIn, *cmdZoomOut, *cmdStructure, *cmdFont,
      *cmdTable, *cmdSymbols, *cmdTimeDate, *cmdCalc, *cmdTimeAndDate, *cmdCentreOnScreen, *cmdSmallExplorer;
  QPushButton *btnSelectAll, *btnBold, *btnItalic, *btnUnderline, *btnStrikethrough, *btnSpacing, *btnLineNos,
      *btnBullets, *btnPaste, *btnCopy, *btnCut, *btnDelete, *btnUndo, *btnCopyFileName, *btnHelp;
  // The text-changed flag of the window.
  bool TextChanged = false;
  int FirstTabStop = 0;
  // The "Text" menu's last choice (ClickChoice).
  int ClickChoice = 0;
  QMenu *mnuEditorPopup = nullptr;

 protected:
  void closeEvent(QCloseEvent *event) override;
  void reject() override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildWindow();
  void buildMenus();
  void buildPopup();
  void layoutWindow();
  void firstActivation();
  void focusText();
  void textKeyDown(int &vkCode, int &shiftSum);
  void textKeyPress(int &charCode);
  void textError(int number, const QString &description);
  bool readInto(const QString &path);
  // Writes the text under FilePath, whole or not at all.
  bool writeCurrentFile();
  void showFileNameLine();
  void applyDefaultFont();
  void addToRecentFiles(const QString &path);
  void colourButtons();
  bool mayClose();
  void insertPlain(const QString &text);
  bool firstActivationPending_ = true;
  bool closeDecided_ = false;
  bool readWhole_ = false;  // the file shown was read whole: a save may write over it
  bool keyPass_ = false;
  bool loading_ = false, loadStopped_ = false;
  int errorsSaid_ = 0;
  int zoom_ = 100;
};

}  // namespace text_editor
}  // namespace vh
