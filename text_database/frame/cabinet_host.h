#pragma once
// VH_Cabinet's side of the host contract: its frame, its settings lines
// behind the roles the shared windows use (wallpaper and screen lock, the
// tree file picker, the loaded-tables and recent-files windows, the menu
// font), the wallpaper window and the program's not-available message.  The
// secondary text window and the clock come with the shared text windows.

#include "common/core/single_instance.h"
#include "common/text_windows/text_windows_host.h"

namespace vh::cabinet {

class CabinetFrame;

// How the program keeps one running copy: a table named on the command line
// goes to the copy that runs already (a missing one only brings that copy
// to the front), and blanks around a handed-over path are trimmed.
SingleInstanceOptions cabinetSingleInstanceOptions();

class CabinetHost : public vh::TextWindowsHost {
 public:
  explicit CabinetHost(CabinetFrame &frame);
  ~CabinetHost() override;
  QWidget *mainWindow() const override;
  bool openFile(const QString &path) override;
  void showOptionUnavailable() override;
  // The text edit window on "TextWindowFile"; while one is open (a view
  // asked from the lister of its Open or Save as, or from a window that
  // lister opens) nothing happens: the window exists once.
  void showTextWindow() override;
  // "&Unicode characters" of the text edit window and "&Unicode" of its
  // find window: the program's symbol tables on settings line 63.
  void showUnicodeTable() override;
  // The word list on the list file of line 142, at its place of lines 25
  // to 28.
  void showWordList() override;
  // The folder of the active table window's file; "No form loaded." and
  // "" without one, "" for a table never saved.
  QString FolderOfActiveText();
  QString folderOfActiveText() override { return FolderOfActiveText(); }
  // The open table windows with the files they are bound to (a table
  // never saved has none): a text window saves over none of them.
  QList<LoadedDocumentInfo> loadedDocuments() const override;
  // The screen with its picture; "&Image" chooses another in the program's
  // file dialog.
  void showWallpaper() override;
  // The small file explorer on a folder.
  void runSmallExplorer(const QString &folder) override;
  // "Program window si&ze": the chooser with its nine percentages; the
  // choices live as long as the program runs.
  void showWindowSizeChooser() override;
  // "Directory lister" of the list of loaded tables: the program's lister
  // for browsing, where it last closed.
  void showDirectoryLister(const QString &folder) override;
  // The open-with window of the text database's edition.
  void showOpenWithDialog() override;
  // "&List of websites" on the program's lines; its "&Info about list" in
  // the program's file-information form, without a path.
  void showWebsiteList() override;
  // "Set your program" of the program, for the shared windows' "&Your
  // program" (the website list, the favourite locations).
  void showYourProgram() override;

 private:
  CabinetFrame &frame_;
};

}  // namespace vh::cabinet
