#pragma once
// VH_Workbench's side of the host contract: its main window, its settings
// lines behind the roles the shared windows use, the file a second copy
// hands over, the secondary text window, and its own wording of the
// not-available and not-enough-space messages.  The Windows-clipboard
// viewer is the shared one in the text tool's form.

#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/topical_notes_window.h"
#include "common/text_windows/text_windows_host.h"

namespace vh::workbench {

class frmMDIParent;

// The clipboard view as the text tool shows it (every opener of the
// program): the text tool's form, saving through the tree file picker.
ViewAndPasteForm workbenchClipboardViewForm();
// The topical notes as the text tool shows them: saved through the tree
// file picker, Alt+U on the address in the notes' selection, docked
// beside `frame`; no source text yet.
TopicalNotesOptions workbenchNotesOptions(frmMDIParent &frame);

class WorkbenchHost : public vh::TextWindowsHost {
 public:
  explicit WorkbenchHost(frmMDIParent &frame);
  ~WorkbenchHost() override;
  QWidget *mainWindow() const override;
  void showDirectoryLister(const QString &folder) override;
  void showRecentFilesList() override;
  bool openFile(const QString &path) override;
  void showOptionUnavailable() override;
  void showProgramUnavailable() override;
  // The small file explorer through the launcher (its missing-file box
  // where it is not installed).
  void runSmallExplorer(const QString &folder) override;
  void showNotEnoughSpace() override;
  void showTextWindow() override;
  // The text tool's own cumulative clipboard.
  void showStorageArea() override;
  // The clock and the screen lock the shared windows ask for.
  void showClock() override;
  void showWallpaper() override;
  // "Program window si&ze": the chooser without "  85%".
  void showWindowSizeChooser() override;
  QString activeDocumentFolder() const override;
  QList<LoadedDocumentInfo> loadedDocuments() const override;
  // The open-with window of the text tool's edition.
  void showOpenWithDialog() override;
  // "List of &websites": the website list on the program's lines.
  void showWebsiteList() override;
  // The topical notes from the text editor window (its text the source,
  // "TopicalNotesMove" 1: cut), from the main window (the active text's
  // selection; "MoveSwitch" 1: cut) or from any other window (no source).
  void showTopicalNotes() override;
  // "&Set of custom programs": the text tool's panel.
  void showCustomPrograms() override;
  // "&Your program" of the file chooser: "Set your program" on its file.
  void showYourProgram() override;
  // "&Tile view files" of the file chooser: the suite's tile window.
  void showTilePreview() override;
  void showFilePreview() override;
  void showUserSettings() override;
  // "&Topical list" and "&Add file to topical list" of the file chooser:
  // the program's topical list ("TopicalListAddMode" 1 adds
  // "TopicalListAddPaths"); an entry chosen there comes back as
  // DialogResult 99 with SelectedFileName.
  void showTopicalList() override;
  // The held word list, modally, for a text window ("HeldWordListText",
  // "WordListPick"); the modeless one closes first.
  void showWordList() override;
  // The suite's quick font window on "QuickFontName" and "QuickFontSize";
  // a choice sets them and "QuickFontApplied" 1.
  void showQuickFontDialog() override;

 private:
  frmMDIParent &frame_;
};

}  // namespace vh::workbench
