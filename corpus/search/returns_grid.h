#pragma once
// ReturnsGrid: the upper pane of the advanced search, one row per return
// (Left flank, Find, Right flank, Location, File name, Node label) with a
// tick box in the first column, and the commands on its rows: ticking,
// counting, emptying and deleting rows, finding in the returns, showing a
// find in its text, the cell view, restructuring for the collocates and the
// markup switch.  What only the window or the main window can do (load a
// text and select the find, the storage area, the other windows) it asks for
// through its services; a service left unset does nothing.

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "corpus/search/advanced_search.h"

class QDialog;
class QSlider;

namespace vh {
class Grid;
}

namespace vh::corpus {

class CorpusSettings;
struct ReturnsHandOver;

// Settings lines of the grid beyond those of the returns windows.
namespace returns_grid_line {
inline constexpr int GridFontName = 220, GridFontSize = 221;
inline constexpr int GridBackColour = 428;
inline constexpr int FirstColumnWidth = 471;  // six lines, one per column
}  // namespace returns_grid_line

// "------": what "Empty current row" writes into every cell.
inline constexpr const char *kEmptyRowMarker = "------";
// Zoom values outside this range are ignored.
inline constexpr int kMinRowHeight = 13, kMaxRowHeight = 320;

// A find to show: the text of `node` (0 when the returns came from a file
// and only the path is known) with String 1 selected at `position` for
// `length` and, in a double search, String 2 at `position2` for `length2`.
// Positions are text-pane positions.  markupShown tells whether the text is
// shown with its comment codes.
struct ShownFind {
  int node = 0;
  QString path;
  qint64 position = 0;
  int length = 0;
  qint64 position2 = -1;
  int length2 = 0;
  bool markupShown = false;
};

struct ReturnsGridServices {
  // Loads the text into the pane and selects and marks the find; false
  // when it could not be shown.
  std::function<bool(const ShownFind &)> showFind;
  // The text the pane shows for a find (for finding the n-th occurrence
  // when the markup display changed since the run, and String 2 of a
  // reloaded return).  Unset: the stored positions are used as they are.
  std::function<QString(const ShownFind &)> paneText;
  // Runs a returns window modally; true when it was accepted.  Tests
  // replace it so that no window blocks.
  std::function<bool(QDialog &)> runDialog;
  // Whether a search is running (the commands that change rows wait).
  std::function<bool()> searchRunning;
  // The storage area: whether this installation has it; receives text and
  // is shown.
  std::function<bool()> storageAreaAvailable;
  std::function<void(const QString &)> depositInStorageArea;
  // The text window on a file with the string to find and its number.
  std::function<void(const QString &string1, qint64 findNumber, const QString &path)> showTextWindow;
  // The text pane: whether it is visible and holds text; giving back the
  // selection; the quick find in it.
  std::function<bool()> paneHasText;
  std::function<void(qint64 start, int length)> selectInPane;
  std::function<void()> findInPane;
  std::function<void()> focusPane;
  std::function<void()> openCollocates;
  // The markup-codes window; returns the comment-code option after it.
  std::function<bool()> openMarkupCodes;
  std::function<void()> openCocoaSettings;
  std::function<void()> chooseGridFont;
  std::function<void()> showBrowserSetting;
  // Right mouse button on the grid or the pane.
  std::function<void()> popupMenu;
};

// Where a return points, for a row built by a run; absent for rows read
// from cells.
struct ReturnPlace {
  int node = 0;
  qint64 position = 0;
  int length = 0;
  qint64 position2 = -1;
  int length2 = 0;
};

class ReturnsGridPanel : public QWidget {
  Q_OBJECT
 public:
  ReturnsGridPanel(CorpusSettings &settings, ReturnsHandOver &handOver, ReturnsGridServices services = {},
                   QWidget *parent = nullptr);
  ~ReturnsGridPanel() override;

