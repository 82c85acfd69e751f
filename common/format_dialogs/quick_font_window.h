#pragma once
// frmQuickNameSize, the quick font window: a font name, a size and an
// attribute conversion picked from three lists, the six style boxes, or a
// font taken whole from the font dialog ("All fonts").  The first entry of
// each list ("-----", "0", "--------") chooses nothing, so the caller
// keeps what it had.

#include <QDialog>
#include <QString>
#include <array>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QListWidget;
class QPushButton;

namespace vh {

struct QuickFontChoice {
  bool accepted = false;
  QString fontName;   // empty: none chosen
  int size = 0;       // 0: none chosen
  int styleCode = 0;  // position of the attribute entry, 0 for "--------"
  // Taken from the font dialog ("All fonts"): styleCode is then the
  // dialog's style code (2 bold, 3 italic, 4 both, 5 underline, 11
  // strikethrough), not an attribute entry.
  bool fromFontDialog = false;
};

class frmQuickNameSize : public QDialog, public ModalDriver<frmQuickNameSize> {
 public:
  // The current font's name and size preselect their entries; `flags` (0
  // bold, 1 italic, 2 underline, 3 strikethrough, 4 superscript, 5
  // subscript) tick the style boxes, which write them back at once.
  frmQuickNameSize(const QString &fontName, const QString &fontSize, std::array<int, 7> &flags,
                   QWidget *parent = nullptr);
  static QuickFontChoice ask(const QString &fontName, const QString &fontSize, std::array<int, 7> &flags,
                             QWidget *parent = nullptr);

  QListWidget *lstName, *lstSize, *lstAttr;
  std::array<QCheckBox *, 6> chkStyle{};
  QPushButton *cmdApply, *cmdCancel, *cmdAllFonts;
  void cmdApply_Click();
  // The font dialog: a font chosen there is taken whole and closes the
  // window as Apply does.
  void cmdAllFonts_Click();
  QuickFontChoice choice;

 private:
  std::array<int, 7> &flags_;
};

// The size list: "0", then the sizes the window offers.
QStringList quickFontSizes();

}  // namespace vh
