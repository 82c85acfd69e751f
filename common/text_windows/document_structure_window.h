#pragma once
// frmDocStruct, "Structure of current document", in VH_Shelver's form: the
// outline of the text open in one of the file manager's text windows.
// Headings are ToC markers written into the text (a marker and a level
// character at a line's start); the tree follows the opener's text while
// it is browsed, and a chosen heading is handed back when the window
// closes.  The window keeps its choices in settings by role ("DocStruct.*",
// bound by the program); the markers are the kept values "TocMarkerText"
// and "TocMarkerText2" of the program's marker dialog ("EnterTocMarker").

#include <QDialog>
#include <QIcon>
#include <QPointer>
#include <utility>

#include "common/platform/system/modal_driver.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/text_windows/document_structure.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vh {

class TextControl;

// The settings roles of the window, each a line the program binds.
namespace doc_struct_role {
inline const char *const IconSet = "DocStruct.IconSet";            // 0 to 3
inline const char *const MarkerChoice = "DocStruct.MarkerChoice";  // 1, 2, 3 both
inline const char *const Top = "DocStruct.Top";                    // twips
inline const char *const Left = "DocStruct.Left";
inline const char *const Width = "DocStruct.Width";
inline const char *const Height = "DocStruct.Height";
inline const char *const SingleClick = "DocStruct.SingleClick";  // 1 on
inline const char *const FontName = "DocStruct.FontName";
inline const char *const FontSize = "DocStruct.FontSize";
inline const char *const FontStyle = "DocStruct.FontStyle";            // 1 bold, 2 italic, 3 both
inline const char *const ExpansionLevel = "DocStruct.ExpansionLevel";  // from 1
}  // namespace doc_struct_role

// The two markers in use ("§" and "#" until the marker dialog sets others).
QString structureMarker1();
QString structureMarker2();
// "This text does not contain any Table of Contents markers!" and the marker.
QString noTocMarkersWarning(const QString &marker1);
// The text of "Information on tree".
QString structureInfoText(const QString &openerCaption, const StructureTree &tree);
// The same from the level of every node and the count without children.
QString structureInfoText(const QString &openerCaption, const QList<int> &levels, int terminal);

class frmDocStruct : public QDialog, public ModalDriver<frmDocStruct> {
 public:
  // editorKind 0 the rich-text editor, 1 the plain/rich text window.
  frmDocStruct(TextControl &source, QWidget *opener, int editorKind, QWidget *parent = nullptr);
  ~frmDocStruct() override;
  static void showModal(frmDocStruct &window) { runModal(window); }

  QTreeWidget *treeEntries;
  QLineEdit *txtTotal;
  QPushButton *cmdFindString, *cmdClip, *cmdAction, *cmdRefresh, *cmdCentreOnScreen, *cmdSort, *cmdViewClipboard,
      *cmdArrowRight, *cmdArrowLeft, *cmdSave, *cmdFont, *cmdGoto, *cmdNodes, *cmdCancel;
  StructureTree outline;

  // What the opener reads once the window has closed: -1 for no heading,
  // else the selection to set (the text control's positions).
  int StructureGotoPos = -1;
  int StructureGotoLen = 0;
  // The text and caret (1-based, an index of the text) the tree was built
  // from.
  QString DialogText;
  int StructureCaretPos = 1;
  QString CurrentHeading;
  int Outset = 0;
  bool sorted = false;
  bool fullRow = false;

  void BuildStructureTree();
  void ExpandToLevel(bool keepLevel);
  void LoadNodeIcons();
  void ApplyTreeFont();
  // The caption with the counts, and the information text.
  QString ComposeTreeInfo();
  void ShowEntryInText();
  void GoToEntryAndClose();
  // 0 left of the editor, 1 right of it, 2 and 3 the same at its height.
  void PlaceBesideEditor(int mode);
  int DeepestLevel() const { return outline.deepestLevel(); }
  void OpenUpOneLevel();
  void CloseUpOneLevel();
  void CycleMarkerChoice();
  void Refresh();
  void FindStringInTree();
  void TreeToClipboard();
  void SaveTreeToTextFile();
  void InformationOnTree();
  void ViewClipboard();
  void NextNodeIcon();
  void ChooseTreeFont();
  void ToggleSorting();
  void ToggleFullRow();
  void ActionForTreeNode();
  void ReturnToOutset();
  void ToggleMarkers();
  // The outline file saved last while the program runs.
  static QString &lastOutlineFile();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;
  bool event(QEvent *e) override;

 private:
  bool treeKey(QKeyEvent *k);
  // The text read from the source, and its caret.
  void readSource();
  // Heading n's title in the source: start and length in the control's
  // positions (a character outside the Basic Multilingual Plane is two
  // units of DialogText and one position there).
  std::pair<int, int> titlePlace(int n) const;
  void selectTitle(int n);
  StringPositions indices_{QStringView()};
  int expansionLevel() const;
  void setExpansionLevel(int level);
  TextControl &source_;
  bool sourceSelectionWasShown_ = false;
  QPointer<QWidget> opener_;
  int editorKind_;
  QIcon images_[4];
};

// Opens the window over `source` modally and sets the opener's selection
// afterwards: the chosen heading's, else the caret where it was.
struct StructureChoice {
  int gotoPos = -1;  // -1 for none
  int gotoLen = 0;
};
StructureChoice ShowDocumentStructure(TextControl &source, QWidget *opener, int editorKind);

}  // namespace vh
