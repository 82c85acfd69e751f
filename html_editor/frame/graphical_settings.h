#pragma once
// frmGraphicEditSettings: what the graphical editor opens with, settings
// lines 201 to 206 (its font, tool bar, DOM bar and the kept zoom value).

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace vh::pagewright {

class Pagewright;

class frmGraphicEditSettings : public QDialog, public ModalDriver<frmGraphicEditSettings> {
 public:
  frmGraphicEditSettings(Pagewright &g, QWidget *parent = nullptr);
  static void showModal(Pagewright &g, QWidget *parent = nullptr);

  QPushButton *cmdGetFontNameSize, *cmdClose;
  QLabel *lblGraphicalEditFontName, *lblGraphicalEditFontSize;
  QCheckBox *chkGraphicalEditFontBold, *chkGraphicalEditHideToolbar, *chkGraphicalEditHideDOMbar;
  QListWidget *lstZoom;

  void GetFontNameSize();
  void Close();

 private:
  Pagewright &g_;
  QString fontName_;
  int fontSize_ = 0;
};

}  // namespace vh::pagewright
