#pragma once
// frmSettings, VH_Shelver's settings dialog (menu "Settings", F3, the
// button cmdSettings, the side bar's "Settings" row): the program's on/off
// options, each kept in its settings line as it is clicked, the graphics
// choice, the wallpaper picture and the screen-lock password, and the way
// into every other window that sets something up.

#include <QDialog>
#include <QList>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vh::shelver {

class frmFileManager;

struct SettingsCheckBox {
  const char *name, *caption;
  int line;
};
// The dialog's check boxes in order, with their settings lines.
const QList<SettingsCheckBox> &settingsCheckBoxes();

class frmSettings : public QDialog, public ModalDriver<frmSettings> {
 public:
  explicit frmSettings(frmFileManager &main);
  static void showModal(frmFileManager &main);
  static void runModalFor(frmSettings &w) { runModal(w); }

  QCheckBox *checkBox(const char *name) const;
  void GetWallpaperFile();
  // The command of a menu item of the dialog, by its caption.
  void run(const QString &caption);
  QStringList menuCaptions() const;

  QList<QCheckBox *> checkBoxes;
  QRadioButton *optInternalViewer = nullptr, *optExternalViewer = nullptr;
  QLineEdit *txtWallpaper = nullptr, *txtReturnPassword = nullptr;
  QPushButton *cmdAudio = nullptr, *cmdEmailManager = nullptr, *cmdNetBrowser = nullptr, *cmdVideos = nullptr,
              *cmdNotesFile = nullptr, *cmdDefaultWebsite = nullptr, *cmdCustomPrograms = nullptr, *cmdSorting = nullptr,
              *cmdGetWallpaperFile = nullptr, *cmdCloseSettings = nullptr, *cmdMoreValues = nullptr;
  // The picture buttons, each its menu entry's command.
  QWidget *Picture1 = nullptr;
  // Set by "&Sorting": the caller reads the listing again.
  bool SortingRequested = false;

 protected:
  void done(int result) override;

 private:
  void programLocation(int mode);
  void sortingWindow(bool request);
  frmFileManager &main_;
  QList<std::pair<QString, std::function<void()>>> commands_;
};

}  // namespace vh::shelver
