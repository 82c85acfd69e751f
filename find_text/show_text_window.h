#pragma once
// frmShowText: a text shown in a window of its own under a caption, such
// as the information on the last search.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QTextEdit;

namespace vh::seeker {

inline constexpr int kShowTextWidthTwips = 8760;
inline constexpr int kShowTextHeightTwips = 5910;

class frmShowText : public QDialog, public ModalDriver<frmShowText> {
  Q_OBJECT
 public:
  frmShowText(const QString &title, const QString &text, QWidget *parent = nullptr);
  static void showText(const QString &title, const QString &text, QWidget *parent = nullptr);

  QTextEdit *rtfText = nullptr;

 protected:
  void resizeEvent(QResizeEvent *event) override;
};

}  // namespace vh::seeker
