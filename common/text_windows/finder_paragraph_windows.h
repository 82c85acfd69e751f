#pragma once
// The find-text program's paragraph windows on its plain window's box (a
// QTextEdit), and its font list:
//
// frmIndentFinder (frmIndent), "Type of indent": an indent of 1 to 6 tabs of 720 twips on
// the paragraphs of the selection, with a bullet at the left margin, a
// hanging first line or a right indent as well.  "&Indent" applies (and
// closes when "Close this box on indenting" is ticked), "&Accept" keeps the
// boxes and closes, "&Delete indent" removes every indent and the bullet,
// the picture button removes the right indent, "&Cancel" gives the
// paragraphs back the indents they had when the window opened.  The level
// and the four boxes are the settings roles "Indent.Level", ".Bullet",
// ".Hanging", ".Right" and ".CloseOnIndent".
//
// frmParagraphFinder (frmParagraph), "Specify paragraph settings": the alignment of the
// selection's paragraphs, "None" when they mix; "&Ok" sets the one chosen
// ("None" sets left, no bullet, no hanging indent).
//
// frmFontListFinder (frmFontList), "Custom font": a font of the system picked from a sorted
// list.

#include <QDialog>
#include <QStringList>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QToolButton;

namespace vh {

// The indents of a paragraph in twips, as the indent window sees them: the
// first line begins at `left`, the following lines at `left + hanging`.
struct ParagraphIndents {
  int left = 0, right = 0, hanging = 0;
  bool bullet = false;
  int bulletIndent = 0;
  bool operator==(const ParagraphIndents &) const = default;
};
inline constexpr int kIndentTabTwips = 720;

// What "&Indent" makes of the present indents for a level of tabs and the
// three boxes.
ParagraphIndents indentForLevel(ParagraphIndents present, int level, bool bullet, bool hanging, bool right);

// The indents of the selection's first paragraph, and the same set on
// every paragraph of the selection.
ParagraphIndents selectionIndents(QTextEdit &box);
void setSelectionIndents(QTextEdit &box, const ParagraphIndents &indents);

// The selection's alignment as the paragraph window offers it: 0 when
// its paragraphs mix (or one is justified), 1 left, 2 centre, 3 right.
int selectionAlignment(QTextEdit &box);
// 0 sets left alignment, no bullet and no hanging indent; 1 left, 2
// centre, 3 right.
void setSelectionAlignment(QTextEdit &box, int index);

class frmIndentFinder : public QDialog, public ModalDriver<frmIndentFinder> {
 public:
  explicit frmIndentFinder(QTextEdit &box, QWidget *parent = nullptr);
  static void showFor(QTextEdit &box, QWidget *parent = nullptr);

  QRadioButton *optTabs[6];
  QCheckBox *chkBullet, *chkHanging, *chkRight, *chkAcceptIndent;
  QToolButton *cmdDeleteRight;
  QPushButton *cmdDeleteIndent, *cmdIndent, *cmdCancel, *cmdAccept;

  void IndentNow();
  void Accept();
  void DeleteIndent();
  void DeleteRightIndent();
  void Cancel();

 protected:
  void reject() override;

 private:
  int chosenLevel() const;
  QTextEdit &box_;
  int undoSteps_ = 0;  // the box's undo steps at the opening
  bool modified_ = false;
};

class frmParagraphFinder : public QDialog, public ModalDriver<frmParagraphFinder> {
 public:
  explicit frmParagraphFinder(QTextEdit &box, QWidget *parent = nullptr);
  static void showFor(QTextEdit &box, QWidget *parent = nullptr);

  QRadioButton *optAlign[4];
  QPushButton *cmdOk, *cmdCancel;

  void Ok();

 private:
  QTextEdit &box_;
};

class frmFontListFinder : public QDialog, public ModalDriver<frmFontListFinder> {
 public:
  explicit frmFontListFinder(QWidget *parent = nullptr);
  // The font picked; nothing after "&Cancel" or Escape.
  static std::optional<QString> choose(QWidget *parent = nullptr);

  QListWidget *WhichFont;
  QPushButton *cmdAccept, *cmdCancel;
  std::optional<QString> picked;

  void Accept();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

}  // namespace vh
