#pragma once
// The frame of the macro window that the text tool and the word processor
// share: the macro text beside the list of commands, the execution log in
// its place while a macro runs, the ruler, the status bar (folder, caret
// line, time, date, altered), the menus, buttons and keys, the font, the
// centring and docking, and the window's place kept between openings.
// What the commands do with a program's texts (running a macro, the help,
// the file information, the word list, the settings) the program adds by
// overriding the virtuals; the defaults say the option is not available.
//
// Settings roles: "MacroWindow.Left/.Top/.Width/.Height" (twips),
// "MacroFont.Name/.Size/.Bold", "MacroFile", "AutoSaveMacro".

#include <QDialog>

#include "common/core/status_panel.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/widgets/dialog_closing.h"

class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTimer;

namespace vh {

struct ViewAndPasteForm;

class MacroFrame : public QDialog {
  Q_OBJECT
 public:
  // What a program may ask of the frame beyond its defaults (all off).
  struct Options {
    // Closing without autosave, and loading another file, ask before they
    // drop an altered macro (Yes saves, Cancel keeps the window and the
    // text); a failed save is said and keeps the window open.
    bool askBeforeDroppingChanges = false;
    // An empty line of the command list is an entry of its own.
    bool keepEmptyCommandLines = false;
    // An empty macro path is named by the cannot-locate box.
    bool reportEmptyMacroPath = false;
    // What the status bar's altered panel says while the macro is altered.
    QString alteredText = QStringLiteral("Altered");
    // The word processor's placing keys: Ctrl+Alt+L, Ctrl+R and Ctrl+Alt+R
    // dock the window filling the room beside the main window,
    // Ctrl+Shift+L and Ctrl+Shift+R keep its width, Ctrl+Shift+F2 centres
    // it on the main window.
    bool fillingDockKeys = false;
    // An inch ruler with a tick every eighth and a red mark at each tab stop
    // of the macro text (else a character ruler).
    bool inchRuler = false;
    // A row of buttons for the menu commands (New, Load, Save, Info, Find,
    // Wordlist, Font, Settings, View last) and the centring.
    bool commandButtons = false;
    // The macro text's tab stops, in twips (0: the text box's own).
    int tabStopTwips = 0;
    // The status panels carry the pictures of the program folder:
    // drive.ico, LINE.ico, TIME.ico and DATE.ico, and is_alter.ico or
    // no_alter.ico as the macro is altered or not.
    bool statusPictures = false;
    // What "&New" asks.
    QString newQuestion = QStringLiteral("Start a new macro?\r\n\r\nChoose \"No\" to save present macro.");
  };
  explicit MacroFrame(const QString &commandListFile, QWidget *parent = nullptr);
  void setOptions(const Options &options);
  ~MacroFrame() override;

  QMenuBar *menuBar;
  QMenu *mnuFile, *mnuMacro;
  QPlainTextEdit *txtMacro, *txtMacroExecution;
  QListWidget *lstMacroCommands;
  QLabel *lblMacroFile;
  QWidget *picRuler;
  QStatusBar *statusBar;
  // The status panels: folder, caret line, time, date, altered.
  StatusPanel *panelFolder, *panelLine, *panelTime, *panelDate, *panelAltered;
  QPushButton *cmdStartMacro, *cmdStopMacro, *cmdHelp, *cmdSurveyFiles, *cmdExplorer, *cmdExit;

  void mnuNew_Click();
  void mnuLoad_Click();
  void mnuSave_Click();
  void cmdFind_Click();
  void cmdFont_Click();
  void cmdCentreWindow_Click();
  void mnuViewExecution_Click();
  void LoadMacroFile();
  void ReadCommandList();
  // "Line n of total" and the altered state, after every change of caret.
  void ShowStatus();
  bool ranOnce() const { return ranOnce_; }
  // The macro text with CR LF line ends, as saved.
  QString macroText() const;

  // The program's part.
  virtual void mnuStartMacro_Click() = 0;
  virtual void cmdStopMacro_Click() {}
  virtual void mnuHelp_Click();
  virtual void mnuInfo_Click();
  virtual void mnuSettings_Click();
  virtual void cmdSurveyFiles_Click();
  // The file explorer on the folder of the program's text; by default the
  // current folder.
  virtual void cmdExplorer_Click();
  virtual void cmdWordList_Click();
  virtual void showCumulativeClipboard();
  virtual void showClipboardViewer();
  // Asks for a macro file ("*.mcf"); empty when the user gave up.
  virtual QString askMacroFile(const QString &title, bool save) = 0;
  virtual bool running() const { return false; }
  // The first showing comes up in the kept place.
  void setVisible(bool visible) override;

 protected:
  // Shows the log in the macro text's place, or the macro text again.
  void showLog(bool log);
  // The clipboard viewer in the program's form: what it pastes comes into
  // the macro text as plain text, at the caret over the selection.
  void pasteFromClipboardViewer(const ViewAndPasteForm &form);
  void setRanOnce() { ranOnce_ = true; }
  void closeEvent(QCloseEvent *event) override;
  void done(int result) override;
  void showEvent(QShowEvent *event) override;

 private:
  bool finishClosing();
  // False when the file could not be shown (said); the text then stays.
  bool loadMacroFrom(const QString &path);
  // An altered macro asks before it goes (with askBeforeDroppingChanges):
  // Yes saves it, Cancel (or a failed save) keeps it; true when it may go.
  bool mayDropMacro();
  bool saveMacroTo(const QString &path);
  bool macroKey(QKeyCombination key, bool inLog);
  void applyMacroFont();
  void showClock();

  QString commandListFile_;
  Options options_;
  QTimer *clock_;
  bool ranOnce_ = false;
  // A file that held no text, or was not read as its bytes, when it was
  // to be loaded: never written over, for the reason said.
  QString refusedFile_;
  QString refusedReason_;
  // The form the macro file was read in, so that a save gives it back so.
  TextEncoding fileEncoding_ = TextEncoding::Ansi;
  QString fileLineEnd_ = QStringLiteral("\r\n");
  QWidget *commandButtons_;
  bool placed_ = false;
  DialogClosing closing_{this, [this] { return finishClosing(); }};
};

}  // namespace vh
