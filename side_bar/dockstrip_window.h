#pragma once
// frmDockstrip: the side bar's one window.  Eight buttons, the File, Edit
// and Misc menus and the list bar start programs; the window keeps its
// place, the user's programs and files and the list bar's row in
// "Dockstrip.ini".

#include <QDateTime>
#include <QMainWindow>
#include <QStringList>
#include <functional>

#include "side_bar/dockstrip_settings.h"

class QAction;
class QLabel;
class QToolButton;

namespace vh {
class Grid;
}

namespace vh::dockstrip {

inline constexpr int kListBarRows = 13;
inline constexpr long kListBarColour = 0x9D9493;
// The least size, in twips.
inline constexpr int kMinWidthTwips = 2560, kMinHeightTwips = 11880;

// The eight lines of the website list's information box.
QStringList webListInfoLines(const QString &path, int entries, const QDateTime &now);

// The caption of a list bar row, "" for a number outside 1 to 13.
QString listBarRowText(int row);

// Button width and the four lefts of a row for an inner width (twips).
struct ButtonRow {
  int width;
  int lefts[4];
};
ButtonRow buttonRowFor(int innerWidthTwips);

class frmDockstrip : public QMainWindow {
 public:
  explicit frmDockstrip(QWidget *parent = nullptr);

  // Program Files folder, settings, window place, list bar.
  void startUp();

  QToolButton *cmdExit, *cmdPellbrook, *cmdWinExplorer, *cmdBrowser;
  QToolButton *cmdYourProg, *cmdWord, *cmdPowerPoint, *cmdExcel;
  QLabel *lblListBar;
  Grid *iGridListBar;

  // The menu item with this caption ("&Diary"), null when there is none.
  QAction *menuItem(const QString &caption) const;

  void BuildListBar();
  void SetListBarRowText(int row);
  void RunListBarRow(int row);
  void StepListBarMode();
  int listBarMode() const { return listBarMode_; }

  // Centred on `owner` (the side bar when none).
  void YourProgram(QWidget *owner = nullptr);
  void YourBrowser();
  void Settings();
  // The list of websites (the settings' list file) in the user's browser.
  void WebsiteList();

  PositionalSettings &settings() { return settings_; }
  const QString &programFilesFolder() const { return programFilesFolder_; }

 protected:
  void resizeEvent(QResizeEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

 private:
  void buildMenus();
  void runRowStart(int row);
  void arrange();

  PositionalSettings settings_{line::Count};
  QString programFilesFolder_;
  int listBarMode_ = 0;
  bool saved_ = false;

};

}  // namespace vh::dockstrip
