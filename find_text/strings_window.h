#pragma once
// frmFindReplaceStrings: what the next search needs in one place (the
// strings, the template and the five switches), handed back to the main
// window on "&Proceed", and kept in a small settings file (".fts") of its
// own.

#include <QDialog>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class QAction;

namespace vh::seeker {

class SeekerSettings;

struct SearchStrings {
  QString find, replace, templates;
  bool doReplace = false, confirm = false, caseSensitive = false, halt = false, collect = false;
  bool operator==(const SearchStrings &) const = default;
};

// The eight lines of a ".fts" file, each followed by CR LF; a text that
// Windows-1252 cannot hold is written as UTF-8, so nothing is lost.
QByteArray ftsFileBytes(const SearchStrings &values);
// Lines 4 to 8 read as numbers (leading blanks ignored, anything else 0,
// any value but 0 on); the values of missing lines stay as in `before`.
SearchStrings ftsFromLines(const QStringList &lines, const SearchStrings &before = {});
// Why the values cannot stand in a ".fts" file ("" when they can): a text
// that holds a line break.
QString ftsValuesProblem(const SearchStrings &values);

class frmFindReplaceStrings : public QDialog, public ModalDriver<frmFindReplaceStrings> {
  Q_OBJECT
 public:
  frmFindReplaceStrings(SeekerSettings &settings, const SearchStrings &current, QWidget *parent = nullptr);
  // The values to hand over, nullopt when the window was closed without
  // them or the find string was blank.
  static std::optional<SearchStrings> ask(SeekerSettings &settings, const SearchStrings &current,
                                          QWidget *parent = nullptr);

  void mnuProceed_Click();
  void mnuLoad_Click();
  void mnuSave_Click();
  void cmdSwitch_Click();
  void cmdAddSection_Click();
  SearchStrings values() const;
  void setValues(const SearchStrings &values);
  std::optional<SearchStrings> handedOver;

  QToolButton *cmdExit = nullptr, *cmdLoad = nullptr, *cmdSave = nullptr, *cmdOptions = nullptr,
              *cmdProceed = nullptr;
  QAction *mnuCancel = nullptr, *mnuLoad = nullptr, *mnuSave = nullptr, *mnuOptions = nullptr, *mnuProceed = nullptr;
  QLineEdit *txtFindString = nullptr, *txtReplaceString = nullptr, *txtCustomTemplate = nullptr;
  QPushButton *cmdSwitch = nullptr, *cmdClear = nullptr, *cmdAddSection = nullptr;
  QComboBox *txtFilePattern = nullptr;
  QCheckBox *chkDoReplace = nullptr, *chkAndConfirm = nullptr, *chkCaseSensitive = nullptr, *chkHaltAtFinds = nullptr,
            *chkJustCollectFileNames = nullptr;

 private:
  SeekerSettings &settings_;
};

}  // namespace vh::seeker
