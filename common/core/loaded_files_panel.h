#pragma once
// The loaded-documents panel of the multi-document editors: a list of the
// open documents ("[slot]" or "[slot] *" for an altered one, file name,
// folder) docked to one side of the main window, with buttons to refresh
// it, hide it, switch to a document, move and size the panel, keep the
// column widths and show a document's file information.
//
// The documents come from Host::loadedDocuments().  Settings by role:
// "LoadedFiles.Shown" (1 shown), "LoadedFiles.Position" (0 left, 1 right,
// 2 bottom, 3 top), "LoadedFiles.SizeStep" (0..7: 1, 1.5, 2, 2.5, 3, 3.5, 4,
// 5 tenths of the main window), "LoadedFiles.Colour" (0: the list's own),
// "LoadedFiles.FontName", ".FontSize", ".FontStyle" (0 regular, 1 bold,
// 2 italic, 3 both), "LoadedFiles.Column1" .. "Column3" (twips; 0
// automatic).

#include <QDockWidget>
#include <functional>

class QHBoxLayout;
class QMainWindow;
class QMenu;
class QPushButton;
class QTreeWidget;

namespace vh {

struct LoadedDocumentInfo;

// "[3] *" for an altered document in slot 3.
QString loadedFilesRowNumber(const LoadedDocumentInfo &document);
// "Reposition window": left, right, bottom, top and round again; any other
// value goes to the bottom.
int nextLoadedFilesPosition(int position);
// The panel's share of the main window for a size step.
double loadedFilesShare(int sizeStep);
// Automatic column widths of a list that wide: number, file, path.
void loadedFilesColumnWidths(double listWidth, double out[3]);

class LoadedFilesPanel : public QDockWidget {
 public:
  explicit LoadedFilesPanel(QMainWindow *mainWindow);

  QTreeWidget *lvLoadedFiles;
  QPushButton *cmdLFUpdate, *cmdLFExit, *cmdLFMakeList, *cmdLFSwitchToText, *cmdLFPosition, *cmdLFSize,
      *cmdLF_HoldCols, *cmdLFInfo;

  // What the program does for a chosen row's slot.
  std::function<void(int slot)> onSwitchTo;
  std::function<void(int slot)> onFileInformation;
  // Ctrl+Alt+S or Alt+X in the list: the program's focus switch.
  std::function<void()> onSwitchFocus;
  // After the list went to the clipboard: the program's view of it (none:
  // a beep says it is there).
  std::function<void()> onListCopied;

  // At the left or right edge the panel stands beside the window's other
  // bars there, each as high as the window, not below them.
  bool besideOtherDocks = false;
  // The buttons from the left in this order (a program's own); the rest
  // follow as they stood.
  void setButtonOrder(const QList<QPushButton *> &order);

  void ListLoadedDocuments();
  void ArrangeLoadedFilesPanel();
  void SizeLoadedFilesList();
  void ApplyLoadedFilesFont();
  int selectedSlot() const;
  void SwitchToSelected();
  void NextPosition();
  void ChooseSize();
  void HoldColumnWidths();
  // "Hide file list window" (also Esc in the list).
  void HidePanel();
  // The paths of the open documents on the clipboard, one a line.
  void ListToClipboard();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  QMainWindow *main_;
  QHBoxLayout *buttonRow_ = nullptr;
  QMenu *popup_ = nullptr;
  // The width the columns were last shared out for: a refill sizes them
  // again by it, since the rows' numbers may have grown.
  int lastListWidth_ = 0;
  // The automatic column widths of a list that wide, or the stored ones.
  void sizeColumnsFor(int listWidth);
  // Docks, sizes, shows or hides the panel; the focus is the caller's.
  void arrange();
};

}  // namespace vh
