#pragma once
// frmLoadSettings: the file window's two loading options, whether the
// program starts straight at the directory level and whether HTML files are
// loaded as plain text.  Each box stores its state at once.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QPushButton;

namespace vh::corpus {

class CorpusSettings;

class frmLoadSettings : public QDialog, public ModalDriver<frmLoadSettings> {
 public:
  explicit frmLoadSettings(CorpusSettings &settings, QWidget *parent = nullptr);
  static void showModal(CorpusSettings &settings, QWidget *parent = nullptr);

  QCheckBox *chkStartFromDirLevel = nullptr, *chkLoadHTMLAsText = nullptr;
  QPushButton *cmdOk = nullptr;
};

}  // namespace vh::corpus
