#pragma once
// The contract between the shared windows of the common subsystems and the
// program that hosts them.  A caller sets named host values, clears
// DialogResult, shows the window and reads the host values afterwards;
// nothing else passes between them.  Each program installs one Host at
// start-up and maps the settings roles the shared windows use onto its own
// settings lines (see docs/ARCHITECTURE.md).

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class QWidget;

namespace vh {

class PositionalSettings;
class TextControl;

// One open document of a multi-document program, as shared windows list it.
struct LoadedDocumentInfo {
  int slot = 0;
  QString path;  // its window's caption
  bool altered = false;
  bool active = false;
  int textLength = 0;  // characters of its text
  // The window that holds it, where the program tells: that window's own
  // save of its file is no save over another window's text.
  const QWidget *window = nullptr;
};

class Host {
 public:
  Host();
  virtual ~Host();

  // The program's host; a default one exists until a program installs its
  // own, so shared code and tests always find one.
  static Host &current();
  static void install(Host *host);  // nullptr restores the default

  // --- Values exchanged with the modal shared windows ---
  int DialogResult = 0;  // 1 accepted, 0 nothing; some windows give more codes

  // File dialog request and results.
  int FileDialogMode = 0;
  int FileDialogSaveMode = 0;
  QString FileDialogPattern;
  QStringList ChosenFiles;
  int MarkedFileCount = 0;
  QString ChosenFile;
  QString ChosenFolder;

  // The file the view, rename, duplicate, copy and move windows act on.
  QString SelectedFileName;
  QString SelectedFileFolder;
  QString TargetFolder;

  // The hand-over flag of a second copy: while set, the unload handlers
  // write no settings and ask nothing.
  int HandOverFlag = 0;

  // Values that only some windows use, by name.
  QVariant value(const QString &name, const QVariant &fallback = QVariant()) const;
  void setValue(const QString &name, const QVariant &value);

  // --- Settings by role ---
  // A role is a stable name such as "FileDialog.Left"; the program binds it
  // to one of its settings lines.  An unbound role reads as the fallback
  // and writes nowhere, so a window works in a program that keeps less.
  void bindSetting(const QString &role, int line);
  bool hasSetting(const QString &role) const;
  QVariant setting(const QString &role, const QVariant &fallback = QVariant()) const;
  void setSetting(const QString &role, const QVariant &value);
  void setSettingsStore(PositionalSettings *store) { settings_ = store; }
  PositionalSettings *settingsStore() const { return settings_; }

  // --- What the program provides ---
  virtual QWidget *mainWindow() const { return mainWindow_; }
  void setMainWindow(QWidget *w) { mainWindow_ = w; }
  // Opens one file in the program (the receiver of a hand-over).
  virtual bool openFile(const QString &path);
  void setOpenFileHandler(std::function<bool(const QString &)> handler) { openFile_ = std::move(handler); }
  // Brings the main window to the front, restoring it when minimised (a
  // second copy asked for the running one).
  virtual void bringToFront();

  // Messages the shared routines show in the program's own words.
  virtual void showNotEnoughSpace();     // docking refused
  virtual void showOptionUnavailable();  // an option this installation lacks
  // A program of the suite this installation lacks (RunUnavailableProgram);
  // the suite's notice, or a program's own words for it.
  virtual void showProgramUnavailable();

