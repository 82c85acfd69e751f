#pragma once
// frmSeeker ("Find"): finds a string in the page of a tab or of the
// favourite-site window and says how many matches the page holds.  Closing
// only hides it, so that its text and options stay until the program ends.

#include <QDialog>
#include <QPointer>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWebEnginePage;

namespace vh {
class PositionalSettings;
}

namespace vh::roamer {

struct PageFind {
  QString text;
  bool matchCase = false;
  bool wholeWord = false;
  bool downwards = true;
  // Marks every match in tan instead of stepping to the next one.
  bool highlightAll = false;
};

// Selects the next match in the page (or marks them all) and gives the
// number of matches the page's text holds; nullopt when the page gave no
// answer within `limitMs`.
std::optional<int> findInPage(QWebEnginePage *page, const PageFind &find, int limitMs = 10000);

class frmSeeker : public QDialog, public ModalDriver<frmSeeker> {
 public:
  // Takes its text and options from the settings (lines 57 to 61).
  explicit frmSeeker(PositionalSettings &settings, QWidget *parent = nullptr);
  // Shown modally over `page`; the page may go while the window shows.
  void showModalOn(QWebEnginePage *page, QWidget *over);
  // The text and options back into the settings, at program end.
  void StoreSettings();

  QLineEdit *txtFind = nullptr;
  QCheckBox *chkMatchCase = nullptr, *chkWholeWord = nullptr, *chkHighlightAll = nullptr;
  QRadioButton *optDownwards = nullptr, *optUpwards = nullptr;
  QPushButton *cmdFind = nullptr, *cmdClose = nullptr;

  void Find();

 protected:
  void showEvent(QShowEvent *event) override;
  void reject() override;

 private:
  PositionalSettings &settings_;
  QPointer<QWebEnginePage> page_;
};

}  // namespace vh::roamer
