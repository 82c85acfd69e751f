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

#include "common/platform/system/modal_driver.h"

class QListWidget;
class QPushButton;

namespace vh {

// A program's own edition of the window: its placement and percent lists,
// the captions of their two buttons and the entries preselected.  Its
// answer: DialogResult 1 with the placement's index in the host value
// "WindowPositionPreset", 2 with the percent entry's index in
// "WindowPercentIndex"; the program keeps them where it likes.
struct WindowSizeLists {
  QStringList placements;
  QStringList percents;
  QString placeButton;
  QString percentButton;
  int placeChoice = 0;
  int percentChoice = 0;
};

class frmWindowSize : public QDialog, public ModalDriver<frmWindowSize> {
 public:
  explicit frmWindowSize(QWidget *parent = nullptr);
  explicit frmWindowSize(const WindowSizeLists &lists, QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  static void showModal(const WindowSizeLists &lists, QWidget *parent = nullptr);

  QListWidget *lstPosition, *lstSize;
  QPushButton *cmdPosition, *cmdSize, *cmdCancel;
};

// The size steps in percent of the work area.
inline constexpr int kWindowSizePercent[8] = {30, 40, 50, 60, 70, 80, 90, 95};

}  // namespace vh