  // Windows and programs of other subsystems that the shared boxes open.  A
  // program that carries one overrides its hook; until then the option is
  // unavailable.
  // The file-information window on the six texts of "FileInfoTexts"
  // (name, date, size, folder, time, date now); "FileInfoPath" names the
  // file where the caller knows it.
  // Without an override: the shared window "FileInformation" (the file
  // dialogs' full window) where the program installed it, else the option
  // is unavailable.
  virtual void showFileInformation();
  virtual void showDraftsWindow();     // leaves DialogResult 55 when a draft was saved
  virtual void showClipboardViewer();
  virtual void runSmallExplorer(const QString &folder);
  // The program's directory lister on a folder (its last one when empty).
  virtual void showDirectoryLister(const QString &folder);
  // The secondary text window on "TextWindowFile" in "TextWindowMode".
  virtual void showTextWindow();
  // A report the user reads and may copy, shown modally as plain text.
  virtual void showTextReport(const QString &title, const QString &text);
  // The open-with choice for "OpenWithFile": DialogResult 1 and the
  // program in "OpenWithCommand" when one was chosen.
  virtual void showOpenWithDialog();
  // Windows the secondary text window opens; each works on the host values
  // its own window reads (CallerCode, SymbolInsertTarget, DateText, ...).
  virtual void showFindString();       // "FindTargetIsTextWindow", "FindStartPosition"
  virtual void showStorageArea();      // "ClipInsertTarget", "ClipDepositText"
  virtual void showWordList();          // "HeldWordListText" joins the list; "WordListPick"
  virtual void showStructureWindow();   // "StructureText", "StructureCaretPos" -> "StructureSelStart", "StructureSelLength"
  // Without an override these four open the shared windows installed by
  // name ("AlignIndent", "SymbolsWindow", "QuickFont", "CharacterTable").
  virtual void showAlignIndentDialog();  // "IndentMode", "AlignIndentTarget"
  virtual void showSymbolsWindow();    // "SymbolInsertTarget"
  virtual void showQuickFontDialog();  // "QuickFontApplied" and the quick font values
  // "SymbolInsertTarget" (else the text that had the focus) takes each
  // character picked; "ChosenSymbol" collects them.
  virtual void showCharacterTable();   // "SymbolTarget"
  virtual void showUnicodeTable();     // "TargetFontSize", "SymbolTableTarget" (the text)
  virtual void showSmallStrings();
  virtual void showTextColoursDialog();  // "ColourApplyMode", "ColourTarget"
  virtual void showWallpaper();
  // The date and time stamp picker: DialogResult 1 and "DateText".
  virtual void showDateFormatChooser();
  virtual void showClock();
  virtual void showTopicalNotes();     // modally while "TopicalNotesModal" is 1
  // The notes shown modally over the caller, then "TopicalNotesModal" back to 0.
  void showTopicalNotesModally();
  virtual void showWebsiteList();
  virtual void showCustomPrograms();
  // The link or file name in a shared window's text followed as the
  // program's own link command does (mode 0 the selection, 1 the whole
  // text); the shared windows sit below the program's link routine.
  virtual void followLinkInText(TextControl &text, int mode);
  // The file dialog's Unicode-name check of the listed folder ("FileDialogFolder";
  // "UnicodeCheckOnRequest" 1 when the user asked, 0 after a listing).
  virtual void showUnicodeNameCheck();
  // The preview of the files chosen in the file dialog ("ChosenFiles").
  virtual void showFilePreview();
  // Tiles of "TileSourceFiles" (carets in "TileSourcePositions"); the files
  // ticked there come back in "TileChosenFiles".
  virtual void showTilePreview();
  // The window-size chooser: "ScreenSizeKind" (1 placement, 2 percentage),
  // "ScreenSizePlacement", "ScreenSizePercent" (the share, 30 to 95),
  // "ScreenSizeMaxHeight", "ScreenSizeCentreText".
  virtual void showWindowSizeChooser();
  // Centres the active document's text in its window and lays the window
  // out anew; a program without document windows has nothing to centre.
  virtual void centreActiveDocumentText() {}
  // Windows of a program's lists and settings that the file dialog opens.
  // The custom viewer setting (settings "UseCustomViewer", "CustomViewerPath").
  virtual void showCustomViewerSetting();
  // A file handed to one of the user's custom programs ("CustomLoadFile").
  virtual void showCustomLoad();
  // The user's own program, proposed with "OpenWithFile" in the current folder.
  virtual void showYourProgram();
  // The program's settings window.
  virtual void showUserSettings();
  // The trash: the program's own window where it has one, else the
  // desktop's view of it (ShowRecycleBin).
  virtual void showRecycleBinWindow(QWidget *parent);
  // The recent-files list: DialogResult 1 with the chosen paths in
  // "RecentFilePicks", 99 with a folder in TargetFolder, other codes for
  // its other ways of closing.
  virtual void showRecentFilesList();
  // The topical list: "TopicalListAddMode" 1 first adds the paths of
  // "TopicalListAddPaths"; DialogResult 99 hands back a file in
  // SelectedFileName.
  virtual void showTopicalList();
  // The field-contents window on "FieldContentsText".
  virtual void showFieldContents();
  // Opens the image or media file named after the graphics-file marker in
  // "CaretLineText", the line at the caret of the active text.
  virtual void openGraphicsFileAtLine();
  // Windows of a higher library that shared windows below it open by name
  // ("FileInformation", "CopyMove", "FavouriteFolders", "UnicodeFileNames",
  // "Drafts", "StorageArea", "ClipboardViewer"), each on the host values its
  // own window reads; the program installs them on its host.  False when
  // none of that name is installed.
  void setSharedWindow(const QString &name, std::function<void()> show);
  bool showSharedWindow(const QString &name);
  // Host value when set, else the setting of that role: values a program
  // keeps for its run and, where it binds a line, between runs.
  QVariant keptValue(const QString &name, const QVariant &fallback = QVariant()) const;
  void keepValue(const QString &name, const QVariant &value);
  // The folder of the active document window ("" when there is none).
  virtual QString activeDocumentFolder() const { return QString(); }
  // The same for a command that tells the user when no document is open
  // (the program's own words); "" then.
  virtual QString folderOfActiveText() { return activeDocumentFolder(); }
  // The open documents in slot order (none in a program without them).
  virtual QList<LoadedDocumentInfo> loadedDocuments() const { return {}; }
  // Every text a window of the program holds open for editing: the
  // document windows and, in a program without them, its editors.  A
  // file among them is that window's to save.
  virtual QList<LoadedDocumentInfo> textsHeldOpen() const { return loadedDocuments(); }

 private:
  QHash<QString, int> roles_;
  QHash<QString, QVariant> values_;
  PositionalSettings *settings_ = nullptr;
  QWidget *mainWindow_ = nullptr;
  std::function<bool(const QString &)> openFile_;
  QHash<QString, std::function<void()>> sharedWindows_;
  // The installed window of that name, else the not-available text.
  void showSharedOrUnavailable(const QString &name);
};

}  // namespace vh