  // ---- building
  // The returns of a run or a hand-over: no row ticked.
  void fillReturnsGrid(const QList<Return> &returns);
  // Returns read from a file: the six cells of each row and a "1" or "0"
  // tick per row.
  void fillReturnsGrid(const QList<QStringList> &rows, const QStringList &rowTickStates);
  // The strings of the search the returns came from.
  void setSearchStrings(const QString &string1, const QString &string2);
  QString datasetFolder;
  // The row height from the zoom slider; values outside 13..320 are ignored.
  void setReturnsRowHeight(int height);
  int returnsRowHeight() const { return rowHeight_; }
  void ApplyRowHeight();
  void applyColumnWidths();
  // The six widths into their settings (a first column under 20 becomes 120).
  void storeColumnWidths();
  // The grid's font from its name and size in the settings.
  void applyGridFont();
  // Its back colour and font from the settings (or as the grid came).
  void applyGridLook();

  // ---- state
  int ReturnCount() const { return returnCount_; }
  bool searchDone() const { return searchDone_; }
  bool ReturnsTransferred = false;
  bool MarkupShown = false;
  bool MarkupAtSearch = false;
  struct Selection {
    qint64 start = 0;
    int length = 0;
  };
  Selection OriginalSelection;
  int tickedCount() const;
  bool isTicked(int row) const;
  void setTicked(int row, bool ticked);
  const std::vector<ReturnPlace> &places() const { return places_; }

  // ---- showing a find
  // The text path of a row: the File name cell as it stands when it is an
  // absolute path, else under the dataset folder; a trailing CR LF is cut.
  QString rowTextPath(int row) const;
  // The find of a row as it is to be shown; the offsets of reloaded rows
  // come from the Location cell.
  ShownFind findOfRow(int row) const;
  void ShowFindInText();

  // ---- commands
  void MarkAll();
  void HowManySelected();
  QString howManySelectedText() const;
  void EmptyCurrentRow();
  void DeleteCurrentRow();
  void DeleteTickedRows();
  void CopyToText();
  QString currentCellText() const;
  void ShowTextInWindow();
  void OriginalPosition();
  void GotoString();
  void SearchInReturns();
  // The walk of SearchInReturns with the options of the hand-over values;
  // the number of matching rows.
  int runReturnsSearch(const QString &text, QString *deposit = nullptr);
  void RestructureGrid();
  void ToggleMarkup();
  void MarkupCodes();
  void CocoaSettings();
  void TogglePanes();
  void toggleCurrentRowTick();
  // "E&xport results": the export choice over this grid; -1 or the chosen
  // export 0 to 4 (also left in the hand-over's DialogAccepted).
  int ChooseExport();

  Grid *ReturnsGrid = nullptr;
  QSlider *ZoomSlider = nullptr;

 private:
  CorpusSettings &settings_;
  ReturnsHandOver &handOver_;
  ReturnsGridServices services_;
  std::vector<ReturnPlace> places_;  // one per row; node 0 for rows from cells
  int returnCount_ = 0;
  int rowHeight_ = 18;
  long defaultBack_ = 16777215;
  QFont defaultFont_;
  bool searchDone_ = false;
  QString string1_, string2_;

  void setUpGrid();
  void beginFill(int rows);
  void endFill();
  bool running() const;
  bool runDialog(QDialog &dialog);
  void onKeyDown(int &vkCode, int &shift);
  void removeRowAt(int row);
};

// The number before the first blank of a Location cell ("1043 : 3" gives
// 1043), or the whole cell as a number.
qint64 locationOffset(const QString &location);
// The number after ": " ("1043 : 3" gives 3); 0 when there is none.
qint64 locationFindNumber(const QString &location);
// The position of the n-th (from 1) exact occurrence of needle; -1 when
// there are fewer.
qint64 nthOccurrence(const QString &text, const QString &needle, qint64 n);

}  // namespace vh::corpus
