#pragma once
// The rich-text component's own dialogs: find and replace, paragraph,
// bullets and numbering, page setup, tabs, font, symbol and table format.
// Each works on one TextControl: it opens on the selection's (or the
// caret's) values and applies what the user set when accepted.  Measures
// are shown in centimetres.  Tests drive a dialog through its ModalDriver
// runner instead of its modal loop.

#include <QDialog>
#include <QList>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace vh {

class TextControl;

// Twips as centimetres and back, as the dialogs show measures.
double twipsToCm(int twips);
int cmToTwips(double cm);

// A dialog that opens on a control's values and applies them when
// accepted: run() shows it and answers whether it was applied.
template <class Dialog>
class ComponentDialog : public QDialog, public ModalDriver<Dialog> {
 public:
  static bool run(TextControl &control, QWidget *parent = nullptr) {
    Dialog dialog(control, parent);
    ModalDriver<Dialog>::runModal(dialog);
    if (dialog.result() != QDialog::Accepted) return false;
    dialog.apply();
    return true;
  }

 protected:
  using QDialog::QDialog;
};

class FindReplaceDialog : public QDialog, public ModalDriver<FindReplaceDialog> {
 public:
  explicit FindReplaceDialog(TextControl &control, QWidget *parent = nullptr);
  // Opens in replace mode with the selection, collapsed to its end, as the
  // place the search starts.
  static void run(TextControl &control, QWidget *parent = nullptr);
  // The same with `proposal` in the search box where the selection gives
  // none; the search box's text when the dialog closed.
  static QString run(TextControl &control, QWidget *parent, const QString &proposal);
  // Opens in find mode, "Find": the same without the replacing part.
  static void runFind(TextControl &control, QWidget *parent = nullptr);

  // The next find from the selection's end (its start when searching up);
  // false, after saying so, when there is none.
  bool findNext();
  // Replaces the selection when it is the string looked for, then finds
  // the next.
  void replace();
  // Every find from the text's start; the number replaced.
  int replaceAll();

  QLineEdit *txtFind = nullptr;
  QLineEdit *txtReplace = nullptr;
  QCheckBox *chkMatchCase = nullptr;
  QCheckBox *chkWholeWord = nullptr;
  QCheckBox *chkUp = nullptr;
  QPushButton *cmdFindNext = nullptr, *cmdReplace = nullptr, *cmdReplaceAll = nullptr, *cmdClose = nullptr;

 private:
  int options() const;
  TextControl &control_;
};

class ParagraphDialog : public ComponentDialog<ParagraphDialog> {
 public:
  explicit ParagraphDialog(TextControl &control, QWidget *parent = nullptr);
  void apply();

  QDoubleSpinBox *spnLeft = nullptr, *spnRight = nullptr, *spnFirstLine = nullptr, *spnBefore = nullptr,
                 *spnAfter = nullptr;
  QComboBox *cboAlignment = nullptr;  // in the control's alignment codes
  QSpinBox *spnLineSpacing = nullptr;  // per cent

 private:
  TextControl &control_;
};

class BulletsNumberingDialog : public ComponentDialog<BulletsNumberingDialog> {
 public:
  // Rows in TextControl::ListStyle order.
  enum Style { None, Bullet, Circle, Square, Numbers, LowerLetters, UpperLetters, LowerRoman, UpperRoman };
  explicit BulletsNumberingDialog(TextControl &control, QWidget *parent = nullptr);
  void apply();

  QListWidget *lstStyle = nullptr;  // rows in Style order

 private:
  TextControl &control_;
};

class PageSetupDialog : public ComponentDialog<PageSetupDialog> {
 public:
  explicit PageSetupDialog(TextControl &control, QWidget *parent = nullptr);
  void apply();

  QComboBox *cboPaper = nullptr;  // A4, Letter, Legal, Custom
  QComboBox *cboOrientation = nullptr;
  QDoubleSpinBox *spnWidth = nullptr, *spnHeight = nullptr, *spnLeft = nullptr, *spnTop = nullptr,
                 *spnRight = nullptr, *spnBottom = nullptr;

 private:
  TextControl &control_;
};

class TabsDialog : public ComponentDialog<TabsDialog> {
 public:
  explicit TabsDialog(TextControl &control, QWidget *parent = nullptr);
  void addTab();     // the position in spnPosition
  void removeTab();  // the selected one
  void apply();
  QList<int> positions() const;  // twips, ascending

  QListWidget *lstTabs = nullptr;
  QDoubleSpinBox *spnPosition = nullptr;
  QDoubleSpinBox *spnDefault = nullptr;  // the distance of the default stops
  QPushButton *cmdAdd = nullptr, *cmdRemove = nullptr, *cmdClearAll = nullptr;

 private:
  void setPositions(QList<int> twips);
  TextControl &control_;
};

class FontDialog : public ComponentDialog<FontDialog> {
 public:
  explicit FontDialog(TextControl &control, QWidget *parent = nullptr);
  void apply();

  QFontComboBox *cboFont = nullptr;
  QDoubleSpinBox *spnSize = nullptr;
  QCheckBox *chkBold = nullptr, *chkItalic = nullptr, *chkUnderline = nullptr, *chkStrikeOut = nullptr;

 private:
  TextControl &control_;
};

class SymbolDialog : public QDialog, public ModalDriver<SymbolDialog> {
 public:
  explicit SymbolDialog(TextControl &control, QWidget *parent = nullptr);
  static bool run(TextControl &control, QWidget *parent = nullptr);
  // Inserts the chosen character in the chosen font at the selection.
  void insertChosen();
  // Chooses the character of that code (when the shown range holds it).
  bool choose(char32_t code);

  QFontComboBox *cboFont = nullptr;
  QComboBox *cboRange = nullptr;
  QTableWidget *grdSymbols = nullptr;
  QPushButton *cmdInsert = nullptr;

 private:
  void fill();
  TextControl &control_;
};

// A new table at the caret: rows and columns asked.  Not applied inside a
// table, where none can be made.
class InsertTableDialog : public ComponentDialog<InsertTableDialog> {
 public:
  explicit InsertTableDialog(TextControl &control, QWidget *parent = nullptr);
  void apply();
  // The table made by the last apply(), 0 when none could be made.
  int inserted() const { return inserted_; }

  QSpinBox *spnRows = nullptr;
  QSpinBox *spnColumns = nullptr;

 private:
  TextControl &control_;
  int inserted_ = 0;
};

class TableFormatDialog : public ComponentDialog<TableFormatDialog> {
 public:
  explicit TableFormatDialog(TextControl &control, QWidget *parent = nullptr);
  // False, without a dialog, when the caret is in no table.
  static bool run(TextControl &control, QWidget *parent = nullptr);
  void apply();

  QDoubleSpinBox *spnBorder = nullptr;   // pixels
  QDoubleSpinBox *spnPadding = nullptr;  // pixels
  QDoubleSpinBox *spnSpacing = nullptr;  // pixels
  QSpinBox *spnWidth = nullptr;          // per cent of the text width, 0 = as the cells need
  QComboBox *cboAlignment = nullptr;     // left, centre, right

 private:
  TextControl &control_;
};

}  // namespace vh
