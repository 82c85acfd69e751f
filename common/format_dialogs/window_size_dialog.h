#pragma once
// frmWindowSize: where and how large the program's main window is to be.
// "&Position" leaves DialogResult 1 and the chosen preset in the host value
// "WindowPositionPreset" (0 the whole work area, 1 left half, 2 top half,
// 3 right half, 4 bottom half, 5 centred at its size, 6 full height
// centred); "&Size" leaves DialogResult 2 and the size step 0..7 (30 % to
// 95 % of the work area) in the setting of role "WindowSize.Step";
// "&Cancel" and Esc leave 0.

#include <QDialog>
#include <QStringList>

#include "common/core/window_placement.h"
#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace vh {

// A program's own edition of the window: its placement and percent lists,
// the captions of their two buttons and the entries preselected.  Its
// answer: DialogResult 1 with the placement's index in the host value
// "WindowPositionPreset", 2 with the percent entry's index in
// "WindowPercentIndex"; the program keeps them where it likes.
struct WindowSizeLists {
  QString caption = QStringLiteral("Program window size");
  QStringList placements;
  QStringList percents;
  QString placeButton;
  QString percentButton;
  int placeChoice = 0;
  int percentChoice = 0;
  // The word processor's check boxes "Always use max. height" and "Also
  // centre text", opened as given; their states go to the host values
  // "ScreenSizeMaxHeight" and "ScreenSizeCentreText" (1 or 0) when a
  // percentage is taken.
  bool textOptions = false;
  bool maxHeight = false;
  bool centreText = false;
};

class frmWindowSize : public QDialog, public ModalDriver<frmWindowSize> {
 public:
  explicit frmWindowSize(QWidget *parent = nullptr);
  // The form of one list: the window sizes a program offers, opened on the
  // entry chosen last.  "&Ok", a double click and Enter in the list accept
  // (DialogResult 1, chosen() the entry); "&Cancel" and Esc leave 0.
  frmWindowSize(const QStringList &sizes, int chosen, QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  explicit frmWindowSize(const WindowSizeLists &lists, QWidget *parent = nullptr);
  static void showModal(const WindowSizeLists &lists, QWidget *parent = nullptr);
  // Runs this window modally (or hands it to a test's driver).
  void run() { runModal(*this); }

  QListWidget *lstPosition = nullptr, *lstSize = nullptr;
  QPushButton *cmdPosition = nullptr, *cmdSize = nullptr, *cmdCancel = nullptr;
  QCheckBox *chkMaxHeight = nullptr, *chkCentreText = nullptr;
  QLabel *lblChoose = nullptr;
  // The one-list form.
  QListWidget *List1 = nullptr;
  QPushButton *cmdOk = nullptr;
  void Accept();
  int chosen() const { return chosen_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  int chosen_ = 0;
};

// The size steps in percent of the work area.
inline constexpr int kWindowSizePercent[8] = {30, 40, 50, 60, 70, 80, 90, 95};

// A main window's place after the dialog: result 1 a position preset, 2 a
// size step; all in twips.
TwipsRect programWindowPlace(int result, int presetOrStep, const TwipsRect &workArea, const TwipsRect &current);

// A program's "Program window size" chooser: its percentages, and whether
// it carries the two check boxes of the word processor.
struct ScreenSizeChooserForm {
  QList<int> percents{30, 40, 50, 60, 70, 80, 85, 90, 95};
  bool textOptions = false;
  // The file manager's: its caption and the eighth placement " Standard
  // program size" (the window at its own width and the work area's height).
  QString caption = QStringLiteral("Program window size");
  bool standardSize = false;
};
// The chooser a host shows for ApplyScreenSizeChoice: the seven placements
// and the form's percentages, opened on the placement and percentage chosen
// last (kept values of the roles "WindowSize.Position" and
// "WindowSize.Step", which a program may bind to settings lines); the
// answer goes to the host values ApplyScreenSizeChoice reads.
void ShowScreenSizeChooser(const ScreenSizeChooserForm &form, QWidget *parent);

// The chooser ("Program window size": the seven placements and the eight
// size steps) over the program's main window, which then takes the chosen
// place.  The position is kept for the run, and in the setting of role
// "WindowSize.Position" where a program binds one; the step in
// "WindowSize.Step".  True when it moved.
bool PlaceByWindowSizeDialog(QWidget *window);

}  // namespace vh
