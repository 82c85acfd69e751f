#pragma once
// VH_Shelver's side of the host contract: its main window; the shared text
// window shows the files the program views as text.

#include <QObject>

#include "common/text_windows/text_windows_host.h"

namespace vh::shelver {

class frmFileManager;

class ShelverHost : public vh::TextWindowsHost {
 public:
  explicit ShelverHost(frmFileManager &window);
  ~ShelverHost() override;
  QWidget *mainWindow() const override;
  // The program has no document windows: its internal editors, plain and
  // rich, hold the texts open for editing.
  QList<LoadedDocumentInfo> textsHeldOpen() const override;
  // The open-with window, the whole edition.
  void showOpenWithDialog() override;
  // The website list and the custom programs panel on the program's lines.
  void showWebsiteList() override;
  void showCustomPrograms() override;
  // The plain/rich text window's "&Structure": the document structure
  // window over its text box.
  void showStructureWindow() override;
  // "Program window si&ze": the chooser captioned "Window size" with its
  // eighth placement; the percentage chosen is kept in the settings.
  void showWindowSizeChooser() override;
  // The screen lock, in its form that fits the work area.
  void showWallpaper() override;
  // The symbol tables for the text in host value "SymbolTableTarget".
  void showUnicodeTable() override;
  // The recent-files window of the program's record for the text editor
  // window: the files chosen in "RecentFilePicks", DialogResult 1.
  void showRecentFilesList() override;
  // The small explorer program the main window starts, on `folder`.
  void runSmallExplorer(const QString &folder) override;
  // The tree file picker as the program's directory lister, on `folder`.
  void showDirectoryLister(const QString &folder) override;
  // The settings dialog, as the main window's "Settings" (F3) opens it, for
  // the windows that offer it (the text editor's "Se&ttings").
  void showUserSettings() override;
  // The program's own trash window.
  void showRecycleBinWindow(QWidget *parent) override;
  // "&Your program" of the clip, favourites and editor windows: the
  // load-programs window, as "Load pro&gram(s)" opens it.
  void showYourProgram() override;
  // The file dialog's "&Topical list" and "&Add file to topical list": the
  // program's topical list modally ("TopicalListAddMode" 1 adds
  // "TopicalListAddPaths"); DialogResult 99 with SelectedFileName the file
  // chosen to open.
  void showTopicalList() override;
  // The topical notes in the file manager's form: from a text window
  // ("TopicalNotesSource" its text, "TopicalNotesMove" 1 cuts what is
  // taken in; "TopicalNotesAltered" 1 afterwards when the text changed)
  // modally; from the main window's Notes button ("TopicalNotesModal" 0)
  // beside the main window.
  void showTopicalNotes() override;
  // The word list in the file manager's form, its file, place and font
  // taken from the settings at the run's first opening and kept there
  // after each.
  void showWordList() override;
  // The small strings in the file manager's form, into the text the
  // opener named ("DialogResult" 28 with "SmallStringsTarget", 78, or the
  // notes' and cumulative clipboard's "CallerCode").
  void showSmallStrings() override;

 private:
  frmFileManager &window_;
  QMetaObject::Connection fullPathFollower_;
};

}  // namespace vh::shelver
