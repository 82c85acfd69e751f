#pragma once
// frmDocStruct: the headings of a text as a tree.  The caller hands over a
// snapshot of the text and its caret; choosing a heading selects its text
// in the source, or hands its place back to the caller.

#include <QDialog>
#include <QIcon>
#include <QStringList>

#include "common/platform/system/modal_driver.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/text_windows/document_structure.h"
#include "word_processor/structure/section_scan.h"

class QKeyEvent;
class QLabel;
class QPushButton;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh {
class TextButtonBar;
class TextControl;
class TextRuler;
class TextStatusBar;
}

namespace vh::scribe {

// What the caller and the window exchange, and what the program keeps of
// the window between openings.
struct StructureState {
  QString StructureText;
  int StructureCaret = 1;  // caret + 1
  int StructureChosenStart = -1;
  int StructureChosenLength = 0;
  int ShownDepth = 0;      // kept while the program runs
  QString Heading;         // the node selected at the last closing
  int MarkerSelection = 1; // 1 marker 1, 2 marker 2, 3 both
  int NodeIconSet = 0;
  bool SingleClick = false;
  QRect Placement;
  // The caption of a window that hands its text over (the secondary text
  // window), whose file name the window's caption shows.
  QString SourceCaption;
};
StructureState &structureState();

// A ToC marker setting, the default when it is empty.
QString markerSetting(int lineNumber, const char *fallback);

// The program's file dialog in save mode; the chosen path, empty for none.
// The current folder is kept.
QString askFileToSave(const QString &title, const QString &pattern, const QString &proposed);

// "No Table of Contents markers in text." with the markers and the choice.
QString noTocMarkersText(const QString &marker1, const QString &marker2, int selection);

class frmDocStruct : public QDialog, public ModalDriver<frmDocStruct> {
 public:
  // `origin` is the caller's code: 0 the active document, 49 the section
  // manager's side text box, 1 a window that only hands its text over.
  explicit frmDocStruct(TextControl *source, QWidget *parent = nullptr, int origin = 0);
  // ShowDocumentStructure: over the active text; a chosen heading is
  // selected there.
  static void showForActiveText(QWidget *parent = nullptr);
  // Over the text handed over in structureState() by a window that is no
  // document (the secondary text window, whose control is `source` when
  // it is known): the chosen heading is handed back.
  static void showForHandedText(QWidget *parent = nullptr, TextControl *source = nullptr);
  // Over the section manager's side text box: a click or Goto selects the
  // heading in the box, Refresh reads the box again; the commands on ticked
  // sections stay with the document.
  static void showForTextBox(TextControl *box, QWidget *parent = nullptr);

  QTreeWidget *treeEntries;
  // The tree's nodes and the lists beside them, as VH_Shelver's window
  // keeps them too.
  StructureTree outline;
  QStringList &treePosition = outline.treePosition, &treeLevels = outline.treeLevels;
  QList<int> &Levels = outline.Levels;
  int Counts[7] = {0, 0, 0, 0, 0, 0, 0};
  int Deepest = 1;
  int ShownDepth = 1;
  int Outset = 0;
  QLabel *lblInfo, *lblCurrInfo;
  QPushButton *cmdOpenTree, *cmdCloseTree, *cmdGotoTextPoint, *cmdOutset, *cmdRefresh, *cmdToggleMarker, *cmdCloseWindow;

