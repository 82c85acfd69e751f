#pragma once
// frmCustFont: a palette of symbols from the two symbol lists beside the
// program (SYMB_1.LST and SYMB_2.LST), in the palette font, whose chosen
// symbols go into the active text; it stays open beside the text.
// frmFontList ("Custom font"): the screen fonts, one chosen.

#include <QDialog>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace vh::workbench {

class Workbench;

namespace line {
inline constexpr int PaletteFontName = 114, PaletteFontSize = 31, DefaultTextFontName = 497, DefaultTextFontSize = 498,
                     DefaultFontResetsFormatting = 499;
}

// The symbols of a symbol list's bytes: the first character of every line
// not beginning with ";;" (an empty line gives an empty entry).
QStringList readSymbolList(const QByteArray &bytes);
// All entries each followed by a tab, a line break after every sixth.
QString symbolTableText(const QStringList &entries);
// The next list font size of the zoom steps (8 to 40); others stay.
int zoomedPaletteSize(int size, bool in);

class frmCustFont : public QDialog {
 public:
  frmCustFont(Workbench &wb, QWidget *parent);
  // The one palette, shown beside the main window.
  static frmCustFont *showBeside(Workbench &wb, QWidget *parent);
  static frmCustFont *current();

  QListWidget *lstPhon;
  QPushButton *cmdCopy, *cmdImportTable, *cmdSecondTable, *cmdOutZoom, *cmdInZoom, *cmdNumValue, *cmdAbandon;
  int table = 1;  // 1 or 2

  // Reads SYMB_1.LST or SYMB_2.LST; a missing one is named and the list
  // stays as it was.
  void LoadSymbolList(int which);
  void InsertSelectedSymbols();
  void ImportTable();
  void ShowCharacterValue();
  void SwitchTable();
  void Zoom(bool in);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void setListFont();
  Workbench &wb_;
  QString fontName_;
  int fontSize_ = 12;
  int lastRow_ = -1;
};

class frmFontList : public QDialog, public ModalDriver<frmFontList> {
 public:
  explicit frmFontList(QWidget *parent);
  // The chosen font, "" when cancelled.
  static QString ask(QWidget *parent);
  QListWidget *WhichFont;
  QPushButton *cmdSelect, *cmdAbandon;
  QString chosen;
  void Accept();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

// frmFontsCustomDefault, "Custom and default font": the custom font (lines
// 115, 496; Alt+Q) and the default font (lines 497, 498; Ctrl+Q) from the
// font dialog, each shown in a sample, and whether the default font removes
// any formatting (line 499, kept at once).
class frmFontsCustomDefault : public QDialog, public ModalDriver<frmFontsCustomDefault> {
 public:
  frmFontsCustomDefault(Workbench &wb, QWidget *parent);
  static void showModal(Workbench &wb, QWidget *parent);
  QPushButton *cmdCustom, *cmdDefault, *cmdClose;
  QCheckBox *chkDefaultResetFormatting;
  QLabel *lblColour1, *lblColour2;
  // 0 the custom font, 1 the default font.
  void ChooseFontFor(int which);

 private:
  void showSamples();
  Workbench &wb_;
};

}  // namespace vh::workbench
