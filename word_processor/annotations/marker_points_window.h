#pragma once
// frmComments, the marker-point list: every comment marker or joker
// string of the active text with the rest of its line and its offset.
// From it the user goes to a point, copies, saves and loads the list,
// opens the file an item names, checks that the named files exist and
// puts them into the text in place of their lines.  Modeless, one at a
// time; the list belongs to the text it was filled from.
// frmGraphicsSettings: the folder of such files, the program for graphic
// files and the marker of a graphic-file line.

#include <QDialog>
#include <QPointer>
#include <functional>

#include "common/platform/system/modal_driver.h"
#include "word_processor/annotations/marker_points.h"

class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh {
class TextControl;
}

namespace vh::scribe {

// The settings lines of these windows.
namespace markerline {
inline constexpr int CtrlGTarget = 75, JokerString = 76, CommentMarkerString = 77;
inline constexpr int Height = 627, Width = 628, Top = 629, Left = 630, ListColour = 631;
inline constexpr int GraphicsFolder = 899, GraphicsProgram = 900, GraphicsFileMarker = 901, CheckBoxes = 904;
}  // namespace markerline

class frmComments : public QDialog {
 public:
  // What the window asks of the program beyond its own folder.
  struct Hooks {
    std::function<void(QWidget *owner)> showStrings;  // "Determine stri&ngs to use"
  };
  // Opens the window on the text (or brings the open one up) and focuses it.
  static frmComments *showFor(TextControl *document, Hooks hooks, QWidget *parent);
  static frmComments *current();
  ~frmComments() override;

  QMenuBar *menuBar;
  QMenu *mnuPopUp;
  QTreeWidget *ListView1;
  QLabel *lblComment, *lblJoker, *lblWhichMarker, *lblTotal;
  QPushButton *cmdLoadList, *cmdSaveList, *cmdCancel, *cmdJump, *chkEditImtem, *cmdOpenWith, *cmdDeleteItem, *cmdEmpty,
      *cmdCheckBox, *cmdClip, *cmdMarkAll, *cmdColour, *cmdStrings, *cmdToggle;
  QString MarkerListString;

  TextControl *document() const { return doc_; }
  void FillMarkerList();
  void ToggleMarker();
  void ShowMarkerCaption();
  void GotoMarker();
  void RemoveTicks();
  void CheckedItemsToClipboard();
  void DeleteItem();
  void EmptyList();
  void LoadList();
  void SaveList();
  void OpenItemFile(int mode);
  void ProcessMarkerFiles(int mode);
  void ToggleCheckBoxes();
  void SelectAllItems();
  void BackgroundColour();
  void ShowGraphicsSettings();
  // The items as the list holds them, in list order.
  QList<MarkerItem> items() const;
  bool checkBoxesShown() const { return checkBoxes_; }

 protected:
  frmComments(TextControl *document, Hooks hooks, QWidget *parent);
  bool eventFilter(QObject *watched, QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

 private:
  void addItem(const MarkerItem &item);
  void setCheckBoxes(bool on);
  bool needCheckBoxes();
  QList<QTreeWidgetItem *> tickedItems() const;
  // The text the list was filled from, when it is still the active one.
  TextControl *listedText();
  void layOutColumns();

  QPointer<TextControl> doc_;
  Hooks hooks_;
  bool checkBoxes_ = false;
  bool sortDescending_ = false;
};

class frmGraphicsSettings : public QDialog, public ModalDriver<frmGraphicsSettings> {
 public:
  explicit frmGraphicsSettings(QWidget *parent = nullptr);
  // 1 when accepted.
  static int showModal(QWidget *parent = nullptr);

  QLabel *lblGraphicsDefaultFolder, *lblGraphicsProgram;
  QPushButton *chkGraphicsFilesLocation, *chkGraphicsProgram, *cmdSymbol, *cmdAccept, *cmdCancel;
  QLineEdit *txtGraphicsFileMarker;
  int Result = 0;

  void ChooseFolder();
  void ChooseProgram();
  void ChooseSymbol();
  void Accept();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

}  // namespace vh::scribe