  void BuildStructureTree();
  void LoadNodeIcons();
  void ExpandToLevel();
  void OpenUpTree();
  void CloseUpTree();
  void GotoSelectedHeading();
  void NodeClick(QTreeWidgetItem *item);
  void ReturnToOutset();
  void Refresh();
  void ToggleMarker();
  void ShowCurrentNodeInfo();
  void BuildTreeInfo();
  // Ctrl+F: the find window over the tree's display texts.
  void FindStringInTree();
  // The text pane below the tree: the source's whole formatted text,
  // following the selected heading.
  void ToggleTextPane();
  void LoadTextPane();
  void SyncTextPane();
  void ScrollPaneToPosition(int caret);
  bool textPaneShown() const;
  // "Show check boxes" (line 531), "Select all check boxes", "Deselect all
  // boxes", and "Toggle &sorting" (the top-level headings alphabetically;
  // off, the text's order again).
  void ApplyCheckBoxes();
  // "&Node icon to use": the next of the five picture sets (line 73).
  void NextNodeIconSet();
  // The tree's font (lines 484-486) and colour (57), the pane's colour (58)
  // and font (167, 168), chosen from the Commands menu.
  void ApplyTreeFont();
  void ApplyTreeColour();
  void ChooseTreeFont();
  void ChooseTreeColour();
  void ChooseTextColour();
  void ChooseTextFont();
  void TickAll(bool on);
  void ToggleSorting();
  bool sorted() const { return sorted_; }
  TextControl *txtSection = nullptr;
  QSplitter *imgSplitH = nullptr;
  // The pane's own bars and the margin strip on its left, together below
  // the splitter.
  QWidget *paneArea = nullptr;
  TextButtonBar *TXButtonBar1 = nullptr;
  TextRuler *TXRuler1 = nullptr;
  TextStatusBar *TXStatusBar1 = nullptr;
  QLabel *lblLeftMargin = nullptr;
  // The button strip and the button that centres the window on the main
  // window at nearly its size.
  QWidget *Picture1 = nullptr;
  QPushButton *cmdCentreOnScreen = nullptr;
  // The buttons of menu entries: each runs its entry.
  QPushButton *cmdShowPDF = nullptr, *cmdViewClipboard = nullptr, *cmdTreeIcon = nullptr, *cmdSort = nullptr,
              *cmdTreeColour = nullptr, *cmdTreeFont = nullptr, *cmdTextColour = nullptr, *cmdTextFont = nullptr,
              *cmdCheckBoxes = nullptr, *cmdSeekerInTree = nullptr, *cmdAction = nullptr, *cmdShowStats = nullptr;
  // "&Marker for tree entries": the ToC-marker dialog for the markers, then
  // the tree built anew.
  void ShowMarkerDialog();
  // "&Highlight full row" (line 532): the selection spans the tree's row.
  void ApplyFullRow();
  void ToggleFullRow();
  // "Button colo&ur": the window colour (shared with the topical list) on the window,
  // its button strip and its buttons, when buttons are shown in colour.
  void ChooseButtonColour();
  void ApplyButtonColours();
  void CentreOnScreen();
  // "View &Windows clipboard": the clipboard viewer, then the tree.
  void ViewWindowsClipboard();
  // Ctrl+Alt+X in the pane: the active text's folder in the file manager.
  void ExploreDocumentFolder();
  // The summary "Information on tree" shows in the short text window.
  QString treeInfoText() const;
  // The outputs of the tree and the commands on the sections of ticked
  // headings; those act only on the text the tree was built from.
  QLabel *txtPageTotal = nullptr;
  QPushButton *cmdSave, *cmdInfo, *cmdToClip, *cmdTreeToText, *cmdPageTotal, *cmdShowText, *cmdSizeOfBranch,
      *cmdFormattedCopySections;
  void WriteTreeText(bool toWindow);
  // "S&how tree as PDF": the tree's text in the hidden control, saved as
  // "_VH_Scribe_BackUp__(ToC).pdf" in the backup folder and shown.
  void BuildTreePdfText();
  void ShowTreeAsPdf();
  QString treePdfPath() const;
  TextControl *TXTextControl1 = nullptr;
  void SaveTreeToFile();
  bool WriteTreeFile(const QString &path);
  void SumPageReferences(bool withMessage);
  void ShowBranchSize();
  void CopyTreeLabels();
  void PlainCopySections();
  void RtfCopySections();
  void DeleteSectionsInText();
  static QString &rememberedTreeFile();
  // The node of a key "X_n", nullptr when none.
  QTreeWidgetItem *node(int n) const;
  int nodeNumber(const QTreeWidgetItem *item) const;  // 0 for none

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void done(int result) override;

 private:
  void selectInSource(int n);
  // The tree's positions are indices in the handed-over text, where a
  // character beyond the basic plane counts two; the text controls count
  // it once.  The control position of a heading's title and its length.
  std::pair<int, int> titlePlace(int n) const;
  int controlPosition(qsizetype index) const { return indices_.position(index); }
  StringPositions indices_{QStringView()};
  // The sections' marker positions (1-based) in the source control.
  QList<int> controlMarkerPositions() const;
  QList<OutlineRow> treeRows() const;
  bool sectionCommandAllowed();
  bool sourceAsScanned();
  QList<int> tickedNodes() const;
  bool selectHeadingNamed(const QString &text);
  void keepState();
  void paintPaneColour(long colour);
  TextControl *source_;
  int origin_ = 0;
  QList<QTreeWidgetItem *> &nodes_ = outline.nodes;
  QIcon images_[4];
  bool kept_ = false;
  // The kept splitter place waits for the first showing, when the window
  // has its size.
  bool splitterPending_ = true;
  bool paneLoaded_ = false;
  bool sorted_ = false;
  // The single-click setting kept aside while the pane shows; -1 none.
  int keptSingleClick_ = -1;
  bool paneKey(QKeyEvent *k);
};

}  // namespace vh::scribe
