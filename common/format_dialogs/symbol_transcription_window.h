#pragma once
// frmSymbolTables: the symbol tables with two transcription boxes.  A
// symbol chosen in the table goes to the target text (unless "Make
// transcription, then copy" is ticked) and always to both boxes; the user
// edits the phonetic and the phonological transcription apart and sends
// either, formatted, to the text.  Keys move the text's caret or delete
// a character there without leaving the window.
//
// Kept by settings role where the program binds it, else while it runs:
// "SymbolTables.Path" (the table file), "SymbolTables.Zoom",
// "SymbolTables.MakeTranscription".  The word processor adds its small
// strings and help (the options show only where a program installs them)
// and its own file picker.

#include <QColor>
#include <functional>

#include "common/core/window_placement.h"
#include "common/format_dialogs/symbol_tables.h"
#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QFrame;
class QPushButton;
class QTextDocumentFragment;

namespace vh {

// The zoom steps of the table: 25 up while below 375, 25 down while above 35.
int SymbolZoomIn(int zoom);
int SymbolZoomOut(int zoom);
// The lines of the "I&nfo" box for a table file (empty date and size when
// it is missing), joined by CR LF.
QString SymbolFileInfoText(const QString &path, const QDateTime &now);
// The window's place from the one kept (twips; "SymbolTables.Top", ".Left",
// ".Width", ".Height"): a width or height under 1200 gives 9588 by 7548, a
// top or left not more than 240 twips inside the screen gives 360.
TwipsRect SymbolTablesPlace(const TwipsRect &kept, int screenWidth, int screenHeight);
// The box colours: focused while transcribing, focused on opening, none.
QColor TranscriptionFocusColour();
QColor TranscriptionOpeningColour();

class frmSymbolTables : public SymbolTablesWindow, public ModalDriver<frmSymbolTables> {
 public:
  // `target` the active text's control; `callerCode` 0 when opened for it.
  frmSymbolTables(TextControl *target, int callerCode, QWidget *parent = nullptr);
  static void showModal(TextControl *target, int callerCode, QWidget *parent = nullptr);
  // "&Small strings option": the program installs the small strings
  // window here (it builds on this folder); without one the option is
  // not available.
  static void setSmallStringsOpener(std::function<void(QWidget *owner)> opener);
  // "&Help": the program's help on the window; none, no help option.
  static void setHelpOpener(std::function<void(QWidget *owner)> opener);
  // "&Get file": the program's tree picker (title, pattern, start path);
  // none, the suite's picker as it comes.
  using FilePicker = std::function<QString(QWidget *owner, const QString &title, const QString &pattern,
                                           const QString &start)>;
  static void setFilePicker(FilePicker picker);
  // "I&nfo": the file information window on the table file, or, where the
  // program asks for it, a box of the same facts.
  static void setInfoInBox(bool inBox);
  // Whether the window that asked takes each symbol also while a
  // transcription is made (the program knows its callers); none, only
  // without a transcription.
  static void setInsertsWhileTranscribing(std::function<bool()> rule);
  void ShowSmallStrings();

  TextControl *txtBoxPhonetic, *txtBoxPhonological;
  QPushButton *cmdPhonetic, *cmdPhonological, *cmdSmallStrings, *cmdHelp;
  QCheckBox *chkMakeTranscription;
  QFrame *Frame1;
  int CallerCode;
  bool FirstActivation = true;

  void Form_Activate();
  void chkMakeTranscription_Click();
  void cmdPhonetic_Click();
  void cmdPhonological_Click();
  void MoveInText(int step);  // -1 back, +1 forward
  void DeleteCharacter();
  void ZoomIn();
  void ZoomOut();
  void LayoutTranscriptionBoxes();
  void GetFile();
  void Info();
  void Help();
  // F5, Insert, Ctrl+Enter: into the text even while transcribing.
  void InsertIntoTextNow();

 protected:
  void InsertChosenSymbol() override;
  void GetAsciiCharacter() override;
  bool TableKeyDown(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  // Every activation after the first gives the table the focus.
  bool event(QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void done(int result) override;

 private:
  // The window's place and "Make transcription, then copy", as it closes.
  void keepChoices();
  void sendBox(TextControl *box);
  // A symbol into the text it serves (unless transcribing) and both boxes.
  void insertSymbolFragment(const QTextDocumentFragment &symbol);
  bool servesText() const;
  void setBoxColour(TextControl *box, const QColor &colour);
  bool boxKeyDown(TextControl *box, QKeyEvent *event);
  TextControl *target_;
};

}  // namespace vh
