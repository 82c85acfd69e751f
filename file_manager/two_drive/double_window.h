#pragma once
// frmDouble, the two-drive display: two panes, each a folder tree beside
// the file list of the folder chosen, one above the other or side by side,
// and a narrow command bar at the left edge.  One pane is active at a time
// (GLOBAL.ActivePane: 1 top/left, 2 bottom/right); commands that work on
// "the" pane read it, and a copy runs from the active pane into the other.
// Only the user's acts change the active pane: a layout never does.
//
// Settings by role (the program binds them to its lines): "Double.TopFolder",
// "Double.BottomFolder", "Double.Left", ".Top", ".Width", ".Height",
// "Double.ColWidth1" to "Double.ColWidth6", "Double.SideBySide",
// "Double.TreeWidthMode", "ListBarWidthMode", "BackColour",
// "UseButtonColours", "Windows10Style", "Dockstrip.UsesButtonColour",
// "TreeListFont.Name", ".Size", ".Bold", ".Italic".

#include <QDialog>
#include <QRect>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace vh {
class FolderTree;
}

namespace vh::shelver {

// The pane that commands act on.
int &ActivePane();
// Set while the window is open: a second opening does nothing.
int &TwoDriveDisplayOpen();

// The layout of the window in twips, worked out from its sizes.
struct DoubleLayoutInput {
  int windowHeight = 0;  // the window's height
  int innerWidth = 0;    // S
  int innerHeight = 0;
  int stripHeight = 0;   // P0, the button strip
  int sideBySide = 0;
  int treeWidthMode = 0;
  int listBarWidthMode = 0;
  int listBarColumn = 0;  // the bar's first column, for mode 0
};
struct DoublePaneLayout {
  QRect pane, typeBox, pathBox, tree, list;
};
struct DoubleLayout {
  QRect listBar;
  int treeWidth = 0;
  DoublePaneLayout top, bottom;
};
DoubleLayout arrangeDoublePanes(const DoubleLayoutInput &in);
// The next tree width step (0..5, then 0 again).
int nextTreeWidthMode(int mode);
// The eleven patterns of both file type boxes, in order.
QStringList doublePatterns();

struct DoubleOptions {
  QWidget *mainWindow = nullptr;
  // The main window's "&File", "&Copy", "&Options" and "Bac&kup" menus
  // off while the window is open (false) and on again after it.
  std::function<void(bool enabled)> enableMainMenus;
  // The program's brief help over this window (the bar's "Brief help").
  std::function<void(QWidget *window)> briefHelp;
};

class frmDouble : public QDialog, public ModalDriver<frmDouble> {
 public:
  explicit frmDouble(DoubleOptions options, QWidget *parent = nullptr);
  ~frmDouble() override;
  // The window, modally; nothing while it is open already.  The current
  // folder is that of before afterwards.
  static void open(const DoubleOptions &options, QWidget *parent = nullptr);

  struct Pane {
    QWidget *Picture = nullptr;
    QComboBox *txtSearchSpec = nullptr;
    QLineEdit *txtFullPath = nullptr;
    FolderTree *dirTree = nullptr;
    QTreeWidget *ListView = nullptr;
    QLabel *lblWindow = nullptr;
    QString folder;  // the pane's current folder (its folder list's path)
  };
  Pane pane1, pane2;
  QListWidget *iGridListBar = nullptr;
  QLabel *lblListBar = nullptr;
  QWidget *Picture0 = nullptr;
  QPushButton *cmdScreenSplitMode, *cmdTreeWidth, *cmdCentreOnScreen, *cmdTopWindow, *cmdBottomWindow, *cmdExit;

  int FirstActivation = 1;

  void ActivateTopPane();
  void ActivateBottomPane();
  void ArrangePanes();
  void ToggleScreenSplit();
  void ToggleTreeWidth();
  void ApplyColourScheme();
  void ApplyListFont();
  void ChooseBackColour();
  // The pane's folder: its tree, path box and file list, and the pane
  // made active.
  void SetTreePath1(const QString &path);
  void SetTreePath2(const QString &path);
  const DoubleLayout &layoutShown() const { return layout_; }

 protected:
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildPane(Pane &p, int number);
  void setPaneFolder(int number, const QString &folder);
  void fillList(int number);
  void activate(int number);
  void applyLayout();
  void saveOnClose();
  DoubleOptions options_;
  DoubleLayout layout_;
  bool saved_ = false;
};

}  // namespace vh::shelver
