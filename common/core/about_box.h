#pragma once
// The programs' about box: a few lines that say what the program is for,
// up to two pictures and "&Ok" (the default button; Esc closes too).  Each
// program gives its own caption, lines and pictures; a click on the second
// picture runs what the program names (the launcher opens its home page).

#include <QDialog>
#include <QPixmap>
#include <QStringList>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QPushButton;

namespace vh {

struct AboutBoxContent {
  QString caption;
  QStringList lines;
  QPixmap picture1;  // shown 49 pixels square (735 twips)
  QPixmap picture2;  // shown 32 pixels square (480 twips)
  std::function<void()> picture2Clicked;
  Qt::Alignment lineAlignment = Qt::AlignLeft;  // some boxes centre their lines
};

class frmAbout : public QDialog, public ModalDriver<frmAbout> {
 public:
  explicit frmAbout(const AboutBoxContent &content, QWidget *parent = nullptr);
  static void showModal(const AboutBoxContent &content, QWidget *parent = nullptr);

  QList<QLabel *> lineLabels;
  QLabel *Image1, *Image2;
  QPushButton *cmdOk;
  // What a click on the second picture does.
  void image2Click();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  std::function<void()> picture2Clicked_;
};

}  // namespace vh
