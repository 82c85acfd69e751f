#pragma once
// frmSmartQuotes: the scratchpad's quote conversions, always from the caret
// to the end of the text, and the program's smart-quotes setting; in a
// corner of its own the colour of the frame's "Loaded Files" list.

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QPushButton;

namespace vh {
class TextControl;
}

namespace vh::vault {

class VaultSettings;

// One character of the text to replace (its position in the text).
struct QuoteSwap {
  int position;
  QChar to;
};
struct QuoteConversionResult {
  QList<QuoteSwap> swaps;  // in the order they are made
  QString text;            // the text after them
  int count = 0;           // the straight quotes turned
};
// Straight quotes from `from` (from 0) on turned into curly ones by the
// character before each; with `removeFirst`, curly and low double quotes
// from there on are made straight first (and not counted).
QuoteConversionResult convertPlainToSmart(const QString &text, int from, bool removeFirst);
// Double quotes from `from` on made single ones (left to left, right to
// right), or the reverse.
QuoteConversionResult swapQuoteKind(const QString &text, int from, bool doubleToSingle);
// "Yes" when no straight quote of the kind is left from `from` on.
QString noneLeftAnswer(const QString &text, int from, QChar straight);

class frmSmartQuotes : public QDialog, public ModalDriver<frmSmartQuotes> {
 public:
  // `altered` is the scratchpad's mark, set after a conversion;
  // `listChanged` shows a new colour or font of the "Loaded Files" list.
  frmSmartQuotes(TextControl &text, VaultSettings &settings, int &altered, std::function<void()> listChanged,
                 QWidget *parent = nullptr);
  static void showModal(TextControl &text, VaultSettings &settings, int &altered,
                        std::function<void()> listChanged, QWidget *parent = nullptr);

  QCheckBox *chkQuotes, *chkRemovePreviousQuotes;
  QPushButton *cmdConvert, *cmdSingletoDouble, *cmdDoubleToSingle, *cmdLFColour, *cmdLFFont, *cmdOk;

  void ConvertPlainToSmart();
  void ConvertKind(bool doubleToSingle);
  void SetListColour();
  // "Set font for list": lines 92 to 94 from the quick font chooser.
  void SetListFont();

 protected:
  void done(int result) override;

 private:
  void apply(const QList<QuoteSwap> &swaps);
  TextControl &text_;
  VaultSettings &settings_;
  int &altered_;
  std::function<void()> listChanged_;
};

}  // namespace vh::vault
