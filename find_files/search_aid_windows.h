#pragma once
// The three small windows that prepare or steer a search of the find-files
// program: frmCustomTemplate ("Specify part of file name and file
// template": template, fragment, case, automatic start and the date
// filter), frmListForSearch ("Find files using list of name fragments")
// and frmFindStingInList ("Find file in list", which finds rows of the
// "Files found" list one at a time or all at once).  The rules they follow
// are plain functions, so tests check them without a window.

#include <QDialog>
#include <QStringList>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QTreeWidget;

namespace vh::hunter {

class frmHunter;
class HunterSettings;

// g_FindInListCode: which list GLOBAL.FindInFileList searches.
inline constexpr int kFoundListCode = 99, kPickerListCode = 97;

// --- The rules ---

// The templates the template window offers, in order.
const QStringList &customTemplatePresets();
// "Add template &section": the text with "*X*.*" (empty) or ";*X*.*"
// appended, and the caret 4 characters before its end (before the X).
struct SectionAdded {
  QString text;
  int caret = 0;
};
SectionAdded addTemplateSection(const QString &text);
// The number 1 to 12 of a month named "January" to "December", 0 for any
// other text.
int monthForFilter(const QString &name);
// The date filter as text: the year as four digits, month and day as two
// ("20240305"); an unknown month gives "00".
QString dateFilterText(int year, int month, int day);
// The fragments of a list file: every line that is not empty and does not
// begin with ";".
QStringList fragmentsOfListFile(const QByteArray &bytes);
// "n item(s) checked in list. Proceed with search?"
QString checkedFragmentsQuestion(int ticked);

// The rows whose names hold `text`, ignoring case, from `start` to the
// last; with `all` false only the first of them.
QList<int> rowsHoldingText(const QStringList &names, const QString &text, int start, bool all);
// The reports of the find window.
QString allFindsText(int count, const QString &text);
QString noFurtherFindText(const QString &text);

// --- frmCustomTemplate ---

inline constexpr int kCustomTemplateHeightTwips = 5685;
inline constexpr int kCustomTemplateMinWidthTwips = 7800;

class frmCustomTemplate : public QDialog, public ModalDriver<frmCustomTemplate> {
  Q_OBJECT
 public:
  // The template and fragment come from settings lines 56 and 57, the
  // drop-down list from the main window's fragment box.
  frmCustomTemplate(HunterSettings &settings, const QStringList &fragmentEntries, QWidget *parent = nullptr);
  // Runs the window; DialogResult is 1 when it proceeded, -1 when it was
  // cancelled.
  static void showModal(frmCustomTemplate &window);

  int GetMonthForFilter() const;
  void cmdClear_Click();
  void cmdAddSection_Click();
  void cmdEmptyList_Click();
  void txtFilePattern_Click();
  void cmdProceed_Click();
  void cmdClose_Click();

  // What the main window takes after a proceed: the fragment list when an
  // entry was removed, and the date limit when the filter is on.
  bool fragmentListEdited() const { return fragmentListEdited_; }
  QStringList fragmentEntries() const;
  std::optional<qint64> dateLimit() const { return dateLimit_; }

  QMenuBar *menuBar = nullptr;
  QGroupBox *Frame1 = nullptr;
  QLineEdit *txtCustomTemplate = nullptr;
  QComboBox *txtFilePattern = nullptr, *txtFileNameString = nullptr;
  QComboBox *lstDays = nullptr, *lstMonths = nullptr, *lstYears = nullptr;
  QPushButton *cmdClear = nullptr, *cmdAddSection = nullptr, *cmdEmptyList = nullptr;
  QPushButton *cmdClose = nullptr, *cmdProceed = nullptr;
  QCheckBox *chkCase = nullptr, *chkAutoStartSearch = nullptr, *chkUseDateFilter = nullptr, *chkDateDirection = nullptr;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;

 private:
  HunterSettings &settings_;
  bool fragmentListEdited_ = false;
  std::optional<qint64> dateLimit_;
};

// --- frmListForSearch ---

class frmListForSearch : public QDialog, public ModalDriver<frmListForSearch> {
  Q_OBJECT
 public:
  // The ticked fragments go into `fragments` (the main window's hidden
  // list) when the user proceeds.
  frmListForSearch(HunterSettings &settings, QStringList &fragments, QWidget *parent = nullptr);
  static void showModal(frmListForSearch &window);

  void cmdLoadList_Click();
  void cmdSelectAll_Click();
  void cmdDeSelectAll_Click();
  void cmdProceed_Click();
  // Adds the fragments of a list file after the rows listed; false (and
  // the list unchanged) when it cannot be read.
  bool loadListFile(const QString &path);

  QMenuBar *menuBar = nullptr;
  QLineEdit *txtListFileForSearch = nullptr;
  QGroupBox *Frame1 = nullptr;
  QTreeWidget *ListView1 = nullptr;
  QPushButton *cmdExit = nullptr, *cmdDeSelectAll = nullptr, *cmdSelectAll = nullptr, *cmdLoadList = nullptr,
              *cmdProceed = nullptr;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void done(int result) override;

 private:
  HunterSettings &settings_;
  QStringList &fragments_;
};

// --- frmFindStingInList ---

inline constexpr int kFindInListHeightTwips = 2010;
inline constexpr int kFindInListMinWidthTwips = 3900;

class frmFindStingInList : public QDialog, public ModalDriver<frmFindStingInList> {
  Q_OBJECT
 public:
  explicit frmFindStingInList(frmHunter &main);
  static void showModal(frmHunter &main);

  // "&Search" (the next row) and "&All finds".
  void cmdSearch_Click();
  void cmdAllFinds_Click();
  void cmdRemoveChecks_Click();

  QGroupBox *Frame1 = nullptr;
  QLineEdit *txtStrToFind = nullptr;
  QPushButton *cmdSearch = nullptr, *cmdAllFinds = nullptr, *cmdRemoveChecks = nullptr, *cmdClose = nullptr;

 protected:
  void showEvent(QShowEvent *event) override;
  void done(int result) override;

 private:
  void find(bool all);
  frmHunter &main_;
};

}  // namespace vh::hunter
