#pragma once
// frmReorderSections: the sections of the active text as a tree grid, one
// row per heading.  Ticked sections are clipped and pasted after another
// section, deleted, spanned or summed by pages; the headings are renumbered
// or their numbers taken out.  Every command acts only on the text as it was
// scanned: a text changed since then is read again first, and said so.

#include <QDialog>
#include <QPointer>

#include "word_processor/structure/section_scan.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QBoxLayout;
class QGroupBox;

namespace vh {
class Grid;
class TextControl;
}

namespace vh::scribe {

class DocumentWindowBase;

class frmReorderSections : public QDialog {
 public:
  explicit frmReorderSections(QWidget *parent = nullptr);
  ~frmReorderSections() override;
  // The main window's command: shows the one window (made when needed).
  static frmReorderSections *showWindow(QWidget *parent = nullptr);
  static frmReorderSections *instance();

  Grid *iGrid1 = nullptr;
  TextControl *tmpTextControl = nullptr;  // the section pane and the section clip
  QFrame *Frame3 = nullptr;
  QRadioButton *optNothing, *optRedo, *optRemove;
  QLineEdit *txtSeedValue;
  QComboBox *cmbTreeGridLevels;
  QCheckBox *chkPageCount;
  QLabel *txtNoOfentries;
  QPushButton *cmdSaveGrid, *cmdClip, *cmdExit, *cmdGotoEntry, *cmdCopyRows, *cmdPasteRows, *cmdDeleteRows,
      *cmdMarkAll, *cmdUnMarkAll, *cmdRefresh, *cmdViewSection, *cmdCopyToTextBox, *cmdOpenTextBox, *cmdShowPane,
      *cmdFont, *cmdColour;
  QPushButton *cmdReposition, *cmdWidth, *cmdHeight, *cmdClosePane;
  // The side text box: a small editor that takes the grid's place.
  QGroupBox *Frame2 = nullptr;
  TextControl *TextBox = nullptr;
  QComboBox *cboZoom = nullptr;
  QLabel *lblLeftMargin = nullptr;
  QPushButton *cmdHideTextBox, *cmdPreviewText, *cmdFindString, *cmdFindReplace, *cmdEmptyText, *cmdSaveTextBox,
      *cmdAllFonts, *cmdParagraph, *cmdPageSetup, *cmdTableAttributes, *cmdBulletsNumbering, *cmdControlChars,
      *cmdViewMode, *cmdCopyText, *cmdPaste;

  // The scan of the text snapshot into the grid, rewriting headings when
  // asked (after the question).
  void FillSectionGrid();
  void Refresh();
  void ShowRowCount();
  void ShowRowSection();
  void GotoEntry();
  void ToggleTick();
  void ClipSections();
  void PasteSections();
  void DeleteSections();
  void TickAll(bool on);
  void UnselectAll();
  void SelectSpan();
  void SumPages();
  void GridToClipboard();
  void SaveGridAs();
  bool WriteGridFile(const QString &path);
  void ChooseGridFont();
  void ChooseGridColour();
  void ToggleSectionPane();
  void LayoutSectionPane();
  void StepPaneWidth();
  void StepPaneHeight();
  void RepositionPane();
  // The window colour (line 609) on the window and its buttons, when
  // coloured buttons are on and the Windows 10/11 look is off.
  void ApplyFormColours();
  // The context menu's choice (its codes): 77, 66, 111, 44, 1-6, 33, 22.
  void RunMenuChoice(int code);
  // rowFlag above 0: the current row's section; 0: every ticked one.
  void SectionsToTextBox(int rowFlag);
  void ShowTextBox();
  void HideTextBox();
  bool textBoxShown() const;
  void DisableGridCommands();
  void EnableGridCommands();
  void cboZoom_Change();
  // withLabel: the margin label's colour follows (not with Alt+F3).
  void ToggleTextBoxView(bool withLabel);
  void EmptyTextBox();
  void SaveTextBox();
  void PreviewTextBox();
  QString textBoxFileName() const { return textBoxFile_; }
  // The grid's rows as the scan left them, their offsets and lengths in
  // the control's places.
  const SectionScan &scan() const { return scan_; }
  QString gridFilePath() const { return gridFile_; }
  bool rowDeleted(int row) const;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void done(int result) override;
  void changeEvent(QEvent *event) override;

 private:
  // True when the active text is the one scanned and unchanged since; else
  // the grid is filled again from it and the user told.
  bool textAsScanned();
  int tickedCount() const;
  bool ticked(int row) const;
  int rowOffset(int row) const;
  int rowLength(int row) const;
  void warnNoSectionsTicked();
  void readSnapshot();
  void applyGridColour();
  void keepSettings();
  void gridKey(int key, Qt::KeyboardModifiers mods);
  void showContextMenu();
  bool textBoxKey(int key, Qt::KeyboardModifiers mods);
  static bool isTextBoxKey(QKeyCombination key);
  static bool isGridKey(QKeyCombination key);
  void buildTextBox();
  void setGridCommandsEnabled(bool on);
  // Closing: refused in text-box mode; a box with text can go to the
  // clipboard first.  False when the window stays.
  bool mayClose();
  bool loaded_ = false;
  QString snapshot_;
  QPointer<DocumentWindowBase> scanned_;
  SectionScan scan_;
  QList<bool> deleted_;
  // The clipped sections as rich text: the pane shows them after a clip,
  // but following a row in the pane must not change what a paste puts in.
  QByteArray clip_;
  bool clipEndsLine_ = true;  // false when it ends with the text's last section
  QString gridFile_ = QStringLiteral("Text_(grid).lst");
  QString textBoxFile_ = QStringLiteral("TextBox.rtf");
  QList<QWidget *> gridCommands_;
  QList<QMenu *> gridMenus_;
  QBoxLayout *body_ = nullptr, *paneLayout_ = nullptr, *paneButtons_ = nullptr;
};

}  // namespace vh::scribe
