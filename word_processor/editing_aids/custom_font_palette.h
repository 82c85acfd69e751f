#pragma once
// frmCustFont: a small palette beside the text of the symbols of one of
// two symbol-set lists (settings lines 242, 243), drawn in the custom font
// (lines 97, 325); the chosen symbols go into the active text in that
// font, the whole table can be written into it, and the tables are
// switched, chosen and zoomed.

#include <QDialog>
#include <QStringList>

class QListWidget;
class QMenuBar;

namespace vh::scribe {

// The table as "[ code ] symbol" entries, a TAB after each and CR LF after
// every sixth instead.
QString importedSymbolTable(const QStringList &symbols);

class frmCustFont : public QDialog {
 public:
  explicit frmCustFont(QWidget *parent = nullptr);
  // "Get custom s&ymbol": without a custom font the font dialog chooses
  // one first (nothing opens when it is cancelled); the one palette shown.
  static frmCustFont *showPalette(QWidget *parent = nullptr);
  static frmCustFont *current();

  QMenuBar *OfficeMenu1 = nullptr;
  QListWidget *lstPhon = nullptr;
  int table = 1;  // the table shown, 1 or 2

  // False when the file cannot be read (said); the list stays as it was.
  bool ReadSymbolTable(int which);
  void ChooseSymbolFile(int which);
  void SwitchTable();
  void Zoom(bool larger);
  void ShowValue();
  void InsertSymbols();
  void ImportTable();
  int symbolCount(int which) const { return which == 2 ? count2_ : count1_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  // However it closes (Esc too) the palette keeps its place and size.
  void done(int result) override;

 private:
  void setListFont();
  int count1_ = 0, count2_ = 0;
  int lastRow_ = -1;
};

}  // namespace vh::scribe
