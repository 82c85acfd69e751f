#pragma once
// frmParameters, "Settings": the text tool's general options, each stored
// in its settings line the moment it changes; the right margin of the
// texts; the return password of the screen lock; the conversion of
// quotation marks in the active text (frmConvertQuotes).

#include <QDialog>

#include "common/platform/system/modal_driver.h"
#include "common/text_windows/quote_conversion.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace vh::workbench {

class Workbench;

// The right margin of the texts (twips) kept within the text's width: at
// least nothing, at most the width less an inch of text.
int clampRightMargin(int twips, int textWidthTwips);

// The shared quote window, in the text tool's settings and colours.
using vh::frmConvertQuotes;
int AskQuoteConversion(Workbench &wb, QWidget *parent);
// 1 while the quote window was last closed on "Convert double to single
// quotes" (a host value for the run).
inline constexpr char kDoubleToSingleChoice[] = "QuoteDoubleToSingle";

class frmParameters : public QDialog, public ModalDriver<frmParameters> {
  Q_OBJECT
 public:
  frmParameters(Workbench &wb, QWidget *parent);
  static void showModal(Workbench &wb, QWidget *parent);

  QCheckBox *checkBox(int settingLine) const;
  QLineEdit *txtTextRightMargin = nullptr, *txtVideoViewer = nullptr, *txtWallpaper = nullptr,
            *txtReturnPassword = nullptr;
  QPushButton *cmdIncrease = nullptr, *cmdDecrease = nullptr, *cmdConvert = nullptr, *cmdClose = nullptr;
  QMenuBar *menuBar = nullptr;

  // "Handling &quotes": the conversion window, then its conversion from
  // the caret (or over the selection) of the active text.
  void cmdConvert_Click();
  void changeRightMargin(int by);

 protected:
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void storeRightMargin(const QString &text);
  // A program's file from the file picker, proposing the setting's path;
  // "" when cancelled.
  QString askProgramFile(const QString &title, int settingLine);
  // The menu font of the settings on the main window's menus and this one's.
  void applyMenuFont();
  Workbench &wb_;
  QList<QPair<QCheckBox *, int>> boxes_;
  QString maskShown_;
};

}  // namespace vh::workbench
