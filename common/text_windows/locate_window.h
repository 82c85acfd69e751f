#pragma once
// The locate window: finds a string, plain or with "?" and "*", in the
// active document or in all the host's documents, one find at a time or
// collected with their context in a grid.  The search itself is
// LocateSearch; this window only shows it and takes the user's commands.
//
// Settings roles: "Locate.Left", ".Top", ".Width", ".Height", "Locate.String",
// "IgnoreCase", "WholeWord", "WordDelimiterChars", "PunctuationChars",
// "Locate.SearchAllTexts", "Locate.CollectAllFinds", "Locate.HighlightFinds",
// "Locate.FlankingChars", "Locate.HighlightFore", "Locate.HighlightBack",
// "Locate.FontName", "Locate.FontSize", and in the smaller form
// "Locate.NoWildcards" (0 at every load, the box's state at every search).  Kept for the program's run as host
// values: "LocateFindRows", "LocateFindTexts", "LocateFindPositions",
// "LocateFindStrings" and "LocateHistory" (each entry followed by CR),
// "LocateString"; "CallerCode" is 40 while the window is open.

#include <QDialog>
#include <utility>

#include "common/core/window_placement.h"
#include "common/text_windows/locate_search.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vh {

class Grid;

inline constexpr int kLocateWindowWidth = 7845;   // twips, in every arrangement
inline constexpr int kLocateWindowHeight = 6000;  // smallest height, twips

// The frame's and the locate window's places when the window is arranged
// beside the frame: mode 1 right edge, 0 left edge (both narrow the frame
// to make room), 3 right of the frame, 2 left of it (the frame stays).
std::pair<TwipsRect, TwipsRect> ArrangeBesideFrame(const TwipsRect &workArea, const TwipsRect &frame, int mode);
// The finds grid's one column for a grid that wide (pixels both).
int findsColumnWidth(int gridPixels);

// A program that searches one text only has a smaller window: no "all
// texts" box, no statistics, font, word list, character table, window
// arrangement or colour removal; picture buttons with tool tips; the last
// string proposed rather than the selection; the highlight colours asked
// for background first.  Its delimiters box stands for the punctuation as
// well, a leading "*" leaves whole words ticked, a find's context has one
// character fewer before it and two more after, a find-next goes on
// behind a selected find, and Enter in an empty box reports the last
// string again; its no-match warning puts a blank before the number of
// texts searched, and with whole words it refuses a leading-"?" find
// that holds a blank.
struct LocateWindowForm {
  bool singleText = false;
};

class LocateWindow : public QDialog {
 public:
  explicit LocateWindow(LocateDocuments &documents, QWidget *parent = nullptr, LocateWindowForm form = {});
  ~LocateWindow() override;

  LocateSearch &search() { return search_; }

  // The menu commands, also for tests.
  void runLocate();
  void stop();
  void gotoText();
  void deleteCurrentRow();
  void toggleUniqueItems();
  void copySelectedRows();
  void clearListOfFinds();
  void topOfText();
  void selectAllRows();
  void chooseFont();
  void chooseHighlightColour();
  void removeColour();
  void quickRemove();
  void copyHistoryItem();
  void clearHistory();
  void KeepSearchHistory();
  void exitWindow();
  void arrangeBesideFrame(int mode);

  // Controls by their names.
  QLineEdit *LocString = nullptr;
  QCheckBox *Check1 = nullptr;  // "Case-sensitive search, F3"
  QCheckBox *Check2 = nullptr;  // "Search through all texts, F6"
  QCheckBox *Check3 = nullptr;  // "Collect all finds in list,  F8"
  QCheckBox *Check4 = nullptr;  // "String is whole word"
  QCheckBox *chkNoWildCards = nullptr;
  QCheckBox *chkHighlightFinds = nullptr;
  QLineEdit *txtWordDelimiters = nullptr;
  QLineEdit *txtFlankingChars = nullptr;
  QPushButton *cmdLocate = nullptr;
  QPushButton *cmdStop = nullptr;
  QPushButton *cmdExit = nullptr;
  QPushButton *cmdTop = nullptr;
  QPushButton *cmdColour = nullptr;
  QPushButton *cmdStatistics = nullptr;
  QPushButton *cmdInfo = nullptr;
  QLabel *lblColour = nullptr;
  QListWidget *UserHistory = nullptr;
  QLabel *lblFinds = nullptr;
  Grid *igFinds = nullptr;
  QListWidget *lstUnique = nullptr;
  QLabel *lblUniqueTxt = nullptr;
  QLabel *lblUniqueItems = nullptr;
  // Menu items by caption order; the menu's shortcuts are theirs.
  QList<QAction *> menuActions;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void done(int result) override;

 private:
  void buildControls();
  void buildMenu();
  void loadState();
  void saveState();
  void applyLocateFont();
  void showColourSample();
  void optionsFromControls();
  void showFinds();
  void showHistory();
  bool handleStringBoxKey(int key, int shift);
  bool handleGridKey(int key, int shift);

  void chooseBackgroundThenForeground();
  void reportEmptyBox();

  LocateDocuments &docs_;
  LocateSearch search_;
  LocateWindowForm form_;
  // Closed while a search ran: deleted once the search has come back.
  bool deleteWhenSearchEnds_ = false;
  QString fontName_;
  int fontSize_ = 0;
};

}  // namespace vh
