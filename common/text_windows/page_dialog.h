#pragma once
// frmPageDlg: the page of a text (paper width and height, the four
// margins, the distance of the header from the top) in inches or
// centimetres; page-settings files of these seven values; the default page
// of new texts; a page narrower or wider; the text's left edge in its
// window.  The program hands it the text control it serves and what only
// the program can do (mark the text altered, move the text's left edge,
// ask for a file).
//
// Settings by role: "Page.SettingsFile", "Page.HeaderDistance",
// "Page.DefaultPaperName" ("X" = no default), "Page.DefaultMarginLeft",
// "Page.DefaultMarginTop", "Page.DefaultMarginRight",
// "Page.DefaultMarginBottom", "Page.DefaultPaperWidth",
// "Page.DefaultPaperHeight", "Page.DefaultHeaderGap" (the defaults in the
// unit shown when they were stored), "Page.AlwaysA4AndCm", "Page.Metric".

#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vh {

class TextControl;

// The page in twips: left, top, right, bottom margin, height, width,
// header gap.
struct PageRecord {
  int MarginLeft = 0, MarginTop = 0, MarginRight = 0, MarginBottom = 0, PageHeight = 0, PageWidth = 0, HeaderGap = 0;
};

inline constexpr int kTwipsPerInch = 1440, kTwipsPerCentimetre = 567;
inline constexpr int kPageNarrowerStep = 567, kTextLeftStep = 300;

// A box's text in twips: the first comma counts as the decimal point;
// nullopt-like -1 for a text that is no number.
int pageTextToTwips(const QString &text, int unit);
// The twips shown in the unit with two decimals ("8.27", ".50").
QString pageTwipsText(int twips, int unit);

// The entry of the paper-size list (0 "A4" to 7 "Legal", 8 "User
// Defined") whose width and height equal the typed ones at two decimals,
// a decimal comma read as a point; -1 for a unit other than inches (1) or
// centimetres (2).
int matchingPaperSize(const QString &width, const QString &height, int unit);

// A page-settings file: seven values (left, top, right, bottom, width,
// height, header distance) and, where the file names one, the unit they
// were written in (1 inches, 2 centimetres, 0 not said).
struct PageSettingsFile {
  QStringList values;
  int unit = 0;
  // The data lines (1-based among the seven) that are no usable number: a
  // negative value, a paper size of 0, text.
  QList<int> refused;
};
PageSettingsFile parsePageSettingsFile(const QByteArray &bytes);
QByteArray pageSettingsFileBytes(const QStringList &boxTexts, int unit);
// Why the seven box values cannot be a page ("" when they can).
QString pageValuesProblem(const std::array<int, 7> &twips);

struct PageDialogContext {
  TextControl *target = nullptr;
  int measurementUnit = 1;                       // 1 inches, 2 centimetres
  std::function<void(int unit)> unitChanged;     // the program's unit follows
  std::function<void()> markAltered;             // the text counts as changed
  std::function<void(int direction)> shiftText;  // 0 left edge 300 twips left, 1 right
  // The file question: title, pattern, proposed path, for saving; "" when
  // cancelled.
  std::function<QString(QWidget *, const QString &, const QString &, const QString &, bool)> pickFile;
  // What the unit labels read with inches chosen.
  QString inchLabel = QStringLiteral("ins");
};

class frmPageDlg : public QDialog, public ModalDriver<frmPageDlg> {
 public:
  explicit frmPageDlg(PageDialogContext context, QWidget *parent = nullptr);
  // DialogResult: 1 when page values were applied, 0 after Cancel.
  static int showModal(PageDialogContext context, QWidget *parent = nullptr, PageRecord *applied = nullptr);

  QLineEdit *txtPageSettings, *txtPageSettingsPath;
  QLabel *lblFileExists;
  QRadioButton *optInches, *optCentimeters;
  QComboBox *cboPaperSize;
  QLineEdit *txtPaperWidth, *txtPaperHeight, *txtLeftMargin, *txtTopMargin, *txtRightMargin, *txtBottomMargin,
      *txtHeaderGap;
  QListWidget *lstWidth, *lstHeight;
  QCheckBox *chkDefaultPageSize, *chkA4Cents;
  QLabel *lblMeasurement[5];
  QPushButton *btnOK, *btnCancel, *cmdGetFile, *cmdUseSettings, *cmdSaveSettings, *cmdPageSettings, *cmdNarrow,
      *cmdWider, *cmdLeftMarginNarrow, *cmdLeftMarginWiden;
  PageRecord record;
  int DialogResult = 0;
  int MeasurementUnit = 1;

  void btnOK_Click();
  void btnCancel_Click();
  bool ApplyPageSettings();
  void LoadSettingsFile();
  void ShowSettingsFile();
  bool IsInputValid() const;
  void ShowMeasurements();
  void MatchPaperSize();
  void cboPaperSize_Click();
  void chkA4Cents_Click();
  void chkDefaultPageSize_Click();
  void cmdPageSettings_Click();
  void cmdSaveSettings_Click();
  void cmdNarrow_Click();
  void cmdWider_Click();
  void cmdLeftMarginNarrow_Click();
  void cmdLeftMarginWiden_Click();
  void PositionHeaderFooter();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void setUnit(int unit);
  QString unitLabel(int unit) const;
  QLineEdit *box(int index) const;  // in the file's order
  PageDialogContext context_;
  bool loading_ = false;
};

}  // namespace vh
