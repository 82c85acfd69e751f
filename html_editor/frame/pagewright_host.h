#pragma once
// VH_Pagewright's side of the host contract: its main window, the settings
// lines behind the roles the shared windows use, and the file a second copy
// hands over.

#include "common/core/host.h"
#include "common/file_dialogs/file_information_window.h"

namespace vh::pagewright {

// The program's file-information window: its captions, rows and buttons.
ShortFormLayout pagewrightFileInfoLayout();

class frmMDIParent;

class PagewrightHost : public vh::Host {
 public:
  explicit PagewrightHost(frmMDIParent &frame);
  ~PagewrightHost() override;
  QWidget *mainWindow() const override;
  // The clock the shared windows ask for.
  void showClock() override;
  bool openFile(const QString &path) override;
  void showFileInformation() override;
  void showDirectoryLister(const QString &folder) override;
  void showYourProgram() override;
  // The open-with window of the HTML editor's edition.
  void showOpenWithDialog() override;
  QList<LoadedDocumentInfo> loadedDocuments() const override;
  // "List of &websites" on the program's lines.
  void showWebsiteList() override;
  void showRecentFilesList() override;
  // The shared windows' "&View file": the file in the program's viewers.
  void showTextWindow() override;
  // The screen lock, in its form that fits the work area.
  void showWallpaper() override;
  void showWindowSizeChooser() override;
  // The program's held word list, for the find lines' Ctrl+K.
  void showWordList() override;

 private:
  frmMDIParent &frame_;
};

}  // namespace vh::pagewright
