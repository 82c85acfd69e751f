#pragma once
// frmSettings: the fonts and background colours of the viewer's tree, text
// section, XML pane, menus, side panel and directory lister, and the two
// windows that name the user's browser and own program.  Every choice goes
// to its settings lines at once and, where a control shows it, to that
// control; the file is written at exit.

#include <QDialog>
#include <QFont>
#include <QString>
#include <optional>

#include "common/platform/system/modal_driver.h"
#include "common/platform/system/positional_settings.h"

class QPushButton;
class QWidget;

namespace vh::xml {

class frmXML;

// A font kept in three lines (name, size, bold) as the dialog presets it:
// an empty name or a size of 0 keeps the owner's.
QFont fontOfLines(const PositionalSettings &settings, int nameLine, const QFont &base);
// Stores a chosen font in its three lines: the size rounded to whole
// points with halves to the even neighbour, bold as -1 or 0.  A font
// without a name changes nothing (false).
bool storeFontLines(PositionalSettings &settings, int nameLine, const QFont &chosen);
// Whole points of a chosen size: 10.5 gives 10, 11.5 gives 12.
int wholePoints(double points);

// "Set your browser" on line 36 and "Set your program" on line 37, through
// the settings roles "BrowserProgram" and "YourProgram.Path".
void ShowBrowserChoice(QWidget *parent);
// "Set your program", its "Load program with this file:" box ticked with
// the file when one is handed in.
void ShowYourProgramChoice(QWidget *parent, const QString &file = QString());

class frmSettings : public QDialog, public vh::ModalDriver<frmSettings> {
 public:
  explicit frmSettings(frmXML &window);
  static void showModal(frmXML &window);

  QPushButton *cmdTreeFont = nullptr, *cmdTextFont = nullptr, *cmdXMLFont = nullptr;
  QPushButton *cmdTreeBackColour = nullptr, *cmdTextBackColour = nullptr, *cmdXMLColour = nullptr;
  QPushButton *cmdMenuFont = nullptr, *cmdDockstripFont = nullptr, *cmdDirListerFont = nullptr;
  QPushButton *cmdCustomProg = nullptr, *cmdYourBrowser = nullptr, *cmdAccept = nullptr;

  void ShowButtonFonts();

 private:
  void chooseFont(int nameLine);
  void chooseColour(QPushButton *button, int line);
  void applyFont(int nameLine);
  void applyColour(int line);
  frmXML &w_;
};

}  // namespace vh::xml
