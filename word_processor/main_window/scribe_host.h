#pragma once
// VH_Scribe's host: the settings lines behind the shared windows' roles,
// the open documents, and the receiver of handed-over files.  The storage
// area and the Windows-clipboard viewer are the shared ones.

#include <functional>

#include "common/text_windows/held_word_list.h"
#include "common/text_windows/text_windows_host.h"

namespace vh::scribe {

class ScribeMainWindow;

// The word processor's full word list window over `owner`.
HeldWordListHooks FullWordListHooks(QWidget *owner, QWidget *mainWindow);
// The document's own word list: the lines waiting from the other windows
// join the list, and "&Copy to text" puts the entries into `document` as
// plain text, marks it altered through `altered` and leaves the list open.
void ShowWordListIntoDocument(TextControl &document, const std::function<void()> &altered, QWidget *owner);

class ScribeHost : public TextWindowsHost {
 public:
  explicit ScribeHost(ScribeMainWindow *main);
  ~ScribeHost() override;
  bool openFile(const QString &path) override;
  QList<LoadedDocumentInfo> loadedDocuments() const override;
  QString activeDocumentFolder() const override;
  void showDirectoryLister(const QString &folder) override;
  void showOptionUnavailable() override;
  void showOpenWithDialog() override;
  void showTilePreview() override;
  void showFilePreview() override;
  // The screen lock and the clock of the shared windows.
  void showWallpaper() override;
  void showClock() override;
  // The symbol tables for a side window's text ("SymbolTableTarget").
  void showUnicodeTable() override;
  // The file-information window on a file of no document ("FileInfoPath",
  // else the name and folder of "FileInfoTexts").
  void showFileInformation() override;
  // "Program window si&ze": the chooser with the word processor's two
  // check boxes; "Also centre text" centres the active text's column.
  void showWindowSizeChooser() override;
  void centreActiveDocumentText() override;
  // The secondary text window on "TextWindowFile"; its "&Edit file" opens
  // the file it shows as a document.
  void showTextWindow() override;
  // The quick find window; with "FindTargetIsTextWindow" 1 it searches the
  // secondary text window's text.
  void showFindString() override;
  // The program's small strings; an entry goes into the text of the shared
  // window that asked ("CallerCode": the secondary text window, the storage
  // area), else into the active document.
  void showSmallStrings() override;
  // The small explorer program on a folder, started by the launcher.
  void runSmallExplorer(const QString &folder) override;
  // The windows of the file dialog's list and program commands: the
  // recent files and the topical list (their answers handed back), the
  // custom viewer, the custom load and the user's own program.
  void showRecentFilesList() override;
  void showTopicalList() override;
  void showCustomViewerSetting() override;
  void showUserSettings() override;
  void showCustomLoad() override;
  void showYourProgram() override;
  // The website list and the custom programs panel on the program's lines.
  void showWebsiteList() override;
  void showCustomPrograms() override;
  // The program's link command on a shared window's text (the topical
  // list's note): a bare picture name is looked for in the default folder.
  void followLinkInText(TextControl &text, int mode) override;
  void openGraphicsFileAtLine() override;
  // For the secondary text window: the program's one held word list,
  // modally ("HeldWordListText", "WordListPick"), and the heading tree of
  // "StructureText", whose chosen heading comes back as
  // "StructureSelStart" and "StructureSelLength".
  void showWordList() override;
  void showTextColoursDialog() override;
  void showTopicalNotes() override;
  void showFieldContents() override;
  void showStructureWindow() override;

 private:
  ScribeMainWindow *main_;
};

// Binds the shared windows' roles to the settings lines.
void bindScribeSettings(Host &host);

}  // namespace vh::scribe
